#include "zones/geo/message_catalogue.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstring>

namespace horvane {

namespace {

// The file's header: magic, revision, count, the two tables' offsets (the
// hash table after them is not needed for a sorted lookup).
constexpr quint32 kMagic = 0x950412de;
constexpr qsizetype kHeaderSize = 20;
constexpr qsizetype kEntrySize = 8;  // length, offset

}  // namespace

MessageCatalogue MessageCatalogue::open(const QString& path) {
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly) || file->size() < kHeaderSize) return {};
    const uchar* mapped = file->map(0, file->size());
    if (!mapped) return {};
    MessageCatalogue catalogue;
    catalogue.file_ = std::move(file);
    catalogue.data_ = QByteArrayView(mapped, catalogue.file_->size());
    if (!catalogue.readHeader()) return {};
    return catalogue;
}

MessageCatalogue MessageCatalogue::fromBytes(const QByteArray& bytes) {
    MessageCatalogue catalogue;
    catalogue.bytes_ = bytes;
    catalogue.data_ = catalogue.bytes_;
    if (!catalogue.readHeader()) return {};
    return catalogue;
}

quint32 MessageCatalogue::word(qsizetype offset) const {
    const quint32 value = qFromLittleEndian<quint32>(data_.data() + offset);
    return swapped_ ? qbswap(value) : value;
}

bool MessageCatalogue::readHeader() {
    if (data_.size() < kHeaderSize) return false;
    swapped_ = false;
    if (word(0) != kMagic) {
        swapped_ = true;
        if (word(0) != kMagic) return false;
    }
    // Revisions 0 and 1 share this layout; a new major revision may not.
    if ((word(4) >> 16) > 1) return false;
    const quint32 count = word(8);
    originals_ = word(12);
    translations_ = word(16);
    if (!fits(originals_, quint64{count} * kEntrySize) ||
        !fits(translations_, quint64{count} * kEntrySize)) {
        return false;
    }
    count_ = count;
    return true;
}

bool MessageCatalogue::fits(quint64 offset, quint64 length) const {
    return offset <= static_cast<quint64>(data_.size()) &&
           length <= static_cast<quint64>(data_.size()) - offset;
}

std::optional<QByteArrayView> MessageCatalogue::entry(quint32 table, quint32 index) const {
    const qsizetype at = table + qsizetype{index} * kEntrySize;
    const quint64 length = word(at);
    const quint64 offset = word(at + 4);
    // The string and its terminating NUL inside the file, whatever it holds.
    if (!fits(offset, length + 1) || data_[static_cast<qsizetype>(offset + length)] != 0) {
        return std::nullopt;
    }
    return data_.sliced(static_cast<qsizetype>(offset), static_cast<qsizetype>(length));
}

QString MessageCatalogue::translate(QByteArrayView original) const {
    // The empty original is the catalogue's header, no text.
    if (original.isEmpty()) return {};
    // Binary search over the originals, compared byte by byte as strcmp does.
    quint32 low = 0;
    quint32 high = count_;
    while (low < high) {
        const quint32 middle = low + (high - low) / 2;
        const std::optional<QByteArrayView> found = entry(originals_, middle);
        if (!found) return {};
        const QByteArrayView candidate = *found;
        const int order = std::memcmp(candidate.data(), original.data(),
                                      static_cast<std::size_t>(
                                          std::min(candidate.size(), original.size())));
        if (order == 0 && candidate.size() == original.size()) {
            const std::optional<QByteArrayView> translation = entry(translations_, middle);
            if (!translation) return {};
            // A plural entry holds its forms one after the other: the first.
            const qsizetype firstForm = translation->indexOf('\0');
            return QString::fromUtf8(firstForm < 0 ? *translation : translation->first(firstForm));
        }
        if (order < 0 || (order == 0 && candidate.size() < original.size())) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return {};
}

}  // namespace horvane
