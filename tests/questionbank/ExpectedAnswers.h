#pragma once

// What a student answers for each category, written out by hand: the primary
// disorders ticked and the degree of compensation, where there is one to
// judge. Shared by the tests of the question banks and of their files.

#include "questionbank/QuestionTexts.h"

#include <array>
#include <optional>
#include <vector>

namespace halvex::expected {

struct Answers {
    std::vector<QuestionText> disorders;      // the boxes to tick
    std::optional<QuestionText> compensation; // nothing: no compensation question
};

// By category code.
inline const std::array<Answers, 15> &answersByCode()
{
    using enum QuestionText;
    static const std::array<Answers, 15> answers{{
        {{NoDisorder}, std::nullopt},
        {{RespiratoryAcidosis}, NoCompensation},
        {{RespiratoryAcidosis}, PartialCompensation},
        {{RespiratoryAcidosis}, FullCompensation},
        {{MetabolicAcidosis}, NoCompensation},
        {{MetabolicAcidosis}, PartialCompensation},
        {{MetabolicAcidosis}, FullCompensation},
        {{RespiratoryAcidosis, MetabolicAcidosis}, std::nullopt},
        {{RespiratoryAlkalosis}, NoCompensation},
        {{RespiratoryAlkalosis}, PartialCompensation},
        {{RespiratoryAlkalosis}, FullCompensation},
        {{MetabolicAlkalosis}, NoCompensation},
        {{MetabolicAlkalosis}, PartialCompensation},
        {{MetabolicAlkalosis}, FullCompensation},
        {{RespiratoryAlkalosis, MetabolicAlkalosis}, std::nullopt},
    }};
    return answers;
}

// The boxes of the disorders' question, in the order they are offered.
inline constexpr std::array kDisorderBoxes{QuestionText::RespiratoryAcidosis, QuestionText::MetabolicAcidosis,
                                           QuestionText::RespiratoryAlkalosis, QuestionText::MetabolicAlkalosis,
                                           QuestionText::NoDisorder};

// The grades a platform accepts, as the files write them: each of these or its negative.
inline const std::vector<const char *> kGradeTexts{
    "100", "90", "83.33333", "80",       "75",       "70",   "66.66667", "60", "50", "40", "33.33333",
    "30",  "25", "20",       "16.66667", "14.28571", "12.5", "11.11111", "10", "5",  "0"};

} // namespace halvex::expected
