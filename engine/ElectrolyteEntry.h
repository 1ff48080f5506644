#pragma once

// The electrolytes beside the blood gas in the fields, as one window holds
// them: Na, Cl and the albumin typed, loaded with a reviewed answer or drawn
// for a generated case, always in the albumin unit in force; that unit, and
// how it is stored. Plain C++: the electrolytes page only shows what it holds.

#include "engine/AnionGap.h"

#include <optional>
#include <string_view>

namespace halvex {

class ElectrolyteEntry {
public:
    // The electrolytes held, their albumin in the unit in force.
    const Electrolytes &electrolytes() const { return m_electrolytes; }
    AlbuminUnit albuminUnit() const { return m_electrolytes.albuminUnit; }

    // Typed: held as given, read in the unit in force.
    void set(const Electrolytes &electrolytes);
    // Loaded with a reviewed answer: held with the albumin converted from the
    // unit it was recorded in into the unit in force.
    void load(const Electrolytes &electrolytes);
    // Another unit: the albumin held keeps its amount, converted. False, and
    // nothing changed, when the unit is in force already.
    bool selectAlbuminUnit(AlbuminUnit unit);
    // The unit as stored: a unit's name selects it; no text, or one that names
    // no unit, is g/L.
    void restoreAlbuminUnit(std::string_view stored);
    // The text to store for the unit in force: none for g/L, which is not stored.
    std::optional<std::string_view> storedAlbuminUnit() const;

    // A case was generated with these electrolytes drawn for it (none without
    // the option: those of the case before would not belong to it); they are
    // held converted into the unit in force.
    void caseGenerated(const std::optional<Electrolytes> &drawn);

    // What Analyze assesses with the blood gas: the electrolytes held, or
    // none when one of them is refused, with the reason.
    struct Assessed {
        Electrolytes electrolytes;
        std::optional<ElectrolyteFailure> refused;
    };
    Assessed assessed() const;

private:
    Electrolytes m_electrolytes;
};

} // namespace halvex
