#pragma once
// The translated captions of the clock window in its five interface languages,
// and the order in which SetLanguage writes them.

#include <array>
#include <compare>
#include <cstddef>
#include <optional>
#include <string_view>

namespace horvane {

// Columns by LangIndex: 0 English, 1 Spanish, 2 German, 3 French, 4 Dutch.
inline constexpr int kLanguageCount = 5;

// Every translated text, in the order SetLanguage writes them: the four
// notice lines first, then the menu captions.
enum class CaptionSlot {
    SyncOkLine1,
    SyncOkLine2,
    SyncFailLine1,
    SyncFailLine2,
    mnuUpdate,
    mnuMin,
    mnuLanguage,
    mnuLang0,
    mnuLang1,
    mnuLang2,
    mnuLang3,
    mnuLang4,
    mnuExit,
    mnuAbout,
    mnuDisplay,
    mnuTime0,
    mnuTime1,
    mnuTime2,
    mnuMinimize,
    mnuFrm,
    mnuFrame0,
    mnuFrame1,
    mnuFrame2,
    mnuFrame3,
    mnuFrame4,
    mnuFrame5,
};

inline constexpr std::size_t kCaptionSlotCount =
    static_cast<std::size_t>(CaptionSlot::mnuFrame5) + 1;
inline constexpr std::size_t kNoticeLineCount = 4;
inline constexpr std::size_t kMenuCaptionCount = kCaptionSlotCount - kNoticeLineCount;

// A menu item as the window names it: {"mnuExit"} or, inside an item array,
// {"mnuLang", 2}.
struct MenuItemRef {
    std::string_view name;
    std::optional<int> index = std::nullopt;

    friend auto operator<=>(const MenuItemRef&, const MenuItemRef&) = default;
};

struct MenuCaption {
    CaptionSlot slot;
    MenuItemRef item;
    std::string_view text;  // UTF-8
};

// The two lines of the success and of the failure notice of a time check.
struct NoticeTexts {
    std::string_view SyncOkLine1;
    std::string_view SyncOkLine2;
    std::string_view SyncFailLine1;
    std::string_view SyncFailLine2;
};

// No value for a language index outside 0..4: the window then changes nothing.
std::optional<NoticeTexts> NoticeTextsFor(int lang);
std::optional<std::array<MenuCaption, kMenuCaptionCount>> MenuCaptionsFor(int lang);

}  // namespace horvane
