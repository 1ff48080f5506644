/*
 * Holds one ElectrolyteEntry for a window and passes changes to it, then emits
 * electrolytesChanged. A unit selection the entry does not accept emits nothing. The albumin unit
 * is copied into the session's settings, and read back whenever they load.
 */
#include "ui/window/ElectrolytesSession.h"

#include "engine/ElectrolyteDraw.h"
#include "ui/window/WindowSession.h"

ElectrolytesSession::ElectrolytesSession(WindowSession &session, QObject *parent) : QObject(parent), m_session(session)
{
    // The unit stored takes effect with the rest of the settings.
    connect(&m_session, &WindowSession::settingsLoaded, this,
            [this] { m_entry.restoreAlbuminUnit(m_session.settings()[AppSetting::AlbuminUnit].text().toStdString()); });
}

void ElectrolytesSession::setElectrolytes(const halvex::Electrolytes &electrolytes)
{
    m_entry.set(electrolytes);
    emit electrolytesChanged();
}

void ElectrolytesSession::loadElectrolytes(const halvex::Electrolytes &electrolytes)
{
    m_entry.load(electrolytes);
    emit electrolytesChanged();
}

void ElectrolytesSession::selectAlbuminUnit(halvex::AlbuminUnit unit)
{
    if (!m_entry.selectAlbuminUnit(unit))
        return;
    AppSettings::Value &stored = m_session.settings()[AppSetting::AlbuminUnit];
    // With no stored name the setting is cleared, so no stale unit comes back at the next load.
    if (const std::optional<std::string_view> name = m_entry.storedAlbuminUnit())
        stored.setText(QString::fromLatin1(name->data(), qsizetype(name->size())));
    else
        stored.clear();
    emit electrolytesChanged();
}

void ElectrolytesSession::caseGenerated(double HCO3, halvex::AbgCategory category)
{
    std::optional<halvex::Electrolytes> drawn;
    // With the option off, drawn stays empty and the generator's random source is not used.
    if (m_session.settings()[AppSetting::WithElectrolytes].isOn())
        drawn = halvex::drawElectrolytes(HCO3, category, m_session.generator().random());
    m_entry.caseGenerated(drawn);
    emit electrolytesChanged();
}

ElectrolytesSession::Assessed ElectrolytesSession::assessed() const
{
    // A refusal becomes text in the caption language; otherwise refused is empty.
    const halvex::ElectrolyteEntry::Assessed with = m_entry.assessed();
    return {with.electrolytes,
            with.refused ? halvex::electrolyteFailureText(*with.refused, m_session.captionLanguage()) : std::string()};
}
