#pragma once

// The values a question shows, read back from its table as a student reads
// them: each row's caption and the number before its unit.

#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>

#include <utility>

namespace halvex::shown {

// Caption and number, row after row.
inline QList<std::pair<QString, QString>> rowsOf(const QString &questionHtml)
{
    static const QRegularExpression row(QStringLiteral("<tr><th>([^<]+)</th><td>([^< ]+)[^<]*</td></tr>"));
    QList<std::pair<QString, QString>> rows;
    for (const QRegularExpressionMatch &match : row.globalMatch(questionHtml))
        rows.append({match.captured(1), match.captured(2)});
    return rows;
}

// The numbers by their captions.
inline QMap<QString, QString> valuesOf(const QString &questionHtml)
{
    QMap<QString, QString> values;
    for (const auto &[caption, number] : rowsOf(questionHtml))
        values.insert(caption, number);
    return values;
}

} // namespace halvex::shown
