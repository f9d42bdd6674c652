#include "AlarmActionsSystem.h"

#include "platform/Launcher.h"
#include "platform/MonitorPower.h"
#include "platform/PowerRequests.h"
#include "platform/ShellWords.h"
#include "platform/SleepInhibitor.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>

namespace qv {
namespace {

// "https://…", "mailto:…", "file:///…" — but not "C:/…"-like one-letter schemes.
bool LooksLikeUrl(const QString& name)
{
    const QUrl url(name, QUrl::StrictMode);
    return url.isValid() && url.scheme().size() > 1 && !QFileInfo::exists(name);
}

} // namespace

TSystemAlarmActions::TSystemAlarmActions(TLauncher* launcher, TPowerRequests* power,
                                         TMonitorPower* monitor, TSleepInhibitor* inhibitor)
{
    if (!launcher) {
        m_ownLauncher = std::make_unique<TDesktopLauncher>();
        launcher = m_ownLauncher.get();
    }
    if (!power) {
        m_ownPower = std::make_unique<TLogindPower>();
        power = m_ownPower.get();
    }
    if (!monitor) {
        m_ownMonitor = std::make_unique<TDpmsMonitorPower>();
        monitor = m_ownMonitor.get();
    }
    if (!inhibitor) {
        m_ownInhibitor = std::make_unique<TLogindSleepInhibitor>();
        inhibitor = m_ownInhibitor.get();
    }
    m_launcher = launcher;
    m_power = power;
    m_monitor = monitor;
    m_inhibitor = inhibitor;
}

TSystemAlarmActions::~TSystemAlarmActions()
{
    if (&AlarmActions() == this) {
        SetAlarmActions(nullptr);
    }
}

void TSystemAlarmActions::OpenAlarmFile(const QString& file, const QString& parameters, int)
{
    // Desktop launchers have no say in how a started program shows its window, so the window
    // style is not passed on.
    if (file.isEmpty()) {
        return;
    }
    if (LooksLikeUrl(file)) {
        m_launcher->OpenUrl(QUrl(file));
        return;
    }
    QFileInfo info(file);
    if (!info.exists() && !file.contains(u'/')) {
        // A bare program name, as typed in a run box.
        const QString found = QStandardPaths::findExecutable(file);
        if (!found.isEmpty()) {
            info.setFile(found);
        }
    }
    if (info.isFile() && info.isExecutable()) {
        // The parameters are split into words the way a shell would, but no shell ever runs, so
        // nothing in them is a command.
        m_launcher->StartDetached(info.absoluteFilePath(), SplitShellWords(parameters),
                                  info.absolutePath());
        return;
    }
    m_launcher->OpenUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

void TSystemAlarmActions::DoPowerAction(int powerAction, bool powerOff, bool forceAction)
{
    // logind always powers the machine off on shut down, so powerOff needs no translation.
    Q_UNUSED(powerOff);
    // Authorisation is only asked for when the user wants the request forced.
    const bool interactive = forceAction;
    // The alarm's own request must not be blocked by the lock its window holds.
    if (powerAction >= 0 && powerAction <= 4) {
        m_inhibitor->Release();
    }
    switch (powerAction) {
    case 0:
        m_power->LogOff();
        break;
    case 1:
        m_power->Reboot(interactive);
        break;
    case 2:
        m_power->PowerOff(interactive);
        break;
    case 3:
        m_power->Suspend(interactive);
        break;
    case 4:
        m_power->Hibernate(interactive);
        break;
    default:
        break;
    }
}

void TSystemAlarmActions::MonitorOff()
{
    m_monitor->MonitorOff();
}

void TSystemAlarmActions::AlarmOnScreen()
{
    m_monitor->MonitorOn();
    m_inhibitor->Hold(QCoreApplication::translate("qv::TfrmOnAlarm", "An alarm is ringing"));
}

void TSystemAlarmActions::AlarmOffScreen()
{
    m_inhibitor->Release();
}

} // namespace qv
