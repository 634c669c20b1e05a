/*
 * Turns one PATH=ANSWER argument into a path and a Route. ParseRouteArgument splits at the first
 * '='. It then either reads ANSWER as a body, or, after a '!', hands it to ReadBehaviour, which
 * peels ':'-separated fields off the front with TakeField. Bodies go through ReadBody, where an
 * '@' prefix means a file, and counts go through ReadCount. Every failure leaves a reason in the
 * caller's error string and yields no route.
 */
#include "route_argument.h"

#include <QFile>

namespace horvane::test_support {

namespace {

// The text up to the next ':', or all of it; what follows stays in `text`.
QString TakeField(QString& text) {
    // Only the first ':' splits, so the last field may itself hold colons.
    const qsizetype colon = text.indexOf(u':');
    const QString field = colon < 0 ? text : text.left(colon);
    text = colon < 0 ? QString() : text.mid(colon + 1);
    return field;
}

bool ReadBody(const QString& text, QByteArray* body, QString* error) {
    // Text without '@' is the body as UTF-8, and empty text gives an empty body; "@path" reads
    // that file whole.
    if (!text.startsWith(u'@')) {
        *body = text.toUtf8();
        return true;
    }
    QFile file(text.mid(1));
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1").arg(file.fileName());
        return false;
    }
    *body = file.readAll();
    return true;
}

// Accepts only whole numbers from zero up, so "abc", "-1" and empty text all fail.
bool ReadCount(const QString& text, qint64* value, QString* error) {
    bool ok = false;
    *value = text.toLongLong(&ok);
    if (ok && *value >= 0) return true;
    *error = QStringLiteral("not a count: \"%1\"").arg(text);
    return false;
}

// Fills `route` from ANSWER after its '!'.
bool ReadBehaviour(QString answer, Route* route, QString* error) {
    using Delivery = Route::Delivery;
    const QString behaviour = TakeField(answer);
    qint64 number = 0;
    if (behaviour == u"silent") {
        route->delivery = Delivery::kNeverAnswer;
        return true;
    }
    if (behaviour == u"redirect") {
        route->status = 302;
        route->location = answer.toUtf8();
        return true;
    }
    if (behaviour == u"endless") {
        // The whole rest is the framing, so "endless:" and "endless:zip" fail.
        const QString framing = answer;
        if (framing == u"plain") {
            route->delivery = Delivery::kEndless;
        } else if (framing == u"chunked") {
            route->delivery = Delivery::kEndlessChunked;
        } else if (framing == u"gzip") {
            route->delivery = Delivery::kEndlessGzip;
        } else {
            *error = QStringLiteral("unknown endless framing \"%1\"").arg(framing);
            return false;
        }
        return true;
    }
    if (behaviour == u"trickle") {
        if (!ReadCount(answer, &number, error)) return false;
        route->delivery = Delivery::kTrickle;
        route->dripInterval = std::chrono::milliseconds(number);
        return true;
    }
    if (behaviour == u"utcpage") {
        // SECONDS is optional, and number stays 0 when it is absent; the assignment replaces the
        // route whole.
        if (!answer.isEmpty() && !ReadCount(answer, &number, error)) return false;
        *route = UtcTimePage(std::chrono::seconds(number));
        return true;
    }
    if (behaviour == u"slowutcpage") {
        qint64 before = 0;
        // Both numbers are needed: after "slowutcpage:3000" the rest is empty, and ReadCount fails
        // on empty text.
        if (!ReadCount(TakeField(answer), &before, error) || !ReadCount(answer, &number, error)) return false;
        *route = UtcTimePage();
        route->waitBeforeBody = std::chrono::milliseconds(before);
        route->waitAfterBody = std::chrono::milliseconds(number);
        return true;
    }
    if (behaviour == u"date") {
        // Ahead by MS, which may be negative: behind.
        bool ok = true;
        // Unlike ReadCount, this accepts negative values: "date:-500" puts the Date header half a
        // second behind.
        const qint64 ahead = answer.isEmpty() ? 0 : answer.toLongLong(&ok);
        if (!ok) {
            *error = QStringLiteral("not a number of milliseconds: \"%1\"").arg(answer);
            return false;
        }
        *route = DatePage(std::chrono::milliseconds(ahead));
        return true;
    }
    if (behaviour == u"huge") {
        if (!ReadCount(answer, &number, error)) return false;
        // The body of BYTES 'x' characters is built here, at parse time.
        route->body = QByteArray(static_cast<qsizetype>(number), 'x');
        return true;
    }
    // These three read a number and then go on to read BODY from the rest; for "status:204" the
    // rest is empty, which gives an empty body.
    if (behaviour == u"status" || behaviour == u"drip" || behaviour == u"length") {
        if (!ReadCount(TakeField(answer), &number, error)) return false;
        if (behaviour == u"status") route->status = static_cast<int>(number);
        if (behaviour == u"drip") {
            route->delivery = Delivery::kDrip;
            route->dripInterval = std::chrono::milliseconds(number);
        }
        if (behaviour == u"length") route->contentLength = number;
    } else if (behaviour == u"cut") {
        route->delivery = Delivery::kCloseMidBody;
    } else if (behaviour == u"chunked") {
        route->delivery = Delivery::kChunked;
    } else if (behaviour == u"gzip") {
        route->delivery = Delivery::kGzip;
    } else {
        *error = QStringLiteral("unknown behaviour \"%1\"").arg(behaviour);
        return false;
    }
    // Reached by status, drip, length, cut, chunked and gzip; what is left is BODY, which may
    // itself start with '@'.
    return ReadBody(answer, &route->body, error);
}

}  // namespace

std::optional<RouteArgument> ParseRouteArgument(const QString& argument, QString* error) {
    // The first '=' splits, so "/q=a=b" has the body "a=b". The path must start with '/' and is
    // not checked further.
    const qsizetype equals = argument.indexOf(u'=');
    if (!argument.startsWith(u'/') || equals < 0) {
        *error = QStringLiteral("expected PATH=ANSWER with PATH starting with '/': \"%1\"")
                     .arg(argument);
        return std::nullopt;
    }
    RouteArgument result{argument.left(equals).toUtf8(), {}};
    const QString answer = argument.mid(equals + 1);
    const bool ok = answer.startsWith(u'!') ? ReadBehaviour(answer.mid(1), &result.route, error)
                                            : ReadBody(answer, &result.route.body, error);
    if (!ok) return std::nullopt;
    return result;
}

}  // namespace horvane::test_support
