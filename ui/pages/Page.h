#pragma once

// The items of the window's side bar, each known by the action it runs, group
// by group in the order they stand: the pages of the details area, and the
// items that do something else (the web site, the units, the languages). What
// each is, and what each page is, lives in the window's side-bar table.
enum class BarAction {
    Teacher,
    Statistics,
    Explanation,
    Review,
    Electrolytes,
    NormalValues,
    Samples,
    Print,
    Preferences,
    Website,
    Help,
    About,
    MmHg,
    Kpa,
    English,
    French,
    German,
    Spanish,
    Count
};
inline constexpr int kBarActionCount = static_cast<int>(BarAction::Count);

// A page is known by the side-bar action that shows it.
using Page = BarAction;
// The page shown when nothing else is stored.
inline constexpr Page kDesignPage = Page::About;
