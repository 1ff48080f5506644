/*
 * Picks the variant to generate (the one given, else one drawn from the category, else any), has
 * abg generate it and copies abg's sample into the result, then draws electrolytes from the same
 * random source after the case.
 */
#include "engine/CaseDraw.h"

#include "engine/ElectrolyteDraw.h"

namespace halvex {

GeneratedCase drawCase(TABG &abg, const CaseDrawOptions &options)
{
    int variant = 0;
    if (options.variant)
        variant = *options.variant;
    else if (options.category)
        variant = drawVariantOf(*options.category, abg.random());
    else
        variant = drawRandomVariant(abg.random());

    const auto [drawnVariant, code] = abg.GenerateCase(variant, options.realistic);
    GeneratedCase drawn{.variant = drawnVariant, .code = code, .sample = abg.sample(), .electrolytes = {}};
    if (options.electrolytes)
        drawn.electrolytes =
            drawElectrolytes(drawn.sample.HCO3, categoryFromCode(code).value_or(AbgCategory::Normal), abg.random());
    return drawn;
}

} // namespace halvex
