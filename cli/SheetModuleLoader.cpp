/*
 * Finds the sheet module beside the executable and looks up its two exported functions by name,
 * reporting QLibrary's error when either is missing.
 */
#include "cli/SheetModuleLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace halvex::cli {

QString sheetModulePath()
{
    // The configured relative path is joined to the executable's folder and then normalised.
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(HALVEX_SHEET_MODULE)));
}

LoadedSheetModule loadSheetModule(const QString &path)
{
    QLibrary module(path);
    LoadedSheetModule loaded{
        .makeApplication = reinterpret_cast<MakeSheetApplication *>(module.resolve(kMakeSheetApplication)),
        .write = reinterpret_cast<WriteSheet *>(module.resolve(kWriteSheet)),
        .failure = {},
    };
    // A module lacking either function yields two null pointers and QLibrary's error.
    if (!loaded.makeApplication || !loaded.write)
        loaded = {.makeApplication = nullptr, .write = nullptr, .failure = module.errorString()};
    return loaded;
}

} // namespace halvex::cli
