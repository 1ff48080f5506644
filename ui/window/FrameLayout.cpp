#include "ui/window/FrameLayout.h"

#include <algorithm>

namespace {

constexpr QSize kDesignedClientSize{807, 498};
constexpr int kTitleHeight = 49;
constexpr int kSideBarWidth = 185;
constexpr int kInputPanelHeight = 188;
// The window opens no taller than this.
constexpr int kTallestOpening = 600;
// The pages' content leaves room at the right for a scroll bar, so a window
// only too short scrolls them up and down, not sideways.
constexpr int kScrollBarRoom = 20;
// The input panel's controls are placed for its designed width.
constexpr int kInputPanelWidth = kDesignedClientSize.width() - kSideBarWidth;
constexpr int kNarrowestSideBar = 170;

} // namespace

FrameAreas frameAreas(QSize central)
{
    const int sideBarWidth = std::clamp(central.width() - kInputPanelWidth, kNarrowestSideBar, kSideBarWidth);
    const int bodyHeight = central.height() - kTitleHeight;
    const int mainWidth = central.width() - sideBarWidth;
    return {QRect(0, 0, central.width(), kTitleHeight),
            QRect(2, 2, central.width() - 4, kTitleHeight - 4),
            QRect(0, kTitleHeight, sideBarWidth, bodyHeight),
            QRect(sideBarWidth, kTitleHeight, mainWidth, bodyHeight),
            QRect(0, 0, mainWidth, kInputPanelHeight),
            QRect(0, kInputPanelHeight, mainWidth - 2, bodyHeight - kInputPanelHeight - 2)};
}

QSize openingClientSize(int sideBarHeight)
{
    const int bodyHeight = std::clamp(sideBarHeight, kDesignedClientSize.height() - kTitleHeight - kStatusHeight,
                                      kTallestOpening - kTitleHeight - kStatusHeight);
    return {kDesignedClientSize.width(), kTitleHeight + bodyHeight + kStatusHeight};
}

QSize minimumClientSize()
{
    return {kNarrowestSideBar + kInputPanelWidth, kTitleHeight + kInputPanelHeight + 100 + kStatusHeight};
}

QSize leastPagesSize()
{
    return {kDesignedClientSize.width() - kSideBarWidth - 2 - kScrollBarRoom,
            kDesignedClientSize.height() - kTitleHeight - kStatusHeight - kInputPanelHeight - 2};
}
