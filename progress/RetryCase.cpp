/*
 * Decides when two retry cases are the same, and builds one from an answer. Numbers are compared
 * after asShown rounds them to the thousandth, so values that differ only below what a field shows
 * still match. Unit, variant and generated case must match exactly. retryCaseOf first puts albumin
 * in g/L, so the same case entered with another albumin unit compares equal.
 */
#include "progress/RetryCase.h"

#include <algorithm>
#include <cmath>

namespace halvex {
namespace {

bool sameShown(const std::optional<double> &a, const std::optional<double> &b)
{
    // Two absent values match; an absent and a present one never do.
    return a.has_value() == b.has_value() && (!a || asShown(*a) == asShown(*b));
}

} // namespace

double asShown(double value)
{
    // 40.12345 becomes 40.123.
    return std::round(value * 1000) / 1000;
}

bool operator==(const RetryCase &a, const RetryCase &b)
{
    return a.unit == b.unit && a.variant == b.variant && a.generated == b.generated
           && std::equal(a.values.begin(), a.values.end(), b.values.begin(),
                         [](double x, double y) { return asShown(x) == asShown(y); })
           && sameShown(a.electrolytes.sodium, b.electrolytes.sodium)
           && sameShown(a.electrolytes.chloride, b.electrolytes.chloride)
           && sameShown(a.electrolytes.albumin, b.electrolytes.albumin);
}

RetryCase retryCaseOf(const AnswerRecord &answer)
{
    Electrolytes electrolytes = answer.electrolytes;
    if (electrolytes.albumin)
        electrolytes.albumin =
            convertAlbumin(*electrolytes.albumin, electrolytes.albuminUnit, AlbuminUnit::GramsPerLitre);
    // Set even when no albumin is given, so every case carries the same albumin unit whether or
    // not it has a value.
    electrolytes.albuminUnit = AlbuminUnit::GramsPerLitre;
    return {answer.values, answer.unit, electrolytes, answer.variant, answer.generated};
}

} // namespace halvex
