#pragma once
// What the clock's first line shows, numbered as the settings store it.

namespace horvane {

enum class DisplayMode { Utc = 0, Local12Hour = 1, Local24Hour = 2 };

}  // namespace horvane
