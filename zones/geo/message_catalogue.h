#pragma once
// A compiled gettext catalogue (a ".mo" file), read by the program itself so
// that a text can be had in any language whatever the process's locale and
// LANGUAGE say: gettext answers only in the environment's language, which is
// one for the whole process and not safe to change while other threads run.
// The file is mapped, not read: the world cities' catalogues are large, and
// a name looked up now and then touches only a few of their pages.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <memory>
#include <optional>

class QFile;

namespace horvane {

class MessageCatalogue {
  public:
    // Translates nothing.
    MessageCatalogue() = default;

    // The catalogue in the file at `path`; an empty one when there is no such
    // file or its header is not a catalogue's whose tables lie inside it. An
    // entry is checked when a lookup meets it: one that reaches past the end
    // is not found.
    static MessageCatalogue open(const QString& path);
    // The catalogue `bytes` hold, checked the same way.
    static MessageCatalogue fromBytes(const QByteArray& bytes);

    bool isEmpty() const { return count_ == 0; }

    // The translation of `original`, empty where the catalogue has none. The
    // originals are looked up as msgfmt writes them, in byte order; a text
    // is UTF-8.
    QString translate(QByteArrayView original) const;

  private:
    // Whether the header and its tables fit in data_; sets the tables.
    bool readHeader();
    bool fits(quint64 offset, quint64 length) const;
    quint32 word(qsizetype offset) const;
    // The string of a table's entry; nothing when it does not fit.
    std::optional<QByteArrayView> entry(quint32 table, quint32 index) const;

    std::shared_ptr<QFile> file_;  // keeps the mapping alive; null for bytes
    QByteArray bytes_;             // or the bytes themselves
    QByteArrayView data_;
    bool swapped_ = false;  // written on a machine of the other byte order
    quint32 count_ = 0;
    quint32 originals_ = 0;
    quint32 translations_ = 0;
};

}  // namespace horvane
