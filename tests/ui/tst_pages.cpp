// Each page built with a session alone, without the window: every page of the
// page table is made, named and translated; and what the teacher, statistics
// and review pages show follows the session.

#include "engine/AbgCategory.h"
#include "engine/SampleGenerator.h"
#include "tests/support/RecordingDesktop.h"
#include "tests/support/RecordingFileDialogs.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "tests/support/RecordingModalDialogs.h"
#include "ui/pages/CategoryControls.h"
#include "ui/pages/PageWidget.h"
#include "ui/window/ElectrolytesSession.h"
#include "ui/window/MainForm.h"
#include "ui/window/PracticeSession.h"
#include "ui/window/WindowSession.h"
#include "widgets/CylinderGauge.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A session and the seams, as the window gives them to its pages.
struct PageBench {
    // Redirects nothing by itself: the constructor points QSettings at this folder, so whatever
    // the pages and sessions store lands there and goes with the bench.
    QTemporaryDir settings;
    RecordingMessageBoxes boxes;
    // Handed by address to the recorders in seams below, which is why these are declared before
    // seams: members are built in declaration order and destroyed in reverse, so they outlive the
    // recorders.
    QStringList opened;
    bool takes = true;
    QString dialogAnswer;
    QStringList asked;
    std::function<void(QDialog &)> modalAnswer;
    QStringList modalAsked;
    // Left empty by the initializers and made in the constructor body, after QSettings has been
    // pointed at the temporary folder.
    std::unique_ptr<WindowSession> session;
    std::unique_ptr<ElectrolytesSession> electrolytes;
    std::unique_ptr<PracticeSession> practice;
    // The message boxes go in by reference and each recorder gets the addresses of the fields
    // above.
    Seams seams{boxes,
                std::make_unique<RecordingDesktop>(&opened, &takes),
                std::make_unique<RecordingFileDialogs>(&dialogAnswer, &asked),
                std::make_unique<RecordingModalDialogs>(&modalAnswer, &modalAsked),
                nullptr,
                nullptr,
                QString()};
    // Made last in the constructor, from the session, the seams, the electrolytes and the
    // practice.
    std::unique_ptr<PageContext> context;
    // Parent of every page made, and declared last, so it is destroyed first and takes its child
    // pages with it while the session and context they were made from still exist.
    QWidget host;

    PageBench()
    {
        // Must come before the session is made, so no settings are read from or written to the
        // user's real ones.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
        session = std::make_unique<WindowSession>(halvex::countingSeeds(3));
        electrolytes = std::make_unique<ElectrolytesSession>(*session);
        practice = std::make_unique<PracticeSession>(*session, *electrolytes);
        // Called before any page can be made, since make is only reachable once the constructor
        // has finished.
        practice->CreateCategoryStats();
        context = std::make_unique<PageContext>(PageContext{*session, seams, *electrolytes, *practice});
    }

    PageWidget *make(Page page)
    {
        // Finds the side-bar row of the page and calls its factory; only pages with a row that has
        // a page can be made, as the data function guarantees.
        PageWidget *made = barAction(page).page->make(*context, &host);
        // Texts are set and the page is told it is shown, as when the window switches to it.
        made->retranslate();
        made->shown();
        return made;
    }

    // Generate, the box of the generated category ticked or another, Analyze.
    void answerOnce(bool right)
    {
        practice->generateCase();
        const halvex::AbgCategory generated = *practice->practice().teacher().generatedCategory();
        // The wrong answer is always another category: Normal when something else was generated,
        // RA when Normal was.
        practice->tick(right                                      ? generated
                       : generated == halvex::AbgCategory::Normal ? halvex::AbgCategory::RA
                                                                  : halvex::AbgCategory::Normal);
        const halvex::BloodGasSample &sample = session->generator().sample();
        // Analyze with the generated sample's own values, as if typed exactly.
        practice->assessed({sample.pH, sample.PaCO2, sample.PaO2, sample.HCO3, sample.FiO2, sample.Age}, sample);
    }
};

} // namespace

class TestPages : public QObject {
    Q_OBJECT

private slots:
    void everyPageIsMadeWithASessionAlone_data();
    void everyPageIsMadeWithASessionAlone();
    void teacherPageFollowsThePractice();
    void statisticsFollowThePractice();
    void reviewListsTheAnswers();
};

void TestPages::everyPageIsMadeWithASessionAlone_data()
{
    QTest::addColumn<int>("page");
    // Side-bar rows without a page, such as the unit and language items, give no row of data.
    for (const BarActionRow &row : barActions()) {
        if (row.page)
            QTest::newRow(row.page->name) << int(row.id);
    }
}

void TestPages::everyPageIsMadeWithASessionAlone()
{
    QFETCH(int, page);
    PageBench bench;
    PageWidget *made = bench.make(Page(page));
    QVERIFY(made);
    QVERIFY(!made->findChildren<QWidget *>().isEmpty());
    // A change of language reaches it, without a window.
    bench.session->selectLanguage(halvex::kLanguageFrench);
    bench.session->selectUnit(halvex::PressureUnit::Kpa);
    QVERIFY(bench.boxes.errors.isEmpty());
}

void TestPages::teacherPageFollowsThePractice()
{
    PageBench bench;
    PageWidget *page = bench.make(Page::Teacher);
    const auto box = [page](halvex::AbgCategory category) {
        return page->findChild<QCheckBox *>(categoryControlName(QStringLiteral("chk"), category));
    };
    // A click ticks exactly the box clicked, in the session as on the page.
    QTest::mouseClick(box(halvex::AbgCategory::MA), Qt::LeftButton, {}, QPoint(6, 8));
    // The second click replaces the first: at most one answer box is ticked.
    QTest::mouseClick(box(halvex::AbgCategory::CRAK), Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(bench.practice->practice().ticked(), std::optional(halvex::AbgCategory::CRAK));
    QVERIFY(!box(halvex::AbgCategory::MA)->isChecked() && box(halvex::AbgCategory::CRAK)->isChecked());

    // One case generated and answered rightly: one generated, one of one right, so the gauge
    // stands at 100.
    bench.answerOnce(true);
    QCOMPARE(page->findChild<QLabel *>("lblResultAcidBase")->text(), QString("Correct !"));
    QCOMPARE(page->findChild<QLabel *>("lblGenerated")->text(), QString("1"));
    QCOMPARE(page->findChild<CylinderGauge *>("pb")->value(), 100);
    bench.session->selectLanguage(halvex::kLanguageFrench);
    QCOMPARE(box(halvex::AbgCategory::Normal)->text(), QString("Base/Acide normal"));
    QCOMPARE(page->findChild<QCheckBox *>("chkRealisticCases")->text(), QString::fromUtf8("Cas réalistes"));
}

void TestPages::statisticsFollowThePractice()
{
    PageBench bench;
    PageWidget *page = bench.make(Page::Statistics);
    // One wrong answer to the generated category leaves its share of right answers at 0 of 1.
    bench.answerOnce(false);
    // The statistics labels are named by category code, as lblStats followed by the number.
    const int code = halvex::categoryCode(*bench.practice->practice().teacher().generatedCategory());
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lblStats%1").arg(code))->text(), QString("0 %"));
}

void TestPages::reviewListsTheAnswers()
{
    PageBench bench;
    PageWidget *page = bench.make(Page::Review);
    bench.host.show(); // the rows are listed once the page is seen
    bench.answerOnce(true);
    bench.answerOnce(false);
    auto *list = page->findChild<QListWidget *>("lstAnswers");
    QCOMPARE(list->count(), 2);
    // The newest answer comes first: item 0 is the second answer, numbered 2.
    QVERIFY(list->item(0)->text().startsWith("2. Incorrect"));
    QVERIFY(list->item(1)->text().startsWith("1. Correct"));
}

QTEST_MAIN(TestPages)
#include "tst_pages.moc"
