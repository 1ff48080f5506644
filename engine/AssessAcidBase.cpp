/*
 * Classifies a blood gas's acid/base values and hands the outcome's texts to an AssessmentOutput,
 * translating them on the way when a language is given. AssessAcidBase wraps the caller's output
 * in a TranslatingOutput, whose three overrides pass each text through translatedText before
 * forwarding it, then runs AssessAcidBaseInEnglish with that wrapper. The classification therefore
 * only ever produces English texts, and translation happens at the point of output.
 */
#include "engine/AssessAcidBase.h"

#include "engine/Oxygenation.h"
#include "language/Language.h"

namespace halvex {
namespace {

// Hands each text on in the language asked for.
class TranslatingOutput final : public AssessmentOutput {
public:
    TranslatingOutput(AssessmentOutput &output, std::string_view language) : m_output(output), m_language(language) {}
    void setAcidBaseText(std::string_view text) override { m_output.setAcidBaseText(translatedText(text, m_language)); }
    void setOxygenationText(std::string_view text) override
    {
        m_output.setOxygenationText(translatedText(text, m_language));
    }
    void showAbgError(std::string_view message) override { m_output.showAbgError(translatedText(message, m_language)); }

private:
    AssessmentOutput &m_output;
    // A view, not a copy: the caller's language text must outlive this object, which it does here
    // because the wrapper lives only for one AssessAcidBase call.
    std::string_view m_language;
};

} // namespace

AcidBaseOutcome AssessAcidBase(AssessmentOutput &output, const BloodGasSample &sample, PressureUnit units,
                               std::string_view language)
{
    TranslatingOutput translating(output, language);
    return AssessAcidBaseInEnglish(translating, sample, units);
}

AcidBaseOutcome AssessAcidBaseInEnglish(AssessmentOutput &output, const BloodGasSample &sample, PressureUnit units)
{
    const AcidBaseOutcome outcome = classifyAcidBase(sample.pH, sample.PaCO2, sample.HCO3);
    // Each kind sets a different set of texts: a category sets both and grades oxygenation itself;
    // a question only shows the error and leaves both texts untouched; full compensation takes the
    // oxygenation text from the outcome instead of grading it.
    switch (outcome.kind) {
    case AcidBaseOutcomeKind::Category:
        output.setAcidBaseText(outcome.text);
        // Only here is oxygenation graded, from PaO2, age and FiO2 in the units passed in.
        output.setOxygenationText(oxygenationGrade(sample.PaO2, sample.Age, sample.FiO2, units));
        break;
    case AcidBaseOutcomeKind::Question:
        output.showAbgError(outcome.text);
        break;
    case AcidBaseOutcomeKind::FullCompensation:
        output.setAcidBaseText(outcome.text);
        output.setOxygenationText(outcome.secondText);
        break;
    }
    return outcome;
}

} // namespace halvex
