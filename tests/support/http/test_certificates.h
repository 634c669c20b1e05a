#pragma once
// A certificate authority of the tests' own and a certificate it signed for
// 127.0.0.1, made with openssl (Debian's openssl package) in a temporary
// folder when a test asks. The program trusts the authority only where a
// test hands it over (TimeCheckNetwork::extraAuthorities), never through the
// machine's store: whoever held its key could otherwise pass for any site.

#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QString>
#include <QTemporaryDir>

namespace horvane::test_support {

class TestCertificates {
  public:
    // Makes the authority and the server's certificate; false, with the
    // reason in error(), when openssl is missing or fails.
    bool Make();
    QString error() const { return error_; }

    QList<QSslCertificate> Authority() const;
    // The server's side of TLS for LocalHttpServer::StartTls.
    QSslConfiguration ServerTls() const;
    // A certificate for 127.0.0.1 from an authority no one trusts.
    QSslConfiguration UntrustedServerTls() const;
    // The trusted authority's certificate for 127.0.0.1, valid only from
    // tomorrow on (made under libfaketime); empty where that is missing.
    QSslConfiguration FutureServerTls() const;
    // The same for another host name than 127.0.0.1.
    QSslConfiguration OtherHostServerTls() const;

  private:
    bool Run(const QStringList& arguments, const QStringList& environment = {});
    QSslConfiguration TlsOf(const QString& name) const;

    QTemporaryDir folder_;
    QString error_;
};

}  // namespace horvane::test_support
