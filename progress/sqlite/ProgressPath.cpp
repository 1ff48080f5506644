/*
 * Gives HALVEX_PROGRESS_DB's value when it is set and non-empty, else progress.sqlite inside the
 * writable application data folder.
 */
#include "progress/sqlite/ProgressPath.h"

#include <QDir>
#include <QStandardPaths>

QString defaultProgressPath()
{
    const QString chosen = qEnvironmentVariable("HALVEX_PROGRESS_DB");
    if (!chosen.isEmpty())
        return chosen;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("progress.sqlite"));
}
