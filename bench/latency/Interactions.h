#pragma once

// Every interaction the latency bench times, driven on the real main window
// as a user drives it: the visible side-bar items, buttons and keys clicked.
// The window is made as the program makes it, its settings in the folder
// QSettings is pointed at, its help books and printing module those given.

#include "Stopwatch.h"

#include <QString>

struct BenchPaths {
    QString programFolder; // holds Help/
    QString printingModule;
    QString scratch; // where the review is saved
};

// Runs the interactions once, in order, on a new window; false, with a message
// on the error stream, if the window did not behave as a user would see it.
bool runInteractions(const BenchPaths &paths, Stopwatch &stopwatch);
