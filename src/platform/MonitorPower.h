// Turning the screens off now (they wake again on input).
#pragma once

namespace qv {

class TMonitorPower
{
public:
    virtual ~TMonitorPower() = default;
    virtual void MonitorOff() = 0;
};

// X11 display power management; on any other display system it does nothing.
class TDpmsMonitorPower : public TMonitorPower
{
public:
    void MonitorOff() override;
};

} // namespace qv
