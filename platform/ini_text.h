#pragma once
// The text of an INI settings file, kept line by line as it was written:
// changing a value rewrites only that value's line, so sections, keys,
// comments and bytes the program does not change stay exactly as the user
// left them, invalid UTF-8 included.
//
// The format is the one Qt's INI files use ("[Section]", "Key=Value", lines
// starting with ';' are comments, a value may be quoted and use backslash
// escapes, section and key names match regardless of case) with two
// differences: a value is one text, commas included, and a ';' starts a
// comment only after a blank ("Pinned=Asia/Tokyo ; note"), so that
// "TimePage=http://host/t?a=1;b=2" reads whole. Values written here are
// quoted and escaped as Qt writes them, so Qt reads them the same.

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace horvane {

class IniText {
public:
    IniText() = default;
    explicit IniText(const QByteArray& text);

    // The value of `key` in `section`; where a key appears more than once,
    // the last one counts. Nothing when the key is absent.
    std::optional<QString> value(QStringView section, QStringView key) const;
    // Makes `key` in `section` read as `value`. The line that is read is
    // rewritten, keeping its key, spacing and comment; a new key goes after
    // the last key of its section, a new section at the end. A key that
    // already reads as `value` is left as it is.
    void setValue(const QString& section, const QString& key, const QString& value);

    // Whether some line is neither a section header, a key, a comment nor
    // blank: a line without '=', or a section header that never closes.
    bool hasUnparsableLines() const;
    // Drops the lines without '='; a header that never closes is closed
    // where keys follow it, else dropped too.
    void dropUnparsableLines();

    QByteArray text() const;

private:
    enum class Kind { Blank, Comment, Section, Key, Unparsable };
    struct Line {
        QByteArray raw;  // as in the file, line end included
        Kind kind = Kind::Blank;
        bool unclosed = false;  // a section header without ']'
        QString section;  // the header's name, or the section a key is in
        QString key;
        // Where the value's text starts and ends in `raw`: before it the key
        // and '=', after it blanks, a comment and the line end.
        qsizetype valueStart = 0;
        qsizetype valueEnd = 0;
    };

    static Line Parse(const QByteArray& raw, const QString& section);
    static QString ValueOf(const Line& line);
    // The line of `key` in `section` that is read, or -1.
    qsizetype find(QStringView section, QStringView key) const;
    void insert(qsizetype at, QByteArray raw, const QString& section);
    QByteArray lineEnd() const;

    std::vector<Line> lines_;
};

}  // namespace horvane
