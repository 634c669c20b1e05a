// Test helper: takes the single-instance lock of the application named on the
// command line, prints "won" or "lost", and holds a won lock for the given
// number of milliseconds before exiting (or forever with "crash", to be killed).
#include <QCoreApplication>
#include <QThread>

#include <cstdio>

#include "platform/single_instance.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 3) return 2;
    horvane::SingleInstanceGuard guard(QString::fromLocal8Bit(argv[1]));
    const bool won = guard.tryAcquire();
    std::printf("%s\n", won ? "won" : "lost");
    std::fflush(stdout);
    if (won) QThread::msleep(static_cast<unsigned long>(QString(argv[2]).toULong()));
    return 0;
}
