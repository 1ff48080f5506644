/*
 * Drives the Print page of the main window and checks the exercise sheet it produces. A
 * RecordingRunner set as the window's report runner in init takes each run's data tables,
 * parameters, title and paper size, so the tests can compare counts, units, languages, options and
 * the paper of the locale. Other tests hand the sheet's report to a DialogReportRunner or
 * ModuleReportRunner with their real dialogs, which are answered by callbacks queued with
 * onNextModal before the run starts; their messages collect in m_errors and m_notes, and the files
 * left on disk are read back. Each test starts from a window opened with seed 99 on the Print
 * page, and cleanup forgets the stored settings.
 */
#include "engine/Reasoning.h"
#include "report/ExerciseSheet.h"
#include "report/dialogs/DialogReportRunner.h"
#include "report/dialogs/ReportRunner.h"
#include "tests/support/WindowFixture.h"
#include "ui/pages/PrintPage.h"
#include "ui/pages/TeacherPage.h"
#include "ui/platform/ModuleReportRunner.h"
#include "widgets/NumericSpinField.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPageSize>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryFile>
#include <QTimer>

#include <algorithm>

namespace {

// Records what each run of the report was given, as the report would read it.
struct RecordingRunner final : ReportRunner {
    // One run as the report would see it, read through displayText so the values are the texts
    // printed.
    struct Run {
        QStringList codes;
        QStringList answers;
        QString paco2Caption;
        QString firstPaCO2;
        QString firstReason;
        QString title;
        // Taken from the report definition, in the unit the test compares against: QPageSize sizes
        // in inches.
        QSizeF paper; // inches
        // Each row as printed: pH, PaCO2, HCO3, Na, and the oxygenation line under its answer.
        QList<QStringList> rows;
    };
    // The list the test owns; every run is appended to it, so the test sees them in order.
    QList<Run> *runs;

    explicit RecordingRunner(QList<Run> *into) : runs(into) {}

    // Reads both tables row by row; the first PaCO2 and first reason are empty when their table
    // has no rows, and rows pairs row i of the list with row i of the answers.
    void run(const Report &report) override
    {
        Run run;
        const DataTable *list = report.dataViews.value("dscABGList");
        const DataTable *answers = report.dataViews.value("dscABGResuults");
        for (int row = 0; row < list->rowCount(); ++row)
            run.codes << list->displayText(row, "ABGCode");
        for (int row = 0; row < answers->rowCount(); ++row)
            run.answers << answers->displayText(row, "Result");
        run.paco2Caption = report.parameters.value("PACO2");
        run.firstPaCO2 = list->rowCount() ? list->displayText(0, "PACO2") : QString();
        run.firstReason = answers->rowCount() ? answers->displayText(0, "Reason1") : QString();
        run.title = report.jobTitle;
        run.paper = report.definition.pageSize;
        for (int row = 0; row < list->rowCount(); ++row)
            run.rows << QStringList{list->displayText(row, "PH"), list->displayText(row, "PACO2"),
                                    list->displayText(row, "HCO3"), list->displayText(row, "NA"),
                                    answers->displayText(row, "Oxygen")};
        runs->append(run);
    }
};

// Runs `answer` on the next modal window, once the event loop reaches it.
void onNextModal(std::function<void(QWidget *)> answer)
{
    // A zero-delay timer fires once the event loop runs again, which is inside the exec loop of
    // the dialog opened after this call, so the callback must be queued before the step that opens
    // it; a nested call inside a callback answers the next dialog that one opens.
    QTimer::singleShot(0, [answer = std::move(answer)] {
        QWidget *modal = QApplication::activeModalWidget();
        // QVERIFY in a lambda only returns from the lambda: with no modal window the answer is
        // skipped and the test fails on what follows.
        QVERIFY(modal);
        answer(modal);
    });
}

// In the output options: the PDF file destination, with this path typed.
void chooseFile(QWidget *options, const QString &path)
{
    options->findChildren<QRadioButton *>().last()->setChecked(true); // File (PDF)
    options->findChild<QLineEdit *>(QStringLiteral("filePath"))->setText(path);
}

QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a comparison with the old contents then
    // fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A sheet printed earlier, where the next one is to go.
bool writeOldSheet(const QString &path)
{
    QFile old(path);
    // True only when the file opened and at least one byte went in.
    return old.open(QIODevice::WriteOnly) && old.write("old sheet") > 0;
}

QStringList numbered(int count)
{
    // The sheet's codes for count rows: "1" up to the count, in order; zero gives an empty list.
    QStringList numbers;
    for (int i = 1; i <= count; ++i)
        numbers << QString::number(i);
    return numbers;
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void printPage();
    void printsTheCount();
    void refusedCounts_data();
    void refusedCounts();
    void kpaSheet();
    void frenchAnswers();
    void twoRunsInARow();
    void answersWithTheirReasons();
    void printOptions_data();
    void printOptions();
    void titleInTheLanguage();
    void paperOfTheLocale_data();
    void paperOfTheLocale();
    void teacherStateIsUntouched();
    void cancellingTheOptionsEndsTheRun();
    void aFileThatCannotBeWritten();
    void replacingATypedFileAsksFirst();
    void cancellingTheFileKeepsTheOldOne();
    void notAFileIsNeverReplaced_data();
    void notAFileIsNeverReplaced();
    void messagesInFrench();
    void printingModule_data();
    void printingModule();

private:
    NumericSpinField *count() const { return m_fixture.child<NumericSpinField>("spinABGCount"); }
    void print() { QTest::mouseClick(m_fixture.child<QPushButton>("btnPrintABGs"), Qt::LeftButton); }
    // A runner with the real dialogs, telling its messages into `errors` and `notes`.
    std::unique_ptr<DialogReportRunner> dialogRunner(std::string language = "ENGLISH")
    {
        // The language callback returns the language given here rather than the window's, so the
        // messages are in that language whatever the interface says; the last callback does
        // nothing.
        return std::make_unique<DialogReportRunner>(
            m_fixture.window.get(), ReportMessages{[this](const QString &text) { m_errors << text; },
                                                   [this](const QString &text) { m_notes << text; },
                                                   [language] { return language; }, [](QWidget *, const QString &) {}});
    }
    void runSheet(ReportRunner &runner)
    {
        // The click also runs the window's runner, the recorder set in init, so m_runs grows
        // before this runner gets the same report.
        print(); // fills the sheet
        runner.run(m_fixture.window->page<PrintPage>()->exerciseSheet()->report());
    }
    QStringList m_errors;
    QStringList m_notes;

    WindowFixture m_fixture;
    QList<RecordingRunner::Run> m_runs;
};

void TestPrinting::init()
{
    // The same seed each time, so every test starts from the same generated cases.
    QVERIFY(m_fixture.open(99));
    m_runs.clear();
    m_errors.clear();
    m_notes.clear();
    m_fixture.window->setReportRunner(std::make_unique<RecordingRunner>(&m_runs));
    // Every test starts on the Print page, where the count field and the print button are.
    m_fixture.child<QAction>("alBarABGPrint")->trigger();
}

void TestPrinting::cleanup()
{
    m_fixture.forgetSettings();
}

void TestPrinting::printPage()
{
    // Ten rows by default, and only 1 to 1000 allowed.
    QCOMPARE(count()->text(), QString("10"));
    QCOMPARE(count()->minimum(), 1.0);
    QCOMPARE(count()->maximum(), 1000.0);
    auto *button = m_fixture.child<QPushButton>("btnPrintABGs");
    QVERIFY(button->text().isEmpty());
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->width(), 65);
    QVERIFY(button->toolTip().isEmpty());
}

void TestPrinting::printsTheCount()
{
    print();
    QCOMPARE(m_runs.size(), 1);
    // One click, one run, with codes numbered 1 to 10 and an answer for each.
    QCOMPARE(m_runs[0].codes, numbered(10));
    QCOMPARE(m_runs[0].answers.size(), 10);
    QCOMPARE(m_runs[0].paco2Caption, QString("(mmHg)"));
    // In mmHg the PaCO2 is printed without a decimal point.
    QVERIFY(!m_runs[0].firstPaCO2.contains('.'));
    // A valid count raises no message and leaves the Print page shown.
    QCOMPARE(m_fixture.boxes.count(), 0);
    QCOMPARE(m_fixture.window->pcABGDetails()->currentWidget()->objectName(), QString("tsPrint"));
}

void TestPrinting::refusedCounts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    // Every refused count gives exactly one error message, in the language of the interface, and
    // no run.
    QTest::newRow("empty") << "ENGLISH"
                           << ""
                           << "Please enter a valid number";
    QTest::newRow("blanks only") << "ENGLISH"
                                 << "  "
                                 << "Please enter a valid number";
    QTest::newRow("zero") << "ENGLISH"
                          << "0"
                          << "Please enter a valid number";
    QTest::newRow("negative") << "ENGLISH"
                              << "-3"
                              << "Please enter a valid number";
    QTest::newRow("above the limit") << "ENGLISH"
                                     << "1001"
                                     << "Please enter a valid number";
    QTest::newRow("above the limit, French") << "FRENCH"
                                             << "5000"
                                             << "Le nombre est inadmissible";
    QTest::newRow("French") << "FRENCH"
                            << ""
                            << "Le nombre est inadmissible";
    // German has no texts of its own here: the refusal is still told, with an empty message.
    QTest::newRow("German: no text") << "GERMAN"
                                     << "0"
                                     << "";
}

void TestPrinting::refusedCounts()
{
    QFETCH(QString, language);
    QFETCH(QString, typed);
    QFETCH(QString, message);

    // The language as a user has it: German only from the settings, as no item shows it.
    if (language != "ENGLISH") {
        // The language is read when the window opens: the window is closed, the setting stored,
        // and init opens a fresh one, which also clears the runs and messages.
        m_fixture.window->close();
        WindowFixture::store("AppSettings/Language", language);
        m_fixture.close();
        init();
    }
    count()->setText(typed);
    print();
    QCOMPARE(m_fixture.boxes.errors, QStringList{message});
    QVERIFY(m_runs.isEmpty());
}

void TestPrinting::kpaSheet()
{
    // Switching to kPa changes the caption and prints the PaCO2 with one decimal digit, as in 5.3.
    m_fixture.child<QAction>("alBarKPa")->trigger();
    print();
    QCOMPARE(m_runs[0].paco2Caption, QString("(KPA)"));
    QVERIFY(m_runs[0].firstPaCO2.contains(QRegularExpression("^\\d+\\.\\d$")));
}

void TestPrinting::frenchAnswers()
{
    m_fixture.child<QAction>("alBarFrench")->trigger();
    // Forty cases, so that at least one answer is of a compensated or combined kind whose French
    // wording can be looked for.
    count()->setValue(40);
    print();
    bool french = false;
    for (const QString &answer : m_runs[0].answers)
        french = french || answer.contains(QString::fromUtf8("Compensée")) || answer.contains("combinée");
    QVERIFY(french);
}

void TestPrinting::twoRunsInARow()
{
    // The second run is numbered from 1 again and holds only its own 3 rows, not what is left of
    // the 25.
    count()->setValue(25);
    print();
    count()->setValue(3);
    print();
    QCOMPARE(m_runs.size(), 2);
    QCOMPARE(m_runs[1].codes, numbered(3));
    QCOMPARE(m_runs[1].answers.size(), 3);
}

void TestPrinting::answersWithTheirReasons()
{
    print();
    // Without the option the reason column is left empty.
    QVERIFY(m_runs[0].firstReason.isEmpty()); // not asked for
    auto *explain = m_fixture.child<QCheckBox>("chkExplainAnswers");
    QCOMPARE(explain->text(), QString("Explain the answers"));
    // Clicked at x = 6, on the indicator, halfway down.
    QTest::mouseClick(explain, Qt::LeftButton, {}, QPoint(6, explain->height() / 2));
    print();
    QVERIFY2(m_runs[1].firstReason.startsWith("The ") || m_runs[1].firstReason.startsWith("pH, PaCO2"),
             qPrintable(m_runs[1].firstReason));
}

// Each option of the page, as a user ticks it, holds for every row printed:
// the oxygenation grade under each explained answer, the electrolytes, values
// that fit together (Henderson-Hasselbalch, as the explanation checks them).
void TestPrinting::printOptions_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("french");
    QTest::addColumn<int>("column");

    QTest::newRow("Explain the answers") << "chkExplainAnswers"
                                         << "Explain the answers" << QString::fromUtf8("Expliquer les réponses") << 4;
    QTest::newRow("With electrolytes") << "chkPrintElectrolytes"
                                       << "With electrolytes" << QString::fromUtf8("Avec électrolytes") << 3;
    QTest::newRow("Realistic cases") << "chkPrintRealistic"
                                     << "Realistic cases" << QString::fromUtf8("Cas réalistes") << -1;
}

void TestPrinting::printOptions()
{
    QFETCH(QString, box);
    QFETCH(QString, caption);
    QFETCH(QString, french);
    QFETCH(int, column);

    // Whether a printed row shows what the option asks for.
    const auto holds = [column](const QStringList &row) {
        // "Oxygenation: " is 13 characters long, so the line must hold a grade after it.
        if (column == 4)
            return row[4].startsWith("Oxygenation: ") && row[4].size() > 13;
        // Column 3 is Na, filled only when electrolytes are printed.
        if (column >= 0)
            return !row[column].isEmpty();
        // Realistic cases are judged by whether pH, PaCO2 and HCO3 fit together, through the same
        // check the explanation uses.
        return halvex::checkFit(row[0].toDouble(), row[1].toDouble(), row[2].toDouble()).fits;
    };
    const auto rowsHolding = [&](const RecordingRunner::Run &run) {
        return int(std::count_if(run.rows.begin(), run.rows.end(), holds));
    };

    // With 60 rows, some lack the option when it is off, and all 60 must have it once it is on.
    count()->setValue(60);
    print();
    QVERIFY2(rowsHolding(m_runs[0]) < 60, "without the option some rows lack it");
    auto *option = m_fixture.child<QCheckBox>(box);
    QCOMPARE(option->text(), caption);
    QVERIFY(!option->isChecked());
    option->setFocus();
    // Ticked from the keyboard, after giving the box the focus, not with the mouse.
    QTest::keyClick(option, Qt::Key_Space); // from the keyboard
    QVERIFY(option->isChecked());
    print();
    QCOMPARE(rowsHolding(m_runs[1]), 60);
    m_fixture.child<QAction>("alBarFrench")->trigger();
    QCOMPARE(option->text(), french);
    // The accessible name follows the caption into French as well.
    QCOMPARE(QAccessible::queryAccessibleInterface(option)->text(QAccessible::Name), french);
}

void TestPrinting::titleInTheLanguage()
{
    // The same sheet printed twice, the second time after switching to French: the title follows
    // the interface language.
    print();
    m_fixture.child<QAction>("alBarFrench")->trigger();
    print();
    QCOMPARE(m_runs[0].title, QString("Halvex exercise sheet"));
    QCOMPARE(m_runs[1].title, QString::fromUtf8("Halvex : feuille d'exercices"));
}

void TestPrinting::paperOfTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("paper");

    QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates) << int(QPageSize::Letter);
    QTest::newRow("Canada, in French") << QLocale(QLocale::French, QLocale::Canada) << int(QPageSize::Letter);
    QTest::newRow("France") << QLocale(QLocale::French, QLocale::France) << int(QPageSize::A4);
    QTest::newRow("United Kingdom") << QLocale(QLocale::English, QLocale::UnitedKingdom) << int(QPageSize::A4);
    QTest::newRow("no territory") << QLocale::c() << int(QPageSize::A4);
}

void TestPrinting::paperOfTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(int, paper);

    const QLocale before;
    // The default locale is changed only around the click and put back before comparing, so a
    // failure does not leave it changed for later tests.
    QLocale::setDefault(locale);
    print();
    QLocale::setDefault(before);
    // Letter for the United States and French Canada, A4 for France, the United Kingdom and the C
    // locale.
    QCOMPARE(m_runs[0].paper, QPageSize(QPageSize::PageSizeId(paper)).size(QPageSize::Inch));
}

void TestPrinting::teacherStateIsUntouched()
{
    // One case generated and waiting for an answer before printing.
    QTest::mouseClick(m_fixture.panel()->btnGenerate(), Qt::LeftButton);
    const std::optional<halvex::AbgCategory> generated = m_fixture.teacher().generatedCategory();
    const QString ph = m_fixture.panel()->edtPh()->text();
    // Two hundred sheet cases must not count as generated cases, replace the waiting one or change
    // the pH field.
    count()->setValue(200);
    print();
    QCOMPARE(m_fixture.teacher().generatedCategory(), generated);
    QCOMPARE(m_fixture.teacher().generatedCount(), 1);
    QVERIFY(m_fixture.teacher().awaitingAnalysis());
    QCOMPARE(m_fixture.panel()->edtPh()->text(), ph);

    // The case generated before printing can still be answered rightly and scored.
    QCheckBox *right = m_fixture.answerBox(generated.value());
    QTest::mouseClick(right, Qt::LeftButton, {}, QPoint(6, right->height() / 2));
    m_fixture.panel()->btnAnalyzeClick();
    QCOMPARE((m_fixture.onPage<TeacherPage, QLabel>("lblResultAcidBase"))->text(), QString("Correct !"));
}

void TestPrinting::cancellingTheOptionsEndsTheRun()
{
    const auto runner = dialogRunner();
    bool sawOptions = false;
    onNextModal([&](QWidget *options) {
        sawOptions = options->windowTitle() == "Output Options";
        // The first radio button, the preview, is the one chosen when the options open.
        QVERIFY(options->findChild<QRadioButton *>()->isChecked()); // the preview comes first, chosen
        // Rejecting the options ends the run with neither an error nor a note.
        static_cast<QDialog *>(options)->reject();
    });
    runSheet(*runner);
    QVERIFY(sawOptions);
    QVERIFY(m_errors.isEmpty());
    QVERIFY(m_notes.isEmpty());
}

void TestPrinting::aFileThatCannotBeWritten()
{
    // A folder that is a file: no one can write there, not even the administrator.
    QTemporaryFile notAFolder;
    QVERIFY(notAFolder.open());
    // A path under a regular file cannot be created, whoever runs the test.
    const QString unwritable = notAFolder.fileName() + "/sheet.pdf";
    const auto runner = dialogRunner();
    onNextModal([&](QWidget *options) {
        chooseFile(options, unwritable);
        static_cast<QDialog *>(options)->accept();
    });
    runSheet(*runner);
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors[0].startsWith("Cannot write " + unwritable), qPrintable(m_errors[0]));
    // The failure is told once, naming the path, and nothing is left at that path.
    QVERIFY(!QFileInfo::exists(unwritable));
}

void TestPrinting::replacingATypedFileAsksFirst()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    QVERIFY(writeOldSheet(path));
    const auto runner = dialogRunner();

    // No: the options stay open, and nothing is written.
    QString question;
    bool optionsStillOpen = false;
    onNextModal([&](QWidget *options) {
        chooseFile(options, path);
        onNextModal([&](QWidget *box) {
            question = static_cast<QMessageBox *>(box)->text();
            static_cast<QMessageBox *>(box)->button(QMessageBox::No)->click();
        });
        static_cast<QDialog *>(options)->accept();
        optionsStillOpen = options->isVisible();
        static_cast<QDialog *>(options)->reject();
    });
    runSheet(*runner);
    QCOMPARE(question, path + " already exists. Do you want to replace it?");
    QVERIFY(optionsStillOpen);
    // The old sheet is untouched after No.
    QCOMPARE(contentsOf(path), QByteArray("old sheet"));

    // Yes: the sheet replaces it.
    onNextModal([&](QWidget *options) {
        chooseFile(options, path);
        onNextModal([](QWidget *box) { static_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click(); });
        static_cast<QDialog *>(options)->accept();
    });
    runSheet(*runner);
    // After Yes the file holds a PDF, which begins with "%PDF".
    QVERIFY(contentsOf(path).startsWith("%PDF"));
    QVERIFY(m_errors.isEmpty());
}

void TestPrinting::cancellingTheFileKeepsTheOldOne()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    QVERIFY(writeOldSheet(path));
    // A thousand rows make many pages, so the cancel can come before the writing ends.
    count()->setValue(1000); // many pages, to cancel in between
    const auto runner = dialogRunner();
    // Cancels as a user does, once the progress dialog is there: the events are
    // handled at every page produced, however soon the writing ends.
    QTimer canceller;
    // With a zero interval it fires on each pass of the event loop, until a progress dialog is
    // found, cancelled once and the timer stopped.
    canceller.setInterval(0);
    connect(&canceller, &QTimer::timeout, [&] {
        if (auto *progress = m_fixture.window->findChild<QProgressDialog *>()) {
            progress->cancel();
            canceller.stop();
        }
    });
    onNextModal([&](QWidget *options) {
        chooseFile(options, path);
        onNextModal([&](QWidget *box) {
            static_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click();
            // Started only once the replacement is agreed, so it cannot cancel anything earlier.
            canceller.start();
        });
        static_cast<QDialog *>(options)->accept();
    });
    runSheet(*runner);
    QCOMPARE(contentsOf(path), QByteArray("old sheet"));
    QCOMPARE(m_notes, QStringList{"Writing was cancelled: " + path + " was not written."});
    QVERIFY(m_errors.isEmpty());
    // After cancelling, the old file keeps its contents, a note tells the path was not written,
    // and the folder holds only sheet.pdf.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"sheet.pdf"}); // no temporary file left
}

void TestPrinting::notAFileIsNeverReplaced_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("error"); // what is said, %1 standing for the folder
    QTest::newRow("English") << "ENGLISH"
                             << "Cannot write %1: it is not a regular file";
    QTest::newRow("French") << "FRENCH"
                            << QString::fromUtf8("Impossible d'écrire %1 : ce n'est pas un fichier ordinaire");
}

void TestPrinting::notAFileIsNeverReplaced()
{
    QFETCH(QString, language);
    QFETCH(QString, error);
    QTemporaryDir dir;
    // A folder named like the sheet, with a folder inside it, stands where the file is to go.
    const QString folder = dir.filePath("sheet.pdf");
    QVERIFY(QDir().mkpath(folder + "/inside"));
    const auto runner = dialogRunner(language.toStdString());
    onNextModal([&](QWidget *options) {
        chooseFile(options, folder);
        onNextModal([](QWidget *box) { static_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click(); });
        static_cast<QDialog *>(options)->accept();
    });
    runSheet(*runner);
    QCOMPARE(m_errors, QStringList{error.arg(folder)});
    // Even after Yes, the folder is not replaced: its inside folder is still there, and one error
    // is told, in the runner's language.
    QVERIFY(QFileInfo(folder + "/inside").isDir());
}

void TestPrinting::messagesInFrench()
{
    QTemporaryFile notAFolder;
    QVERIFY(notAFolder.open());
    const QString unwritable = notAFolder.fileName() + "/sheet.pdf";
    const auto runner = dialogRunner("FRENCH");
    QString emptyName;
    onNextModal([&](QWidget *options) {
        // An empty file name is refused first with a French message box, which the inner callback
        // reads and closes; the options stay open for the second try.
        chooseFile(options, QString());
        onNextModal([&](QWidget *box) {
            emptyName = static_cast<QMessageBox *>(box)->text();
            static_cast<QMessageBox *>(box)->accept();
        });
        static_cast<QDialog *>(options)->accept(); // refused: no file named
        // The second try names the unwritable path, which fails with a French error.
        chooseFile(options, unwritable);
        static_cast<QDialog *>(options)->accept();
    });
    runSheet(*runner);
    QCOMPARE(emptyName, QString::fromUtf8("Veuillez nommer le fichier PDF à écrire."));
    QCOMPARE(m_errors.size(), 1);
    QVERIFY2(m_errors[0].startsWith(QString::fromUtf8("Impossible d'écrire ") + unwritable), qPrintable(m_errors[0]));
}

// The window's runner: the printing module loaded at the first run and kept for
// the next; a module that cannot be loaded is told in the interface language,
// and nothing else happens.
void TestPrinting::printingModule_data()
{
    QTest::addColumn<QString>("module");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("error"); // how the message begins; none: the options are offered

    const QString missing = QDir(QDir::tempPath()).filePath("no-such-folder/halvex-printing.so");
    // The module built with the project is loaded, so the options open on both runs.
    QTest::newRow("loaded") << QString(HALVEX_PRINTING_MODULE_PATH) << "ENGLISH" << QString();
    // A path in a folder that does not exist cannot be loaded: each run tells it and nothing else
    // happens.
    QTest::newRow("missing") << missing << "ENGLISH"
                             << "Printing is not available: its module " + missing + " could not be loaded (";
    QTest::newRow("missing, in French") << missing << "FRENCH"
                                        << QString::fromUtf8("L'impression n'est pas disponible : son module ")
                                               + missing + " n'a pas pu être chargé (";
    // A file that is there but is no library.
    QTest::newRow("not a library") << QString(HALVEX_LICENSE_PATH) << "ENGLISH"
                                   << "Printing is not available: its module " + QString(HALVEX_LICENSE_PATH)
                                          + " could not be loaded (";
}

void TestPrinting::printingModule()
{
    QFETCH(QString, module);
    QFETCH(QString, language);
    QFETCH(QString, error);

    ModuleReportRunner runner(m_fixture.window.get(),
                              ReportMessages{[this](const QString &text) { m_errors << text; },
                                             [this](const QString &text) { m_notes << text; },
                                             [language] { return language.toStdString(); },
                                             [](QWidget *, const QString &) {}},
                              module);
    // Two runs through the same runner: a loaded module is kept for the second, and a module that
    // cannot be loaded is told again each time.
    for (int run = 0; run < 2; ++run) {
        bool sawOptions = false;
        // Only when the module loads are the options answered; otherwise no dialog is expected to
        // open.
        if (error.isEmpty()) {
            onNextModal([&](QWidget *options) {
                sawOptions = options->windowTitle() == "Output Options";
                static_cast<QDialog *>(options)->reject();
            });
        }
        runSheet(runner);
        QCOMPARE(sawOptions, error.isEmpty());
    }
    // One error per run when the module cannot be loaded: 2 in all.
    QCOMPARE(m_errors.size(), error.isEmpty() ? 0 : 2);
    for (const QString &said : std::as_const(m_errors))
        QVERIFY2(said.startsWith(error) && said.endsWith(").") && said.size() > error.size() + 2, qPrintable(said));
    QVERIFY(m_notes.isEmpty());
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
