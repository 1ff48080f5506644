/*
 * Drives the main window through a WindowFixture to test teacher mode: Generate fills and locks
 * the input fields with a case, exactly one answer category box is ticked, and Analyze scores the
 * answer. The tests then check that the verdict label, the gauge, the generated count, the
 * statistics page, the status line and the answer review with its CSV export all agree. Private
 * helpers wrap the fixture and find widgets by object name on TeacherPage or StatisticsPage, so
 * each test reads as a sequence of clicks. A category code is turned into a category by
 * dereferencing categoryFromCode, so every code passed to the helpers must be in
 * 0..kCategoryCount-1. Because of this, wrong answers are formed as (generated() + 1) %
 * kCategoryCount. generated() reads value() of the generated category, so tests call it only after
 * generate().
 */
#include "engine/PressureUnits.h"
#include "engine/SampleGenerator.h"
#include "numbers/NumberText.h"
#include "tests/support/WindowFixture.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/pages/TeacherPage.h"
#include "widgets/Contrast.h"
#include "widgets/CylinderGauge.h"
#include "widgets/HoverBoldLabel.h"
#include "widgets/NumericSpinField.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>

namespace {
// Builds the object name of a category's label on the samples page: "lbl" followed by the
// category's abbreviation. samplePageClickWhileAwaiting uses it to click the label of a computed
// category.
QString categoryLabelName(halvex::AbgCategory category)
{
    return QStringLiteral("lbl") + QString::fromLatin1(halvex::categoryInfo(category).abbreviation.data());
}

// The design's colour, or the nearest shade of its hue that reads at 4.5:1 on the widget's background.
bool inDesignHue(const QWidget *widget, const QColor &design)
{
    // Both colours come from the widget's own palette: WindowText is taken as the shown text and
    // Window as its background.
    const QColor shown = widget->palette().color(QPalette::WindowText);
    const QColor background = widget->palette().color(QPalette::Window);
    // All three conditions must hold. The colour is exactly what readableOn picks for the design
    // on this background, it reaches kTextContrast, and it is either the design colour or shares
    // its hue.
    return shown == readableOn(design, background) && contrastRatio(shown, background) >= kTextContrast
           && (shown == design || shown.hue() == design.hue());
}

// The exact prompt text the fixture records in boxes.confirmations whenever Generate asks before
// replacing an unanalysed case.
const QString kConfirmation = "Last generated ABG not analyzed, are you sure you want to generate another?";
} // namespace

// Qt Test class: each private slot is a test function, and a slot ending in _data supplies the
// rows for the test of the same name.
class TestTeacherMode : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstGenerate();
    void secondGenerateAsksFirst();
    void clearDoesNotEndTheWait();
    void rightAnswer();
    void wrongAnswer();
    void successRateOverEightSamples_data();
    void successRateOverEightSamples();
    void scoreAgreesAfterAnyClicks_data();
    void scoreAgreesAfterAnyClicks();
    void analyzeWithoutATick();
    void validationErrorAfterGenerate();
    void tickingMovesTheOneTick();
    void noSampleYet();
    void answersCountOnlyForTheirCase_data();
    void answersCountOnlyForTheirCase();
    void kpaShowsConvertedPressures();
    void samplePageNormal();
    void samplePageReachesBothVariants();
    void samplePageClickWhileAwaiting();
    void samplePageBoldFollowsThePointer();

private:
    void generate() { m_fixture.generate(); }
    void analyze() { m_fixture.panel()->btnAnalyzeClick(); }
    // Dereferences the category for the code, so the code must name an existing category.
    void tick(int code) { m_fixture.tick(*halvex::categoryFromCode(code)); }
    QCheckBox *box(int code) const { return m_fixture.answerBox(*halvex::categoryFromCode(code)); }
    QLabel *verdict() const { return (m_fixture.onPage<TeacherPage, QLabel>("lblResultAcidBase")); }
    // The gauge's value is the percentage of generated cases answered right, as the tests below
    // expect: 100 after one right answer, 0 after one wrong, 50 when one of two cases is answered
    // right.
    int gauge() const { return (m_fixture.onPage<TeacherPage, CylinderGauge>("pb"))->value(); }
    QString stats(int code) const
    {
        // Each category's statistics label is named lblStats followed by its numeric code.
        return (m_fixture.onPage<StatisticsPage, QLabel>(QStringLiteral("lblStats%1").arg(code)))->text();
    }
    int generated() const { return halvex::categoryCode(m_fixture.teacher().generatedCategory().value()); }
    QList<int> ticked() const;
    void showSamplesPage();

    // One fixture per test object; init opens it again before every test function and every data
    // row.
    WindowFixture m_fixture;
};

// Qt Test runs init before each test function and each data row. QVERIFY fails that test if the
// window cannot be opened.
void TestTeacherMode::init()
{
    QVERIFY(m_fixture.open(20261210));
}

// Runs after each test function and data row, so settings from one test are not carried into the
// next.
void TestTeacherMode::cleanup()
{
    m_fixture.forgetSettings();
}

// Collects the codes of the checked answer boxes in ascending order. Tests compare the result with
// an empty or one-element list, which checks that at most one box is ticked.
QList<int> TestTeacherMode::ticked() const
{
    QList<int> codes;
    for (int code = 0; code < halvex::kCategoryCount; ++code) {
        if (box(code)->isChecked())
            codes << code;
    }
    return codes;
}

void TestTeacherMode::showSamplesPage()
{
    m_fixture.child<QAction>("alBarABGSamples")->trigger();
}

// A tick made before the first Generate is cleared by it. That first Generate asks no
// confirmation, counts 1, moves focus to Analyze, locks every field and starts awaiting analysis.
void TestTeacherMode::firstGenerate()
{
    tick(3);
    generate();
    AbgInputPanel *panel = m_fixture.panel();
    QCOMPARE((m_fixture.onPage<TeacherPage, QLabel>("lblGenerated"))->text(), QString("1"));
    QVERIFY(m_fixture.boxes.confirmations.isEmpty());
    QVERIFY(ticked().isEmpty());
    QVERIFY(panel->btnAnalyze()->hasFocus());
    for (NumericSpinField *field : panel->inputFields())
        QVERIFY(field->isReadOnly());
    QVERIFY(m_fixture.teacher().awaitingAnalysis());

    const halvex::BloodGasSample &sample = m_fixture.window->session().generator().sample();
    // pH is compared as text formatted to two decimals; the other fields are compared by value.
    QCOMPARE(panel->edtPh()->text(), QString::fromStdString(halvex::formatFixed(sample.pH, 2)));
    QCOMPARE(panel->edtPaCO2()->value(), sample.PaCO2);
    QCOMPARE(panel->edtPaO2()->value(), sample.PaO2);
    QCOMPARE(panel->edtHCO3()->value(), sample.HCO3);
    QCOMPARE(panel->edtFIO2()->value(), sample.FiO2);
    QCOMPARE(panel->edtAge()->value(), sample.Age);
    QVERIFY(generated() >= 0 && generated() < halvex::kCategoryCount);
}

// While a case awaits analysis, Generate asks first. Answering no changes nothing: same fields,
// same count, same tick, fields still locked. Answering yes generates a new case and clears the
// tick.
void TestTeacherMode::secondGenerateAsksFirst()
{
    generate();
    const QString ph = m_fixture.panel()->edtPh()->text();
    const QString paco2 = m_fixture.panel()->edtPaCO2()->text();
    tick(2);

    // Makes the fixture's confirmation dialog answer no for the next Generate.
    m_fixture.boxes.confirmAnswer = false;
    generate();
    QCOMPARE(m_fixture.boxes.confirmations, QStringList{kConfirmation});
    QCOMPARE(m_fixture.panel()->edtPh()->text(), ph);
    QCOMPARE(m_fixture.panel()->edtPaCO2()->text(), paco2);
    QCOMPARE((m_fixture.onPage<TeacherPage, QLabel>("lblGenerated"))->text(), QString("1"));
    QCOMPARE(ticked(), QList<int>{2});
    QVERIFY(m_fixture.panel()->edtPh()->isReadOnly());

    m_fixture.boxes.confirmAnswer = true;
    generate();
    // The accepted Generate also asked, so two prompts have now been recorded.
    QCOMPARE(m_fixture.boxes.confirmations.size(), 2);
    QCOMPARE((m_fixture.onPage<TeacherPage, QLabel>("lblGenerated"))->text(), QString("2"));
    QVERIFY(ticked().isEmpty());
}

// Clear empties the fields but the case still awaits analysis, so the next Generate still asks.
void TestTeacherMode::clearDoesNotEndTheWait()
{
    generate();
    QTest::mouseClick(m_fixture.panel()->btnClear(), Qt::LeftButton);
    generate();
    QCOMPARE(m_fixture.boxes.confirmations, QStringList{kConfirmation});
}

// Ticks the generated category: the verdict is green-hued, the gauge is 100, only that category's
// statistics show 100 %, and focus moves to Generate.
void TestTeacherMode::rightAnswer()
{
    generate();
    tick(generated());
    analyze();
    QCOMPARE(verdict()->text(), QString("Correct !"));
    QVERIFY(inDesignHue(verdict(), QColor(0, 128, 0)));
    QCOMPARE(gauge(), 100);
    QCOMPARE(stats(generated()), QString("100 %"));
    for (int code = 0; code < halvex::kCategoryCount; ++code) {
        if (code != generated())
            QCOMPARE(stats(code), QString("N/A"));
    }
    QCOMPARE(ticked(), QList<int>{generated()}); // the tick stays after Analyze
    QVERIFY(m_fixture.panel()->btnGenerate()->hasFocus());
}

void TestTeacherMode::wrongAnswer()
{
    generate();
    // Adding one modulo the count always gives a different category, so this tick is wrong.
    tick((generated() + 1) % halvex::kCategoryCount);
    analyze();
    QCOMPARE(verdict()->text(), QString("Incorrect"));
    QVERIFY(inDesignHue(verdict(), QColor(255, 0, 0)));
    QCOMPARE(gauge(), 0);
    QCOMPARE(stats(generated()), QString("0 %"));
}

void TestTeacherMode::successRateOverEightSamples_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("gauge");
    QTest::newRow("one of eight: 12.5 gives 12") << 1 << 12;
    QTest::newRow("three of eight: 37.5 gives 38") << 3 << 38;
}

void TestTeacherMode::successRateOverEightSamples()
{
    QFETCH(int, right);
    QFETCH(int, gauge);
    for (int i = 0; i < 8; ++i) {
        generate();
        // The first `right` cases get the right box and the rest a wrong one. Each case is
        // analysed before the next Generate, which is why no confirmation is expected.
        tick(i < right ? generated() : (generated() + 1) % halvex::kCategoryCount);
        analyze();
    }
    QVERIFY(m_fixture.boxes.confirmations.isEmpty());
    QCOMPARE(m_fixture.teacher().correctCount(), right);
    QCOMPARE(this->gauge(), gauge);
}

void TestTeacherMode::scoreAgreesAfterAnyClicks_data()
{
    // Clicks, one letter each: G Generate, R tick the right box, W tick a
    // wrong one, A Analyze, T step a value (the case is left), F French.
    QTest::addColumn<QString>("clicks");
    // Cases generated, as lblGenerated counts them.
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("right");   // answers scored right
    QTest::addColumn<int>("answers"); // answers scored: the review's rows
    // The gauge divides the right answers by the cases generated, not by the answers given: "GGRA"
    // has one answer, but shows 50.
    QTest::addColumn<int>("gauge");
    QTest::addColumn<QString>("shownVerdict");
    QTest::addColumn<bool>("alreadyScored"); // the status line says the last answer was not counted
    // A first Analyze with a tick scores the case once; later Analyze clicks on the same case show
    // a verdict but only raise the already-scored status.
    QTest::newRow("one right answer") << "GRA" << 1 << 1 << 1 << 100 << "Correct !" << false;
    QTest::newRow("the right answer analysed three times") << "GRAAA" << 1 << 1 << 1 << 100 << "Correct !" << true;
    QTest::newRow("right, then a wrong box on the same case") << "GRAAAWA" << 1 << 1 << 1 << 100 << "Incorrect" << true;
    // The wrong first answer is scored, so right stays 0 and the gauge stays 0. The second Analyze
    // still shows Correct !, but it is not counted.
    QTest::newRow("wrong, then the right box on the same case") << "GWARA" << 1 << 0 << 1 << 0 << "Correct !" << true;
    QTest::newRow("as reported: then a new case answered wrong")
        << "GRAAAWAGWA" << 2 << 1 << 2 << 50 << "Incorrect" << false;
    QTest::newRow("two right of five, answers repeated")
        << "GRAAGWAAGRAAGWAGWAA" << 5 << 2 << 5 << 40 << "Incorrect" << true;
    // An Analyze with no box ticked scores nothing, so the later tick and Analyze are the case's
    // first scored answer.
    QTest::newRow("Analyze without a box, then with one") << "GARA" << 1 << 1 << 1 << 100 << "Correct !" << false;
    QTest::newRow("a case left unanswered") << "GGRA" << 2 << 1 << 1 << 50 << "Correct !" << false;
    // Stepping Age leaves the case, so the second R A scores nothing. The verdict of the scored
    // answer stays, and the status line does not show the already-scored message.
    QTest::newRow("the case left, then ticked again") << "GRATRA" << 1 << 1 << 1 << 100 << "Correct !" << false;
    // The same sequence as the wrong-then-right row, with the interface switched to French first;
    // the status text is then expected in French.
    QTest::newRow("in French") << "FGWARA" << 1 << 0 << 1 << 0 << "Correct !" << true;
}

// Replays the clicks, then checks that the counter, gauge, verdict, status line, review list, CSV
// export and statistics page all describe the same scored answers.
void TestTeacherMode::scoreAgreesAfterAnyClicks()
{
    QFETCH(QString, clicks);
    QFETCH(int, total);
    QFETCH(int, right);
    QFETCH(int, answers);
    QFETCH(int, gauge);
    QFETCH(QString, shownVerdict);
    QFETCH(bool, alreadyScored);
    AbgInputPanel *panel = m_fixture.panel();
    for (const QChar click : clicks) {
        // Every letter maps to one action; any other letter fails the row, so a typo in the data
        // cannot pass silently.
        switch (click.toLatin1()) {
        case 'G':
            generate();
            break;
        case 'R':
            tick(generated());
            break;
        case 'W':
            tick((generated() + 1) % halvex::kCategoryCount);
            break;
        case 'A':
            analyze();
            break;
        case 'T':
            // Focus is given first so that the Up key reaches Age and steps its value.
            panel->edtAge()->setFocus();
            QTest::keyClick(panel->edtAge(), Qt::Key_Up);
            break;
        case 'F':
            m_fixture.trigger("alBarFrench");
            break;
        default:
            QFAIL("unknown click");
        }
    }
    QCOMPARE((m_fixture.onPage<TeacherPage, QLabel>("lblGenerated"))->text(), QString::number(total));
    QCOMPARE(this->gauge(), gauge);
    QCOMPARE(verdict()->text(), shownVerdict);
    // The expected status text follows the language in force, which is French only when the clicks
    // include F.
    const QString already = clicks.contains('F')
                                ? QString::fromUtf8("Déjà noté : seule la première réponse à un cas compte.")
                                : QString("Already scored: only the first answer to a case counts.");
    // Comparing the equality against alreadyScored checks both ways: the message appears when
    // expected and is absent otherwise.
    QCOMPARE(m_fixture.child<QLabel>("StatusBar1Text")->text() == already, alreadyScored);

    // The review: one row an answer scored, newest first, as its CSV.
    const std::vector<halvex::AnswerRecord> &records = m_fixture.practice().review().answers();
    QCOMPARE(int(records.size()), answers);
    QCOMPARE(int(std::count_if(records.begin(), records.end(), [](const auto &r) { return r.correct; })), right);
    m_fixture.trigger("alBarABGReview");
    auto *list = m_fixture.child<QListWidget>("lstAnswers");
    QCOMPARE(list->count(), answers);
    // Rows are numbered newest first: with three answers, row 0 starts with "3. " and row 2 with
    // "1. ".
    for (int row = 0; row < answers; ++row)
        QVERIFY2(list->item(row)->text().startsWith(QStringLiteral("%1. ").arg(answers - row)),
                 qPrintable(list->item(row)->text()));
    QTemporaryDir dir;
    // The fixture's file dialog returns this path, so Save writes the CSV into the temporary
    // directory, which is removed when dir goes out of scope.
    m_fixture.fileDialogAnswer = dir.filePath("session.csv");
    QTest::mouseClick(m_fixture.child<QPushButton>("btnSaveReview"), Qt::LeftButton);
    if (answers > 0) {
        QFile csv(m_fixture.fileDialogAnswer);
        QVERIFY(csv.open(QIODevice::ReadOnly));
        const QByteArray rows = csv.readAll();
        // The CSV ends lines with CRLF, and a row of a right answer ends with ",yes". Counting
        // those endings gives the header plus the answers, and the right answers.
        QCOMPARE(rows.count("\r\n"), answers + 1); // the header and one row an answer
        QCOMPARE(rows.count(",yes\r\n"), right);
    }

    // The statistics: each category's answers as the review holds them.
    for (const halvex::AbgCategoryInfo &info : halvex::abgCategories()) {
        halvex::CategoryTally tally;
        for (const halvex::AnswerRecord &record : records) {
            if (record.generated == info.category) {
                ++tally.answers;
                tally.correct += record.correct ? 1 : 0;
            }
        }
        // Derives each category's expected text from the review records: "N/A" with no answers, "0
        // %" with answers but none right, otherwise the rounded percentage of right answers.
        const QString expected =
            tally.answers == 0
                ? QString("N/A")
                : QStringLiteral("%1 %").arg(
                    tally.correct == 0 ? 0
                                       : halvex::roundedPercentage(halvex::percentage(tally.correct, tally.answers)));
        QCOMPARE(stats(halvex::categoryCode(info.category)), expected);
    }
}

// Analyze with no box still assesses the case, either filling the assessment field or showing an
// ABG error, but scores nothing and moves focus to Generate.
void TestTeacherMode::analyzeWithoutATick()
{
    generate();
    analyze();
    QVERIFY(!m_fixture.panel()->edtAssessAcidBase()->text().isEmpty() || !m_fixture.boxes.abgErrors.isEmpty());
    QVERIFY(verdict()->text().isEmpty());
    QCOMPARE(m_fixture.teacher().correctCount(), 0);
    QCOMPARE(gauge(), 0);
    for (int code = 0; code < halvex::kCategoryCount; ++code)
        QCOMPARE(stats(code), QString("N/A"));
    QVERIFY(m_fixture.panel()->btnGenerate()->hasFocus());
}

// Emptying HCO3 after Generate makes Analyze report the empty-field error. The wait then ends and
// every field is unlocked, but nothing is scored.
void TestTeacherMode::validationErrorAfterGenerate()
{
    generate();
    tick(generated());
    m_fixture.panel()->edtHCO3()->clear();
    analyze();
    QCOMPARE(m_fixture.boxes.errors, QStringList{"One or more fields are Empty!"});
    QVERIFY(!m_fixture.teacher().awaitingAnalysis());
    for (NumericSpinField *field : m_fixture.panel()->inputFields())
        QVERIFY(!field->isReadOnly());
    QVERIFY(verdict()->text().isEmpty());
    QCOMPARE(m_fixture.teacher().correctCount(), 0);
}

// The answer boxes behave as a single choice: ticking another box moves the tick, and clicking the
// ticked box keeps it. chosenCategory follows the last tick, and code 11 is AbgCategory::MAK.
void TestTeacherMode::tickingMovesTheOneTick()
{
    tick(4);
    QCOMPARE(ticked(), QList<int>{4});
    tick(4); // clicking the ticked box leaves it ticked
    QCOMPARE(ticked(), QList<int>{4});
    tick(11);
    QCOMPARE(ticked(), QList<int>{11});
    QCOMPARE(m_fixture.teacher().chosenCategory(), halvex::AbgCategory::MAK);
    // Box colours are checked by design hue, as the verdict is.
    QVERIFY(inDesignHue(box(11), QColor(0, 0, 128)));
    QVERIFY(inDesignHue(box(4), QColor(128, 0, 0)));
    QVERIFY(inDesignHue(box(0), QColor(0, 128, 0)));
}

void TestTeacherMode::noSampleYet()
{
    // No case was given: nothing is scored, and the box is cleared as when a case starts.
    tick(0);
    analyze();
    QVERIFY(verdict()->text().isEmpty());
    QCOMPARE(m_fixture.teacher().correctCount(), 0);
    QCOMPARE(gauge(), 0);
    QCOMPARE(stats(0), QString("N/A"));
    // Even without a case, Analyze clears the tick.
    QVERIFY(ticked().isEmpty());
}

void TestTeacherMode::answersCountOnlyForTheirCase_data()
{
    // Each row changes the fields in a different way after a scored answer.
    QTest::addColumn<QString>("change");
    QTest::newRow("a value typed") << "typed";
    QTest::newRow("Clear, then values typed") << "clear";
    QTest::newRow("a sample loaded") << "sample";
    QTest::newRow("a value stepped with the arrow key") << "stepped";
}

// Once the fields stop holding the generated case, the tick is cleared and a new answer scores
// nothing. The verdict and gauge keep the last scored result, and the next generated case is
// scored again.
void TestTeacherMode::answersCountOnlyForTheirCase()
{
    QFETCH(QString, change);
    generate();
    tick(generated());
    analyze();
    QCOMPARE(verdict()->text(), QString("Correct !"));
    QCOMPARE(m_fixture.teacher().correctCount(), 1);

    // The fields no longer hold the generated case...
    AbgInputPanel *panel = m_fixture.panel();
    if (change == "typed") {
        panel->edtPaCO2()->setFocus();
        panel->edtPaCO2()->selectAll();
        // selectAll makes the typed digits replace the whole PaCO2 text.
        QTest::keyClicks(panel->edtPaCO2(), "76");
    } else if (change == "clear") {
        QTest::mouseClick(panel->btnClear(), Qt::LeftButton);
        const QStringList values{"7.06", "76", "151", "10", "35", "93"};
        // Over what Clear left (O2 % reads 21), as a user replaces it.
        for (int i = 0; i < 6; ++i) {
            // Values go to inputFields() by index, in its order, so it must hold at least six
            // fields.
            panel->inputFields()[std::size_t(i)]->setFocus();
            panel->inputFields()[std::size_t(i)]->selectAll();
            QTest::keyClicks(panel->inputFields()[std::size_t(i)], values[i]);
        }
    } else if (change == "sample") {
        showSamplesPage();
        QTest::mouseClick(m_fixture.child<HoverBoldLabel>("lblCRMA"), Qt::LeftButton);
    } else {
        panel->edtAge()->setFocus();
        QTest::keyClick(panel->edtAge(), Qt::Key_Up);
    }
    // ...so the answer box is cleared, and a box ticked now scores nothing.
    QVERIFY(ticked().isEmpty());
    // Returns to the teacher page before ticking, since the sample row left the samples page
    // showing.
    m_fixture.child<QAction>("alBarABGTeacher")->trigger();
    tick(generated());
    analyze();
    QCOMPARE(m_fixture.teacher().correctCount(), 1);
    QCOMPARE(verdict()->text(), QString("Correct !")); // the verdict of the last scored answer stays
    QCOMPARE(gauge(), 100);
    QVERIFY(ticked().isEmpty());
    // The next case is scored again.
    generate();
    tick(generated());
    analyze();
    QCOMPARE(m_fixture.teacher().correctCount(), 2);
}

// Switches pressures to kPa and shows one decimal. The generated mmHg pressures must then appear
// converted and formatted to one decimal, while HCO3 is compared unconverted. Scoring and the
// assessment text are unaffected by the unit.
void TestTeacherMode::kpaShowsConvertedPressures()
{
    m_fixture.child<QAction>("alBarKPa")->trigger();
    m_fixture.panel()->edtPaCO2()->setDecimals(1);
    m_fixture.panel()->edtPaO2()->setDecimals(1);
    generate();
    const halvex::BloodGasSample &sample = m_fixture.window->session().generator().sample();
    const auto shown = [](double mmHg) {
        return QString::fromStdString(halvex::formatFixed(halvex::ConvertPressure("MMHG", "KPA", mmHg), 1));
    };
    QCOMPARE(m_fixture.panel()->edtPaCO2()->text(), shown(sample.PaCO2));
    QCOMPARE(m_fixture.panel()->edtPaO2()->text(), shown(sample.PaO2));
    QCOMPARE(m_fixture.panel()->edtHCO3()->value(), sample.HCO3);
    tick(generated());
    analyze();
    QCOMPARE(verdict()->text(), QString("Correct !"));
    QCOMPARE(m_fixture.panel()->edtAssessAcidBase()->text(),
             QString::fromUtf8(halvex::TABG::CategoryName(generated()).data()));
}

// Fifty clicks on the normal sample each fill pH, PaCO2 and HCO3 within the checked ranges and
// focus Analyze. A loaded sample is not a generated case, so the count stays 0.
void TestTeacherMode::samplePageNormal()
{
    showSamplesPage();
    auto *normal = m_fixture.child<HoverBoldLabel>("lblNormal");
    for (int i = 0; i < 50; ++i) {
        QTest::mouseClick(normal, Qt::LeftButton);
        AbgInputPanel *panel = m_fixture.panel();
        QVERIFY(panel->edtPh()->value() >= 7.35 && panel->edtPh()->value() <= 7.44);
        QVERIFY(panel->edtPaCO2()->value() >= 35 && panel->edtPaCO2()->value() <= 44);
        QVERIFY(panel->edtHCO3()->value() >= 22 && panel->edtHCO3()->value() <= 25);
        QVERIFY(panel->btnAnalyze()->hasFocus());
    }
    analyze();
    QCOMPARE(m_fixture.panel()->edtAssessAcidBase()->text(), QString("Normal Acid/Base balance"));
    QCOMPARE((m_fixture.onPage<TeacherPage, QLabel>("lblGenerated"))->text(), QString("0"));
}

void TestTeacherMode::samplePageReachesBothVariants()
{
    showSamplesPage();
    auto *label = m_fixture.child<HoverBoldLabel>("lblCRMAK");
    bool above760 = false;
    bool below760 = false;
    // Sixty clicks must produce a pH both above and below 7.60; a pH of exactly 7.60 counts toward
    // neither.
    for (int i = 0; i < 60; ++i) {
        QTest::mouseClick(label, Qt::LeftButton);
        const double ph = m_fixture.panel()->edtPh()->value();
        above760 = above760 || ph > 7.60;
        below760 = below760 || ph < 7.60;
    }
    QVERIFY(above760 && below760);
    analyze();
    QCOMPARE(m_fixture.panel()->edtAssessAcidBase()->text(), QString("Combined Respiratory and Metabolic Alkalosis"));
}

// Loading a sample while a case awaits analysis fills the locked fields without ending the wait or
// changing the generated category. An answer is then not scored, and the tick is cleared.
void TestTeacherMode::samplePageClickWhileAwaiting()
{
    generate();
    const int category = generated();
    showSamplesPage();
    // There are more than seven categories (box 11 exists), so adding 7 modulo the count always
    // gives a category other than the generated one.
    const auto other = halvex::AbgCategory((category + 7) % halvex::kCategoryCount);
    QTest::mouseClick(m_fixture.child<HoverBoldLabel>(categoryLabelName(other)), Qt::LeftButton);
    QVERIFY(m_fixture.teacher().awaitingAnalysis());
    QVERIFY(m_fixture.panel()->edtPh()->isReadOnly()); // locked fields still receive the sample
    QCOMPARE(generated(), category);

    // The fields hold the sample now, not the generated case: an answer is not scored against it.
    tick(category);
    analyze();
    QVERIFY(verdict()->text().isEmpty());
    QCOMPARE(m_fixture.teacher().correctCount(), 0);
    QVERIFY(ticked().isEmpty());
}

// Hovering a sample label turns it bold without moving it or its neighbour, and its width still
// fits the bold text. A clicked label stays bold, and showing the page again clears that.
void TestTeacherMode::samplePageBoldFollowsThePointer()
{
    showSamplesPage();
    // The longest name turning bold moves nothing: its room is kept.
    auto *longest = m_fixture.child<HoverBoldLabel>("lblCRMA");
    auto *beside = m_fixture.child<HoverBoldLabel>("lblCRMAK");
    // Lets the pending layout run so the geometries read next are final.
    QApplication::processEvents(); // the page is laid out
    const QRect besideBefore = beside->geometry();
    const QRect longestBefore = longest->geometry();
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    // sendEvent delivers the synthetic enter event at once, so isBold can be checked directly
    // after it.
    QApplication::sendEvent(longest, &enter);
    QVERIFY(longest->isBold());
    QApplication::processEvents();
    QCOMPARE(beside->geometry(), besideBefore);
    QCOMPARE(longest->geometry(), longestBefore);
    QVERIFY(longest->width() >= longest->fontMetrics().horizontalAdvance(longest->text()));
    QEvent leave(QEvent::Leave);
    // Leaving ends the hover on the longest label before the same enter event is sent to another
    // label.
    QApplication::sendEvent(longest, &leave);

    auto *label = m_fixture.child<HoverBoldLabel>("lblPCMA");
    QApplication::sendEvent(label, &enter);
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(label->isBold()); // a clicked label stays bold until the pointer leaves
    m_fixture.child<QAction>("alBarABGTeacher")->trigger();
    showSamplesPage(); // showing the page again shows no label in bold
    QVERIFY(!label->isBold());
    // Switches to the statistics page; its lblPCMAStats label must not be bold either.
    m_fixture.window->page<StatisticsPage>();
    QVERIFY(!m_fixture.child<QLabel>("lblPCMAStats")->font().bold());
}

// Provides main() for the test; the .moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(TestTeacherMode)
#include "tst_teachermode.moc"
