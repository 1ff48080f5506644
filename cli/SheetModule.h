#pragma once

// The sheet module: the exercise sheet drawn as PDF, with the graphical part of
// Qt it needs, in a library of its own that halvex-cli loads for `sheet` alone,
// so that its other commands start with Qt's core only. It lives in the
// program's folder, the printing module's (cmake/ProgramFolder.cmake). These
// are the two functions it exports, and what the command line asks of it.

#include "engine/Presentation.h"
#include "engine/RandomSource.h"

#include <QString>

class QCoreApplication;

namespace halvex::cli {

// The paper of a sheet: the one asked for, or the locale's.
enum class SheetPaper { Locale, A4, Letter };

struct SheetRequest {
    int rows = 1;
    Presentation presentation;
    bool explained = false;
    bool electrolytes = false;
    bool realistic = false;
    SheetPaper paper = SheetPaper::Locale;
    SeedSource seeds = clockSeed;
    QString target; // the PDF file to write
};

// The program's application, a graphical one that draws off any screen.
using MakeSheetApplication = QCoreApplication *(int &argc, char **argv);
// Draws the sheet and writes it whole; false, and why in `failure`, when it could not.
using WriteSheet = bool(const SheetRequest &request, QString &failure);

inline constexpr char kMakeSheetApplication[] = "halvexMakeSheetApplication";
inline constexpr char kWriteSheet[] = "halvexWriteSheet";

} // namespace halvex::cli
