// "Export questions…" on the print page as a teacher meets it: the dialog
// filled from the keyboard, the file asked for, the question bank written in
// the language and unit of the window, from the window's seeds; a target that
// is a folder refused in the interface's language; a cancel that writes
// nothing; the choices kept while the window is open, never stored; and every
// control named in the language in force.

#include "language/Language.h"
#include "questionbank/QuestionFile.h"
#include "questionbank/QuestionTexts.h"
#include "tests/support/WindowFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

#include <functional>

namespace {

// What a teacher chooses in the dialog.
struct Choices {
    // cases is the count typed. gift picks GIFT over Moodle XML, components asks for disorders and
    // compensation instead of the category, and the last three tick the check boxes in Tab order.
    int cases;
    bool gift;
    bool components;
    bool explain;
    bool electrolytes;
    bool realistic;
};

QString utf8(std::string_view text)
{
    // Text and length are passed together, because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

// The macro lets Choices be a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(Choices)

class TestQuestionExport : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(m_fixture.open(21)); }
    // Forgetting the settings lets each test start from the default language and unit.
    void cleanup() { m_fixture.forgetSettings(); }

    void writesTheBank_data();
    void writesTheBank();
    void aFolderIsRefused_data();
    void aFolderIsRefused();
    void cancelledWritesNothing_data();
    void cancelledWritesNothing();
    void theChoicesLastWhileTheWindowIsOpen();
    void namedInTheLanguage_data();
    void namedInTheLanguage();
    void theButtonFromTheKeyboard();

private:
    // The print page from its side-bar item, then a click on "Export questions…",
    // the dialog answered by `answer` and the file dialog by `path`.
    void exportQuestions(const std::function<void(QDialog &)> &answer, const QString &path)
    {
        m_fixture.trigger("alBarABGPrint");
        auto *button = m_fixture.child<QPushButton>("btnExportQuestions");
        // QTRY_VERIFY2 processes events until the print page has shown the button.
        QTRY_VERIFY2(button->isVisible(), "the print page is not shown");
        // Both answers are set before the click, because the dialog opens while the click is being
        // handled.
        m_fixture.dialogAnswer = answer;
        m_fixture.fileDialogAnswer = path;
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The dialog filled as a keyboard user does: the count typed, Tab from
    // control to control, Down for the next choice, Space to tick; then Enter.
    static void fillAndAccept(QDialog &dialog, const Choices &choices)
    {
        // qFatal is used instead of QVERIFY because this lambda must return the widget, and
        // QVERIFY can only return nothing. A misplaced focus stops the whole run.
        const auto focusIs = [](const char *name) {
            QWidget *focus = QApplication::focusWidget();
            if (!focus || focus->objectName() != QLatin1String(name))
                qFatal("the focus is on %s, not on %s", focus ? qPrintable(focus->objectName()) : "nothing", name);
            return focus;
        };
        const auto next = [](QWidget *from) { QTest::keyClick(from, Qt::Key_Tab); };
        QWidget *cases = focusIs("spinQuestionCases");
        // Ctrl+A selects the shown value so the typed digits replace it. Without it, typing 5 into
        // "50" would leave "505" or similar.
        QTest::keyClick(cases, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(cases, QString::number(choices.cases));
        next(cases);
        // Down moves each combo box from its first entry to its second: Moodle XML to GIFT, and
        // Category to Disorders and compensation.
        for (const auto &[name, chosen] :
             {std::pair{"cbQuestionFormat", choices.gift}, std::pair{"cbQuestionAnswers", choices.components}}) {
            QWidget *box = focusIs(name);
            if (chosen)
                QTest::keyClick(box, Qt::Key_Down);
            next(box);
        }
        // Each box starts unticked (the defaults below are all 0), so Space only for the chosen
        // ones gives the wanted state.
        for (const auto &[name, ticked] : {std::pair{"chkQuestionExplain", choices.explain},
                                           std::pair{"chkQuestionElectrolytes", choices.electrolytes},
                                           std::pair{"chkQuestionRealistic", choices.realistic}}) {
            QWidget *box = focusIs(name);
            if (ticked)
                QTest::keyClick(box, Qt::Key_Space);
            next(box);
        }
        // After Realistic cases, Tab has led to OK, so Return here accepts the dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY2(dialog.result() == QDialog::Accepted, "Enter on OK did not accept");
    }
    // What a screen reader says a control is: its name, or for a choice box
    // (named by its choice, as Qt's own) the label it is labelled by.
    static QString spokenName(QWidget *control)
    {
        QAccessibleInterface *spoken = QAccessible::queryAccessibleInterface(control);
        // A control other than a combo box gives its own accessible name.
        if (!qobject_cast<QComboBox *>(control))
            return spoken->text(QAccessible::Name);
        QStringList labels;
        // A combo box's own name is its current choice, so the label related to it is taken
        // instead. Several labels would be joined with commas.
        for (const auto &[label, relation] : spoken->relations(QAccessible::Label))
            labels << label->text(QAccessible::Name);
        return labels.join(QStringLiteral(", "));
    }
    static QStringList filesIn(const QTemporaryDir &dir)
    {
        // Hidden entries are listed too, so a half-written or temporary file left by an export
        // would be seen.
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    WindowFixture m_fixture;
};

void TestQuestionExport::writesTheBank_data()
{
    QTest::addColumn<QString>("language"); // the side-bar item
    QTest::addColumn<QString>("units");    // the side-bar item
    QTest::addColumn<Choices>("choices");
    QTest::addColumn<QString>("written"); // the information said, %1 the count, %2 the file

    const QString english = QStringLiteral("Questions written: %1, in %2.");
    const QString french = QString::fromUtf8("Questions écrites : %1, dans %2.");
    // Each row picks the side-bar language and unit, the dialog choices, and the information
    // expected after writing, in that language.
    QTest::newRow("Moodle XML, by category") << "alBarEnglish"
                                             << "alBarMMHG" << Choices{5, false, false, false, false, false} << english;
    QTest::newRow("GIFT, by category, in French and kPa")
        << "alBarFrench"
        << "alBarKPa" << Choices{4, true, false, false, false, false} << french;
    QTest::newRow("Moodle XML, disorders and compensation, every box, in kPa")
        << "alBarEnglish"
        << "alBarKPa" << Choices{3, false, true, true, true, true} << english;
    QTest::newRow("GIFT, disorders and compensation, explained, in French")
        << "alBarFrench"
        << "alBarMMHG" << Choices{3, true, true, true, false, false} << french;
}

void TestQuestionExport::writesTheBank()
{
    QFETCH(QString, language);
    QFETCH(QString, units);
    QFETCH(Choices, choices);
    QFETCH(QString, written);
    // trigger takes a char pointer, so the action name is converted first.
    m_fixture.trigger(language.toLatin1().constData());
    m_fixture.trigger(units.toLatin1().constData());
    QTemporaryDir dir;
    // "bank" has no extension, so the file must appear at exactly this path.
    const QString path = dir.filePath("bank");

    exportQuestions([&](QDialog &dialog) { fillAndAccept(dialog, choices); }, path);

    // Only the export dialog is asked for; the file dialog's answer is the path set up beforehand.
    QCOMPARE(m_fixture.dialogsAsked, QStringList{"ExportQuestionsDialog"});
    QCOMPARE(m_fixture.boxes.errors, QStringList{});
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), "no file written");
    const QByteArray text = file.readAll();

    // The bank of the window's next seed (the fixture counts from 21, and nothing drew before).
    const halvex::Presentation &presentation = m_fixture.window->session().presentation();
    const halvex::QuestionFormat format =
        choices.gift ? halvex::QuestionFormat::Gift : halvex::QuestionFormat::MoodleXml;
    // The same bank is rebuilt from seed 21, the window's presentation and the chosen options. The
    // file must equal its text byte for byte.
    const halvex::QuestionBank bank = halvex::makeQuestionBank(
        {.count = choices.cases,
         .seed = 21,
         .presentation = presentation,
         .answers = choices.components ? halvex::AnswerStyle::Components : halvex::AnswerStyle::Category,
         .realistic = choices.realistic,
         .electrolytes = choices.electrolytes,
         .explain = choices.explain});
    QCOMPARE(text, QByteArray::fromStdString(halvex::questionFileText(bank, format)));
    QCOMPARE(m_fixture.boxes.informations,
             QStringList{written.arg(bank.questions.size()).arg(QDir::toNativeSeparators(path))});

    // What a teacher would look for in the file.
    if (choices.gift) {
        // Each GIFT question title starts with "::halvex-21-", so the count of that marker must
        // equal the number of questions.
        QCOMPARE(text.count("::halvex-21-"), qsizetype(bank.questions.size()));
    } else {
        QVERIFY(text.startsWith("<?xml"));
        QCOMPARE(text.count("<question type=\"multichoice\">"), qsizetype(bank.questions.size()));
    }
    // Only category answers are checked to give exactly one question per case.
    if (!choices.components)
        QCOMPARE(qsizetype(bank.questions.size()), qsizetype(choices.cases));
    const bool inFrench = language == "alBarFrench";
    QCOMPARE(presentation.language, std::string(inFrench ? halvex::kLanguageFrench : halvex::kLanguageEnglish));
    const halvex::QuestionText asked =
        choices.components ? halvex::QuestionText::WhichDisorders : halvex::QuestionText::WhichCategory;
    QVERIFY(QString::fromUtf8(text).contains(utf8(halvex::questionText(asked, presentation.language))));
    // The unit shows in the file only when that unit was chosen, and the Na column only when
    // electrolytes were ticked.
    QCOMPARE(text.contains(" kPa<"), units == "alBarKPa");
    QCOMPARE(text.contains(" mmHg<"), units == "alBarMMHG");
    QCOMPARE(text.contains("<th>Na</th>"), choices.electrolytes);
}

void TestQuestionExport::aFolderIsRefused_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("error"); // %1 the folder
    QTest::newRow("English") << "alBarEnglish" << QStringLiteral("Cannot write %1: it is not a regular file");
    QTest::newRow("French") << "alBarFrench"
                            << QString::fromUtf8("Impossible d'écrire %1 : ce n'est pas un fichier ordinaire");
}

void TestQuestionExport::aFolderIsRefused()
{
    QFETCH(QString, language);
    QFETCH(QString, error);
    m_fixture.trigger(language.toLatin1().constData());
    QTemporaryDir dir;
    // The target is an existing folder, which the export must refuse.
    QVERIFY(QDir(dir.path()).mkdir("folder"));
    const QString folder = dir.filePath("folder");

    // Enter in the count, where the dialog opens, accepts it.
    exportQuestions([](QDialog &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, folder);

    // The error shows the folder in native separators, in the language chosen, with no information
    // box.
    QCOMPARE(m_fixture.boxes.errors, QStringList{error.arg(QDir::toNativeSeparators(folder))});
    QCOMPARE(m_fixture.boxes.informations, QStringList{});
    QVERIFY(QFileInfo(folder).isDir());
    // The folder stays a folder and stays empty, and nothing else appears beside it.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{});
    QCOMPARE(filesIn(dir), QStringList{"folder"});
}

void TestQuestionExport::cancelledWritesNothing_data()
{
    QTest::addColumn<QString>("key"); // pressed in the dialog, or "Cancel" clicked
    QTest::addColumn<bool>("fileAnswered");
    QTest::addColumn<QStringList>("fileDialogs");
    // In the first two rows the dialog is dismissed, so the file dialog is never asked and the
    // prepared path goes unused. In the third, the dialog is accepted but the file dialog answers
    // an empty path, which acts as its cancel.
    QTest::newRow("Escape in the dialog") << "Escape" << true << QStringList{};
    QTest::newRow("Cancel clicked") << "Cancel" << true << QStringList{};
    QTest::newRow("the file dialog cancelled") << "Return" << false << QStringList{"Export questions"};
}

void TestQuestionExport::cancelledWritesNothing()
{
    QFETCH(QString, key);
    QFETCH(bool, fileAnswered);
    QFETCH(QStringList, fileDialogs);
    QTemporaryDir dir;

    exportQuestions(
        [&](QDialog &dialog) {
            if (key == "Cancel")
                QTest::mouseClick(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel),
                                  Qt::LeftButton);
            else
                QTest::keyClick(QApplication::focusWidget(), key == "Escape" ? Qt::Key_Escape : Qt::Key_Return);
            // Escape, Cancel and the accepting Return must all close the dialog before the file
            // step.
            QVERIFY2(!dialog.isVisible(), "the dialog stayed open");
        },
        fileAnswered ? dir.filePath("bank.xml") : QString());

    QCOMPARE(m_fixture.dialogsAsked, QStringList{"ExportQuestionsDialog"});
    QCOMPARE(m_fixture.fileDialogsAsked, fileDialogs);
    QCOMPARE(m_fixture.boxes.count(), 0);
    // Nothing is written in any row, and no box is shown.
    QCOMPARE(filesIn(dir), QStringList{});
}

void TestQuestionExport::theChoicesLastWhileTheWindowIsOpen()
{
    QTemporaryDir dir;
    // The settings file's bytes are read before any export; an absent file reads as empty.
    const QByteArray storedBefore = [&] {
        QFile settings(m_fixture.settingsFile());
        return settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray();
    }();
    const Choices chosen{7, true, true, true, true, true};
    // The file dialog is cancelled, yet the accepted choices are still expected back below.
    exportQuestions([&](QDialog &dialog) { fillAndAccept(dialog, chosen); }, QString());

    // What the dialog shows when it opens: the choices last accepted, or the defaults.
    const auto shown = [](QDialog &dialog) {
        return QStringList{dialog.findChild<QSpinBox *>("spinQuestionCases")->text(),
                           dialog.findChild<QComboBox *>("cbQuestionFormat")->currentText(),
                           dialog.findChild<QComboBox *>("cbQuestionAnswers")->currentText(),
                           QString::number(dialog.findChild<QCheckBox *>("chkQuestionExplain")->isChecked()),
                           QString::number(dialog.findChild<QCheckBox *>("chkQuestionElectrolytes")->isChecked()),
                           QString::number(dialog.findChild<QCheckBox *>("chkQuestionRealistic")->isChecked())};
    };
    QStringList seen;
    exportQuestions([&](QDialog &dialog) { seen = shown(dialog); }, QString());
    // The reopened dialog shows the last accepted choices: 7 cases, GIFT, disorders and
    // compensation, and all three boxes ticked.
    QCOMPARE(seen, (QStringList{"7", "GIFT", "Disorders and compensation", "1", "1", "1"}));

    // Nothing of them is stored: a window opened again starts from the defaults.
    m_fixture.close();
    QFile settings(m_fixture.settingsFile());
    QCOMPARE(settings.open(QIODevice::ReadOnly) ? settings.readAll() : QByteArray(), storedBefore);
    QVERIFY(m_fixture.open(21));
    exportQuestions([&](QDialog &dialog) { seen = shown(dialog); }, QString());
    // The defaults are 50 cases, Moodle XML, Category answers and no box ticked.
    QCOMPARE(seen, (QStringList{"50", "Moodle XML", "Category", "0", "0", "0"}));
}

void TestQuestionExport::namedInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    // button holds the caption, accessible name and description of the export button. dialog holds
    // the title, then each control's spoken name in Tab order. choices holds the answer styles,
    // then OK and Cancel.
    QTest::addColumn<QStringList>("button");  // its caption, name and description
    QTest::addColumn<QStringList>("dialog");  // its title and its controls' names, in the order of Tab
    QTest::addColumn<QStringList>("choices"); // the answer styles, then OK and Cancel
    QTest::newRow("English") << "alBarEnglish"
                             << QStringList{QString::fromUtf8("Export questions…"), "Export questions",
                                            "Writes generated cases as questions for a learning platform (Moodle XML "
                                            "or GIFT)"}
                             << QStringList{"Export questions",  "Number of cases",   "Format",         "Answers",
                                            "With explanations", "With electrolytes", "Realistic cases"}
                             << QStringList{"Category", "Disorders and compensation", "OK", "Cancel"};
    QTest::newRow("French")
        << "alBarFrench"
        << QStringList{QString::fromUtf8("Exporter des questions…"), "Exporter des questions",
                       QString::fromUtf8("Écrit des cas générés en questions pour une plateforme "
                                         "d'apprentissage (Moodle XML ou GIFT)")}
        << QStringList{"Exporter des questions",          "Nombre de cas",     "Format",
                       QString::fromUtf8("Réponses"),     "Avec explications", QString::fromUtf8("Avec électrolytes"),
                       QString::fromUtf8("Cas réalistes")}
        << QStringList{QString::fromUtf8("Catégorie"), "Troubles et compensation", "OK", "Annuler"};
}

void TestQuestionExport::namedInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, button);
    QFETCH(QStringList, dialog);
    QFETCH(QStringList, choices);
    // The print page is made before the language switch, so the test checks that an existing page
    // is translated.
    m_fixture.trigger("alBarABGPrint"); // the page made before the switch
    m_fixture.trigger(language.toLatin1().constData());

    auto *exportButton = m_fixture.child<QPushButton>("btnExportQuestions");
    QCOMPARE(
        (QStringList{exportButton->text(), QAccessible::queryAccessibleInterface(exportButton)->text(QAccessible::Name),
                     QAccessible::queryAccessibleInterface(exportButton)->text(QAccessible::Description)}),
        button);
    QStringList named;
    QStringList styles;
    QList<QWidget *> buddies;
    exportQuestions(
        [&](QDialog &shown) {
            named << shown.windowTitle();
            for (const char *name : {"spinQuestionCases", "cbQuestionFormat", "cbQuestionAnswers", "chkQuestionExplain",
                                     "chkQuestionElectrolytes", "chkQuestionRealistic"})
                named << spokenName(shown.findChild<QWidget *>(name));
            auto *answers = shown.findChild<QComboBox *>("cbQuestionAnswers");
            for (int i = 0; i < answers->count(); ++i)
                styles << answers->itemText(i);
            auto *box = shown.findChild<QDialogButtonBox *>();
            styles << box->button(QDialogButtonBox::Ok)->text() << box->button(QDialogButtonBox::Cancel)->text();
            // Each label's buddy is collected. Three labels must exist, each tied to a control.
            for (const QLabel *label : shown.findChildren<QLabel *>())
                buddies << label->buddy();
        },
        QString());
    QCOMPARE(named, dialog);
    QCOMPARE(styles, choices);
    QCOMPARE(buddies.size(), 3);
    QVERIFY(!buddies.contains(nullptr));
    // The file dialog is asked in the language too.
    QCOMPARE(m_fixture.fileDialogsAsked, QStringList{});
    // Accepting with an empty path makes the window ask for a file. The file dialog's recorded
    // title must be the dialog title in the same language.
    exportQuestions([](QDialog &) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }, QString());
    QCOMPARE(m_fixture.fileDialogsAsked, QStringList{dialog.first()});
}

void TestQuestionExport::theButtonFromTheKeyboard()
{
    m_fixture.trigger("alBarABGPrint");
    auto *realistic = m_fixture.child<QCheckBox>("chkPrintRealistic");
    QTRY_VERIFY(realistic->isVisible());
    // Focus is set as if by Tab. The next Tab must reach the export button, and Space then opens
    // the dialog.
    realistic->setFocus(Qt::TabFocusReason);
    QTest::keyClick(realistic, Qt::Key_Tab);
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QCOMPARE(focus->objectName(), QString("btnExportQuestions"));
    QTest::keyClick(focus, Qt::Key_Space);
    QCOMPARE(m_fixture.dialogsAsked, QStringList{"ExportQuestionsDialog"});
}

QTEST_MAIN(TestQuestionExport)
#include "tst_questionexport.moc"
