#pragma once

// Texts made safe to stand in HTML: & < > and quotes as entities.

#include <string>
#include <string_view>

namespace halvex {

std::string htmlEscaped(std::string_view text);

} // namespace halvex
