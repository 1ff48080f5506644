/*
 * Holds the window's shared state: the settings and their store, the one case generator, the
 * presentation (unit and language), whether captions are French, and the latest assessment.
 * Selections update the presentation and emit signals for the widgets. Loading a sample or a
 * generated case clears the assessment before the new sample is announced, and assessed() replaces
 * it. Saving checks that the store was written and reports a failure once, naming the settings
 * file or its lock file.
 */
#include "ui/window/WindowSession.h"

#include "language/Language.h"
#include "settings/SettingsStore.h"
#include "ui/pages/CategoryControls.h"

#include <QDir>
#include <QSettings>

#include <array>
#include <utility>

namespace {

// The language keys of the side bar.
constexpr std::array<std::string_view, 4> kLanguageKeys{halvex::kLanguageEnglish, halvex::kLanguageFrench,
                                                        halvex::kLanguageGerman, halvex::kLanguageSpanish};

// What is said when the settings were not written.
halvex::OwnText notSavedText(SettingsStore::Saved saved)
{
    // NotWritable, and any case not listed, falls back to the general not-saved text.
    switch (saved) {
    case SettingsStore::Saved::NotAFile:
        return halvex::OwnText::SettingsNotAFile;
    case SettingsStore::Saved::TooLarge:
        return halvex::OwnText::SettingsTooLarge;
    case SettingsStore::Saved::WouldBeTooLarge:
        return halvex::OwnText::SettingsWouldBeTooLarge;
    case SettingsStore::Saved::LockNotAFile:
        return halvex::OwnText::SettingsLockNotAFile;
    case SettingsStore::Saved::Locked:
        return halvex::OwnText::SettingsLocked;
    case SettingsStore::Saved::Yes:
    case SettingsStore::Saved::NotWritable:
        break;
    }
    return halvex::OwnText::SettingsNotSaved;
}

} // namespace

WindowSession::WindowSession(halvex::SeedSource seeds, QObject *parent)
    : QObject(parent)
    , m_store(std::make_unique<SettingsStore>())
    , m_generator(std::make_unique<halvex::TABG>(std::move(seeds))) // FormCreate: the window's one generator
{
}

WindowSession::~WindowSession() = default;

std::string_view WindowSession::captionLanguage() const
{
    // A stored "french", or German, keeps the captions it finds, and these texts with them.
    return m_frenchCaptions.value_or(false) ? halvex::kLanguageFrench : halvex::kLanguageEnglish;
}

QString WindowSession::text(halvex::OwnText which) const
{
    const std::string_view own = halvex::ownText(which, captionLanguage());
    return QString::fromUtf8(own.data(), qsizetype(own.size()));
}

QString WindowSession::categoryName(halvex::AbgCategory category) const
{
    return ::categoryName(category, captionLanguage());
}

void WindowSession::selectUnit(halvex::PressureUnit unit)
{
    // The old unit is read before the change and sent with the new one in unitChanged.
    const halvex::PressureUnit from = m_presentation.unit;
    m_settings[AppSetting::Units].setText(QString::fromLatin1(halvex::unitName(unit).data()));
    m_presentation.unit = unit;
    emit unitChanged(from, unit);
}

void WindowSession::selectLanguage(std::string_view key)
{
    m_presentation.language = key;
    // German or Spanish leave m_frenchCaptions as it was, so the captions keep their last English
    // or French.
    if (key == halvex::kLanguageEnglish || key == halvex::kLanguageFrench)
        m_frenchCaptions = key == halvex::kLanguageFrench;
    emit languageChanged();
}

void WindowSession::applyStoredLanguage()
{
    const QString stored = m_settings[AppSetting::Language].text();
    // An empty stored value means English.
    const std::string language = stored.isEmpty() ? std::string(halvex::kLanguageEnglish) : stored.toStdString();
    for (const std::string_view key : kLanguageKeys) {
        // Exact, case-sensitive comparison against the four keys.
        if (language == key) {
            selectLanguage(key);
            return;
        }
    }
    // "french", say: the catalogue still reads it as French, but no item is
    // ticked and no caption changes.
    m_presentation.language = language;
    emit languageChanged();
}

void WindowSession::loadSettings()
{
    m_settings.load(store());
    emit settingsLoaded();
}

void WindowSession::saveSettings()
{
    m_settings.save(store());
    checkStoreWritten();
}

QSettings &WindowSession::store()
{
    return m_store->settings();
}

void WindowSession::checkStoreWritten()
{
    // A store that is not written would lose every choice without a word: the
    // user is told once, and why.
    const SettingsStore::Saved saved = m_store->save();
    // std::exchange lets the first failure report and makes every later one return, giving one
    // message per session.
    if (saved == SettingsStore::Saved::Yes || std::exchange(m_toldNotWritten, true))
        return;
    // Lock failures name the lock file and others the settings file, and the path goes into the
    // text's placeholder with native separators.
    const bool aboutTheLock = saved == SettingsStore::Saved::LockNotAFile || saved == SettingsStore::Saved::Locked;
    const QString file = aboutTheLock ? m_store->lockFileName() : m_store->fileName();
    emit settingsNotWritten(text(notSavedText(saved)).arg(QDir::toNativeSeparators(file)));
}

void WindowSession::fieldsWritten(halvex::CaseOrigin origin)
{
    // The origin recorded here is what assessed() later stores with the assessment.
    m_fieldsOrigin = origin;
    emit caseLeft();
    forgetAssessment();
}

void WindowSession::loadSample(const halvex::BloodGasSample &sample, halvex::CaseOrigin origin)
{
    fieldsWritten(origin);
    emit sampleLoaded(sample);
}

void WindowSession::loadGeneratedCase(const halvex::BloodGasSample &sample)
{
    // Unlike fieldsWritten, no caseLeft is sent; caseLoading is sent after the assessment is
    // cleared.
    m_fieldsOrigin = halvex::CaseOrigin::Generated;
    forgetAssessment();
    emit caseLoading();
    emit sampleLoaded(sample);
}

halvex::TABG::DrawnCase WindowSession::generate(int variant)
{
    // The RealisticCases setting is read on every call, so a change applies to the next case
    // drawn.
    return m_generator->GenerateCase(variant, m_settings[AppSetting::RealisticCases].isOn());
}

void WindowSession::analysisRefused()
{
    forgetAssessment();
}

void WindowSession::assessed(const halvex::BloodGasSample &sample, std::optional<halvex::AnswerVerdict> verdict,
                             const halvex::Electrolytes &electrolytes, std::string electrolytesRefused)
{
    // The assessment takes the fields' origin as last recorded by fieldsWritten or
    // loadGeneratedCase.
    m_assessment = Assessment{sample, m_fieldsOrigin, verdict, electrolytes, std::move(electrolytesRefused)};
    emit assessmentChanged();
}

void WindowSession::forgetAssessment()
{
    // No signal is sent when there is nothing to forget, so listeners are not woken for nothing.
    if (!m_assessment)
        return;
    m_assessment.reset();
    emit assessmentChanged();
}
