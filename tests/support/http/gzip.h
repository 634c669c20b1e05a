#pragma once
// gzip compression for test answers with Content-Encoding: gzip.

#include <QByteArray>
#include <memory>

struct z_stream_s;

namespace horvane::test_support {

QByteArray Gzip(const QByteArray& data);

// A gzip stream that is never finished: each call compresses more input and
// returns what is ready to send, so a reader can inflate it as it arrives.
class OpenGzipStream {
  public:
    OpenGzipStream();
    ~OpenGzipStream();
    OpenGzipStream(const OpenGzipStream&) = delete;
    OpenGzipStream& operator=(const OpenGzipStream&) = delete;

    QByteArray Next(const QByteArray& data);

  private:
    std::unique_ptr<z_stream_s> stream_;
};

}  // namespace horvane::test_support
