// The alarm actions as the desktop carries them out: programs are started, documents opened
// with their application, power requests go to the login manager, screens are switched off.
#pragma once

#include "AlarmActions.h"

#include <memory>

namespace qv {

class TLauncher;
class TMonitorPower;
class TPowerRequests;
class TSleepInhibitor;

class TSystemAlarmActions : public TAlarmActions
{
public:
    // Parts left null are the running system's own; the others are not owned.
    explicit TSystemAlarmActions(TLauncher* launcher = nullptr, TPowerRequests* power = nullptr,
                                 TMonitorPower* monitor = nullptr,
                                 TSleepInhibitor* inhibitor = nullptr);
    ~TSystemAlarmActions() override;

    void OpenAlarmFile(const QString& file, const QString& parameters, int windowStyle) override;
    void DoPowerAction(int powerAction, bool powerOff, bool forceAction) override;
    void MonitorOff() override;
    void AlarmOnScreen() override;
    void AlarmOffScreen() override;

private:
    std::unique_ptr<TLauncher> m_ownLauncher;
    std::unique_ptr<TPowerRequests> m_ownPower;
    std::unique_ptr<TMonitorPower> m_ownMonitor;
    std::unique_ptr<TSleepInhibitor> m_ownInhibitor;
    TLauncher* m_launcher;
    TPowerRequests* m_power;
    TMonitorPower* m_monitor;
    TSleepInhibitor* m_inhibitor;
};

} // namespace qv
