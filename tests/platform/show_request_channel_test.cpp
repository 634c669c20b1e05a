/*
 * Checks the channel a second start uses to ask a running clock to show itself. ShowRequestServer
 * listens on a local socket inside a folder, and RequestShow connects to it from another thread
 * while this thread runs the event loop; each confirmed request raises showRequested once. Further
 * cases check several things: an unanswered request gives up within its timeout, and whatever
 * already stands at the socket's path is cleared away unless it is a folder with files in it.
 * Folders that others may enter, or that another user owns, are refused by both sides. Anything
 * other than the request is dropped without a reply.
 */
#include "platform/show_request_channel.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <future>
#include <iostream>

namespace horvane {
namespace {

using namespace std::chrono_literals;

// A second start's request, made in a thread of its own while this one runs
// the event loop the listening clock answers from.
bool RequestWhileAnswering(const QString& folder, std::chrono::milliseconds timeout) {
    // With std::launch::async, RequestShow runs on a thread of its own. The lambda captures folder
    // and timeout by reference; they stay alive because request.get() below waits for that thread
    // before this function returns.
    auto request = std::async(std::launch::async, [&] { return RequestShow(folder, timeout); });
    while (request.wait_for(10ms) != std::future_status::ready) QCoreApplication::processEvents();
    // The future is ready by now, so get() only hands back RequestShow's result.
    return request.get();
}

// Every test gets a fresh temporary folder, and the socket is placed inside it.
class ShowRequestChannelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // The folder is set to 0700 because the server refuses a folder that the group or others
        // may enter, as OnlyAFolderOfTheUsersOwnIsUsed shows. The test does not rely on the mode
        // QTemporaryDir happens to create.
        ASSERT_EQ(::chmod(QFile::encodeName(dir_.path()).constData(), 0700), 0);
    }
    QString folder() const { return dir_.path(); }

  private:
    // QTemporaryDir removes the folder and its contents when the fixture is destroyed.
    QTemporaryDir dir_;
};

TEST_F(ShowRequestChannelTest, ARequestReachesTheListeningClockAndIsConfirmed) {
    ShowRequestServer server;
    // problem() holds the reason when listen fails; it is printed so the failure explains itself.
    ASSERT_TRUE(server.listen(folder())) << server.problem().toStdString();
    // The spy counts showRequested emissions, so each request can be checked to arrive exactly
    // once.
    QSignalSpy requests(&server, &ShowRequestServer::showRequested);
    EXPECT_TRUE(RequestWhileAnswering(folder(), 5s));
    EXPECT_EQ(requests.count(), 1);
    // A second request must be answered too, which shows the server keeps listening after it
    // answers one.
    EXPECT_TRUE(RequestWhileAnswering(folder(), 5s));  // and again, later
    EXPECT_EQ(requests.count(), 2);

    // Only the user may use the socket, whatever the folder allows.
    struct stat socket {};
    // ShowRequestChannelPath gives the socket's path inside the folder, the same path both the
    // server and RequestShow use.
    ASSERT_EQ(::stat(QFile::encodeName(ShowRequestChannelPath(folder())).constData(), &socket), 0);
    // The mask 077 keeps only the group and other permission bits; zero means only the owner has
    // any rights on the socket.
    EXPECT_EQ(socket.st_mode & 077, 0u);
}

TEST_F(ShowRequestChannelTest, WithoutAnAnswerTheRequestFailsInTime) {
    // Every case uses a 300 ms request timeout. The request must fail and must take less than
    // limit, and the time it took is returned so a caller can also check a lower bound.
    const auto failsWithin = [&](std::chrono::milliseconds limit) {
        const auto started = std::chrono::steady_clock::now();
        const bool answered = RequestShow(folder(), 300ms);
        const auto took = std::chrono::steady_clock::now() - started;
        EXPECT_FALSE(answered);
        EXPECT_LT(took, limit);
        return took;
    };
    // Nothing listens: the request keeps trying for a clock that is about to.
    EXPECT_GE(failsWithin(5s), 300ms);

    // A socket file left by a clock that ended.
    {
        // The server ends at the closing brace. Opening the path WriteOnly then creates or
        // truncates a plain empty file there, so the request finds no listening socket at the
        // path.
        ShowRequestServer ended;
        ASSERT_TRUE(ended.listen(folder()));
    }
    QFile stale(ShowRequestChannelPath(folder()));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    // Only failure and the upper bound are checked here; a request may give up sooner than 300 ms
    // when the path is not a socket.
    failsWithin(5s);

    // A clock that listens but is too busy to answer (its event loop never runs here).
    ShowRequestServer busy;
    // RequestShow below blocks this thread, so busy's event loop never runs while it waits, and
    // the connection is never answered.
    ASSERT_TRUE(busy.listen(folder()));
    QSignalSpy requests(&busy, &ShowRequestServer::showRequested);
    failsWithin(5s);
    // No event was processed for busy, so no request reached it.
    EXPECT_EQ(requests.count(), 0);
}

TEST_F(ShowRequestChannelTest, WhateverStandsAtTheSocketsPlaceIsClearedAway) {
    // Each case has a label, a step that puts something at the socket's path, and whether listen
    // is expected to succeed over it.
    struct Case {
        const char* what;
        // Puts something at the socket's path; false when this machine cannot.
        std::function<bool(const QString& socket, const QString& elsewhere)> prepare;
        bool listens;
    };
    // The helper writes one byte, "x", so the link case can later check that the link's target
    // still holds exactly that.
    const auto file = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
    };
    // Only the last case expects listen to fail; each of the others must end with a working socket
    // in place of what stood there.
    const Case cases[] = {
        {"a file", [&](const QString& socket, const QString&) { return file(socket); }, true},
        {"a folder", [](const QString& socket, const QString&) { return QDir().mkdir(socket); }, true},
        {"a fifo",
         [](const QString& socket, const QString&) {
             return ::mkfifo(QFile::encodeName(socket).constData(), 0600) == 0;
         },
         true},
        {"a link to a file elsewhere",
         [&](const QString& socket, const QString& elsewhere) {
             return file(elsewhere) && QFile::link(elsewhere, socket);
         },
         true},
        {"another user's file",
         [&](const QString& socket, const QString&) {
             // chown to another owner works only for root, so as any other user this case is
             // skipped.
             return ::geteuid() == 0 && file(socket) &&
                    ::chown(QFile::encodeName(socket).constData(), 65534, 65534) == 0;
         },
         true},
        {"a folder with a file in it",
         [&](const QString& socket, const QString&) { return QDir().mkdir(socket) && file(socket + "/kept"); },
         false},
    };
    for (const Case& c : cases) {
        // Fresh folders for each case. The link's target lives in other, outside runtime, so
        // clearing the socket's path cannot remove the target by removing the folder around it.
        QTemporaryDir runtime;
        QTemporaryDir other;
        ASSERT_TRUE(runtime.isValid() && other.isValid());
        const QString socket = ShowRequestChannelPath(runtime.path());
        const QString elsewhere = other.filePath("elsewhere");
        // A case this machine cannot set up is reported on standard output and skipped, not
        // counted as a failure.
        if (!c.prepare(socket, elsewhere)) {
            std::cout << "skipped, this machine cannot set it up: " << c.what << "\n";
            continue;
        }
        ShowRequestServer server;
        // listen's success must match the case, and problem() is printed when it does not.
        EXPECT_EQ(server.listen(runtime.path()), c.listens) << c.what << ": " << server.problem().toStdString();
        if (c.listens) {
            EXPECT_TRUE(RequestWhileAnswering(runtime.path(), 5s)) << c.what;
        } else {
            // A folder with a file in it is left alone: listen names it "in the way", and the file
            // inside must survive.
            EXPECT_TRUE(server.problem().contains("in the way")) << c.what << ": " << server.problem().toStdString();
            EXPECT_TRUE(QFile::exists(socket + "/kept")) << c.what;
        }
        // What a link led to is not the link's to lose.
        if (QFile::exists(elsewhere)) {
            QFile kept(elsewhere);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            EXPECT_EQ(kept.readAll(), "x") << c.what;
        }
    }
}

TEST_F(ShowRequestChannelTest, OnlyAFolderOfTheUsersOwnIsUsed) {
    struct Case {
        const char* what;
        mode_t mode;
        bool foreignOwner;
    };
    // The first three modes each give the group or others some right on the folder. The last case
    // keeps 0700 but hands the folder to another owner.
    const Case cases[] = {
        {"others may enter", 0755, false},
        {"the group may enter", 0770, false},
        {"others may pass through", 0701, false},
        {"another user's", 0700, true},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QByteArray path = QFile::encodeName(dir.path());
        ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
        if (c.foreignOwner) {
            // Only root can give a folder away.
            if (::geteuid() != 0) continue;
            ASSERT_EQ(::chown(path.constData(), 65534, 65534), 0);
        }
        ShowRequestServer server;
        // A refused folder fails listen with a reason and leaves no socket file behind.
        EXPECT_FALSE(server.listen(dir.path())) << c.what;
        EXPECT_FALSE(server.problem().isEmpty()) << c.what;
        EXPECT_FALSE(QFile::exists(ShowRequestChannelPath(dir.path()))) << c.what;

        // Nor does a second start trust a socket it finds there.
        ASSERT_EQ(::chmod(path.constData(), 0700), 0);
        if (c.foreignOwner) {
            ASSERT_EQ(::chown(path.constData(), ::geteuid(), ::getegid()), 0);
        }
        ShowRequestServer planted;
        ASSERT_TRUE(planted.listen(dir.path())) << c.what;
        ASSERT_EQ(::chmod(path.constData(), c.mode), 0);
        if (c.foreignOwner) {
            ASSERT_EQ(::chown(path.constData(), 65534, 65534), 0);
        }
        QSignalSpy requests(&planted, &ShowRequestServer::showRequested);
        // Events are processed here, so planted could answer, yet the request must fail and
        // planted must see nothing. The request refuses the folder before it ever connects.
        EXPECT_FALSE(RequestWhileAnswering(dir.path(), 2s)) << c.what;
        EXPECT_EQ(requests.count(), 0) << c.what;
        ASSERT_EQ(::chmod(path.constData(), 0700), 0);
    }
}

// Raw QLocalSocket clients send things other than the request and watch how the server reacts.
TEST_F(ShowRequestChannelTest, AnythingButTheRequestIsDroppedUnanswered) {
    ShowRequestServer server;
    ASSERT_TRUE(server.listen(folder()));
    QSignalSpy requests(&server, &ShowRequestServer::showRequested);
    // The three payloads are a single wrong word, a wrong phrase, and 200 bytes with no newline.
    for (const QByteArray& sent :
         {QByteArray("raise\n"), QByteArray("show me\n"), QByteArray(200, 'x')}) {
        QLocalSocket socket;
        socket.connectToServer(ShowRequestChannelPath(folder()));
        ASSERT_TRUE(socket.waitForConnected(2000));
        socket.write(sent);
        socket.flush();
        // The loop waits up to 5 s for the server to drop the connection. processEvents lets the
        // server read and close it, and waitForDisconnected(10) lets this side notice the close.
        QDeadlineTimer deadline(5000);
        while (socket.state() == QLocalSocket::ConnectedState && !deadline.hasExpired()) {
            QCoreApplication::processEvents();
            socket.waitForDisconnected(10);
        }
        // The server must have closed the connection and sent nothing back.
        EXPECT_EQ(socket.state(), QLocalSocket::UnconnectedState) << sent.left(20).toStdString();
        EXPECT_TRUE(socket.readAll().isEmpty()) << sent.left(20).toStdString();
    }
    // None of the payloads counted as a request.
    EXPECT_EQ(requests.count(), 0);
}

}  // namespace
}  // namespace horvane
