/*
 * Checks answer fractions against the platform's list and writes them as text for both export
 * formats.
 */
#include "questionbank/Grades.h"

#include "numbers/NumberText.h"

#include <algorithm>
#include <cmath>

namespace halvex {

bool isAllowedGrade(double fraction)
{
    // Equality is exact and the sign is dropped, so -50 passes as 50 but a share must match a
    // listed value to every stored digit.
    return std::any_of(std::begin(kAllowedGrades), std::end(kAllowedGrades),
                       [&](double allowed) { return std::abs(fraction) == allowed; });
}

std::string gradeText(double fraction)
{
    return formatUpTo(fraction, 5);
}

} // namespace halvex
