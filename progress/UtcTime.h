#pragma once

// Moments as the progress history writes them: ISO 8601 in UTC, to the second
// ("2026-03-01T08:30:00Z").

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace halvex {

std::string isoUtc(std::chrono::sys_seconds moment);
// The moment written so; none for any other text.
std::optional<std::chrono::sys_seconds> parseIsoUtc(std::string_view text);
// The same moment as a file name may hold it: "20260301T083000Z".
std::string compactUtc(std::chrono::sys_seconds moment);

} // namespace halvex
