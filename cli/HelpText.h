#pragma once

// The help's own paragraphs, wrapped as Qt wraps the options' descriptions: at
// word boundaries, in lines of at most 80 characters.

#include <QString>

namespace halvex::cli {

inline constexpr qsizetype kHelpWidth = 80;

// Each line of the text longer than kHelpWidth broken at the last space that
// lets it fit (a word longer than a line stands alone); shorter lines, their
// indentation included, as they are.
QString wrappedHelp(const QString &text);

} // namespace halvex::cli
