#pragma once

// Where the main window opens: the size and position kept from the last
// close when they still suit the screen, else the designed size, centred.
// A window never opens larger than the screen's free area, frame included.

#include "settings/FormSettings.h"

#include <QRect>

#include <optional>

using WindowPlacement = FormSettings::Placement;

// Room kept around the client area for a window manager's frame: its borders and title bar.
inline constexpr QSize kFrameAllowance{8, 40};

// `stored` as the settings hold it, if at all; `available` the free area of the screen the window opens on.
WindowPlacement placeWindow(const std::optional<WindowPlacement> &stored, QSize designed, QSize minimum,
                            const QRect &available);
