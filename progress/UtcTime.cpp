/*
 * Writes and reads UTC moments to the second. partsOf splits a moment into its calendar date and
 * time of day. formatted prints those six numbers through a printf pattern, and the two writers
 * differ only in their separators. parseIsoUtc accepts only the full ISO form and rebuilds the
 * moment from its fields.
 */
#include "progress/UtcTime.h"

#include <cstdio>

namespace halvex {
namespace {

struct Parts {
    int year;
    unsigned month, day;
    long long hours, minutes, seconds;
};

Parts partsOf(std::chrono::sys_seconds moment)
{
    // floor rather than truncation, so a moment before the epoch still leaves a non-negative time
    // of day within its own day.
    const auto day = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss time(moment - day);
    return {int(date.year()),     unsigned(date.month()), unsigned(date.day()),
            time.hours().count(), time.minutes().count(), time.seconds().count()};
}

std::string formatted(const char *pattern, std::chrono::sys_seconds moment)
{
    const Parts p = partsOf(moment);
    // Room for the widest numbers the types hold, not only for the twenty characters of a real date.
    char text[80];
    // The pattern's conversions must match the types and order of Parts' fields: %d for int, %u
    // for unsigned, %lld for long long.
    std::snprintf(text, sizeof text, pattern, p.year, p.month, p.day, p.hours, p.minutes, p.seconds);
    return text;
}

} // namespace

std::string isoUtc(std::chrono::sys_seconds moment)
{
    return formatted("%04d-%02u-%02uT%02lld:%02lld:%02lldZ", moment);
}

std::string compactUtc(std::chrono::sys_seconds moment)
{
    return formatted("%04d%02u%02uT%02lld%02lld%02lldZ", moment);
}

std::optional<std::chrono::sys_seconds> parseIsoUtc(std::string_view text)
{
    int year = 0;
    unsigned month = 0, day = 0, hours = 0, minutes = 0, seconds = 0;
    int length = 0;
    const std::string copy(text);
    // %n stores how many characters were consumed. Requiring it to equal the whole length rejects
    // trailing text, and requiring 6 conversions rejects missing fields.
    if (std::sscanf(copy.c_str(), "%4d-%2u-%2uT%2u:%2u:%2uZ%n", &year, &month, &day, &hours, &minutes, &seconds,
                    &length)
            != 6
        || std::size_t(length) != copy.size())
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    // Fields that scan but name no real moment, such as a day the month lacks or hour 24, give
    // none.
    if (!date.ok() || hours > 23 || minutes > 59 || seconds > 59)
        return std::nullopt;
    return std::chrono::sys_days(date) + std::chrono::hours(hours) + std::chrono::minutes(minutes)
           + std::chrono::seconds(seconds);
}

} // namespace halvex
