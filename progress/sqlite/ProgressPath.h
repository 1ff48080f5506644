#pragma once

// Where the window keeps the progress history: the file HALVEX_PROGRESS_DB
// names when it is set and not empty, else progress.sqlite in the program's
// data folder (QStandardPaths::AppDataLocation).

#include <QString>

QString defaultProgressPath();
