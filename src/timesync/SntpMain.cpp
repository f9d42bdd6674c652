// quorvel-sntp HOST[:PORT] — asks one time server once and prints how far this computer's
// clock is from it: "offset=<s> delay=<s> stratum=<n>", offset being server minus local.
// Exit status 0 on a usable reply, 1 otherwise (the reason goes to standard error). The clock
// is never set.
#include "common/Translations.h"
#include "timesync/Sntp.h"

#include <QCoreApplication>

#include <cstdio>

namespace {

QString Seconds(double days)
{
    const double seconds = days * qv::kSecondsPerDay;
    QString text = QString::number(seconds, 'f', 6);
    if (text.startsWith(u'-') && text.count(u'0') == text.size() - 2) {
        text.remove(0, 1); // no "-0.000000"
    }
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qv::UseUserLanguage(qv::TranslationFolders(QCoreApplication::applicationDirPath()));
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 2 || arguments[1].startsWith(u'-')) {
        std::fputs(QCoreApplication::translate(
                       "quorvel-sntp",
                       "usage: quorvel-sntp HOST[:PORT]\n"
                       "  HOST is a name or an address; an IPv6 address with a port is "
                       "written [ADDRESS]:PORT\n")
                       .toLocal8Bit()
                       .constData(),
                   stderr);
        return 1;
    }
    qv::TIdSNTP sntp;
    sntp.Host = arguments[1];
    int result = 1;
    QObject::connect(&sntp, &qv::TIdSNTP::QueryFinished, &app, [&](double serverTime) {
        if (serverTime != 0) {
            // Read by scripts (and the chrony test): the same words in every language.
            std::printf("offset=%s delay=%s stratum=%d\n", qPrintable(Seconds(sntp.ClockOffset)),
                        qPrintable(Seconds(sntp.RoundTripDelay())), sntp.Stratum);
            result = 0;
        } else {
            std::fprintf(stderr, "quorvel-sntp: %s\n", qPrintable(sntp.LastError()));
        }
        QCoreApplication::quit();
    });
    sntp.QueryServerTime();
    QCoreApplication::exec();
    return result;
}
