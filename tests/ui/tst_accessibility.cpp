// The window as a screen reader, voice control or a keyboard alone meets it:
// names in the language in force, values, links, actions that count as the
// user's, group headers that say their state, the outcome of each action told
// once, after the focus has moved.

#include "product/ProductInfo.h"
#include "tests/support/EdgeContrast.h"
#include "tests/support/Palettes.h"
#include "tests/support/WindowFixture.h"
#include "ui/pages/AboutPage.h"
#include "ui/pages/CategoryControls.h"
#include "ui/pages/NormalValuesPage.h"
#include "ui/pages/PageWidget.h"
#include "ui/pages/PrintPage.h"
#include "ui/pages/SamplesPage.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/pages/TeacherPage.h"
#include "ui/platform/Desktop.h"
#include "ui/window/SideBarTable.h"
#include "widgets/Announcer.h"
#include "widgets/ClickableLabel.h"
#include "widgets/Contrast.h"
#include "widgets/CylinderGauge.h"
#include "widgets/Hints.h"
#include "widgets/HoverBoldLabel.h"
#include "widgets/IndexedAction.h"
#include "widgets/NumericSpinField.h"
#include "widgets/SideBarGroup.h"
#include "widgets/ValueChange.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>

#include <cmath>

namespace {

// The interface a screen reader or voice control is given for the object.
QAccessibleInterface *accessible(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// A value change as announced: which object, and its new value.
struct ValueChange {
    // The object whose value changed.
    QObject *object;
    QVariant value;
};

// News as told, and where the focus stood then.
struct Told {
    QString news;
    // Taken when the news is told, so a test can check that the focus had already moved.
    QWidget *focus;
};

} // namespace

// Each test starts from a window opened on seed 7, with every news item told recorded along with
// the focus at that moment. Cleanup removes the listener and discards the settings folder, so no
// test sees another's settings or news.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void namesFollowTheLanguage_data();
    void namesFollowTheLanguage();
    void fieldsExposeTheirValue();
    void fieldsSayTheirState_data();
    void fieldsSayTheirState();
    void valueChangesAreAnnounced();
    void gaugeIsAProgressBar();
    void statisticsReadNameAndPercentage();
    void normalValuesAreATable();
    void linksAreLinks();
    void theAccessibilityActionTicksLikeAClick();
    void groupHeadersSayTheirState();
    void samplesFromTheKeyboard();
    void descriptionsFromTheHints_data();
    void descriptionsFromTheHints();
    void tabReachesEveryControl();
    void aTeacherRoundFromTheKeyboard();
    void aPageChosenTakesTheFocus();
    void theItemCheckedIsThePageShown_data();
    void theItemCheckedIsThePageShown();
    void readTextsShowTheirFocus_data();
    void readTextsShowTheirFocus();
    void preferencesByTheirShortcut_data();
    void preferencesByTheirShortcut();
    void preferencesFromTheSideBar_data();
    void preferencesFromTheSideBar();

    void analyzeTellsItsOutcome_data();
    void analyzeTellsItsOutcome();
    void theVerdictComesFirst_data();
    void theVerdictComesFirst();
    void aCaseInTheFieldsIsTold_data();
    void aCaseInTheFieldsIsTold();
    void oldNewsIsNotToldAgain();

private:
    template <typename T>
    T *child(const QString &name) const
    {
        // The fixture stops the run with qFatal if no child has that name, so a misspelt name
        // fails loudly instead of dereferencing null.
        return m_fixture.child<T>(name);
    }
    void trigger(const char *action) { child<QAction>(action)->trigger(); }
    // The accessible Name, as a screen reader reads it, and not the widget's own text.
    QString nameOf(QObject *object) const { return accessible(object)->text(QAccessible::Name); }
    // Typed as a user types: what the field held selected and replaced.
    static void type(NumericSpinField *field, const QString &text)
    {
        // The field takes the focus first, so the keys go to it as they would for a user.
        field->setFocus();
        field->selectAll();
        // Clearing the selection before typing makes the text replace the old value instead of
        // joining it.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    // The news told once the user's move is done, and the focus it found.
    Told toldOnce() const
    {
        // QTRY_COMPARE returns from its function on failure, which needs a void function, hence
        // the lambda. The wait lasts until exactly one news item has been told.
        [&] { QTRY_COMPARE(m_told.size(), 1); }();
        // If the wait failed, an empty Told is returned, so the caller's comparisons fail instead
        // of reading outside the list.
        return m_told.value(0, Told{QString(), nullptr});
    }

    WindowFixture m_fixture;
    QList<Told> m_told;
};

void TestAccessibility::init()
{
    // A fixed first seed makes Generate draw the same cases on every run.
    QVERIFY(m_fixture.open(7));
    m_told.clear();
    // Every news item is kept, with the widget that held the focus when it was told.
    setNewsListener([this](QWidget *, const QString &news) { m_told.append({news, QApplication::focusWidget()}); });
}

void TestAccessibility::cleanup()
{
    // The listener is removed before the window closes, so nothing told while the window is torn
    // down reaches m_told.
    setNewsListener(nullptr);
    m_fixture.forgetSettings();
}

// Each row gives the language and unit actions, then the names expected for the six fields, the
// two results, and five controls on pages built before and after the switch.
void TestAccessibility::namesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("units");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("results");
    QTest::addColumn<QStringList>("pages"); // count, print button, question export, gauge, pH decimals

    QTest::newRow("English, mmHg") << "alBarEnglish"
                                   << "alBarMMHG" << QStringList{"pH, -log[H]", "PaCO2, mmHg", "PaO2, mmHg",
                                                                 "HCO3, mEq/L", "O2 %",        "Age, Years"}
                                   << QStringList{"Assessment of Acid/Base status", "Assessment of Hypoxemic state"}
                                   << QStringList{"Number of ABGs to print", "Print", "Export questions",
                                                  "Success rate 0%", "Decimals of pH"};
    QTest::newRow("French, kPa")
        << "alBarFrench"
        << "alBarKPa" << QStringList{"pH, -log[H]", "PaCO2, kpa", "PaO2, kpa", "HCO3, mEq/L", "O2 %", "Age, Ans"}
        << QStringList{QString::fromUtf8("Évaluation Base/Acid"), QString::fromUtf8("Évaluation d'état de Hypoxemic")}
        << QStringList{QString::fromUtf8("Nombre de gaz du sang à imprimer"), "Imprimer", "Exporter des questions",
                       QString::fromUtf8("Taux de succès 0%"), QString::fromUtf8("Décimales du pH")};
}

void TestAccessibility::namesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, units);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, results);
    QFETCH(QStringList, pages);

    // The Print page already exists when the language changes, and Preferences and Teacher are
    // built after it; both kinds must carry names in the new language.
    trigger("alBarABGPrint"); // a page built before the switch
    trigger(language.toLatin1().constData());
    trigger(units.toLatin1().constData());
    trigger("alBarABGPrefs"); // and pages built after it
    trigger("alBarABGTeacher");

    QStringList named;
    // The input fields come in the order pH, PaCO2, PaO2, HCO3, O2 %, Age.
    for (NumericSpinField *field : m_fixture.panel()->inputFields())
        named << nameOf(field);
    QCOMPARE(named, fields);
    QCOMPARE((QStringList{nameOf(m_fixture.panel()->edtAssessAcidBase()), nameOf(m_fixture.panel()->edtAssessO2())}),
             results);
    // The gauge's name carries the success rate, 0% because nothing has been scored.
    QCOMPARE(
        (QStringList{nameOf(child<NumericSpinField>("spinABGCount")), nameOf(child<QPushButton>("btnPrintABGs")),
                     nameOf(child<QPushButton>("btnExportQuestions")),
                     nameOf(m_fixture.onPage<TeacherPage, CylinderGauge>("pb")), nameOf(child<QWidget>("edtPHDec"))}),
        pages);
}

void TestAccessibility::fieldsExposeTheirValue()
{
    // In mmHg, PaCO2 starts at 40 with a range of 0 to 400 in steps of 1.
    QAccessibleValueInterface *paco2 = accessible(m_fixture.panel()->edtPaCO2())->valueInterface();
    QVERIFY(paco2);
    QCOMPARE(paco2->currentValue().toDouble(), 40.0);
    QCOMPARE(paco2->minimumValue().toDouble(), 0.0);
    QCOMPARE(paco2->maximumValue().toDouble(), 400.0);
    QCOMPARE(paco2->minimumStepSize().toDouble(), 1.0);
    QCOMPARE(accessible(m_fixture.panel()->edtPaCO2())->role(), QAccessible::SpinBox);

    // Switching to kPa converts the field in place, and the same interface then reads 5.3, a
    // maximum of 53 and a step of 0.1.
    trigger("alBarKPa");
    QCOMPARE(paco2->currentValue().toDouble(), 5.3);
    QCOMPARE(paco2->maximumValue().toDouble(), 53.0);
    QCOMPARE(paco2->minimumStepSize().toDouble(), 0.1);

    // Set through the interface, as a screen reader's value command does.
    paco2->setCurrentValue(6.1);
    // The value set through the interface shows in the field as its text.
    QCOMPARE(m_fixture.panel()->edtPaCO2()->text(), QString("6.1"));
    // pH has no unit, so the switch leaves it at 7.40.
    QCOMPARE(accessible(m_fixture.panel()->edtPh())->valueInterface()->currentValue().toDouble(), 7.40);
}

// The words each language appends or reports for an empty field and a locked one.
void TestAccessibility::fieldsSayTheirState_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("empty");
    QTest::addColumn<QString>("readOnly");

    QTest::newRow("English") << "alBarEnglish"
                             << "empty"
                             << "read only";
    QTest::newRow("French") << "alBarFrench"
                            << "vide"
                            << "lecture seule";
}

void TestAccessibility::fieldsSayTheirState()
{
    QFETCH(QString, language);
    QFETCH(QString, empty);
    QFETCH(QString, readOnly);

    trigger(language.toLatin1().constData());
    // Cleared: the fields Clear empties say so and hold no number; O2 % holds its 21.
    QTest::mouseClick(m_fixture.panel()->btnClear(), Qt::LeftButton);
    // Clear empties every field except O2 %. An emptied field reports ", empty" (in the language
    // in force) at the end of its name, no characters, and NaN as its value.
    for (NumericSpinField *field : m_fixture.panel()->inputFields()) {
        const bool emptied = field != m_fixture.panel()->edtFIO2();
        QAccessibleInterface *read = accessible(field);
        QVERIFY2(nameOf(field).endsWith(QStringLiteral(", ") + empty) == emptied, qPrintable(nameOf(field)));
        QCOMPARE(read->textInterface()->characterCount() == 0, emptied);
        QCOMPARE(std::isnan(read->valueInterface()->currentValue().toDouble()), emptied);
    }
    QCOMPARE(nameOf(m_fixture.panel()->edtPh()), QStringLiteral("pH, -log[H], ") + empty);

    // Locked by Generate: read only, and said so; unlocked by Analyze.
    m_fixture.generate();
    // Generate locks every field: the description and the state both report read only, and, now
    // filled, no name ends with the empty word.
    for (NumericSpinField *field : m_fixture.panel()->inputFields()) {
        QCOMPARE(accessible(field)->text(QAccessible::Description), readOnly);
        QVERIFY(accessible(field)->state().readOnly);
        QVERIFY2(!nameOf(field).endsWith(empty), qPrintable(nameOf(field)));
    }
    // After Analyze, no field keeps a description.
    m_fixture.analyze();
    for (NumericSpinField *field : m_fixture.panel()->inputFields())
        QCOMPARE(accessible(field)->text(QAccessible::Description), QString());
}

void TestAccessibility::valueChangesAreAnnounced()
{
    QList<ValueChange> changes;
    // The listener writes into a local list, so it must be removed before the function returns, as
    // it is once both changes have been made.
    setAnnouncementListener([&](QObject *object, const QVariant &value) { changes.append({object, value}); });
    // One change written by the program and one typed key each produce exactly one announcement,
    // in that order.
    m_fixture.panel()->edtPh()->setValue(7.31);
    QTest::keyClicks(m_fixture.panel()->edtAge(), "5");
    setAnnouncementListener(nullptr);
    QCOMPARE(changes.size(), 2); // written by the program, and typed
    QCOMPARE(changes[0].object, m_fixture.panel()->edtPh());
    QCOMPARE(changes[0].value.toDouble(), 7.31);
    QCOMPARE(changes[1].object, m_fixture.panel()->edtAge());
}

void TestAccessibility::gaugeIsAProgressBar()
{
    // One right answer, so the gauge rises to 100%.
    m_fixture.generate();
    m_fixture.tick(m_fixture.generated());
    m_fixture.panel()->btnAnalyzeClick();

    auto *shown = m_fixture.onPage<TeacherPage, CylinderGauge>("pb");
    QAccessibleInterface *gauge = accessible(shown);
    QCOMPARE(gauge->role(), QAccessible::ProgressBar);
    QCOMPARE(gauge->text(QAccessible::Value), QString("100%"));
    QCOMPARE(gauge->text(QAccessible::Name), QString("Success rate 100%"));
    // Read, not set: nothing offers to raise or lower a score.
    QVERIFY(!gauge->valueInterface());
    QVERIFY(!gauge->actionInterface()->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    // It still takes the Tab focus, so a keyboard user can reach it and hear it read.
    QVERIFY(shown->focusPolicy() & Qt::TabFocus);
    // The count read with its caption.
    const QString count = child<QLabel>("lblGenerated")->text();
    // The count's name is its caption "Total" followed by its text, and the caption label names it
    // as its buddy.
    QCOMPARE(nameOf(child<QLabel>("lblGenerated")), "Total " + count);
    QCOMPARE(child<QLabel>("lblTotal")->buddy(), child<QLabel>("lblGenerated"));
}

void TestAccessibility::statisticsReadNameAndPercentage()
{
    trigger("alBarABGStats");
    // The Statistics page is shown while the answer is made; answerBox builds the Teacher page if
    // it does not exist yet.
    QTest::mouseClick(m_fixture.panel()->btnGenerate(), Qt::LeftButton);
    const auto generated = m_fixture.teacher().generatedCategory().value();
    QCheckBox *right = m_fixture.answerBox(generated);
    QTest::mouseClick(right, Qt::LeftButton, {}, QPoint(6, right->height() / 2));
    m_fixture.panel()->btnAnalyzeClick();

    // A table: each category's name in one cell, its percentage in the next, each read once.
    auto *percentage =
        m_fixture.onPage<StatisticsPage, QLabel>(QStringLiteral("lblStats%1").arg(halvex::categoryCode(generated)));
    QAccessibleInterface *cell = accessible(percentage);
    QVERIFY(cell->tableCellInterface());
    QAccessibleInterface *table = cell->tableCellInterface()->table();
    QCOMPARE(table->role(), QAccessible::Table);
    // Each row holds two pairs of a category name followed by its percentage, which gives four
    // columns.
    QCOMPARE(table->tableInterface()->rowCount(), 8);
    QCOMPARE(table->tableInterface()->columnCount(), 4);
    QCOMPARE(cell->text(QAccessible::Name), QString("100 %"));
    const int row = cell->tableCellInterface()->rowIndex();
    const int column = cell->tableCellInterface()->columnIndex();
    // A percentage sits in an odd column, with its category's name just to its left.
    QCOMPARE(column % 2, 1);
    QCOMPARE(table->tableInterface()->cellAt(row, column - 1)->text(QAccessible::Name),
             categoryName(generated, "ENGLISH"));
    QCOMPARE(table->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QString("Normal Acid/Base balance"));
    QCOMPARE(table->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QString("N/A"));

    // The table interface already held still answers after the switch, with the name in French.
    trigger("alBarFrench");
    QCOMPARE(table->tableInterface()->cellAt(0, 0)->text(QAccessible::Name), QString("Base/Acide normal"));
}

void TestAccessibility::normalValuesAreATable()
{
    trigger("alBarABGShowNormalVals");
    auto *pco2 = m_fixture.onPage<NormalValuesPage, QLabel>("lblPCo2Normal");
    QAccessibleTableInterface *table = accessible(pco2)->tableCellInterface()->table()->tableInterface();
    // Six rows over four columns; PaCO2's normal value sits in row 2, column 2, under the "Normal"
    // column header and beside its row header.
    QCOMPARE(table->rowCount(), 6); // the header and five values; the rule is no row
    QCOMPARE(table->columnCount(), 4);
    QCOMPARE(table->columnDescription(2), QString("Normal"));
    QCOMPARE(table->cellAt(0, 3)->role(), QAccessible::ColumnHeader);
    QCOMPARE(table->cellAt(2, 0)->role(), QAccessible::RowHeader);
    QAccessibleTableCellInterface *cell = accessible(pco2)->tableCellInterface();
    QCOMPARE(cell->rowIndex(), 2);
    QCOMPARE(cell->columnIndex(), 2);
    QCOMPARE(cell->rowHeaderCells().front()->text(QAccessible::Name), QString("PaCO2"));
    QCOMPARE(cell->columnHeaderCells().front()->text(QAccessible::Name), QString("Normal"));
    // After kPa, the cell reads the label's new text, and the unit column reads kpa.
    trigger("alBarKPa");
    QCOMPARE(table->cellAt(2, 2)->text(QAccessible::Name), pco2->text());
    QCOMPARE(table->cellAt(2, 1)->text(QAccessible::Name), QString("kpa"));
}

void TestAccessibility::linksAreLinks()
{
    const QStringList &opened = m_fixture.desktopOpened;
    trigger("alBarABGHelpAbout");
    const auto link = [this](const char *name) { return m_fixture.onPage<AboutPage, ClickableLabel>(name); };
    // The four links on the About page: the website, two mail addresses and the licence agreement.
    const QList<ClickableLabel *> links{link("lblWebsite"), link("lblEmailSales"), link("lblEmailSupport"),
                                        link("lblLicenseAgreement")};
    for (ClickableLabel *link : links) {
        QCOMPARE(accessible(link)->role(), QAccessible::Link);
        QVERIFY(!nameOf(link).isEmpty());
        // TabFocus only, not click focus.
        QCOMPARE(link->focusPolicy(), Qt::TabFocus); // Tab reaches it; a mouse click does not focus it
    }

    // Space on the focused link opens it; so does the accessibility action.
    link("lblWebsite")->setFocus();
    QVERIFY(link("lblWebsite")->hasFocus());
    QTest::keyClick(link("lblWebsite"), Qt::Key_Space);
    accessible(link("lblEmailSales"))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opened, (QStringList{"url http://" HALVEX_WEBSITE, "url mailto:" HALVEX_SALES_EMAIL}));

    // Tab walks from one link to the next.
    QTest::keyClick(link("lblWebsite"), Qt::Key_Tab);
    QVERIFY(link("lblEmailSales")->hasFocus());
}

void TestAccessibility::theAccessibilityActionTicksLikeAClick()
{
    // The answer box belongs to the category just generated.
    QTest::mouseClick(m_fixture.panel()->btnGenerate(), Qt::LeftButton);
    const auto generated = m_fixture.teacher().generatedCategory().value();
    QCheckBox *right = m_fixture.answerBox(generated);

    QAccessibleInterface *box = accessible(right);
    QCOMPARE(box->role(), QAccessible::CheckBox);
    QVERIFY(box->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // The toggle action counts as the user's: it checks the box, the state says so, and the
    // teacher session takes the category as its choice, as a click would.
    box->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(right->isChecked());
    QVERIFY(box->state().checked);
    QCOMPARE(m_fixture.teacher().chosenCategory(), generated);
    m_fixture.panel()->btnAnalyzeClick();
    QCOMPARE((m_fixture.onPage<TeacherPage, QLabel>("lblResultAcidBase"))->text(), QString("Correct !"));

    // Ticking by program still runs no handler.
    QTest::mouseClick(m_fixture.panel()->btnGenerate(), Qt::LeftButton);
    // A new Generate unticks the box by program, and the session keeps its earlier choice, since
    // no click handler ran.
    QVERIFY(!right->isChecked());
    QCOMPARE(m_fixture.teacher().chosenCategory(), generated);
}

void TestAccessibility::groupHeadersSayTheirState()
{
    auto *group = child<SideBarGroup>("barUnits");
    // Expanded at first, and said to be expandable.
    QAccessibleInterface *header = accessible(group->header());
    QCOMPARE(nameOf(group->header()), QString("Units"));
    QVERIFY(header->state().expandable && header->state().expanded && !header->state().collapsed);

    group->header()->setFocus();
    // Space on the focused header collapses the group and changes the header's state; the press
    // action expands it again.
    QTest::keyClick(group->header(), Qt::Key_Space);
    QVERIFY(group->isCollapsed());
    QVERIFY(header->state().collapsed && !header->state().expanded);

    header->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!group->isCollapsed());
}

void TestAccessibility::samplesFromTheKeyboard()
{
    trigger("alBarABGSamples");
    // The sample label for combined respiratory and metabolic alkalosis.
    auto *label = child<HoverBoldLabel>("lblCRMAK");
    label->setFocus();
    QVERIFY(label->hasFocus());
    QTest::keyClick(label, Qt::Key_Space);
    // Loaded as by a click: the fields hold a sample of the category, the focus is on Analyze.
    QVERIFY(m_fixture.panel()->btnAnalyze()->hasFocus());
    m_fixture.panel()->btnAnalyzeClick();
    // Analysing the loaded case names its category, which shows that the Space loaded the right
    // sample.
    QCOMPARE(m_fixture.panel()->edtAssessAcidBase()->text(), QString("Combined Respiratory and Metabolic Alkalosis"));
}

void TestAccessibility::descriptionsFromTheHints_data()
{
    QTest::addColumn<QString>("language");
    // Each row gives the language and the five descriptions in the order listed.
    QTest::addColumn<QStringList>("descriptions"); // Analyze, Clear, Print, Export questions, Normal Values
    QTest::newRow("English") << "alBarEnglish"
                             << QStringList{"Analyze current ABG", "Clear the current ABGs",
                                            "Prints the selected number of ABGs",
                                            "Writes generated cases as questions for a learning platform (Moodle XML "
                                            "or GIFT)",
                                            "Show normal ABG values"};
    QTest::newRow("French") << "alBarFrench"
                            << QStringList{"Analyse le gaz du sang en cours", "Efface les gaz du sang en cours",
                                           "Imprime le nombre choisi de gaz du sang",
                                           QString::fromUtf8("Écrit des cas générés en questions pour une plateforme "
                                                             "d'apprentissage (Moodle XML ou GIFT)"),
                                           "Affiche les valeurs normales des gaz du sang"};
}

void TestAccessibility::descriptionsFromTheHints()
{
    QFETCH(QString, language);
    QFETCH(QStringList, descriptions);
    trigger(language.toLatin1().constData());
    trigger("alBarABGPrint");
    trigger("alBarABGShowNormalVals"); // the item's marker changes, its description stays
    // Read from the accessible Description of each control, including the side bar's Normal Values
    // item.
    const QStringList read{
        accessible(m_fixture.panel()->btnAnalyze())->text(QAccessible::Description),
        accessible(m_fixture.panel()->btnClear())->text(QAccessible::Description),
        accessible(child<QPushButton>("btnPrintABGs"))->text(QAccessible::Description),
        accessible(child<QPushButton>("btnExportQuestions"))->text(QAccessible::Description),
        accessible(child<QWidget>("barABGNormalVals"))->text(QAccessible::Description),
    };
    QCOMPARE(read, descriptions);
    // The status line keeps the design's hint, which a description's English repeats.
    QCOMPARE(hintOf(m_fixture.panel()->btnAnalyze()), QString("|Analyze current ABG"));
    // For every side-bar row that has a description, its English text must equal the part of its
    // hint that hintLongPart returns.
    for (const BarActionRow &row : barActions()) {
        if (row.description)
            QCOMPARE(QString::fromUtf8(halvex::ownText(*row.description, "ENGLISH")),
                     hintLongPart(QString::fromUtf8(row.hint)));
    }
}

void TestAccessibility::tabReachesEveryControl()
{
    // The About page is shown, so its links join the Tab chain.
    trigger("alBarABGHelpAbout");
    m_fixture.panel()->edtPh()->setFocus();
    QStringList reached;
    // Up to 60 Tabs from pH, each focus noted by name; a group header, whose object name is
    // "header", is named by its group and caption.
    for (int i = 0; i < 60; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        // A group's header by its group and caption.
        const QString name = focus->objectName() == "header" ? focus->parentWidget()->objectName() + "/" + nameOf(focus)
                                                             : focus->objectName();
        // The first repeat closes the round, so reached holds the focus chain once.
        if (reached.contains(name))
            break;
        reached << name;
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Controls that must appear somewhere in the round; their order is checked only where it
    // matters below.
    const QStringList expected{"edtPh",
                               "edtAge",
                               "btnClear",
                               "btnGenerate",
                               "btnAnalyze",
                               "btnWhy",
                               "edtAssessAcidBase",
                               "edtAssessO2",
                               "lblWebsite",
                               "lblLicenseAgreement",
                               "barABG/ABG",
                               "barABGTeacher",
                               "barABGHelpAbout",
                               "barUnits/Units",
                               "unitKPA",
                               "barLanguage/Language",
                               "LanguageFrench"};
    for (const QString &control : expected)
        QVERIFY2(reached.contains(control), qPrintable(control + " not in " + reached.join(", ")));
    // Enter walks from Age to the buttons; the results come after them.
    QCOMPARE(reached.indexOf("btnClear"), reached.indexOf("edtAge") + 1);
    QCOMPARE(reached.indexOf("edtAssessO2"), reached.indexOf("edtAssessAcidBase") + 1);
    QVERIFY(reached.indexOf("edtAssessAcidBase") > reached.indexOf("btnWhy"));
    // A group's items follow its header.
    QCOMPARE(reached.indexOf("barABGTeacher"), reached.indexOf("barABG/ABG") + 1);
    // The side bar's groups follow one another: after ABG's last item comes the Units header.
    QCOMPARE(reached.indexOf("barUnits/Units"), reached.indexOf("barABGHelpAbout") + 1);
    QCOMPARE(reached.indexOf("LanguageEnglish"), reached.indexOf("barLanguage/Language") + 1);
}

void TestAccessibility::aTeacherRoundFromTheKeyboard()
{
    trigger("alBarABGTeacher");
    QWidget *window = m_fixture.window.get();
    m_fixture.panel()->edtPh()->setFocus();
    // Alt+G goes to the window, and the count shows that Generate ran.
    const int generated = m_fixture.teacher().generatedCount();
    QTest::keyClick(window, Qt::Key_G, Qt::AltModifier); // Generate
    QTRY_COMPARE(m_fixture.teacher().generatedCount(), generated + 1);
    // F6: from the fields to the page shown, its first answer box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    // The first answer box is the first category's.
    auto *first = qobject_cast<QCheckBox *>(QApplication::focusWidget());
    QVERIFY(first);
    QCOMPARE(first->objectName(), categoryControlName(QStringLiteral("chk"), halvex::abgCategories().front().category));
    // Tab to the right box, Space ticks it, Alt+A analyzes.
    while (QApplication::focusWidget() != m_fixture.answerBox(m_fixture.generated()))
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Space ticks the box, and the practice takes it as its answer.
    QCOMPARE(m_fixture.practice().ticked(), m_fixture.generated());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    // A mnemonic clicks as the mouse does, the button seen pressed for a moment.
    QTRY_COMPARE(m_fixture.window->findChild<QLabel *>("lblResultAcidBase")->text(), QString("Correct !"));
    // Analyze leaves the focus on Generate, as designed; F6 goes round the page, the side bar and the fields.
    QCOMPARE(QApplication::focusWidget(), m_fixture.panel()->btnGenerate());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), m_fixture.answerBox(m_fixture.generated())); // the answer ticked
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    // The next F6 leaves the page for the side bar, the one after returns to pH, and Shift+F6 goes
    // back from pH to the side bar.
    QVERIFY(child<QWidget>("barABG")->isAncestorOf(QApplication::focusWidget()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6);
    QCOMPARE(QApplication::focusWidget(), m_fixture.panel()->edtPh());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, Qt::ShiftModifier);
    QVERIFY(child<QWidget>("barABG")->isAncestorOf(QApplication::focusWidget()));
}

void TestAccessibility::aPageChosenTakesTheFocus()
{
    // From the side bar's item, as a keyboard user presses it: the page named, the focus in it.
    QWidget *item = child<QWidget>("barABGReview");
    item->setFocus();
    QTest::keyClick(item, Qt::Key_Space);
    QWidget *page = m_fixture.window->pcABGDetails()->currentWidget();
    QCOMPARE(page->objectName(), QString("tsReview"));
    QVERIFY(page->isAncestorOf(QApplication::focusWidget()));
    // The page reads its name in the language in force, first Review, then Révision.
    QCOMPARE(nameOf(page->findChild<PageWidget *>()), QString("Review"));
    trigger("alBarFrench");
    QCOMPARE(nameOf(page->findChild<PageWidget *>()), QString::fromUtf8("Révision"));
    // Why? too.
    QTest::mouseClick(m_fixture.panel()->btnWhy(), Qt::LeftButton);
    // Why? moves the focus to the explanation it shows.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("txtExplanation"));
}

void TestAccessibility::theItemCheckedIsThePageShown_data()
{
    // Each row gives stored settings as key and value pairs, the page expected on open, the single
    // side-bar item that must read as checked, and the action that must carry the arrow.
    QTest::addColumn<QStringList>("stored"); // key, value, ...
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("checked"); // the one page item a screen reader reads as checked
    QTest::addColumn<QString>("arrow");
    // As designed: the About page under the arrow at ABG Teacher.
    QTest::newRow("first start") << QStringList{} << "tsHelpAbout"
                                 << "barABGHelpAbout"
                                 << "alBarABGTeacher";
    // The stored image indexes that this row expects to put the arrow at Print Samples.
    QTest::newRow("closed on Print Samples")
        << QStringList{"frmMain/pcABGDetails/ActivePage",  "tsPrint", "frmMain/alBarABGTeacher/ImageIndex", "-1",
                       "frmMain/alBarABGPrint/ImageIndex", "1"}
        << "tsPrint"
        << "barABGPrint"
        << "alBarABGPrint";
    // Only the page is stored, so the arrow stays at ABG Teacher while Statistics is shown and
    // checked.
    QTest::newRow("a page stored without its arrow")
        << QStringList{"frmMain/pcABGDetails/ActivePage", "tsABGStats"} << "tsABGStats"
        << "barABGStats"
        << "alBarABGTeacher";
}

void TestAccessibility::theItemCheckedIsThePageShown()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, page);
    QFETCH(QString, checked);
    QFETCH(QString, arrow);
    // The window is closed first, so the values written next are read when it opens.
    m_fixture.close();
    // Settings are stored in pairs; an odd key at the end would have no value and be skipped.
    for (qsizetype i = 0; i + 1 < stored.size(); i += 2)
        WindowFixture::store(stored[i], stored[i + 1]);
    QVERIFY(m_fixture.open());

    QWidget *shown = m_fixture.window->pcABGDetails()->currentWidget();
    QCOMPARE(shown->objectName(), page);
    QStringList checkedItems;
    // Only items of the ABG group are pages, and exactly one of them reads as checked.
    for (const BarActionRow &row : barActions()) {
        if (row.group == BarGroup::Abg && accessible(child<QWidget>(row.item))->state().checked)
            checkedItems << row.item;
    }
    QCOMPARE(checkedItems, QStringList{checked});
    QStringList arrows;
    // Exactly one indexed action carries the arrow image.
    for (const IndexedAction *action : m_fixture.window->findChildren<IndexedAction *>()) {
        if (action->imageIndex() == kArrowImage)
            arrows << action->objectName();
    }
    QCOMPARE(arrows, QStringList{arrow}); // the arrow stays where it is seen

    // F6 from the fields goes to the page shown, whatever the arrow marks.
    m_fixture.panel()->edtPh()->setFocus();
    QTest::keyClick(m_fixture.panel()->edtPh(), Qt::Key_F6);
    QVERIFY(shown->isAncestorOf(QApplication::focusWidget()));

    // From the first page switch on, the arrow and the item checked are one.
    trigger("alBarABGSamples");
    QVERIFY(accessible(child<QWidget>("barABGSamples"))->state().checked);
    QVERIFY(!accessible(child<QWidget>(checked))->state().checked);
}

void TestAccessibility::readTextsShowTheirFocus_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("dark");
    // Each text is opened by its side-bar item, and every pair is tried in a light and a dark
    // palette, six rows in all.
    const std::pair<const char *, const char *> texts[] = {
        {"barABGExplain", "txtExplanation"}, {"barABGElectrolytes", "txtAnionGap"}, {"barABGReview", "txtAnswer"}};
    for (const auto &[item, text] : texts) {
        for (const bool dark : {false, true})
            QTest::addRow("%s, %s", text, dark ? "dark" : "light") << item << text << dark;
    }
}

void TestAccessibility::readTextsShowTheirFocus()
{
    QFETCH(QString, item);
    QFETCH(QString, text);
    QFETCH(bool, dark);
    // The dark rows give the window a dark palette before the text is shown.
    if (dark)
        m_fixture.window->setPalette(darkPalette());
    QTest::mouseClick(child<QWidget>(item), Qt::LeftButton);
    auto *read = child<QTextEdit>(text);
    // Focused with the reason a Tab gives, as a keyboard user would reach it.
    read->setFocus(Qt::TabFocusReason);
    QVERIFY(read->hasFocus());
    // A frame along its edge that stands out at 3:1 from the page around it and from the text's own ground.
    const QImage image = read->grab().toImage();
    // The edge is checked against the page the text sits on and against the background of its own
    // viewport.
    for (const QColor &against : {read->parentWidget()->palette().color(QPalette::Window),
                                  read->viewport()->palette().color(read->viewport()->backgroundRole())})
        QVERIFY2(edgeContrast(image, read->rect(), against) >= kGraphicContrast, qPrintable(against.name()));
}

void TestAccessibility::preferencesByTheirShortcut_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("from"); // the control with the focus
    // Each row gives the language and the control that holds the focus when Ctrl+Comma is pressed:
    // a field, a link on the page shown, or a side-bar item.
    QTest::newRow("English, from the fields") << "alBarEnglish"
                                              << "edtPh";
    QTest::newRow("English, from the page shown") << "alBarEnglish"
                                                  << "lblWebsite";
    QTest::newRow("French, from the side bar") << "alBarFrench"
                                               << "barABGPrint";
}

void TestAccessibility::preferencesByTheirShortcut()
{
    QFETCH(QString, language);
    QFETCH(QString, from);
    trigger(language.toLatin1().constData());
    QWidget *focus = child<QWidget>(from);
    focus->setFocus();
    QVERIFY(focus->hasFocus());
    // Ctrl+Comma, whatever the desktop binds to its preferences.
    QTest::keyClick(focus, Qt::Key_Comma, Qt::ControlModifier);
    // Preferences is shown with the focus on its first field, and the arrow moves to its action.
    QCOMPARE(m_fixture.window->pcABGDetails()->currentWidget()->objectName(), QString("tsUserPrefs"));
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("edtPHDec"));
    QCOMPARE(child<IndexedAction>("alBarABGPrefs")->imageIndex(), kArrowImage);
}

void TestAccessibility::preferencesFromTheSideBar_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "alBarEnglish";
    QTest::newRow("French") << "alBarFrench";
}

void TestAccessibility::preferencesFromTheSideBar()
{
    QFETCH(QString, language);
    trigger(language.toLatin1().constData());
    // Tab from Print Samples to Preferences, Space: the page, the focus on its first field.
    QWidget *print = child<QWidget>("barABGPrint");
    print->setFocus();
    // In the side bar, Print Samples is followed directly by Preferences.
    QTest::keyClick(print, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("barABGPrefs"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), child<QWidget>("edtPHDec"));
    // One more decimal for the pH, then Tab to Save and Space.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    auto *save = child<QPushButton>("btnSave");
    // At most ten Tabs, so a Save the Tab order never reaches fails on the comparison below.
    for (int i = 0; i < 10 && QApplication::focusWidget() != save; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), save);
    QTest::keyClick(save, Qt::Key_Space);
    // Saving applies at once: 7.40 with three decimals shows as 7.400, and the stored value is 3.
    QCOMPARE(m_fixture.panel()->edtPh()->text(), QString("7.400"));
    QCOMPARE(WindowFixture::stored("AppSettings/phDec").toInt(), 3);
}

void TestAccessibility::analyzeTellsItsOutcome_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("gas");          // pH, PaCO2, PaO2, HCO3, O2 %, Age
    QTest::addColumn<QStringList>("electrolytes"); // Na, Cl, as typed on their page; none if empty
    QTest::addColumn<QString>("news");

    // Typical values; this row expects the normal balance without hypoxemia.
    const QStringList normal{"7.40", "40", "90", "24", "21", "40"};
    // A pH of 7.30 with PaCO2 40 and HCO3 24 falls in no category, and the news is the question
    // the result field shows.
    const QStringList question{"7.30", "40", "90", "24", "21", "40"};
    // A ketoacidosis: gap 25, delta ratio 0.93.
    const QStringList ketoacidosis{"7.20", "25", "90", "10", "21", "40"};
    QTest::newRow("English") << "alBarEnglish" << normal << QStringList()
                             << "Normal Acid/Base balance, without Hypoxemia";
    QTest::newRow("French") << "alBarFrench" << normal << QStringList() << "Base/Acide normal, sans Hypoxemia";
    QTest::newRow("a question") << "alBarEnglish" << question << QStringList()
                                << "A normal PaCO2 and HCO3, the pH is acidic?";
    QTest::newRow("a question in French")
        << "alBarFrench" << question << QStringList() << "Le PaCO2 et HCO3 sont normal, le pH est acidic?";
    QTest::newRow("electrolytes")
        << "alBarEnglish" << ketoacidosis << QStringList{"135", "100"}
        << "Partly Compensated Metabolic Acidosis, without Hypoxemia. Anion gap 25 mEq/L: raised; delta ratio 0.93";
    QTest::newRow("electrolytes in French")
        << "alBarFrench" << ketoacidosis << QStringList{"135", "100"}
        << QString::fromUtf8("Acidose Métabolique En Partie Compensée, sans Hypoxemia. Trou anionique 25 mEq/L : élevé "
                             "; rapport delta 0,93");
    // Na 200 is above its range of 100 to 180, so the refusal follows the result in the same news.
    QTest::newRow("electrolytes refused")
        << "alBarEnglish" << normal << QStringList{"200", "100"}
        << "Normal Acid/Base balance, without Hypoxemia. Na is out of range!  Range: 100 to 180 mEq/L";
}

void TestAccessibility::analyzeTellsItsOutcome()
{
    QFETCH(QString, language);
    QFETCH(QStringList, gas);
    QFETCH(QStringList, electrolytes);
    QFETCH(QString, news);

    trigger(language.toLatin1().constData());
    // The electrolytes are typed on their own page, which their action opens, before the gas is
    // typed.
    if (!electrolytes.isEmpty()) {
        trigger("alBarABGElectrolytes");
        type(child<NumericSpinField>("edtSodium"), electrolytes[0]);
        type(child<NumericSpinField>("edtChloride"), electrolytes[1]);
    }
    for (int i = 0; i < 6; ++i)
        type(m_fixture.panel()->inputFields()[std::size_t(i)], gas[i]);
    // Anything told while switching or typing is dropped, so toldOnce sees only what Analyze
    // tells.
    m_told.clear();
    m_fixture.analyze();
    // Once, in the language in force, after the focus has moved to Generate.
    const Told told = toldOnce();
    QCOMPARE(told.news, news);
    QCOMPARE(told.focus, m_fixture.panel()->btnGenerate());
}

void TestAccessibility::theVerdictComesFirst_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("right");
    // Analysed twice, the second news adds the notice that only the first answer counts.
    QTest::addColumn<bool>("again");   // the case analysed a second time
    QTest::addColumn<QString>("news"); // %1 and %2 the two results as shown
    QTest::newRow("right") << "alBarEnglish" << true << false << "Correct ! %1, %2";
    QTest::newRow("wrong") << "alBarEnglish" << false << false << "Incorrect. %1, %2";
    QTest::newRow("right, in French") << "alBarFrench" << true << false << "Correct ! %1, %2";
    QTest::newRow("answered again") << "alBarEnglish" << true << true
                                    << "Correct ! Already scored: only the first answer to a case counts. %1, %2";
    QTest::newRow("answered again, in French")
        << "alBarFrench" << false << true
        << QString::fromUtf8("Incorrect. Déjà noté : seule la première réponse à un cas compte. %1, %2");
}

void TestAccessibility::theVerdictComesFirst()
{
    QFETCH(QString, language);
    QFETCH(bool, right);
    QFETCH(bool, again);
    QFETCH(QString, news);

    trigger(language.toLatin1().constData());
    trigger("alBarABGTeacher");
    m_fixture.generate();
    const halvex::AbgCategory generated = m_fixture.generated();
    // A wrong answer ticks Normal, or RA when Normal was generated, so the box always differs from
    // the case.
    m_fixture.tick(right                                      ? generated
                   : generated == halvex::AbgCategory::Normal ? halvex::AbgCategory::RA
                                                              : halvex::AbgCategory::Normal);
    // The first Analyze scores the case; the list is then cleared, so only the second telling is
    // checked.
    if (again)
        m_fixture.analyze();
    m_told.clear();
    m_fixture.analyze();
    const Told told = toldOnce();
    // The placeholders take the two result fields as they read after the Analyze.
    QCOMPARE(told.news,
             news.arg(m_fixture.panel()->edtAssessAcidBase()->text(), m_fixture.panel()->edtAssessO2()->text()));
    QCOMPARE(told.focus, m_fixture.panel()->btnGenerate());
}

void TestAccessibility::aCaseInTheFieldsIsTold_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("units");
    // A case reaches the fields from Generate, from a sample label, or from a reviewed answer
    // loaded back.
    QTest::addColumn<QString>("from"); // Generate, a sample, or a reviewed answer loaded back
    // %1 to %6: pH, PaCO2, PaO2, HCO3, O2 %, Age as the fields show them.
    QTest::addColumn<QString>("news");
    QTest::newRow("Generate") << "alBarEnglish"
                              << "alBarMMHG"
                              << "Generate"
                              << "New case: pH %1, PaCO2 %2 mmHg, PaO2 %3 mmHg, HCO3 %4 mEq/L, O2 %5 %, Age %6 Years";
    QTest::newRow("Generate, French, kPa") << "alBarFrench"
                                           << "alBarKPa"
                                           << "Generate"
                                           << "Nouveau cas : pH %1, PaCO2 %2 kpa, PaO2 %3 kpa, HCO3 %4 mEq/L, O2 %5 "
                                              "%, Age %6 Ans";
    QTest::newRow("Sample ABGs")
        << "alBarEnglish"
        << "alBarMMHG"
        << "sample"
        << "Case loaded into the fields: pH %1, PaCO2 %2 mmHg, PaO2 %3 mmHg, HCO3 %4 mEq/L, O2 "
           "%5 %, Age %6 Years";
    QTest::newRow("Review, in French") << "alBarFrench"
                                       << "alBarMMHG"
                                       << "review"
                                       << QString::fromUtf8("Cas chargé dans les champs : pH %1, PaCO2 %2 mmHg, PaO2 "
                                                            "%3 mmHg, HCO3 %4 mEq/L, O2 %5 %, Age %6 Ans");
}

void TestAccessibility::aCaseInTheFieldsIsTold()
{
    QFETCH(QString, language);
    QFETCH(QString, units);
    QFETCH(QString, from);
    QFETCH(QString, news);

    trigger(language.toLatin1().constData());
    trigger(units.toLatin1().constData());
    // Only the click on the sample is listened to; the page switch comes before the list is
    // cleared.
    if (from == "sample") {
        trigger("alBarABGSamples");
        m_told.clear();
        QTest::mouseClick(child<HoverBoldLabel>("lblCMA"), Qt::LeftButton);
    } else if (from == "review") {
        // One answer is scored, then another case fills the fields, so loading the answer back
        // changes what they show.
        m_fixture.generate();
        m_fixture.tick(m_fixture.generated());
        m_fixture.analyze();
        m_fixture.generate(); // another case in the fields
        trigger("alBarABGReview");
        m_told.clear();
        QTest::mouseClick(child<QPushButton>("btnLoadAnswer"), Qt::LeftButton);
    } else {
        m_told.clear();
        m_fixture.generate();
    }
    const Told told = toldOnce();
    QStringList shown;
    for (const NumericSpinField *field : m_fixture.panel()->inputFields())
        shown << field->text();
    // The news reads the six fields as shown after the load, and the focus has moved to Analyze.
    QCOMPARE(told.news, news.arg(shown[0], shown[1], shown[2], shown[3], shown[4], shown[5]));
    QCOMPARE(told.focus, m_fixture.panel()->btnAnalyze());
}

void TestAccessibility::oldNewsIsNotToldAgain()
{
    trigger("alBarABGTeacher");
    m_fixture.generate();
    m_fixture.tick(m_fixture.generated());
    m_fixture.analyze();
    // Generate tells the new case and Analyze tells the verdict: two news items.
    QTRY_COMPARE(m_told.size(), 2); // the new case, the verdict with the results
    QVERIFY(m_told[1].news.startsWith("Correct ! "));

    // The verdict stays on the teacher page, read as text; the page shown again tells nothing.
    auto *verdict = m_fixture.onPage<TeacherPage, QLabel>("lblResultAcidBase");
    QCOMPARE(verdict->text(), QString("Correct !"));
    QCOMPARE(accessible(verdict)->role(), QAccessible::StaticText);
    // Switching pages and hiding and showing the window again must tell nothing new.
    for (const char *action : {"alBarABGStats", "alBarABGTeacher", "alBarABGReview", "alBarABGTeacher"})
        trigger(action);
    m_fixture.window->hide();
    m_fixture.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_fixture.window.get()));
    QCOMPARE(m_told.size(), 2);
    // The window's one notification is never shown, so that nothing shows it again.
    const QList<Announcer *> announcers = m_fixture.window->findChildren<Announcer *>();
    // The window has exactly one announcer.
    QCOMPARE(announcers.size(), 1);
    QVERIFY(!announcers.front()->isVisible());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
