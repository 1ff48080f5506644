#pragma once

// One scored answer to a partly compensated metabolic acidosis, as the review
// records it: right or wrong, in either unit, with the electrolytes given.

#include "teaching/SessionReview.h"

inline halvex::AnswerRecord sampleAnswer(bool correct, halvex::PressureUnit unit = halvex::PressureUnit::MmHg,
                                         halvex::Electrolytes electrolytes = {})
{
    using halvex::AbgCategory;
    halvex::AnswerRecord record;
    record.values = unit == halvex::PressureUnit::MmHg ? std::array<double, 6>{7.21, 28, 92, 11, 21, 54}
                                                       : std::array<double, 6>{7.21, 3.7, 12.3, 11, 35, 54};
    record.unit = unit;
    record.variant = 11;
    record.generated = AbgCategory::PCMA;
    record.answered = correct ? AbgCategory::PCMA : AbgCategory::MA;
    record.correct = correct;
    record.electrolytes = electrolytes;
    return record;
}
