#pragma once
// The translated captions of the clock window in its five interface languages,
// and the order in which applyLanguage writes them.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace horvane {

// Columns by interface language: 0 English, 1 Spanish, 2 German, 3 French, 4 Dutch.
inline constexpr int kLanguageCount = 5;

// A hand-edited settings file may hold any language number; every reader must
// tolerate one it does not know.
inline constexpr bool IsKnownLanguage(int index) { return index >= 0 && index < kLanguageCount; }

// Every translated text, in the order applyLanguage writes them: the four
// notice lines first, then the menu captions.
enum class CaptionSlot {
    OkNoticeLine1,
    OkNoticeLine2,
    FailNoticeLine1,
    FailNoticeLine2,
    CheckTime,
    Minimize,
    LanguageMenu,
    LanguageEnglish,
    LanguageSpanish,
    LanguageGerman,
    LanguageFrench,
    LanguageDutch,
    Close,
    About,
    DisplayedTime,
    DisplayUtc,
    DisplayLocal12,
    DisplayLocal24,
    StartMinimized,
    FrameMenu,
    FrameLightWood,
    FrameMediumWood,
    FrameDarkWood,
    FrameSilver,
    FrameGold,
    FrameOriginal,
};

inline constexpr std::size_t kCaptionSlotCount =
    static_cast<std::size_t>(CaptionSlot::FrameOriginal) + 1;
inline constexpr std::size_t kNoticeLineCount = 4;
inline constexpr std::size_t kMenuCaptionCount = kCaptionSlotCount - kNoticeLineCount;

// A translated menu caption; the slot names the item it belongs to.
struct MenuCaption {
    CaptionSlot slot;
    std::string_view text;  // UTF-8
};

// The two lines of the success and of the failure notice of a time check.
struct NoticeTexts {
    std::string_view okNoticeLine1;
    std::string_view okNoticeLine2;
    std::string_view failNoticeLine1;
    std::string_view failNoticeLine2;
};

// No value for a language index outside 0..4: the window then changes nothing.
std::optional<NoticeTexts> NoticeTextsFor(int lang);
std::optional<std::array<MenuCaption, kMenuCaptionCount>> MenuCaptionsFor(int lang);

}  // namespace horvane
