#include "gzip.h"

#include <zlib.h>

namespace horvane::test_support {

namespace {

constexpr int kGzipWindowBits = 15 + 16;  // the largest window, with a gzip wrapper

}  // namespace

QByteArray Gzip(const QByteArray& data) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        return {};
    }
    QByteArray out(static_cast<qsizetype>(deflateBound(&stream, static_cast<uLong>(data.size()))),
                   '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(static_cast<qsizetype>(stream.total_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

OpenGzipStream::OpenGzipStream() : stream_(std::make_unique<z_stream>()) {
    // The smallest window and state: the sender's own memory stays small.
    constexpr int kSmallGzipWindowBits = 9 + 16;
    deflateInit2(stream_.get(), Z_BEST_COMPRESSION, Z_DEFLATED, kSmallGzipWindowBits, 1,
                 Z_DEFAULT_STRATEGY);
}

OpenGzipStream::~OpenGzipStream() {
    deflateEnd(stream_.get());
}

QByteArray OpenGzipStream::Next(const QByteArray& data) {
    // Uninitialised: only the pages deflate writes to are ever used.
    QByteArray out(
        static_cast<qsizetype>(deflateBound(stream_.get(), static_cast<uLong>(data.size()))) + 64,
        Qt::Uninitialized);
    stream_->next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream_->avail_in = static_cast<uInt>(data.size());
    stream_->next_out = reinterpret_cast<Bytef*>(out.data());
    stream_->avail_out = static_cast<uInt>(out.size());
    // A sync flush makes everything given so far readable without ending the stream.
    deflate(stream_.get(), Z_SYNC_FLUSH);
    out.resize(out.size() - static_cast<qsizetype>(stream_->avail_out));
    return out;
}

}  // namespace horvane::test_support
