#pragma once

// What each pressure unit shows in the window besides its caption: the
// pressure fields' step and maxima. The normal values and ranges are computed
// (engine/NormalValues.h).

#include "engine/Presentation.h"

#include <QString>

struct UnitPresentation {
    halvex::PressureUnit unit;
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

inline constexpr UnitPresentation kMmHgPresentation{halvex::PressureUnit::MmHg, 1, 400, 700};
inline constexpr UnitPresentation kKpaPresentation{halvex::PressureUnit::Kpa, 0.1, 53, 93};

constexpr const UnitPresentation &unitPresentation(halvex::PressureUnit unit)
{
    return unit == halvex::PressureUnit::MmHg ? kMmHgPresentation : kKpaPresentation;
}
