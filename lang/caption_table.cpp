#include "lang/caption_table.h"

// This file is UTF-8: the accented captions are stored as UTF-8 bytes.

namespace horvane {
namespace {

struct CaptionRow {
    CaptionSlot slot;
    MenuItemRef item;  // empty for the notice lines, which are not menu items
    std::array<std::string_view, kLanguageCount> text;
};

using S = CaptionSlot;

// Columns: English, Spanish, German, French, Dutch. The Spanish column keeps
// English texts for the display, start and frame items, the French one keeps
// English names for four languages, and the German spellings "Zeitanzeige  in"
// (two blanks), "Schlieszen" and "Uber" are the product's own.
// clang-format off
constexpr std::array<CaptionRow, kCaptionSlotCount> kCaptionRows = {{
    {S::SyncOkLine1, {},
     {"Synchronize", "Sincronia", "Synchronisierung", "Succès de la", "Synchronisatie"}},
    {S::SyncOkLine2, {},
     {"successful", "exitosa", "erfolgreich", "synchronisation", "gelukt"}},
    {S::SyncFailLine1, {},
     {"Synchronize", "Sincronia", "Synchronisierung", "Echec de la", "Synchronisatie"}},
    {S::SyncFailLine2, {},
     {"failed", "fallida", "fehlgeschlagen", "synchronisation", "mislukt"}},
    {S::mnuUpdate, {"mnuUpdate"},
     {"Synchronize time", "Tiempo sincronizado", "Synchronisiere Zeit",
      "Synchronisation de l'heure", "Tijd synchroniseren"}},
    {S::mnuMin, {"mnuMin"},
     {"Minimize", "Minimizar", "Minimiere", "Réduire", "Minimaliseren"}},
    {S::mnuLanguage, {"mnuLanguage"},
     {"Language", "Idioma", "Spracheinstellung", "Langage", "Taal keuze"}},
    {S::mnuLang0, {"mnuLang", 0}, {"English", "Inglés", "Englisch", "English", "Engels"}},
    {S::mnuLang1, {"mnuLang", 1}, {"Spanish", "Español", "Spanisch", "Spanish", "Spaans"}},
    {S::mnuLang2, {"mnuLang", 2}, {"German", "Alemán", "Deutsch", "German", "Duits"}},
    {S::mnuLang3, {"mnuLang", 3}, {"French", "Francés", "Französisch", "Français", "Frans"}},
    {S::mnuLang4, {"mnuLang", 4}, {"Dutch", "Holandés", "Holländisch", "Dutch", "Nederlands"}},
    {S::mnuExit, {"mnuExit"},
     {"Close", "Cerrar el programa", "Schlieszen", "Quitter", "Sluiten"}},
    {S::mnuAbout, {"mnuAbout"},
     {"About Horvane", "Acerca de Horvane", "Uber Horvane", "Info sur Horvane", "Over Horvane"}},
    {S::mnuDisplay, {"mnuDisplay"},
     {"Displayed time", "Displayed time", "Zeitanzeige  in", "Heure affichée", "Tijd weergave"}},
    {S::mnuTime0, {"mnuTime", 0},
     {"UTC time", "UTC time", "UTC Weltzeit", "Heure UTC", "UTC tijd"}},
    {S::mnuTime1, {"mnuTime", 1},
     {"Local 12 hour", "Local 12 hour", "Ortszeit 12 Stunden", "Heure Locale 12h",
      "Lokaal 12 uur"}},
    {S::mnuTime2, {"mnuTime", 2},
     {"Local 24 hour", "Local 24 hour", "Ortszeit 24 Stunden", "Heure Locale 24h",
      "Lokaal 24 uur"}},
    {S::mnuMinimize, {"mnuMinimize"},
     {"Start minimized", "Start minimized", "Anzeige in Startleiste", "Démarrer réduit",
      "Verkleind starten"}},
    {S::mnuFrm, {"mnuFrm"}, {"Frame", "Frame", "Rahmen Farbe", "Image de fond", "Omlijsting"}},
    {S::mnuFrame0, {"mnuFrame", 0},
     {"Light wood", "Light wood", "wie Buche", "Bois clair", "Helder hout"}},
    {S::mnuFrame1, {"mnuFrame", 1},
     {"Medium wood", "Medium wood", "wie Teak", "Bois moyen", "Middelsoort hout"}},
    {S::mnuFrame2, {"mnuFrame", 2},
     {"Dark wood", "Dark wood", "wie Palisander", "Bois foncé", "Donker hout"}},
    {S::mnuFrame3, {"mnuFrame", 3}, {"Silver", "Silver", "Silber", "Argent", "Zilver"}},
    {S::mnuFrame4, {"mnuFrame", 4}, {"Gold", "Gold", "Gold", "Or", "Goud"}},
    {S::mnuFrame5, {"mnuFrame", 5},
     {"Original", "Original", "Original", "Défaut", "Origineel"}},
}};
// clang-format on

// Rows are looked up by position, so each must sit at its slot's place.
constexpr bool RowsFollowSlotOrder() {
    for (std::size_t i = 0; i < kCaptionRows.size(); ++i) {
        if (static_cast<std::size_t>(kCaptionRows[i].slot) != i) return false;
    }
    return true;
}
static_assert(RowsFollowSlotOrder());

constexpr bool IsLanguageColumn(int lang) {
    return lang >= 0 && lang < kLanguageCount;
}

constexpr std::string_view TextOf(CaptionSlot slot, int lang) {
    return kCaptionRows[static_cast<std::size_t>(slot)].text[static_cast<std::size_t>(lang)];
}

}  // namespace

std::optional<NoticeTexts> NoticeTextsFor(int lang) {
    if (!IsLanguageColumn(lang)) return std::nullopt;
    return NoticeTexts{TextOf(S::SyncOkLine1, lang), TextOf(S::SyncOkLine2, lang),
                       TextOf(S::SyncFailLine1, lang), TextOf(S::SyncFailLine2, lang)};
}

std::optional<std::array<MenuCaption, kMenuCaptionCount>> MenuCaptionsFor(int lang) {
    if (!IsLanguageColumn(lang)) return std::nullopt;
    std::array<MenuCaption, kMenuCaptionCount> captions{};
    for (std::size_t i = 0; i < kMenuCaptionCount; ++i) {
        const CaptionRow& row = kCaptionRows[kNoticeLineCount + i];
        captions[i] = {row.slot, row.item, row.text[static_cast<std::size_t>(lang)]};
    }
    return captions;
}

}  // namespace horvane
