#include "TimePage.h"

#include "common/DateTimeText.h"
#include "common/IniFile.h"
#include "common/LocalInstant.h"
#include "common/Now.h"
#include "platform/ClockChangeWatcher.h"
#include "platform/ClockSetter.h"
#include "platform/MessageBox.h"
#include "settings/Settings.h"
#include "widgets/FittingText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <cmath>

namespace qv {
namespace {

template <class T> T* Control(QWidget* root, const char* name)
{
    T* control = root->findChild<T*>(QLatin1String(name));
    Q_ASSERT(control);
    return control;
}

} // namespace

double SyncIntervals(int index)
{
    static constexpr double kDays[] = {0, 1.0 / 24, 0.125, 0.5, 1, 3, 7};
    return index >= 0 && index < int(std::size(kDays)) ? kDays[index] : 0;
}

QString DifferenceText(double days)
{
    const qint64 ms = std::llround(std::fabs(days) * kMsPerDay) % qint64(kMsPerDay);
    return (days < 0 ? QStringLiteral("- ") : QStringLiteral("+ ")) +
           QStringLiteral("%1:%2:%3.%4")
               .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
               .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
               .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
               .arg(ms % 1000);
}

const QStringList& TimeServerNames()
{
    static const QStringList names = {
        QStringLiteral("pool.ntp.org"), QStringLiteral("time.google.com"),
        QStringLiteral("time.cloudflare.com"), QStringLiteral("ntp.ubuntu.com"),
        QStringLiteral("time.nist.gov")};
    return names;
}

const QStringList& SyncIntervalTexts()
{
    static const QStringList texts = {TTimePage::tr("Never"),
                                      TTimePage::tr("1 hour"),
                                      TTimePage::tr("%n hours", nullptr, 3),
                                      TTimePage::tr("%n hours", nullptr, 12),
                                      TTimePage::tr("1 day"),
                                      TTimePage::tr("%n days", nullptr, 3),
                                      TTimePage::tr("%n days", nullptr, 7)};
    return texts;
}

TTimePage::TTimePage(QWidget* root, QTimer* timerAtom)
    : QObject(root), m_root(root), m_sntp(new TIdSNTP(this)), m_timerSync(new QTimer(this))
{
    m_sntp->setObjectName(QStringLiteral("SNTP"));
    AttachControls();
    connect(timerAtom, &QTimer::timeout, this, &TTimePage::TimerAtomTimer);
    connect(m_sntp, &TIdSNTP::QueryFinished, this, &TTimePage::GetFinished);
    connect(m_sntp, &TIdSNTP::AdjustFinished, this, &TTimePage::AdjustFinished);
    connect(m_sntp, &TIdSNTP::SettingClock, this, [this](qint64 offsetUsec) {
        // The clock change about to come is ours: the alarms keep their times.
        OwnTimeChange.Expect(offsetUsec / 1000);
        m_settingClock = true;
    });

    m_timerSync->setObjectName(QStringLiteral("TimerSync"));
    m_timerSync->setInterval(65000);
    connect(m_timerSync, &QTimer::timeout, this, &TTimePage::TimerSyncTimer);
    m_timerSync->start();
}

void TTimePage::AttachControls()
{
    if (m_cbServer || !m_root->findChild<QComboBox*>(QStringLiteral("cbServer"))) {
        return;
    }
    m_lbLocalTime = Control<QLabel>(m_root, "lbLocalTime");
    m_lbServerTime = Control<QLabel>(m_root, "lbServerTime");
    m_lbDiff = Control<QLabel>(m_root, "lbDiff");
    m_lbLastSync = Control<QLabel>(m_root, "lbLastSync");
    m_lbSyncReason = Control<QLabel>(m_root, "lbSyncReason");
    m_lbAutoSync = Control<QLabel>(m_root, "lbAutoSync");
    m_lbAutoSync->setVisible(m_automaticTime);
    m_cbServer = Control<QComboBox>(m_root, "cbServer");
    m_cbEvery = Control<QComboBox>(m_root, "cbEvery");
    // Typed text stays typed text: it must not turn into a new entry with an index that
    // means something else.
    m_cbServer->setInsertPolicy(QComboBox::NoInsert);
    m_cbEvery->setInsertPolicy(QComboBox::NoInsert);
    connect(Control<QAbstractButton>(m_root, "bGet"), &QAbstractButton::clicked, this,
            &TTimePage::bGetClick);
    connect(Control<QAbstractButton>(m_root, "bUpdate"), &QAbstractButton::clicked, this,
            &TTimePage::bUpdateClick);
}

void TTimePage::SetText(QLabel* label, const QString& text)
{
    // The values' column and the reason's line are narrow for a long server name or reason.
    SetFittingText(label, text);
}

QString TTimePage::ServerText() const
{
    if (m_cbServer) {
        return m_cbServer->currentText();
    }
    // What the list shows once built: the chosen entry, or the name typed into it.
    const TOptionValues& memory = SettingsMemory();
    const QStringList& names = TimeServerNames();
    return memory.Server >= 0 && memory.Server < names.size() ? names[memory.Server]
                                                              : memory.ServerName;
}

void TTimePage::ShowTimeTab()
{
    SetText(m_lbServerTime, QString());
    SetText(m_lbDiff, QString());
    SetText(m_lbSyncReason, QString());
    ServerTime = 0;
    SetText(m_lbLocalTime, DateTimeToText(Now()));
    CheckAutomaticTime();
}

void TTimePage::CheckAutomaticTime(std::function<void(bool on)> next)
{
    TClockSetter* setter = m_sntp->ClockSetter;
    if (!setter) {
        ShowAutomaticTime(false);
        if (next) {
            next(false);
        }
        return;
    }
    setter->QueryAutomaticTime([page = QPointer<TTimePage>(this), next](bool on) {
        if (!page) {
            return;
        }
        page->ShowAutomaticTime(on);
        if (next) {
            next(on);
        }
    });
}

void TTimePage::ShowAutomaticTime(bool on)
{
    m_automaticTime = on;
    if (m_lbAutoSync) {
        m_lbAutoSync->setVisible(on);
    }
}

void TTimePage::bGetClick()
{
    if (m_sntp->Busy()) {
        return; // an exchange is running already; its outcome will show
    }
    m_sntp->Host = ServerText();
    m_sntp->QueryServerTime();
    SetText(m_lbServerTime, tr("Processing server %1").arg(m_sntp->Host));
    SetText(m_lbDiff, QString());
    SetText(m_lbSyncReason, QString());
}

void TTimePage::GetFinished(double serverTime)
{
    if (serverTime == 0) {
        // No server time is shown after a failure, so none keeps ticking either.
        ServerTime = 0;
        ShowFailure();
        return;
    }
    ShowServerTime();
}

void TTimePage::ShowServerTime()
{
    ServerTime = m_sntp->ServerTransmitTime;
    // Between instants: on the night of a daylight-saving change the two clocks' local times
    // can read an hour further apart than the clocks are.
    const Instant now = CurrentMSecsSinceEpoch();
    SetText(m_lbLocalTime, DateTimeToText(WallOf(now)));
    SetText(m_lbServerTime, DateTimeToText(ServerTime));
    m_clockDifferenceMs = now - m_sntp->ServerTransmitInstant;
    ClockDifference = static_cast<double>(m_clockDifferenceMs) / kMsPerDay;
    SetText(m_lbDiff, DifferenceText(ClockDifference));
}

void TTimePage::bUpdateClick()
{
    Adjust(true);
}

void TTimePage::Adjust(bool interactive)
{
    if (m_sntp->Busy()) {
        return;
    }
    m_sntp->Host = ServerText();
    m_settingClock = false;
    m_sntp->AdjustClock(interactive);
    SetText(m_lbServerTime, tr("Processing server %1").arg(m_sntp->Host));
    SetText(m_lbDiff, QString());
    SetText(m_lbSyncReason, QString());
}

void TTimePage::AdjustFinished(bool adjusted)
{
    if (m_settingClock) {
        // Refused: nothing of ours is coming. Made: its notice is not far behind.
        OwnTimeChange.Settled(adjusted);
    }
    if (!adjusted && m_sntp->LeftToTheSystem()) {
        // Not a failure: the clocks are compared, and the line says why nothing was set.
        ShowAutomaticTime(true);
        ShowServerTime();
        SetText(m_lbSyncReason, m_sntp->LastError());
        return;
    }
    if (!adjusted) {
        m_settingClock = false;
        ShowFailure();
        return;
    }
    m_settingClock = false;
    SetText(m_lbDiff, tr("Local time was successfully adjusted"));
    SetText(m_lbServerTime, QString());
    ServerTime = 0;
    RecordLastSync();
}

void TTimePage::ShowFailure()
{
    SetText(m_lbServerTime, QString());
    SetText(m_lbDiff, tr("Failed to get atomic time"));
    SetText(m_lbSyncReason, m_sntp->LastError());
}

void TTimePage::TimerAtomTimer()
{
    SetText(m_lbLocalTime, DateTimeToText(Now()));
    // While an exchange runs, its progress text stays.
    if (ServerTime != 0 && !m_sntp->Busy()) {
        SetText(m_lbServerTime,
                DateTimeToText(WallOf(CurrentMSecsSinceEpoch() - m_clockDifferenceMs)));
    }
}

int TTimePage::EveryIndex() const
{
    if (!m_cbEvery) {
        const int every = SettingsMemory().Every;
        return every >= 0 && every < SyncIntervalTexts().size() ? every : -1;
    }
    return m_cbEvery->findText(m_cbEvery->currentText(),
                               Qt::MatchFixedString | Qt::MatchCaseSensitive);
}

void TTimePage::TimerSyncTimer()
{
    const int index = EveryIndex();
    // "Never", and text that names no interval, which would otherwise ask the server at
    // every check.
    if (index <= 0) {
        return;
    }
    // The stored time is a local one, but whether it has come is asked of instants: in the
    // hour an autumn change repeats, the local clock runs back.
    const Instant now = CurrentMSecsSinceEpoch();
    if (!(now > InstantOf(SettingsMemory().NextSync))) {
        return;
    }
    // The user's own exchange is running: the next check tries again.
    if (m_sntp->Busy()) {
        return;
    }
    // The interval is real time, however the local clock moves meanwhile. An instant in the
    // second pass of a repeated hour has no local time of its own; one read as the first pass
    // would be due at once, so the end of that hour stands for it.
    StoreNextSync(WallNotBefore(now + std::llround(SyncIntervals(index) * kMsPerDay)));
    // While the system synchronises the clock itself, this run is skipped, not failed.
    CheckAutomaticTime([this](bool automatic) {
        if (!automatic) {
            Adjust(false);
        }
    });
}

void TTimePage::RecordLastSync()
{
    const TDateTime now = Now();
    SettingsMemory().LastSync = now;
    SetText(m_lbLastSync, tr("Local time was successfully adjusted: %1").arg(DateTimeToText(now)));
    WriteKey("LastSync", now);
}

void TTimePage::StoreNextSync(TDateTime value)
{
    SettingsMemory().NextSync = value;
    WriteKey("NextSync", value);
}

void TTimePage::WriteKey(const char* key, TDateTime value)
{
    try {
        IniFile(SettingsFileName(), FileLimit::kSettings)
            .WriteString(QString::fromLatin1(kOptionsSection), QLatin1String(key),
                         DateTimeToText(value));
    } catch (const IniError& e) {
        ShowMessage(m_root->isVisible() ? m_root : nullptr, QString::fromUtf8(e.what()),
                    QApplication::applicationDisplayName(), QMessageBox::Critical);
    }
}

} // namespace qv
