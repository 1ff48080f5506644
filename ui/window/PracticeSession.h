#pragma once

// The practice of one window: the teacher page's boxes and options, what
// Generate and Analyze do for it, and its news (practiceChanged) for the
// teacher, statistics and review pages. The practice itself is plain C++
// (teaching/Practice); Generate's case comes from the window's generator and
// goes into its fields through the WindowSession, with electrolytes drawn for
// it by the ElectrolytesSession, and Analyze scores the answer with the
// electrolytes that session assesses.

#include "engine/AbgCategory.h"
#include "engine/BloodGasSample.h"
#include "engine/InputValidation.h"
#include "settings/AppSettings.h"
#include "teaching/Practice.h"

#include <QObject>

class ElectrolytesSession;
class WindowSession;

class PracticeSession : public QObject {
    Q_OBJECT

public:
    PracticeSession(WindowSession &session, ElectrolytesSession &electrolytes, QObject *parent = nullptr);

    const halvex::Practice &practice() const { return m_practice; }
    // The window's first showing: the statistics start.
    void CreateCategoryStats() { m_practice.CreateCategoryStats(); }

    // Generate: a variant drawn as the options say, a sample of it made and
    // recorded, electrolytes drawn for it, and the sample put into the fields.
    void generateCase();
    // The answer boxes.
    void tick(halvex::AbgCategory category);
    // The practice options of the teacher page, stored only while on.
    void setOption(AppSetting option, bool on);

    // Analyze: no case waits for its analysis any more.
    void analysisStarted() { m_practice.analysisStarted(); }
    // Analyze assessed these values (as the fields show them): the answer, if
    // one is ticked for this case, is scored and recorded with the electrolytes
    // assessed, and the window's session keeps the assessment.
    void assessed(const halvex::AbgInput &input, const halvex::BloodGasSample &sample);

signals:
    void practiceChanged();
    // The review has recorded a scored answer (the first to its case), after the window took the assessment.
    void answerRecorded(const halvex::AnswerRecord &answer);

private:
    WindowSession &m_session;
    ElectrolytesSession &m_electrolytes;
    halvex::Practice m_practice;
};
