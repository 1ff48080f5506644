/*
 * Lists a session's recorded answers, turns one answer into an engine sample in mmHg, and writes
 * the answers as CSV. The CSV header and each row are built in the same column order: an optional
 * leading column, the generated case, the values, optional electrolytes, then the answer. All
 * pressures in the file share one unit, chosen by reviewUnit, and each value is converted only
 * when its own unit differs. Category names are translated into the requested language, while
 * category codes stay numeric.
 */
#include "teaching/SessionReview.h"

#include "csv/CsvWriter.h"
#include "engine/SampleGenerator.h"
#include "language/Language.h"
#include "numbers/NumberText.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace halvex {
namespace {

// The one unit of the file's pressures: the answers' own when they share one,
// mmHg when the session switched units midway (and with no answer at all).
PressureUnit reviewUnit(const std::vector<AnswerRecord> &answers)
{
    // For example, answers all in kPa give kPa, while one mmHg answer among kPa answers gives
    // mmHg. An empty list also gives mmHg.
    const bool shared = !answers.empty() && std::all_of(answers.begin(), answers.end(), [&](const AnswerRecord &a) {
        return a.unit == answers.front().unit;
    });
    return shared ? answers.front().unit : PressureUnit::MmHg;
}

} // namespace

std::vector<std::size_t> SessionReview::listed(bool wrongOnly) const
{
    std::vector<std::size_t> indexes;
    // Counts down from size: the test runs before the decrement, so the first index is size − 1,
    // the last is 0, and an empty list never enters the loop.
    for (std::size_t i = m_answers.size(); i-- > 0;) {
        if (!wrongOnly || !m_answers[i].correct)
            indexes.push_back(i);
    }
    return indexes;
}

BloodGasSample sampleOf(const AnswerRecord &answer)
{
    const auto mmHg = [&](double value) { return ConvertPressure(answer.unit, PressureUnit::MmHg, value); };
    const auto &v = answer.values;
    // Values are stored as O2 % then age, but the sample takes age first, hence v[5] before v[4].
    return {v[0], mmHg(v[1]), mmHg(v[2]), v[3], v[5], v[4]};
}

void writeReviewCsv(std::ostream &output, const std::vector<AnswerRecord> &answers, std::string_view language,
                    const ReviewColumn *first)
{
    CsvWriter csv(output);
    // Once any answer has electrolytes, every row gets the three columns; rows without them get
    // empty fields.
    const bool withElectrolytes = std::any_of(answers.begin(), answers.end(),
                                              [](const AnswerRecord &answer) { return answer.electrolytes.any(); });
    // A column holds one unit, which its name gives in kPa, so that the file reads back as it was answered.
    const PressureUnit unit = reviewUnit(answers);
    const std::string paco2 = pressureColumnName("PaCO2", unit);
    const std::string pao2 = pressureColumnName("PaO2", unit);
    // This order must match the fields of each row below.
    std::vector<std::string_view> header{"variant", "category_code", "category", "pH", paco2,
                                         pao2,      "HCO3",          "FiO2",     "Age"};
    // The extra column comes first in both the header and each row. Its values.at(row) throws
    // std::out_of_range when it holds fewer values than there are answers.
    if (first)
        header.insert(header.begin(), first->name);
    if (withElectrolytes)
        header.insert(header.end(), {"Na", "Cl", "Albumin"});
    header.insert(header.end(), {"answered_code", "answered", "correct"});
    csv.writeRecord(header);
    // As the field showed it: its own decimals, without trailing zeros.
    const auto number = [](double value) { return formatUpTo(value, 3); };
    const auto optional = [&](const std::optional<double> &value) { return value ? number(*value) : std::string(); };
    const auto name = [&](AbgCategory category) { return Translate(categoryInfo(category).englishName, language); };
    for (std::size_t row = 0; row < answers.size(); ++row) {
        const AnswerRecord &answer = answers[row];
        const auto &v = answer.values;
        // Converted only when it must be: kPa to kPa would scale the value by 0.9975.
        const auto pressure = [&](double value) {
            return number(answer.unit == unit ? value : ConvertPressure(answer.unit, unit, value));
        };
        // The variant is empty before any generation, and both category fields are empty after a
        // failed one.
        std::vector<std::string> fields{answer.variant ? std::to_string(*answer.variant) : std::string(),
                                        answer.generated ? std::to_string(categoryCode(*answer.generated))
                                                         : std::string(),
                                        answer.generated ? name(*answer.generated) : std::string(),
                                        number(v[0]),
                                        pressure(v[1]),
                                        pressure(v[2]),
                                        number(v[3]),
                                        number(v[4]),
                                        number(v[5])};
        if (first)
            fields.insert(fields.begin(), first->values.at(row));
        if (withElectrolytes) {
            const Electrolytes &e = answer.electrolytes;
            // Albumin is always written in g/L, whatever unit it was entered in; a missing value
            // writes an empty field.
            const std::optional<double> albuminGl =
                e.albumin ? std::optional(convertAlbumin(*e.albumin, e.albuminUnit, AlbuminUnit::GramsPerLitre))
                          : std::nullopt;
            fields.insert(fields.end(), {optional(e.sodium), optional(e.chloride), optional(albuminGl)});
        }
        fields.insert(fields.end(), {std::to_string(categoryCode(answer.answered)), name(answer.answered),
                                     answer.correct ? "yes" : "no"});
        // These views point into fields, which stays alive until the record is written.
        const std::vector<std::string_view> views(fields.begin(), fields.end());
        csv.writeRecord(views);
    }
    csv.flush();
}

} // namespace halvex
