#pragma once
// gzip compression for test answers with Content-Encoding: gzip.

#include <QByteArray>

namespace horvane::test_support {

QByteArray Gzip(const QByteArray& data);

}  // namespace horvane::test_support
