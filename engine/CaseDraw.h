#pragma once

// One generated case as the command line draws it for `generate` and
// `export`: a variant (given, one of a category's, or teacher mode's draw),
// its blood gas, then, where asked, the electrolytes that fit it, drawn from
// the source the next case re-seeds. Both commands draw through this, so the
// same seed gives the same cases.

#include "engine/AbgCategory.h"
#include "engine/AnionGap.h"
#include "engine/BloodGasSample.h"
#include "engine/SampleGenerator.h"

#include <optional>

namespace halvex {

struct CaseDrawOptions {
    std::optional<int> variant;          // 1 to 29
    std::optional<AbgCategory> category; // one of its variants, as the sample page draws
    bool realistic = false;              // values that fit together
    bool electrolytes = false;           // Na, Cl and albumin (g/L) that fit the case
};

struct GeneratedCase {
    int variant = 0;           // the variant drawn, the stand-in where one was taken
    int code = 0;              // its category code
    BloodGasSample sample;     // pressures in mmHg
    Electrolytes electrolytes; // empty unless asked for
};

GeneratedCase drawCase(TABG &abg, const CaseDrawOptions &options);

} // namespace halvex
