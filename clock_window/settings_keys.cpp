/*
 * Parses a stored setting as a whole number after trimming spaces, using the key's default when
 * parsing fails or the value is out of range.
 */
#include "clock_window/settings_keys.h"

#include "platform/text_numbers.h"

namespace horvane {

long StoredValue(std::string_view text, const SettingKey& key) {
    // Blanks around a hand-edited number are harmless.
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    const auto value = ParseWholeNumber(text);
    // For kSize (50 to 400), "500" reads as 100.
    if (!value || *value < key.min || *value > key.max) return key.defaultValue;
    return static_cast<long>(*value);
}

}  // namespace horvane
