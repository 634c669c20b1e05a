#pragma once
// SIGTERM, SIGINT and SIGHUP (logout, shutdown, Ctrl+C, a closed terminal)
// delivered as a Qt signal on the event loop, so the program can end the
// normal way and save. The signal handler itself only writes the signal's
// number into a pipe; a socket notifier reads it on the GUI thread.
// One object at a time; it restores the previous handlers when destroyed,
// unless further signals are to be ignored.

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

    // The program has begun to end: from now on the signals are ignored, also
    // after this object is gone, so that another one cannot cut the ending
    // short (the settings half saved, a status that says killed).
    void ignoreFurtherSignals();

  signals:
    void received(int signalNumber);

  private:
    void readPending();

    int readFd_ = -1;
    bool ignoring_ = false;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace horvane
