// The review of a practice session as a student meets it: answers recorded as
// they are scored, listed newest first, the wrong ones on their own if asked,
// each explained, loaded back without touching teacher mode, saved as CSV; and
// the practice option, off by default and stored only while on.

#include "tests/support/FileSizeLimit.h"
#include "tests/support/WindowFixture.h"
#include "ui/pages/ReviewPage.h"
#include "ui/pages/TeacherPage.h"
#include "widgets/Contrast.h"
#include "widgets/NumericSpinField.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>

#include <cstdlib>

#include <sys/stat.h>

// Each test function, and each data row, gets a freshly opened window through init, and cleanup
// forgets the stored settings, so an option switched on in one test is not read by the next.
class TestReviewPage : public QObject {
    Q_OBJECT

private slots:
    // If the window cannot be opened, QVERIFY fails the test here, before its body runs.
    void init() { QVERIFY(m_fixture.open(21)); }
    void cleanup() { m_fixture.forgetSettings(); }

    void answersAreRecorded();
    void inFrench();
    void theRowsFollowTheLanguageWhileShown();
    void aRowChosenByAScreenReaderIsExplained();
    void loadingBackTouchesNoTeacherState();
    void loadingKeepsTheRowChosen_data();
    void loadingKeepsTheRowChosen();
    void savedAsCsv();
    void aFullDiskLeavesTheOldFile();
    void aTargetThatIsNoRegularFileIsKept_data();
    void aTargetThatIsNoRegularFileIsKept();
    void practiceOptionIsStoredOnlyWhileOn();
    void whatChangedWhileHiddenIsListedOnTheNextVisit_data();
    void whatChangedWhileHiddenIsListedOnTheNextVisit();
    void theScrollBarShowsWhenTheRowsOverflow_data();
    void theScrollBarShowsWhenTheRowsOverflow();

private:
    void generate() { QTest::mouseClick(m_fixture.panel()->btnGenerate(), Qt::LeftButton); }
    void analyze() { QTest::mouseClick(m_fixture.panel()->btnAnalyze(), Qt::LeftButton); }
    // The click lands 6 pixels in from the left at half the box's height, near the box's check
    // indicator, so the box toggles as it would under a user's click.
    void tick(halvex::AbgCategory category)
    {
        QCheckBox *box = m_fixture.answerBox(category);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    // Reads the category of the case now on show, so it is called only after generate(), as every
    // caller here does.
    halvex::AbgCategory generated() const { return m_fixture.teacher().generatedCategory().value(); }
    halvex::AbgCategory other(halvex::AbgCategory category) const
    {
        // Normal maps to RA and every other category maps to Normal, so the result always differs
        // from its argument, and ticking it makes the answer score as wrong.
        return category == halvex::AbgCategory::Normal ? halvex::AbgCategory::RA : halvex::AbgCategory::Normal;
    }
    // One right, then two wrong, the last analysed a second time (which records nothing).
    void playARound()
    {
        // The generated category is ticked, so this first answer scores right; the loop then ticks
        // another category twice, giving answers 1 correct, 2 and 3 incorrect.
        generate();
        tick(generated());
        analyze();
        for (int i = 0; i < 2; ++i) {
            generate();
            tick(other(generated()));
            analyze();
        }
        analyze();
    }
    // Rows come back top to bottom as the page lists them, which is newest first.
    QStringList listed() const
    {
        QStringList rows;
        auto *list = m_fixture.child<QListWidget>("lstAnswers");
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }
    // Switches the window to the review page through its sidebar action.
    void showReview() { m_fixture.child<QAction>("alBarABGReview")->trigger(); }
    // "Save as CSV...", the file dialog answered with this path.
    void saveAs(const QString &path)
    {
        // The fixture answers the next file dialog with this path; an empty path acts as a
        // cancelled dialog, which savedAsCsv relies on.
        m_fixture.fileDialogAnswer = path;
        QTest::mouseClick(m_fixture.child<QPushButton>("btnSaveReview"), Qt::LeftButton);
    }

    WindowFixture m_fixture;
};

void TestReviewPage::answersAreRecorded()
{
    // No case given yet: a ticked box is neither scored nor recorded.
    tick(halvex::AbgCategory::Normal);
    // Analysing before any case was generated must leave the review list empty, even once the page
    // is shown.
    analyze();
    showReview();
    QVERIFY(listed().isEmpty());

    playARound();
    // There are three rows, numbered in the order they were answered and listed newest first, so
    // row 0 is answer 3.
    const QStringList rows = listed();
    QCOMPARE(rows.size(), 3);
    QVERIFY2(rows[0].startsWith("3. Incorrect") && rows[1].startsWith("2. Incorrect")
                 && rows[2].startsWith("1. Correct"),
             qPrintable(rows.join('\n')));
    // Each row with the values it was given for, whole, on its lines.
    const QString ph = m_fixture.panel()->edtPh()->text();
    QVERIFY2(rows[0].contains(QStringLiteral("\npH %1 / PaCO2 ").arg(QString::number(ph.toDouble())))
                 && rows[0].contains(" mmHg / HCO3 "),
             qPrintable(rows[0]));
    auto *list = m_fixture.child<QListWidget>("lstAnswers");
    // With word wrap on and the horizontal bar off, a long row wraps onto more lines instead of
    // widening the list.
    QVERIFY(list->wordWrap());
    QCOMPARE(list->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A wrong row is drawn in pure red as adjusted by readableOn against the list's base colour,
    // and that colour must still reach kTextContrast on the base.
    const QColor wrong = list->item(0)->foreground().color();
    QCOMPARE(wrong, readableOn(QColor(255, 0, 0), list->palette().color(QPalette::Base)));
    QVERIFY(contrastRatio(wrong, list->palette().color(QPalette::Base)) >= kTextContrast);

    // Ticking the filter leaves only the two incorrect rows, still newest first and keeping their
    // own numbers.
    QTest::mouseClick(m_fixture.child<QCheckBox>("chkWrongOnly"), Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(listed().size(), 2);
    QVERIFY(listed()[0].startsWith("3. Incorrect") && listed()[1].startsWith("2. Incorrect"));
    // The chosen one is explained.
    const QString shown = m_fixture.child<QTextEdit>("txtAnswer")->toPlainText();
    // After filtering, the explanation follows the current row, so it belongs to an incorrect
    // answer and includes the step-by-step working.
    QVERIFY2(shown.startsWith("Incorrect: this is") && shown.contains("Step by step"), qPrintable(shown));
}

void TestReviewPage::inFrench()
{
    playARound();
    // French is chosen before the review page is first shown, so the title, the sidebar action,
    // the filter box, the rows and the explanation must all come up in French.
    m_fixture.child<QAction>("alBarFrench")->trigger();
    showReview();
    QCOMPARE(m_fixture.child<QLabel>("lblReviewTitle")->text(), QString::fromUtf8("Révision"));
    QCOMPARE(m_fixture.child<QAction>("alBarABGReview")->text(), QString::fromUtf8("Révision"));
    QCOMPARE(m_fixture.child<QCheckBox>("chkWrongOnly")->text(), QString("Seulement les erreurs"));
    // French rows keep the verdict word but put a space before the colon and open a guillemet
    // quote.
    QVERIFY2(listed()[0].startsWith(QString::fromUtf8("3. Incorrect : c'était « ")), qPrintable(listed()[0]));
    QVERIFY(m_fixture.child<QTextEdit>("txtAnswer")->toPlainText().contains(QString::fromUtf8("Pas à pas")));
}

void TestReviewPage::theRowsFollowTheLanguageWhileShown()
{
    // Unlike inFrench, the page is already on show when the language changes, so its rows and
    // explanation must be rebuilt in place, and again on the switch back to English.
    playARound();
    showReview();
    QVERIFY2(listed()[0].startsWith("3. Incorrect: this is"), qPrintable(listed()[0]));
    m_fixture.child<QAction>("alBarFrench")->trigger();
    QVERIFY2(listed()[0].startsWith(QString::fromUtf8("3. Incorrect : c'était « ")), qPrintable(listed()[0]));
    QVERIFY(m_fixture.child<QTextEdit>("txtAnswer")->toPlainText().contains(QString::fromUtf8("Pas à pas")));
    m_fixture.child<QAction>("alBarEnglish")->trigger();
    QVERIFY2(listed()[0].startsWith("3. Incorrect: this is"), qPrintable(listed()[0]));
    QVERIFY(m_fixture.child<QTextEdit>("txtAnswer")->toPlainText().contains("Step by step"));
}

void TestReviewPage::aRowChosenByAScreenReaderIsExplained()
{
    playARound();
    showReview();
    auto *list = m_fixture.child<QListWidget>("lstAnswers");
    // On first show the newest row, row 0, is the current one.
    QCOMPARE(list->currentRow(), 0);
    // The row's own accessibility action, as a screen reader chooses a row.
    QAccessibleInterface *row = QAccessible::queryAccessibleInterface(list)->child(2);
    QVERIFY(row && row->actionInterface());
    row->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    // The action both moves the current row and selects it.
    QCOMPARE(list->currentRow(), 2);
    QVERIFY(list->item(2)->isSelected());
    const QString shown = m_fixture.child<QTextEdit>("txtAnswer")->toPlainText();
    // The verdict is cut from the row: its first line, after the "N. " number, up to the first
    // semicolon if there is one; the explanation must contain it.
    QVERIFY2(shown.contains(list->item(2)->text().section('\n', 0, 0).section(". ", 1).section(';', 0, 0)),
             qPrintable(shown));
}

void TestReviewPage::loadingBackTouchesNoTeacherState()
{
    // A first case is answered right, so correctCount becomes 1 and the list holds one row.
    generate();
    tick(generated());
    const QString ph = m_fixture.panel()->edtPh()->text();
    analyze();
    generate(); // awaiting analysis again, with another sample in the fields
    const auto &teacher = m_fixture.teacher();
    // The teacher's count, category and waiting state are taken before loading, so the checks
    // below can show that loading left them unchanged.
    const int count = teacher.generatedCount();
    const auto category = teacher.generatedCategory();
    showReview();
    // Loading the only row puts its sample back in the fields, over the second sample that still
    // awaits analysis.
    QTest::mouseClick(m_fixture.child<QPushButton>("btnLoadAnswer"), Qt::LeftButton);
    QCOMPARE(m_fixture.panel()->edtPh()->text(), ph);
    QCOMPARE(teacher.generatedCount(), count);
    QCOMPARE(teacher.generatedCategory(), category);
    QVERIFY(teacher.awaitingAnalysis());
    QCOMPARE(m_fixture.teacher().correctCount(), 1); // nothing scored
    // After loading, the focus goes to the Analyze button.
    QVERIFY(m_fixture.panel()->btnAnalyze()->hasFocus());
}

void TestReviewPage::loadingKeepsTheRowChosen_data()
{
    QTest::addColumn<bool>("wrongOnly");
    QTest::addColumn<int>("row");
    // Without the filter, row 2 is answer 1 and row 1 is answer 2; with it, row 1 is answer 2, the
    // older of the two wrong answers.
    QTest::newRow("the oldest of all") << false << 2;
    QTest::newRow("the middle one") << false << 1;
    QTest::newRow("the older of the wrong ones") << true << 1;
}

void TestReviewPage::loadingKeepsTheRowChosen()
{
    QFETCH(bool, wrongOnly);
    QFETCH(int, row);
    playARound();
    showReview();
    if (wrongOnly)
        QTest::mouseClick(m_fixture.child<QCheckBox>("chkWrongOnly"), Qt::LeftButton, {}, QPoint(6, 8));
    auto *list = m_fixture.child<QListWidget>("lstAnswers");
    // With the focus on the list, each Down key moves the current row one step on from row 0.
    list->setFocus();
    for (int i = 0; i < row; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), row);
    const QString chosen = list->item(row)->text();
    const QString explained = m_fixture.child<QTextEdit>("txtAnswer")->toPlainText();

    QTest::mouseClick(m_fixture.child<QPushButton>("btnLoadAnswer"), Qt::LeftButton);
    // The pH is cut from the row between "pH " and the next space, for example "7.4" from "pH 7.4
    // / PaCO2", and compared as a number because the field may show more decimals.
    QVERIFY2(m_fixture.panel()->edtPh()->text().toDouble() == chosen.section("pH ", 1).section(' ', 0, 0).toDouble(),
             qPrintable(chosen));
    // Loading must not rebuild the list: the same row stays current and selected, with the same
    // text, and the explanation is unchanged.
    QCOMPARE(list->currentRow(), row);
    QVERIFY(list->item(row)->isSelected());
    QCOMPARE(list->item(row)->text(), chosen);
    QCOMPARE(m_fixture.child<QTextEdit>("txtAnswer")->toPlainText(), explained);
    // Shown again, the page keeps it too.
    m_fixture.child<QAction>("alBarABGTeacher")->trigger();
    showReview();
    QCOMPARE(list->currentRow(), row);

    // A new answer is shown first.
    generate();
    tick(other(generated()));
    analyze();
    // The fourth answer is wrong, so it heads the list with or without the filter and becomes
    // current, whichever row was chosen before.
    QCOMPARE(list->currentRow(), 0);
    QVERIFY(list->item(0)->text().startsWith("4. Incorrect"));
}

void TestReviewPage::savedAsCsv()
{
    playARound();
    showReview();
    // The folder and every file written in it are removed when dir goes out of scope at the end of
    // the test.
    QTemporaryDir dir;
    const QString path = dir.filePath("session.csv");
    saveAs(path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Splitting on '\n' leaves a '\r' on each piece, so every line of the file ends in CR LF.
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines[0], QByteArray("variant,category_code,category,pH,PaCO2,PaO2,HCO3,FiO2,Age,answered_code,answered,"
                                  "correct\r"));
    QCOMPARE(lines.size(), 5); // three answers and the last line's end
    QVERIFY(lines[1].endsWith(",yes\r") && lines[2].endsWith(",no\r") && lines[3].endsWith(",no\r"));
    QCOMPARE(m_fixture.boxes.errors, QStringList{});

    // Exactly one file dialog was opened, with this title, and one information box names the path
    // in native separators.
    QCOMPARE(m_fixture.fileDialogsAsked, QStringList{"Save the session as CSV"});
    QCOMPARE(m_fixture.boxes.informations,
             QStringList{"The whole session was saved in " + QDir::toNativeSeparators(path) + "."});

    // Cancelled: nothing is written, nothing said.
    saveAs(QString());
    // The cancelled save adds no box, so the count is still the one information box from the first
    // save.
    QCOMPARE(m_fixture.boxes.count(), 1);

    // A save that cannot be written says so and leaves nothing.
    const QString nowhere = dir.filePath("session.csv/inside.csv");
    saveAs(nowhere);
    QCOMPARE(m_fixture.boxes.errors.size(), 1);
    QVERIFY2(m_fixture.boxes.errors[0].startsWith("Cannot write " + QDir::toNativeSeparators(nowhere)),
             qPrintable(m_fixture.boxes.errors[0]));
}

void TestReviewPage::aFullDiskLeavesTheOldFile()
{
    playARound();
    showReview();
    QTemporaryDir dir;
    const QString path = dir.filePath("session.csv");
    {
        // A previous session file is already at the target before the save.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the old session\n");
    }
    {
        // The disk "fills" after 40 bytes: a write beyond fails, as on a full disk.
        const FileSizeLimit limit(40);
        // The limit lasts only for this block, through the save.
        saveAs(path);
    }
    QCOMPARE(m_fixture.boxes.errors.size(), 1);
    QVERIFY2(
        m_fixture.boxes.errors[0].startsWith("Cannot write " + QDir::toNativeSeparators(path) + ": File too large"),
        qPrintable(m_fixture.boxes.errors[0]));
    // A failed save shows no success message.
    QVERIFY(m_fixture.boxes.informations.isEmpty());
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The old content is still there byte for byte, so a failed save keeps what was there.
    QCOMPARE(old.readAll(), QByteArray("the old session\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"session.csv"}); // no temporary file left
}

void TestReviewPage::aTargetThatIsNoRegularFileIsKept_data()
{
    QTest::addColumn<QString>("made");  // what stands at the target: a pipe, or a link to what
    QTest::addColumn<bool>("french");   // the interface in French
    QTest::addColumn<QString>("error"); // what is said, %1 standing for the path
    const QString english = QStringLiteral("Cannot write %1: it is not a regular file");
    // The three English rows share one message; only the last row switches the interface to
    // French.
    QTest::newRow("a pipe") << QString() << false << english;
    // The link's target is relative, so a link named session.csv that points at "session.csv"
    // resolves to itself.
    QTest::newRow("a link round in a loop") << QStringLiteral("session.csv") << false << english;
    // The test body makes "pipe" beside the target, so this link points to a FIFO.
    QTest::newRow("a link to a pipe") << QStringLiteral("pipe") << false << english;
    QTest::newRow("a pipe, in French") << QString() << true
                                       << QString::fromUtf8(
                                              "Impossible d'écrire %1 : ce n'est pas un fichier ordinaire");
}

void TestReviewPage::aTargetThatIsNoRegularFileIsKept()
{
    QFETCH(QString, made);
    QFETCH(bool, french);
    QFETCH(QString, error);
    playARound();
    if (french)
        m_fixture.child<QAction>("alBarFrench")->trigger();
    showReview();
    QTemporaryDir dir;
    const QString path = dir.filePath("session.csv");
    // The FIFO is always made; when made is empty it is moved onto the target, otherwise it stays
    // as "pipe" and the target becomes a link.
    QCOMPARE(mkfifo(QFile::encodeName(dir.filePath("pipe")).constData(), 0600), 0);
    if (made.isEmpty())
        QVERIFY(QFile::rename(dir.filePath("pipe"), path));
    else
        QVERIFY(QFile::link(made, path));
    struct stat before {};
    // lstat describes the entry itself and not what a link points to, so a link is compared as a
    // link.
    QCOMPARE(lstat(QFile::encodeName(path).constData(), &before), 0);

    saveAs(path);
    QCOMPARE(m_fixture.boxes.informations, QStringList{});
    QCOMPARE(m_fixture.boxes.errors, QStringList{error.arg(QDir::toNativeSeparators(path))});
    struct stat after {};
    QCOMPARE(lstat(QFile::encodeName(path).constData(), &after), 0);
    // The same mode and inode afterwards show that the save neither replaced nor removed the
    // entry.
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
}

void TestReviewPage::practiceOptionIsStoredOnlyWhileOn()
{
    // Reads the key straight from the settings store rather than through the window.
    const auto stored = [] { return WindowFixture::stored("AppSettings/PracticeWeak"); };
    auto *option = (m_fixture.onPage<TeacherPage, QCheckBox>("chkPracticeWeak"));
    // The option starts off.
    QVERIFY(!option->isChecked());
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    // Closing the window writes the settings, so the key now holds 1.
    m_fixture.window->close();
    QCOMPARE(stored().toInt(), 1);

    // A new window reads the stored 1 back as a checked box.
    m_fixture.close();
    QVERIFY(m_fixture.open(21));
    option = (m_fixture.onPage<TeacherPage, QCheckBox>("chkPracticeWeak"));
    QVERIFY(option->isChecked());
    // Generate still makes a sample of a category, scored as ever; the Review page says what is favoured.
    showReview();
    auto *focus = m_fixture.child<QLabel>("lblPracticeFocus");
    QTRY_VERIFY(focus->isVisible()); // the page just built is shown once the events are handled
    // With no answer recorded yet, the text names 15 categories not met, each weighted twice.
    QCOMPARE(focus->text(), QString("Practising weak categories: new cases favour the 15 categories not met yet ×2; "
                                    "the others count once."));
    generate();
    // first is the category actually generated, and ticking another one makes this answer wrong.
    const halvex::AbgCategory first = generated();
    tick(other(first));
    analyze();
    // After one wrong answer, its category is named as favoured and the count of categories not
    // met drops from 15 to 14.
    QVERIFY2(focus->text().startsWith(QStringLiteral("Practising weak categories: new cases favour %1 ×2 and the 14 "
                                                     "categories not met yet ×2")
                                          .arg(QString::fromUtf8(halvex::categoryInfo(first).englishName.data()))),
             qPrintable(focus->text()));
    m_fixture.child<QAction>("alBarFrench")->trigger();
    // Switching to French rewrites the focus text in place.
    QVERIFY2(focus->text().startsWith(QString::fromUtf8("Exercice sur les catégories faibles : les nouveaux cas "
                                                        "privilégient ")),
             qPrintable(focus->text()));
    // Unticked again, the option is removed from the store at close rather than written as 0.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    m_fixture.window->close();
    QVERIFY(!stored().isValid()); // deleted, as back to off
}

void TestReviewPage::whatChangedWhileHiddenIsListedOnTheNextVisit_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("firstRows"); // how the rows listed begin, from the top
    // One more round adds answers 4 to 6 in the same pattern, 4 right and 5 and 6 wrong, above the
    // first three.
    QTest::newRow("answers added") << "round"
                                   << QStringList{"6. Incorrect", "5. Incorrect", "4. Correct", "3. Incorrect"};
    QTest::newRow("language switched") << "French"
                                       << QStringList{QString::fromUtf8("3. Incorrect : c'était « "),
                                                      QString::fromUtf8("2. Incorrect : c'était « "),
                                                      QString::fromUtf8("1. Correct : c'est bien « ")};
}

void TestReviewPage::whatChangedWhileHiddenIsListedOnTheNextVisit()
{
    QFETCH(QString, change);
    QFETCH(QStringList, firstRows);
    playARound();
    showReview();
    QCOMPARE(listed().size(), 3);
    // The change happens while the teacher page is on show, so the hidden review page must catch
    // up on the next visit.
    m_fixture.child<QAction>("alBarABGTeacher")->trigger();
    if (change == "round")
        playARound();
    else
        m_fixture.child<QAction>("alBarFrench")->trigger();

    showReview();
    const QStringList rows = listed();
    QCOMPARE(rows.size(), change == "round" ? 6 : 3);
    for (int row = 0; row < firstRows.size(); ++row)
        QVERIFY2(rows[row].startsWith(firstRows[row]), qPrintable(rows.join('\n')));
    // The newest chosen and explained.
    auto *list = m_fixture.child<QListWidget>("lstAnswers");
    QCOMPARE(list->currentRow(), 0);
    // The verdict is cut from row 0 the same way as in aRowChosenByAScreenReaderIsExplained.
    const QString verdict = rows[0].section('\n', 0, 0).section(". ", 1).section(';', 0, 0);
    const QString shown = m_fixture.child<QTextEdit>("txtAnswer")->toPlainText();
    // Only the part before « is compared; an English verdict has none, so indexOf gives -1 and
    // left(-1) keeps the whole verdict.
    QVERIFY2(shown.startsWith(verdict.left(verdict.indexOf(QString::fromUtf8("«")))), qPrintable(shown));
}

void TestReviewPage::theScrollBarShowsWhenTheRowsOverflow_data()
{
    QTest::addColumn<int>("rounds");
    // One round gives three rows and fifteen rounds give 45.
    QTest::newRow("a few rows") << 1;
    QTest::newRow("more rows than the list holds") << 15;
}

void TestReviewPage::theScrollBarShowsWhenTheRowsOverflow()
{
    QFETCH(int, rounds);
    for (int round = 0; round < rounds; ++round)
        playARound();
    showReview();
    auto *list = m_fixture.child<QListWidget>("lstAnswers");
    QTRY_VERIFY(list->isVisible());
    QApplication::processEvents(); // the rows laid out
    int rowsHeight = 0;
    // The sum of the rows' visual heights is the height the rows need.
    for (int row = 0; row < list->count(); ++row)
        rowsHeight += list->visualItemRect(list->item(row)).height();
    // The rows must fall more than 40 pixels short of the viewport or pass it by more than that,
    // so the check below does not depend on a pixel or two.
    QVERIFY2(std::abs(rowsHeight - list->viewport()->height()) > 40,
             "the test needs rows clearly within or beyond the list");
    // The vertical bar must show exactly when the rows need more height than the viewport has.
    QCOMPARE(list->verticalScrollBar()->isVisible(), rowsHeight > list->viewport()->height());
}

// QTEST_MAIN supplies main() along with the application object the widgets need; the moc include
// is needed because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestReviewPage)
#include "tst_reviewpage.moc"
