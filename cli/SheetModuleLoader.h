#pragma once

// Finds the sheet module from the program's own place and loads it. Once
// loaded, it stays loaded: the functions it gives live in it.

#include "cli/SheetModule.h"

#include <QString>

namespace halvex::cli {

struct LoadedSheetModule {
    MakeSheetApplication *makeApplication = nullptr;
    WriteSheet *write = nullptr;
    QString failure; // why it could not be loaded, when it could not
};

// Where the module is, the way from the program's folder to the program
// folder being written in when the build is configured, as the install lays
// them out (and the build tree too). Needs the application.
QString sheetModulePath();

// The module at `path`, loaded if need be.
LoadedSheetModule loadSheetModule(const QString &path);

} // namespace halvex::cli
