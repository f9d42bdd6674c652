#include "CtlOutput.h"

#include "alarmstore/AlarmTypeNames.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace qv::ctl {

QString LocalText(const QString& iso)
{
    if (iso.isEmpty()) {
        return QStringLiteral("-");
    }
    const QDateTime when = QDateTime::fromString(iso, Qt::ISODate);
    return when.isValid() ? when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                          : iso;
}

QString AlarmTable(const control::AlarmInfoList& alarms, const WakeUp& wake)
{
    // Column headings in capitals, as command-line tables have them.
    const QStringList header = {QCoreApplication::translate("quorvel-ctl", "ID"),
                                QCoreApplication::translate("quorvel-ctl", "ON"),
                                QCoreApplication::translate("quorvel-ctl", "TYPE"),
                                QCoreApplication::translate("quorvel-ctl", "NEXT DUE"),
                                QCoreApplication::translate("quorvel-ctl", "REMINDER"),
                                QCoreApplication::translate("quorvel-ctl", "MESSAGE")};
    const QString on = QCoreApplication::translate("quorvel-ctl", "on", "an alarm switched on");
    const QString off = QCoreApplication::translate("quorvel-ctl", "off", "an alarm switched off");
    QList<QStringList> rows{header};
    for (const control::AlarmInfo& a : alarms) {
        QString message = a.message;
        message.replace(u'\n', u' ');
        rows.append({QString::number(a.id), a.enabled ? on : off, AlarmTypeCaption(a.type),
                     LocalText(a.next), LocalText(a.reminder), message});
    }
    QList<qsizetype> widths(header.size(), 0);
    for (const QStringList& row : rows) {
        for (qsizetype c = 0; c < row.size(); ++c) {
            widths[c] = std::max(widths[c], row[c].size());
        }
    }
    QString out;
    if (!wake.at.isEmpty()) {
        out += QCoreApplication::translate("quorvel-ctl",
                                           "Wakes the computer at %1 for alarm %2, due %3")
                   .arg(LocalText(wake.at))
                   .arg(wake.alarm)
                   .arg(LocalText(wake.dueAt)) +
               u'\n';
    }
    for (const QStringList& row : rows) {
        QString line;
        for (qsizetype c = 0; c < row.size(); ++c) {
            const bool last = c + 1 == row.size();
            line += c == 0 ? row[c].rightJustified(widths[c])
                           : row[c].leftJustified(last ? 0 : widths[c]);
            if (!last) {
                line += QStringLiteral("  ");
            }
        }
        out += line + u'\n';
    }
    return out;
}

QByteArray AlarmJson(const control::AlarmInfoList& alarms, const WakeUp& wake)
{
    QJsonArray list;
    for (const control::AlarmInfo& a : alarms) {
        QJsonObject item;
        item.insert(QStringLiteral("id"), a.id);
        item.insert(QStringLiteral("type"), a.type);
        item.insert(QStringLiteral("enabled"), a.enabled);
        item.insert(QStringLiteral("next"),
                    a.next.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(a.next));
        item.insert(QStringLiteral("message"), a.message);
        item.insert(QStringLiteral("reminder"),
                    a.reminder.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(a.reminder));
        item.insert(QStringLiteral("wakeAt"), !wake.at.isEmpty() && wake.alarm == a.id
                                                  ? QJsonValue(wake.at)
                                                  : QJsonValue(QJsonValue::Null));
        list.append(item);
    }
    return QJsonDocument(list).toJson(QJsonDocument::Indented);
}

} // namespace qv::ctl
