/*
 * Builds two self-signed authorities and certificates they sign, using the openssl command run as
 * a child process in a temporary folder, then hands them to tests as Qt TLS configurations. Make
 * must run first. It writes the extension files, creates ca and stranger with a server or
 * untrusted certificate from each, then elsewhere and, where libfaketime is installed, future, all
 * signed by ca. Run executes each openssl step and keeps the first failure in error_, after which
 * Make stops. The accessors only read the .pem and .key files back by name, so files that were
 * never made give empty certificates and null keys.
 */
#include "test_certificates.h"

#include <QFile>
#include <QProcess>
#include <QSslKey>

namespace horvane::test_support {

namespace {

// Preloaded into openssl through LD_PRELOAD to shift its clock; Make creates the future
// certificate only when this file exists, and otherwise leaves it out without failing.
const QString kFakeTime = QStringLiteral("/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1");

// Elliptic-curve keys: made in milliseconds.
const QStringList kNewKey{"-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes"};

// An unreadable or missing file gives an empty array, which the callers turn into an empty
// certificate list or a null key rather than an error.
QByteArray ReadAll(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// Extra environment entries are appended after the system environment; with none, the child just
// inherits the parent's environment. Merged channels put openssl's stderr into the text read on
// failure.
bool TestCertificates::Run(const QStringList& arguments, const QStringList& environment) {
    QProcess openssl;
    if (!environment.isEmpty()) {
        openssl.setEnvironment(QProcess::systemEnvironment() + environment);
    }
    openssl.setWorkingDirectory(folder_.path());
    openssl.setProcessChannelMode(QProcess::MergedChannels);
    openssl.start("openssl", arguments);
    // A timeout after 30 s, a crash or a nonzero exit all count as failure.
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit ||
        openssl.exitCode() != 0) {
        // error_ gets the full command line, Qt's process error text and whatever openssl printed,
        // so a failing test can report the exact step.
        error_ = "openssl " + arguments.join(' ') + ": " + openssl.errorString() + " " +
                 QString::fromLocal8Bit(openssl.readAll());
        return false;
    }
    return true;
}

bool TestCertificates::Make() {
    if (!folder_.isValid()) {
        error_ = "no temporary folder";
        return false;
    }
    // server.ext is used by both loop passes and by the future certificate, so it must exist
    // before any signing; close flushes it to disk before openssl reads it.
    QFile extensions(folder_.filePath("server.ext"));
    if (!extensions.open(QIODevice::WriteOnly) ||
        extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                         "extendedKeyUsage=serverAuth\n") < 0) {
        error_ = "cannot write server.ext";
        return false;
    }
    extensions.close();
    for (const QString& ca : {QStringLiteral("ca"), QStringLiteral("stranger")}) {
        if (!Run(QStringList{"req", "-x509"} + kNewKey +
                 QStringList{"-keyout", ca + ".key", "-out", ca + ".pem", "-days", "2", "-subj",
                             "/CN=Horvane test authority " + ca, "-addext",
                             "basicConstraints=critical,CA:TRUE", "-addext",
                             "keyUsage=critical,keyCertSign"})) {
            return false;
        }
        const QString server = ca == "ca" ? QStringLiteral("server") : QStringLiteral("untrusted");
        if (!Run(QStringList{"req"} + kNewKey +
                 QStringList{"-keyout", server + ".key", "-out", server + ".csr", "-subj",
                             "/CN=127.0.0.1"}) ||
            !Run({"x509", "-req", "-in", server + ".csr", "-CA", ca + ".pem", "-CAkey", ca + ".key",
                  "-CAcreateserial", "-out", server + ".pem", "-days", "2", "-extfile",
                  "server.ext"})) {
            return false;
        }
    }
    // Signed by the trusted authority: one for another host, and where
    // libfaketime shows openssl tomorrow, one valid only from then on.
    QFile otherHost(folder_.filePath("other.ext"));
    if (!otherHost.open(QIODevice::WriteOnly) ||
        otherHost.write("subjectAltName=DNS:elsewhere.example\nextendedKeyUsage=serverAuth\n") <
            0) {
        error_ = "cannot write other.ext";
        return false;
    }
    otherHost.close();
    // Makes a fresh key and request for `name`, then signs it with ca. `environment` is passed
    // only to the x509 step, the one whose clock sets the certificate's start of validity.
    const auto sign = [this](const QString& name, const QString& ext,
                             const QStringList& environment) {
        return Run(QStringList{"req"} + kNewKey +
                   QStringList{"-keyout", name + ".key", "-out", name + ".csr", "-subj",
                               "/CN=" + name}) &&
               Run({"x509", "-req", "-in", name + ".csr", "-CA", "ca.pem", "-CAkey", "ca.key",
                    "-CAcreateserial", "-out", name + ".pem", "-days", "2", "-extfile", ext},
                   environment);
    };
    if (!sign("elsewhere", "other.ext", {})) return false;
    // FAKETIME=+1d makes openssl believe it is a day later, so future.pem starts tomorrow and
    // lasts two days from then.
    if (QFile::exists(kFakeTime) &&
        !sign("future", "server.ext", {"LD_PRELOAD=" + kFakeTime, "FAKETIME=+1d"})) {
        return false;
    }
    return true;
}

QList<QSslCertificate> TestCertificates::Authority() const {
    return QSslCertificate::fromData(ReadAll(folder_.filePath("ca.pem")));
}

// Starts from Qt's default configuration and adds name.pem as the local chain and name.key read as
// an EC key, the kind kNewKey makes; both files are read as PEM.
QSslConfiguration TestCertificates::TlsOf(const QString& name) const {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setLocalCertificateChain(
        QSslCertificate::fromData(ReadAll(folder_.filePath(name + ".pem"))));
    tls.setPrivateKey(QSslKey(ReadAll(folder_.filePath(name + ".key")), QSsl::Ec));
    return tls;
}

QSslConfiguration TestCertificates::ServerTls() const {
    return TlsOf("server");
}

QSslConfiguration TestCertificates::UntrustedServerTls() const {
    return TlsOf("untrusted");
}

QSslConfiguration TestCertificates::FutureServerTls() const {
    // When future.pem was never made this gives a default-constructed configuration with no local
    // certificate, instead of one built from empty files.
    return QFile::exists(folder_.filePath("future.pem")) ? TlsOf("future") : QSslConfiguration();
}

QSslConfiguration TestCertificates::OtherHostServerTls() const {
    return TlsOf("elsewhere");
}

}  // namespace horvane::test_support
