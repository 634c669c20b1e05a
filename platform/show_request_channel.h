#pragma once
// A second start asks the running clock to show itself through a local
// socket next to the single-instance lock. The socket lives only in a folder
// that belongs to the user and that no one else may enter (mode 0700), so a
// stranger can neither answer in the clock's place nor send it requests.

#include <QLocalServer>
#include <QObject>
#include <QString>
#include <chrono>

class QLocalSocket;

namespace horvane {

// The running clock's end: listens while it lives and signals each request.
class ShowRequestServer : public QObject {
    Q_OBJECT
  public:
    explicit ShowRequestServer(QObject* parent = nullptr);

    // Listens at the channel in `folder`. Only the holder of the
    // single-instance lock may listen: whatever is already at the socket's
    // path was left by a clock that ended or is in the way, and is cleared
    // away. False, with the reason in problem(), when the folder is not the
    // user's own or the socket cannot be made.
    bool listen(const QString& folder);
    QString problem() const { return problem_; }

  signals:
    // A second start asked for the clock; it has been answered already.
    void showRequested();

  private:
    void answer(QLocalSocket* socket);

    QLocalServer server_;
    QString problem_;
};

// The second start's end: asks the clock listening in `folder` to show itself.
// True once the clock confirmed it; false when nothing answered within
// `timeout` (no clock listening, or a clock too busy to answer), or when
// `folder` is not the user's own.
bool RequestShow(const QString& folder, std::chrono::milliseconds timeout);

// The socket's path in `folder`.
QString ShowRequestChannelPath(const QString& folder);

}  // namespace horvane
