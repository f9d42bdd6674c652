// Messages from the tray-clock library to the main window. The library posts them as events to
// the object it was given; each carries the message number ($0464 ...) and its first parameter.
#pragma once

#include <QEvent>
#include <QtGlobal>

namespace qv {

namespace TrayClockMessages {
inline constexpr int kFirst = 0x0464;
inline constexpr int kShowMainWindow = 0x0465;
inline constexpr int kExit = 0x0464;
inline constexpr int kAdjustTime = 0x0466;
inline constexpr int kRandomSkin = 0x0467;
inline constexpr int kToggleUptime = 0x0468;
inline constexpr int kUptimeBriefly = 0x0469;
// wParam 1 turns the option on, 0 turns it off.
inline constexpr int kShowDate = 0x046A;
inline constexpr int kShowWeekday = 0x046B;
inline constexpr int kShowSeconds = 0x046C;
inline constexpr int kTwelveHour = 0x046D;
inline constexpr int kTransparent = 0x046E;
inline constexpr int kShowCalendar = 0x046F;
inline constexpr int kFastMenu = 0x0470;
inline constexpr int kNewAlarm = 0x0471;
inline constexpr int kHideClock = 0x0472;
inline constexpr int kToggleZone = 0x0474;
inline constexpr int kLast = 0x0474;
} // namespace TrayClockMessages

inline const QEvent::Type kTrayClockEventType = static_cast<QEvent::Type>(QEvent::User + 0x464);

class TrayClockMessageEvent : public QEvent
{
public:
    TrayClockMessageEvent(int message, qintptr wParam)
        : QEvent(kTrayClockEventType), m_message(message), m_wParam(wParam)
    {
    }
    int Message() const { return m_message; }
    qintptr WParam() const { return m_wParam; }

private:
    int m_message;
    qintptr m_wParam;
};

} // namespace qv
