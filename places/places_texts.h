#pragma once
// The texts of the places: the "My places" menu and the "Add a place" window,
// in the language of the installed translator (context "Places"). Each call
// translates anew, so a view that fetches its texts again on
// QEvent::LanguageChange follows a switch of language.

#include <QString>

namespace horvane {

enum class PlacesWord {
    MyPlaces,      // the submenu beside the regions
    AddPlaceItem,  // the menu item that opens the search window, with its ellipsis
    Show,          // a hidden place's line comes back
    Hide,          // a shown place's line goes
    MoveUp,
    MoveDown,
    Remove,
    UseAsDisplayedTime,  // the place becomes the zone line
    SearchTitle,         // the search window's title
    SearchLabel,         // the label of the search field
    SearchPlaceholder,   // shown in the empty search field
    SearchDescription,   // what a screen reader tells of the search field
    ResultsName,         // what a screen reader calls the result list
    PlaceColumn,
    CountryColumn,
    TimeColumn,
    OffsetColumn,
    AddButton,
    NoPlaceFound,
    AlreadyPinned,  // a result that is pinned already
};

QString PlacesText(PlacesWord word);

// The search window's word while every place is taken: "8 places at most: ...".
QString PlacesFullText();

// A pinned place the time-zone database no longer knows, by its id:
// "Mars/Base (unknown place)".
QString UnknownPlaceText(const QString& id);

}  // namespace horvane
