#pragma once

// The values a question shows, read back from its table as a student reads
// them: each row's caption and the number before its unit.

#include <QMap>
#include <QRegularExpression>
#include <QString>

namespace halvex::shown {

inline QMap<QString, QString> valuesOf(const QString &questionHtml)
{
    static const QRegularExpression row(QStringLiteral("<tr><th>([^<]+)</th><td>([^< ]+)[^<]*</td></tr>"));
    QMap<QString, QString> values;
    for (const QRegularExpressionMatch &match : row.globalMatch(questionHtml))
        values.insert(match.captured(1), match.captured(2));
    return values;
}

} // namespace halvex::shown
