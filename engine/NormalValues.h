#pragma once

// The pressures' limits on the normal-values page: in mmHg as the assessment
// reads them, and in kPa as the values of one decimal that, converted to mmHg
// as Analyze converts them, are read within those limits.

#include "engine/AcidBaseTable.h"
#include "engine/PressureUnits.h"

namespace halvex {

// The normal PaO2 the page shows (mmHg); the normal PaCO2 is rules::kNormalPaco2.
inline constexpr double kNormalPao2 = 90;

// PaO2: from the lowest PaO2 read without hypoxemia (the oxygenation rows, up
// to 60 years) to 98 mmHg, below the 100 mmHg of a possible error.
NormalRange pao2NormalRange();

// The limits in the unit: in mmHg unchanged; in kPa the lowest value of one
// decimal whose conversion is not below the lowest limit, and the highest whose
// conversion is not above the highest.
NormalRange normalRangeIn(PressureUnit unit, NormalRange mmHg);

} // namespace halvex
