#pragma once

// A hash for maps keyed by the program's texts. A key's length and the eight
// bytes at each of its ends tell the catalogue's keys apart well enough, and
// cost far less than hashing every byte. Looks up by any string view.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace halvex {

struct KeyHash {
    using is_transparent = void;

    std::size_t operator()(std::string_view key) const
    {
        std::uint64_t first = 0;
        std::uint64_t last = 0;
        if (key.size() >= sizeof first) {
            std::memcpy(&first, key.data(), sizeof first);
            std::memcpy(&last, key.data() + key.size() - sizeof last, sizeof last);
        } else if (!key.empty()) {
            std::memcpy(&first, key.data(), key.size());
        }
        const std::uint64_t mixed = (first * 0x9E3779B97F4A7C15ULL) ^ (last + key.size());
        return static_cast<std::size_t>(mixed ^ (mixed >> 29));
    }
};

} // namespace halvex
