#include "ui/window/PracticeSession.h"

#include "ui/window/ElectrolytesSession.h"
#include "ui/window/WindowSession.h"

PracticeSession::PracticeSession(WindowSession &session, ElectrolytesSession &electrolytes, QObject *parent)
    : QObject(parent)
    , m_session(session)
    , m_electrolytes(electrolytes)
{
    // Other values in the fields: the case is left, and its box cleared.
    connect(&m_session, &WindowSession::caseLeft, this, [this] {
        if (m_practice.caseLeft())
            emit practiceChanged();
    });
    // The case Generate made is told as the fields take it: after the last
    // assessment is forgotten, before its values are shown.
    connect(&m_session, &WindowSession::caseLoading, this, &PracticeSession::practiceChanged);
}

void PracticeSession::generateCase()
{
    const AppSettings &settings = m_session.settings();
    halvex::TABG &generator = m_session.generator();
    const int variant = m_practice.drawVariant(settings[AppSetting::PracticeWeak].isOn(), generator.random());
    const auto [drawnVariant, code] = m_session.generate(variant);
    // The generator's code 99 (no sample made) is no category.
    const std::optional<halvex::AbgCategory> category = halvex::categoryFromCode(code);
    m_practice.generated(drawnVariant, category);
    m_electrolytes.caseGenerated(generator.sample().HCO3, category.value_or(halvex::AbgCategory::Normal));
    m_session.loadGeneratedCase(generator.sample());
}

void PracticeSession::tick(halvex::AbgCategory category)
{
    m_practice.tick(category);
    emit practiceChanged();
}

void PracticeSession::setOption(AppSetting option, bool on)
{
    m_session.settings()[option].setOn(on);
    emit practiceChanged();
}

void PracticeSession::assessed(const halvex::AbgInput &input, const halvex::BloodGasSample &sample)
{
    const bool ticked = m_practice.ticked().has_value();
    const ElectrolytesSession::Assessed with = m_electrolytes.assessed();
    const std::optional<halvex::AnswerVerdict> verdict =
        m_practice.ScoreTeacherAnswer(halvex::answerValues(input), m_session.presentation().unit, with.electrolytes);
    if (ticked)
        emit practiceChanged();
    m_session.assessed(sample, verdict, with.electrolytes, with.refused);
    if (verdict && verdict->counted)
        emit answerRecorded(m_practice.review().answers().back());
}
