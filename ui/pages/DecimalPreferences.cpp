/*
 * Reads one decimal-place setting and keeps it only within its table row's inclusive limits.
 */
#include "ui/pages/DecimalPreferences.h"

int storedDecimals(const AppSettings &settings, DecimalValue value)
{
    const DecimalPreference &preference = decimalPreference(value);
    const int stored = settings[preference.setting].integer();
    // A pH stored as 5 exceeds its maximum of 3, so its design value of 2 is returned.
    return stored >= preference.minimum && stored <= preference.maximum ? stored : preference.design;
}
