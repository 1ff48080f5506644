/*
 * Writes options.count drawn blood-gas cases as CSV: a header whose pressure columns carry the
 * chosen unit, then one row per case, all drawn from a single seeded TABG. Pressures are converted
 * from mmHg into that unit, and the electrolyte columns appear in both the header and the rows
 * only when the draw asks for them.
 */
#include "cli/GenerateCommand.h"

#include "csv/CsvWriter.h"
#include "engine/Presentation.h"
#include "engine/SampleGenerator.h"
#include "numbers/NumberText.h"

#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace halvex::cli {
namespace {

// The decimals the input fields show by default.
constexpr int kPhDecimals = 2;

} // namespace

void runGenerate(std::ostream &output, const GenerateOptions &options)
{
    // Computed once, since the unit stays the same for the whole run.
    const int decimals = pressureDecimals(options.units);

    CsvWriter csv(output);
    // The pressures' columns name their unit in kPa, so that assess reads them in it.
    const std::string paco2 = pressureColumnName("PaCO2", options.units);
    const std::string pao2 = pressureColumnName("PaO2", options.units);
    std::vector<std::string_view> header{"variant", "category_code", "category", "pH", paco2,
                                         pao2,      "HCO3",          "FiO2",     "Age"};
    if (options.draw.electrolytes)
        header.insert(header.end(), {"Na", "Cl", "Albumin"});
    csv.writeRecord(header);

    // Built once before the loop, so every case comes from the same seeded source.
    TABG abg(options.seeds);
    for (long long i = 0; i < options.count; ++i) {
        const GeneratedCase drawn = drawCase(abg, options.draw);
        const BloodGasSample &s = drawn.sample;
        // Samples hold pressures in mmHg; each one is converted to the output unit before it is
        // formatted.
        const auto pressure = [&](double mmHg) {
            return formatFixed(ConvertPressure(PressureUnit::MmHg, options.units, mmHg), decimals);
        };
        const std::string fields[] = {std::to_string(drawn.variant),
                                      std::to_string(drawn.code),
                                      std::string(translatedText(TABG::CategoryName(drawn.code), options.language)),
                                      formatFixed(s.pH, kPhDecimals),
                                      pressure(s.PaCO2),
                                      pressure(s.PaO2),
                                      formatFixed(s.HCO3, 0),
                                      formatFixed(s.FiO2, 0),
                                      formatFixed(s.Age, 0)};
        std::vector<std::string_view> row(std::begin(fields), std::end(fields));
        // These strings, like fields, own the text that row's string_views point to, so they must
        // stay alive until writeRecord.
        std::string drawnElectrolytes[3];
        if (options.draw.electrolytes) {
            const Electrolytes &e = drawn.electrolytes;
            drawnElectrolytes[0] = formatFixed(*e.sodium, 0);
            drawnElectrolytes[1] = formatFixed(*e.chloride, 0);
            drawnElectrolytes[2] = formatFixed(*e.albumin, 0);
            row.insert(row.end(), std::begin(drawnElectrolytes), std::end(drawnElectrolytes));
        }
        csv.writeRecord(row);
    }
    // Pushes whatever the writer still holds to output before returning.
    csv.flush();
}

} // namespace halvex::cli
