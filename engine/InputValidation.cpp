/*
 * Checks a typed blood gas before analysis and converts it to mmHg. The four required values must
 * all be present, and then each of the six values must lie within its range. The pressure limits
 * follow the unit the values were typed in. The first failure found is returned, and failureText
 * gives its text, translated or not. sampleInMmHg turns the input into a sample whose pressures
 * are in mmHg.
 */
#include "engine/InputValidation.h"

#include "engine/PressureUnits.h"
#include "language/Language.h"

#include <array>
#include <utility>

namespace halvex {
namespace {

// Excluded makes the lower limit itself fail. The pressures use it, so a PaCO2 or PaO2 of 0 is
// refused, while a pH of exactly 1 passes.
enum class Lower { Included, Excluded };

struct RangeCheck {
    Lower lowerSense;
    double lowest;
    double highest; // included
    ValidationFailure failure;
};

// Builds a failure that is shown in an error box.
constexpr ValidationFailure error(std::string_view message)
{
    return {message, true, MessageBoxKind::Error};
}

// Returned before any range is checked, so an empty field is reported ahead of an out-of-range
// one.
constexpr ValidationFailure kEmpty = error("One or more fields are Empty!");

constexpr RangeCheck kPh{Lower::Included, 1, 14, error("pH is out of range!  Range : 1 to 14 -log[H]")};

struct PressureChecks {
    RangeCheck paco2;
    RangeCheck pao2;
};
constexpr PressureChecks kMmHgChecks{
    {Lower::Excluded, 0, 400, error("PaCO2 is out of range!  Range: 0 to 400 mmHg")},
    {Lower::Excluded, 0, 700, error("PaO2 is out range!  Range: 0 to 700 mmHg")},
};
constexpr PressureChecks kKpaChecks{
    {Lower::Excluded, 0, 53, error("PaCO2 is out of range!  Range: 0 to 53 kpa")},
    {Lower::Excluded, 0, 93, error("PaO2 is out range!  Range: 0 to 93 kpa")},
};

constexpr RangeCheck kHco3{Lower::Included, 0, 200, error("HCO3 is out of range!  Range: 0 to 200 mEq/L")};
constexpr RangeCheck kAge{Lower::Included, 0, 135, error("AGE is out of range!  Range 0 to 135 Years")};
// Shown in English whatever the interface language, in an information box.
constexpr RangeCheck kFiO2{Lower::Included,
                           kRoomAirFiO2,
                           100,
                           {"O2(%) is out of range!  Range: 21 to 100 %", false, MessageBoxKind::Information}};

// Written so that a NaN is refused as well.
bool accepts(const RangeCheck &check, double value)
{
    // Each comparison is false for a NaN, so a NaN fails this test or the upper one.
    const bool aboveLowest = check.lowerSense == Lower::Included ? value >= check.lowest : value > check.lowest;
    return aboveLowest && value <= check.highest;
}

} // namespace

std::optional<ValidationFailure> validateAbgInput(const AbgInput &input, PressureUnit units)
{
    // Only presence is tested here: a present 0 passes on to the range checks. Age and FiO2 are
    // plain values and are not tested for emptiness.
    if (!input.pH || !input.PaCO2 || !input.PaO2 || !input.HCO3)
        return kEmpty;

    // Any unit other than MmHg takes the kPa limits.
    const PressureChecks &pressures = units == PressureUnit::MmHg ? kMmHgChecks : kKpaChecks;
    // The required values are known to be present once the emptiness check passed.
    const std::array<std::pair<const RangeCheck &, double>, 6> checks{{{kPh, *input.pH},
                                                                       {pressures.paco2, *input.PaCO2},
                                                                       {pressures.pao2, *input.PaO2},
                                                                       {kHco3, *input.HCO3},
                                                                       {kAge, input.Age},
                                                                       {kFiO2, input.FiO2}}};
    // The checks run in the array's order, and the first one to fail decides the result. For
    // example, a pH of 15 together with a PaCO2 of 500 reports the pH.
    for (const auto &[check, value] : checks) {
        if (!accepts(check, value))
            return check.failure;
    }
    return std::nullopt;
}

std::string failureText(const ValidationFailure &failure, std::string_view language)
{
    // A failure that is not marked as translated is shown in English in every language.
    return failure.translated ? Translate(failure.message, language) : std::string(failure.message);
}

BloodGasSample sampleInMmHg(const AbgInput &input, PressureUnit units)
{
    // An absent value becomes 0, and an absent pressure is converted as 0.
    return {
        .pH = input.pH.value_or(0),
        .PaCO2 = ConvertPressure(units, PressureUnit::MmHg, input.PaCO2.value_or(0)),
        .PaO2 = ConvertPressure(units, PressureUnit::MmHg, input.PaO2.value_or(0)),
        .HCO3 = input.HCO3.value_or(0),
        .Age = input.Age,
        .FiO2 = input.FiO2,
    };
}

} // namespace halvex
