/*
 * Checks every entry of the own, explanation and question text tables. One data row is built per
 * entry, and each entry must have non-empty English and French text that fill in the same
 * placeholders. The entry's lookup function must give the English text for "ENGLISH", the French
 * text for the mixed-case "FrEnCh", and the English text again for a name with a leading blank.
 */
#include "language/ExplanationTexts.h"
#include "language/OwnTexts.h"
#include "questionbank/QuestionTexts.h"

#include <QRegularExpression>
#include <QTest>

#include <span>

using namespace halvex;

namespace {

// A string_view need not end in a null byte, so the length is passed explicitly instead of relying
// on a terminator.
QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The places a caller fills in: "%1", "%2"... and any "{name}".
QStringList placeholders(const QString &text)
{
    // Matches numbered markers and brace names that start with a letter or underscore; a lone "%"
    // or "{1}" is not counted.
    static const QRegularExpression placeholder(QStringLiteral(R"(%\d+|\{[A-Za-z_][A-Za-z0-9_]*\})"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found << match.captured();
    // Sorting and removing duplicates compares the sets only: "%2 de %1" and "%1 to %2, %2" give
    // the same list, so a translation may reorder or repeat markers.
    found.sort();
    found.removeDuplicates();
    return found;
}

// Adds one row per table entry, named by table, index and the first 40 characters of the English
// text, so a failure points at the entry. The three lookups test how the language name is matched:
// exact, in mixed case, and with a leading blank.
template <typename Key>
void addRows(const char *table, std::span<const BilingualText<Key>> rows,
             std::string_view (*lookUp)(Key, std::string_view))
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const BilingualText<Key> &row = rows[i];
        const QString english = fromView(row.english);
        QTest::addRow("%s %zu: %s", table, i, qPrintable(english.left(40)))
            << english << fromView(row.french) << fromView(lookUp(row.key, "ENGLISH"))
            << fromView(lookUp(row.key, "FrEnCh")) << fromView(lookUp(row.key, " FRENCH"));
    }
}

} // namespace

class TestBilingualTexts : public QObject {
    Q_OBJECT

private slots:
    void everyTextInBothLanguages_data();
    void everyTextInBothLanguages();
};

void TestBilingualTexts::everyTextInBothLanguages_data()
{
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    QTest::addColumn<QString>("inEnglish");
    QTest::addColumn<QString>("inFrench");
    QTest::addColumn<QString>("inNoLanguage");
    addRows<OwnText>("own", ownTexts(), ownText);
    addRows<ExplanationText>("explanation", explanationTexts(), explanationText);
    addRows<QuestionText>("question", questionTexts(), questionText);
}

void TestBilingualTexts::everyTextInBothLanguages()
{
    QFETCH(QString, english);
    QFETCH(QString, french);
    QFETCH(QString, inEnglish);
    QFETCH(QString, inFrench);
    QFETCH(QString, inNoLanguage);

    QVERIFY2(!english.trimmed().isEmpty(), "the English text is empty");
    QVERIFY2(!french.trimmed().isEmpty(), "the French text is empty");
    // Placeholders must match as sets so that a caller's arguments fill the same places in either
    // language.
    QCOMPARE(placeholders(french), placeholders(english));
    QCOMPARE(inEnglish, english);
    QCOMPARE(inFrench, french);
    // A language name with a leading blank is expected to give the English text, not an empty
    // string.
    QCOMPARE(inNoLanguage, english);
}

QTEST_APPLESS_MAIN(TestBilingualTexts)
#include "tst_bilingualtexts.moc"
