/*
 * Holds a constant table with one row per CaptionSlot and one column per interface language, and
 * serves it out as UTF-8 string views into static storage. The four notice rows come first and the
 * menu rows follow, so NoticeTextsFor reads rows by slot while MenuCaptionsFor reads every row
 * from kNoticeLineCount onward. A compile-time check ties each row's position to its slot. Both
 * lookups return no value for a language index outside 0..4.
 */
#include "lang/caption_table.h"

// This file is UTF-8: the accented captions are stored as UTF-8 bytes.

namespace horvane {
namespace {

// The slot is stored beside the texts so that the order check can test it and MenuCaptionsFor can
// pass it on with the text.
struct CaptionRow {
    CaptionSlot slot;
    std::array<std::string_view, kLanguageCount> text;
};

using S = CaptionSlot;

// Columns: English, Spanish, German, French, Dutch. The Spanish column keeps
// English texts for the display, start and frame items, the French one keeps
// English names for four languages, and the German spellings "Zeitanzeige  in"
// (two blanks), "Schlieszen" and "Uber" are the product's own.
// clang-format off
constexpr std::array<CaptionRow, kCaptionSlotCount> kCaptionRows = {{
    {S::OkNoticeLine1,
     {"Synchronize", "Sincronia", "Synchronisierung", "Succès de la", "Synchronisatie"}},
    {S::OkNoticeLine2,
     {"successful", "exitosa", "erfolgreich", "synchronisation", "gelukt"}},
    {S::FailNoticeLine1,
     {"Synchronize", "Sincronia", "Synchronisierung", "Echec de la", "Synchronisatie"}},
    {S::FailNoticeLine2,
     {"failed", "fallida", "fehlgeschlagen", "synchronisation", "mislukt"}},
    {S::CheckTime,
     {"Synchronize time", "Tiempo sincronizado", "Synchronisiere Zeit",
      "Synchronisation de l'heure", "Tijd synchroniseren"}},
    {S::Minimize,
     {"Minimize", "Minimizar", "Minimiere", "Réduire", "Minimaliseren"}},
    {S::LanguageMenu,
     {"Language", "Idioma", "Spracheinstellung", "Langage", "Taal keuze"}},
    {S::LanguageEnglish, {"English", "Inglés", "Englisch", "English", "Engels"}},
    {S::LanguageSpanish, {"Spanish", "Español", "Spanisch", "Spanish", "Spaans"}},
    {S::LanguageGerman, {"German", "Alemán", "Deutsch", "German", "Duits"}},
    {S::LanguageFrench, {"French", "Francés", "Französisch", "Français", "Frans"}},
    {S::LanguageDutch, {"Dutch", "Holandés", "Holländisch", "Dutch", "Nederlands"}},
    {S::Close,
     {"Close", "Cerrar el programa", "Schlieszen", "Quitter", "Sluiten"}},
    {S::About,
     {"About Horvane", "Acerca de Horvane", "Uber Horvane", "Info sur Horvane", "Over Horvane"}},
    {S::DisplayedTime,
     {"Displayed time", "Displayed time", "Zeitanzeige  in", "Heure affichée", "Tijd weergave"}},
    {S::DisplayUtc,
     {"UTC time", "UTC time", "UTC Weltzeit", "Heure UTC", "UTC tijd"}},
    {S::DisplayLocal12,
     {"Local 12 hour", "Local 12 hour", "Ortszeit 12 Stunden", "Heure Locale 12h",
      "Lokaal 12 uur"}},
    {S::DisplayLocal24,
     {"Local 24 hour", "Local 24 hour", "Ortszeit 24 Stunden", "Heure Locale 24h",
      "Lokaal 24 uur"}},
    {S::StartMinimized,
     {"Start minimized", "Start minimized", "Anzeige in Startleiste", "Démarrer réduit",
      "Verkleind starten"}},
    {S::FrameMenu, {"Frame", "Frame", "Rahmen Farbe", "Image de fond", "Omlijsting"}},
    {S::FrameLightWood,
     {"Light wood", "Light wood", "wie Buche", "Bois clair", "Helder hout"}},
    {S::FrameMediumWood,
     {"Medium wood", "Medium wood", "wie Teak", "Bois moyen", "Middelsoort hout"}},
    {S::FrameDarkWood,
     {"Dark wood", "Dark wood", "wie Palisander", "Bois foncé", "Donker hout"}},
    {S::FrameSilver, {"Silver", "Silver", "Silber", "Argent", "Zilver"}},
    {S::FrameGold, {"Gold", "Gold", "Gold", "Or", "Goud"}},
    {S::FrameOriginal,
     {"Original", "Original", "Original", "Défaut", "Origineel"}},
}};
// clang-format on

// Rows are looked up by position, so each must sit at its slot's place.
constexpr bool RowsFollowSlotOrder() {
    // A row inserted or moved out of place fails the build here, where TextOf would otherwise
    // quietly return another item's text. A missing trailing row also fails, because it is
    // value-initialized to slot 0.
    for (std::size_t i = 0; i < kCaptionRows.size(); ++i) {
        if (static_cast<std::size_t>(kCaptionRows[i].slot) != i) return false;
    }
    return true;
}
static_assert(RowsFollowSlotOrder());

// TextOf does no bounds check, so this test guards every column index before a lookup.
constexpr bool IsLanguageColumn(int lang) {
    return lang >= 0 && lang < kLanguageCount;
}

// The caller must have checked lang. The slot is always in range because each enumerator has a
// row.
constexpr std::string_view TextOf(CaptionSlot slot, int lang) {
    return kCaptionRows[static_cast<std::size_t>(slot)].text[static_cast<std::size_t>(lang)];
}

}  // namespace

// For example, lang 3 gives "Succès de la" and "synchronisation" for success, and "Echec de la"
// and "synchronisation" for failure.
std::optional<NoticeTexts> NoticeTextsFor(int lang) {
    if (!IsLanguageColumn(lang)) return std::nullopt;
    return NoticeTexts{TextOf(S::OkNoticeLine1, lang), TextOf(S::OkNoticeLine2, lang),
                       TextOf(S::FailNoticeLine1, lang), TextOf(S::FailNoticeLine2, lang)};
}

std::optional<std::array<MenuCaption, kMenuCaptionCount>> MenuCaptionsFor(int lang) {
    if (!IsLanguageColumn(lang)) return std::nullopt;
    std::array<MenuCaption, kMenuCaptionCount> captions{};
    for (std::size_t i = 0; i < kMenuCaptionCount; ++i) {
        // This relies on the four notice slots leading CaptionSlot. For example, i = 0 with lang 2
        // reads row 4 (CheckTime, "Synchronisiere Zeit"), and i = 21 reads row 25 (FrameOriginal).
        const CaptionRow& row = kCaptionRows[kNoticeLineCount + i];
        captions[i] = {row.slot, row.text[static_cast<std::size_t>(lang)]};
    }
    return captions;
}

}  // namespace horvane
