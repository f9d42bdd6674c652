// SIGTERM and SIGINT end the program the regular way: the signal is turned into a Qt signal on
// the GUI thread, where the normal exit path runs.
#pragma once

#include <QObject>

class QSocketNotifier;

namespace qv {

class ExitSignals : public QObject
{
    Q_OBJECT
public:
    // Catches the signals from this moment on; one that arrives before the event loop runs
    // waits in a pipe until an ExitSignals object hands it over.
    static void InstallHandlers();

    explicit ExitSignals(QObject* parent = nullptr);
    ~ExitSignals() override;

signals:
    void ExitRequested();

private:
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace qv
