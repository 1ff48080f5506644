#pragma once

// What each pressure unit shows in the window besides its caption: the normal
// values, and the pressure fields' step and maxima. The ranges are computed
// (engine/NormalValues.h).

#include "engine/Presentation.h"

#include <QString>

struct UnitPresentation {
    halvex::PressureUnit unit;
    const char *paco2Normal;
    const char *pao2Normal;
    double step;
    double paco2Maximum;
    double pao2Maximum;

    // Beside the fields and on the normal-values page: "mmHg" or "kpa".
    QString label() const
    {
        const std::string_view caption = halvex::unitCaption(unit);
        return QString::fromLatin1(caption.data(), qsizetype(caption.size()));
    }
};

// The normal values as the fields show them once converted: 90 mmHg is 12.0 kPa.
inline constexpr UnitPresentation kMmHgPresentation{halvex::PressureUnit::MmHg, "40", "90", 1, 400, 700};
inline constexpr UnitPresentation kKpaPresentation{halvex::PressureUnit::Kpa, "5.3", "12.0", 0.1, 53, 93};

constexpr const UnitPresentation &unitPresentation(halvex::PressureUnit unit)
{
    return unit == halvex::PressureUnit::MmHg ? kMmHgPresentation : kKpaPresentation;
}
