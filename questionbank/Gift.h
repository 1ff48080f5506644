#pragma once

// A question bank as GIFT, the plain-text format Moodle and many platforms
// import: a $CATEGORY line before each category's questions, then each
// question as ::name:: [html]text { answers #### feedback }, one blank line
// between them.

#include "questionbank/QuestionBank.h"

#include <string>
#include <string_view>

namespace halvex {

std::string gift(const QuestionBank &bank);

// Text as GIFT reads it literally: ~ = # { } : and backslash escaped with a
// backslash, a line break written as \n.
std::string giftEscaped(std::string_view text);

} // namespace halvex
