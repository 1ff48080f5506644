/*
 * Builds question banks in memory and checks them against hand-written answers. Two banks of 1500
 * cases from seed 11, one per answer style, are made once in initTestCase and shared by the
 * per-category and grade tests. The other tests build their own banks from the options they vary.
 * Questions are found by their English category name and checked choice by choice, and grades are
 * checked both as written text and through isAllowedGrade. Further tests read each question's
 * shown table back and classify it again, write the same bank twice and compare, check that
 * category lines head their questions in both file formats, and pin the escaping functions to
 * exact outputs.
 */
#include "ExpectedAnswers.h"
#include "ShownValues.h"
#include "engine/AcidBaseTable.h"
#include "engine/PressureUnits.h"
#include "engine/SampleGenerator.h"
#include "language/Language.h"
#include "numbers/NumberText.h"
#include "questionbank/Gift.h"
#include "questionbank/Grades.h"
#include "questionbank/MoodleXml.h"
#include "questionbank/QuestionBank.h"

#include <QTest>

#include <algorithm>
#include <numeric>

using namespace halvex;

namespace {

// The seed also appears in every question's name, which is why categoryStyle expects the prefix
// "halvex-11-" and caseNumber's example reads "halvex-11-42".
constexpr std::uint32_t kSeed = 11;
// Enough cases for every category to come up many times.
constexpr int kManyCases = 1500;

// Builds the QString from a pointer and a length rather than from a C string, so the
// std::string_view need not end in a NUL.
QString qs(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Sets only count, seed and answer style; every other option keeps the default of
// QuestionBankOptions.
QuestionBank bankOf(AnswerStyle answers, std::uint32_t seed = kSeed, int count = kManyCases)
{
    QuestionBankOptions options;
    options.count = count;
    options.seed = seed;
    options.answers = answers;
    return makeQuestionBank(options);
}

// Banks built without a language must carry these names, both as each question's category and as
// the choice texts of the category style.
std::string englishCategory(int code)
{
    return std::string(TABG::CategoryName(code));
}

// Returns pointers into bank.questions, so the bank must outlive the result. Bank order is kept,
// and componentsStyle relies on that when it steps back from a compensation question to the
// question before it.
std::vector<const Question *> questionsOf(const QuestionBank &bank, int code)
{
    std::vector<const Question *> found;
    for (const Question &question : bank.questions)
        if (question.category == englishCategory(code))
            found.push_back(&question);
    return found;
}

// Only positive fractions count, so the negative grades of wrong boxes do not lower the sum: a
// two-disorder question graded 50, 50, -50, -50, -50 sums to 100.
double positiveSum(const Question &question)
{
    return std::accumulate(question.choices.begin(), question.choices.end(), 0.0,
                           [](double sum, const Choice &choice) { return sum + std::max(choice.fraction, 0.0); });
}

// A name's number: "halvex-11-42-disorders" is case 42.
int caseNumber(const std::string &name)
{
    // QString::toInt gives 0 when that section is not a number.
    return qs(name).section('-', 2, 2).toInt();
}

// One data row per code from 0 up to kCategoryCount, tagged with the code followed by its English
// name.
void addCategoryRows()
{
    QTest::addColumn<int>("code");
    for (int code = 0; code < kCategoryCount; ++code)
        QTest::addRow("%d %s", code, englishCategory(code).c_str()) << code;
}

} // namespace

// The shared banks are members so that every data row of a test reads the same bank instead of
// building 1500 cases again.
class TestQuestionBank : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void categoryStyle_data();
    void categoryStyle();
    void componentsStyle_data();
    void componentsStyle();
    void everyFractionIsAnAllowedGrade_data();
    void everyFractionIsAnAllowedGrade();
    void shownValuesAssessToTheMarkedCategory_data();
    void shownValuesAssessToTheMarkedCategory();
    void sameSeedSameFile_data();
    void sameSeedSameFile();
    void questionsFollowTheirCategory_data();
    void questionsFollowTheirCategory();
    void frenchInBothFormats_data();
    void frenchInBothFormats();
    void escapedTexts_data();
    void escapedTexts();

private:
    // Built by initTestCase before any test function runs, and only read afterwards.
    QuestionBank m_byCategory;
    QuestionBank m_byComponents;
};

void TestQuestionBank::initTestCase()
{
    m_byCategory = bankOf(AnswerStyle::Category);
    m_byComponents = bankOf(AnswerStyle::Components);
}

void TestQuestionBank::categoryStyle_data()
{
    addCategoryRows();
}

// One single-choice question a case over the fifteen names, the case's with the full grade.
void TestQuestionBank::categoryStyle()
{
    QFETCH(int, code);

    // In this style each case yields exactly one question, so the bank's size equals the case
    // count.
    QCOMPARE(int(m_byCategory.questions.size()), kManyCases);
    const std::vector<const Question *> questions = questionsOf(m_byCategory, code);
    // Without this check, an empty list would let the loop below pass without checking anything.
    QVERIFY2(!questions.empty(), "no case of this category came up");
    for (const Question *question : questions) {
        QVERIFY(question->single);
        // Each question offers every category in code order, so a choice's index equals its
        // category code and only the choice at index code may carry 100.
        QCOMPARE(int(question->choices.size()), kCategoryCount);
        for (int choice = 0; choice < kCategoryCount; ++choice) {
            QCOMPARE(question->choices[std::size_t(choice)].text, englishCategory(choice));
            QCOMPARE(question->choices[std::size_t(choice)].fraction, choice == code ? 100.0 : 0.0);
        }
        QVERIFY(qs(question->name).startsWith(QStringLiteral("halvex-11-")));
    }
}

void TestQuestionBank::componentsStyle_data()
{
    addCategoryRows();
}

// The disorders' boxes share the grade, each wrong box takes back as much as a
// right one gives; then the compensation, where the category has one to judge.
void TestQuestionBank::componentsStyle()
{
    QFETCH(int, code);
    // Example: code 7 expects two disorders, so each right box is worth 50; a code with one
    // disorder gives that box 100.
    const expected::Answers &answers = expected::answersByCode()[std::size_t(code)];
    const double share = 100.0 / double(answers.disorders.size());

    const std::vector<const Question *> questions = questionsOf(m_byComponents, code);
    QVERIFY2(!questions.empty(), "no case of this category came up");
    int disorderQuestions = 0;
    int compensationQuestions = 0;
    for (const Question *question : questions) {
        const QString name = qs(question->name);
        // The name's suffix tells the two questions of a case apart; any other suffix fails in the
        // else branch.
        if (name.endsWith(QStringLiteral("-disorders"))) {
            ++disorderQuestions;
            QVERIFY(!question->single);
            QCOMPARE(question->choices.size(), expected::kDisorderBoxes.size());
            double allTicked = 0;
            for (std::size_t box = 0; box < expected::kDisorderBoxes.size(); ++box) {
                const Choice &choice = question->choices[box];
                QCOMPARE(qs(choice.text), qs(questionText(expected::kDisorderBoxes[box], "English")));
                // NoDisorder is a box too, so for code 0 that box is right at 100 and the other
                // four boxes are at -100.
                const bool right = std::ranges::count(answers.disorders, expected::kDisorderBoxes[box]) == 1;
                QCOMPARE(choice.fraction, right ? share : -share);
                allTicked += choice.fraction;
            }
            QCOMPARE(positiveSum(*question), 100.0);
            // With one right box the total is 100 - 4 × 100 = -300; with two it is 50 + 50 - 3 ×
            // 50 = -50. Either way, ticking everything never gains.
            QVERIFY2(allTicked <= 0, "ticking every box scores above nothing");
        } else {
            QVERIFY2(name.endsWith(QStringLiteral("-compensation")), qPrintable(name));
            ++compensationQuestions;
            QVERIFY2(answers.compensation, "a compensation question where there is none to judge");
            QVERIFY(question->single);
            const QuestionText degrees[] = {QuestionText::NoCompensation, QuestionText::PartialCompensation,
                                            QuestionText::FullCompensation};
            QCOMPARE(question->choices.size(), std::size(degrees));
            for (std::size_t degree = 0; degree < std::size(degrees); ++degree) {
                QCOMPARE(qs(question->choices[degree].text), qs(questionText(degrees[degree], "English")));
                QCOMPARE(question->choices[degree].fraction, degrees[degree] == *answers.compensation ? 100.0 : 0.0);
            }
            // Right after the disorders' question of the same case.
            const Question *before = &question[-1];
            // Example: "halvex-11-42-compensation" loses its 12-letter suffix and becomes
            // "halvex-11-42-disorders". question[-1] reads the element just before this one in the
            // bank's questions.
            QCOMPARE(qs(before->name), name.chopped(int(std::string_view("compensation").size())) + "disorders");
        }
    }
    // Every disorders question of a category that has a compensation question is paired with one;
    // otherwise no compensation question may appear.
    QCOMPARE(compensationQuestions, answers.compensation ? disorderQuestions : 0);
}

void TestQuestionBank::everyFractionIsAnAllowedGrade_data()
{
    QTest::addColumn<int>("style");
    QTest::newRow("category") << int(AnswerStyle::Category);
    QTest::newRow("components") << int(AnswerStyle::Components);
}

void TestQuestionBank::everyFractionIsAnAllowedGrade()
{
    QFETCH(int, style);
    // The style column carries the AnswerStyle enumerator as an int, and that value picks which
    // shared bank is checked.
    const QuestionBank &bank = style == int(AnswerStyle::Category) ? m_byCategory : m_byComponents;

    for (const Question &question : bank.questions) {
        for (const Choice &choice : question.choices) {
            // A negative grade is looked up without its minus sign, since the list holds only the
            // positive forms.
            std::string written = gradeText(choice.fraction);
            if (written.starts_with('-'))
                written.erase(0, 1);
            // The projection turns each const char * into std::string, so the count compares texts
            // rather than pointers.
            QVERIFY2(
                std::ranges::count(expected::kGradeTexts, written, [](const char *grade) { return std::string(grade); })
                    == 1,
                qPrintable(QStringLiteral("%1: %2").arg(qs(question.name), qs(gradeText(choice.fraction)))));
            QVERIFY(isAllowedGrade(choice.fraction));
        }
        // This holds in both styles: the full grade is spread over the right choices and never
        // exceeds 100.
        QCOMPARE(positiveSum(question), 100.0);
        if (question.single)
            QCOMPARE(std::ranges::count_if(question.choices, [](const Choice &c) { return c.fraction == 100; }), 1);
    }
    // The exact value 100/3 must be rejected, while -50, the negative of a listed grade, must be
    // accepted.
    QVERIFY(!isAllowedGrade(100.0 / 3));
    QVERIFY(isAllowedGrade(-50));
}

void TestQuestionBank::shownValuesAssessToTheMarkedCategory_data()
{
    QTest::addColumn<int>("seed");
    QTest::addColumn<int>("unit");
    QTest::addColumn<bool>("realistic");
    QTest::addColumn<bool>("electrolytes");

    // The enumerators travel through the int column and are cast back in the test.
    const int mmHg = int(PressureUnit::MmHg);
    const int kPa = int(PressureUnit::Kpa);
    QTest::newRow("seed 1, mmHg") << 1 << mmHg << false << false;
    QTest::newRow("seed 2, kPa") << 2 << kPa << false << false;
    QTest::newRow("seed 3, mmHg, realistic") << 3 << mmHg << true << false;
    QTest::newRow("seed 4, kPa, realistic") << 4 << kPa << true << false;
    QTest::newRow("seed 5, mmHg, electrolytes") << 5 << mmHg << false << true;
    QTest::newRow("seed 6, kPa, electrolytes") << 6 << kPa << false << true;
    QTest::newRow("seed 7, kPa, realistic, electrolytes") << 7 << kPa << true << true;
    // The int column cannot hold 4000000000, so the conversion wraps it to -294967296; the
    // static_cast back to std::uint32_t restores the original value.
    QTest::newRow("seed 4000000000, mmHg, realistic, electrolytes") << int(4'000'000'000u) << mmHg << true << true;
}

// The values a question shows, typed into the window as shown, assess to the
// category the question marks right: no question teaches a wrong answer.
void TestQuestionBank::shownValuesAssessToTheMarkedCategory()
{
    QFETCH(int, seed);
    QFETCH(int, unit);
    QFETCH(bool, realistic);
    QFETCH(bool, electrolytes);

    QuestionBankOptions options;
    options.count = kManyCases;
    options.seed = static_cast<std::uint32_t>(seed);
    options.presentation.unit = static_cast<PressureUnit>(unit);
    options.realistic = realistic;
    options.electrolytes = electrolytes;
    const QuestionBank bank = makeQuestionBank(options);
    QCOMPARE(int(bank.questions.size()), kManyCases);

    for (const Question &question : bank.questions) {
        const QMap<QString, QString> shown = shown::valuesOf(qs(question.text));
        // The sodium row appears exactly when electrolytes are requested, whatever the other
        // options are.
        QCOMPARE(shown.contains(QStringLiteral("Na")), electrolytes);
        // A missing or unreadable value becomes -1 instead of stopping the test, so the row still
        // reaches the check below, whose message prints the shown texts.
        const auto number = [&](const char *caption) {
            const std::optional<double> value = parseNumber(shown.value(QLatin1String(caption)).toStdString());
            return value.value_or(-1);
        };
        const double pH = number("pH");
        // The classifier is given PaCO2 in mmHg here, whichever unit the question shows.
        const double paco2 = ConvertPressure(options.presentation.unit, PressureUnit::MmHg, number("PaCO2"));
        const double hco3 = number("HCO3");
        // The first choice at full grade is taken as the marked answer; the test fails if there is
        // none.
        const auto marked = std::ranges::find_if(question.choices, [](const Choice &c) { return c.fraction == 100; });
        QVERIFY(marked != question.choices.end());
        const AcidBaseOutcome outcome = classifyAcidBase(pH, paco2, hco3);
        // The classification must land on a category, not some other kind of outcome, and its text
        // must equal the marked choice's text.
        QVERIFY2(outcome.kind == AcidBaseOutcomeKind::Category && outcome.text == marked->text,
                 qPrintable(QStringLiteral("seed %1, %2: pH %3, PaCO2 %4, HCO3 %5 marked \"%6\", assessed \"%7\"")
                                .arg(options.seed)
                                .arg(qs(question.name), shown.value("pH"), shown.value("PaCO2"), shown.value("HCO3"),
                                     qs(marked->text), qs(outcome.text))));
    }
}

void TestQuestionBank::sameSeedSameFile_data()
{
    QTest::addColumn<bool>("gift");
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("more"); // realistic, electrolytes and explanations

    QTest::newRow("Moodle, category") << false << int(AnswerStyle::Category) << int(PressureUnit::MmHg) << "English"
                                      << false;
    QTest::newRow("Moodle, components, kPa, all")
        << false << int(AnswerStyle::Components) << int(PressureUnit::Kpa) << "English" << true;
    QTest::newRow("GIFT, category, French, all")
        << true << int(AnswerStyle::Category) << int(PressureUnit::MmHg) << "French" << true;
    QTest::newRow("GIFT, components, kPa")
        << true << int(AnswerStyle::Components) << int(PressureUnit::Kpa) << "English" << false;
}

void TestQuestionBank::sameSeedSameFile()
{
    QFETCH(bool, gift);
    QFETCH(int, style);
    QFETCH(int, unit);
    QFETCH(QString, language);
    QFETCH(bool, more);

    // Each call builds a fresh bank and writes it, so two calls with one seed compare two
    // independent runs of generation and writing.
    const auto written = [&](std::uint32_t seed) {
        QuestionBankOptions options;
        options.count = 40;
        options.seed = seed;
        options.answers = static_cast<AnswerStyle>(style);
        // Aggregate order: the unit comes first, then the language.
        options.presentation = {static_cast<PressureUnit>(unit), language.toStdString()};
        options.realistic = more;
        options.electrolytes = more;
        options.explain = more;
        const QuestionBank bank = makeQuestionBank(options);
        return gift ? halvex::gift(bank) : moodleXml(bank);
    };
    const std::string first = written(99);
    // The same seed must give byte-identical files, and a neighbouring seed must give a different
    // one.
    QVERIFY(first == written(99));
    QVERIFY(first != written(100));
}

void TestQuestionBank::questionsFollowTheirCategory_data()
{
    QTest::addColumn<bool>("gift");
    QTest::newRow("Moodle XML") << false;
    QTest::newRow("GIFT") << true;
}

// Each question comes after its own category's line, which comes once.
void TestQuestionBank::questionsFollowTheirCategory()
{
    QFETCH(bool, gift);
    const QuestionBank bank = bankOf(AnswerStyle::Components, kSeed, 200);
    const std::string text = gift ? halvex::gift(bank) : moodleXml(bank);
    // This is the text that opens a category line in each format; only the path that follows it is
    // compared.
    const std::string categoryStart = gift ? "$CATEGORY: " : "<category><text>";

    std::vector<std::string> seen;
    for (const Question &question : bank.questions) {
        // GIFT puts a question's title between double colons, while Moodle XML puts its name
        // inside name and text elements.
        const std::string at = gift ? "::" + question.name + "::" : "<name><text>" + question.name + "</text>";
        const std::size_t position = text.find(at);
        QVERIFY2(position != std::string::npos, question.name.c_str());
        // Searching again from just past the first hit shows the name occurs only once in the
        // file.
        QCOMPARE(text.find(at, position + 1), std::string::npos);
        // The nearest category line before the question must carry the question's own category
        // path.
        const std::size_t category = text.rfind(categoryStart, position) + categoryStart.size();
        QVERIFY(text.compare(category, categoryPath(question.category).size(), categoryPath(question.category)) == 0);
        // Collects distinct categories in order of first appearance.
        if (std::ranges::count(seen, question.category) == 0)
            seen.push_back(question.category);
    }
    std::size_t lines = 0;
    for (std::size_t at = text.find(categoryStart); at != std::string::npos; at = text.find(categoryStart, at + 1))
        ++lines;
    // There must be as many category lines as distinct categories, so no category's line repeats.
    // With the check above, this keeps a category's questions from being split under two lines.
    QCOMPARE(lines, seen.size());
    // Case after case within a category.
    for (const CategoryQuestions &group : questionsByCategory(bank))
        QVERIFY(std::ranges::is_sorted(group.questions, {}, [](const Question *q) { return caseNumber(q->name); }));
}

void TestQuestionBank::frenchInBothFormats_data()
{
    QTest::addColumn<bool>("gift");
    QTest::addColumn<int>("style");
    QTest::addColumn<QStringList>("texts");

    const QStringList table{"Gaz du sang artériel", "Âge", " ans<",
                            qs(questionText(QuestionText::ThisIs, "French")).section("%1", 0, 0)};
    const QStringList byCategory = table + QStringList{"Quelle catégorie acido-basique ?", "Base/Acide normal"};
    const QStringList byComponents =
        table
        + QStringList{"Cochez-les tous.", "Acidose respiratoire", "Alcalose métabolique",
                      "Dans quelle mesure le trouble primaire est-il compensé ?", "Partiellement compensé"};
    QTest::newRow("Moodle, category") << false << int(AnswerStyle::Category) << byCategory;
    QTest::newRow("Moodle, components") << false << int(AnswerStyle::Components) << byComponents;
    QTest::newRow("GIFT, category") << true << int(AnswerStyle::Category) << byCategory;
    QTest::newRow("GIFT, components") << true << int(AnswerStyle::Components) << byComponents;
}

void TestQuestionBank::frenchInBothFormats()
{
    QFETCH(bool, gift);
    QFETCH(int, style);
    QFETCH(QStringList, texts);

    QuestionBankOptions options;
    options.count = 100;
    options.seed = kSeed;
    options.answers = static_cast<AnswerStyle>(style);
    options.presentation.language = "French";
    options.explain = true;
    const QuestionBank bank = makeQuestionBank(options);
    // The GIFT file holds escaped text, so each expected text is escaped the same way before it is
    // searched for.
    const QString written = qs(gift ? halvex::gift(bank) : moodleXml(bank));
    for (const QString &text : texts)
        QVERIFY2(written.contains(gift ? qs(giftEscaped(text.toStdString())) : text), qPrintable(text));
    // With explanations turned on, the feedback is searched too, so no English may leak into it
    // either.
    for (const char *english : {"Which", "Arterial blood gas", "years", "This is"})
        QVERIFY2(!written.contains(QLatin1String(english)), english);
}

void TestQuestionBank::escapedTexts_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");

    QTest::newRow("GIFT, plain") << "gift"
                                 << "Acidose métabolique"
                                 << "Acidose métabolique";
    QTest::newRow("GIFT, specials") << "gift"
                                    << "a~b=c#d{e}f:g\\h"
                                    << "a\\~b\\=c\\#d\\{e\\}f\\:g\\\\h";
    // Both the bare line feed and the carriage return plus line feed become a backslash followed
    // by n.
    QTest::newRow("GIFT, line breaks") << "gift"
                                       << "one\ntwo\r\nthree"
                                       << "one\\ntwo\\nthree";
    // A literal backslash is doubled, so it cannot be read back as a line break.
    QTest::newRow("GIFT, a backslash before n") << "gift"
                                                << "a\\nb"
                                                << "a\\\\nb";
    QTest::newRow("GIFT, HTML") << "gift"
                                << "<p>SBE = 1</p>"
                                << "<p>SBE \\= 1</p>";
    QTest::newRow("CDATA, plain") << "cdata"
                                  << "<p>a & b</p>"
                                  << "<![CDATA[<p>a & b</p>]]>";
    QTest::newRow("CDATA, empty") << "cdata"
                                  << ""
                                  << "<![CDATA[]]>";
    // CDATA cannot contain its own end marker, so the text is split between "]]" and ">": the
    // first section holds "a]]", the marker closes it, and a new section opens with ">b".
    QTest::newRow("CDATA, an end inside") << "cdata"
                                          << "a]]>b"
                                          << "<![CDATA[a]]]]><![CDATA[>b]]>";
    QTest::newRow("CDATA, two ends") << "cdata"
                                     << "]]>]]>"
                                     << "<![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]>";
    QTest::newRow("XML, specials") << "xml"
                                   << "a < b & c > d"
                                   << "a &lt; b &amp; c &gt; d";
    // In character data, the ">" of the end marker is written as an entity.
    QTest::newRow("XML, an end") << "xml"
                                 << "]]>"
                                 << "]]&gt;";
    QTest::newRow("category, plain") << "category"
                                     << "Normal"
                                     << "$course$/Halvex/Normal";
    // Slashes separate the levels of the path, so a slash inside a name is doubled, and two
    // slashes become four.
    QTest::newRow("category, a slash") << "category"
                                       << "Normal Acid/Base balance"
                                       << "$course$/Halvex/Normal Acid//Base balance";
    QTest::newRow("category, two slashes") << "category"
                                           << "a//b"
                                           << "$course$/Halvex/a////b";
}

void TestQuestionBank::escapedTexts()
{
    QFETCH(QString, function);
    QFETCH(QString, text);
    QFETCH(QString, escaped);

    const std::string plain = text.toStdString();
    // Any function name other than gift, cdata or xml falls through to categoryPath.
    const std::string written = function == "gift"    ? giftEscaped(plain)
                                : function == "cdata" ? cdata(plain)
                                : function == "xml"   ? xmlEscaped(plain)
                                                      : categoryPath(plain);
    QCOMPARE(qs(written), escaped);
}

QTEST_APPLESS_MAIN(TestQuestionBank)
#include "tst_questionbank.moc"
