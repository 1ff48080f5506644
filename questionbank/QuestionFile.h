#pragma once

// A question bank's file: the bank's text in the format chosen, as the
// command line and the window write it.

#include "questionbank/QuestionBank.h"

#include <string>

namespace halvex {

enum class QuestionFormat { MoodleXml, Gift };

std::string questionFileText(const QuestionBank &bank, QuestionFormat format);

} // namespace halvex
