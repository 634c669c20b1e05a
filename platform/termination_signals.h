#pragma once
// SIGTERM, SIGINT and SIGHUP (logout, shutdown, Ctrl+C, a closed terminal)
// delivered as a Qt signal on the event loop, so the program can end the
// normal way and save. The signal handler itself only writes the signal's
// number into a pipe; a socket notifier reads it on the GUI thread.
// One object at a time; it restores the previous handlers when destroyed.

#include <QObject>

class QSocketNotifier;

namespace horvane {

class TerminationSignals : public QObject {
    Q_OBJECT
  public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // False when the pipe or the handlers could not be set up.
    bool isWatching() const { return notifier_ != nullptr; }

  signals:
    void received(int signalNumber);

  private:
    void readPending();

    int readFd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace horvane
