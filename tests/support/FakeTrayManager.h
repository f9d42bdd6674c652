// A stand-in for a panel's system tray on a real X server: it owns the tray selection of screen
// 0, announces itself the way tray managers do, and counts the icons that ask to be docked.
#pragma once

#include <QString>

#include <memory>

namespace qv::test {

class FakeTrayManager
{
public:
    explicit FakeTrayManager(const QString& display);
    ~FakeTrayManager();
    FakeTrayManager(const FakeTrayManager&) = delete;
    FakeTrayManager& operator=(const FakeTrayManager&) = delete;

    bool IsOpen() const;
    // A (new) tray takes over: a fresh window owns the selection and tells every client.
    bool TakeOver();
    // The tray goes away, as when its panel ends.
    void Leave();
    // Dock requests the current tray has received so far.
    int DockRequests();

private:
    struct Connection;
    std::unique_ptr<Connection> m;
};

} // namespace qv::test
