/*
 * Exercises the command line's commands, mostly through the run helper, whose Run gives the
 * output's lines, the standard error and the status. The built executable at HALVEX_CLI_PATH is
 * used where exit codes, files on disk or PDFs are checked. assess's output is compared with the
 * header constants below: the blood-gas fields echoed, the electrolytes when a row has them, the
 * verdict's columns and, with --explain, 21 more. Many tests compare two runs rather than fixed
 * text: the same seed twice, mmHg against kPa, with and without electrolytes, commas against
 * semicolons, a dash against no file.
 */
#include "cli/CommandLine.h"
#include "csv/CsvReader.h"
#include "tests/support/CommandLineRun.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

using namespace halvex;
using namespace halvex::cli;

namespace {

// assess's columns without electrolytes are the six input fields echoed, then outcome, category
// code, acid-base text, oxygenation text and message: 11 in all, so --explain's reason is field
// 11.
const QString kAssessHeader = "pH,PaCO2,PaO2,HCO3,FiO2,Age,outcome,category_code,acid_base,oxygenation,message";
// When the layout has electrolytes, Na, Cl and Albumin are echoed after Age. The outcome moves
// from field 6 to field 9, for 14 columns.
const QString kAssessElectrolytesHeader =
    "pH,PaCO2,PaO2,HCO3,FiO2,Age,Na,Cl,Albumin,outcome,category_code,acid_base,oxygenation,message";
// --explain appends these to either assess header, hence the leading comma. There are 21 names, so
// a row has 11 + 21 = 32 fields without electrolytes and 14 + 21 = 35 with them. In the 32-field
// row, fits is field 19 and aa_verdict field 21. In the 35-field row, corrected_gap is 27,
// gap_verdict 30 and delta_verdict 31.
const QString kExplainedHeader = ",reason,expected_low,expected_high,compensation,aa_gradient,aa_expected,pf_ratio,"
                                 "hh_ph,fits,acuity,aa_verdict,pf_band,anion_gap,corrected_gap,delta_ratio,"
                                 "corrected_hco3,gap_verdict,delta_verdict,sbe,sbe_band,sbe_expected";
// generate puts variant and category before the six blood-gas fields, so pH is field 3 and Age
// field 8.
const QString kGenerateHeader = "variant,category_code,category,pH,PaCO2,PaO2,HCO3,FiO2,Age";
// In kPa the pressure columns name their unit.
const QString kAssessKpaHeader =
    "pH,PaCO2_kPa,PaO2_kPa,HCO3,FiO2,Age,outcome,category_code,acid_base,oxygenation,message";
// Only the A-a gradient's two columns and the P/F ratio are renamed in kPa; the other names match
// kExplainedHeader.
const QString kExplainedKpaHeader = ",reason,expected_low,expected_high,compensation,aa_gradient_kPa,aa_expected_kPa,"
                                    "pf_ratio_kPa,hh_ph,fits,acuity,aa_verdict,pf_band,anion_gap,corrected_gap,"
                                    "delta_ratio,corrected_hco3,gap_verdict,delta_verdict,sbe,sbe_band,sbe_expected";
const QString kGenerateKpaHeader = "variant,category_code,category,pH,PaCO2_kPa,PaO2_kPa,HCO3,FiO2,Age";

// The fields of one written record, as a CSV reader meets them.
QStringList fieldsOf(const QString &line)
{
    // Parses one record with CsvReader's default separator, so a quoted field holding commas, such
    // as a message, stays whole, unlike with QString::split. The list is empty when the reader
    // yields no record.
    std::istringstream written(line.toStdString());
    CsvReader reader(written);
    CsvRecord record;
    QStringList fields;
    if (reader.next(record)) {
        for (const std::string &field : record.fields)
            fields << QString::fromStdString(field);
    }
    return fields;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void assessRows_data();
    void assessRows();
    void assessWritesValidUtf8_data();
    void assessWritesValidUtf8();
    void assessKeepsEveryRowInOrder();
    void assessHeaderAndBlankLines();
    void assessInKpaAndFrench();
    void assessEmptyInput();
    void assessExplained_data();
    void assessExplained();
    void assessReadsNamedColumns();
    void assessWithAHeader_data();
    void assessWithAHeader();
    void headerConflicts_data();
    void headerConflicts();
    void generatedInKpaAssessedAsInMmHg_data();
    void generatedInKpaAssessedAsInMmHg();
    void assessExplainsTheAnionGap_data();
    void assessExplainsTheAnionGap();
    void generatedElectrolytesFitTheirCase();
    void explainReadsTheGap();
    void explainWritesABlockARow();
    void generateRealistic();
    void generateIsReproducibleWithASeed();
    void generateByCategoryAndVariant();
    void generateInKpa();
    void assessEchoesTheElectrolytes_data();
    void assessEchoesTheElectrolytes();
    void generateInFrench_data();
    void generateInFrench();
    void semicolonsAndDecimalCommas_data();
    void semicolonsAndDecimalCommas();
    void semicolonsExplained();
    void explainQuotesTheValues_data();
    void explainQuotesTheValues();
    void aDashReadsStandardInput_data();
    void aDashReadsStandardInput();
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion();
    void helpWrapsAtWordBoundaries_data();
    void helpWrapsAtWordBoundaries();
    void processExitCodesAndFiles();
    void exportFailuresLeaveFilesAlone_data();
    void exportFailuresLeaveFilesAlone();
    void sheetAsPdf();
    void sheetWithReasons();
    void sheetPaperAndTitle_data();
    void sheetPaperAndTitle();
};

// Each row gives one input line, the whole data line assess must write for it, and the status.
// Question and full-compensation outcomes still give 0; an invalid row gives 1.
void TestCommandLine::assessRows_data()
{
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("output");
    QTest::addColumn<int>("status");

    QTest::newRow("initial values") << QByteArray("7.40,40,90,24,21,40")
                                    << "7.40,40,90,24,21,40,category,0,Normal Acid/Base balance,without Hypoxemia,"
                                    << 0;
    // An empty FiO2 and Age are accepted and echoed empty, and the row still gets a category.
    QTest::newRow("empty O2 and age") << QByteArray("7.25,50,90,18,,")
                                      << "7.25,50,90,18,,,category,7,Combined Respiratory and Metabolic Acidosis,"
                                         "without Hypoxemia,"
                                      << 0;
    // A normal PaCO2 and HCO3 with an acidic pH match no category. The outcome is "question", code
    // and texts are empty, and the message is quoted because it holds a comma.
    QTest::newRow("question") << QByteArray("7.30,40,90,24,21,40")
                              << "7.30,40,90,24,21,40,question,,,,\"A normal PaCO2 and HCO3, the pH is acidic?\"" << 0;
    QTest::newRow("full compensation")
        << QByteArray("7.40,30,90,18,21,40")
        << "7.40,30,90,18,21,40,full-compensation,,\"Fully Compensated Acid/Base, unknown compensation component\","
           "\"Refer to previous ABG to help determine, what is effecting the pH\","
        << 0;
    // Three fields are echoed as six, the missing three empty, before the message saying that
    // fields are empty.
    QTest::newRow("missing columns read as empty")
        << QByteArray("7.4,40,90") << "7.4,40,90,,,,invalid,,,,One or more fields are Empty!" << 1;
    // Ten fields: the echo keeps the first nine, the electrolyte layout, and leaves out the tenth.
    QTest::newRow("a tenth column") << QByteArray("7.4,40,90,24,21,40,140,100,40,x")
                                    << "7.4,40,90,24,21,40,140,100,40,invalid,,,,\"expected 6 to 9 columns, found 10\""
                                    << 1;
    QTest::newRow("electrolytes") << QByteArray("7.40,40,90,24,21,40,140,104,40")
                                  << "7.40,40,90,24,21,40,140,104,40,category,0,Normal Acid/Base balance,"
                                     "without Hypoxemia,"
                                  << 0;
    QTest::newRow("Na not a number") << QByteArray("7.4,40,90,24,21,40,x")
                                     << "7.4,40,90,24,21,40,x,,,invalid,,,,Na is not a number: x" << 1;
    QTest::newRow("Cl out of range")
        << QByteArray("7.4,40,90,24,21,40,140,40")
        << "7.4,40,90,24,21,40,140,40,,invalid,,,,Cl is out of range!  Range: 60 to 140 mEq/L" << 1;
    // Albumin's range of 5 to 60 is in g/L unless --albumin-unit says otherwise, so 4.0 is out of
    // range here.
    QTest::newRow("albumin in g/L by default")
        << QByteArray("7.4,40,90,24,21,40,,,4.0")
        << "7.4,40,90,24,21,40,,,4.0,invalid,,,,Albumin is out of range!  Range: 5 to 60 g/L" << 1;
    QTest::newRow("not a number") << QByteArray("7.4,forty,90,24,21,40")
                                  << "7.4,forty,90,24,21,40,invalid,,,,PaCO2 is not a number: forty" << 1;
    // In a comma file, the quoted "7,4" is one field that is not a number. It is echoed quoted,
    // and so is the message that repeats it.
    QTest::newRow("comma decimal") << QByteArray("\"7,4\",40,90,24,21,40")
                                   << "\"7,4\",40,90,24,21,40,invalid,,,,\"pH is not a number: 7,4\"" << 1;
    QTest::newRow("nan is not a number") << QByteArray("7.4,40,nan,24,21,40")
                                         << "7.4,40,nan,24,21,40,invalid,,,,PaO2 is not a number: nan" << 1;
    QTest::newRow("out of range") << QByteArray("7.4,0,90,24,21,40")
                                  << "7.4,0,90,24,21,40,invalid,,,,PaCO2 is out of range!  Range: 0 to 400 mmHg" << 1;
    QTest::newRow("O2 out of range") << QByteArray("7.4,40,90,24,20,40")
                                     << "7.4,40,90,24,20,40,invalid,,,,O2(%) is out of range!  Range: 21 to 100 %" << 1;
    // Blanks around a number are tolerated when reading, and the echo keeps them as they were.
    QTest::newRow("blanks around numbers") << QByteArray(" 7.40 , 40,90 ,24,21,40")
                                           << " 7.40 , 40,90 ,24,21,40,category,0,Normal Acid/Base balance,"
                                              "without Hypoxemia,"
                                           << 0;
    // 5000 digits: the echo and the message keep only the first 100, and the message says the
    // field is cut short.
    QTest::newRow("a field too long to be a number")
        << "7.4," + QByteArray(5000, '4') + ",90,24,21,40"
        << "7.4," + QString(100, '4')
               + ",90,24,21,40,invalid,,,,a field is too long to be a number (more than 100 "
                 "characters); it is shown cut short"
        << 1;
    // 5001 fields: the echo keeps nine fields, "7.4" and eight empty ones, while the message gives
    // the real count.
    QTest::newRow("thousands of columns")
        << "7.4" + QByteArray(5000, ',') << "7.4,,,,,,,,,invalid,,,,\"expected 6 to 9 columns, found 5001\"" << 1;
    // The byte that is not UTF-8 becomes U+FFFD in both the echo and the message;
    // assessWritesValidUtf8 checks the bytes themselves.
    QTest::newRow("bytes that are not UTF-8") << QByteArray("7.4,4\xff,90,24,21,40")
                                              << QString::fromUtf8("7.4,4\uFFFD,90,24,21,40,invalid,,,,PaCO2 is not a "
                                                                   "number: 4\uFFFD")
                                              << 1;
    // The quote is never closed, so the field runs to the end of input and takes in the newline
    // the test appends. The echo quotes the field back with that newline in it.
    QTest::newRow("unterminated quote") << QByteArray("7.4,40,\"90,24,21,40")
                                        << "7.4,40,\"90,24,21,40\n\",,,,invalid,,,,unterminated quoted field" << 1;
}

void TestCommandLine::assessRows()
{
    QFETCH(QByteArray, row);
    QFETCH(QString, output);
    QFETCH(int, status);

    const Run result = run({"assess"}, row + "\n");
    // A row with more than the blood gas's columns has its electrolytes echoed.
    const QString header = fieldsOf(row).size() > 6 ? kAssessElectrolytesHeader : kAssessHeader;
    // The layout follows the fields fieldsOf finds: more than six gives the electrolyte header.
    // The unterminated-quote row reads as three fields, so it gets the plain header.
    QCOMPARE(result.lines, (QStringList{header, output}));
    QCOMPARE(result.status, status);
    // Even invalid rows leave standard error empty: what is wrong is written in the message
    // column.
    QVERIFY(result.errors.isEmpty());
}

void TestCommandLine::assessWritesValidUtf8_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QByteArray>("assessed");

    QTest::newRow("English") << "English"
                             << QByteArray("Uncompensated Respiratory Acidosis,Mild Hypoxemia (uncorrected)");
    QTest::newRow("French") << "French"
                            << QByteArray("Acidose Respiratoire Non Compens\xC3\xA9"
                                          "e,Hypoxemia l\xC3\xA9g\xC3\xA8re (Non Corrig\xC3\xA9)");
}

// Byte for byte, as a QString would hide them: a byte that is not UTF-8 is
// written as U+FFFD in the field echoed and in the message that quotes it,
// and the texts in the language asked for are written as they are.
void TestCommandLine::assessWritesValidUtf8()
{
    QFETCH(QString, language);
    QFETCH(QByteArray, assessed);

    // The input goes through runCommandLine and std streams, so the bytes written can be compared
    // without a QString, which would replace bad bytes by itself.
    std::istringstream in("7.4,4\xff,90,24,21,40\n7.20,60,50,24,50,70\n");
    std::ostringstream out;
    std::ostringstream err;
    QCOMPARE(runCommandLine({"halvex-cli", "assess", "--language", language}, in, out, err), 1);
    const QList<QByteArray> lines = QByteArray::fromStdString(out.str()).split('\n');
    // Four pieces: the header, two rows, and the empty piece after the last newline.
    QCOMPARE(lines.size(), 4);
    // Each record ends with "\r\n", so after a split on '\n' every line keeps a trailing "\r".
    QCOMPARE(lines[1], QByteArray("7.4,4\xEF\xBF\xBD,90,24,21,40,invalid,,,,PaCO2 is not a number: 4\xEF\xBF\xBD\r"));
    QCOMPARE(lines[2], "7.20,60,50,24,50,70,category,1," + assessed + ",\r");
}

void TestCommandLine::assessKeepsEveryRowInOrder()
{
    const Run result = run({"assess"}, "7.40,40,90,24,21,40\nbad\n7.30,40,90,24,21,40\n7.4,40,90,24,21,40,1,2\n"
                                       "7.50,30,90,24,21,40\n");
    // The first row has six fields, so no electrolyte columns are written and field 6 is the
    // outcome on every line, even for the eight-field row, written invalid in its place.
    QCOMPARE(result.lines.size(), 6);
    QCOMPARE(result.lines[1].section(',', 6, 6), QString("category"));
    // A single field is read as pH, and the other five are echoed empty.
    QCOMPARE(result.lines[2], QString("bad,,,,,,invalid,,,,pH is not a number: bad"));
    QCOMPARE(result.lines[3].section(',', 6, 6), QString("question"));
    QCOMPARE(result.lines[4].section(',', 6, 6), QString("invalid"));
    QCOMPARE(result.lines[5].section(',', 6, 7), QString("category,8"));
    // One invalid row among valid ones is enough for status 1.
    QCOMPARE(result.status, 1);
}

void TestCommandLine::assessHeaderAndBlankLines()
{
    const Run result = run({"assess"}, "\xEF\xBB\xBF\"pH\", paco2 ,PaO2,HCO3,FiO2,AGE\r\n\r\n7.40,40,90,24,21,40\r\n"
                                       "   \r\npH,PaCO2,PaO2,HCO3,FiO2,Age\r\n");
    // Leading bytes, a quoted name, blanks around a name and other letter case still make the
    // first line a header, and empty or blank lines are skipped: header, one row and the repeated
    // header make three lines.
    QCOMPARE(result.lines.size(), 3);
    QVERIFY(result.lines[1].startsWith("7.40,40,90,24,21,40,category"));
    // Only the first row can be the header; a later one is a row like any other.
    QCOMPARE(result.lines[2], QString("pH,PaCO2,PaO2,HCO3,FiO2,Age,invalid,,,,pH is not a number: pH"));
}

void TestCommandLine::assessInKpaAndFrench()
{
    const Run result = run({"assess", "--units", "kPa", "--language", "french"},
                           "7.40,5.3,12,24,,\n7.4,5.3,13.4,24,21,40\n7.4,0,12,24,,\n7.4,5.3,12,24,20,\n");
    // The status is not checked here, though two rows are invalid. In kPa, PaCO2's range is 0 to
    // 53, and 13.4 kPa on 21 % gives the possible-oxygenation-error text.
    QCOMPARE(result.lines.size(), 5);
    QCOMPARE(result.lines[1], QString("7.40,5.3,12,24,,,category,0,Base/Acide normal,sans Hypoxemia,"));
    QCOMPARE(result.lines[2], QString("7.4,5.3,13.4,24,21,40,category,0,Base/Acide normal,"
                                      "\"Erreur Possible D'Oxygénation, le PaO2 est >= 13 kpa a 21%\","));
    QCOMPARE(result.lines[3], QString("7.4,0,12,24,,,invalid,,,,Le PaCO2 est invalid! Valeur: 0 to 53 kpa"));
    // The O2 % message is shown in English in every language.
    QCOMPARE(result.lines[4], QString("7.4,5.3,12,24,20,,invalid,,,,O2(%) is out of range!  Range: 21 to 100 %"));
}

void TestCommandLine::assessEmptyInput()
{
    // Empty input still writes the header, with status 0.
    const Run result = run({"assess"}, "");
    QCOMPARE(result.lines, QStringList{kAssessHeader});
    QCOMPARE(result.status, 0);
}

void TestCommandLine::assessExplained_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QStringList>("explained"); // reason's start, the eleven figures, then the base excess's three
    QTest::addColumn<QString>("header");

    // 28.5 to 32.5 is 1.5 × 15 + 8 ± 2. 22.2 = 0.21 × 713 − 30 / 0.8 − 90, and 14.0 = 40 / 4 + 4.
    // 429 is 90 / 0.21 rounded. The base excess is 0.93 × (15 − 24.4 + 14.8 × (7.30 − 7.40)) =
    // −10.1, and its expected PaCO2 is 40 − 10.1 = 29.9.
    QTest::newRow("Winter within, mmHg") << QStringList{} << QByteArray("7.30,30,90,15,21,40")
                                         << QStringList{"Verdict: Partly Compensated Metabolic Acidosis.",
                                                        "28.5",
                                                        "32.5",
                                                        "within",
                                                        "22.2",
                                                        "14.0",
                                                        "429",
                                                        "7.32",
                                                        "yes",
                                                        "",
                                                        "raised",
                                                        "none",
                                                        "-10.1",
                                                        "low",
                                                        "29.9"}
                                         << kAssessHeader + kExplainedHeader;
    // 165.2 = 0.40 × 713 − 48 / 0.8 − 60, and 150 = 60 / 0.40. On 40 % oxygen, aa_expected and
    // aa_verdict are empty. 37.4 to 47.4 is 0.7 × 32 + 20 ± 5, and 44.9 = 40 + 0.6 × 8.2.
    QTest::newRow("metabolic alkalosis above, on oxygen: no age rule")
        << QStringList{} << QByteArray("7.48,48,60,32,40,85")
        << QStringList{"Verdict: Partly Compensated Metabolic Alkalosis.",
                       "37.4",
                       "47.4",
                       "above",
                       "165.2",
                       "",
                       "150",
                       "7.45",
                       "yes",
                       "",
                       "",
                       "moderate",
                       "8.2",
                       "high",
                       "44.9"}
        << kAssessHeader + kExplainedHeader;
    // The PaCO2 of 52 lies within 23.2 to 30.2? No: that range is for HCO3, and 24 lies within it.
    // Acuity is filled here and in the next-but-one row, both respiratory, and empty in the
    // others.
    QTest::newRow("acute respiratory acidosis, HCO3 normal")
        << QStringList{} << QByteArray("7.34,52,75,24,21,40")
        << QStringList{"Verdict: Uncompensated Respiratory Acidosis.",
                       "23.2",
                       "30.2",
                       "within",
                       "9.7",
                       "14.0",
                       "357",
                       "7.29",
                       "yes",
                       "acute",
                       "within",
                       "none",
                       "-1.2",
                       "normal",
                       "4.8"}
        << kAssessHeader + kExplainedHeader;
    // A normal balance has no expected range, no compensation and no expected PaCO2 for its base
    // excess.
    QTest::newRow("normal: no range") << QStringList{} << QByteArray("7.40,40,90,24,21,40")
                                      << QStringList{"Verdict: Normal Acid/Base balance.",
                                                     "",
                                                     "",
                                                     "",
                                                     "9.7",
                                                     "14.0",
                                                     "429",
                                                     "7.40",
                                                     "yes",
                                                     "",
                                                     "within",
                                                     "none",
                                                     "-0.4",
                                                     "normal",
                                                     ""}
                                      << kAssessHeader + kExplainedHeader;
    // Without an age, aa_expected is empty. A PaO2 of 105 above the alveolar 99.7 gives −5.3 and
    // the verdict "impossible"; 500 = 105 / 0.21.
    QTest::newRow("no age, PaO2 above the PAO2") << QStringList{} << QByteArray("7.40,40,105,24,21,")
                                                 << QStringList{"Verdict: Normal Acid/Base balance.",
                                                                "",
                                                                "",
                                                                "",
                                                                "-5.3",
                                                                "",
                                                                "500",
                                                                "7.40",
                                                                "yes",
                                                                "",
                                                                "impossible",
                                                                "none",
                                                                "-0.4",
                                                                "normal",
                                                                ""}
                                                 << kAssessHeader + kExplainedHeader;
    // The Henderson–Hasselbalch pH of 7.22 is far from the pH of 7.30 given, so fits is "no".
    QTest::newRow("values that do not fit") << QStringList{} << QByteArray("7.30,60,80,24,21,40")
                                            << QStringList{"Verdict: Uncompensated Respiratory Acidosis.",
                                                           "24.0",
                                                           "33.0",
                                                           "within",
                                                           "-5.3",
                                                           "14.0",
                                                           "381",
                                                           "7.22",
                                                           "no",
                                                           "acute",
                                                           "impossible",
                                                           "none",
                                                           "-1.7",
                                                           "normal",
                                                           "8.0"}
                                            << kAssessHeader + kExplainedHeader;
    // The same row in kPa, as --units says or as its header names it.
    const QStringList inKpaAndFrench{QString::fromUtf8("Verdict : Acidose Métabolique En Partie Compensée."),
                                     "3.8",
                                     "4.3",
                                     "within",
                                     "3.0",
                                     "1.9",
                                     "57",
                                     "7.32",
                                     "yes",
                                     "",
                                     "raised",
                                     "none",
                                     "-10.1",
                                     "low",
                                     "4.0"};
    // The figures are the first row's in kPa: 28.5 × 0.133 and 32.5 × 0.133 give 3.8 and 4.3, 12.0
    // / 0.21 gives 57, and 29.9 × 0.133 gives 4.0. The pH and base excess figures are unchanged.
    QTest::newRow("kPa, French") << QStringList{"--units", "kPa", "--language", "French"}
                                 << QByteArray("7.30,4.0,12.0,15,21,40") << inKpaAndFrench
                                 << kAssessKpaHeader + kExplainedKpaHeader;
    // A header naming _kPa columns switches to kPa as --units would, with the same figures and the
    // kPa header.
    QTest::newRow("a header in kPa, French")
        << QStringList{"--language", "French"}
        << QByteArray("pH,PaCO2_kPa,PaO2_kPa,HCO3,FiO2,Age\n7.30,4.0,12.0,15,21,40") << inKpaAndFrench
        << kAssessKpaHeader + kExplainedKpaHeader;
    // A question fills only the reason, whose first words are checked, and leaves the other 14
    // empty.
    QTest::newRow("question: the reason only")
        << QStringList{} << QByteArray("7.30,40,90,24,21,40")
        << (QStringList{"Verdict: the values contradict each other."} + QStringList(14, QString()))
        << kAssessHeader + kExplainedHeader;
    // Values that fit together but match no category give a different reason from a contradiction.
    QTest::newRow("question that fits: no contradiction")
        << QStringList{} << QByteArray("7.38,39,90,20,21,40")
        << (QStringList{"Verdict: the table has no category for this pattern."} + QStringList(14, QString()))
        << kAssessHeader + kExplainedHeader;
    // An invalid row leaves all 15 compared fields empty, the reason included.
    QTest::newRow("invalid: nothing") << QStringList{} << QByteArray("7.4,0,90,24,21,40") << QStringList(15, QString())
                                      << kAssessHeader + kExplainedHeader;
}

void TestCommandLine::assessExplained()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, row);
    QFETCH(QStringList, explained);
    QFETCH(QString, header);

    const Run result = run(QStringList{"assess", "--explain"} + options, row + "\n");
    QCOMPARE(result.lines.size(), 2);
    QCOMPARE(result.lines[0], header);
    std::istringstream written(result.lines[1].toStdString());
    CsvReader reader(written);
    CsvRecord record;
    QVERIFY(reader.next(record));
    // 11 + 21 = 32 fields. The reason is field 11, checked by its start only, and fields 12 to 31
    // are the 20 figures.
    QCOMPARE(record.fields.size(), std::size_t(32));
    QVERIFY2(QString::fromStdString(record.fields[11]).startsWith(explained[0]), record.fields[11].c_str());
    QStringList figures;
    for (std::size_t i = 12; i < 32; ++i)
        figures << QString::fromStdString(record.fields[i]);
    // Without electrolytes the anion gap's six columns are empty.
    QCOMPARE(figures, explained.mid(1, 11) + QStringList(6, QString()) + explained.mid(12));
}

void TestCommandLine::assessReadsNamedColumns()
{
    // generate's rows, as they stand: the named columns are read, the others left aside.
    const Run generated = run({"generate", "--count", "40", "--seed", "12"});
    const Run assessed = run({"assess"}, generated.lines.join("\n").toUtf8() + "\n");
    QCOMPARE(assessed.status, 0);
    QCOMPARE(assessed.lines.size(), 41);
    for (int i = 1; i <= 40; ++i) {
        const QStringList source = generated.lines[i].split(',');
        const QStringList row = assessed.lines[i].split(',');
        // generate's fields 3 to 8 are found by their names and echoed as the first six. Its
        // category code, field 1, must be the one assess finds.
        QCOMPARE(row.mid(0, 6), source.mid(3, 6)); // pH, PaCO2, PaO2, HCO3, FiO2, Age
        QCOMPARE(row[6], QString("category"));
        QCOMPARE(row[7], source[1]);
    }

    // Any order and letter case, FiO2 and Age left out.
    const Run reordered = run({"assess"}, "Note,HCO3,ph,PaO2,paco2\nx,24,7.40,90,40\n");
    // The columns are found by name in any order and letter case. The missing FiO2 and Age are
    // written empty, and the Note column is not echoed.
    QCOMPARE(reordered.lines.value(1),
             QString("7.40,40,90,24,,,category,0,Normal Acid/Base balance,without Hypoxemia,"));
    // A first row that names only some of the four values is no header.
    const Run partial = run({"assess"}, "pH,PaCO2,PaO2\n");
    // A first line naming only three of the four required values is read as data and is invalid.
    QCOMPARE(partial.lines.value(1).section(',', 6, 6), QString("invalid"));
    QCOMPARE(partial.status, 1);
    // Without a header, a seventh column is Na, and a tenth makes the row invalid.
    const Run seven = run({"assess"}, "7.40,40,90,24,21,40,1\n");
    // Without a header, the seventh field is Na, and 1 is below its range of 100 to 180.
    QCOMPARE(seven.lines.value(1),
             QString("7.40,40,90,24,21,40,1,,,invalid,,,,Na is out of range!  Range: 100 to 180 mEq/L"));
    const Run ten = run({"assess"}, "7.40,40,90,24,21,40,140,100,40,1\n");
    QCOMPARE(ten.lines.value(1),
             QString("7.40,40,90,24,21,40,140,100,40,invalid,,,,\"expected 6 to 9 columns, found 10\""));
    // The electrolytes by their names too, among other columns.
    const Run named =
        run({"assess", "--explain"}, "albumin,Note,CL,pH,PaCO2,PaO2,HCO3,na\n20,x,106,7.40,40,90,24,140\n");
    // Fields −9 to −4 are the six gap columns before the base excess's three. Here 140 − (106 +
    // 24) = 10, and with 20 g/L (2.0 g/dL) of albumin, 10 + 2.5 × (4.0 − 2.0) = 15.0.
    QCOMPARE(named.lines.value(1).section(',', -9, -4), QString("10.0,15.0,,,normal,"));
}

void TestCommandLine::assessWithAHeader_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("output");
    QTest::addColumn<int>("status");

    // A _mmHg or _kPa suffix in any letter case sets that column's unit. A bare name follows
    // --units, mmHg without it. A header in kPa also makes the output header name kPa.
    const QString normal = ",category,0,Normal Acid/Base balance,without Hypoxemia,";
    QTest::newRow("PaCO2_mmHg and PaO2_mmHg")
        << QStringList{} << QByteArray("pH,PaCO2_mmHg,PaO2_mmHg,HCO3,FiO2,Age\n7.40,40,90,24,21,40\n")
        << QStringList{kAssessHeader, "7.40,40,90,24,21,40" + normal} << 0;
    QTest::newRow("mmHg named and given")
        << QStringList{"--units", "mmHg"} << QByteArray("pH,PaCO2_mmHg,PaO2_mmHg,HCO3,FiO2,Age\n7.40,40,90,24,21,40\n")
        << QStringList{kAssessHeader, "7.40,40,90,24,21,40" + normal} << 0;
    // A bare name beside an _mmHg one is mmHg too, so there is no conflict; beside _kPa it is
    // refused in headerConflicts.
    QTest::newRow("a bare name beside an mmHg one")
        << QStringList{} << QByteArray("pH,PaCO2,PaO2_mmHg,HCO3\n7.40,40,90,24\n")
        << QStringList{kAssessHeader, "7.40,40,90,24,," + normal} << 0;
    QTest::newRow("kPa named: read and written in kPa")
        << QStringList{} << QByteArray("pH,PaCO2_kPa,PaO2_kPa,HCO3,FiO2,Age\n7.40,5.3,12,24,21,40\n")
        << QStringList{kAssessKpaHeader, "7.40,5.3,12,24,21,40" + normal} << 0;
    // The wording of the oxygenation text follows the unit read: "13 kpa" rather than a figure in
    // mmHg.
    QTest::newRow("kPa named in any letter case, worded in kPa")
        << QStringList{} << QByteArray("PH,paco2_KPA,Pao2_Kpa,hco3,fio2,age\n7.4,5.3,13.4,24,21,40\n")
        << QStringList{kAssessKpaHeader, "7.4,5.3,13.4,24,21,40,category,0,Normal Acid/Base balance,Possible "
                                         "Oxygenation Error (PaO2 is >= 13 kpa on room air),"}
        << 0;
    QTest::newRow("kPa named and given") << QStringList{"--units", "KPA"}
                                         << QByteArray("pH,PaCO2_kPa,PaO2_kPa,HCO3,FiO2,Age\n7.40,5.3,12,24,21,40\n")
                                         << QStringList{kAssessKpaHeader, "7.40,5.3,12,24,21,40" + normal} << 0;
    QTest::newRow("a bare name beside a kPa one, kPa given")
        << QStringList{"--units", "kPa"} << QByteArray("pH,PaCO2,PaO2_kPa,HCO3\n7.40,5.3,12,24\n")
        << QStringList{kAssessKpaHeader, "7.40,5.3,12,24,," + normal} << 0;
    QTest::newRow("bare names in the unit given")
        << QStringList{"--units", "kPa"} << QByteArray("pH,PaCO2,PaO2,HCO3,FiO2,Age\n7.40,5.3,12,24,21,40\n")
        << QStringList{kAssessKpaHeader, "7.40,5.3,12,24,21,40" + normal} << 0;
    // Limits are given in the unit read: 0 to 53 kpa.
    QTest::newRow("kPa named, limits in kPa")
        << QStringList{} << QByteArray("pH,PaCO2_kPa,PaO2_kPa,HCO3,FiO2,Age\n7.4,0,12,24,21,40\n")
        << QStringList{kAssessKpaHeader, "7.4,0,12,24,21,40,invalid,,,,PaCO2 is out of range!  Range: 0 to 53 kpa"}
        << 1;
    QTest::newRow("kPa named after blank lines, in French")
        << QStringList{"--language", "French"}
        << QByteArray("\r\n  \r\npH,PaCO2_kPa,PaO2_kPa,HCO3,FiO2,Age\r\n7.40,5.3,12,24,21,40\r\n")
        << QStringList{kAssessKpaHeader, "7.40,5.3,12,24,21,40,category,0,Base/Acide normal,sans Hypoxemia,"} << 0;
    // Under a header, the number of fields is fixed by the header's names: 7 under 6 is invalid,
    // and the next row is still read.
    QTest::newRow("a field more than the header names")
        << QStringList{} << QByteArray("pH,PaCO2,PaO2,HCO3,FiO2,Age\n7.40,40,90,24,21,40,140\n7.40,40,90,24,21,40\n")
        << QStringList{kAssessHeader, "7.40,40,90,24,21,40,invalid,,,,\"expected 6 columns, found 7\"",
                       "7.40,40,90,24,21,40" + normal}
        << 1;
    // A trailing comma adds an empty fifth field, so the row has one field too many.
    QTest::newRow("a trailing comma is a field")
        << QStringList{} << QByteArray("pH,PaCO2,PaO2,HCO3\n7.40,40,90,24,\n")
        << QStringList{kAssessHeader, "7.40,40,90,24,,,invalid,,,,\"expected 4 columns, found 5\""} << 1;
    // The Note column is not echoed but counts in the number of fields expected.
    QTest::newRow("columns left aside count")
        << QStringList{} << QByteArray("Note,pH,PaCO2,PaO2,HCO3\nx,7.40,40,90,24\nx,7.40,40,90,24,y\n")
        << QStringList{kAssessHeader, "7.40,40,90,24,," + normal,
                       "7.40,40,90,24,,,invalid,,,,\"expected 5 columns, found 6\""}
        << 1;
    // The message gives the real count: 4 fields plus 5000 more.
    QTest::newRow("thousands of fields under a header")
        << QStringList{} << "pH,PaCO2,PaO2,HCO3\n7.40,40,90,24" + QByteArray(5000, ',') + "\n"
        << QStringList{kAssessHeader, "7.40,40,90,24,,,invalid,,,,\"expected 4 columns, found 5004\""} << 1;
    // Fewer fields than names is accepted; the missing ones are empty and the status is 0.
    QTest::newRow("fewer fields than the header: the rest empty")
        << QStringList{} << QByteArray("pH,PaCO2,PaO2,HCO3,FiO2,Age\n7.40,40,90,24\n")
        << QStringList{kAssessHeader, "7.40,40,90,24,," + normal} << 0;
}

void TestCommandLine::assessWithAHeader()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, output);
    QFETCH(int, status);

    const Run result = run(QStringList{"assess"} + options, input);
    QCOMPARE(result.lines, output);
    QCOMPARE(result.status, status);
    QVERIFY(result.errors.isEmpty());
}

void TestCommandLine::headerConflicts_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("message");

    QTest::newRow("kPa named, mmHg given")
        << QStringList{"assess", "--units", "mmHg"} << QByteArray("pH,PaCO2_kPa,PaO2_kPa,HCO3\n7.40,5.3,12,24\n")
        << "the header names kPa (PaCO2_kPa) but --units is mmHg";
    QTest::newRow("mmHg named, kPa given")
        << QStringList{"assess", "--units", "kPa"} << QByteArray("pH,PaCO2_mmHg,PaO2_mmHg,HCO3\n7.40,40,90,24\n")
        << "the header names mmHg (PaCO2_mmHg) but --units is kPa";
    // --units MMHG is accepted in any letter case. The message names the column as the header
    // wrote it and the unit in its usual form.
    QTest::newRow("in any letter case, after blank lines")
        << QStringList{"assess", "--units", "MMHG"} << QByteArray("\n\nph,paco2_kpa,pao2_kpa,hco3\n7.40,5.3,12,24\n")
        << "the header names kPa (paco2_kpa) but --units is mmHg";
    QTest::newRow("kPa beside mmHg") << QStringList{"assess"}
                                     << QByteArray("pH,PaCO2_kPa,PaO2_mmHg,HCO3\n7.40,5.3,90,24\n")
                                     << "the header names kPa (PaCO2_kPa) but mmHg (PaO2_mmHg)";
    QTest::newRow("mmHg beside kPa, kPa given")
        << QStringList{"assess", "--units", "kPa"} << QByteArray("PaO2_kPa,HCO3,pH,PaCO2_mmHg\n12,24,7.40,40\n")
        << "the header names mmHg (PaCO2_mmHg) but kPa (PaO2_kPa)";
    // A bare name is mmHg by default, so beside a _kPa name the header names two units.
    QTest::newRow("a bare name beside kPa")
        << QStringList{"assess"} << QByteArray("pH,PaCO2,PaO2_kPa,HCO3\n7.40,40,12,24\n")
        << "the header names kPa (PaO2_kPa) but mmHg for PaCO2, which names no unit";
    QTest::newRow("a bare name beside kPa, mmHg given")
        << QStringList{"assess", "--units", "mmHg"} << QByteArray("pH,PaCO2,PaO2_kPa,HCO3\n7.40,40,12,24\n")
        << "the header names kPa (PaO2_kPa) but --units is mmHg";
    QTest::newRow("a bare name beside mmHg, kPa given")
        << QStringList{"assess", "--units", "kPa"} << QByteArray("pH,PaCO2_mmHg,PaO2,HCO3\n7.40,40,12,24\n")
        << "the header names mmHg (PaCO2_mmHg) but --units is kPa";
    QTest::newRow("explain, kPa named, mmHg given")
        << QStringList{"explain", "--units", "mmHg"} << QByteArray("pH,PaCO2_kPa,PaO2_kPa,HCO3\n7.40,5.3,12,24\n")
        << "the header names kPa (PaCO2_kPa) but --units is mmHg";
    // Duplicates are reported with both columns, counted from 1.
    QTest::newRow("pH named twice") << QStringList{"assess"}
                                    << QByteArray("pH,pH,PaCO2,PaO2,HCO3\n7.40,7.10,40,90,24\n")
                                    << "the header names pH twice, in columns 1 and 2";
    // A bare PaCO2 and paco2_mmHg are the same column, whatever the case and suffix.
    QTest::newRow("PaCO2 named twice, once with its unit")
        << QStringList{"explain"} << QByteArray("PaCO2,pH,PaO2,HCO3,paco2_mmHg\n40,7.40,90,24,41\n")
        << "the header names PaCO2 twice, in columns 1 and 5";
    // A header alone, with no data row, is refused just the same.
    QTest::newRow("Albumin named twice") << QStringList{"assess", "--explain"}
                                         << QByteArray("pH,PaCO2,PaO2,HCO3,Albumin,Na,Cl,albumin\n")
                                         << "the header names Albumin twice, in columns 5 and 8";
    QTest::newRow("explained assess, a header alone")
        << QStringList{"assess", "--explain", "--units", "mmHg"} << QByteArray("pH,PaCO2_kPa,PaO2_kPa,HCO3\n")
        << "the header names kPa (PaCO2_kPa) but --units is mmHg";
}

// A header whose units disagree, or that names a column twice, is refused
// before anything is written: no row could be read in a unit, or from a
// field, that is sure.
void TestCommandLine::headerConflicts()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(QString, message);

    // The conflict gives status ExitFailure, nothing on standard output, and exactly the program's
    // prefix, the message and one newline on standard error.
    const Run result = run(arguments, input);
    QCOMPARE(result.status, int(ExitFailure));
    QCOMPARE(result.lines, QStringList{});
    QCOMPARE(result.errors, "halvex-cli: " + message + "\n");
}

void TestCommandLine::generatedInKpaAssessedAsInMmHg_data()
{
    QTest::addColumn<QStringList>("generateOptions");
    QTest::addColumn<QStringList>("assessOptions");
    QTest::addColumn<QString>("header");

    QTest::newRow("drawn as teacher mode draws") << QStringList{} << QStringList{} << kAssessKpaHeader;
    QTest::newRow("realistic, explained")
        << QStringList{"--realistic"} << QStringList{"--explain"} << kAssessKpaHeader + kExplainedKpaHeader;
    // With electrolytes, the assessed header has Na, Cl and Albumin after Age, still in kPa.
    QTest::newRow("with electrolytes, in French")
        << QStringList{"--electrolytes"} << QStringList{"--language", "French"}
        << QString(kAssessKpaHeader).replace(",Age,", ",Age,Na,Cl,Albumin,");
}

// generate's kPa names its unit and assess reads it: the same categories as
// the mmHg rows of the same seeds, and each oxygenation grade is the one of
// the PaO2 the kPa file shows. That is the mmHg run's grade, unless the figure
// of one decimal reads back across a grade's limit (80 mmHg is 10.6 kPa, 79.5 mmHg).
void TestCommandLine::generatedInKpaAssessedAsInMmHg()
{
    QFETCH(QStringList, generateOptions);
    QFETCH(QStringList, assessOptions);
    QFETCH(QString, header);

    // 400 rows, of which fewer than 400 / 20 = 20 may change oxygenation grade.
    constexpr int kRows = 400;
    const QStringList generate =
        QStringList{"generate", "--count", QString::number(kRows), "--seed", "31"} + generateOptions;
    const Run mmHg = run(generate);
    const Run kPa = run(generate + QStringList{"--units", "kPa"});
    // Only generate's first nine names are compared: the electrolyte columns may follow.
    QCOMPARE(kPa.lines.value(0).section(',', 0, 8), kGenerateKpaHeader);
    const QStringList assess = QStringList{"assess"} + assessOptions;
    const Run assessedMmHg = run(assess, mmHg.lines.join("\n").toUtf8());
    const Run assessedKpa = run(assess, kPa.lines.join("\n").toUtf8());
    QCOMPARE(assessedKpa.status, 0);
    QCOMPARE(assessedKpa.lines.value(0), header);
    QCOMPARE(assessedKpa.lines.size(), kRows + 1);
    QCOMPARE(assessedMmHg.lines.size(), kRows + 1);

    // The pressures the kPa rows show, in mmHg, under names of that unit.
    const auto inMmHg = [](const QString &kpa) { return QString::number(kpa.toDouble() * 7.5, 'f', 2); };
    // The kPa figures are multiplied by 7.5 with two decimals, so 10.6 kPa is read back as 79.50
    // mmHg. Assessing these tells which grade the kPa figure itself stands for.
    QStringList shown{"pH,PaCO2_mmHg,PaO2_mmHg,HCO3,FiO2,Age"};
    for (const QString &line : kPa.lines.mid(1)) {
        const QStringList f = line.split(',');
        shown << QStringList{f[3], inMmHg(f[4]), inMmHg(f[5]), f[6], f[7], f[8]}.join(',');
    }
    const Run assessedShown = run(assess, shown.join("\n").toUtf8());
    // The converted rows have no electrolytes, so only the first six names of the plain header are
    // compared.
    QCOMPARE(assessedShown.lines.value(0).section(',', 0, 5), kAssessHeader.section(',', 0, 5));

    // Rows whose oxygenation grade in kPa differs from the mmHg run's.
    int otherGrades = 0;
    // After the electrolytes, when they are echoed.
    const qsizetype outcome = header.split(',').indexOf("outcome");
    // outcome is 6, or 9 when electrolytes are echoed. In s, built without electrolytes, the
    // outcome is always field 6.
    for (int i = 1; i <= kRows; ++i) {
        const QStringList drawn = mmHg.lines[i].split(',');
        const QStringList k = fieldsOf(assessedKpa.lines[i]);
        const QStringList m = fieldsOf(assessedMmHg.lines[i]);
        const QStringList s = fieldsOf(assessedShown.lines[i]);
        QCOMPARE(k.mid(0, 6), kPa.lines[i].split(',').mid(3, 6));
        // The outcome, category code and acid-base text in kPa must equal those of the same row in
        // mmHg.
        QCOMPARE(k.mid(outcome, 3), m.mid(outcome, 3)); // outcome, category_code, acid_base
        QCOMPARE(k[outcome + 1], drawn[1]);
        // The kPa result, oxygenation included, must equal the result for its own figures read
        // back in mmHg.
        QCOMPARE(k.mid(outcome, 4), s.mid(6, 4)); // and the oxygenation
        if (k[outcome + 3] != m[outcome + 3]) {
            ++otherGrades;
            // A changed grade is allowed only where the converted PaO2 differs from the one drawn
            // in mmHg, so rounding to one decimal is the only cause.
            QVERIFY2(s[2].toDouble() != drawn[5].toDouble(), qPrintable(mmHg.lines[i] + " / " + kPa.lines[i]));
        }
    }
    QVERIFY2(otherGrades < kRows / 20, qPrintable(QString::number(otherGrades)));
}

void TestCommandLine::assessExplainsTheAnionGap_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("row");
    QTest::addColumn<QString>("gapColumns"); // anion_gap to delta_verdict, before the base excess's three

    // The textbook cases of the engine's table, through the command line.
    QTest::newRow("ketoacidosis") << QStringList{} << QByteArray("7.20,25,90,10,21,40,135,100")
                                  << "25.0,,0.93,23.0,high,high-gap";
    QTest::newRow("diarrhoea") << QStringList{} << QByteArray("7.30,30,90,15,21,40,140,115") << "10.0,,,,normal,";
    QTest::newRow("vomiting and ketoacidosis")
        << QStringList{} << QByteArray("7.38,35,90,20,21,40,140,90") << "30.0,,4.50,38.0,high,high-gap-and-alkalosis";
    QTest::newRow("albumin 20 g/L") << QStringList{} << QByteArray("7.30,30,90,15,21,40,140,115,20")
                                    << "10.0,15.0,,,normal,";
    // With --albumin-unit in any letter case, 2.0 g/dL gives the same corrected gap of 15.0 as 20
    // g/L.
    QTest::newRow("albumin 2.0 g/dL") << QStringList{"--albumin-unit", "G/DL"}
                                      << QByteArray("7.30,30,90,15,21,40,140,115,2.0") << "10.0,15.0,,,normal,";
    QTest::newRow("a mixed acidosis") << QStringList{} << QByteArray("7.20,25,90,4,21,40,140,116")
                                      << "20.0,,0.40,12.0,high,mixed";
    // Na without Cl leaves all six gap columns empty, and the row is still valid.
    QTest::newRow("Na without Cl: no gap") << QStringList{} << QByteArray("7.30,30,90,15,21,40,140") << ",,,,,";
    QTest::newRow("a question has a gap too")
        << QStringList{} << QByteArray("7.30,40,90,24,21,40,140,100") << "16.0,,,,normal,";
}

void TestCommandLine::assessExplainsTheAnionGap()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, row);
    QFETCH(QString, gapColumns);

    const Run result = run(QStringList{"assess", "--explain"} + options, row + "\n");
    QCOMPARE(result.status, 0);
    // Fields −9 to −4 are read from the end, so the reason's own commas do not shift them.
    QCOMPARE(result.lines.value(1).section(',', -9, -4), gapColumns);
    // Without --explain, what the row without its electrolytes gives, once those echoed are left out.
    const QByteArray bloodGas = row.split(',').mid(0, 6).join(',');
    // On every line, the header included, the three echoed columns 6 to 8 are removed; the rest
    // must equal assessing the six blood-gas fields alone.
    QStringList echoed = run(QStringList{"assess"} + options, row + "\n").lines;
    for (QString &line : echoed) {
        QStringList fields = line.split(',');
        fields.remove(6, 3);
        line = fields.join(',');
    }
    QCOMPARE(echoed, run(QStringList{"assess"} + options, bloodGas + "\n").lines);
}

// Generated electrolytes are within their ranges and give the gap their case
// calls for: a normal one (from 8 to 16 once corrected) unless the case has a
// metabolic acidosis, which draws every reading of the gap; and the blood gases
// are the ones drawn without them.
void TestCommandLine::generatedElectrolytesFitTheirCase()
{
    const QStringList arguments{"generate", "--count", "3000", "--seed", "17"};
    const Run with = run(arguments + QStringList{"--electrolytes"});
    const Run without = run(arguments);
    // The electrolyte columns come after generate's nine columns.
    QCOMPARE(with.lines.value(0), without.lines.value(0) + ",Na,Cl,Albumin");
    const Run assessed = run({"assess", "--explain"}, with.lines.join("\n").toUtf8() + "\n");
    QCOMPARE(assessed.status, 0);
    QCOMPARE(assessed.lines.size(), with.lines.size());
    // The readings drawn for the metabolic acidoses: a normal gap, or a raised one in each band of the delta ratio.
    QMap<QString, int> acidoses;
    // Fields of a 35-field explained row with electrolytes.
    constexpr std::size_t kCorrectedGap = 27;
    constexpr std::size_t kGapVerdict = 30;
    constexpr std::size_t kDeltaVerdict = 31;
    for (int i = 1; i < with.lines.size(); ++i) {
        const QStringList drawn = with.lines[i].split(',');
        // With and without --electrolytes, the same seed draws the same nine columns.
        QCOMPARE(drawn.mid(0, 9), without.lines[i].split(',').mid(0, 9));
        // Na 100 to 180, Cl 60 to 140 and Albumin 5 to 60 are the same ranges assess checks.
        QVERIFY(drawn[9].toInt() >= 100 && drawn[9].toInt() <= 180);
        QVERIFY(drawn[10].toInt() >= 60 && drawn[10].toInt() <= 140);
        QVERIFY(drawn[11].toInt() >= 5 && drawn[11].toInt() <= 60);
        std::istringstream written(assessed.lines[i].toStdString());
        CsvReader reader(written);
        CsvRecord record;
        QVERIFY(reader.next(record));
        const QString gapVerdict = QString::fromStdString(record.fields[kGapVerdict]);
        const double corrected = QString::fromStdString(record.fields[kCorrectedGap]).toDouble();
        const int code = drawn[1].toInt();
        // Categories 4 to 7 are the ones this test treats as metabolic acidoses.
        const bool metabolicAcidosis = code >= 4 && code <= 7;
        // A gap drawn normal is normal once corrected for the albumin: from 8 to 16.
        if (gapVerdict == "normal")
            QVERIFY2(corrected >= 8 && corrected <= 16, qPrintable(assessed.lines[i]));
        // Outside those categories the gap must be normal. Inside them, a raised gap is counted
        // under its delta verdict, and other gaps under their own verdict.
        if (!metabolicAcidosis)
            QVERIFY2(gapVerdict == "normal", qPrintable(with.lines[i]));
        else
            ++acidoses[gapVerdict == "high" ? QString::fromStdString(record.fields[kDeltaVerdict]) : gapVerdict];
    }
    // All four readings must occur, each more than 50 times among 3000 rows.
    QCOMPARE(acidoses.keys(), (QStringList{"high-gap", "high-gap-and-alkalosis", "mixed", "normal"}));
    for (const int count : acidoses)
        QVERIFY2(count > 50, qPrintable(QString::number(count)));
}

// explain words the gap: low below 8, normal to 16, raised above, with the
// delta ratio read only beside a metabolic acidosis.
void TestCommandLine::explainReadsTheGap()
{
    const Run result = run({"explain"}, "7.40,40,90,24,21,40,140,110\n7.20,25,90,10,21,40,135,100\n"
                                        "7.44,30,90,20,21,40,145,105\n");
    QCOMPARE(result.status, 0);
    const QStringList blocks = result.lines.join("\n").split("\n\n");
    QCOMPARE(blocks.size(), 3);
    // 140 − (110 + 24) = 6 is below 8, so the first row's gap is low.
    QVERIFY2(blocks[0].contains("= 140 − (110 + 24) = 6 mEq/L.") && blocks[0].contains("is below 8: low"),
             qPrintable(blocks[0]));
    // The delta ratio is read for the metabolic acidosis: (25 − 12) / (24 − 10) = 0.93.
    QVERIFY2(blocks[1].contains("(25 − 12) / (24 − 10) = 0.93: from 0.8 to 2"), qPrintable(blocks[1]));
    // A compensated respiratory alkalosis with a raised gap: a second disorder, the ratio not read.
    QVERIFY2(blocks[2].contains("is above 16: raised") && blocks[2].contains("so it is not read")
                 && blocks[2].contains("a second disorder to look for") && !blocks[2].contains("normal-gap"),
             qPrintable(blocks[2]));
}

void TestCommandLine::explainWritesABlockARow()
{
    const Run result = run({"explain"}, "pH,PaCO2,PaO2,HCO3,FiO2,Age\n7.34,52,75,24,21,40\n7.4,0,90,24,21,40\n"
                                        "7.30,40,90,24,21,40\n");
    // Status 1 because the second row is invalid. The header is not a block, so three rows make
    // three blocks.
    QCOMPARE(result.status, 1);
    const QStringList blocks = result.lines.join("\r\n").split("\n\n");
    QCOMPARE(blocks.size(), 3);
    for (const QString &block : blocks) {
        QVERIFY(!block.contains("\n\n"));
        QVERIFY(!block.startsWith('\n'));
    }
    const QStringList first = blocks[0].split('\n');
    // A block starts with the row's number among data rows and the row as read, then the steps.
    QCOMPARE(first[0], QString("1: 7.34,52,75,24,21,40"));
    QCOMPARE(first[1], QString("Step by step"));
    QVERIFY(first[2].startsWith("1. pH 7.34 is below 7.35"));
    QVERIFY(first.contains("Teaching notes"));
    // 75 / 0.21 = 357 ends the teaching notes.
    QVERIFY(first.last().startsWith("- PaO2/FiO2 = 75 / 0.21 = 357 mmHg"));
    // An invalid row's block holds only its number, the row and the message.
    QCOMPARE(blocks[1], QString("2: 7.4,0,90,24,21,40\nPaCO2 is out of range!  Range: 0 to 400 mmHg"));
    QVERIFY(blocks[2].contains("Verdict: the values contradict each other."));

    const Run french = run({"explain", "--language", "French", "--units", "kPa"}, "7.30,4.0,12.0,15,21,40\n");
    QCOMPARE(french.status, 0);
    const QString text = french.lines.join("\r\n");
    QVERIFY(text.contains(QString::fromUtf8("\nPas à pas\n")));
    QVERIFY(text.contains(QString::fromUtf8("\nNotes d'enseignement\n")));
    // In French, figures take a decimal comma, and a kPa value is shown with its mmHg: 4.0 × 7.5 =
    // 30.
    QVERIFY(text.contains(QString::fromUtf8("La PaCO2 de 4,0 kpa (× 7,5 = 30 mmHg)")));

    // A header in kPa is explained in kPa, as --units kPa explains a row without one.
    const Run named =
        run({"explain", "--language", "French"}, "pH,PaCO2_kPa,PaO2_kPa,HCO3,FiO2,Age\n7.30,4.0,12.0,15,21,40\n");
    QCOMPARE(named.status, 0);
    // The kPa header gives the same text as --units kPa on the same row.
    QCOMPARE(named.lines, french.lines);
}

void TestCommandLine::generateRealistic()
{
    const Run first = run({"generate", "--realistic", "--count", "600", "--seed", "77"});
    const Run second = run({"generate", "--count", "600", "--seed", "77", "--realistic"});
    QCOMPARE(first.status, 0);
    // The order of options does not change the draw.
    QCOMPARE(first.lines, second.lines);

    // Every row fits together and has a possible gradient; every category keeps its place.
    const Run assessed = run({"assess", "--explain"}, first.lines.join("\n").toUtf8() + "\n");
    QCOMPARE(assessed.status, 0);
    QSet<QString> categories;
    for (int i = 1; i < first.lines.size(); ++i) {
        const QStringList generated = first.lines[i].split(',');
        // Variants 5, 10, 14, 25 and 29 are never drawn with --realistic, as the help says they
        // are replaced.
        QVERIFY2(!QStringList({"5", "10", "14", "25", "29"}).contains(generated[0]), qPrintable(first.lines[i]));
        categories << generated[1];
        std::istringstream written(assessed.lines[i].toStdString());
        CsvReader reader(written);
        CsvRecord record;
        QVERIFY(reader.next(record));
        // The category assess finds must be the one drawn.
        QCOMPARE(QString::fromStdString(record.fields[7]), generated[1]);
        QCOMPARE(QString::fromStdString(record.fields[19]), QString("yes"));
        QVERIFY(record.fields[21] != "impossible");
    }
    // All 15 categories, 0 to 14, appear among 600 rows.
    QCOMPARE(categories.size(), 15);
}

void TestCommandLine::generateIsReproducibleWithASeed()
{
    const Run first = run({"generate", "--count", "50", "--seed", "4294967290"});
    // "--seed=" and "--count=" forms read the same as separate values. 4294967290 is within 32
    // bits, while 4294967296 is refused in usageErrors.
    const Run second = run({"generate", "--seed=4294967290", "--count=50"});
    QCOMPARE(first.status, 0);
    QCOMPARE(first.lines.size(), 51);
    QCOMPARE(first.lines.first(), kGenerateHeader);
    QCOMPARE(first.lines, second.lines);

    const Run other = run({"generate", "--count", "50", "--seed", "4294967291"});
    QVERIFY(other.lines != first.lines);
    for (const QString &line : first.lines.mid(1)) {
        const QStringList fields = line.split(',');
        QCOMPARE(fields.size(), 9);
        const int variant = fields[0].toInt();
        // Variants 1 to 28. The category is the variant halved with integer division, so 5 gives 2
        // and 28 gives 14.
        QVERIFY(variant >= 1 && variant <= 28);
        QCOMPARE(fields[1].toInt(), variant / 2);
        // pH has two decimals, and PaCO2 in mmHg is a whole number.
        QVERIFY(fields[3].contains(QRegularExpression("^7\\.\\d\\d$")));
        QVERIFY(!fields[4].contains('.'));
    }
}

void TestCommandLine::generateByCategoryAndVariant()
{
    const Run byCategory = run({"generate", "--count", "200", "--category", "14", "--seed", "1"});
    QSet<QString> variants;
    for (const QString &line : byCategory.lines.mid(1)) {
        variants << line.section(',', 0, 0);
        QCOMPARE(line.section(',', 1, 2), QString("14,Combined Respiratory and Metabolic Alkalosis"));
    }
    // Category 14 is the only one that also draws variant 29.
    QCOMPARE(variants, (QSet<QString>{"28", "29"}));

    const Run normal = run({"generate", "--category", "0", "--count", "3"});
    for (const QString &line : normal.lines.mid(1))
        QVERIFY(line.startsWith("1,0,Normal Acid/Base balance,7.")); // the clock seeds this one

    const Run byVariant = run({"generate", "--variant", "5", "--count", "3"});
    for (const QString &line : byVariant.lines.mid(1))
        QVERIFY(line.startsWith("5,2,Partly Compensated Respiratory Acidosis,7."));
}

void TestCommandLine::generateInKpa()
{
    const Run mmHg = run({"generate", "--count", "20", "--seed", "9"});
    const Run kPa = run({"generate", "--count", "20", "--seed", "9", "--units", "KPA"});
    QCOMPARE(mmHg.lines.value(0), kGenerateHeader);
    QCOMPARE(kPa.lines.value(0), kGenerateKpaHeader);
    for (int i = 1; i <= 20; ++i) {
        const QStringList m = mmHg.lines[i].split(',');
        const QStringList k = kPa.lines[i].split(',');
        QCOMPARE(k[0], m[0]);
        QCOMPARE(k[3], m[3]);
        // kPa is mmHg × 0.133 with one decimal, so 40 mmHg gives 5.3. Every other column is
        // unchanged.
        QCOMPARE(k[4], QString::number(m[4].toDouble() * 0.133, 'f', 1));
        QCOMPARE(k[5], QString::number(m[5].toDouble() * 0.133, 'f', 1));
        QCOMPARE(k.mid(6), m.mid(6));
    }
}

void TestCommandLine::assessEchoesTheElectrolytes_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("output");

    const QString normal = "category,0,Normal Acid/Base balance,without Hypoxemia,";
    QTest::newRow("named by the header") << QByteArray(
        "pH,PaCO2,PaO2,HCO3,FiO2,Age,Na,Cl,Albumin\n7.40,40,90,24,21,40,140,104,40\n")
                                         << QStringList{kAssessElectrolytesHeader,
                                                        "7.40,40,90,24,21,40,140,104,40," + normal};
    QTest::newRow("one named, among others")
        << QByteArray("Na,Note,pH,PaCO2,PaO2,HCO3\n140,x,7.40,40,90,24\n")
        << QStringList{kAssessElectrolytesHeader, "7.40,40,90,24,,,140,,," + normal};
    QTest::newRow("without a header, nine columns")
        << QByteArray("7.40,40,90,24,21,40,140,104,40\n7.40,40,90,24,21,40\n")
        << QStringList{kAssessElectrolytesHeader, "7.40,40,90,24,21,40,140,104,40," + normal,
                       "7.40,40,90,24,21,40,,,," + normal};
    QTest::newRow("none named") << QByteArray("pH,PaCO2,PaO2,HCO3,FiO2,Age\n7.40,40,90,24,21,40\n")
                                << QStringList{kAssessHeader, "7.40,40,90,24,21,40," + normal};
    QTest::newRow("without a header, six columns")
        << QByteArray("7.40,40,90,24,21,40\n") << QStringList{kAssessHeader, "7.40,40,90,24,21,40," + normal};
}

void TestCommandLine::assessEchoesTheElectrolytes()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, output);

    const Run result = run({"assess"}, input);
    QCOMPARE(result.lines, output);
    QCOMPARE(result.status, 0);
    // With --explain, the same columns first.
    const Run explained = run({"assess", "--explain"}, input);
    // With --explain, the same first columns come before kExplainedHeader's.
    QCOMPARE(explained.lines.value(0), output[0] + kExplainedHeader);
    QVERIFY2(explained.lines.value(1).startsWith(output[1]), qPrintable(explained.lines.value(1)));
}

void TestCommandLine::generateInFrench_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("name"); // of the category drawn

    QTest::newRow("English by default") << QStringList{"--category", "0"} << "Normal Acid/Base balance";
    QTest::newRow("French") << QStringList{"--category", "0", "--language", "French"} << "Base/Acide normal";
    // The language name is accepted in any letter case, and --realistic and --electrolytes do not
    // change the category's name.
    QTest::newRow("in any letter case, as the teacher draws")
        << QStringList{"--variant", "1", "--language", "FRENCH", "--realistic", "--electrolytes"}
        << "Base/Acide normal";
    QTest::newRow("an accent") << QStringList{"--variant", "2", "--language", "french"}
                               << QString::fromUtf8("Acidose Respiratoire Non Compensée");
}

void TestCommandLine::generateInFrench()
{
    QFETCH(QStringList, options);
    QFETCH(QString, name);

    const Run result = run(QStringList{"generate", "--count", "3", "--seed", "4"} + options);
    QCOMPARE(result.status, 0);
    QCOMPARE(result.lines.size(), 4);
    for (const QString &line : result.lines.mid(1))
        QCOMPARE(fieldsOf(line).value(2), name);
}

void TestCommandLine::semicolonsAndDecimalCommas_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("output");

    const QString header = "pH;PaCO2;PaO2;HCO3;FiO2;Age;outcome;category_code;acid_base;oxygenation;message";
    const QString normal = ";category;0;Normal Acid/Base balance;without Hypoxemia;";
    QTest::newRow("a header with semicolons, as a French spreadsheet saves it")
        << QStringList{}
        << QByteArray("\xEF\xBB\xBFpH;PaCO2;PaO2;HCO3;FiO2;Age\r\n7,40;40;90;24;21;40\r\n7,25;50;90;18;;\r\n")
        << QStringList{header, "7,40;40;90;24;21;40" + normal,
                       "7,25;50;90;18;;;category;7;Combined Respiratory and Metabolic Acidosis;without Hypoxemia;"};
    QTest::newRow("its names quoted, in kPa")
        << QStringList{} << QByteArray("\"pH\";\"PaCO2_kPa\";\"PaO2_kPa\";\"HCO3\"\n7,40;5,3;12,0;24\n")
        << QStringList{"pH;PaCO2_kPa;PaO2_kPa;HCO3;FiO2;Age;outcome;category_code;acid_base;oxygenation;message",
                       "7,40;5,3;12,0;24;;" + normal};
    QTest::newRow("decimal points read too")
        << QStringList{} << QByteArray("pH;PaCO2;PaO2;HCO3;FiO2;Age\n7.40;40;90;24;21;40\n")
        << QStringList{header, "7.40;40;90;24;21;40" + normal};
    QTest::newRow("asked for, without a header")
        << QStringList{"--separator", ";"} << QByteArray("7,40;40;90;24;21;40\n")
        << QStringList{header, "7,40;40;90;24;21;40" + normal};
    QTest::newRow("a field holding a semicolon is quoted")
        << QStringList{"--separator", ";"} << QByteArray("7,4;40;90;24;21;\"4;0\"\n")
        << QStringList{header, "7,4;40;90;24;21;\"4;0\";invalid;;;;\"Age is not a number: 4;0\""};
    QTest::newRow("commas asked for")
        << QStringList{"--separator", ","} << QByteArray("pH;PaCO2;PaO2;HCO3\n")
        << QStringList{kAssessHeader, "pH;PaCO2;PaO2;HCO3,,,,,,invalid,,,,pH is not a number: pH;PaCO2;PaO2;HCO3"};
    QTest::newRow("a semicolon in a comma header's name")
        << QStringList{} << QByteArray("pH,PaCO2,PaO2,HCO3,a;b\n7.40,40,90,24,x\n")
        << QStringList{kAssessHeader, "7.40,40,90,24,,,category,0,Normal Acid/Base balance,without Hypoxemia,"};
}

// A semicolon-separated file with decimal commas, as French spreadsheets save
// CSV, is read, and written back the same way.
void TestCommandLine::semicolonsAndDecimalCommas()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, input);
    QFETCH(QStringList, output);

    const Run result = run(QStringList{"assess"} + options, input);
    QCOMPARE(result.lines, output);
    QVERIFY(result.errors.isEmpty());
}

// The figures of --explain beside semicolons have a decimal comma; explain's blocks show the values as read.
void TestCommandLine::semicolonsExplained()
{
    const Run comma = run({"assess", "--explain"}, "7.20,25,90,10,21,40,135,100\n");
    // The same row with semicolons and decimal commas.
    const Run semicolon = run({"assess", "--explain", "--separator", ";"}, "7,20;25;90;10;21;40;135;100\n");
    QCOMPARE(semicolon.status, 0);
    const QStringList commaFields = fieldsOf(comma.lines.value(1));
    std::istringstream written(semicolon.lines.value(1).toStdString());
    CsvReader reader(written, ';');
    CsvRecord record;
    QVERIFY(reader.next(record));
    QCOMPARE(qsizetype(record.fields.size()), commaFields.size());
    // In a 35-field row with electrolytes, the reason is field 14. It is text, so its points are
    // not turned into commas.
    constexpr int kReason = 14;
    for (int i = 0; i < commaFields.size(); ++i) {
        if (i != kReason)
            QCOMPARE(QString::fromStdString(record.fields[std::size_t(i)]), QString(commaFields[i]).replace('.', ','));
    }
    QCOMPARE(QString::fromStdString(record.fields[kReason]), commaFields[kReason]);
    // 0.93 is written 0,93 between semicolons.
    QVERIFY(semicolon.lines.value(1).contains(";0,93;")); // the delta ratio
}

void TestCommandLine::explainQuotesTheValues_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("a comma in a field") << QStringList{} << QByteArray("\"7,4\",40,90,24,21,40\n")
                                        << "1: \"7,4\",40,90,24,21,40";
    QTest::newRow("a quote in a field") << QStringList{} << QByteArray("7.4,\"4\"\"0\",90,24,21,40\n")
                                        << "1: 7.4,\"4\"\"0\",90,24,21,40";
    // Without a header, the comma is the separator, so "7.4;1" is one field and needs no quotes.
    QTest::newRow("a semicolon beside commas")
        << QStringList{} << QByteArray("7.4;1,40,90,24,21,40\n") << "1: 7.4;1,40,90,24,21,40";
    QTest::newRow("semicolons, with a decimal comma")
        << QStringList{} << QByteArray("pH;PaCO2;PaO2;HCO3;FiO2;Age\n7,40;40;90;24;21;40\n")
        << "1: 7,40;40;90;24;21;40";
    QTest::newRow("a semicolon in a field beside semicolons")
        << QStringList{"--separator", ";"} << QByteArray("7,40;\"4;0\";90;24;21;40\n") << "1: 7,40;\"4;0\";90;24;21;40";
}

// The first line of a block is the row as a CSV record: its fields can be told apart.
void TestCommandLine::explainQuotesTheValues()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, input);
    QFETCH(QString, firstLine);

    const Run result = run(QStringList{"explain"} + options, input);
    // The block's first line is the first line of the joined text.
    QCOMPARE(result.lines.join("\r\n").section('\n', 0, 0), firstLine);
}

void TestCommandLine::aDashReadsStandardInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("assess") << QStringList{"assess", "-"};
    QTest::newRow("assess, options after") << QStringList{"assess", "-", "--explain"};
    QTest::newRow("explain") << QStringList{"explain", "--units", "kPa", "-"};
}

// As Unix tools read it, "-" is standard input.
void TestCommandLine::aDashReadsStandardInput()
{
    QFETCH(QStringList, arguments);
    const QByteArray input = "7.40,5.3,12,24,21,40\n7.30,4.0,12.0,15,21,40\n";
    const Run dash = run(arguments, input);
    QStringList without = arguments;
    // The same arguments without the dash must give the same lines when they read standard input.
    without.removeOne("-");
    QCOMPARE(dash.status, 0);
    QVERIFY(dash.errors.isEmpty());
    QVERIFY(!dash.lines.isEmpty());
    QCOMPARE(dash.lines, run(without, input).lines);
}

void TestCommandLine::usageErrors_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("reason");

    QTest::newRow("no command") << QStringList{} << "missing command";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << "unknown command";
    QTest::newRow("unknown option") << QStringList{"assess", "--colour"} << "Unknown option";
    QTest::newRow("bad unit") << QStringList{"assess", "--units", "psi"} << "--units";
    QTest::newRow("two files") << QStringList{"assess", "a.csv", "b.csv"} << "one file";
    QTest::newRow("a file and standard input") << QStringList{"explain", "-", "b.csv"} << "one file";
    QTest::newRow("a tab as separator") << QStringList{"assess", "--separator", "\t"} << "--separator must be , or ;";
    QTest::newRow("generate in German") << QStringList{"generate", "--language", "German"} << "--language";
    QTest::newRow("count 0") << QStringList{"generate", "--count", "0"} << "--count";
    QTest::newRow("count not a number") << QStringList{"generate", "--count", "many"} << "--count";
    QTest::newRow("variant 30") << QStringList{"generate", "--variant", "30"} << "--variant";
    QTest::newRow("variant 0") << QStringList{"generate", "--variant", "0"} << "--variant";
    QTest::newRow("category 15") << QStringList{"generate", "--category", "15"} << "--category";
    QTest::newRow("variant and category") << QStringList{"generate", "--variant", "3", "--category", "1"} << "together";
    QTest::newRow("negative seed") << QStringList{"generate", "--seed", "-1"} << "--seed";
    // 4294967296 is 2 to the 32nd power, one past the largest seed.
    QTest::newRow("seed beyond 32 bits") << QStringList{"generate", "--seed", "4294967296"} << "--seed";
    QTest::newRow("generate with a file") << QStringList{"generate", "out.csv"} << "no file";
    QTest::newRow("missing value") << QStringList{"generate", "--count"} << "Missing value";
    QTest::newRow("sheet without a count") << QStringList{"sheet", "--out", "x.pdf"} << "--count and --out";
    QTest::newRow("sheet without a file") << QStringList{"sheet", "--count", "3"} << "--count and --out";
    QTest::newRow("sheet of 0") << QStringList{"sheet", "--count", "0", "--out", "x.pdf"} << "--count";
    // A sheet allows 1 to 1000 rows, an export 1 to 10000.
    QTest::newRow("sheet of 1001") << QStringList{"sheet", "--count", "1001", "--out", "x.pdf"} << "--count";
    QTest::newRow("sheet in psi") << QStringList{"sheet", "--count", "3", "--out", "x.pdf", "--units", "psi"}
                                  << "--units";
    QTest::newRow("language typo") << QStringList{"assess", "--language", "Frnech"} << "English or French";
    QTest::newRow("language empty") << QStringList{"assess", "--language", ""} << "English or French";
    QTest::newRow("albumin in mg") << QStringList{"assess", "--albumin-unit", "mg/dL"} << "--albumin-unit";
    QTest::newRow("sheet in German") << QStringList{"sheet", "--count", "3", "--out", "x.pdf", "--language", "German"}
                                     << "English or French";
    QTest::newRow("export without a format")
        << QStringList{"export", "--count", "3", "--out", "x.xml"} << "export needs --format, --count and --out";
    QTest::newRow("export without a count")
        << QStringList{"export", "--format", "gift", "--out", "x.gift"} << "export needs --format, --count and --out";
    QTest::newRow("export without a file")
        << QStringList{"export", "--format", "moodle", "--count", "3"} << "export needs --format, --count and --out";
    QTest::newRow("export as PDF") << QStringList{"export", "--format", "pdf", "--count", "3", "--out", "x.pdf"}
                                   << "--format must be moodle or gift, not \"pdf\"";
    QTest::newRow("export by letters") << QStringList{"export", "--format", "gift",      "--count", "3",
                                                      "--out",  "x.gift",   "--answers", "letters"}
                                       << "--answers must be category or components, not \"letters\"";
    QTest::newRow("export of 0") << QStringList{"export", "--format", "gift", "--count", "0", "--out", "x.gift"}
                                 << "--count";
    QTest::newRow("export of 10001") << QStringList{"export", "--format", "gift", "--count", "10001", "--out", "x.gift"}
                                     << "--count";
    QTest::newRow("export of many") << QStringList{"export", "--format", "gift", "--count", "many", "--out", "x.gift"}
                                    << "--count";
    // An export takes its file only with --out; a file given as an operand is refused.
    QTest::newRow("export to an operand") << QStringList{"export", "--format", "gift", "--count", "3", "x.gift"}
                                          << "export takes its file with --out, found \"x.gift\"";
    QTest::newRow("export in psi") << QStringList{"export", "--format", "gift",    "--count", "3",
                                                  "--out",  "x.gift",   "--units", "psi"}
                                   << "--units";
}

void TestCommandLine::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, reason);

    const Run result = run(arguments);
    QCOMPARE(result.status, int(ExitFailure));
    QVERIFY(result.lines.isEmpty());
    QVERIFY2(result.errors.startsWith("halvex-cli: ") && result.errors.contains(reason), qPrintable(result.errors));
    // A usage error is exactly one line.
    QCOMPARE(result.errors.count('\n'), 1);
}

void TestCommandLine::helpAndVersion()
{
    const Run help = run({"--help"});
    QCOMPARE(help.status, 0);
    QVERIFY(help.lines.join('\n').contains("generate"));
    const Run assessHelp = run({"assess", "--help"});
    QCOMPARE(assessHelp.status, 0);
    QVERIFY(assessHelp.lines.join('\n').contains("--language"));
}

void TestCommandLine::helpWrapsAtWordBoundaries_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("said"); // among what the help says

    QTest::newRow("the commands") << QStringList{"--help"}
                                  << QStringList{"assess, explain, generate, sheet, export or progress",
                                                 "export write a question bank for a learning platform",
                                                 "progress read or add to the progress history: export, due or import"};
    QTest::newRow("progress") << QStringList{"progress", "--help"}
                              << QStringList{"--db <file> The history's file (required).",
                                             "box (1, 2 or 3: due again 1, 3 or 7 days after their last answer)"};
    QTest::newRow("assess") << QStringList{"assess", "--help"}
                            << QStringList{"Na, Cl and Albumin among them", "--separator <char>", "decimal commas"};
    QTest::newRow("explain") << QStringList{"explain", "--help"} << QStringList{"--separator <char>"};
    QTest::newRow("generate") << QStringList{"generate", "--help"}
                              << QStringList{"a variant from 1 to 28", "only with --variant 29 or --category 14",
                                             "variants 5, 10, 14, 25 and 29 are replaced",
                                             "--electrolytes adds Na, Cl and albumin to the same blood gases",
                                             "--language <name>"};
    QTest::newRow("sheet") << QStringList{"sheet", "--help"}
                           << QStringList{"a variant from 1 to 28", "variants 5, 10, 14 and 25 are replaced",
                                          "--electrolytes adds Na, Cl and albumin to the same blood gases",
                                          "--paper <size>"};
    QTest::newRow("export") << QStringList{"export", "--help"}
                            << QStringList{"--format <name> moodle (Moodle XML) or gift.",
                                           "--count <n> Number of cases, 1 to 10000.",
                                           "--out <file>",
                                           "--answers <style>",
                                           "--explain",
                                           "--electrolytes",
                                           "--realistic",
                                           "--seed",
                                           "--units",
                                           "--language <name>",
                                           "$course$/Halvex/<category>"};
}

// Every line fits 80 columns, as Qt wraps the options' descriptions, and is filled as far as its next word lets it:
// no line is broken inside a word, nor short of the width where the next word would fit.
void TestCommandLine::helpWrapsAtWordBoundaries()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, said);

    const Run help = run(arguments);
    QCOMPARE(help.status, 0);
    // A line may exceed 80 characters only when it begins with "Usage: ".
    const QStringList lines = help.lines.join("\r\n").split('\n');
    constexpr qsizetype kWidth = 80;
    static const QRegularExpression continued("^ {5,}\\S"); // an option's description going on
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString &line = lines[i];
        if (line.startsWith("Usage: "))
            continue; // holds the program's path, whatever its length
        QVERIFY2(line.size() <= kWidth, qPrintable(line));
        if (i + 1 == lines.size() || line.isEmpty())
            continue;
        const QString &next = lines[i + 1];
        // Two unindented lines, neither ending with ':', are one paragraph. A line of five or more
        // spaces followed by text continues an option's description.
        const bool paragraph = !next.isEmpty() && !next.front().isSpace() && !line.front().isSpace()
                               && !next.endsWith(':') && !line.endsWith(':');
        if (!paragraph && !continued.match(next).hasMatch())
            continue;
        const QString nextWord = next.simplified().section(' ', 0, 0);
        // Where the next line continues this one, its first word must not have fitted: line, space
        // and word must exceed 80.
        QVERIFY2(line.size() + 1 + nextWord.size() > kWidth, qPrintable(line + " | " + nextWord));
    }
    // Wrapped lines are joined and spaces collapsed, so phrases broken across lines still match.
    const QString text = help.lines.join(' ').simplified();
    for (const QString &words : said)
        QVERIFY2(text.contains(words), qPrintable(words));
}

void TestCommandLine::processExitCodesAndFiles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString good = dir.filePath("good.csv");
    const QString bad = dir.filePath("bad.csv");
    // good.csv has a header and one row. bad.csv has two rows, the second invalid.
    for (const auto &[path, content] :
         {std::pair{good, QByteArray("pH,PaCO2,PaO2,HCO3,FiO2,Age\n7.4,40,90,24,21,40\n")},
          std::pair{bad, QByteArray("7.4,40,90,24,21,40\n7.4,40\n")}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    const auto exitCodeOf = [](const QStringList &arguments, QByteArray *output = nullptr,
                               QByteArray *errors = nullptr) {
        QProcess process;
        process.start(HALVEX_CLI_PATH, arguments);
        process.closeWriteChannel();
        if (!process.waitForFinished(30000))
            return -1;
        if (output)
            *output = process.readAllStandardOutput();
        if (errors)
            *errors = process.readAllStandardError();
        return process.exitCode();
    };

    QByteArray output;
    QCOMPARE(exitCodeOf({"assess", good}, &output), 0);
    // Header and row, each ending with "\r\n".
    QCOMPARE(output.count("\r\n"), 2);
    QCOMPARE(exitCodeOf({"assess", bad}, &output), 1);
    // Three lines and status 1: an invalid row is still written.
    QCOMPARE(output.count("\r\n"), 3);

    // A file in kPa is read in kPa, and refused when the command line says otherwise.
    const QString kpa = dir.filePath("kpa.csv");
    QFile kpaFile(kpa);
    QVERIFY(kpaFile.open(QIODevice::WriteOnly));
    kpaFile.write("pH,PaCO2_kPa,PaO2_kPa,HCO3,FiO2,Age\n7.4,5.3,12,24,21,40\n");
    kpaFile.close();
    QCOMPARE(exitCodeOf({"assess", kpa}, &output), 0);
    QVERIFY2(output.startsWith("pH,PaCO2_kPa,PaO2_kPa,") && output.contains("without Hypoxemia"), output.constData());
    QByteArray errors;
    QCOMPARE(exitCodeOf({"assess", "--units", "mmHg", kpa}, &output, &errors), 2);
    QVERIFY(output.isEmpty());
    QCOMPARE(errors, QByteArray("halvex-cli: the header names kPa (PaCO2_kPa) but --units is mmHg\n"));

    QCOMPARE(exitCodeOf({"assess", dir.filePath("missing.csv")}, &output, &errors), 2);
    QVERIFY(output.isEmpty());
    // A missing file gives status 2, nothing on standard output and a single line naming the file.
    QVERIFY2(errors.contains("missing.csv") && errors.count('\n') == 1, errors.constData());
    QCOMPARE(exitCodeOf({"assess", dir.path()}, &output, &errors), 2);
    QVERIFY2(errors.contains("directory"), errors.constData());
    QCOMPARE(exitCodeOf({"generate", "--count", "4"}, &output), 0);
    // Four rows and the header.
    QCOMPARE(output.count("\r\n"), 5);
    QCOMPARE(exitCodeOf({"--version"}, &output), 0);
    QVERIFY(output.startsWith("halvex-cli "));
}

void TestCommandLine::exportFailuresLeaveFilesAlone_data()
{
    // An empty target is the folder itself, which cannot be written as a file.
    QTest::addColumn<QString>("target"); // within the test's folder; "" the folder itself
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("reason");

    const QStringList good{"--format", "moodle", "--count", "3"};
    QTest::newRow("a folder") << "" << good << "Cannot write";
    QTest::newRow("in a missing folder") << "missing/bank.xml" << good << "Cannot write";
    // With a bad option, the existing file at the target must remain as it was.
    QTest::newRow("an existing file, a bad format")
        << "kept.xml" << QStringList{"--format", "pdf", "--count", "3"} << "--format must be moodle or gift";
    QTest::newRow("an existing file, a bad count")
        << "kept.xml" << QStringList{"--format", "gift", "--count", "0"} << "--count";
    QTest::newRow("an existing file, bad answers")
        << "kept.xml" << (good + QStringList{"--answers", "all"}) << "--answers must be category or components";
    // The error is given in the export's language.
    QTest::newRow("in French, a folder") << "" << (good + QStringList{"--language", "French"}) << "Impossible d'écrire";
}

// A failed export exits 2 with one line saying why, writes nothing and keeps
// the file it would have replaced as it was.
void TestCommandLine::exportFailuresLeaveFilesAlone()
{
    QFETCH(QString, target);
    QFETCH(QStringList, options);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray kept("kept as it was\n");
    QFile existing(dir.filePath("kept.xml"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write(kept);
    existing.close();
    // Taken before the run, to show that no new entry, hidden ones included, is left behind.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    QProcess process;
    process.start(HALVEX_CLI_PATH,
                  QStringList{"export", "--out", target.isEmpty() ? dir.path() : dir.filePath(target)} + options);
    process.closeWriteChannel();
    QVERIFY2(process.waitForFinished(30000), "halvex-cli export did not finish within 30 s");
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(process.exitCode(), int(ExitFailure));
    QVERIFY(process.readAllStandardOutput().isEmpty());
    QVERIFY2(errors.startsWith("halvex-cli: ") && errors.contains(reason) && errors.count('\n') == 1,
             qPrintable(errors));
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), kept);
}

namespace {

// Waits up to 60 s and returns standard output followed by standard error. The exit code is −1
// when the process crashed.
QString runTool(const QString &program, const QStringList &arguments, int *exitCode = nullptr,
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (exitCode)
        *exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}

} // namespace

void TestCommandLine::sheetAsPdf()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is needed to read the sheet back");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");

    int status = -1;
    const QString said = runTool(
        HALVEX_CLI_PATH,
        {"sheet", "--count", "100", "--out", pdf, "--units", "kPa", "--language", "FRENCH", "--seed", "7"}, &status);
    QVERIFY2(status == 0, qPrintable(said));

    // 100 rows: 42 + 42 + 16 on listing pages, then 47 + 47 + 6 answers.
    const QString info = runTool(QStandardPaths::findExecutable("pdfinfo"), {pdf});
    // 100 rows at 42 a listing page make 42 + 42 + 16, three pages. The answers at 47 a page make
    // 47 + 47 + 6, three more: six pages.
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+6\\b")), qPrintable(info));
    for (int page = 1; page <= 6; ++page) {
        const QString text =
            runTool(pdftotext, {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
        if (page <= 3) {
            // The listing pages show kPa and mEq/L units and no category names; the answer pages
            // show category names.
            QVERIFY2(text.contains("ABG Listing") && text.contains("(KPA)") && text.contains("(mEq/L)"),
                     qPrintable(text));
            QVERIFY(!text.contains(QString::fromUtf8("Acidose")) && !text.contains("Alcalose"));
        } else {
            QVERIFY(!text.contains("ABG Listing"));
            QVERIFY(text.contains("Answer"));
            QVERIFY(text.contains(QString::fromUtf8("Acidose")) || text.contains("Alcalose")
                    || text.contains("Base/Acide"));
        }
    }
    const QString first = runTool(pdftotext, {"-layout", "-f", "1", "-l", "1", pdf, "-"});
    // Row 1 begins with a two-decimal pH followed by two one-decimal kPa pressures.
    QVERIFY(first.contains(QRegularExpression("\\n\\s*1\\s+7\\.\\d\\d\\s+\\d+\\.\\d\\s+\\d+\\.\\d\\s")));

    // A second sheet numbers its rows from 1 again.
    runTool(HALVEX_CLI_PATH, {"sheet", "--count", "2", "--out", pdf}, &status);
    // A second sheet with no seed, only two rows, over the same file.
    QCOMPARE(status, 0);
    const QString second = runTool(pdftotext, {"-layout", pdf, "-"});
    QVERIFY(second.contains(QRegularExpression("\\n\\s*1\\s+7\\.\\d\\d")));
    QVERIFY(second.contains(QRegularExpression("\\n\\s*2\\s+7\\.\\d\\d")));
    // Rows 1 and 2 but not 3, so numbering starts again and the old rows are gone.
    QVERIFY(!second.contains(QRegularExpression("\\n\\s*3\\s+7\\.\\d\\d")));

    // A file that cannot be written (its folder is a file) is a clear error, not a crash.
    const QString unwritable = pdf + "/x.pdf";
    const QString refused = runTool(HALVEX_CLI_PATH, {"sheet", "--count", "2", "--out", unwritable}, &status);
    // Status 2, and the message names the path that could not be written.
    QCOMPARE(status, 2);
    QVERIFY2(refused.contains(unwritable), qPrintable(refused));
}

void TestCommandLine::sheetWithReasons()
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils) is needed to read the sheet back");
    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");
    int status = -1;
    const QString said =
        runTool(HALVEX_CLI_PATH, {"sheet", "--count", "12", "--out", pdf, "--seed", "3", "--explain"}, &status);
    QVERIFY2(status == 0, qPrintable(said));
    // Each reason contains one of these phrases, so twelve answers give twelve matches.
    const QString text = runTool(pdftotext, {"-layout", pdf, "-"});
    // Under each answer its reason: as many reasons as answers.
    QCOMPARE(text.count(QRegularExpression("(explains|are all normal|both push the pH)")), 12);

    // Without --explain, none.
    runTool(HALVEX_CLI_PATH, {"sheet", "--count", "12", "--out", pdf, "--seed", "3"}, &status);
    // Same seed without --explain: no "explains" on the sheet.
    QCOMPARE(runTool(pdftotext, {"-layout", pdf, "-"}).count("explains"), 0);
}

// The paper of --paper, or of the locale without it; the title in the language;
// a paper that is neither is refused with the choices.
void TestCommandLine::sheetPaperAndTitle_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("said");

    // Patterns matched against pdfinfo's output, or against the messages when the run fails.
    const QString a4 = QStringLiteral("Page size:.*\\(A4\\)");
    const QString letter = QStringLiteral("Page size:.*\\(letter\\)");
    const QString english = QStringLiteral("Title:\\s+Halvex exercise sheet\\n");
    // --paper wins over the locale in any letter case; without it, the locale decides, and the C
    // locale gives A4.
    QTest::newRow("--paper a4") << QStringList{"--paper", "a4"} << "en_US.UTF-8" << a4;
    QTest::newRow("--paper Letter") << QStringList{"--paper", "Letter"} << "fr_FR.UTF-8" << letter;
    QTest::newRow("the United States") << QStringList{} << "en_US.UTF-8" << letter;
    QTest::newRow("Canada") << QStringList{} << "fr_CA.UTF-8" << letter;
    QTest::newRow("France") << QStringList{} << "fr_FR.UTF-8" << a4;
    QTest::newRow("no locale") << QStringList{} << "C" << a4;
    QTest::newRow("in English") << QStringList{} << "C" << english;
    QTest::newRow("in French") << QStringList{"--language", "French"} << "C"
                               << QString::fromUtf8("Title:\\s+Halvex : feuille d'exercices\\n");
    QTest::newRow("a paper of neither") << QStringList{"--paper", "b5"} << "C"
                                        << QStringLiteral("--paper must be a4 or letter, not \"b5\"");
}

void TestCommandLine::sheetPaperAndTitle()
{
    QFETCH(QStringList, options);
    QFETCH(QString, locale);
    QFETCH(QString, said);

    QTemporaryDir dir;
    const QString pdf = dir.filePath("sheet.pdf");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LANG is removed and LC_ALL set, so only the locale given here decides the paper.
    environment.remove("LANG");
    environment.insert("LC_ALL", locale);
    int status = -1;
    const QString written =
        runTool(HALVEX_CLI_PATH, QStringList{"sheet", "--count", "3", "--out", pdf} + options, &status, environment);
    const QString answer = status == 0 ? runTool(QStandardPaths::findExecutable("pdfinfo"), {pdf}) : written;
    QVERIFY2(answer.contains(QRegularExpression(said)), qPrintable(answer));
    // Only a refused --paper gives status 2; every other row must succeed.
    QCOMPARE(status, said.startsWith("--paper") ? 2 : 0);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
