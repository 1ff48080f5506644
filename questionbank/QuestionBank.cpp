/*
 * Turns drawn blood-gas cases into platform questions and groups them by category for the file
 * writers. makeQuestionBank seeds a TABG from the options, draws the requested number of cases and
 * rounds each to the figures a student is shown. Each case becomes either one category question or
 * a disorders question, plus a compensation question when its category has a degree to judge.
 * Question text and feedback are HTML built from translated texts with htmlEscaped. Choices carry
 * grades in percent. questionsByCategory then orders the stored questions by the bank's category
 * list, pointing into the bank without copying.
 */
#include "questionbank/QuestionBank.h"

#include "engine/CaseDraw.h"
#include "engine/Explanation.h"
#include "engine/InputValidation.h"
#include "language/Language.h"
#include "language/OwnTexts.h"
#include "numbers/NumberText.h"
#include "questionbank/AcidBaseComponents.h"
#include "questionbank/Html.h"
#include "questionbank/QuestionTexts.h"

#include <utility>

namespace halvex {
namespace {

// The decimals the input fields show by default, as `generate` writes them.
constexpr int kPhDecimals = 2;

// A case as the student sees it: the values with the decimals shown, and the
// blood gas those values are (pressures back in mmHg), which the explanation reads.
struct ShownCase {
    GeneratedCase drawn;
    AbgInput input;            // in the bank's unit
    BloodGasSample sample;     // the values shown, pressures in mmHg
    Electrolytes electrolytes; // as shown, when drawn
};

// The pH is rounded to 2 decimals. The pressures are converted to the bank's unit and rounded to
// that unit's decimals. HCO3, FiO2, age and the electrolytes are rounded to whole numbers. The
// mmHg sample is rebuilt from these rounded inputs, so the explanation judges the figures the
// student reads, not the unrounded draw.
ShownCase shownCase(const GeneratedCase &drawn, PressureUnit unit)
{
    const int decimals = pressureDecimals(unit);
    const auto pressure = [&](double mmHg) {
        return roundedTo(ConvertPressure(PressureUnit::MmHg, unit, mmHg), decimals);
    };
    const BloodGasSample &s = drawn.sample;
    const AbgInput input{.pH = roundedTo(s.pH, kPhDecimals),
                         .PaCO2 = pressure(s.PaCO2),
                         .PaO2 = pressure(s.PaO2),
                         .HCO3 = roundedTo(s.HCO3, 0),
                         .FiO2 = roundedTo(s.FiO2, 0),
                         .Age = roundedTo(s.Age, 0)};
    Electrolytes electrolytes = drawn.electrolytes;
    // Only electrolytes that were drawn are rounded; absent ones stay empty.
    for (std::optional<double> *value : {&electrolytes.sodium, &electrolytes.chloride, &electrolytes.albumin})
        if (*value)
            **value = roundedTo(**value, 0);
    return {drawn, input, sampleInMmHg(input, unit), electrolytes};
}

std::string row(std::string_view caption, const std::string &value)
{
    // Both cells are escaped, so translated captions and formatted values may hold any characters.
    return "<tr><th>" + htmlEscaped(caption) + "</th><td>" + htmlEscaped(value) + "</td></tr>";
}

// The values, each with its unit, as a small table; then the question.
std::string questionHtml(const ShownCase &shown, const Presentation &presentation, QuestionText question)
{
    const std::string_view language = presentation.language;
    const int decimals = pressureDecimals(presentation.unit);
    const std::string unit(unitSymbol(presentation.unit));
    const AbgInput &v = shown.input;
    std::string html = "<table><caption>" + htmlEscaped(questionText(QuestionText::BloodGas, language)) + "</caption>";
    html += row("pH", formatFixed(*v.pH, kPhDecimals));
    html += row("PaCO2", formatFixed(*v.PaCO2, decimals) + " " + unit);
    html += row("PaO2", formatFixed(*v.PaO2, decimals) + " " + unit);
    html += row("HCO3", formatFixed(*v.HCO3, 0) + " mEq/L");
    html += row("FiO2", formatFixed(v.FiO2, 0) + " %");
    html += row(questionText(QuestionText::Age, language),
                formatFixed(v.Age, 0) + " " + std::string(questionText(QuestionText::Years, language)));
    // Once any electrolyte is present, all three rows are written by dereferencing each value, so
    // a case with electrolytes is expected to hold sodium, chloride and albumin together.
    if (const Electrolytes &e = shown.electrolytes; e.any()) {
        html += row("Na", formatFixed(*e.sodium, 0) + " mEq/L");
        html += row("Cl", formatFixed(*e.chloride, 0) + " mEq/L");
        html += row(questionText(QuestionText::Albumin, language), formatFixed(*e.albumin, 0) + " g/L");
    }
    html += "</table><p>" + htmlEscaped(questionText(question, language)) + "</p>";
    return html;
}

// The answer, then the explanation's steps and notes, as `explain` prints them.
std::string feedbackHtml(const ShownCase &shown, const Presentation &presentation, const std::string &categoryName)
{
    // The explanation reads the rebuilt sample and the rounded electrolytes, so its steps quote
    // the values in the table above.
    const Explanation explanation =
        explainAssessment(shown.sample, presentation, CaseOrigin::Generated, shown.electrolytes);
    const std::string_view language = presentation.language;
    // The translated ThisIs text has %1 replaced by the case's category name, so the answer heads
    // the feedback.
    std::string html =
        "<p>" + htmlEscaped(filledIn(questionText(QuestionText::ThisIs, language), {categoryName})) + "</p>";
    html += "<p><strong>" + htmlEscaped(ownText(OwnText::StepByStep, language)) + "</strong></p><ol>";
    for (const std::string &step : explanation.steps)
        html += "<li>" + htmlEscaped(step) + "</li>";
    html += "</ol><p><strong>" + htmlEscaped(ownText(OwnText::TeachingNotes, language)) + "</strong></p><ul>";
    for (const std::string &note : explanation.notes)
        html += "<li>" + htmlEscaped(note) + "</li>";
    html += "</ul>";
    return html;
}

std::string categoryName(int code, std::string_view language)
{
    // The category's English name from TABG, translated into the bank's language.
    return std::string(translatedText(TABG::CategoryName(code), language));
}

// Every category, the case's with the full grade.
std::vector<Choice> categoryChoices(int code, std::string_view language)
{
    std::vector<Choice> choices;
    // Choices follow the order of abgCategories. The one whose code equals the case's gets 100 and
    // every other gets 0.
    for (const AbgCategoryInfo &info : abgCategories())
        choices.push_back({std::string(translatedText(info.englishName, language)),
                           categoryCode(info.category) == code ? 100.0 : 0.0});
    return choices;
}

constexpr QuestionText kDisorderTexts[] = {QuestionText::RespiratoryAcidosis, QuestionText::MetabolicAcidosis,
                                           QuestionText::RespiratoryAlkalosis, QuestionText::MetabolicAlkalosis,
                                           QuestionText::NoDisorder};
// The texts are indexed by Disorder's value, so this table must follow that enumeration's order;
// the assert only checks the count.
static_assert(std::size(kDisorderTexts) == kDisorderCount);

// The right boxes share the grade; each wrong one takes back as much as one
// right one gives, so ticking every box never scores above nothing.
std::vector<Choice> disorderChoices(const CategoryComponents &components, std::string_view language)
{
    int right = 0;
    for (const bool present : components.present)
        right += present ? 1 : 0;
    // Example: two disorders present give a share of 50. The two right boxes score +50 each and
    // the other three -50 each, so ticking all five sums to -50. One disorder gives +100 and -100.
    const double share = 100.0 / right;
    std::vector<Choice> choices;
    for (std::size_t disorder = 0; disorder < kDisorderCount; ++disorder)
        choices.push_back({std::string(questionText(kDisorderTexts[disorder], language)),
                           components.present[disorder] ? share : -share});
    return choices;
}

constexpr QuestionText kCompensationTexts[] = {QuestionText::NoCompensation, QuestionText::PartialCompensation,
                                               QuestionText::FullCompensation};
static_assert(std::size(kCompensationTexts) == static_cast<std::size_t>(CompensationDegree::Count));

std::vector<Choice> compensationChoices(CompensationDegree compensation, std::string_view language)
{
    std::vector<Choice> choices;
    // The index is compared with the enumerator's value, which holds because the table follows
    // CompensationDegree's order.
    for (std::size_t degree = 0; degree < std::size(kCompensationTexts); ++degree)
        choices.push_back({std::string(questionText(kCompensationTexts[degree], language)),
                           degree == static_cast<std::size_t>(compensation) ? 100.0 : 0.0});
    return choices;
}

} // namespace

QuestionBank makeQuestionBank(const QuestionBankOptions &options)
{
    const Presentation &presentation = options.presentation;
    const std::string_view language = presentation.language;
    QuestionBank bank;
    // One category name per category, in abgCategories order; questionsByCategory later groups
    // questions in this order.
    for (const AbgCategoryInfo &info : abgCategories())
        bank.categories.emplace_back(translatedText(info.englishName, language));

    TABG abg(countingSeeds(options.seed));
    CaseDrawOptions draw;
    draw.realistic = options.realistic;
    draw.electrolytes = options.electrolytes;
    // Example: seed 7, case 3 gives "halvex-7-3", or "halvex-7-3-disorders" and
    // "halvex-7-3-compensation" in the components style.
    const std::string prefix = "halvex-" + std::to_string(options.seed) + "-";
    for (int number = 1; number <= options.count; ++number) {
        const ShownCase shown = shownCase(drawCase(abg, draw), presentation.unit);
        const std::string category = categoryName(shown.drawn.code, language);
        // The feedback is built once per case; both component questions of a case share it.
        const std::string feedback = options.explain ? feedbackHtml(shown, presentation, category) : std::string();
        const std::string name = prefix + std::to_string(number);
        // The category style yields one single-answer question per case and moves on to the next
        // draw.
        if (options.answers == AnswerStyle::Category) {
            bank.questions.push_back({name, category, true,
                                      questionHtml(shown, presentation, QuestionText::WhichCategory),
                                      categoryChoices(shown.drawn.code, language), feedback});
            continue;
        }
        const CategoryComponents components =
            componentsOf(categoryFromCode(shown.drawn.code).value_or(AbgCategory::Normal));
        bank.questions.push_back({name + "-disorders", category, false,
                                  questionHtml(shown, presentation, QuestionText::WhichDisorders),
                                  disorderChoices(components, language), feedback});
        // The compensation question is only added when componentsOf gives a degree, so a case
        // yields one or two questions in this style.
        if (components.compensation)
            bank.questions.push_back({name + "-compensation", category, true,
                                      questionHtml(shown, presentation, QuestionText::HowCompensated),
                                      compensationChoices(*components.compensation, language), feedback});
    }
    return bank;
}

std::vector<CategoryQuestions> questionsByCategory(const QuestionBank &bank)
{
    std::vector<CategoryQuestions> grouped;
    // Each category scans every question, matching by name, so the cost is categories times
    // questions. Categories with no questions are dropped. A question whose category name is not
    // in the list never appears.
    for (const std::string &category : bank.categories) {
        // The group views the bank's category string and points at its questions, so the bank must
        // outlive the result and stay unchanged while the result is used.
        CategoryQuestions group{category, {}};
        for (const Question &question : bank.questions)
            if (question.category == category)
                group.questions.push_back(&question);
        if (!group.questions.empty())
            grouped.push_back(std::move(group));
    }
    return grouped;
}

} // namespace halvex
