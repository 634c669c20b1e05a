// horvane_test_http_server: the local test server as a program, for shell tests.
// Prints its port, optionally writes it to a file, logs each request and each closed connection to stderr
// and runs until it is killed. With --tls-cert and --tls-key it serves HTTPS.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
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
    // QSaveFile writes to a temporary file, and commit renames it into place.
    file.write(QByteArray::number(port) + "\n");
    return file.commit();
}

// The server's side of TLS from PEM files; an empty configuration when either cannot be read.
QSslConfiguration ReadTls(const QString& certificateFile, const QString& keyFile) {
    QFile certificate(certificateFile);
    QFile key(keyFile);
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly)) return {};
    const QList<QSslCertificate> chain = QSslCertificate::fromData(certificate.readAll());
    // The key is read only as an elliptic-curve key, in QSslKey's default PEM encoding.
    const QSslKey privateKey(key.readAll(), QSsl::Ec);
    if (chain.isEmpty() || privateKey.isNull()) return {};
    // Starts from the process defaults and sets only the certificate chain and the key.
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(chain);
    tls.setPrivateKey(privateKey);
    return tls;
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
    const QCommandLineOption certificateOption("tls-cert", "Serve HTTPS with this certificate (PEM).",
                                               "FILE");
    const QCommandLineOption keyOption("tls-key", "The certificate's EC private key (PEM).", "FILE");
    parser.addOptions({routeOption, portOption, portFileOption, certificateOption, keyOption});
    // process exits by itself for --help or an unknown option.
    parser.process(app);

    LocalHttpServer server;
    // Routes are set before listening. The first bad one ends the program with status 2, and a
    // later route for the same path replaces the earlier one.
    for (const QString& argument : parser.values(routeOption)) {
        QString error;
        auto route = ParseRouteArgument(argument, &error);
        if (!route) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 2;
        }
        server.SetRoute(route->path, std::move(route->route));
    }
    // A missing or non-numeric --port reads as 0, which picks a free port.
    const quint16 port = static_cast<quint16>(parser.value(portOption).toUInt());
    bool listening = false;
    // --tls-cert alone selects TLS; without --tls-key the key file name is empty, so it cannot be
    // opened and the program exits with 2.
    if (parser.isSet(certificateOption)) {
        const QSslConfiguration tls =
            ReadTls(parser.value(certificateOption), parser.value(keyOption));
        // ReadTls returns an empty configuration on any failure, and its local certificate is then
        // null.
        if (tls.localCertificate().isNull()) {
            std::fprintf(stderr, "cannot read the certificate or its key\n");
            return 2;
        }
        listening = server.StartTls(tls, port);
    } else {
        listening = server.Start(port);
    }
    if (!listening) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", unsigned{port});
        return 1;
    }
    // The port goes to stdout first and is flushed, so a script reading the pipe gets it before
    // the server blocks in exec.
    std::printf("%u\n", unsigned{server.Port()});
    std::fflush(stdout);
    if (parser.isSet(portFileOption) &&
        !WritePortFile(parser.value(portFileOption), server.Port())) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(parser.value(portFileOption)));
        return 1;
    }
    // Logging is connected only after startup. A request whose head never parsed is logged only on
    // close, with an empty path.
    QObject::connect(&server, &LocalHttpServer::RequestReceived,
                     [](const QByteArray& method, const QByteArray& path) {
                         std::fprintf(stderr, "%s %s\n", method.constData(), path.constData());
                     });
    QObject::connect(&server, &LocalHttpServer::ConnectionClosed, [](const QByteArray& path) {
        std::fprintf(stderr, "closed %s\n", path.constData());
    });
    return app.exec();
}
