/*
 * Parses INI bytes into one record per line: its raw bytes, its kind, the section it belongs to,
 * and for a key the byte range of its value, so text() can join the raw bytes back unchanged.
 * Reads go through find, which scans from the last line back, then Unescape on that value range.
 * Writes either splice an escaped value into the range and reparse the line, or insert new lines
 * with the file's own line end. Every changed or new line passes through Parse again, so kind and
 * value range always match raw.
 */
#include "platform/ini_text.h"

#include <algorithm>

namespace horvane {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The digit `c` stands for in `base` (8 or 16 here), or -1. A digit at or above the base fails the
// last check, e.g. '9' in base 8, and any other character keeps -1, which is below every base.
int DigitValue(char c, int base) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    return digit < base ? digit : -1;
}

// The character a one-letter escape stands for; 0 for none.
char SimpleEscape(char letter) {
    switch (letter) {
        case 'a': return '\a';
        case 'b': return '\b';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'v': return '\v';
        case '"': return '"';
        case '?': return '?';
        case '\'': return '\'';
        case '\\': return '\\';
        default: return 0;
    }
}

// The text a value's bytes stand for: quotes group, backslashes escape
// (as C does, with Qt's "\x" of any length), the rest is UTF-8.
QString Unescape(QByteArrayView bytes) {
    QString text;
    bool inQuotes = false;
    qsizetype i = 0;
    while (i < bytes.size()) {
        const char c = bytes[i];
        // A lone backslash at the very end adds nothing and ends the text.
        if (c == '\\') {
            if (++i == bytes.size()) break;
            const char letter = bytes[i++];
            if (const char simple = SimpleEscape(letter)) {
                text += QLatin1Char(simple);
            } else if (letter == 'x' || DigitValue(letter, 8) >= 0) {
                const int base = letter == 'x' ? 16 : 8;
                bool any = letter != 'x';
                char16_t code = letter == 'x' ? 0 : static_cast<char16_t>(letter - '0');
                for (int digit; i < bytes.size() && (digit = DigitValue(bytes[i], base)) >= 0; ++i) {
                    code = static_cast<char16_t>(code * base + digit);
                    any = true;
                }
                if (any) text += QChar(code);
            }
            // Any other character after a backslash is dropped, as Qt does.
        } else if (c == '"') {
            ++i;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                while (i < bytes.size() && IsBlank(bytes[i])) ++i;
            }
        } else {
            // Plain bytes up to the next backslash or quote are decoded as UTF-8 in one piece, so
            // a multi-byte character is never split.
            qsizetype end = i + 1;
            while (end < bytes.size() && bytes[end] != '\\' && bytes[end] != '"') ++end;
            text += QString::fromUtf8(bytes.sliced(i, end - i));
            i = end;
        }
    }
    return text;
}

// Only ASCII can be a hex digit; the check comes first because the char cast would cut larger code
// units.
bool IsHexDigit(char16_t c) { return c < 0x80 && DigitValue(static_cast<char>(c), 16) >= 0; }

// `value` as Qt writes it in an INI file: quoted where it holds ';', ',' or
// '=' or starts or ends with a blank, control characters, quotes and
// backslashes escaped.
QByteArray Escape(const QString& value) {
    QString text;
    bool needsQuotes = false;
    // After "\x1f" or "\0" a hex digit would read as part of the escape.
    bool escapeHexDigit = false;
    for (const QChar character : value) {
        const char16_t c = character.unicode();
        if (c == ';' || c == ',' || c == '=') needsQuotes = true;
        // escapeHexDigit stays set through this continue, so a whole run of hex digits is escaped:
        // U+0001 followed by "ab" gives "\x1\x61\x62".
        if (escapeHexDigit && IsHexDigit(c)) {
            text += QStringLiteral("\\x") + QString::number(c, 16);
            continue;
        }
        escapeHexDigit = false;
        switch (c) {
            case u'\0': text += QStringLiteral("\\0"); escapeHexDigit = true; break;
            case u'\a': text += QStringLiteral("\\a"); break;
            case u'\b': text += QStringLiteral("\\b"); break;
            case u'\f': text += QStringLiteral("\\f"); break;
            case u'\n': text += QStringLiteral("\\n"); break;
            case u'\r': text += QStringLiteral("\\r"); break;
            case u'\t': text += QStringLiteral("\\t"); break;
            case u'\v': text += QStringLiteral("\\v"); break;
            case u'"':
            case u'\\':
                text += u'\\';
                text += character;
                break;
            default:
                // Controls without a letter escape are written in hex without padding, e.g. 0x1B
                // as "\x1b".
                if (c <= 0x1F) {
                    text += QStringLiteral("\\x") + QString::number(c, 16);
                    escapeHexDigit = true;
                } else {
                    text += character;
                }
        }
    }
    // Only a space needs checking at either end: a tab there was already written as "\t".
    if (needsQuotes || text.startsWith(u' ') || text.endsWith(u' ')) text = QLatin1Char('"') + text + QLatin1Char('"');
    return text.toUtf8();
}

// Section and key names compare regardless of case.
bool SameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// `raw` without its line end.
QByteArrayView Body(const QByteArray& raw) {
    // Chops a trailing "\n" and then a "\r", so both LF and CR LF endings are removed.
    QByteArrayView body(raw);
    if (body.endsWith('\n')) body.chop(1);
    if (body.endsWith('\r')) body.chop(1);
    return body;
}

}  // namespace

// Each line is cut just after its '\n', so raw keeps its line end; only the last line may lack
// one. A line takes the name of the latest header above it; lines before any header get the empty
// section.
IniText::IniText(const QByteArray& text) {
    QString section;
    for (qsizetype start = 0; start < text.size();) {
        const qsizetype newline = text.indexOf('\n', start);
        const qsizetype end = newline < 0 ? text.size() : newline + 1;
        lines_.push_back(Parse(text.mid(start, end - start), section));
        // A header line's section is its own name, which the lines below it inherit.
        if (lines_.back().kind == Kind::Section) section = lines_.back().section;
        start = end;
    }
}

IniText::Line IniText::Parse(const QByteArray& raw, const QString& section) {
    Line line;
    line.raw = raw;
    line.section = section;
    const QByteArrayView body = Body(raw);
    qsizetype i = body.startsWith("\xEF\xBB\xBF") ? 3 : 0;  // a byte-order mark
    while (i < body.size() && IsBlank(body[i])) ++i;
    // A blank line stays Kind::Blank and still carries the current section.
    if (i == body.size()) return line;
    if (body[i] == ';') {
        line.kind = Kind::Comment;
        return line;
    }
    // The name is the trimmed text between '[' and the first ']'. Text after ']' is ignored but
    // stays in raw. Without a ']' the name runs to the line end and the header is marked unclosed.
    if (body[i] == '[') {
        const qsizetype close = body.indexOf(']', i);
        line.kind = Kind::Section;
        line.unclosed = close < 0;
        const qsizetype end = line.unclosed ? body.size() : close;
        line.section = QString::fromUtf8(body.sliced(i + 1, end - i - 1).trimmed());
        return line;
    }
    // The key is the trimmed text before the first '=', so a key never holds '='.
    const qsizetype equals = body.indexOf('=', i);
    if (equals < 0) {
        line.kind = Kind::Unparsable;
        return line;
    }
    line.kind = Kind::Key;
    line.key = QString::fromUtf8(body.sliced(i, equals - i).trimmed());

    // The value runs to a ';' after a blank outside quotes (a comment), or
    // to the end of the line, blanks before either left out.
    const qsizetype afterEquals = equals + 1;
    qsizetype j = afterEquals;
    while (j < body.size() && IsBlank(body[j])) ++j;
    const qsizetype start = j;
    qsizetype end = j;
    bool inQuotes = false;
    // A backslash skips the byte it escapes, so an escaped quote does not toggle quoting. `end`
    // moves only past quoted or non-blank bytes, which leaves out trailing blanks. For
    // "Pinned=Asia/Tokyo ; note" the value runs from 'A' to just after 'o'.
    while (j < body.size()) {
        const char c = body[j];
        if (c == '\\') {
            j = std::min(j + 2, body.size());
            end = j;
        } else if (c == '"') {
            inQuotes = !inQuotes;
            end = ++j;
        } else if (!inQuotes && c == ';' && j > afterEquals && IsBlank(body[j - 1])) {
            break;
        } else {
            ++j;
            if (inQuotes || !IsBlank(c)) end = j;
        }
    }
    // An empty value leaves what follows '=' to the comment, so that a value
    // written there later keeps a blank before the ';'.
    line.valueStart = end == start ? afterEquals : start;
    line.valueEnd = end == start ? afterEquals : end;
    return line;
}

// Decodes the stored byte range; the comment and spacing around it are never read.
QString IniText::ValueOf(const Line& line) {
    return Unescape(QByteArrayView(line.raw).sliced(line.valueStart, line.valueEnd - line.valueStart));
}

qsizetype IniText::find(QStringView section, QStringView key) const {
    // Scanning from the end makes the last duplicate the one that is read and written.
    for (qsizetype i = static_cast<qsizetype>(lines_.size()) - 1; i >= 0; --i) {
        const Line& line = lines_[static_cast<std::size_t>(i)];
        if (line.kind == Kind::Key && SameName(line.key, key) && SameName(line.section, section)) return i;
    }
    return -1;
}

std::optional<QString> IniText::value(QStringView section, QStringView key) const {
    const qsizetype at = find(section, key);
    if (at < 0) return std::nullopt;
    return ValueOf(lines_[static_cast<std::size_t>(at)]);
}

void IniText::setValue(const QString& section, const QString& key, const QString& value) {
    const qsizetype at = find(section, key);
    if (at >= 0) {
        Line& line = lines_[static_cast<std::size_t>(at)];
        // Comparing decoded text leaves a value alone that is written differently, e.g. quoted,
        // but reads the same.
        if (ValueOf(line) == value) return;
        // The bytes before the value, the escaped new value and the bytes after it are joined and
        // reparsed. Setting "UTC" turns "Pinned=Asia/Tokyo ; note\n" into "Pinned=UTC ; note\n".
        line = Parse(line.raw.left(line.valueStart) + Escape(value) + line.raw.mid(line.valueEnd), line.section);
        return;
    }
    const QByteArray newLine = key.toUtf8() + '=' + Escape(value) + lineEnd();
    // After the section's last key, or its header when it has none.
    for (qsizetype i = static_cast<qsizetype>(lines_.size()) - 1; i >= 0; --i) {
        const Line& line = lines_[static_cast<std::size_t>(i)];
        if ((line.kind == Kind::Key || line.kind == Kind::Section) && SameName(line.section, section)) {
            insert(i + 1, newLine, section);
            return;
        }
    }
    const qsizetype end = static_cast<qsizetype>(lines_.size());
    // A blank line separates the new section unless the file already ends with one; an empty file
    // gets none.
    if (end > 0 && lines_.back().kind != Kind::Blank) {
        insert(end, lineEnd(), QString());
    }
    insert(static_cast<qsizetype>(lines_.size()), '[' + section.toUtf8() + ']' + lineEnd(), section);
    insert(static_cast<qsizetype>(lines_.size()), newLine, section);
}

void IniText::insert(qsizetype at, QByteArray raw, const QString& section) {
    // The line before may be the file's last line without a line end; it gets one first, so the
    // new line does not join it.
    if (at > 0) {
        QByteArray& before = lines_[static_cast<std::size_t>(at - 1)].raw;
        if (!before.endsWith('\n')) before += lineEnd();
    }
    lines_.insert(lines_.begin() + at, Parse(raw, section));
}

QByteArray IniText::lineEnd() const {
    // A file whose first line ends in CR LF gets CR LF; any other file, an empty one included,
    // gets LF.
    return !lines_.empty() && lines_.front().raw.endsWith("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
}

bool IniText::hasUnparsableLines() const {
    for (const Line& line : lines_) {
        // Only section lines are ever marked unclosed.
        if (line.kind == Kind::Unparsable || line.unclosed) return true;
    }
    return false;
}

void IniText::dropUnparsableLines() {
    std::vector<Line> kept;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        Line line = lines_[i];
        if (line.kind == Kind::Unparsable) continue;
        // An unclosed header is kept only when a key follows it before the next header. It is
        // rewritten as its trimmed name in brackets plus its original line end, so "[Clock\r\n"
        // becomes "[Clock]\r\n".
        if (line.unclosed) {
            bool keysFollow = false;
            for (std::size_t next = i + 1; next < lines_.size() && lines_[next].kind != Kind::Section; ++next) {
                keysFollow = keysFollow || lines_[next].kind == Kind::Key;
            }
            if (!keysFollow) continue;
            const QByteArrayView body = Body(line.raw);
            const QByteArrayView name = body.sliced(body.indexOf('[') + 1).trimmed();
            line = Parse('[' + name.toByteArray() + ']' + line.raw.mid(body.size()), line.section);
        }
        kept.push_back(std::move(line));
    }
    lines_ = std::move(kept);
}

QByteArray IniText::text() const {
    QByteArray text;
    // Joining the raw bytes in order reproduces the file, plus whatever changes were made.
    for (const Line& line : lines_) text += line.raw;
    return text;
}

}  // namespace horvane
