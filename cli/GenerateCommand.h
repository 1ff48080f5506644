#pragma once

// `halvex-cli generate`: writes random blood gases as CSV, drawn the way
// teacher mode, the sample page or a fixed variant would draw them.

#include "engine/CaseDraw.h"
#include "engine/PressureUnits.h"
#include "engine/RandomSource.h"
#include "language/Language.h"

#include <ostream>
#include <string>

namespace halvex::cli {

struct GenerateOptions {
    long long count = 1;
    CaseDrawOptions draw;                    // which cases, and whether with electrolytes
    PressureUnit units = PressureUnit::MmHg; // the unit the pressures are written in
    SeedSource seeds = clockSeed;
    std::string language{kLanguageEnglish}; // of the categories' names
};

void runGenerate(std::ostream &output, const GenerateOptions &options);

} // namespace halvex::cli
