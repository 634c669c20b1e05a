#include "platform/show_request_channel.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/clear_away.h"
#endif

namespace horvane {

namespace {

constexpr char kRequest[] = "show\n";
constexpr char kAnswer[] = "shown\n";
// Both lines are short: more without a line end is no second start of ours.
constexpr qint64 kLongestLine = 64;

// Why `folder` is no place for the channel: it must be a folder of the user's
// own that no one else may enter. Empty when it is such a folder.
QString PrivateFolderProblem(const QString& folder) {
    if (folder.isEmpty()) return QStringLiteral("the user has no private folder");
#ifdef _WIN32
    // No folder keeps strangers out there: named pipes live in a namespace of their own.
    return QStringLiteral("not on Windows");
#else
    struct stat info {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0) {
        return QString::fromLocal8Bit(std::strerror(errno));
    }
    if (!S_ISDIR(info.st_mode)) return QStringLiteral("it is not a folder");
    if (info.st_uid != ::geteuid()) return QStringLiteral("the folder belongs to another user");
    if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        return QStringLiteral("other users may enter the folder");
    return {};
#endif
}

}  // namespace

QString ShowRequestChannelPath(const QString& folder) {
    return QDir(folder).filePath(QStringLiteral("horvane.socket"));
}

ShowRequestServer::ShowRequestServer(QObject* parent) : QObject(parent) {
    // The socket file itself is the user's alone too, whatever the folder allows.
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { answer(socket); });
        }
    });
}

bool ShowRequestServer::listen(const QString& folder) {
    problem_ = PrivateFolderProblem(folder);
    if (!problem_.isEmpty()) return false;
    const QString path = ShowRequestChannelPath(folder);
#ifndef _WIN32
    // Whatever stands at the socket's path (a socket left by a clock that
    // ended, a folder, a file, a link) is in the way of the lock's holder and
    // is cleared away as things in the lock's way are.
    const QByteArray name = QFile::encodeName(path);
    struct stat found {};
    if (::lstat(name.constData(), &found) == 0) {
        const int error = RemoveIfStillThere(QFile::encodeName(folder), name, found);
        if (error != 0) {
            problem_ = QString("%1 is in the way and cannot be removed: %2")
                           .arg(path, QString::fromLocal8Bit(std::strerror(error)));
            return false;
        }
    }
#endif
    if (server_.listen(path)) return true;
    problem_ = server_.errorString();
    return false;
}

void ShowRequestServer::answer(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kLongestLine) socket->abort();
        return;
    }
    if (socket->readLine(kLongestLine + 1) != kRequest) {
        socket->abort();
        return;
    }
    socket->write(kAnswer);
    socket->disconnectFromServer();  // after the answer is written
    emit showRequested();
}

bool RequestShow(const QString& folder, std::chrono::milliseconds timeout) {
    if (!PrivateFolderProblem(folder).isEmpty()) return false;
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    // A clock that has just taken the lock may not listen yet.
    for (;;) {
        socket.connectToServer(ShowRequestChannelPath(folder));
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) break;
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
    socket.write(kRequest);
    socket.flush();
    QByteArray answer;
    while (!answer.contains('\n') && answer.size() <= kLongestLine) {
        if (!socket.bytesAvailable() &&
            !socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
            return false;
        }
        answer += socket.readAll();
    }
    return answer == kAnswer;
}

}  // namespace horvane
