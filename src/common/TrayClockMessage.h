// Messages from the tray-clock library to the main window. The library posts them as events to
// the object it was given; each carries the message number ($0464 ...) and its first parameter.
#pragma once

#include <QEvent>
#include <QtGlobal>

namespace qv {

namespace TrayClockMessages {
inline constexpr int kFirst = 0x0464;
inline constexpr int kShowMainWindow = 0x0465;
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
