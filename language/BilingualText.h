#pragma once

// The one form of the texts Halvex writes itself, in English and in French:
// a table of rows {key, English, French}, one row per value of the key's
// enumeration and in its order, looked up by the key's index. Each table's
// size comes from its rows; the enumeration ends with Count, which is not a
// text, so a table short of a row, or with one out of place, fails to build.
// "%1", "%2"... stand for what the caller fills in, in both languages alike.

#include "language/AsciiCase.h"
#include "language/Language.h"
#include "language/TableOrder.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace halvex {

template <typename Key>
struct BilingualText {
    Key key;
    std::string_view english;
    std::string_view french;
};

// Whether the rows are the enumeration's texts, each once and in its order.
template <typename Key, std::size_t N>
constexpr bool holdsEveryText(const std::array<BilingualText<Key>, N> &rows)
{
    return N == static_cast<std::size_t>(Key::Count) && rowsInEnumOrder(rows, &BilingualText<Key>::key);
}

// The text in French when the language is French (in any letter case), in English otherwise.
template <typename Key>
std::string_view bilingualText(std::span<const BilingualText<Key>> rows, Key key, std::string_view language)
{
    const BilingualText<Key> &row = rows[static_cast<std::size_t>(key)];
    return equalsUpperAscii(language, kLanguageFrench) ? row.french : row.english;
}

} // namespace halvex
