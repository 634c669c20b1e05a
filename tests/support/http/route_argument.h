#pragma once
// Routes as the server program takes them on its command line:
//
//   PATH=TEXT                 200 with TEXT as the body (empty TEXT: empty body)
//   PATH=@FILE                200 with FILE's contents
//   PATH=!status:CODE[:BODY]  CODE with BODY
//   PATH=!huge:BYTES          200 with BYTES bytes of 'x'
//   PATH=!drip:MS:BODY        one byte of BODY every MS milliseconds
//   PATH=!silent              never answers
//   PATH=!cut:BODY            announces BODY, sends half of it, closes
//   PATH=!length:N:BODY       announces N bytes, sends BODY
//   PATH=!redirect:LOCATION   302 to LOCATION (to PATH itself: a redirect loop)
//   PATH=!chunked:BODY        BODY in chunked transfer encoding
//   PATH=!gzip:BODY           BODY gzip-compressed
//   PATH=!endless:FRAMING     a body without end, as fast as it is read; FRAMING
//                             is plain (no length), chunked or gzip (chunked)
//   PATH=!trickle:MS          one byte every MS milliseconds, without end
//   PATH=!utcpage[:SECONDS]   a time page with the server's UTC time, SECONDS ahead
//   PATH=!slowutcpage:BEFORE:AFTER  a time page with the server's UTC time,
//                             made BEFORE ms after the request and sent AFTER ms later
//   PATH=!date[:MS]           an empty page whose Date header shows the server's
//                             clock MS milliseconds ahead (negative: behind)
//
// BODY is TEXT or @FILE as above.

#include <QString>
#include <optional>

#include "local_http_server.h"

namespace horvane::test_support {

struct RouteArgument {
    QByteArray path;
    Route route;
};

// Nothing, with the reason in `error`, when the argument does not fit the forms above.
std::optional<RouteArgument> ParseRouteArgument(const QString& argument, QString* error);

}  // namespace horvane::test_support
