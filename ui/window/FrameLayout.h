#pragma once

// Where the areas of the main window's frame stand: the title strip over the
// side bar and the main area (the input panel over the page stack), the
// status line under them. The areas are placed, not laid out, for the central
// widget's size (the window's without the status line).

#include <QRect>
#include <QSize>

inline constexpr int kStatusHeight = 19;

struct FrameAreas {
    QRect titleStrip;
    QRect title; // within the title strip
    QRect sideBar;
    QRect main;
    QRect input;   // within the main area
    QRect details; // within the main area
};

// The title strip spans the width, the side bar and the pages take the height,
// and the pages the width; a narrow window takes the few pixels it lacks from
// the side bar.
FrameAreas frameAreas(QSize central);
// The window's client size when it first opens: the design's, taller where the
// side bar needs it to show every group expanded, up to 600 pixels: past that,
// the side bar scrolls.
QSize openingClientSize(int sideBarHeight);
// Small enough for a 1600 x 900 screen at twice the size, with room for the frame.
QSize minimumClientSize();
// The room the pages were designed for; a smaller details area scrolls them.
QSize leastPagesSize();
