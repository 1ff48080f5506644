#pragma once

// The session of one window, what all its pages share: the presentation (unit
// and language in force, the caption set), the application settings and their
// store, the generator, the values in the input fields and where they came
// from, and the last blood gas assessed. The practice and the electrolytes
// have sessions of their own (PracticeSession, ElectrolytesSession). Parts of
// the window change it through its operations and follow it through its
// signals; none reaches into another.

#include "engine/AnionGap.h"
#include "engine/BloodGasSample.h"
#include "engine/Explanation.h"
#include "engine/Presentation.h"
#include "engine/RandomSource.h"
#include "engine/SampleGenerator.h"
#include "language/OwnTexts.h"
#include "settings/AppSettings.h"
#include "teaching/Practice.h"
#include "ui/pages/Page.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class QSettings;
class SettingsStore;

class WindowSession : public QObject {
    Q_OBJECT

public:
    explicit WindowSession(halvex::SeedSource seeds, QObject *parent = nullptr);
    ~WindowSession() override;

    const halvex::Presentation &presentation() const { return m_presentation; }
    // The caption set last written: French or English; none before the first.
    std::optional<bool> frenchCaptions() const { return m_frenchCaptions; }
    // The language of the captions: French after the French set, English otherwise.
    std::string_view captionLanguage() const;
    // One of Halvex's own texts, in the language of the captions.
    QString text(halvex::OwnText which) const;
    // A category's name in the language of the captions, as the pages show it.
    QString categoryName(halvex::AbgCategory category) const;

    // The unit: the fields, the normal values and every pressure shown follow it.
    void selectUnit(halvex::PressureUnit unit);
    // A language key of the side bar; English and French also change the captions.
    void selectLanguage(std::string_view key);
    // The stored language, exactly as stored: a key of the side bar is selected
    // as such; any other text is the language in force without a caption set.
    void applyStoredLanguage();

    AppSettings &settings() { return m_settings; }
    const AppSettings &settings() const { return m_settings; }
    QSettings &store();
    void loadSettings();
    // Saves the settings changed; a store that is not written is said once (settingsNotWritten).
    void saveSettings();
    // Writes what was saved into the store; when it is not written, says why once.
    void checkStoreWritten();

    halvex::TABG &generator() { return *m_generator; }
    // A sample of the variant made by the generator, realistic while the
    // teacher page's option is on, as Generate and the sample page draw it.
    halvex::TABG::DrawnCase generate(int variant);

    // Where the values in the fields come from.
    halvex::CaseOrigin fieldsOrigin() const { return m_fieldsOrigin; }
    // The fields were written with other values than the case Generate made
    // (typed, cleared, a sample, a reviewed answer): the case is left
    // (caseLeft) and nothing is explained until the next Analyze.
    void fieldsWritten(halvex::CaseOrigin origin);
    // Puts a blood gas (in mmHg) into the fields, as the sample page and the review do.
    void loadSample(const halvex::BloodGasSample &sample, halvex::CaseOrigin origin);
    // Puts the case Generate made into the fields: nothing is explained until
    // its Analyze, and the case is told (caseLoading) before its values are shown.
    void loadGeneratedCase(const halvex::BloodGasSample &sample);

    // What the last Analyze assessed (in mmHg), where its values came from and
    // the verdict on the answer scored with it; the electrolytes it was
    // assessed with, or why they were refused.
    struct Assessment {
        halvex::BloodGasSample sample;
        halvex::CaseOrigin origin;
        std::optional<halvex::AnswerVerdict> verdict;
        halvex::Electrolytes electrolytes;
        std::string electrolytesRefused;
    };
    const std::optional<Assessment> &assessment() const { return m_assessment; }
    // Analyze refused the values: nothing is explained.
    void analysisRefused();
    // Analyze assessed this blood gas from the fields, with the verdict on the
    // answer scored with it and the electrolytes assessed, or why they were refused.
    void assessed(const halvex::BloodGasSample &sample, std::optional<halvex::AnswerVerdict> verdict,
                  const halvex::Electrolytes &electrolytes, std::string electrolytesRefused);

    void requestPage(Page page) { emit pageRequested(page); }
    // The decimal preferences were saved: the fields take them.
    void decimalsSaved() { emit decimalsChanged(); }

signals:
    void unitChanged(halvex::PressureUnit from, halvex::PressureUnit to);
    void languageChanged();
    void sampleLoaded(const halvex::BloodGasSample &sample);
    // The fields no longer hold a case Generate made, if they held one.
    void caseLeft();
    // A case Generate made goes into the fields: the last assessment is forgotten, its values come next.
    void caseLoading();
    void assessmentChanged();
    void pageRequested(Page page);
    void decimalsChanged();
    // Why the settings were not written, naming the file.
    void settingsNotWritten(const QString &message);
    // The settings were read from the store.
    void settingsLoaded();

private:
    void forgetAssessment();

    halvex::Presentation m_presentation;
    std::optional<bool> m_frenchCaptions;
    std::unique_ptr<SettingsStore> m_store;
    AppSettings m_settings;
    bool m_toldNotWritten = false;
    std::unique_ptr<halvex::TABG> m_generator;
    halvex::CaseOrigin m_fieldsOrigin = halvex::CaseOrigin::Typed;
    std::optional<Assessment> m_assessment;
};
