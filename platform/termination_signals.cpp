/*
 * Turns SIGTERM, SIGINT and SIGHUP into the Qt signal received on the event loop. The handler
 * writes the signal number as one byte into a non-blocking pipe, and a socket notifier on the read
 * end runs readPending, which emits one received per byte. The constructor keeps the previous
 * handlers, and the destructor puts them back unless ignoreFurtherSignals has run. On Windows the
 * members do nothing.
 */
#include "platform/termination_signals.h"

#include <QSocketNotifier>

#ifdef _WIN32

namespace horvane {

// Windows ends a session through window messages, which Qt turns into a quit.
TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {}
TerminationSignals::~TerminationSignals() = default;
void TerminationSignals::ignoreFurtherSignals() {}
void TerminationSignals::readPending() {}

}  // namespace horvane

#else

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>

namespace horvane {

namespace {

constexpr std::array kSignals{SIGTERM, SIGINT, SIGHUP};

// Read by the handler: the write end of the pipe, -1 while nobody listens.
volatile std::sig_atomic_t writeFd = -1;
std::array<struct sigaction, kSignals.size()> previousActions{};

// Saves and restores errno, because write may change it under the code the signal interrupted. The
// signal number is small enough for one byte.
extern "C" void OnTerminationSignal(int signalNumber) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    const int fd = writeFd;
    if (fd >= 0) {
        // A full pipe already holds enough to wake the reader.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
    int fds[2];
    // On failure nothing is installed, so notifier_ stays null (isWatching is false) and readFd_
    // stays -1, which makes the destructor return at once.
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) return;
    readFd_ = fds[0];
    writeFd = fds[1];

    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets system calls that the signal interrupts resume instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        sigaction(kSignals[i], &action, &previousActions[i]);
    }
    notifier_ = new QSocketNotifier(readFd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readPending);
}

TerminationSignals::~TerminationSignals() {
    if (readFd_ < 0) return;
    if (!ignoring_) {
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            sigaction(kSignals[i], &previousActions[i], nullptr);
        }
    }
    const int fd = writeFd;
    // Set to -1 before the close, so a handler that runs late no longer writes to the end being
    // closed.
    writeFd = -1;
    ::close(fd);
    ::close(readFd_);
}

void TerminationSignals::ignoreFurtherSignals() {
    ignoring_ = true;
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (const int signalNumber : kSignals) sigaction(signalNumber, &ignore, nullptr);
}

void TerminationSignals::readPending() {
    unsigned char numbers[16];
    ssize_t count;
    // Reads until the non-blocking pipe is empty, so each of several signals that arrived before
    // one wake-up is emitted.
    while ((count = ::read(readFd_, numbers, sizeof numbers)) > 0) {
        for (ssize_t i = 0; i < count; ++i) emit received(numbers[i]);
    }
}

}  // namespace horvane

#endif
