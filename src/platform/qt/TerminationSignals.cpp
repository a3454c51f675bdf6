/*
 * Carries termination signals from a handler into the Qt event loop. The handler writes a byte to
 * one end of a socket pair, and a notifier on the other end reads it and emits the signal from
 * ordinary code.
 */
#include "platform/qt/TerminationSignals.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>

namespace platform::qt {
namespace {

int signalPipe[2] = {-1, -1};
constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP};

void OnSignal(int) {
    char byte = 1;
    // Only an async-signal-safe write here; the event loop does the rest.
    [[maybe_unused]] ssize_t ignored = ::write(signalPipe[0], &byte, 1);
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    // The pair is shared by the process and reused by a later object. If it cannot be made, no
    // handlers are installed and the signals keep their earlier effect.
    if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalPipe) != 0)
        return;
    notifier_ = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char byte;
        // One byte is taken per activation; any left over wake the notifier again.
        [[maybe_unused]] ssize_t ignored = ::read(signalPipe[1], &byte, 1);
        emit terminationRequested();
    });
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signalNumber : kSignals) sigaction(signalNumber, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    for (int signalNumber : kSignals) signal(signalNumber, SIG_DFL);
}

}  // namespace platform::qt
