/*
 * Implements the practice state behind the teacher page. generated, tick, caseLeft and
 * ScoreTeacherAnswer each update the TeacherSession first and then the fields shown here. A new
 * case is expected to be generated first and a box ticked before an answer is scored. Only a
 * counted answer moves the gauge and adds a record to the review.
 */
#include "teaching/Practice.h"

#include "engine/Explanation.h"
#include "engine/SampleGenerator.h"
#include "language/Language.h"
#include "language/OwnTexts.h"
#include "teaching/WeakCategories.h"

#include <algorithm>
#include <array>

namespace halvex {

std::string_view verdictText(Verdict verdict)
{
    // Indexed by the enum's order (None, Correct, Incorrect), so None gives the empty text.
    static constexpr std::array<std::string_view, 3> kTexts{"", "Correct !", "Incorrect"};
    return kTexts[static_cast<std::size_t>(verdict)];
}

std::string answerVerdictLine(const AnswerVerdict &verdict, std::string_view language)
{
    // In the language of the catalogue, as the result fields.
    const auto name = [&](AbgCategory category) { return Translate(categoryInfo(category).englishName, language); };
    const std::string chosen = name(verdict.chosen);
    // No generated category means generation failed, so only the chosen category fills the text.
    if (!verdict.generated)
        return filledIn(ownText(OwnText::TeacherFailed, language), {chosen});
    if (verdict.correct)
        return filledIn(ownText(OwnText::TeacherCorrect, language), {name(*verdict.generated)});
    return filledIn(ownText(OwnText::TeacherIncorrect, language), {name(*verdict.generated), chosen});
}

AnswerVerdict verdictOf(const AnswerRecord &answer)
{
    // Only counted answers are recorded in the review, so a record's verdict is always counted.
    return {answer.correct, answer.generated, answer.answered, true};
}

std::array<double, 6> answerValues(const AbgInput &input)
{
    // An empty field is taken as 0. FiO2 and Age are plain numbers and are copied as they are.
    return {input.pH.value_or(0),
            input.PaCO2.value_or(0),
            input.PaO2.value_or(0),
            input.HCO3.value_or(0),
            input.FiO2,
            input.Age};
}

int Practice::drawVariant(bool aimAtWeak, RandomSource &random) const
{
    // When aimed at weak categories, the draw is weighted by the teacher's per-category
    // statistics.
    return aimAtWeak ? drawWeakVariant(weaknessWeights(m_teacher), random) : drawRandomVariant(random);
}

void Practice::generated(int variant, std::optional<AbgCategory> category)
{
    m_lastVariant = variant;
    m_teacher.sampleGenerated(category);
    // A new case starts with no box ticked and no verdict, so an earlier answer cannot be scored
    // against it.
    ClearCategoryChecks();
    m_verdict = Verdict::None;
}

void Practice::tick(AbgCategory category)
{
    m_ticked = category;
    m_teacher.choose(category);
}

bool Practice::caseLeft()
{
    // Returns false and changes nothing once the case is already left, so the caller redraws only
    // on the first change.
    if (!m_teacher.caseInFields())
        return false;
    m_teacher.caseLeft();
    ClearCategoryChecks();
    return true;
}

std::optional<AnswerVerdict> Practice::ScoreTeacherAnswer(const std::array<double, 6> &values, PressureUnit unit,
                                                          const Electrolytes &electrolytes)
{
    // Without a ticked box nothing is judged, and the verdict shown stays as it was.
    if (!m_ticked)
        return std::nullopt;
    if (!m_teacher.caseInFields()) {
        ClearCategoryChecks();
        return std::nullopt;
    }
    const TeacherSession::Score score = m_teacher.scoreAnswer();
    // Set for every judged answer, so a later answer to the same case still shows its verdict.
    m_verdict = score.correct ? Verdict::Correct : Verdict::Incorrect;
    const AnswerVerdict verdict{score.correct, m_teacher.generatedCategory(), m_teacher.chosenCategory(),
                                score.counted};
    // A later answer returns its verdict here, leaving the gauge and the review untouched.
    if (!score.counted)
        return verdict;
    // The gauge shows 0 to 100, whatever the rate.
    m_gauge = std::clamp(score.gauge, 0, 100);
    // Recorded with the variant of the last Generate, which is the case still in the fields.
    m_review.record({values, unit, m_lastVariant, verdict.generated, verdict.chosen, verdict.correct, electrolytes});
    return verdict;
}

} // namespace halvex
