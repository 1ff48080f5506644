// The electrolytes page as a user meets it: its side-bar item, Na, Cl and the
// albumin typed beside a blood gas, the anion gap read after Analyze in both
// languages, a refused value named, the albumin unit stored only when it is
// not g/L, its own Clear, and teacher mode's "With electrolytes".

#include "tests/support/WindowFixture.h"
#include "ui/pages/ElectrolytesPage.h"
#include "widgets/Announcer.h"
#include "widgets/NumericSpinField.h"
#include "widgets/SideBarItem.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>

#include <cmath>

// Every test opens a new window and forgets the settings after, so a unit or option stored by one
// test is not found by the next.
class TestElectrolytesPage : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_fixture.open(21)); }
    void cleanup() { m_fixture.forgetSettings(); }

    void readsTheGapAfterAnalyze();
    void refusedValueIsNamed();
    void decimalCommaReadsAsThePoint();
    void albuminUnitStoredOnlyWhenChanged();
    void albuminUnitIsSpoken();
    void clearEmptiesTheFields();
    void teacherModeGeneratesElectrolytes();
    void tabWalksThePageAsItIsSeen();

private:
    // Clicks the side-bar item as a user would, and checks the stack now shows the electrolytes
    // page before any field on it is used.
    void openPage()
    {
        QTest::mouseClick(m_fixture.child<SideBarItem>("barABGElectrolytes"), Qt::LeftButton);
        QCOMPARE(m_fixture.window->pcABGDetails()->currentWidget()->objectName(), QString("tsElectrolytes"));
    }
    NumericSpinField *field(const char *name) const { return m_fixture.child<NumericSpinField>(name); }
    // Select all and Backspace empty the field before typing, so the text replaces what was there;
    // with an empty text the field is simply left empty.
    void type(const char *name, const QString &text) const
    {
        NumericSpinField *into = field(name);
        into->setFocus();
        into->selectAll();
        QTest::keyClick(into, Qt::Key_Backspace);
        QTest::keyClicks(into, text);
    }
    // Sets the first six blood-gas fields' text directly, in the panel's order; values must hold
    // at least six entries. In the ketoacidosis case the fourth value, 10, is the HCO3 the gap
    // subtracts.
    void enterGas(const QStringList &values) const
    {
        const auto fields = m_fixture.panel()->inputFields();
        for (int i = 0; i < 6; ++i)
            fields[std::size_t(i)]->setText(values[i]);
    }
    QString reading() const { return m_fixture.child<QTextEdit>("txtAnionGap")->toPlainText(); }
    static QAccessibleInterface *accessible(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

    WindowFixture m_fixture;
};

void TestElectrolytesPage::readsTheGapAfterAnalyze()
{
    openPage();
    QVERIFY2(reading().startsWith("The anion gap of the next Analyze will be read here"), qPrintable(reading()));
    // A ketoacidosis: gap 25, delta ratio 0.93.
    type("edtSodium", "135");
    type("edtChloride", "100");
    enterGas({"7.20", "25", "90", "10", "21", "40"});
    m_fixture.analyze();
    // The gap is 135 − (100 + 10) = 25. The delta ratio takes the gap above 12 over the HCO3 below
    // 24, 13 / 14 = 0.93, which falls between 0.8 and 2.
    QVERIFY2(reading().contains("Anion gap = Na − (Cl + HCO3) = 135 − (100 + 10) = 25 mEq/L.")
                 && reading().contains("No albumin given")
                 && reading().contains("(25 − 12) / (24 − 10) = 0.93: from 0.8 to 2")
                 && reading().contains("Usual causes of a high-gap acidosis"),
             qPrintable(reading()));
    // The explanation has the same steps.
    m_fixture.trigger("alBarABGExplain");
    QVERIFY(m_fixture.child<QTextEdit>("txtExplanation")->toPlainText().contains("= 135 − (100 + 10) = 25 mEq/L."));

    // In French, with an albumin of 20 g/L, after the next Analyze.
    m_fixture.trigger("alBarFrench");
    openPage();
    // Na, Cl and the blood gas typed before stay in place; only the albumin is added. 20 g/L is 2
    // g/dL, so the gap is raised by 2.5 × (4.0 − 2) = 5, to 30, with a decimal comma in French.
    type("edtAlbumin", "20");
    m_fixture.analyze();
    QVERIFY2(
        reading().contains("Trou anionique = Na − (Cl + HCO3) = 135 − (100 + 10) = 25 mEq/L.")
            && reading().contains("Corrigé selon l'albuminémie (20 g/L = 2 g/dL) : 25 + 2,5 × (4,0 − 2) = 30 mEq/L."),
        qPrintable(reading()));
    // Labels and the button caption follow the language too; the ampersand marks the letter used
    // as its shortcut.
    QCOMPARE(field("edtSodium")->accessibleName(), QString("Na (mEq/L)"));
    QCOMPARE(m_fixture.child<QPushButton>("btnClearElectrolytes")->text(), QString("Effacer les é&lectrolytes"));
}

void TestElectrolytesPage::refusedValueIsNamed()
{
    openPage();
    // 200 is above the 180 top of the range, so the reading is the refusal alone.
    type("edtSodium", "200");
    type("edtChloride", "100");
    enterGas({"7.40", "40", "90", "24", "21", "40"});
    m_fixture.analyze();
    QCOMPARE(reading(), QString("Na is out of range!  Range: 100 to 180 mEq/L"));
    // The blood gas itself is assessed as ever.
    QCOMPARE(m_fixture.panel()->edtAssessAcidBase()->text(), QString("Normal Acid/Base balance"));
    // Without Na and Cl, the page says what it needs.
    type("edtSodium", "");
    m_fixture.analyze();
    QVERIFY2(reading().startsWith("Type Na and Cl"), qPrintable(reading()));
}

// The same values typed with points and then with commas must give the very same reading in
// French, and the field keeps the comma as typed.
void TestElectrolytesPage::decimalCommaReadsAsThePoint()
{
    m_fixture.trigger("alBarFrench");
    openPage();
    enterGas({"7.20", "25", "90", "10", "21", "40"});
    type("edtSodium", "135.5");
    type("edtChloride", "100.5");
    type("edtAlbumin", "20.5");
    m_fixture.analyze();
    const QString byPoints = reading();
    QVERIFY2(byPoints.contains("Trou anionique"), qPrintable(byPoints));

    type("edtSodium", "135,5");
    type("edtChloride", "100,5");
    type("edtAlbumin", "20,5");
    QCOMPARE(field("edtSodium")->text(), QString("135,5"));
    m_fixture.analyze();
    QCOMPARE(reading(), byPoints);
}

void TestElectrolytesPage::albuminUnitStoredOnlyWhenChanged()
{
    openPage();
    type("edtAlbumin", "38");
    auto *unit = m_fixture.child<QComboBox>("cbAlbuminUnit");
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Down);
    QCOMPARE(unit->currentText(), QString("g/dL"));
    // The albumin keeps its amount.
    QCOMPARE(field("edtAlbumin")->text(), QString("3.8"));
    m_fixture.window->close();
    // The unit is read back from the stored settings once the window is closed.
    QCOMPARE(WindowFixture::stored("AppSettings/AlbuminUnit").toString(), QString("g/dL"));

    QVERIFY(m_fixture.open(21));
    openPage();
    unit = m_fixture.child<QComboBox>("cbAlbuminUnit");
    QCOMPARE(unit->currentText(), QString("g/dL"));
    unit->setFocus();
    // Back up to g/L; closing now leaves no stored unit at all, rather than one saying g/L.
    QTest::keyClick(unit, Qt::Key_Up);
    m_fixture.window->close();
    QVERIFY(!WindowFixture::stored("AppSettings/AlbuminUnit").isValid());
}

void TestElectrolytesPage::albuminUnitIsSpoken()
{
    openPage();
    auto *unit = m_fixture.child<QComboBox>("cbAlbuminUnit");
    QAccessibleInterface *box = accessible(unit);
    QAccessibleInterface *albumin = accessible(field("edtAlbumin"));
    // What a screen reader gets: the field's name, the box's value, and the box's own text, or
    // "(no text)" when it has no text interface.
    const auto spoken = [&] {
        return QStringList{albumin->text(QAccessible::Name), box->text(QAccessible::Value),
                           box->textInterface() ? box->textInterface()->text(0, -1) : QStringLiteral("(no text)")};
    };
    QCOMPARE(spoken(), (QStringList{"Albumin, g/L, empty", "g/L", "g/L"}));
    // As Qt's own: the list of choices as its child, opened by its actions.
    QCOMPARE(box->childCount(), 1);
    QVERIFY(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::showMenuAction()));

    QStringList told;
    // Catches every announcement made; it is set back to null at the end because it refers to
    // told, a local of this test.
    setNewsListener([&told](QWidget *, const QString &news) { told << news; });
    type("edtAlbumin", "38");
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Down);
    QCOMPARE(spoken(), (QStringList{"Albumin, g/dL", "g/dL", "g/dL"}));
    // Down again at the last unit changes nothing, and tells nothing.
    QTest::keyClick(unit, Qt::Key_Down);
    // Two Down presses give one announcement only, waited for up to ten seconds.
    QTRY_COMPARE_WITH_TIMEOUT(told, QStringList{"Albumin, g/dL"}, 10000);

    m_fixture.trigger("alBarFrench");
    // Switching the language changes what is spoken without another key.
    QCOMPARE(spoken(), (QStringList{"Albumine, g/dL", "g/dL", "g/dL"}));
    setNewsListener(nullptr);
}

void TestElectrolytesPage::clearEmptiesTheFields()
{
    openPage();
    type("edtSodium", "140");
    type("edtChloride", "104");
    enterGas({"7.40", "40", "90", "24", "21", "40"});
    m_fixture.analyze();
    QVERIFY2(reading().contains("Anion gap = "), qPrintable(reading()));
    QTest::mouseClick(m_fixture.child<QPushButton>("btnClearElectrolytes"), Qt::LeftButton);
    QVERIFY(field("edtSodium")->isEmpty() && field("edtChloride")->isEmpty());
    QVERIFY(!m_fixture.window->electrolytes().electrolytes().any());
    // The reading goes with them, until the next Analyze.
    QVERIFY2(reading().startsWith("The anion gap of the next Analyze"), qPrintable(reading()));
    // Read as empty, not as the 0 they would read as.
    QAccessibleInterface *sodium = accessible(field("edtSodium"));
    // An empty field names itself empty and gives NaN as its value, so a reader is not told zero.
    QCOMPARE(sodium->text(QAccessible::Name), QString("Na (mEq/L), empty"));
    QVERIFY(std::isnan(sodium->valueInterface()->currentValue().toDouble()));
}

void TestElectrolytesPage::teacherModeGeneratesElectrolytes()
{
    m_fixture.trigger("alBarABGTeacher");
    auto *option = m_fixture.child<QCheckBox>("chkWithElectrolytes");
    QCOMPARE(option->text(), QString("With electrolytes"));
    // Clicked near its left edge at half height, on the box rather than the middle of its caption.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    m_fixture.generate();
    openPage();
    QVERIFY(!field("edtSodium")->isEmpty() && !field("edtChloride")->isEmpty() && !field("edtAlbumin")->isEmpty());
    m_fixture.tick(m_fixture.generated());
    m_fixture.analyze();
    QVERIFY2(reading().contains("Anion gap = "), qPrintable(reading()));
    // The answer scored is reviewed with them.
    const halvex::AnswerRecord &answer = m_fixture.practice().review().answers().back();
    QCOMPARE(answer.electrolytes.sodium, m_fixture.window->electrolytes().electrolytes().sodium);
    QVERIFY(answer.electrolytes.chloride && answer.electrolytes.albumin);
    m_fixture.window->close();
    // The option is stored as "1" while on; once it is turned off, the key is gone from storage
    // altogether.
    QCOMPARE(WindowFixture::stored("AppSettings/WithElectrolytes").toString(), QString("1"));

    // Off again: not stored, and Generate leaves the page empty.
    QVERIFY(m_fixture.open(21));
    m_fixture.trigger("alBarABGTeacher");
    option = m_fixture.child<QCheckBox>("chkWithElectrolytes");
    QVERIFY(option->isChecked());
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    m_fixture.generate();
    QVERIFY(!m_fixture.window->electrolytes().electrolytes().any());
    m_fixture.window->close();
    QVERIFY(!WindowFixture::stored("AppSettings/WithElectrolytes").isValid());
}

void TestElectrolytesPage::tabWalksThePageAsItIsSeen()
{
    // Entered from its side-bar item with the keyboard: the focus on Na, then Tab in the order seen.
    QWidget *item = m_fixture.child<SideBarItem>("barABGElectrolytes");
    item->setFocus();
    // Space on the focused item opens the page and puts focus on Na; five Tabs then give the six
    // names compared.
    QTest::keyClick(item, Qt::Key_Space);
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, (QStringList{"edtSodium", "edtChloride", "edtAlbumin", "cbAlbuminUnit", "btnClearElectrolytes",
                                  "txtAnionGap"}));
}

QTEST_MAIN(TestElectrolytesPage)
#include "tst_electrolytespage.moc"
