#pragma once

// Numbers as the program writes and reads them: a "." for the decimal point
// whatever the user's locale, fixed decimals, an exact half rounded away from
// zero; what a user types may have a decimal comma instead.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

namespace halvex {

// The value with exactly `decimals` decimals (0 gives an integer). Rounds the
// shortest decimal text that reads back as the value, so 2.675 shows as 2.68
// with two decimals and 37.5 as 38 with none. Never shows "-0".
std::string formatFixed(double value, int decimals);
// The same text, always by the way the definition above reads: the shortest
// text, its digits rounded. formatFixed takes a quicker way where the value is
// clearly off a half; this one is its reference.
std::string formatFixedFromShortest(double value, int decimals);
// formatFixed's text written over `text`, which keeps its room: for a column filled row after row.
void writeFixed(std::string &text, double value, int decimals);

// The value with at most `maxDecimals` decimals, rounded as formatFixed
// rounds, without trailing zeros: 90.0 shows as 90, 5.30 as 5.3.
std::string formatUpTo(double value, int maxDecimals);

// The value as formatFixed writes it, read back: the number a reader sees.
double roundedTo(double value, int decimals);

namespace detail {

// The powers of ten a double holds exactly, as far as fifteen-digit numbers need.
inline constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Digits with an optional point and more digits ("7.41", "40"), fifteen digits
// at most: the whole number is exact in a double, and so is the power of ten,
// so one division gives the correctly rounded value, the same as from_chars.
// Anything else is none, for parseOtherNumber to read. Inline, as the number
// most texts hold, read where it is asked for (a row of CSV, a field).
inline std::optional<double> plainDecimal(std::string_view text)
{
    constexpr std::size_t kMostDigits = std::size(kPowersOfTen) - 1;
    const char *at = text.data();
    const char *const end = at + text.size();
    // Beyond fifteen digits `whole` may wrap, but the text is then left to from_chars.
    std::uint64_t whole = 0;
    const auto digits = [&] {
        const char *const first = at;
        for (; at != end && static_cast<unsigned char>(*at - '0') < 10; ++at)
            whole = whole * 10 + static_cast<std::uint64_t>(*at - '0');
        return static_cast<std::size_t>(at - first);
    };
    const std::size_t integer = digits();
    std::size_t decimals = 0;
    if (integer > 0 && at != end && *at == '.') {
        ++at;
        if ((decimals = digits()) == 0)
            return std::nullopt;
    }
    if (at != end || integer == 0 || integer + decimals > kMostDigits)
        return std::nullopt;
    return static_cast<double>(whole) / kPowersOfTen[decimals];
}

// parseNumber of any text, by from_chars.
std::optional<double> parseOtherNumber(std::string_view text);

} // namespace detail

// The finite number a text reads as: an optional sign, digits with at most one
// ".", and an optional exponent. Nothing for any other text, the empty text,
// infinities and NaN included.
inline std::optional<double> parseNumber(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    const std::string_view magnitude = !text.empty() && (negative || text.front() == '+') ? text.substr(1) : text;
    if (const std::optional<double> plain = detail::plainDecimal(magnitude))
        return negative ? -*plain : *plain;
    return detail::parseOtherNumber(text);
}

// A decimal separator as a user types it: the point, or the comma of French and
// many other languages.
constexpr bool isDecimalSeparator(char c)
{
    return c == '.' || c == ',';
}

// The number a typed text reads: as parseNumber reads it, a decimal comma read
// as the point ("5,3" is 5.3).
std::optional<double> parseTypedNumber(std::string_view text);

} // namespace halvex
