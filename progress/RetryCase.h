#pragma once

// A case the retry queue brings back: the exact blood gas the student met,
// as the fields showed it in its unit, with its electrolytes (albumin in g/L)
// and what had been generated, so that it comes back with the same values.

#include "engine/AnionGap.h"
#include "teaching/SessionReview.h"

#include <array>
#include <optional>

namespace halvex {

struct RetryCase {
    std::array<double, 6> values{}; // pH, PaCO2, PaO2, HCO3, O2 %, Age, as shown
    PressureUnit unit = PressureUnit::MmHg;
    Electrolytes electrolytes; // the albumin in g/L
    std::optional<int> variant;
    std::optional<AbgCategory> generated;

    // The same case: the same values as shown (to the fields' thousandth), in
    // the same unit, with the same electrolytes and the same generated case.
    friend bool operator==(const RetryCase &a, const RetryCase &b);
};

// The case an answer was given to.
RetryCase retryCaseOf(const AnswerRecord &answer);
// A value as a field shows it: to the thousandth.
double asShown(double value);

} // namespace halvex
