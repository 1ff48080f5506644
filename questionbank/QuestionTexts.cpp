/*
 * Holds the English and French wording of every question-bank text in one constant table ordered
 * by QuestionText. Texts are looked up by language through bilingualText, and questionTexts
 * exposes the whole table as a span.
 */
#include "questionbank/QuestionTexts.h"

namespace halvex {
namespace {

// In the order of the enumeration.
constexpr auto kQuestionTexts = std::to_array<BilingualText<QuestionText>>({
    {QuestionText::WhichCategory, "Which acid/base category?", "Quelle catégorie acido-basique ?"},
    {QuestionText::WhichDisorders, "Which primary acid/base disorders does this blood gas show? Tick every one.",
     "Quels troubles acido-basiques primaires ce gaz du sang montre-t-il ? Cochez-les tous."},
    {QuestionText::HowCompensated, "How far is the primary disorder compensated?",
     "Dans quelle mesure le trouble primaire est-il compensé ?"},
    {QuestionText::RespiratoryAcidosis, "Respiratory acidosis", "Acidose respiratoire"},
    {QuestionText::MetabolicAcidosis, "Metabolic acidosis", "Acidose métabolique"},
    {QuestionText::RespiratoryAlkalosis, "Respiratory alkalosis", "Alcalose respiratoire"},
    {QuestionText::MetabolicAlkalosis, "Metabolic alkalosis", "Alcalose métabolique"},
    {QuestionText::NoDisorder, "None: a normal acid/base balance", "Aucun : équilibre acido-basique normal"},
    {QuestionText::NoCompensation, "Not compensated", "Non compensé"},
    {QuestionText::PartialCompensation, "Partly compensated", "Partiellement compensé"},
    {QuestionText::FullCompensation, "Fully compensated", "Complètement compensé"},
    {QuestionText::BloodGas, "Arterial blood gas", "Gaz du sang artériel"},
    {QuestionText::Age, "Age", "Âge"},
    {QuestionText::Years, "years", "ans"},
    {QuestionText::Albumin, "Albumin", "Albumine"},
    {QuestionText::ThisIs, "This is %1.", "C'est « %1 »."},
});

// The build fails if the check does not hold; its message asks for one row per text in enumeration
// order. A new QuestionText therefore needs its row added at the same position.
static_assert(holdsEveryText(kQuestionTexts), "one row a text, in the order of QuestionText");

} // namespace

std::string_view questionText(QuestionText text, std::string_view language)
{
    // The table lookup and the choice of English or French column for the given language are left
    // to bilingualText.
    return bilingualText(questionTexts(), text, language);
}

std::span<const BilingualText<QuestionText>> questionTexts()
{
    // The span views the static table, so it stays valid for the whole run.
    return kQuestionTexts;
}

} // namespace halvex
