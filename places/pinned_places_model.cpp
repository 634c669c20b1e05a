/*
 * Wraps a PinnedPlaces list, loaded from the settings store, as a Qt list model, and turns each
 * change into the matching Qt row signals before saving. Every change method edits a copy. When
 * nothing changed it returns false with no signal and no write. Otherwise it finds the affected
 * row with FirstDifference and swaps the copy in between the begin and end calls. displayed_ is
 * set from outside, shows only through DisplayedRole and is never saved.
 */
#include "places/pinned_places_model.h"

#include "places/place_names.h"
#include "places/places_texts.h"
#include "platform/settings_store.h"

namespace horvane {

namespace {

const QString kSection = QStringLiteral("Places");
const QString kPinnedKey = QStringLiteral("Pinned");
const QString kHiddenKey = QStringLiteral("Hidden");
const QString kWorkStartKey = QStringLiteral("WorkStart");
const QString kWorkEndKey = QStringLiteral("WorkEnd");

// The first row where the two lists differ: a change of one place or of two
// neighbours is found there. The shorter list's length where one ends first.
int FirstDifference(const PinnedPlaces& before, const PinnedPlaces& after) {
    const auto a = before.places();
    const auto b = after.places();
    std::size_t row = 0;
    // Example: unpinning B from A,B,C gives A,C. Row 0 matches, and row 1 differs (B against C),
    // so 1 is returned. Unpinning C instead runs off the end of the shorter list and returns 2.
    while (row < a.size() && row < b.size() && a[row].id == b[row].id &&
           a[row].hidden == b[row].hidden) {
        ++row;
    }
    return static_cast<int>(row);
}

}  // namespace

PinnedPlacesModel::PinnedPlacesModel(SettingsStore& settings, QObject* parent)
    : QAbstractListModel(parent),
      settings_(settings),
      pinned_(PinnedPlaces::fromSettings(settings.value(kSection, kPinnedKey, QString()),
                                         settings.value(kSection, kHiddenKey, QString()))),
      workingHours_(WorkingHoursFromSettings(settings.value(kSection, kWorkStartKey, QString()),
                                             settings.value(kSection, kWorkEndKey, QString()))) {}

int PinnedPlacesModel::rowCount(const QModelIndex& parent) const {
    // A list model has no children, so any valid parent has zero rows.
    return parent.isValid() ? 0 : static_cast<int>(pinned_.places().size());
}

QVariant PinnedPlacesModel::data(const QModelIndex& index, int role) const {
    // An index out of range, or one with a parent, yields an empty QVariant instead of reading
    // past the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) {
        return {};
    }
    const PinnedPlace& place = pinned_.places()[static_cast<std::size_t>(index.row())];
    switch (role) {
        case Qt::DisplayRole:
            return place.known ? PlaceShortName(place.id) : UnknownPlaceText(place.id.text());
        case IdRole:
            return place.id.text();
        case HiddenRole:
            return place.hidden;
        case KnownRole:
            return place.known;
        case DisplayedRole:
            return isDisplayed(place);
        default:
            return {};
    }
}

QHash<int, QByteArray> PinnedPlacesModel::roleNames() const {
    // Qt's default role names are kept, and the custom roles are added for views that look roles
    // up by name.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(IdRole, "placeId");
    names.insert(HiddenRole, "hidden");
    names.insert(KnownRole, "known");
    names.insert(DisplayedRole, "displayed");
    return names;
}

// Each change is made on a copy first: the model announces exactly the rows
// that change before it takes the new list.

bool PinnedPlacesModel::pin(const PlaceId& place) {
    PinnedPlaces after = pinned_;
    if (!after.pin(place)) return false;
    // The new row is announced at the end of the list, at the old row count.
    const int row = rowCount();
    beginInsertRows({}, row, row);
    pinned_ = std::move(after);
    endInsertRows();
    save();
    return true;
}

bool PinnedPlacesModel::unpin(const PlaceId& place) {
    PinnedPlaces after = pinned_;
    if (!after.unpin(place)) return false;
    const int row = FirstDifference(pinned_, after);
    // Read before the swap; afterwards that row holds another place or none.
    const bool wasDisplayed = isDisplayed(pinned_.places()[static_cast<std::size_t>(row)]);
    beginRemoveRows({}, row, row);
    pinned_ = std::move(after);
    endRemoveRows();
    save();
    // Emitted after the save, so listeners already see the list without the place.
    if (wasDisplayed) emit displayedPlaceRemoved();
    return true;
}

bool PinnedPlacesModel::moveUp(const PlaceId& place) {
    PinnedPlaces after = pinned_;
    if (!after.moveUp(place)) return false;
    // The place and the one above it change places.
    const int row = FirstDifference(pinned_, after);
    // Moving C up in A,B,C gives A,C,B. The first difference is 1, so row 2 moves to before row 1.
    beginMoveRows({}, row + 1, row + 1, {}, row);
    pinned_ = std::move(after);
    endMoveRows();
    save();
    return true;
}

bool PinnedPlacesModel::moveDown(const PlaceId& place) {
    PinnedPlaces after = pinned_;
    if (!after.moveDown(place)) return false;
    const int row = FirstDifference(pinned_, after);
    // The place going down is told to Qt as its lower neighbour going up. Moving B down in A,B,C
    // also gives A,C,B: the difference is 1, and row 2 moves to before row 1.
    beginMoveRows({}, row + 1, row + 1, {}, row);
    pinned_ = std::move(after);
    endMoveRows();
    save();
    return true;
}

bool PinnedPlacesModel::setHidden(const PlaceId& place, bool hidden) {
    PinnedPlaces after = pinned_;
    if (!after.setHidden(place, hidden)) return false;
    const QModelIndex changedRow = index(FirstDifference(pinned_, after));
    // The row count stays the same, so only dataChanged is needed. It comes after the swap, so
    // views read the new flag.
    pinned_ = std::move(after);
    emit dataChanged(changedRow, changedRow, {HiddenRole});
    save();
    return true;
}

void PinnedPlacesModel::setDisplayed(const std::optional<PlaceId>& place) {
    // Stored as SamePlace names it, so any name of the zone matches its pinned row.
    const std::optional<PlaceId> same = place ? std::optional(SamePlace(*place)) : std::nullopt;
    if (same == displayed_) return;
    displayed_ = same;
    // Any row's DisplayedRole may have changed, so all rows are announced; with no rows there is
    // no signal, since index(0) would be invalid.
    if (rowCount() > 0) emit dataChanged(index(0), index(rowCount() - 1), {DisplayedRole});
}

bool PinnedPlacesModel::isDisplayed(const PinnedPlace& place) const {
    // A place the database does not know cannot be shown.
    return place.known && displayed_ && SamePlace(place.id) == *displayed_;
}

void PinnedPlacesModel::save() {
    // Both keys every time: a file cleaned of bad entries is written whole,
    // and the two lists always agree.
    settings_.setValue(kSection, kPinnedKey, pinned_.pinnedText());
    settings_.setValue(kSection, kHiddenKey, pinned_.hiddenText());
    // Writes at once; a failure is reported by the store, not here.
    settings_.flush();
    emit changed();
}

}  // namespace horvane
