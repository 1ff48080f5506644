#pragma once

// The fractions of a question's grade a learning platform accepts for an
// answer, in percent (Moodle's list, which its GIFT and XML imports check):
// each of these, or its negative.

#include <string>

namespace halvex {

inline constexpr double kAllowedGrades[] = {100, 90, 83.33333, 80,       75,       70,   66.66667, 60, 50, 40, 33.33333,
                                            30,  25, 20,       16.66667, 14.28571, 12.5, 11.11111, 10, 5,  0};

bool isAllowedGrade(double fraction);

// A fraction as the files write it: at most five decimals, no trailing zeros.
std::string gradeText(double fraction);

} // namespace halvex
