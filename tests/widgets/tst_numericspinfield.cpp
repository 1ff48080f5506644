/*
 * Tests NumericSpinField, a QAbstractSpinBox-based numeric field, on its own or inside
 * FieldFixture, a shown window where a push button can take the focus away. The tests cover how
 * setValue formats and clamps, and how typed text reads back with a decimal comma, an exponent or
 * nothing in it. They also cover which typed or pasted keys are dropped while refused is emitted,
 * and stepping with arrows and stepBy, which a read-only field refuses. Other tests check leaving
 * the field through exitHandler and edited, and what the accessible interfaces report and accept.
 * The last one checks how a locked field is drawn next to a read-only QSpinBox. initTestCase
 * installs the accessible interfaces and the readable style once, and init sets a German default
 * locale before every test function and data row.
 */
#include "tests/support/Palettes.h"
#include "widgets/AccessibleInterfaces.h"
#include "widgets/NumericSpinField.h"
#include "widgets/ReadableStyle.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

// A field beside a button that can take the focus away from it.
struct FieldFixture {
    // Parent of the field and the button, which are deleted with it.
    QWidget window;
    // window is declared first because members are built in declaration order and this initialiser
    // uses &window.
    NumericSpinField *field = new NumericSpinField(&window);
    QPushButton *other = new QPushButton(QStringLiteral("other"), &window);

    // Sets whole numbers, range, step and decimals in that order. The six-character maximum is
    // what the typing and pasting rows rely on.
    FieldFixture(double minimum, double maximum, int decimals, double step = 1, bool whole = false)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(field);
        layout->addWidget(other);
        field->setWholeNumbers(whole);
        field->setRange(minimum, maximum);
        field->setSingleStep(step);
        field->setDecimals(decimals);
        field->setMaxLength(6);
        // Shown and activated because the field can only take keyboard focus in an active window.
        window.show();
        window.activateWindow();
    }

    // Waits for the window to become active before checking focus, and returns false for QVERIFY
    // if either never happens.
    bool focusField()
    {
        field->setFocus();
        return QTest::qWaitForWindowActive(&window) && field->hasFocus();
    }

    // Select all and Delete empty the field first, so the keys are typed into an empty text one at
    // a time.
    void type(const QString &text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    // Giving focus to the button is how these tests make the field lose focus as a user leaving it
    // would.
    void leave() { other->setFocus(); }

    QAccessibleInterface *accessible() const { return QAccessible::queryAccessibleInterface(field); }
};

class TestNumericSpinField : public QObject {
    Q_OBJECT

private slots:
    // As the program runs: our accessible interfaces, the readable style.
    void initTestCase()
    {
        installAccessibleInterfaces();
        useReadableStyle();
    }
    void init();
    void writtenValues_data();
    void writtenValues();
    void reading_data();
    void reading();
    void typing_data();
    void typing();
    void leavingKeepsTheTextAsTyped_data();
    void leavingKeepsTheTextAsTyped();
    void exitHandlerRunsOnLeaving();
    void aPopupIsNoLeaving_data();
    void aPopupIsNoLeaving();
    void refusedKeysBeep_data();
    void refusedKeysBeep();
    void pasting_data();
    void pasting();
    void stepping();
    void readOnlyDoesNotStep();
    void changingTheDecimalsRewritesTheValue();
    void readAsText_data();
    void readAsText();
    void emptyFieldHasNoValue_data();
    void emptyFieldHasNoValue();
    void editedThroughTheScreenReader_data();
    void editedThroughTheScreenReader();
    void lockedFieldSaysSo();
    void lockedFieldIsDrawnReadOnly_data();
    void lockedFieldIsDrawnReadOnly();
};

// Runs before every test function and data row, so each test starts with a locale that uses a
// decimal comma.
void TestNumericSpinField::init()
{
    // A decimal comma in the user's locale must not change the field.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Each row gives a range, decimals and a value, and the text setValue must produce. Halves round
// away from zero: 37.5 gives 38 and 40.5 gives 41, where half-to-even would give 40. Values
// outside the range are clamped: 73.5 gives 14.00 and 5 gives 21. The text uses a point and no
// group separator despite the German locale.
void TestNumericSpinField::writtenValues_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("half away from zero") << 0.0 << 400.0 << 0 << 37.5 << "38";
    QTest::newRow("40.5") << 0.0 << 400.0 << 0 << 40.5 << "41";
    QTest::newRow("two decimals") << 1.0 << 14.0 << 2 << 7.4 << "7.40";
    QTest::newRow("three decimals") << 1.0 << 14.0 << 3 << 7.35 << "7.350";
    QTest::newRow("kPa one decimal") << 0.0 << 53.0 << 1 << 5.32 << "5.3";
    QTest::newRow("above the maximum") << 1.0 << 14.0 << 2 << 73.5 << "14.00";
    QTest::newRow("below the minimum") << 21.0 << 100.0 << 0 << 5.0 << "21";
    QTest::newRow("no thousands separator") << 0.0 << 100000.0 << 0 << 12345.0 << "12345";
}

void TestNumericSpinField::writtenValues()
{
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, decimals);
    QFETCH(double, value);
    QFETCH(QString, text);

    NumericSpinField field;
    field.setRange(minimum, maximum);
    field.setDecimals(decimals);
    field.setValue(value);
    QCOMPARE(field.text(), text);
}

// Text set directly reads back without clamping: "735" gives 735 though the range is 1..14. A
// comma or exponent is accepted. Empty, unparsable or sign-only text reads as the minimum, 1, and
// isEmpty is true only for empty text.
void TestNumericSpinField::reading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("a number") << "7.35" << 7.35;
    QTest::newRow("outside the limits reads as typed") << "735" << 735.0;
    QTest::newRow("exponent") << "74e-1" << 7.4;
    QTest::newRow("decimal comma") << "7,35" << 7.35;
    QTest::newRow("decimal comma and exponent") << "74,5e-1" << 7.45;
    QTest::newRow("empty reads as the minimum") << "" << 1.0;
    QTest::newRow("not a number reads as the minimum") << "7e" << 1.0;
    QTest::newRow("a lone sign") << "-" << 1.0;
}

void TestNumericSpinField::reading()
{
    QFETCH(QString, text);
    QFETCH(double, value);

    NumericSpinField field;
    field.setRange(1, 14);
    field.setDecimals(2);
    field.setText(text);
    QCOMPARE(field.value(), value);
    QCOMPARE(field.isEmpty(), text.isEmpty());
}

// Keys that would make the text invalid are dropped and the rest are kept: "7a;b3" gives "73". At
// most one separator of either kind and one exponent letter are accepted. Signs are accepted,
// input stops at six characters, and a whole-number field drops the point, the comma and the
// exponent.
void TestNumericSpinField::typing_data()
{
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");

    QTest::newRow("digits") << false << "735"
                            << "735";
    QTest::newRow("point") << false << "7.35"
                           << "7.35";
    QTest::newRow("second point refused") << false << "7.3.5"
                                          << "7.35";
    QTest::newRow("letters refused") << false << "7a;b3"
                                     << "73";
    QTest::newRow("decimal comma") << false << "5,3"
                                   << "5,3";
    QTest::newRow("comma after a point refused") << false << "7.3,5"
                                                 << "7.35";
    QTest::newRow("point after a comma refused") << false << "7,3.5"
                                                 << "7,35";
    QTest::newRow("one exponent letter") << false << "7e1e"
                                         << "7e1";
    QTest::newRow("signs") << false << "-+5"
                           << "-+5";
    QTest::newRow("at most six characters") << false << "1234567"
                                            << "123456";
    QTest::newRow("whole field refuses the point") << true << "2.5"
                                                   << "25";
    QTest::newRow("whole field refuses the exponent") << true << "2e5"
                                                      << "25";
    QTest::newRow("whole field refuses the comma") << true << "2,5"
                                                   << "25";
}

void TestNumericSpinField::typing()
{
    QFETCH(bool, whole);
    QFETCH(QString, keys);
    QFETCH(QString, text);

    // The range is wide enough that the limits play no part. Decimals are 0 for whole-number
    // fields and 2 otherwise.
    FieldFixture fixture(0, 1000000, whole ? 0 : 2, 1, whole);
    QVERIFY(fixture.focusField());
    fixture.type(keys);
    QCOMPARE(fixture.field->text(), text);
}

// Leaving must neither clamp nor reformat: text above or below the range, with a comma, or empty
// stays exactly as typed.
void TestNumericSpinField::leavingKeepsTheTextAsTyped_data()
{
    QTest::addColumn<QString>("typed");

    QTest::newRow("inside the limits") << "7.3";
    QTest::newRow("with a decimal comma") << "7,3";
    QTest::newRow("above the maximum") << "20";
    QTest::newRow("below the minimum") << "0.5";
    QTest::newRow("below, with a comma") << "0,5";
    QTest::newRow("empty") << "";
}

void TestNumericSpinField::leavingKeepsTheTextAsTyped()
{
    QFETCH(QString, typed);
    // An alias, because leaving must leave the text unchanged.
    const QString &shown = typed;

    FieldFixture fixture(1, 14, 2, 0.01);
    // Whoever follows the user's edits last reads what the field shows.
    QString lastEdited;
    // Records the text at each edited signal, so a later rewrite without a matching edit would be
    // caught by the comparison below.
    QObject::connect(fixture.field, &NumericSpinField::edited, [&] { lastEdited = fixture.field->text(); });
    QVERIFY(fixture.focusField());
    fixture.type(typed);
    fixture.leave();
    QCOMPARE(fixture.field->text(), shown);
    QCOMPARE(lastEdited, shown);
}

// The handler runs when the field is left and sees the raw "735". Its setValue(735 / 100 = 7.35)
// is then shown with two decimals as "7.35".
void TestNumericSpinField::exitHandlerRunsOnLeaving()
{
    FieldFixture fixture(1, 14, 2, 0.01);
    QString seenByHandler;
    fixture.field->setExitHandler([&] {
        seenByHandler = fixture.field->text();
        fixture.field->setValue(fixture.field->value() / 100);
    });
    QVERIFY(fixture.focusField());
    fixture.type(QStringLiteral("735"));
    fixture.leave();
    QCOMPARE(seenByHandler, QString("735"));
    QCOMPARE(fixture.field->text(), QString("7.35"));
}

// Focus lost to a popup or to another window is not leaving the field.
void TestNumericSpinField::aPopupIsNoLeaving_data()
{
    QTest::addColumn<int>("reason");
    QTest::newRow("context menu") << int(Qt::PopupFocusReason);
    QTest::newRow("another window") << int(Qt::ActiveWindowFocusReason);
}

void TestNumericSpinField::aPopupIsNoLeaving()
{
    QFETCH(int, reason);

    FieldFixture fixture(1, 14, 2, 0.01);
    int exits = 0;
    fixture.field->setExitHandler([&] { ++exits; });
    QVERIFY(fixture.focusField());
    fixture.type(QStringLiteral("735"));
    // A synthetic focus-out with the row's reason, sent directly to the field.
    QFocusEvent away(QEvent::FocusOut, Qt::FocusReason(reason));
    QApplication::sendEvent(fixture.field, &away);
    QCOMPARE(exits, 0);
    QCOMPARE(fixture.field->text(), QString("735"));

    // A real context menu, closed again: still the same text.
    QTimer::singleShot(0, [] {
        if (QWidget *menu = QApplication::activePopupWidget())
            menu->close();
    });
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(5, 5), fixture.field->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(fixture.field, &menu);
    QCOMPARE(fixture.field->text(), QString("735"));
    QCOMPARE(exits, 0);

    // Back in the window, the focus moves on to another control.
    fixture.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fixture.window));
    fixture.leave();
    QCOMPARE(exits, 1);
    QCOMPARE(fixture.field->text(), QString("735"));
}

// A refused key emits refused exactly once, whether typed at the end or over a selection. A full
// six-character field beeps once per extra key. Replacing "7" with the same digit is accepted and
// silent.
void TestNumericSpinField::refusedKeysBeep_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("selected"); // as right after Tab or Enter
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("beeps");

    QTest::newRow("letter, nothing selected") << "7.5" << false << "a" << true;
    QTest::newRow("letter over the selection") << "7.5" << true << "a" << true;
    QTest::newRow("second point") << "7.5" << false << "." << true;
    QTest::newRow("comma after a point") << "7.5" << false << "," << true;
    QTest::newRow("decimal comma") << "75" << false << "," << false;
    QTest::newRow("full field, once") << "123456" << false << "7" << true;
    QTest::newRow("digit, nothing selected") << "7.5" << false << "5" << false;
    QTest::newRow("digit over the selection") << "7.5" << true << "5" << false;
    QTest::newRow("the same digit over the selection") << "7" << true << "7" << false;
}

void TestNumericSpinField::refusedKeysBeep()
{
    QFETCH(QString, text);
    QFETCH(bool, selected);
    QFETCH(QString, key);
    QFETCH(bool, beeps);

    // The caret is placed after setText: at the end with no selection, or over all the text.
    FieldFixture fixture(0, 1000, 1, 1);
    QVERIFY(fixture.focusField());
    fixture.field->setText(text);
    if (selected)
        fixture.field->selectAll();
    else
        fixture.field->findChild<QLineEdit *>()->end(false);
    // The spy starts after setText, so only the typed key is counted.
    QSignalSpy refused(fixture.field, &NumericSpinField::refused);
    QTest::keyClicks(fixture.field, key);
    QCOMPARE(refused.count(), beeps ? 1 : 0);
}

// A paste is taken whole or refused whole, leaving the old text. The exception is a text longer
// than the field: its first six characters are kept and refused is still emitted.
void TestNumericSpinField::pasting_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("beeps");

    QTest::newRow("decimal comma") << ""
                                   << "5,3"
                                   << "5,3" << false;
    QTest::newRow("decimal point") << ""
                                   << "5.3"
                                   << "5.3" << false;
    QTest::newRow("no number") << "7"
                               << "5;3"
                               << "7" << true;
    QTest::newRow("a second separator") << "7,3"
                                        << "5.1"
                                        << "7,3" << true;
    QTest::newRow("longer than the field") << ""
                                           << "1234567"
                                           << "123456" << true;
}

void TestNumericSpinField::pasting()
{
    QFETCH(QString, text);
    QFETCH(QString, pasted);
    QFETCH(QString, shown);
    QFETCH(bool, beeps);

    FieldFixture fixture(0, 1000, 1, 1);
    QVERIFY(fixture.focusField());
    fixture.field->setText(text);
    fixture.field->findChild<QLineEdit *>()->end(false);
    QGuiApplication::clipboard()->setText(pasted);
    // Setting the clipboard may not take effect at once on every platform, so the test waits up to
    // five seconds for it.
    QTRY_VERIFY2_WITH_TIMEOUT(QGuiApplication::clipboard()->text() == pasted, "the clipboard never held the text",
                              5000);
    QSignalSpy refused(fixture.field, &NumericSpinField::refused);
    QTest::keySequence(fixture.field, QKeySequence::Paste);
    QCOMPARE(fixture.field->text(), shown);
    QCOMPARE(refused.count(), beeps ? 1 : 0);
}

// With step 0.01 from 7.40, Up gives 7.41 and Down twice gives 7.39. At the maximum 14 Up stays at
// 14.00, and stepBy(-3) gives 13.97.
void TestNumericSpinField::stepping()
{
    FieldFixture fixture(1, 14, 2, 0.01);
    fixture.field->setValue(7.40);
    QVERIFY(fixture.focusField());
    QTest::keyClick(fixture.field, Qt::Key_Up);
    QCOMPARE(fixture.field->text(), QString("7.41"));
    QTest::keyClick(fixture.field, Qt::Key_Down);
    QTest::keyClick(fixture.field, Qt::Key_Down);
    QCOMPARE(fixture.field->text(), QString("7.39"));

    fixture.field->setValue(14);
    QTest::keyClick(fixture.field, Qt::Key_Up);
    QCOMPARE(fixture.field->text(), QString("14.00"));
    fixture.field->stepBy(-3);
    QCOMPARE(fixture.field->text(), QString("13.97"));
}

// A read-only field keeps 7.40 whichever way a change is attempted.
void TestNumericSpinField::readOnlyDoesNotStep()
{
    FieldFixture fixture(1, 14, 2, 0.01);
    fixture.field->setValue(7.40);
    fixture.field->setReadOnly(true);
    QVERIFY(fixture.focusField());
    QSignalSpy refused(fixture.field, &NumericSpinField::refused);
    QTest::keyClick(fixture.field, Qt::Key_Up);
    fixture.field->stepBy(1);
    QTest::keyClicks(fixture.field, QStringLiteral("5"));
    QCOMPARE(fixture.field->text(), QString("7.40"));
    QCOMPARE(refused.count(), 3); // the arrow key, the step and the typed key: a locked field is never silent
}

// 7.355 is stored rounded to two decimals. Raising decimals to 3 therefore shows 7.360 rather than
// 7.355, and lowering to 1 rounds 7.36 to 7.4.
void TestNumericSpinField::changingTheDecimalsRewritesTheValue()
{
    NumericSpinField field;
    field.setRange(1, 14);
    field.setDecimals(2);
    field.setValue(7.355);
    QCOMPARE(field.text(), QString("7.36"));
    field.setDecimals(3);
    QCOMPARE(field.text(), QString("7.360"));
    field.setDecimals(1);
    QCOMPARE(field.text(), QString("7.4"));
}

// Each row gives the typed text, the keys pressed afterwards and the caret position expected: in
// "7.5", Left from the end gives 2, and in "135", Home then Right gives 1.
void TestNumericSpinField::readAsText_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QList<int>>("keys"); // pressed after typing
    QTest::addColumn<int>("caret");

    QTest::newRow("a digit") << "7" << QList<int>{} << 1;
    QTest::newRow("left") << "7.5" << QList<int>{Qt::Key_Left} << 2;
    QTest::newRow("home") << "7.5" << QList<int>{Qt::Key_Home} << 0;
    QTest::newRow("home, then right") << "135" << QList<int>{Qt::Key_Home, Qt::Key_Right} << 1;
}

void TestNumericSpinField::readAsText()
{
    QFETCH(QString, typed);
    QFETCH(QList<int>, keys);
    QFETCH(int, caret);

    FieldFixture fixture(1, 14, 2, 0.01);
    fixture.field->setValue(7.40);
    QVERIFY(fixture.focusField());
    fixture.type(typed);
    for (const int key : keys)
        QTest::keyClick(fixture.field, Qt::Key(key));

    // Its text as typed, not its value's ("7", not "7.00"), and the caret where the keys left it.
    QAccessibleInterface *field = fixture.accessible();
    QAccessibleTextInterface *text = field->textInterface();
    // The field's accessible interface must offer text, editable text and value interfaces.
    QVERIFY(text && field->editableTextInterface() && field->valueInterface());
    QCOMPARE(text->text(0, text->characterCount()), typed);
    QCOMPARE(field->text(QAccessible::Value), typed);
    QCOMPARE(text->cursorPosition(), caret);
}

// The empty word is appended to the accessible name only while the field is empty.
void TestNumericSpinField::emptyFieldHasNoValue_data()
{
    QTest::addColumn<QString>("emptyWord");
    QTest::addColumn<QString>("name");

    QTest::newRow("English") << "empty"
                             << "pH, -log[H], empty";
    QTest::newRow("French") << "vide"
                            << "pH, -log[H], vide";
}

void TestNumericSpinField::emptyFieldHasNoValue()
{
    QFETCH(QString, emptyWord);
    QFETCH(QString, name);

    FieldFixture fixture(1, 14, 2, 0.01);
    // The first word is used while empty. The second is the read-only description, as
    // lockedFieldSaysSo shows, and is left empty here.
    fixture.field->setStateWords(emptyWord, QString());
    fixture.field->setAccessibleName(QStringLiteral("pH, -log[H]"));
    fixture.field->setValue(7.40);
    QAccessibleInterface *field = fixture.accessible();
    QCOMPARE(field->text(QAccessible::Name), QString("pH, -log[H]"));

    fixture.field->setText(QString());
    QCOMPARE(field->textInterface()->characterCount(), 0);
    QCOMPARE(field->text(QAccessible::Value), QString());
    QCOMPARE(field->text(QAccessible::Name), name);
    // Not the minimum it reads as: no number at all.
    QVERIFY(std::isnan(field->valueInterface()->currentValue().toDouble()));

    fixture.field->setText(QStringLiteral("7"));
    QCOMPARE(field->text(QAccessible::Name), QString("pH, -log[H]"));
    QCOMPARE(field->valueInterface()->currentValue().toDouble(), 7.0);
}

// Each row replaces characters start..end of "7.40" through the accessible editable text
// interface. Inserting "5" at 1 gives "75.40", and removing 1..2 deletes the point, giving "740".
// Refused edits leave "7.40".
void TestNumericSpinField::editedThroughTheScreenReader_data()
{
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("text");

    QTest::newRow("insert a digit") << false << 1 << 1 << "5"
                                    << "75.40";
    QTest::newRow("delete the point") << false << 1 << 2 << ""
                                      << "740";
    QTest::newRow("replace the whole text") << false << 0 << 4 << "7.31"
                                            << "7.31";
    QTest::newRow("a letter is refused") << false << 0 << 0 << "a"
                                         << "7.40";
    QTest::newRow("a second point is refused") << false << 4 << 4 << "."
                                               << "7.40";
    QTest::newRow("a decimal comma") << false << 0 << 4 << "7,31"
                                     << "7,31";
    QTest::newRow("a comma beside the point is refused") << false << 4 << 4 << ","
                                                         << "7.40";
    QTest::newRow("a locked field is not edited") << true << 0 << 4 << "7.31"
                                                  << "7.40";
}

void TestNumericSpinField::editedThroughTheScreenReader()
{
    QFETCH(bool, locked);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, inserted);
    QFETCH(QString, text);

    FieldFixture fixture(1, 14, 2, 0.01);
    fixture.field->setValue(7.40);
    fixture.field->setReadOnly(locked);
    QSignalSpy edited(fixture.field, &NumericSpinField::edited);
    QSignalSpy refused(fixture.field, &NumericSpinField::refused);
    fixture.accessible()->editableTextInterface()->replaceText(start, end, inserted);
    QCOMPARE(fixture.field->text(), text);
    // As typing is: the owner hears of an edit, and a refusal beeps.
    const bool taken = text != QStringLiteral("7.40");
    QCOMPARE(edited.count(), taken ? 1 : 0);
    QCOMPARE(refused.count(), taken ? 0 : 1);
}

// The description reads "read only" only while the field is locked, and the readOnly and editable
// state flags swap with it.
void TestNumericSpinField::lockedFieldSaysSo()
{
    FieldFixture fixture(1, 14, 2, 0.01);
    fixture.field->setStateWords(QStringLiteral("empty"), QStringLiteral("read only"));
    fixture.field->setValue(7.40);
    QAccessibleInterface *field = fixture.accessible();
    QCOMPARE(field->text(QAccessible::Description), QString());

    fixture.field->setReadOnly(true);
    QCOMPARE(field->text(QAccessible::Description), QString("read only"));
    QVERIFY(field->state().readOnly && !field->state().editable);
    fixture.field->setReadOnly(false);
    QCOMPARE(field->text(QAccessible::Description), QString());
    QVERIFY(!field->state().readOnly && field->state().editable);
}

void TestNumericSpinField::lockedFieldIsDrawnReadOnly_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

// Grabs the spin buttons of the field before and after locking, and compares them with those of a
// read-only QSpinBox under the same style, in a light or a dark palette.
void TestNumericSpinField::lockedFieldIsDrawnReadOnly()
{
    QFETCH(bool, dark);

    // Beside it, the style's own read-only spin box.
    QWidget window;
    // Set on the window so both spin boxes inherit the palette.
    if (dark)
        window.setPalette(darkPalette());
    auto *field = new NumericSpinField(&window);
    auto *own = new QSpinBox(&window);
    own->setReadOnly(true);
    // Both away from the pointer, which lights what it rests on.
    field->move(40, 40);
    own->move(40, 80);
    // Equal fixed sizes keep the button rectangles, and so the cropped images, comparable.
    for (QAbstractSpinBox *box : std::initializer_list<QAbstractSpinBox *>{field, own})
        box->setFixedSize(64, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    field->clearFocus(); // drawn alike, neither with a focus frame
    // Asks the style for the up and down button rectangles and crops the widget's grab to their
    // union.
    const auto buttons = [](QAbstractSpinBox *box) {
        QStyleOptionSpinBox option;
        option.initFrom(box);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
        option.buttonSymbols = box->buttonSymbols();
        const QRect up = box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, box);
        const QRect down = box->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxDown, box);
        return box->grab().toImage().copy(up.united(down));
    };

    const QImage editable = buttons(field);
    field->setReadOnly(true);
    const QImage locked = buttons(field);
    QVERIFY2(locked != editable, "a locked field looks as an editable one");
    QVERIFY2(locked == buttons(own), "a locked field is not drawn as the style's read-only spin box");

    // Its buttons still answer, with a beep.
    QSignalSpy refused(field, &NumericSpinField::refused);
    QStyleOptionSpinBox option;
    option.initFrom(field);
    option.subControls = QStyle::SC_SpinBoxUp;
    const QRect up = field->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxUp, field);
    // A click on the centre of the up button of the locked field still emits refused once.
    QTest::mouseClick(field, Qt::LeftButton, {}, up.center());
    QCOMPARE(refused.count(), 1);
}

QTEST_MAIN(TestNumericSpinField)
#include "tst_numericspinfield.moc"
