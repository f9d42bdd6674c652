// Turning the screens off now (they wake again on input), or on again.
#pragma once

namespace qv {

class TMonitorPower
{
public:
    virtual ~TMonitorPower() = default;
    virtual void MonitorOff() = 0;
    // Wakes blanked screens and ends a running screen saver, as input would.
    virtual void MonitorOn() = 0;
};

// X11 display power management; on any other display system it does nothing.
class TDpmsMonitorPower : public TMonitorPower
{
public:
    void MonitorOff() override;
    void MonitorOn() override;
};

} // namespace qv
