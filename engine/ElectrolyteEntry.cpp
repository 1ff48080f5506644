/*
 * Holds the electrolytes behind the entry fields, with their albumin always in the unit kept in
 * the held value's albuminUnit. set replaces everything but that unit; load and caseGenerated
 * first convert the incoming albumin into it; selectAlbuminUnit converts the held albumin whenever
 * the unit changes.
 */
#include "engine/ElectrolyteEntry.h"

namespace halvex {

void ElectrolyteEntry::set(const Electrolytes &electrolytes)
{
    // The unit is read before the copy because the assignment overwrites it with the incoming
    // electrolytes' unit.
    const AlbuminUnit unit = albuminUnit();
    m_electrolytes = electrolytes;
    m_electrolytes.albuminUnit = unit;
}

bool ElectrolyteEntry::selectAlbuminUnit(AlbuminUnit unit)
{
    if (unit == albuminUnit())
        return false;
    if (m_electrolytes.albumin)
        *m_electrolytes.albumin = convertAlbumin(*m_electrolytes.albumin, albuminUnit(), unit);
    m_electrolytes.albuminUnit = unit;
    return true;
}

void ElectrolyteEntry::restoreAlbuminUnit(std::string_view stored)
{
    // An empty or unknown name falls back to g/L; selectAlbuminUnit's false, when that unit is
    // already in force, needs nothing more.
    selectAlbuminUnit(albuminUnitNamed(stored).value_or(AlbuminUnit::GramsPerLitre));
}

std::optional<std::string_view> ElectrolyteEntry::storedAlbuminUnit() const
{
    if (albuminUnit() == AlbuminUnit::GramsPerLitre)
        return std::nullopt;
    return albuminUnitName(albuminUnit());
}

void ElectrolyteEntry::load(const Electrolytes &electrolytes)
{
    Electrolytes held = electrolytes;
    // Converted from the unit it was recorded in; set then restores the unit in force over
    // held.albuminUnit.
    if (held.albumin)
        held.albumin = convertAlbumin(*held.albumin, held.albuminUnit, albuminUnit());
    set(held);
}

void ElectrolyteEntry::caseGenerated(const std::optional<Electrolytes> &drawn)
{
    // With nothing drawn, every field is cleared to a default Electrolytes.
    load(drawn.value_or(Electrolytes{}));
}

ElectrolyteEntry::Assessed ElectrolyteEntry::assessed() const
{
    // Nothing is assessed from a refused electrolyte.
    const std::optional<ElectrolyteFailure> refused = validateElectrolytes(m_electrolytes);
    // A refused entry yields empty electrolytes together with the reason.
    return {refused ? Electrolytes{} : m_electrolytes, refused};
}

} // namespace halvex
