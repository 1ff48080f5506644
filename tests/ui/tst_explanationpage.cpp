// The explanation page, reached as a user reaches it: Analyze, then "Why?" or
// the side bar; in both languages and both units; after a scored answer it
// starts with the verdict on the answer.

#include "tests/support/WindowFixture.h"
#include "ui/pages/CategoryControls.h"
#include "ui/pages/ExplanationPage.h"
#include "ui/pages/TeacherPage.h"
#include "widgets/HoverBoldLabel.h"
#include "widgets/IndexedAction.h"
#include "widgets/NumericSpinField.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTextEdit>

// Qt Test case for the explanation page: init opens the window through the fixture before each
// test, and cleanup makes it forget stored settings after each test, so a setting stored by one
// test never reaches the next.
class TestExplanationPage : public QObject {
    Q_OBJECT

private slots:
    // If the fixture cannot open, QVERIFY fails here, and Qt Test then skips the test function
    // that would have run.
    void init() { QVERIFY(m_fixture.open(11)); }
    void cleanup() { m_fixture.forgetSettings(); }

    void nothingYet();
    void whyOpensTheExplanation();
    void afterAScoredAnswer();
    void followsLanguageAndUnit();
    void generatedExercisesAndRealisticCases();
    void realisticSampleAbgs();
    // Qt Test runs showsOnlyWhatTheFieldsHold once per row added by
    // showsOnlyWhatTheFieldsHold_data, with init and cleanup around each run.
    void showsOnlyWhatTheFieldsHold_data();
    void showsOnlyWhatTheFieldsHold();

private:
    QString shown() const { return m_fixture.child<QTextEdit>("txtExplanation")->toPlainText(); }
    // Writes the values into the first six input fields in their panel order, so callers pass
    // exactly six; the explanation texts show the first is pH and the second PaCO2 in mmHg.
    void enter(const QStringList &values)
    {
        const auto fields = m_fixture.panel()->inputFields();
        for (int i = 0; i < 6; ++i)
            fields[std::size_t(i)]->setText(values[i]);
    }
    // Buttons are clicked with the mouse rather than called, so each test takes the same route a
    // user does.
    void analyze() { QTest::mouseClick(m_fixture.panel()->btnAnalyze(), Qt::LeftButton); }
    void why() { QTest::mouseClick(m_fixture.panel()->btnWhy(), Qt::LeftButton); }

    WindowFixture m_fixture;
};

void TestExplanationPage::nothingYet()
{
    // With nothing analyzed, the side bar action alone must switch the details stack to the
    // explanation page and show its placeholder.
    m_fixture.child<QAction>("alBarABGExplain")->trigger();
    QCOMPARE(m_fixture.window->pcABGDetails()->currentWidget()->objectName(), QString("tsExplanation"));
    QVERIFY2(shown().startsWith("Nothing analyzed yet"), qPrintable(shown()));
}

void TestExplanationPage::whyOpensTheExplanation()
{
    // pH 7.34 is under 7.35 and PaCO2 52 is over 45, and the explanation must quote both
    // thresholds and call the disorder acute respiratory acidosis.
    enter({"7.34", "52", "75", "24", "21", "40"});
    analyze();
    // The result fields say what they always said.
    QCOMPARE(m_fixture.panel()->edtAssessAcidBase()->text(), QString("Uncompensated Respiratory Acidosis"));
    why();
    QCOMPARE(m_fixture.window->pcABGDetails()->currentWidget()->objectName(), QString("tsExplanation"));
    // Image index 1 marks the explanation action as the page now shown.
    QCOMPARE(m_fixture.child<IndexedAction>("alBarABGExplain")->imageIndex(), 1);
    const QString text = shown();
    QVERIFY2(text.contains("pH 7.34 is below 7.35: acidemic.")
                 && text.contains("PaCO2 52 mmHg is above 45 mmHg: high, acidic.") && text.contains("Step by step")
                 && text.contains("Teaching notes")
                 && text.contains("close to the acute value only: an acute respiratory acidosis"),
             qPrintable(text));
    QVERIFY(!text.contains("Correct") && !text.contains("Incorrect")); // nothing was scored

    // To a screen reader a read-only text to move through, its characters those shown.
    QAccessibleInterface *document =
        QAccessible::queryAccessibleInterface(m_fixture.child<QTextEdit>("txtExplanation"));
    // A read-only QTextEdit still reports the EditableText role; the read-only and multi-line
    // states tell a screen reader how to move through it.
    QCOMPARE(document->role(), QAccessible::EditableText);
    QVERIFY(document->state().readOnly);
    QVERIFY(document->state().multiLine);
    const QString read = document->textInterface()->text(0, document->textInterface()->characterCount());
    QVERIFY2(read.contains("Teaching notes"), qPrintable(read));
    // These two code points are Unicode noncharacters, and the text a screen reader gets must
    // contain neither of them.
    QVERIFY(!read.contains(QChar(0xFDD0)) && !read.contains(QChar(0xFDD1)));
}

void TestExplanationPage::afterAScoredAnswer()
{
    QTest::mouseClick(m_fixture.panel()->btnGenerate(), Qt::LeftButton);
    const halvex::AbgCategory generated = m_fixture.teacher().generatedCategory().value();
    // The ticked answer always differs from the generated category: if Normal was generated, RA is
    // ticked; for any other category, Normal is.
    const halvex::AbgCategory wrong =
        generated == halvex::AbgCategory::Normal ? halvex::AbgCategory::RA : halvex::AbgCategory::Normal;
    QCheckBox *box = m_fixture.answerBox(wrong);
    // Clicks 6 pixels in from the left edge, where the box's indicator sits, instead of at QTest's
    // default point, the widget's centre.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    analyze();
    QCOMPARE((m_fixture.onPage<TeacherPage, QLabel>("lblResultAcidBase"))->text(), QString("Incorrect")); // as always
    why();
    // For example, if RA was generated and Normal ticked, the text must open with "Incorrect: this
    // is " followed by RA's English name, then "; you ticked " and Normal's.
    const QString expected = QStringLiteral("Incorrect: this is %1; you ticked %2.")
                                 .arg(QString::fromUtf8(halvex::categoryInfo(generated).englishName.data()),
                                      QString::fromUtf8(halvex::categoryInfo(wrong).englishName.data()));
    QVERIFY2(shown().startsWith(expected), qPrintable(shown()));
}

void TestExplanationPage::followsLanguageAndUnit()
{
    // pH 7.30 with PaCO2 30 gives an explanation that uses Winter's formula; the language is
    // switched after Analyze to show that the explanation follows without a new Analyze.
    enter({"7.30", "30", "90", "15", "21", "40"});
    analyze();
    m_fixture.child<QAction>("alBarFrench")->trigger();
    why();
    QCOMPARE(m_fixture.child<QLabel>("lblExplanationTitle")->text(), QString("Explication"));
    QCOMPARE(m_fixture.child<IndexedAction>("alBarABGExplain")->text(), QString("Explication"));
    QCOMPARE(m_fixture.panel()->btnWhy()->text(), QString("&Pourquoi ?")); // Alt+P
    QVERIFY2(shown().contains(QString::fromUtf8("Pas à pas")) && shown().contains("Formule de Winter"),
             qPrintable(shown()));
    // Switching units re-renders the open text: 30 mmHg becomes 4,0 kPa, with a French decimal
    // comma, and the factor is shown, because 4.0 × 7.5 = 30.
    m_fixture.child<QAction>("alBarKPa")->trigger();
    QVERIFY2(shown().contains("La PaCO2 de 4,0 kpa (× 7,5 = 30 mmHg)"), qPrintable(shown()));
    m_fixture.child<QAction>("alBarEnglish")->trigger();
    QCOMPARE(m_fixture.child<IndexedAction>("alBarABGExplain")->text(), QString("Explanation"));
    QVERIFY2(shown().contains("Winter's formula"), qPrintable(shown()));
}

void TestExplanationPage::generatedExercisesAndRealisticCases()
{
    const QString noFit = QStringLiteral("These values do not fit together");
    const auto generateAndExplain = [this] {
        QTest::mouseClick(m_fixture.panel()->btnGenerate(), Qt::LeftButton);
        analyze();
        why();
        return shown();
    };
    // As designed, most generated values do not fit: the explanation calls them an exercise.
    QString text;
    // Stops at the first explanation that contains noFit; if none of the 20 does, text keeps the
    // last one and the check below fails.
    for (int i = 0; i < 20 && !text.contains(noFit); ++i)
        text = generateAndExplain();
    QVERIFY2(text.contains("this is an exercise that no patient could give"), qPrintable(text));
    // Once the user changes a value, the values are the user's.
    m_fixture.panel()->edtAge()->setText(QStringLiteral("45"));
    // Analyze alone refreshes the explanation already on screen, with no second "Why?".
    analyze();
    QVERIFY2(shown().contains(noFit) && shown().contains("a real sample would be checked for an entry error"),
             qPrintable(shown()));

    // With realistic cases, every generated case fits and its PaO2 is possible.
    m_fixture.child<QAction>("alBarABGTeacher")->trigger();
    QCheckBox *option = m_fixture.child<QCheckBox>("chkRealisticCases");
    QCOMPARE(option->text(), QString("Realistic cases"));
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    // Forty draws with the option ticked, each of which must fit and contain no "impossible".
    for (int i = 0; i < 40; ++i) {
        text = generateAndExplain();
        QVERIFY2(!text.contains(noFit) && !text.contains("impossible"), qPrintable(text));
    }
    const auto stored = [] { return WindowFixture::stored("AppSettings/RealisticCases"); };
    // The setting is checked only after the window closes, the point at which it is read back from
    // storage here.
    m_fixture.window->close();
    QCOMPARE(stored().toInt(), 1);

    // Restored ticked, in French as "Cas réalistes"; back to off, nothing stored.
    m_fixture.close();
    // Reopening reads the stored setting, so the box must come back ticked; unticking it and
    // closing removes the key rather than storing 0.
    QVERIFY(m_fixture.open(12));
    m_fixture.child<QAction>("alBarFrench")->trigger();
    m_fixture.child<QAction>("alBarABGTeacher")->trigger();
    option = m_fixture.child<QCheckBox>("chkRealisticCases");
    QVERIFY(option->isChecked());
    QCOMPARE(option->text(), QString::fromUtf8("Cas réalistes"));
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    m_fixture.window->close();
    QVERIFY(!stored().isValid());
}

// With "Realistic cases" stored on, the Sample ABGs page draws as Generate
// does: every sample of every category fits and its PaO2 is possible.
void TestExplanationPage::realisticSampleAbgs()
{
    // The setting is stored while the window is closed, so that the window opening next reads it.
    m_fixture.close();
    WindowFixture::store(QStringLiteral("AppSettings/RealisticCases"), 1);
    QVERIFY(m_fixture.open(13));
    // Three rounds over every category, each sample picked by clicking the category's label on the
    // Sample ABGs page, whose name categoryControlName builds from the "lbl" prefix.
    for (int round = 0; round < 3; ++round) {
        for (const halvex::AbgCategoryInfo &info : halvex::abgCategories()) {
            m_fixture.child<QAction>("alBarABGSamples")->trigger();
            QTest::mouseClick(
                m_fixture.child<HoverBoldLabel>(categoryControlName(QStringLiteral("lbl"), info.category)),
                Qt::LeftButton);
            analyze();
            why();
            const QString text = shown();
            QVERIFY2(!text.contains("These values do not fit together") && !text.contains("impossible"),
                     qPrintable(text));
        }
    }
}

void TestExplanationPage::showsOnlyWhatTheFieldsHold_data()
{
    // Each row names a way the entered values stop being the ones explained.
    QTest::addColumn<QString>("then");
    QTest::newRow("Clear") << "clear";
    QTest::newRow("an Analyze refused") << "refused";
    QTest::newRow("Generate") << "generate";
    QTest::newRow("a value typed") << "typed";
}

void TestExplanationPage::showsOnlyWhatTheFieldsHold()
{
    QFETCH(QString, then);
    enter({"7.34", "52", "75", "24", "21", "40"});
    analyze();
    why();
    QVERIFY(shown().contains("pH 7.34"));
    if (then == "clear") {
        QTest::mouseClick(m_fixture.panel()->btnClear(), Qt::LeftButton);
    } else if (then == "refused") {
        // An empty pH makes Analyze refuse, and the fixture records exactly one error box.
        m_fixture.panel()->edtPh()->setText(QString());
        analyze();
        QCOMPARE(m_fixture.boxes.errors.size(), 1);
    } else if (then == "generate") {
        QTest::mouseClick(m_fixture.panel()->btnGenerate(), Qt::LeftButton);
    } else {
        // Typing into any field, age included, makes the shown values no longer those explained.
        m_fixture.panel()->edtAge()->setText(QStringLiteral("41"));
    }
    QVERIFY2(shown().startsWith("Nothing analyzed yet"), qPrintable(shown()));
    // The next Analyze is explained again.
    enter({"7.40", "40", "90", "24", "21", "40"});
    analyze();
    QVERIFY(shown().contains("pH 7.40 is exactly 7.40"));
}

QTEST_MAIN(TestExplanationPage)
#include "tst_explanationpage.moc"
