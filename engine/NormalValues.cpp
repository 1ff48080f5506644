#include "engine/NormalValues.h"

#include "engine/Oxygenation.h"
#include "engine/Presentation.h"

#include <cmath>

namespace halvex {
namespace {

constexpr double kPao2NormalHighest = 98;

// A kPa value counted in steps of its last decimal (47 for 4.7), read in mmHg as
// the typed text would be: divided, so that 47 gives the very number "4.7" reads as.
double stepsInMmHg(double steps, double stepsPerKpa)
{
    return ConvertPressure(PressureUnit::Kpa, PressureUnit::MmHg, steps / stepsPerKpa);
}

} // namespace

NormalRange pao2NormalRange()
{
    return {gradeLimits(0).withoutHypoxemia, kPao2NormalHighest};
}

NormalRange normalRangeIn(PressureUnit unit, NormalRange mmHg)
{
    if (unit == PressureUnit::MmHg)
        return mmHg;
    const double stepsPerKpa = std::pow(10.0, kKpaDecimals);
    double lowest = std::floor(mmHg.lowest / kMmHgPerKpa * stepsPerKpa);
    while (stepsInMmHg(lowest, stepsPerKpa) < mmHg.lowest)
        ++lowest;
    double highest = std::ceil(mmHg.highest / kMmHgPerKpa * stepsPerKpa);
    while (stepsInMmHg(highest, stepsPerKpa) > mmHg.highest)
        --highest;
    return {lowest / stepsPerKpa, highest / stepsPerKpa};
}

} // namespace halvex
