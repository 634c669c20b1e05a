// horvane_test_http_server: the local test server as a program, for shell tests.
// Prints its port, optionally writes it to a file, logs each request and each closed connection to stderr
// and runs until it is killed.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSaveFile>
#include <cstdio>

#include "local_http_server.h"
#include "route_argument.h"

using horvane::test_support::LocalHttpServer;
using horvane::test_support::ParseRouteArgument;

namespace {

bool WritePortFile(const QString& fileName, quint16 port) {
    // Written whole or not at all, so a waiting script never reads half a number.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(QByteArray::number(port) + "\n");
    return file.commit();
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Serves fixed answers on 127.0.0.1 until killed. Route forms: see route_argument.h.");
    parser.addHelpOption();
    const QCommandLineOption routeOption("route", "Answer PATH as ANSWER (repeatable).",
                                         "PATH=ANSWER");
    const QCommandLineOption portOption("port", "Listen on PORT instead of a free port.", "PORT");
    const QCommandLineOption portFileOption("port-file", "Write the port number to FILE.", "FILE");
    parser.addOptions({routeOption, portOption, portFileOption});
    parser.process(app);

    LocalHttpServer server;
    for (const QString& argument : parser.values(routeOption)) {
        QString error;
        auto route = ParseRouteArgument(argument, &error);
        if (!route) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        server.SetRoute(route->path, std::move(route->route));
    }
    const quint16 port = static_cast<quint16>(parser.value(portOption).toUInt());
    if (!server.Start(port)) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", unsigned{port});
        return 1;
    }
    std::printf("%u\n", unsigned{server.Port()});
    std::fflush(stdout);
    if (parser.isSet(portFileOption) &&
        !WritePortFile(parser.value(portFileOption), server.Port())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(parser.value(portFileOption)));
        return 1;
    }
    QObject::connect(&server, &LocalHttpServer::RequestReceived,
                     [](const QByteArray& method, const QByteArray& path) {
                         std::fprintf(stderr, "%s %s\n", method.constData(), path.constData());
                     });
    QObject::connect(&server, &LocalHttpServer::ConnectionClosed, [](const QByteArray& path) {
        std::fprintf(stderr, "closed %s\n", path.constData());
    });
    return app.exec();
}
