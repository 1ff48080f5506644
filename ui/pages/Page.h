#pragma once

// The pages of the details area (pcABGDetails), in the stack's order. What
// each is lives in the window's page table.
enum class Page {
    Teacher,
    NormalValues,
    Preferences,
    Help,
    About,
    Samples,
    Statistics,
    Print,
    Explanation,
    Review,
    Electrolytes
};
inline constexpr int kPageCount = static_cast<int>(Page::Electrolytes) + 1;
// The page shown when nothing else is stored.
inline constexpr Page kDesignPage = Page::About;
