// The question files `halvex-cli export` writes, read by the parsers a learning
// platform reads them with: Moodle XML by libxml2 (xmllint), GIFT by gift-pegjs
// under Node. Their questions are checked against `halvex-cli generate` from
// the same seed, case for case.

#include "ExpectedAnswers.h"
#include "ShownValues.h"
#include "csv/CsvReader.h"
#include "questionbank/Gift.h"
#include "questionbank/MoodleXml.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

using namespace halvex;

namespace {

// Each export is checked case by case from 1 to kCases, and generate must produce exactly this
// many rows.
constexpr int kCases = 20;
// Export and generate both get these arguments, so they draw the same cases; the 7 also appears in
// caseName.
const QStringList kSeed{"--seed", "7"};

QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The status stays -1 when the program ran out of time or did not exit normally, so a check for a
// non-zero status catches both.
struct Finished {
    int status = -1;
    QByteArray output;
    QByteArray errors;
};

// Runs a program to its end; a minute is far more than any of these takes.
Finished runProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    // The write channel is closed so a program that reads standard input sees its end at once
    // instead of waiting.
    process.start(program, arguments);
    process.closeWriteChannel();
    Finished finished;
    // On timeout the process is killed and reaped, so no child process outlives the test.
    if (!process.waitForFinished(60'000)) {
        process.kill();
        process.waitForFinished();
        finished.errors = "did not finish within a minute: " + program.toUtf8();
        return finished;
    }
    // The exit code counts only after a normal exit; after a crash it is meaningless, so -1 stands
    // in its place.
    finished.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    finished.output = process.readAllStandardOutput();
    finished.errors = process.readAllStandardError();
    return finished;
}

// One case as generate writes it: its fields by column name.
using GeneratedRow = QMap<QString, QString>;

QList<GeneratedRow> generated(const QStringList &options)
{
    const Finished run =
        runProgram(HALVEX_CLI_PATH, QStringList{"generate", "--count", QString::number(kCases)} + kSeed + options);
    // qFatal ends the whole test run, because no check can go on without the cases.
    if (run.status != 0)
        qFatal("generate failed: %s", run.errors.constData());
    std::istringstream csv(run.output.toStdString());
    CsvReader reader(csv);
    CsvRecord header;
    // The first record is the header, and each later field is paired with the header name at the
    // same index.
    reader.next(header);
    QList<GeneratedRow> rows;
    for (CsvRecord record; reader.next(record);) {
        GeneratedRow row;
        for (std::size_t field = 0; field < record.fields.size(); ++field)
            row.insert(QString::fromStdString(header.fields[field]), QString::fromStdString(record.fields[field]));
        rows.append(row);
    }
    return rows;
}

// The values a question shows, in the order generate writes them.
QStringList generatedValues(const GeneratedRow &row)
{
    // Each value comes from its plain column or, in kPa runs, from the column with "_kPa" added.
    // Columns that are absent, such as the electrolytes when these are off, are skipped. The
    // table's rows must come in this order to match.
    QStringList values;
    for (const char *name : {"pH", "PaCO2", "PaO2", "HCO3", "FiO2", "Age", "Na", "Cl", "Albumin"}) {
        const QString column = QLatin1String(name);
        const QString inKpa = column + "_kPa";
        if (row.contains(column) || row.contains(inKpa))
            values << row.value(row.contains(column) ? column : inKpa);
    }
    return values;
}

QStringList shownValues(const QString &questionHtml)
{
    QStringList values;
    for (const auto &[caption, number] : shown::rowsOf(questionHtml))
        values << number;
    return values;
}

const expected::Answers &answersOf(const GeneratedRow &row)
{
    // toULong gives 0 when the column is missing or unreadable, which selects code 0's answers.
    return expected::answersByCode()[row.value("category_code").toULong()];
}

QString languageOf(const QStringList &options)
{
    const qsizetype at = options.indexOf("--language");
    // The value after --language, or English when there is none; if --language is the last option,
    // value gives an empty string.
    return at < 0 ? QStringLiteral("English") : options.value(at + 1);
}

// The options generate shares with export: those that choose the cases and their texts.
QStringList generateOptions(const QStringList &exportOptions)
{
    QStringList shared;
    for (qsizetype at = 0; at < exportOptions.size(); ++at) {
        const QString &option = exportOptions[at];
        // The answer style and its value, and --explain, only shape export's questions, so
        // generate never sees them. For example, {"--answers", "components", "--realistic"}
        // becomes {"--realistic"}.
        if (option == "--answers")
            ++at;
        else if (option != "--explain")
            shared << option;
    }
    return shared;
}

QString boxText(QuestionText box, const QString &language)
{
    return qs(questionText(box, language.toStdString()));
}

QString caseName(int number)
{
    // Numbered from 1, and prefixed with the seed in kSeed.
    return QStringLiteral("halvex-7-%1").arg(number);
}

// The export options of each row, in both answer styles, units and languages.
void addExportRows()
{
    // "components" appears only as the value of --answers, and the tests use that to detect the
    // style.
    QTest::addColumn<QStringList>("options");
    QTest::newRow("category, mmHg") << QStringList{};
    QTest::newRow("category, kPa, realistic, electrolytes")
        << QStringList{"--units", "kPa", "--realistic", "--electrolytes"};
    QTest::newRow("category, mmHg, electrolytes, explained") << QStringList{"--electrolytes", "--explain"};
    QTest::newRow("category, French, kPa, realistic")
        << QStringList{"--language", "French", "--units", "kPa", "--realistic"};
    QTest::newRow("components, mmHg, realistic") << QStringList{"--answers", "components", "--realistic"};
    QTest::newRow("components, French, kPa, electrolytes, explained") << QStringList{
        "--answers", "components", "--language", "French", "--units", "kPa", "--electrolytes", "--explain"};
}

} // namespace

// Each test exports a file with halvex-cli, reads it with an outside parser, and compares the
// result with generate's rows for the same seed.
class TestQuestionFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void moodleAsLibxml2ReadsIt_data();
    void moodleAsLibxml2ReadsIt();
    void giftAsGiftPegjsReadsIt_data();
    void giftAsGiftPegjsReadsIt();
    void escapedTextsReadBackUnchanged_data();
    void escapedTextsReadBackUnchanged();

private:
    QString exported(const QString &format, const QStringList &options);
    QString xpath(const QString &file, const QString &expression);
    QJsonArray giftRead(const QString &file);

    // Every file is written here and named after its data tag, and the directory is removed when
    // the test object is destroyed.
    QTemporaryDir m_dir;
    QString m_xmllint;
    QString m_node;
};

void TestQuestionFiles::initTestCase()
{
    // If initTestCase fails, QtTest runs none of the test functions, so a missing tool stops the
    // run here.
    QVERIFY(m_dir.isValid());
    m_xmllint = QStandardPaths::findExecutable("xmllint");
    QVERIFY2(!m_xmllint.isEmpty(), "xmllint is missing: tools/install-deps.sh installs it (Debian's libxml2-utils)");
    m_node = QStandardPaths::findExecutable("node");
    QVERIFY2(!m_node.isEmpty(), "node is missing: tools/install-deps.sh installs it (Debian's nodejs)");
    // HALVEX_GIFT_PARSER is joined to the literals at compile time, so it must itself be a string
    // literal.
    QVERIFY2(QFile::exists(HALVEX_GIFT_PARSER "/package.json"), "gift-pegjs is not installed in " HALVEX_GIFT_PARSER
                                                                ": the test gift_parser_install installs it with npm");
}

QString TestQuestionFiles::exported(const QString &format, const QStringList &options)
{
    // Naming the file after the current data tag gives each row and format its own file within one
    // run.
    const QString file =
        m_dir.filePath(QStringLiteral("bank-%1.%2").arg(QTest::currentDataTag(), format == "moodle" ? "xml" : "gift"));
    const Finished run = runProgram(
        HALVEX_CLI_PATH,
        QStringList{"export", "--format", format, "--count", QString::number(kCases), "--out", file} + kSeed + options);
    if (run.status != 0)
        qFatal("export failed: %s", run.errors.constData());
    return file;
}

// What xmllint makes of an XPath expression: a number or a string.
QString TestQuestionFiles::xpath(const QString &file, const QString &expression)
{
    const Finished run = runProgram(m_xmllint, {"--xpath", expression, file});
    QString result = QString::fromUtf8(run.output);
    // Only the single trailing newline is removed. Errors from xmllint are dropped, so a failed
    // expression yields an empty string, which toInt reads as 0.
    if (result.endsWith('\n'))
        result.chop(1);
    return result;
}

QJsonArray TestQuestionFiles::giftRead(const QString &file)
{
    // Node runs the summary script with the parser's directory and the file, and prints the
    // questions it read as a JSON array.
    const Finished run = runProgram(m_node, {HALVEX_GIFT_SUMMARY, HALVEX_GIFT_PARSER, file});
    if (run.status != 0)
        return {QJsonValue(QString::fromUtf8(run.errors))};
    return QJsonDocument::fromJson(run.output).array();
}

void TestQuestionFiles::moodleAsLibxml2ReadsIt_data()
{
    addExportRows();
}

void TestQuestionFiles::moodleAsLibxml2ReadsIt()
{
    QFETCH(QStringList, options);
    const bool components = options.contains("components");
    const QString language = languageOf(options);
    // The file is exported before the cases are generated; both use kSeed.
    const QString file = exported("moodle", options);
    const QList<GeneratedRow> cases = generated(generateOptions(options));
    QCOMPARE(cases.size(), kCases);

    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // The first two lines are checked as raw bytes; xmllint then requires no errors and no
    // warnings on standard error.
    QCOMPARE(written.readLine(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
    QCOMPARE(written.readLine(), QByteArray("<quiz>\n"));
    const Finished wellFormed = runProgram(m_xmllint, {"--noout", file});
    QVERIFY2(wellFormed.status == 0 && wellFormed.errors.isEmpty(), wellFormed.errors.constData());

    int questions = 0;
    QSet<QString> categories;
    for (const GeneratedRow &row : cases) {
        // Example: in components style, a case of code 2 adds two questions and a case of code 7
        // adds one; in category style every case adds one.
        questions += components && answersOf(row).compensation ? 2 : 1;
        categories.insert(row.value("category"));
    }
    const auto count = [&](const QString &expression) { return xpath(file, "count(" + expression + ")").toInt(); };
    // Besides the multichoice questions, the file holds one question of type category for each
    // distinct category.
    QCOMPARE(count("/quiz/question"), questions + int(categories.size()));
    QCOMPARE(count("/quiz/question[@type='multichoice']"), questions);
    QCOMPARE(count("/quiz/question[@type='category']"), int(categories.size()));
    for (const QString &category : categories)
        QCOMPARE(count(QStringLiteral("/quiz/question[@type='category']/category[text=\"%1\"]")
                           .arg(qs(categoryPath(category.toStdString())))),
                 1);
    // A category question must come first, so no multichoice question sits outside a category.
    QCOMPARE(count("/quiz/question[1][@type='category']"), 1);
    QCOMPARE(count("//idnumber"), questions);
    QCOMPARE(count("//idnumber[. = preceding::idnumber]"), 0);
    QCOMPARE(count("//question[@type='multichoice']/name/text"), questions);
    QCOMPARE(count("//name/text[. = preceding::name/text]"), 0);
    QCOMPARE(count("//question[@type='multichoice'][name/text != idnumber]"), 0);
    QCOMPARE(count("//question[@type='multichoice'][shuffleanswers = '1'][questiontext/@format = 'html']"), questions);
    if (components) {
        // In components style, disorders questions have five boxes and compensation questions have
        // three degrees; category style offers all fifteen categories.
        QCOMPARE(count("//question[single = 'false'][count(answer) = 5]")
                     + count("//question[single = 'true'][count(answer) = 3]"),
                 questions);
    } else {
        QCOMPARE(count("//question[single = 'true'][count(answer) = 15]"), questions);
    }

    for (int number = 1; number <= kCases; ++number) {
        const GeneratedRow &row = cases[number - 1];
        const QString name = caseName(number) + (components ? "-disorders" : "");
        const QString question = QStringLiteral("//question[name/text = \"%1\"]").arg(name);
        // The question table's numbers must equal generate's values in the same order.
        QCOMPARE(shownValues(xpath(file, "string(" + question + "/questiontext/text)")), generatedValues(row));
        // Explanations turn into non-empty general feedback, and without them there is none.
        QCOMPARE(count(question + "/generalfeedback/text[string-length() > 0]"), options.contains("--explain") ? 1 : 0);
        if (!components) {
            QCOMPARE(xpath(file, "string(" + question + "/answer[@fraction = '100']/text)"), row.value("category"));
            QCOMPARE(count(question + "/answer[@fraction = '0']"), 14);
            continue;
        }
        const expected::Answers &answers = answersOf(row);
        // The share is compared as the text of the fraction attribute, so "50" must be written
        // exactly so, not "50.0".
        const QString share = answers.disorders.size() == 2 ? "50" : "100";
        QCOMPARE(count(question + "/answer[number(@fraction) > 0]"), int(answers.disorders.size()));
        for (const QuestionText box : answers.disorders)
            QCOMPARE(xpath(file, QStringLiteral("string(%1/answer[text = \"%2\"]/@fraction)")
                                     .arg(question, boxText(box, language))),
                     share);
        // Example: code 7 has two boxes at 50 and three at -50; code 1 has one box at 100 and four
        // at -100.
        QCOMPARE(count(question + "/answer[@fraction = '-" + share + "']"), 5 - int(answers.disorders.size()));
        const QString compensation =
            QStringLiteral("//question[name/text = \"%1-compensation\"]").arg(caseName(number));
        QCOMPARE(count(compensation), answers.compensation ? 1 : 0);
        if (answers.compensation)
            QCOMPARE(xpath(file, "string(" + compensation + "/answer[@fraction = '100']/text)"),
                     boxText(*answers.compensation, language));
    }
}

void TestQuestionFiles::giftAsGiftPegjsReadsIt_data()
{
    addExportRows();
}

void TestQuestionFiles::giftAsGiftPegjsReadsIt()
{
    QFETCH(QStringList, options);
    const bool components = options.contains("components");
    const QString language = languageOf(options);
    const QJsonArray read = giftRead(exported("gift", options));
    const QList<GeneratedRow> cases = generated(generateOptions(options));
    // The failure message is the parser's error text when giftRead returned one, and "nothing
    // read" otherwise.
    QVERIFY2(!read.isEmpty() && read.first().isObject(), qPrintable(read.first().toString("nothing read")));

    QSet<QString> categoryPaths;
    for (const GeneratedRow &row : cases)
        categoryPaths.insert(qs(categoryPath(row.value("category").toStdString())));
    QMap<QString, QJsonObject> questions;
    QStringList categoriesRead;
    for (const QJsonValue &entry : read) {
        const QJsonObject question = entry.toObject();
        // Category entries carry their path as the title and are set aside before the question
        // checks.
        if (question["type"] == "Category") {
            categoriesRead << question["title"].toString();
            continue;
        }
        QCOMPARE(question["type"].toString(), QStringLiteral("MC"));
        QCOMPARE(question["format"].toString(), QStringLiteral("html"));
        QCOMPARE(question["feedback"].isString(), options.contains("--explain"));
        // Titles must be unique because the questions are looked up by title below.
        QVERIFY2(!questions.contains(question["title"].toString()), "two questions of one name");
        questions.insert(question["title"].toString(), question);
    }
    QCOMPARE(categoriesRead.size(), categoryPaths.size());
    // Equal sizes together with equal sets mean no category line repeats.
    QCOMPARE(QSet<QString>(categoriesRead.begin(), categoriesRead.end()), categoryPaths);

    int expectedQuestions = 0;
    for (int number = 1; number <= kCases; ++number) {
        const GeneratedRow &row = cases[number - 1];
        const expected::Answers &answers = answersOf(row);
        const QJsonObject question = questions.value(caseName(number) + (components ? "-disorders" : ""));
        QCOMPARE(shownValues(question["stem"].toString()), generatedValues(row));
        const QJsonArray choices = question["choices"].toArray();
        ++expectedQuestions;
        if (!components) {
            QCOMPARE(choices.size(), 15);
            QStringList right;
            for (const QJsonValue &choice : choices) {
                // In category style the answers are plain right or wrong, so the parser reports no
                // weight.
                QVERIFY(choice["weight"].isNull());
                if (choice["right"].toBool())
                    right << choice["text"].toString();
            }
            QCOMPARE(right, QStringList{row.value("category")});
            continue;
        }
        const double share = 100.0 / double(answers.disorders.size());
        QCOMPARE(choices.size(), qsizetype(expected::kDisorderBoxes.size()));
        for (std::size_t box = 0; box < expected::kDisorderBoxes.size(); ++box) {
            const QJsonValue choice = choices[qsizetype(box)];
            QCOMPARE(choice["text"].toString(), boxText(expected::kDisorderBoxes[box], language));
            const bool ticked = std::ranges::count(answers.disorders, expected::kDisorderBoxes[box]) == 1;
            // The weights read back must be the same ±share grades that componentsStyle checks in
            // memory.
            QCOMPARE(choice["weight"].toDouble(), ticked ? share : -share);
        }
        const QString compensationName = caseName(number) + "-compensation";
        QCOMPARE(questions.contains(compensationName), answers.compensation.has_value());
        if (!answers.compensation)
            continue;
        ++expectedQuestions;
        QStringList right;
        for (const QJsonValue &choice : questions.value(compensationName)["choices"].toArray())
            if (choice["right"].toBool())
                right << choice["text"].toString();
        QCOMPARE(right, QStringList{boxText(*answers.compensation, language)});
    }
    // Every question read must be one of those expected, so the file holds nothing extra.
    QCOMPARE(questions.size(), expectedQuestions);
}

void TestQuestionFiles::escapedTextsReadBackUnchanged_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("tilde") << "a ~ b";
    QTest::newRow("equals") << "SBE = 1";
    QTest::newRow("hash") << "case #3";
    QTest::newRow("braces") << "{a} and }b{";
    QTest::newRow("colon") << "Verdict: normal";
    QTest::newRow("double colon") << "a::b";
    QTest::newRow("backslash") << "a \\ b";
    QTest::newRow("a backslash before n") << "C:\\new";
    QTest::newRow("line break") << "first line\nsecond line";
    QTest::newRow("every one") << "~=#{}:\\ and\nall";
    QTest::newRow("CDATA end") << "a ]]> b";
    QTest::newRow("markup") << "<p>a & b < c</p>";
    QTest::newRow("French") << "Il s'agit de : « Acidose métabolique » ; Âge 40 ans";
}

// Text escaped as we write it reads back as it was: GIFT by gift-pegjs (as a
// question's name, text, answer and feedback), XML by libxml2 (in CDATA and
// as character data).
void TestQuestionFiles::escapedTextsReadBackUnchanged()
{
    QFETCH(QString, text);
    const std::string plain = text.toStdString();
    const QString escaped = qs(giftEscaped(plain));

    const QString giftFile = m_dir.filePath("escaped.gift");
    QFile gift(giftFile);
    QVERIFY(gift.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The escaped text fills four places: the title between double colons, the html stem, the
    // right answer after "=", and the general feedback after "####". The "~other" choice gives the
    // question a second, wrong answer.
    gift.write(QStringLiteral("::%1::[html]%1 {\n\t=%1\n\t~other\n\t####%1\n}\n").arg(escaped).toUtf8());
    gift.close();
    const QJsonArray read = giftRead(giftFile);
    QVERIFY2(read.size() == 1 && read.first().isObject(), qPrintable(read.first().toString()));
    const QJsonObject question = read.first().toObject();
    // Each of the four places must read back as the original, unescaped text.
    QCOMPARE(question["title"].toString(), text);
    QCOMPARE(question["stem"].toString(), text);
    QCOMPARE(question["choices"][0]["text"].toString(), text);
    QCOMPARE(question["feedback"].toString(), text);

    const QString xmlFile = m_dir.filePath("escaped.xml");
    QFile xml(xmlFile);
    QVERIFY(xml.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The same text is written twice: once wrapped by cdata and once escaped as character data.
    // c_str() is enough because a std::string built from QString text holds no NUL.
    xml.write(("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz><c>" + cdata(plain) + "</c><x>" + xmlEscaped(plain)
               + "</x></quiz>\n")
                  .c_str());
    xml.close();
    // string() returns the element's text with the CDATA sections and entities resolved, which
    // must equal the original.
    QCOMPARE(xpath(xmlFile, "string(/quiz/c)"), text);
    QCOMPARE(xpath(xmlFile, "string(/quiz/x)"), text);
}

QTEST_GUILESS_MAIN(TestQuestionFiles)
#include "tst_questionfiles.moc"
