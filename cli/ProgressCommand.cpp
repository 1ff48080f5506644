/*
 * Runs the three progress subcommands over a ProgressStore. Export copies each stored answer into
 * a review CSV and adds the time it was answered as an extra column. Due writes one CSV row for
 * each retry case due at `now`, with its pressures converted into the presentation's unit. Import
 * reads a saved review through InputRows, asking it for the review's own columns, and records each
 * row that reads into the store. It writes one outcome row per data row, and stops at the first
 * answer the store refuses.
 */
#include "cli/ProgressCommand.h"

#include "cli/CommandLine.h"
#include "csv/CsvWriter.h"
#include "csv/StreamFailures.h"
#include "engine/SampleGenerator.h"
#include "language/Language.h"
#include "numbers/NumberText.h"
#include "progress/UtcTime.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>
#include <vector>

namespace halvex::cli {
namespace {

// The review's columns that are not the blood gas's, in ReadOptions::alsoRead.
enum ReviewColumnIndex { VariantColumn, CategoryCodeColumn, AnsweredCodeColumn, CorrectColumn };
// The order must match ReviewColumnIndex, because row.also is indexed by those enumerators once
// these names are handed to ReadOptions::alsoRead.
constexpr std::array<std::string_view, 4> kReviewColumns{"variant", "category_code", "answered_code", "correct"};

std::string_view trimmed(std::string_view text)
{
    // Strips spaces and tabs from both ends. For example, " 3\t" gives "3", and a field of blanks
    // only gives an empty view.
    const std::size_t first = text.find_first_not_of(" \t");
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A whole number from `lowest` to `highest`, or nothing.
std::optional<int> wholeNumber(std::string_view text, int lowest, int highest)
{
    text = trimmed(text);
    int value = 0;
    // from_chars accepts no leading blank or '+', hence the trimming first. For "3x" it stops at
    // 'x', so `end` falls short of the text's end and the field is refused; wholeNumber("12", 0,
    // 10) fails the range test.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// What the review's own columns say of an answer, into `answer`; why not when they cannot be read.
std::string readReviewColumns(const InputRow &row, AnswerRecord &answer)
{
    // Fields are judged trimmed, but each message quotes the field as it was written.
    const auto field = [&](ReviewColumnIndex column) { return trimmed(row.also[column]); };
    // A blank variant leaves answer.variant as it was; only a written one must lie from
    // kFirstVariant to kLastVariant.
    if (!field(VariantColumn).empty()) {
        answer.variant = wholeNumber(field(VariantColumn), kFirstVariant, kLastVariant);
        if (!answer.variant)
            return "variant is not a variant: " + std::string(row.also[VariantColumn]);
    }
    if (!field(CategoryCodeColumn).empty()) {
        // Like variant, category_code may be blank; a written code must lie from 0 to
        // kCategoryCount - 1.
        const std::optional<int> code = wholeNumber(field(CategoryCodeColumn), 0, kCategoryCount - 1);
        if (!code)
            return "category_code is not a category: " + std::string(row.also[CategoryCodeColumn]);
        answer.generated = categoryFromCode(*code);
    }
    // Unlike the two columns above, answered_code is required: a blank field fails wholeNumber and
    // makes the row invalid.
    const std::optional<int> answered = wholeNumber(field(AnsweredCodeColumn), 0, kCategoryCount - 1);
    if (!answered)
        return "answered_code is not a category: " + std::string(row.also[AnsweredCodeColumn]);
    // The code was checked against the category range before it is turned into a category here.
    answer.answered = *categoryFromCode(*answered);
    // The comparison is exact after trimming, so "Yes" or "1" is refused.
    if (field(CorrectColumn) != "yes" && field(CorrectColumn) != "no")
        return "correct is neither yes nor no: " + std::string(row.also[CorrectColumn]);
    answer.correct = field(CorrectColumn) == "yes";
    // An empty message means every review column was read into `answer`.
    return {};
}

} // namespace

void runProgressExport(const ProgressStore &store, std::ostream &output, std::string_view language)
{
    const std::vector<StoredAnswer> history = store.history();
    std::vector<AnswerRecord> answers;
    // One answered_at value per answer, at the same index, so the extra column lines up with the
    // rows writeReviewCsv writes in history order.
    ReviewColumn answeredAt{"answered_at", {}};
    for (const StoredAnswer &stored : history) {
        answers.push_back(stored.answer);
        answeredAt.values.push_back(isoUtc(stored.answeredAt));
    }
    writeReviewCsv(output, answers, language, &answeredAt);
}

void runProgressDue(const ProgressStore &store, std::ostream &output, const Presentation &presentation,
                    std::chrono::sys_seconds now)
{
    CsvWriter csv(output);
    const PressureUnit unit = presentation.unit;
    const std::string paco2 = pressureColumnName("PaCO2", unit);
    const std::string pao2 = pressureColumnName("PaO2", unit);
    // The pressure headers carry the output unit, so that InputRows, which reads a unit from such
    // a header, can read these rows back.
    csv.writeRecord({"variant", "category_code", "category", "pH", paco2, pao2, "HCO3", "FiO2", "Age", "Na", "Cl",
                     "Albumin", "box", "due_at"});
    const auto number = [](double value) { return formatUpTo(value, 3); };
    // A missing electrolyte becomes an empty field rather than a number.
    const auto optional = [&](const std::optional<double> &value) { return value ? number(*value) : std::string(); };
    for (const RetryEntry &entry : store.retryQueue().due(now)) {
        const RetryCase &c = entry.retryCase;
        // Converted only when it must be: kPa to kPa would scale the value.
        const auto pressure = [&](double value) {
            return number(c.unit == unit ? value : ConvertPressure(c.unit, unit, value));
        };
        // These 14 fields follow the 14 header names in order; values[0] to values[5] are pH,
        // PaCO2, PaO2, HCO3, FiO2 and Age, the order import stores them in.
        const std::array<std::string, 14> fields{
            c.variant ? std::to_string(*c.variant) : std::string(),
            c.generated ? std::to_string(categoryCode(*c.generated)) : std::string(),
            c.generated ? Translate(categoryInfo(*c.generated).englishName, presentation.language) : std::string(),
            number(c.values[0]),
            pressure(c.values[1]),
            pressure(c.values[2]),
            number(c.values[3]),
            number(c.values[4]),
            number(c.values[5]),
            optional(c.electrolytes.sodium),
            optional(c.electrolytes.chloride),
            optional(c.electrolytes.albumin),
            std::to_string(entry.box),
            isoUtc(entry.due)};
        // writeRecord takes views; they point into `fields`, which outlives the call.
        const std::vector<std::string_view> views(fields.begin(), fields.end());
        csv.writeRecord(views);
    }
    csv.flush();
}

int runProgressImport(ProgressStore &store, std::istream &input, std::ostream &output, ReadOptions options,
                      std::chrono::sys_seconds now)
{
    // `options` is a copy, so naming the review columns here leaves the caller's options
    // untouched.
    options.alsoRead.assign(kReviewColumns.begin(), kReviewColumns.end());
    InputRows rows(input, options);
    // Only answered_code and correct are required; a missing variant or category_code column is
    // accepted. Input without a header names neither, so it is refused here.
    if (!rows.namesAlso(AnsweredCodeColumn) || !rows.namesAlso(CorrectColumn))
        throw HeaderConflict{"import reads a saved review, whose header names answered_code and correct"};
    CsvWriter csv(output);
    csv.writeRecord({"row", "outcome", "message"});
    InputRow row;
    long long number = 0;
    bool anyInvalid = false;
    while (rows.next(row)) {
        // Counts only the rows next() hands out, skipping blank lines and the header, from 1.
        ++number;
        // A row whose values cannot be assessed keeps InputRows' reason, and its review columns
        // are not read.
        std::string invalid = row.invalid;
        AnswerRecord answer;
        if (row.input) {
            const AbgInput &in = *row.input;
            answer.values = {*in.pH, *in.PaCO2, *in.PaO2, *in.HCO3, in.FiO2, in.Age};
            answer.unit = rows.presentation().unit;
            answer.electrolytes = row.electrolytes;
            // When the values were read, only the review columns can make the row invalid.
            invalid = readReviewColumns(row, answer);
        }
        // A store failure ends the import at once with ExitFailure. The outcome rows written so
        // far are flushed, the failing row gets none, and the answers recorded before it stay in
        // the store.
        if (invalid.empty() && !store.record({now, answer, rows.presentation().language})) {
            csv.flush();
            return ExitFailure;
        }
        // Invalid rows do not stop the import; they only change the exit status.
        anyInvalid = anyInvalid || !invalid.empty();
        csv.writeRecord({std::to_string(number), invalid.empty() ? "recorded" : "invalid", invalid});
    }
    csv.flush();
    // The read failure is raised after the flush, so every outcome row written before it is
    // output.
    if (rows.failed())
        throw ReadFailure{};
    return anyInvalid ? ExitInvalidRows : ExitOk;
}

} // namespace halvex::cli
