#pragma once

// The electrolytes of one window, beside the blood gas in its fields: the
// electrolytes page types them, the review loads an answer's, Generate draws
// some that fit its case, and Analyze assesses them. The rules are plain C++
// (engine/ElectrolyteEntry); this holds them for the window, stores the
// albumin unit and says when anything changed (electrolytesChanged).

#include "engine/AbgCategory.h"
#include "engine/ElectrolyteEntry.h"

#include <QObject>

#include <string>

class WindowSession;

class ElectrolytesSession : public QObject {
    Q_OBJECT

public:
    explicit ElectrolytesSession(WindowSession &session, QObject *parent = nullptr);

    // As typed or generated, in the albumin unit in force.
    const halvex::Electrolytes &electrolytes() const { return m_entry.electrolytes(); }
    void setElectrolytes(const halvex::Electrolytes &electrolytes);
    // A reviewed answer's, its albumin converted from the unit it was recorded in.
    void loadElectrolytes(const halvex::Electrolytes &electrolytes);
    // The albumin unit: stored only while it is not g/L.
    halvex::AlbuminUnit albuminUnit() const { return m_entry.albuminUnit(); }
    void selectAlbuminUnit(halvex::AlbuminUnit unit);

    // Generate made a case of this category with this HCO3: electrolytes that
    // fit it, drawn after it while the teacher page's option is on; none otherwise.
    void caseGenerated(double HCO3, halvex::AbgCategory category);

    // What Analyze assesses with the blood gas: the electrolytes held, or none
    // when one is refused, with why in the language of the captions.
    struct Assessed {
        halvex::Electrolytes electrolytes;
        std::string refused;
    };
    Assessed assessed() const;

signals:
    void electrolytesChanged();

private:
    WindowSession &m_session;
    halvex::ElectrolyteEntry m_entry;
};
