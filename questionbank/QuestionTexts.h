#pragma once

// The texts of the question banks Halvex writes for a learning platform, in
// English and in French.

#include "language/BilingualText.h"

#include <span>
#include <string_view>

namespace halvex {

enum class QuestionText {
    WhichCategory,       // the question of the category style
    WhichDisorders,      // the multiple-answer question of the components style
    HowCompensated,      // the single-answer question on compensation
    RespiratoryAcidosis, // the disorders, as boxes
    MetabolicAcidosis,
    RespiratoryAlkalosis,
    MetabolicAlkalosis,
    NoDisorder,
    NoCompensation, // the degrees of compensation
    PartialCompensation,
    FullCompensation,
    BloodGas, // the caption of the values' table
    Age,      // the age's row
    Years,    // its unit
    Albumin,  // the albumin's row
    ThisIs,   // %1 the category: the answer, at the head of the feedback
    Count,    // not a text: how many there are
};

std::string_view questionText(QuestionText text, std::string_view language);
// Every question text, in the order of QuestionText.
std::span<const BilingualText<QuestionText>> questionTexts();

} // namespace halvex
