#pragma once

// What a notice of the progress history says, in the interface language.

#include "progress/ProgressStore.h"

#include <string>
#include <string_view>

namespace halvex {

std::string progressNoticeText(const ProgressNotice &notice, std::string_view language);

} // namespace halvex
