// Tells when the desktop's notification area comes (back): a panel that restarted forgets the
// icons it showed. Two kinds of notification area exist on Linux desktops: a host on the
// session bus (org.kde.StatusNotifierWatcher) and the X11 system tray, whose manager owns the
// selection _NET_SYSTEM_TRAY_S<screen> and announces itself with a MANAGER message.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

class QDBusServiceWatcher;

namespace qv {

class NotificationAreaWatcher : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    explicit NotificationAreaWatcher(QObject* parent = nullptr);
    ~NotificationAreaWatcher() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

    // Whether the desktop has a notification area now, of either kind. Plain GNOME has none:
    // there an icon shows nowhere.
    static bool AnyPresent();

signals:
    // A new notification area has taken over; reported after the event that told it.
    void Returned();

private:
    QDBusServiceWatcher* m_busWatcher = nullptr;
    quint32 m_managerAtom = 0;
    quint32 m_traySelectionAtom = 0;
};

} // namespace qv
