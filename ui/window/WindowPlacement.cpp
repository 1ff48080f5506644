/*
 * Chooses the window's size and corner from the stored placement, the design and the screen's free
 * area.
 */
#include "ui/window/WindowPlacement.h"

WindowPlacement placeWindow(const std::optional<WindowPlacement> &stored, QSize designed, QSize minimum,
                            const QRect &available)
{
    const QSize wanted = stored && stored->size.isValid() ? stored->size : designed;
    const QSize room = available.size() - kFrameAllowance;
    // Example: a stored 2000x1200 on a 1920x1040 area becomes 1912x1000, and is then raised to at
    // least the minimum.
    const QSize size = wanted.boundedTo(room).expandedTo(minimum);
    // A kept position stands while the whole frame, title bar included, is on the screen.
    const QRect frame(stored ? stored->topLeft : QPoint(), size + kFrameAllowance);
    const QPoint topLeft = stored && available.contains(frame)
                               ? stored->topLeft
                               : available.center() - QRect(QPoint(), size + kFrameAllowance).center();
    return {topLeft, size, stored && stored->maximized};
}
