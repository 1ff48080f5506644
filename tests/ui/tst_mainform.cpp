/*
 * Drives the main window through Qt Test, with each slot getting a freshly opened window from the
 * fixture in init and cleanup forgetting the stored settings afterwards. Helpers fill the six
 * input fields in one of two ways: directly with setText, or key by key with Tab leaving each
 * field so its exit handling runs. Other helpers pick units and language through the side-bar
 * actions and read the two assessment lines. Message boxes land in the fixture's recorder, whose
 * lists the tests compare. Each data-driven test pairs a _data slot that builds rows with a body
 * that reads them through QFETCH.
 */
#include "product/ProductInfo.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "tests/support/WindowFixture.h"
#include "ui/input/AbgInputPanel.h"
#include "ui/pages/NormalValuesPage.h"
#include "ui/window/FrameLayout.h"
#include "ui/window/MainForm.h"
#include "ui/window/SideBarItems.h"
#include "ui/window/WindowPlacement.h"
#include "widgets/IndexedAction.h"
#include "widgets/NumericSpinField.h"
#include "widgets/SideBarGroup.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

const QStringList kPageActions{"alBarABGTeacher", "alBarABGStats", "alBarABGShowNormalVals", "alBarABGSamples",
                               "alBarABGPrint",   "alBarABGPrefs", "alBarABGHelp",           "alBarABGHelpAbout"};

// The six field texts in input-panel order, kept as strings so that empty fields and decimal
// commas can be expressed; enter, type and the tests index them in the same order as
// inputFields().
struct Values {
    QString pH, PaCO2, PaO2, HCO3, FiO2, Age;
};

// The rectangle of a widget within the window.
QRect inWindow(const QWidget *widget)
{
    // Maps the widget's origin into window coordinates and keeps its size, so the result can be
    // tested against the window's rect().
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// The rectangle of a widget as its scroll area shows it: the part of it in view.
QRect inView(const QWidget *widget, const QScrollArea *area)
{
    // Clipping to the viewport rect leaves the visible part only, so the result equals the
    // unclipped rectangle exactly when the whole widget is in view, as checked in
    // windowFitsHalfAScreenAtTwiceTheSize.
    return QRect(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size()).intersected(area->viewport()->rect());
}

} // namespace

// Registers Values with the meta-type system so it can serve as a QTest column type and be read
// back with QFETCH.
Q_DECLARE_METATYPE(Values)

class TestMainForm : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test; QVERIFY aborts that test if the fixture cannot open the window.
    void init();
    // Runs after every test so that units, language and window placement stored by one test do not
    // reach the next.
    void cleanup();

    void frame();
    void keyboardStartsInTheFields();
    void analyzeOnTheInitialValues();
    void validationInOrder_data();
    void validationInOrder();
    void emptyAgeAndOxygenAreAssessed();
    void kpaIsConvertedBeforeTheAssessment();
    void inconsistentGasOpensTheErrorDialog();
    void analyzeMakesTheFieldsEditable();
    void phExitRule_data();
    void phExitRule();
    void decimalCommaReadsAsThePoint_data();
    void decimalCommaReadsAsThePoint();
    void typedValuesBeyondTheLimitsAreRefused_data();
    void typedValuesBeyondTheLimitsAreRefused();
    void enterWalksThroughTheFields();
    void clear();
    void pageSwitchKeepsExactlyOneArrow_data();
    void pageSwitchKeepsExactlyOneArrow();
    void helpAndWebsite();
    void sideBarGroups();
    void preferencesStandAfterPrint_data();
    void preferencesStandAfterPrint();
    void statusLineShowsLongHints();
    void pagesTakeTheRoom();
    void windowFitsHalfAScreenAtTwiceTheSize();
    void placementIsKept_data();
    void placementIsKept();

private:
    // Looks up a named descendant of the window through the fixture, typed as T.
    template <typename T>
    T *child(const QString &name) const
    {
        return m_fixture.child<T>(name);
    }
    // Sets the texts with no key events, so no field's exit or limit handling runs on them.
    void enter(const Values &values);
    // Typed key by key over each field's text, leaving each field with Tab, as a user does.
    void type(const Values &values);
    // Presses Analyze with a real mouse click, unlike validationInOrder, which calls the click
    // handler directly.
    void analyze() { QTest::mouseClick(m_window->inputPanel()->btnAnalyze(), Qt::LeftButton); }
    // The unit and the language chosen in the side bar, as a user chooses them.
    void choose(const QString &units, const QString &language)
    {
        // Any units other than "KPA" choose mmHg, and any language other than "FRENCH" chooses
        // English.
        child<QAction>(units == "KPA" ? "alBarKPa" : "alBarMMHG")->trigger();
        child<QAction>(language == "FRENCH" ? "alBarFrench" : "alBarEnglish")->trigger();
    }
    // The read-only result lines that the analysis fills.
    QString acidBase() const { return m_window->inputPanel()->edtAssessAcidBase()->text(); }
    QString oxygenation() const { return m_window->inputPanel()->edtAssessO2()->text(); }
    // The object names of the side-bar actions now showing the arrow image.
    QStringList arrows() const;

    // Owns the window and the message recorder; the two references below bind to its members,
    // which works because members are initialised in declaration order and the fixture comes
    // first.
    WindowFixture m_fixture;
    RecordingMessageBoxes &m_boxes = m_fixture.boxes;
    // A reference to the fixture's own pointer, so reset() here destroys the fixture's window and
    // a later open() fills the same pointer again.
    std::unique_ptr<TfrmMain> &m_window = m_fixture.window;
};

void TestMainForm::init()
{
    QVERIFY(m_fixture.open());
}

void TestMainForm::cleanup()
{
    m_fixture.forgetSettings();
}

void TestMainForm::enter(const Values &values)
{
    AbgInputPanel *panel = m_window->inputPanel();
    // The array's order must match inputFields(): index 0 is pH and index 5 is Age.
    const std::array<QString, 6> texts{values.pH, values.PaCO2, values.PaO2, values.HCO3, values.FiO2, values.Age};
    for (std::size_t i = 0; i < texts.size(); ++i)
        panel->inputFields()[i]->setText(texts[i]);
}

void TestMainForm::type(const Values &values)
{
    AbgInputPanel *panel = m_window->inputPanel();
    const std::array<QString, 6> texts{values.pH, values.PaCO2, values.PaO2, values.HCO3, values.FiO2, values.Age};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        NumericSpinField *field = panel->inputFields()[i];
        // Focus, select-all and Delete clear the old text through the keyboard, so the typed
        // characters replace it rather than being appended.
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, texts[i]);
        // Tab leaves the field, which runs its exit handling and moves the focus on to the next
        // field.
        QTest::keyClick(field, Qt::Key_Tab);
    }
}

QStringList TestMainForm::arrows() const
{
    QStringList withArrow;
    // findChildren searches recursively, so actions anywhere under the window count, in the order
    // findChildren returns them.
    for (IndexedAction *action : m_window->findChildren<IndexedAction *>()) {
        // Image index 1 counts as the arrow; other tests read 0 and -1 for items without it.
        if (action->imageIndex() == 1)
            withArrow << action->objectName();
    }
    return withArrow;
}

void TestMainForm::frame()
{
    // The window title is compared with the product name.
    QCOMPARE(m_window->windowTitle(), QString("Halvex"));
    // The design's 807 × 498, taller by what the items added to the side bar
    // need to show every group whole (the title strip's 49 pixels and the
    // status line's 19 around it), up to 600 pixels: past that, the side bar
    // scrolls. Today 35 pixels more, for the four items added to the ABG group.
    const auto *sideBar = child<QScrollArea>("pnlSideBar");
    // The height the side bar's contents need to show every group expanded.
    const int expanded = sideBar->widget()->minimumHeight();
    QCOMPARE(m_window->width(), 807);
    // For example, contents needing 465 pixels give 49 + 465 + 19 = 533, which lies within the
    // clamp; 400 would give 468, raised to 498; anything past 532 is capped at 600.
    QCOMPARE(m_window->height(), std::clamp(49 + expanded + 19, 498, 600));
    // Both sides are booleans: the side bar holds its whole contents exactly when the window
    // stayed below the 600-pixel cap.
    QCOMPARE(sideBar->height() >= expanded, m_window->height() < 600);
    // It can be resized and maximised (the desktop's usual frame buttons).
    QVERIFY(m_window->minimumSize().width() < 807 && m_window->minimumSize().height() < 498);
    QCOMPARE(m_window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QVERIFY(!(m_window->windowFlags() & Qt::CustomizeWindowHint));
    QCOMPARE(m_window->font().pixelSize(), 12);
    QCOMPARE(child<QLabel>("lblTitle")->text(), QString("Arterial Blood Gas Analyzer"));
    // The designed pages and ours: one for each item of the side bar that shows a page.
    QCOMPARE(m_window->pcABGDetails()->count(),
             std::count_if(barActions().begin(), barActions().end(), [](const BarActionRow &row) { return row.page; }));
    // The window opens on the About page while the arrow stands at the Teacher item; the two are
    // set independently.
    QCOMPARE(m_window->pcABGDetails()->currentWidget()->objectName(), QString("tsHelpAbout"));
    QCOMPARE(arrows(), QStringList{"alBarABGTeacher"});
    QCOMPARE(child<QLineEdit>("edtAssessAcidBase")->width(), 383);
    QVERIFY(child<QLineEdit>("edtAssessAcidBase")->isReadOnly());
    QCOMPARE(child<QLineEdit>("edtAssessO2")->focusPolicy(), Qt::StrongFocus); // read by Tab as well
    // CurrentUnits yields a string_view and CurrentLanguage a std::string, so each is compared
    // with its own type.
    QCOMPARE(m_window->session().presentation().CurrentUnits(), std::string_view("MMHG"));
    QCOMPARE(m_window->session().presentation().CurrentLanguage(), std::string("ENGLISH"));
    // The English heading is longer than the design text, and shown whole.
    QCOMPARE(child<QLabel>("lblAcidBase")->text(), QString("Assessment of Acid/Base status :"));
    QVERIFY(child<QLabel>("lblAcidBase")->width() >= child<QLabel>("lblAcidBase")->sizeHint().width());

    // Forces the page to be built so that its labels exist for the child lookups below.
    m_window->page<NormalValuesPage>(); // made on first need
    const QStringList normalValues{"lblValues",    "lblUnitsOfMesure", "lblNormalVal", "lblExpectedRange",
                                   "lblNVPCO2",    "lblPCo2Normal",    "lblPCO2Range", "lblNVPO2",
                                   "lblPo2Normal", "lblPO2Range"};
    // The English captions are applied at start-up: "Normal" loses the design text's trailing blank.
    const QStringList texts{"Values", "Units of measure", "Normal", "Excepted range", "mmHg", "40", "35 - 45", "mmHg",
                            "90",     "80 - 98"};
    // The two lists are parallel and hold ten entries each.
    for (int i = 0; i < normalValues.size(); ++i)
        QCOMPARE(child<QLabel>(normalValues[i])->text(), texts[i]);
}

// The window opens with the focus in pH, and Tab goes through the input panel
// before it reaches the side bar.
void TestMainForm::keyboardStartsInTheFields()
{
    AbgInputPanel *panel = m_window->inputPanel();
    QCOMPARE(QApplication::focusWidget(), panel->edtPh());
    const QWidget *sideBar = child<QScrollArea>("pnlSideBar");
    bool sideBarReached = false;
    // The focus chain is circular, so the walk stops on its return to the window itself.
    for (QWidget *next = m_window->nextInFocusChain(); next != m_window.get(); next = next->nextInFocusChain()) {
        // Widgets that Tab never reaches, and hidden ones, do not count toward the order.
        if (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisibleTo(m_window.get()))
            continue;
        sideBarReached = sideBarReached || sideBar->isAncestorOf(next);
        // Once any side-bar widget has been passed, no input-panel widget may follow; a failure
        // prints the offending object name.
        QVERIFY2(!sideBarReached || !panel->isAncestorOf(next), qPrintable(next->objectName()));
    }
    QVERIFY(sideBarReached);
}

void TestMainForm::analyzeOnTheInitialValues()
{
    analyze();
    QCOMPARE(acidBase(), QString("Normal Acid/Base balance"));
    QCOMPARE(oxygenation(), QString("without Hypoxemia"));
    // After a successful analysis the focus moves on to Generate.
    QVERIFY(m_window->inputPanel()->btnGenerate()->hasFocus());
    QCOMPARE(m_boxes.count(), 0);
}

void TestMainForm::validationInOrder_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("language");
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("information");

    const QString empty = "One or more fields are Empty!";
    // An empty error means no error box is expected; information defaults to empty because only
    // the O2 rows use it.
    const auto row = [](const char *name, const char *units, const char *language, const Values &values,
                        const QString &error, const QString &information = {}) {
        QTest::newRow(name) << QString(units) << QString(language) << values << error << information;
    };
    row("empty pH", "MMHG", "ENGLISH", {"", "40", "90", "24", "21", "40"}, empty);
    row("empty HCO3", "MMHG", "ENGLISH", {"7.4", "40", "90", "", "21", "40"}, empty);
    // pH 20 is out of range, but the empty PaCO2 is reported instead, so every field is checked
    // for emptiness before any range check.
    row("empty before range", "MMHG", "ENGLISH", {"20", "", "90", "24", "21", "40"}, empty);
    row("pH 0.5", "MMHG", "ENGLISH", {"0.5", "40", "90", "24", "21", "40"},
        "pH is out of range!  Range : 1 to 14 -log[H]");
    row("PaCO2 0", "MMHG", "ENGLISH", {"7.4", "0", "90", "24", "21", "40"},
        "PaCO2 is out of range!  Range: 0 to 400 mmHg");
    row("PaO2 701", "MMHG", "ENGLISH", {"7.4", "40", "701", "24", "21", "40"},
        "PaO2 is out range!  Range: 0 to 700 mmHg");
    row("HCO3 201", "MMHG", "ENGLISH", {"7.4", "40", "90", "201", "21", "40"},
        "HCO3 is out of range!  Range: 0 to 200 mEq/L");
    row("age 136", "MMHG", "ENGLISH", {"7.4", "40", "90", "24", "21", "136"},
        "AGE is out of range!  Range 0 to 135 Years");
    // An O2 value out of range raises an information box, not an error.
    row("O2 101", "MMHG", "ENGLISH", {"7.4", "40", "90", "24", "101", "40"}, {},
        "O2(%) is out of range!  Range: 21 to 100 %");
    // The kPa limits differ from the mmHg ones: 53 for PaCO2 and 93 for PaO2.
    row("PaCO2 0 in kPa", "KPA", "ENGLISH", {"7.4", "0", "12", "24", "21", "40"},
        "PaCO2 is out of range!  Range: 0 to 53 kpa");
    row("PaCO2 54 in kPa", "KPA", "ENGLISH", {"7.4", "54", "12", "24", "21", "40"},
        "PaCO2 is out of range!  Range: 0 to 53 kpa");
    row("PaO2 94 in kPa", "KPA", "ENGLISH", {"7.4", "5.3", "94", "24", "21", "40"},
        "PaO2 is out range!  Range: 0 to 93 kpa");
    row("French empty", "MMHG", "FRENCH", {"7.4", "40", "", "24", "21", "40"}, "Un ou plusieurs champs sont vides!");
    row("French age", "MMHG", "FRENCH", {"7.4", "40", "90", "24", "21", "136"},
        "L'Age est invalid! Valeur: 0 - 135 ans");
    row("French kPa", "KPA", "FRENCH", {"7.4", "5.3", "94", "24", "21", "40"},
        "Le PaO2 est invalid! Valeur: 0 to 93 kpa");
    // The O2 message stays in English even when French is chosen.
    row("O2 stays English", "MMHG", "FRENCH", {"7.4", "40", "90", "24", "101", "40"}, {},
        "O2(%) is out of range!  Range: 21 to 100 %");
}

void TestMainForm::validationInOrder()
{
    QFETCH(QString, units);
    QFETCH(QString, language);
    QFETCH(Values, values);
    QFETCH(QString, error);
    QFETCH(QString, information);

    choose(units, language);
    // No field holds the focus, so none is pulled into its limits, and the handler
    // runs by itself, as the values stand.
    m_window->inputPanel()->btnClear()->setFocus();
    enter(values);
    // Calls the click handler directly, so no mouse click can move the focus away from Clear.
    m_window->inputPanel()->btnAnalyzeClick();

    QCOMPARE(m_boxes.errors, error.isEmpty() ? QStringList{} : QStringList{error});
    QCOMPARE(m_boxes.informations, information.isEmpty() ? QStringList{} : QStringList{information});
    QVERIFY(acidBase().isEmpty());
    QVERIFY(oxygenation().isEmpty());
    // A failed check leaves the focus where it was.
    QVERIFY(m_window->inputPanel()->btnClear()->hasFocus());
    // The handler leaves the field text as entered, including the out-of-range and empty cases.
    QCOMPARE(m_window->inputPanel()->edtPh()->text(), values.pH);
}

void TestMainForm::emptyAgeAndOxygenAreAssessed()
{
    // FiO2 and Age are left empty; unlike the first four fields, they do not trigger the
    // empty-fields error.
    enter({"7.40", "40", "75", "24", "", ""});
    analyze();
    QCOMPARE(m_boxes.count(), 0);
    QCOMPARE(acidBase(), QString("Normal Acid/Base balance"));
    QCOMPARE(oxygenation(), QString("Mild Hypoxemia")); // age 0 and room air: no correction, no suffix
}

void TestMainForm::kpaIsConvertedBeforeTheAssessment()
{
    choose("KPA", "ENGLISH");
    enter({"7.40", "5.3", "13.4", "24", "21", "40"});
    analyze();
    QCOMPARE(acidBase(), QString("Normal Acid/Base balance"));
    // 13.4 kPa of PaO2 on 21 % oxygen passes the 13 kPa room-air threshold, so the oxygenation
    // line reports a possible error.
    QCOMPARE(oxygenation(), QString("Possible Oxygenation Error (PaO2 is >= 13 kpa on room air)"));

    enter({"7.50", "4.6", "12.0", "24", "21", "40"}); // 4.6 kPa is 34.5 mmHg: low
    analyze();
    QCOMPARE(acidBase(), QString("Uncompensated Respiratory Alkalosis"));
    QCOMPARE(oxygenation(), QString("without Hypoxemia"));
}

void TestMainForm::inconsistentGasOpensTheErrorDialog()
{
    choose("MMHG", "FRENCH");
    // pH 7.30 is acidic, yet PaCO2 40 and HCO3 24 are normal, so the acid/base check finds no
    // consistent reading.
    enter({"7.30", "40", "90", "24", "21", "40"});
    // Puts stale text in the result line so that the check at 323 proves the analysis empties it.
    m_window->inputPanel()->edtAssessAcidBase()->setText(QStringLiteral("left from before"));
    analyze();
    QCOMPARE(m_boxes.abgErrors, QStringList{"Le PaCO2 et HCO3 sont normal, le pH est acidic?"});
    QVERIFY(acidBase().isEmpty());
    QVERIFY(oxygenation().isEmpty());
    QVERIFY(m_window->inputPanel()->btnGenerate()->hasFocus());
}

void TestMainForm::analyzeMakesTheFieldsEditable()
{
    AbgInputPanel *panel = m_window->inputPanel();
    // Set before the analysis, so the loop below proves that Analyze resets read-only even when
    // its first check (the empty pH) fails.
    panel->setInputFieldsReadOnly(true);
    enter({"", "40", "90", "24", "21", "40"});
    analyze(); // fails its first check, yet the fields are editable again
    for (NumericSpinField *field : panel->inputFields())
        QVERIFY(!field->isReadOnly());
}

void TestMainForm::phExitRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // Three or more digits with no separator gain a point after the first digit and show two
    // decimals: 735, 7350 and 73500 all become 7.35, and 100 becomes 1.00.
    QTest::newRow("735") << "735"
                         << "7.35";
    QTest::newRow("7350") << "7350"
                          << "7.35";
    QTest::newRow("73500") << "73500"
                           << "7.35";
    QTest::newRow("7.3 is left as typed") << "7.3"
                                          << "7.3";
    // Two digits, or any text that already holds a point or comma, stay as typed.
    QTest::newRow("74 stays as typed") << "74"
                                       << "74";
    QTest::newRow("7,35 is left as typed") << "7,35"
                                           << "7,35";
    QTest::newRow("7,3 is left as typed") << "7,3"
                                          << "7,3";
    QTest::newRow("100 reads as 1") << "100"
                                    << "1.00";
}

void TestMainForm::phExitRule()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    NumericSpinField *ph = m_window->inputPanel()->edtPh();
    ph->setFocus();
    ph->clear();
    QTest::keyClicks(ph, typed);
    // Return leaves the field like Tab, running the same exit rule and moving the focus to PaCO2.
    QTest::keyClick(ph, Qt::Key_Return);
    QCOMPARE(ph->text(), shown);
    QVERIFY(m_window->inputPanel()->edtPaCO2()->hasFocus());
}

void TestMainForm::decimalCommaReadsAsThePoint_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<QString>("language");
    QTest::addColumn<Values>("withCommas");
    QTest::addColumn<Values>("withPoints");

    QTest::newRow("French kPa") << "KPA"
                                << "FRENCH" << Values{"7,40", "5,3", "12,0", "24", "21", "40"}
                                << Values{"7.40", "5.3", "12.0", "24", "21", "40"};
    QTest::newRow("English kPa") << "KPA"
                                 << "ENGLISH" << Values{"7,50", "4,6", "9,5", "24,0", "30", "60"}
                                 << Values{"7.50", "4.6", "9.5", "24.0", "30", "60"};
    QTest::newRow("French mmHg") << "MMHG"
                                 << "FRENCH" << Values{"7,3", "50,5", "65,5", "24,5", "21", "40"}
                                 << Values{"7.3", "50.5", "65.5", "24.5", "21", "40"};
}

void TestMainForm::decimalCommaReadsAsThePoint()
{
    QFETCH(QString, units);
    QFETCH(QString, language);
    QFETCH(Values, withCommas);
    QFETCH(Values, withPoints);

    choose(units, language);
    // The point-decimal values are typed first to get the reference assessment that the comma run
    // must match.
    type(withPoints);
    analyze();
    const QStringList byPoints{acidBase(), oxygenation()};
    QCOMPARE(m_boxes.count(), 0);
    // Guards against both runs matching only because both produced empty results.
    QVERIFY(!byPoints.front().isEmpty());

    type(withCommas);
    AbgInputPanel *panel = m_window->inputPanel();
    const std::array<QString, 6> typed{withCommas.pH,   withCommas.PaCO2, withCommas.PaO2,
                                       withCommas.HCO3, withCommas.FiO2,  withCommas.Age};
    for (std::size_t i = 0; i < typed.size(); ++i)
        QCOMPARE(panel->inputFields()[i]->text(), typed[i]);
    analyze();
    QCOMPARE(m_boxes.count(), 0);
    QCOMPARE((QStringList{acidBase(), oxygenation()}), byPoints);
}

void TestMainForm::typedValuesBeyondTheLimitsAreRefused_data()
{
    QTest::addColumn<QString>("units");
    QTest::addColumn<Values>("values");
    QTest::addColumn<int>("field"); // the one beyond its limits
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("information");

    const auto row = [](const char *name, const char *units, const Values &values, int field, const QString &error,
                        const QString &information = {}) {
        QTest::newRow(name) << QString(units) << values << field << error << information;
    };
    row("pH 15", "MMHG", {"15", "40", "90", "24", "21", "40"}, 0, "pH is out of range!  Range : 1 to 14 -log[H]");
    // A comma value below the pH range is refused like a point value.
    row("pH 0,5", "MMHG", {"0,5", "40", "90", "24", "21", "40"}, 0, "pH is out of range!  Range : 1 to 14 -log[H]");
    row("PaCO2 401", "MMHG", {"7.40", "401", "90", "24", "21", "40"}, 1,
        "PaCO2 is out of range!  Range: 0 to 400 mmHg");
    row("PaCO2 -5", "MMHG", {"7.40", "-5", "90", "24", "21", "40"}, 1, "PaCO2 is out of range!  Range: 0 to 400 mmHg");
    // PaO2 120 passes the mmHg limit but exceeds the 93 kPa limit; PaCO2 is given with a comma.
    row("PaO2 120 in kPa", "KPA", {"7.40", "5,3", "120", "24", "21", "40"}, 2,
        "PaO2 is out range!  Range: 0 to 93 kpa");
    row("HCO3 201", "MMHG", {"7.40", "40", "90", "201", "21", "40"}, 3, "HCO3 is out of range!  Range: 0 to 200 mEq/L");
    row("O2 101", "MMHG", {"7.40", "40", "90", "24", "101", "40"}, 4, {}, "O2(%) is out of range!  Range: 21 to 100 %");
    row("O2 5", "MMHG", {"7.40", "40", "90", "24", "5", "40"}, 4, {}, "O2(%) is out of range!  Range: 21 to 100 %");
    row("age 136", "MMHG", {"7.40", "40", "90", "24", "21", "136"}, 5, "AGE is out of range!  Range 0 to 135 Years");
}

void TestMainForm::typedValuesBeyondTheLimitsAreRefused()
{
    QFETCH(QString, units);
    QFETCH(Values, values);
    QFETCH(int, field);
    QFETCH(QString, error);
    QFETCH(QString, information);

    choose(units, "ENGLISH");
    type(values);
    const std::array<QString, 6> typed{values.pH, values.PaCO2, values.PaO2, values.HCO3, values.FiO2, values.Age};
    NumericSpinField *beyond = m_window->inputPanel()->inputFields()[std::size_t(field)];
    // Leaving the field with Tab neither rejects nor clamps the value: the text stays as typed
    // until the analysis.
    QCOMPARE(beyond->text(), typed[std::size_t(field)]); // left as typed
    analyze();
    QCOMPARE(m_boxes.errors, error.isEmpty() ? QStringList{} : QStringList{error});
    QCOMPARE(m_boxes.informations, information.isEmpty() ? QStringList{} : QStringList{information});
    QVERIFY(acidBase().isEmpty());
    // Even after the refusal the field keeps the typed text.
    QCOMPARE(beyond->text(), typed[std::size_t(field)]);
}

void TestMainForm::enterWalksThroughTheFields()
{
    AbgInputPanel *panel = m_window->inputPanel();
    panel->edtPh()->setFocus();
    // Enter moves through the five remaining fields, then Clear, Generate and Analyze, in that
    // order.
    const QList<QWidget *> expected{panel->edtPaCO2(), panel->edtPaO2(),  panel->edtHCO3(),     panel->edtFIO2(),
                                    panel->edtAge(),   panel->btnClear(), panel->btnGenerate(), panel->btnAnalyze()};
    for (QWidget *next : expected) {
        // The key goes to whichever widget holds the focus at that moment.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Enter on a button moves on too; it does not press it.
    QVERIFY(acidBase().isEmpty());
}

void TestMainForm::clear()
{
    AbgInputPanel *panel = m_window->inputPanel();
    // Analyzing first fills the result lines, so the checks below prove that Clear empties them.
    analyze();
    panel->setInputFieldsReadOnly(true);
    QTest::mouseClick(panel->btnClear(), Qt::LeftButton);
    for (NumericSpinField *field :
         {panel->edtPh(), panel->edtPaCO2(), panel->edtPaO2(), panel->edtHCO3(), panel->edtAge()})
        QVERIFY(field->text().isEmpty());
    // FiO2 is reset to 21 rather than emptied.
    QCOMPARE(panel->edtFIO2()->text(), QString("21"));
    for (NumericSpinField *field : panel->inputFields())
        QVERIFY(!field->isReadOnly());
    QVERIFY(acidBase().isEmpty());
    QVERIFY(oxygenation().isEmpty());
    QVERIFY(panel->edtPh()->hasFocus());
}

void TestMainForm::pageSwitchKeepsExactlyOneArrow_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("page");

    // Every page of the page table; ABG Help opens the help book in English and French instead (helpAndWebsite).
    for (const BarActionRow &row : barActions()) {
        // Rows with no page are skipped, and so is Help, whose item opens a help book in English
        // and French.
        if (row.page && row.id != Page::Help)
            QTest::newRow(row.page->name) << QString::fromLatin1(row.action) << QString::fromLatin1(row.page->name);
    }
}

void TestMainForm::pageSwitchKeepsExactlyOneArrow()
{
    QFETCH(QString, action);
    QFETCH(QString, page);

    // The second trigger of the same item must keep the arrow there rather than toggling it off.
    for (int twice = 0; twice < 2; ++twice) {
        child<IndexedAction>(action)->trigger();
        QCOMPARE(m_window->pcABGDetails()->currentWidget()->objectName(), page);
        QCOMPARE(arrows(), QStringList{action});
    }
    // The ticks of the other groups are not touched.
    QCOMPARE(child<IndexedAction>("alBarMMHG")->imageIndex(), 0);
    QCOMPARE(child<IndexedAction>("alBarEnglish")->imageIndex(), 0);
}

void TestMainForm::helpAndWebsite()
{
    child<IndexedAction>("alBarABGPrint")->trigger();
    child<IndexedAction>("alBarABGWebsite")->trigger();
    child<IndexedAction>("alBarABGHelp")->trigger(); // English: the help file, not the page
    // Neither Website nor Help in English changes the page or moves the arrow away from Print.
    QCOMPARE(m_window->pcABGDetails()->currentWidget()->objectName(), QString("tsPrint"));
    QCOMPARE(arrows(), QStringList{"alBarABGPrint"});

    child<IndexedAction>("alBarFrench")->trigger();
    child<IndexedAction>("alBarABGHelp")->trigger(); // French: the French book, not the page
    QCOMPARE(m_window->pcABGDetails()->currentWidget()->objectName(), QString("tsPrint"));
    QCOMPARE(arrows(), QStringList{"alBarABGPrint"});

    child<IndexedAction>("alBarGerman")->trigger(); // no book is written in German: the page
    child<IndexedAction>("alBarABGHelp")->trigger();
    QCOMPARE(m_window->pcABGDetails()->currentWidget()->objectName(), QString("tsHelp"));
    QCOMPARE(arrows(), QStringList{"alBarABGHelp"});
    // After all this, the Website item is at image index -1, as read here.
    QCOMPARE(child<IndexedAction>("alBarABGWebsite")->imageIndex(), -1);
}

void TestMainForm::sideBarGroups()
{
    // The German and Spanish items exist and carry captions, but are hidden.
    for (const char *hidden : {"LanguageGerman", "LanguageSpanish"})
        QVERIFY2(child<QToolButton>(hidden)->isHidden(), hidden);
    for (const char *shown : {"barABGTeacher", "barABGPrefs", "barABGHelpAbout", "unitmmHG", "unitKPA",
                              "LanguageEnglish", "LanguageFrench"})
        QVERIFY2(child<QToolButton>(shown)->isVisible(), shown);
    QCOMPARE(child<QToolButton>("LanguageGerman")->text(), QString("Deutsch"));
    QCOMPARE(child<QToolButton>("LanguageFrench")->text(), QString("Français"));

    // A click on an item runs its action.
    QTest::mouseClick(child<QToolButton>("barABGSamples"), Qt::LeftButton);
    QCOMPARE(m_window->pcABGDetails()->currentWidget()->objectName(), QString("tsSamples"));

    auto *group = child<SideBarGroup>("barUnits");
    // Each click on the header toggles the group, hiding or showing its items.
    QTest::mouseClick(group->header(), Qt::LeftButton);
    QVERIFY(group->isCollapsed());
    QVERIFY(!child<QToolButton>("unitKPA")->isVisible());
    QTest::mouseClick(group->header(), Qt::LeftButton);
    QVERIFY(!group->isCollapsed());
    QVERIFY(child<QToolButton>("unitKPA")->isVisible());
}

void TestMainForm::preferencesStandAfterPrint_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::newRow("English") << "LanguageEnglish"
                             << "Preferences";
    // fromUtf8 keeps the accented letters of the French caption.
    QTest::newRow("French") << "LanguageFrench" << QString::fromUtf8("Préférences");
}

void TestMainForm::preferencesStandAfterPrint()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    QTest::mouseClick(child<QToolButton>(language), Qt::LeftButton);

    auto *preferences = child<QToolButton>("barABGPrefs");
    QVERIFY(preferences->isVisible());
    QCOMPARE(preferences->text(), caption);
    // Between Print Samples and the web site; the group whole, down to its last
    // item, and the groups below it whole in the side bar.
    QCOMPARE(preferences->y(), child<QToolButton>("barABGPrint")->geometry().bottom() + 1);
    QCOMPARE(child<QToolButton>("barABGWebsite")->y(), preferences->geometry().bottom() + 1);
    auto *group = child<SideBarGroup>("barABG");
    const QWidget *last = child<QToolButton>("barABGHelpAbout");
    // The last item's rectangle, mapped into the group's coordinates, must lie wholly within the
    // group.
    QVERIFY(group->rect().contains(QRect(last->mapTo(group, QPoint(0, 0)), last->size())));
    const QWidget *lastGroup = child<SideBarGroup>("barLanguage");
    // The language group, the lowest one, lies wholly inside its parent.
    QVERIFY(lastGroup->parentWidget()->rect().contains(lastGroup->geometry()));

    // A click shows the page, the arrow at its item.
    QTest::mouseClick(preferences, Qt::LeftButton);
    QCOMPARE(m_window->pcABGDetails()->currentWidget()->objectName(), QString("tsUserPrefs"));
    QCOMPARE(arrows(), QStringList{"alBarABGPrefs"});
}

void TestMainForm::statusLineShowsLongHints()
{
    // Sends an enter event straight to the widget at local point (1, 1), with no real mouse
    // movement.
    const auto hover = [](QWidget *widget) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), widget->mapToGlobal(QPointF(1, 1)));
        QApplication::sendEvent(widget, &enter);
    };
    AbgInputPanel *panel = m_window->inputPanel();
    hover(panel->btnAnalyze());
    QCOMPARE(m_window->statusLine()->text(), QString("Analyze current ABG"));
    hover(panel->btnClear());
    QCOMPARE(m_window->statusLine()->text(), QString("Clear the current ABGs"));
    hover(child<QToolButton>("barABGWebsite"));
    // The expected text is the prefix joined at compile time with the website macro.
    QCOMPARE(m_window->statusLine()->text(), QString("http://" HALVEX_WEBSITE));
    hover(panel->edtPh());
    // Hovering a widget with no hint leaves the status line empty.
    QVERIFY(m_window->statusLine()->text().isEmpty());
    // No tooltips on the input panel.
    QVERIFY(panel->btnAnalyze()->toolTip().isEmpty());
}

void TestMainForm::pagesTakeTheRoom()
{
    const QSize designed = m_window->pcABGDetails()->size();
    const QSize opened = m_window->size();
    // For example, a window opened at 807 × 533 gains 393 × 267, and the pages must grow by
    // exactly that much.
    m_window->resize(1200, 800);
    // QTRY waits for the resize to pass through the layouts; the central widget fills all but the
    // status bar's height.
    QTRY_COMPARE(m_window->centralWidget()->size(), m_window->size() - QSize(0, m_window->statusBar()->height()));
    // The pages take what the window gained; the title strip spans it, the side bar its height.
    QTRY_COMPARE(m_window->pcABGDetails()->size(), designed + QSize(1200, 800) - opened);
    QCOMPARE(child<QWidget>("Panel1")->width(), 1200);
    // 800 - 49 - 19 = 732: the window's height less the title strip and the status line.
    QCOMPARE(child<QScrollArea>("pnlSideBar")->height(), 800 - 49 - 19);
    QVERIFY(!child<QScrollArea>("pnlDetails")->verticalScrollBar()->isVisible());

    m_window->showMaximized();
    QTRY_VERIFY(m_window->isMaximized());
    // Maximizing must widen the pages beyond their designed width.
    QTRY_VERIFY(m_window->pcABGDetails()->width() > designed.width());
}

// 1600 x 900 pixels at twice the size: 800 x 450 of the window's own.
void TestMainForm::windowFitsHalfAScreenAtTwiceTheSize()
{
    const QRect screen(0, 0, 800, 450);
    // No stored position is given, so the placement comes from the window's current and minimum
    // sizes; with the frame allowance added, it must fit the 800 × 450 screen.
    const WindowPlacement placement = placeWindow(std::nullopt, m_window->size(), m_window->minimumSize(), screen);
    QVERIFY(screen.contains(QRect(placement.topLeft, placement.size + kFrameAllowance)));

    m_window->resize(placement.size);
    QTRY_COMPARE(m_window->centralWidget()->size(), placement.size - QSize(0, m_window->statusBar()->height()));
    // Every control of the input panel is whole within the window.
    for (const QWidget *control : m_window->inputPanel()->findChildren<QWidget *>())
        QVERIFY2(m_window->rect().contains(inWindow(control)), qPrintable(control->objectName()));
    // The side bar scrolls to the item the keyboard reaches, the last one included.
    auto *sideBar = child<QScrollArea>("pnlSideBar");
    QTRY_VERIFY(sideBar->verticalScrollBar()->isVisible());
    const QList<QToolButton *> items = sideBar->widget()->findChildren<QToolButton *>();
    QToolButton *last = items.last();
    // Starting from the list's last item, picks the visible item lowest in the window.
    for (QToolButton *item : items)
        if (item->isVisible() && inWindow(item).bottom() > inWindow(last).bottom())
            last = item;
    // The focus is given with a Tab reason, as keyboard navigation gives it.
    last->setFocus(Qt::TabFocusReason);
    // The clipped rectangle equals the unclipped one only when the item is wholly in view.
    QTRY_COMPARE(inView(last, sideBar), QRect(last->mapTo(sideBar->viewport(), QPoint(0, 0)), last->size()));
    // A page taller than the room left scrolls within it.
    QTRY_VERIFY(child<QScrollArea>("pnlDetails")->verticalScrollBar()->isVisible());
}

void TestMainForm::placementIsKept_data()
{
    QTest::addColumn<QPoint>("storedTopLeft");
    QTest::addColumn<QSize>("storedSize");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<QSize>("size");

    // The rows use the primary screen's available area, so the expected results depend on the
    // machine running the test.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // As the window opens when nothing is kept: as tall as its side bar needs.
    const QSize designed = openingClientSize(SideBarItems::expandedHeight());
    // Centres the frame rectangle: the screen's centre minus the centre of the designed size plus
    // the frame allowance.
    const QPoint centred = screen.center() - QRect(QPoint(), designed + kFrameAllowance).center();
    QTest::newRow("kept") << QPoint(100, 60) << QSize(1000, 700) << QPoint(100, 60) << QSize(1000, 700);
    // A stored position far off the screen is dropped: the window opens centred at its designed
    // size.
    QTest::newRow("off the screen: centred") << QPoint(-5000, 60) << designed << centred << designed;
    QTest::newRow("larger than the screen: within it")
        << QPoint(0, 0) << QSize(9000, 9000) << screen.topLeft() << screen.size() - kFrameAllowance;
    QTest::newRow("smaller than the least: the least")
        << QPoint(100, 60) << QSize(10, 10) << QPoint(100, 60) << QSize(792, 356);
}

void TestMainForm::placementIsKept()
{
    QFETCH(QPoint, storedTopLeft);
    QFETCH(QSize, storedSize);
    QFETCH(QPoint, topLeft);
    QFETCH(QSize, size);

    // The open window is destroyed before the values are stored, so the next open() reads them.
    m_window.reset();
    WindowFixture::store("frmMain/Left", storedTopLeft.x());
    WindowFixture::store("frmMain/Top", storedTopLeft.y());
    WindowFixture::store("frmMain/Width", storedSize.width());
    WindowFixture::store("frmMain/Height", storedSize.height());
    QVERIFY(m_fixture.open());
    QCOMPARE(m_window->size(), size);
    QCOMPARE(m_window->frameGeometry().topLeft(), topLeft);

    // Closed at another size, the window opens at that size the next time.
    m_window->resize(900, 640);
    QTRY_COMPARE(m_window->size(), QSize(900, 640));
    // Closing writes the current size and a "False" maximized flag, which the next open() reads
    // back.
    m_window->close();
    QCOMPARE(WindowFixture::stored("frmMain/Width").toInt(), 900);
    QCOMPARE(WindowFixture::stored("frmMain/Height").toInt(), 640);
    QCOMPARE(WindowFixture::stored("frmMain/Maximized").toString(), QString("False"));
    QVERIFY(m_fixture.open());
    QCOMPARE(m_window->size(), QSize(900, 640));
}

// QTEST_MAIN creates the application and runs every private slot, each wrapped by init and
// cleanup; the moc include is needed because this Q_OBJECT class is declared inside the .cpp file.
QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
