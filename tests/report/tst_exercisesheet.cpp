/*
 * Tests the exercise sheet's report. A sheet is filled from a seeded generator, laid out into
 * pages, and each page's placed bands are summarised to check row counts, row order and that
 * listing and answer rows never share a page. Other tests check the listing and answer tables:
 * pressure decimals by unit, the locale's decimal separator, the language of the answers, and the
 * electrolyte columns with their gap text. The last tests check that PDF rendering keeps the
 * chosen paper and the device's orientation. init sets the default locale back to C before every
 * test, so a test that changes the locale cannot affect the tests after it.
 */
#include "engine/GapExplanation.h"
#include "engine/Presentation.h"
#include "engine/SampleGenerator.h"
#include "report/ExerciseSheet.h"
#include "report/ReportLayout.h"
#include "report/ReportPainter.h"

#include <QBuffer>
#include <QLocale>
#include <QPdfWriter>
#include <QTest>

namespace {

// What one laid-out page holds, as counted by summarise. Row numbers are stored from 1 so they can
// be compared directly with the expected numbering.
struct PageSummary {
    int headers = 0;
    QList<int> listingRows; // row numbers, from 1
    QList<int> answerRows;
    bool startsWithHeader = false;
};

// For each page, counts header bands and files every other band's row number, plus one, as a
// listing row when its section is 0 and as an answer row otherwise.
QList<PageSummary> summarise(const std::vector<LaidOutPage> &pages)
{
    QList<PageSummary> summaries;
    for (const LaidOutPage &page : pages) {
        PageSummary summary;
        // The empty check comes first, so a page with no bands reports false instead of reading
        // front() of an empty list.
        summary.startsWithHeader = !page.bands.empty() && page.bands.front().kind == PlacedBand::Kind::Header;
        for (const PlacedBand &band : page.bands) {
            if (band.kind == PlacedBand::Kind::Header)
                ++summary.headers;
            else
                (band.section == 0 ? summary.listingRows : summary.answerRows) << band.row + 1;
        }
        summaries << summary;
    }
    return summaries;
}

// Builds a sheet with no image and fills it with count cases in the named units and language.
// Tests that compare two sheets pass the same seed to both calls.
ExerciseSheet filledSheet(int count, const char *units = "MMHG", const char *language = "ENGLISH",
                          std::uint32_t seed = 5)
{
    ExerciseSheet sheet(QImage(), QStringLiteral("www.example.org"));
    halvex::TABG abg(halvex::countingSeeds(seed));
    sheet.fill(abg, count, halvex::Presentation{halvex::pressureUnitNamed(units), language});
    return sheet;
}

} // namespace

class TestExerciseSheet : public QObject {
    Q_OBJECT

private slots:
    // A C default locale gives '.' as the decimal separator, which the format patterns below
    // expect; userDecimalSeparator changes the locale, and this resets it.
    void init() { QLocale::setDefault(QLocale::c()); }
    void pages_data();
    void pages();
    void bandsStayInsideTheRegion();
    void formats_data();
    void formats();
    void userDecimalSeparator();
    void answersInTheLanguage();
    void everyRunStartsAgainAtOne();
    void electrolytesBesideTheSameGases();
    void answersAreCutTo60Characters();
    void paperAsChosen_data();
    void paperAsChosen();
    void theDevicesOrientationIsKept_data();
    void theDevicesOrientationIsKept();
};

void TestExerciseSheet::pages_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("listingPerPage");
    QTest::addColumn<QList<int>>("answersPerPage");

    // 42 rows fit under the listing header, 47 under the answer header.
    QTest::newRow("one") << 1 << QList<int>{1} << QList<int>{1};
    // Ten rows fit on a single page in each section.
    QTest::newRow("ten") << 10 << QList<int>{10} << QList<int>{10};
    // Exactly one full listing page, with no overflow page.
    QTest::newRow("one full listing page") << 42 << QList<int>{42} << QList<int>{42};
    // The 43rd listing row spills onto a second page, while all 43 answers still fit under the
    // 47-row answer page.
    QTest::newRow("one more") << 43 << QList<int>{42, 1} << QList<int>{43};
    // 100 listing rows split as 42+42+16, and 100 answers as 47+47+6, for six pages in all.
    QTest::newRow("a hundred") << 100 << QList<int>{42, 42, 16} << QList<int>{47, 47, 6};
}

void TestExerciseSheet::pages()
{
    QFETCH(int, count);
    QFETCH(QList<int>, listingPerPage);
    QFETCH(QList<int>, answersPerPage);

    const ExerciseSheet sheet = filledSheet(count);
    const QList<PageSummary> pages = summarise(layOutReport(sheet.report()));
    // The page count is the listing pages plus the answer pages, e.g. 3+3 for a hundred.
    QCOMPARE(pages.size(), listingPerPage.size() + answersPerPage.size());

    int nextListing = 1;
    int nextAnswer = 1;
    for (int i = 0; i < pages.size(); ++i) {
        const PageSummary &page = pages[i];
        QVERIFY(page.startsWithHeader);
        QCOMPARE(page.headers, 1); // each page carries exactly its section's header
        // All listing pages come first, so any index below the listing page count is a listing
        // page.
        const bool listingPage = i < listingPerPage.size();
        // The answers begin on a page of their own: no page mixes the two.
        QVERIFY(listingPage ? page.answerRows.isEmpty() : page.listingRows.isEmpty());
        const QList<int> &rows = listingPage ? page.listingRows : page.answerRows;
        // Answer pages are indexed from the first page after the listing, hence the subtraction.
        QCOMPARE(rows.size(), listingPage ? listingPerPage[i] : answersPerPage[i - listingPerPage.size()]);
        // The counters carry across pages, so rows must continue with no gaps or repeats from one
        // page to the next.
        for (int row : rows)
            QCOMPARE(row, listingPage ? nextListing++ : nextAnswer++);
    }
    // Every row from 1 to count must have appeared once in each section.
    QCOMPARE(nextListing - 1, count);
    QCOMPARE(nextAnswer - 1, count);
}

void TestExerciseSheet::bandsStayInsideTheRegion()
{
    // 300 rows force many page breaks in both sections.
    const ExerciseSheet sheet = filledSheet(300);
    const Report report = sheet.report();
    for (const LaidOutPage &page : layOutReport(report)) {
        for (const PlacedBand &band : page.bands) {
            // band.section indexes the definition's sections, and header and row bands each take
            // their section's own height.
            const ReportSection &section = report.definition.sections[std::size_t(band.section)];
            const double height = band.kind == PlacedBand::Kind::Header ? section.header.height : section.row.height;
            // The 1e-9 margin absorbs floating-point error in the summed band tops.
            QVERIFY(band.top + height <= report.definition.region.height() + 1e-9);
        }
    }
}

void TestExerciseSheet::formats_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("pressureDecimals");

    // The caption written for the pressure fields and the decimals of those fields both follow the
    // unit: none for mmHg, one for kPa.
    QTest::newRow("mmHg") << "MMHG"
                          << "(mmHg)" << 0;
    QTest::newRow("kPa") << "KPA"
                         << "(KPA)" << 1;
}

void TestExerciseSheet::formats()
{
    QFETCH(QString, units);
    QFETCH(QString, caption);
    QFETCH(int, pressureDecimals);

    const ExerciseSheet sheet = filledSheet(50, qPrintable(units));
    QCOMPARE(sheet.parameters().value("PACO2"), caption);
    QCOMPARE(sheet.parameters().value("PAO2"), caption);
    const DataTable &list = sheet.tblABGList();
    for (int row = 0; row < list.rowCount(); ++row) {
        // ABGCode numbers the rows from 1.
        QCOMPARE(list.displayText(row, "ABGCode"), QString::number(row + 1));
        // pH shows two decimals with a point under the C locale.
        QVERIFY(list.displayText(row, "PH").contains(QRegularExpression("^7\\.\\d\\d$")));
        for (const char *pressure : {"PACO2", "PAO2"}) {
            const QString text = list.displayText(row, pressure);
            const QString pattern = pressureDecimals == 0 ? "^\\d+$" : "^\\d+\\.\\d$";
            QVERIFY2(text.contains(QRegularExpression(pattern)), qPrintable(text));
        }
        // These fields stay whole numbers in either unit.
        for (const char *whole : {"HCO3", "AGE", "FIO2"})
            QVERIFY(list.displayText(row, whole).contains(QRegularExpression("^\\d+$")));
    }
}

void TestExerciseSheet::userDecimalSeparator()
{
    // The French locale uses a comma as its decimal separator; init restores C for the next test.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const ExerciseSheet sheet = filledSheet(3, "KPA");
    QVERIFY(sheet.tblABGList().displayText(0, "PH").contains(QRegularExpression("^7,\\d\\d$")));
    // kPa is chosen because its pressures carry a decimal, so the separator appears in them.
    QVERIFY(sheet.tblABGList().displayText(0, "PACO2").contains(','));
}

void TestExerciseSheet::answersInTheLanguage()
{
    // The same seed gives both sheets the same cases, so only the language differs, and each
    // French answer must differ from the English one in the same row.
    const ExerciseSheet english = filledSheet(30, "MMHG", "ENGLISH", 77);
    const ExerciseSheet french = filledSheet(30, "MMHG", "FRENCH", 77);
    const QStringList englishNames{"Normal Acid/Base balance", "Uncompensated Respiratory Acidosis"};
    bool sawFrench = false;
    for (int row = 0; row < 30; ++row) {
        const QString answer = french.tblABGResults().displayText(row, "Result");
        QVERIFY(!answer.isEmpty());
        QVERIFY(answer != english.tblABGResults().displayText(row, "Result"));
        // At least one of the 30 answers must hold one of these French phrases.
        sawFrench = sawFrench || answer.contains(QString::fromUtf8("Compensée")) || answer.contains("Base/Acide");
    }
    QVERIFY(sawFrench);
}

void TestExerciseSheet::everyRunStartsAgainAtOne()
{
    ExerciseSheet sheet{QImage(), QString()};
    halvex::TABG abg(halvex::countingSeeds(1));
    sheet.fill(abg, 20, halvex::Presentation{});
    // A second fill replaces the rows of the first instead of appending to them: 3 rows remain and
    // numbering restarts at 1.
    sheet.fill(abg, 3, halvex::Presentation{});
    QCOMPARE(sheet.tblABGList().rowCount(), 3);
    QCOMPARE(sheet.tblABGResults().rowCount(), 3);
    QCOMPARE(sheet.tblABGList().displayText(0, "ABGCode"), QString("1"));
}

// With electrolytes the blood gases are the same; each has Na, Cl and albumin
// in their ranges and its gap under its answer, as the engine reads it.
void TestExerciseSheet::electrolytesBesideTheSameGases()
{
    ExerciseSheet plain{QImage(), QString()};
    ExerciseSheet with{QImage(), QString()};
    // Two generators with the same seed draw the same cases, so turning on electrolytes must leave
    // the gas fields unchanged.
    halvex::TABG first(halvex::countingSeeds(31));
    halvex::TABG second(halvex::countingSeeds(31));
    plain.fill(first, 40, halvex::Presentation{});
    with.fill(second, 40, halvex::Presentation{}, {.electrolytes = true});
    for (int row = 0; row < 40; ++row) {
        for (const char *field : {"PH", "PACO2", "PAO2", "HCO3", "AGE", "FIO2"})
            QCOMPARE(with.tblABGList().displayText(row, field), plain.tblABGList().displayText(row, field));
        const double na = with.tblABGList().value(row, "NA").toDouble();
        const double cl = with.tblABGList().value(row, "CL").toDouble();
        const double albumin = with.tblABGList().value(row, "ALB").toDouble();
        QVERIFY(na >= 100 && na <= 180 && cl >= 60 && cl <= 140 && albumin >= 5 && albumin <= 60);
        // Rebuilds the electrolytes from the listed values in g/L and recomputes the engine's
        // English gap summary; the answer's Gap text must match it exactly.
        const halvex::Electrolytes drawn{na, cl, albumin, halvex::AlbuminUnit::GramsPerLitre};
        const double hco3 = with.tblABGList().value(row, "HCO3").toDouble();
        QCOMPARE(with.tblABGResults().displayText(row, "Gap"),
                 QString::fromStdString(halvex::gapSummary(hco3, drawn, "ENGLISH")));
        QVERIFY(with.tblABGResults().displayText(row, "Gap").startsWith("Anion gap "));
        // Without electrolytes the Gap column stays empty.
        QVERIFY(plain.tblABGResults().displayText(row, "Gap").isEmpty());
    }
    // The sheet's pages show them: the listing's columns and the gap under an answer.
    const QString pages = [&] {
        // Joins every page's text with newlines, so the checks below search all pages at once.
        QString text;
        for (const LaidOutPage &page : layOutReport(with.report()))
            text += reportPageText(with.report(), page) + u'\n';
        return text;
    }();
    // The column caption, the albumin unit and the gap text must each appear somewhere in the
    // laid-out pages.
    QVERIFY(pages.contains("Na") && pages.contains("(g/L)") && pages.contains("Anion gap "));
}

void TestExerciseSheet::answersAreCutTo60Characters()
{
    // A table built directly, apart from any sheet, to test only the length limit.
    DataTable answers({"ABGCode", "Result"});
    answers.setMaximumLength("Result", 60);
    answers.append({1, QString(75, u'x')});
    // A 75-character value is cut to the 60-character limit when it is displayed.
    QCOMPARE(answers.displayText(0, "Result").size(), 60);
}

void TestExerciseSheet::paperAsChosen_data()
{
    QTest::addColumn<int>("paper");
    // The paper id is carried as an int in the data column and cast back in the test.
    QTest::newRow("A4") << int(QPageSize::A4);
    QTest::newRow("Letter") << int(QPageSize::Letter);
}

// The PDF's pages are of the paper chosen, and the sheet's bands stay on them.
void TestExerciseSheet::paperAsChosen()
{
    QFETCH(int, paper);

    ExerciseSheet sheet(QImage(), QStringLiteral("www.example.org"));
    halvex::TABG abg(halvex::countingSeeds(5));
    // Every option is turned on, so the fullest layout must still fit the chosen paper.
    sheet.fill(abg, 100, halvex::Presentation{},
               {.explained = true, .electrolytes = true, .paper = QPageSize::PageSizeId(paper)});
    const Report report = sheet.report();
    const QSizeF size = report.definition.pageSize;
    // The printable region must lie inside the page.
    QVERIFY(QRectF(QPointF(0, 0), size).contains(report.definition.region));
    // The PDF is written to an in-memory buffer, so no file is created.
    QBuffer pdf;
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    QPdfWriter writer(&pdf);
    QVERIFY(renderReport(writer, report));
    QCOMPARE(int(writer.pageLayout().pageSize().id()), paper);
}

void TestExerciseSheet::theDevicesOrientationIsKept_data()
{
    QTest::addColumn<int>("orientation");
    QTest::newRow("portrait") << int(QPageLayout::Portrait);
    QTest::newRow("landscape, as chosen for the printer") << int(QPageLayout::Landscape);
}

void TestExerciseSheet::theDevicesOrientationIsKept()
{
    QFETCH(int, orientation);

    const ExerciseSheet sheet = filledSheet(3);
    QBuffer pdf;
    QVERIFY(pdf.open(QIODevice::WriteOnly));
    QPdfWriter writer(&pdf);
    // The orientation is set before rendering; renderReport must keep it.
    writer.setPageOrientation(QPageLayout::Orientation(orientation));
    QVERIFY(renderReport(writer, sheet.report()));
    QCOMPARE(int(writer.pageLayout().orientation()), orientation);
    // With the default fill options, the writer ends on Letter paper.
    QCOMPARE(writer.pageLayout().pageSize().id(), QPageSize::Letter);
}

QTEST_MAIN(TestExerciseSheet)
#include "tst_exercisesheet.moc"
