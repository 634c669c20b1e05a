#pragma once
// The zone the clock's zone line shows, as stored in the settings key
// "Displayed" of the section "Zones": "row:<region>:<row>" for a catalogue
// row (counted from 1, as in the menu), "place:<id>" for a pinned zone of the
// database. Absent or empty means no zone.

#include <QString>
#include <optional>

#include "zones/place_id.h"

namespace horvane {

// The zone to show; nothing for an empty text, text of another form, or a
// place that no longer exists (a row the catalogue lacks, a zone the
// database does not know): the clock then shows UTC.
std::optional<PlaceId> DisplayedZoneFromText(QStringView stored);

// The text to store; empty for no zone.
QString DisplayedZoneText(const std::optional<PlaceId>& shown);

}  // namespace horvane
