/*
 * Wraps each line longer than kHelpWidth at spaces, dropping the space at each break.
 */
#include "cli/HelpText.h"

#include <QStringList>

namespace halvex::cli {

QString wrappedHelp(const QString &text)
{
    QStringList lines;
    for (QString line : text.split(u'\n')) {
        while (line.size() > kHelpWidth) {
            qsizetype cut = line.lastIndexOf(u' ', kHelpWidth);
            // No usable space within the width, so the break goes after the overlong word instead.
            if (cut <= 0)
                cut = line.indexOf(u' ', kHelpWidth);
            if (cut <= 0)
                break;
            lines << line.left(cut);
            line = line.mid(cut + 1);
        }
        lines << line;
    }
    return lines.join(u'\n');
}

} // namespace halvex::cli
