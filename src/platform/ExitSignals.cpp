/*
 * Turns SIGTERM and SIGINT into the ExitRequested signal through a pipe: the handler writes one
 * byte to the write end, and a socket notifier on the read end picks it up on the GUI thread.
 */
#include "ExitSignals.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace qv {
namespace {

int signalPipe[2] = {-1, -1};

void OnSignal(int signalNumber)
{
    const char byte = static_cast<char>(signalNumber);
    // Only async-signal-safe work here: hand the signal to the event loop.
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

} // namespace

void ExitSignals::InstallHandlers()
{
    // A second call keeps the pipe it already has. The write end never blocks, so when the pipe is
    // full the handler's byte is dropped instead of the handler hanging.
    if (signalPipe[0] >= 0 || ::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    struct sigaction action
    {
    };
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls that the signal interrupts carry on instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

ExitSignals::ExitSignals(QObject* parent) : QObject(parent)
{
    InstallHandlers();
    if (signalPipe[0] < 0) {
        return;
    }
    m_notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char buffer[16];
        // Draining every byte that waits turns several signals into one request.
        while (::read(signalPipe[0], buffer, sizeof buffer) > 0) {
        }
        emit ExitRequested();
    });
}

ExitSignals::~ExitSignals() = default;

} // namespace qv
