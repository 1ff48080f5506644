/*
 * Drives the real main window through a fixed script of clicks and key presses and has the
 * stopwatch time each one. Driver builds the window with recording message boxes, file dialogs and
 * progress store, so messages, file choices and answers stay in memory where the script can check
 * them. The script visits every page twice, then times the teacher's buttons, an electrolytes
 * reading, 500 scored answers, Review, language, units, help and printing. Modal dialogs are
 * answered by timers queued before the click that opens them. A widget that is missing or hidden
 * ends the process at once.
 */
#include "Interactions.h"

#include "engine/RandomSource.h"
#include "report/dialogs/ReportRunner.h"
#include "tests/support/RecordingFileDialogs.h"
#include "tests/support/RecordingMessageBoxes.h"
#include "tests/support/RecordingProgressStore.h"
#include "ui/pages/CategoryControls.h"
#include "ui/platform/ModuleReportRunner.h"
#include "ui/window/MainForm.h"
#include "ui/window/PracticeSession.h"
#include "ui/window/WindowSession.h"
#include "widgets/AccessibleInterfaces.h"
#include "widgets/Announcer.h"
#include "widgets/ReadableStyle.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// The side-bar items that show a page of the details area, in the order they stand.
constexpr const char *kPageItems[] = {"barABGTeacher",      "barABGStats",      "barABGExplain",
                                      "barABGElectrolytes", "barABGNormalVals", "barABGSamples",
                                      "barABGPrint",        "barABGPrefs",      "barABGHelpAbout"};

// Keeps the paths and stopwatch by reference, so the caller must keep both alive through run().
// Owns the window and the recording message boxes the window reports to.
class Driver {
public:
    Driver(const BenchPaths &paths, Stopwatch &stopwatch) : m_paths(paths), m_stopwatch(stopwatch) {}

    bool run();

private:
    // Searches only the main window's descendants by object name. An absent or hidden widget ends
    // the process with exit code 1, so no step ever times a click on nothing.
    QWidget *find(const char *name) const
    {
        QWidget *found = m_window->findChild<QWidget *>(QString::fromLatin1(name));
        if (!found || !found->isVisible()) {
            std::fprintf(stderr, "latency_bench: %s is not on the screen\n", name);
            std::exit(1);
        }
        return found;
    }
    void click(const char *name) const { QTest::mouseClick(find(name), Qt::LeftButton); }
    void measureClick(const std::string &interaction, const char *name)
    {
        m_stopwatch.measure(interaction, [&] { click(name); });
    }
    // Generate, a category ticked, Analyze: one scored answer, right when its number is odd.
    void scoredRound(int answer) const
    {
        click("btnGenerate");
        settle();
        // The category of the sample just generated. For an even answer, Normal is swapped for RA
        // and any other category for Normal, so the ticked box is never the right one. For
        // example, answer 4 with RA generated ticks Normal.
        auto category = m_window->practice().practice().teacher().generatedCategory().value();
        if (answer % 2 == 0)
            category = category == halvex::AbgCategory::Normal ? halvex::AbgCategory::RA : halvex::AbgCategory::Normal;
        auto *box = m_window->findChild<QCheckBox *>(categoryControlName(QStringLiteral("chk"), category));
        // Clicked 6 px in from the left edge, halfway down, rather than at the widget's centre
        // where QTest clicks by default.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        settle();
        click("btnAnalyze");
    }
    // Print, the output options answered by `answer` once they are shown.
    void print(const std::function<void(QDialog *)> &answer) const
    {
        // The watcher is queued before the click, so it is already pending when the options dialog
        // appears.
        whenModal("OutputOptionsDialog", answer);
        click("btnPrintABGs");
    }
    // Runs `answer` on the modal window of that name once the event loop shows it.
    static void whenModal(const char *name, const std::function<void(QDialog *)> &answer, int tries = 100000)
    {
        // Each attempt is a zero-delay timer that queues the next one. With the default 100000
        // tries, the process gives up after 100001 passes of the event loop. The lambda captures
        // by copy because it runs after whenModal has returned.
        QTimer::singleShot(0, [=] {
            auto *modal = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (modal && modal->objectName() == QLatin1String(name))
                answer(modal);
            else if (tries > 0)
                whenModal(name, answer, tries - 1);
            else {
                std::fprintf(stderr, "latency_bench: %s was never shown\n", name);
                std::exit(1);
            }
        });
    }
    void closeHelp() const
    {
        // Help windows are searched among the top-level windows, which find() cannot reach.
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == QLatin1String("HelpWindow") && window->isVisible())
                QTest::keyClick(window, Qt::Key_Escape);
        settle();
    }
    void type(const char *name, const char *text) const
    {
        QWidget *field = find(name);
        field->setFocus();
        // Ctrl+A selects the field's current text so the typing replaces it. Tab then moves focus
        // away, so whatever the field does on losing focus happens before settling.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, QString::fromLatin1(text));
        QTest::keyClick(field, Qt::Key_Tab);
        settle();
    }

    const BenchPaths &m_paths;
    Stopwatch &m_stopwatch;
    RecordingMessageBoxes m_boxes;
    // The path the recording file dialogs hand back. m_fileAsked collects each time one was asked,
    // and the final check counts them.
    QString m_fileAnswer;
    QStringList m_fileAsked;
    std::unique_ptr<TfrmMain> m_window;
};

bool Driver::run()
{
    installAccessibleInterfaces();
    useReadableStyle();
    // The window is made only after the accessible interfaces and the style are in place.
    m_window = std::make_unique<TfrmMain>(m_boxes, halvex::countingSeeds(1));
    m_window->setProgramFolder(m_paths.programFolder);
    m_window->setFileDialogs(std::make_unique<RecordingFileDialogs>(&m_fileAnswer, &m_fileAsked));
    // Answers are kept in memory, not in the user's history.
    m_window->setProgressStore(std::make_unique<RecordingProgressStore>());
    TfrmMain *window = m_window.get();
    // Errors and information from the printing module go to the recording boxes, so the final
    // check counts them too. The language is read from the window's session at each call, not
    // fixed here.
    m_window->setReportRunner(std::make_unique<ModuleReportRunner>(
        window,
        ReportMessages{[this](const QString &text) { m_boxes.error(text); },
                       [this](const QString &text) { m_boxes.information(text); },
                       [window] { return window->session().presentation().language; }, &Announcer::announce},
        m_paths.printingModule));
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "latency_bench: the window was never shown\n");
        return false;
    }
    settle();

    // Nine items, each visited twice, give 18 timings named like "page barABGStats first" and
    // "page barABGStats again".
    for (const char *visit : {"first", "again"})
        for (const char *item : kPageItems)
            measureClick(std::string("page ") + item + " " + visit, item);

    click("barABGTeacher");
    measureClick("Generate", "btnGenerate");
    measureClick("Analyze", "btnAnalyze");
    measureClick("Why?", "btnWhy");
    click("barABGElectrolytes");
    settle();
    type("edtSodium", "140");
    type("edtChloride", "100");
    measureClick("electrolytes reading (Analyze)", "btnAnalyze");

    click("barABGTeacher");
    // Only the first and the 500th scored rounds are timed. Answers 2 to 499 build the 499-answer
    // history that the first Review visit shows.
    m_stopwatch.measure("scored round at answer 1", [this] { scoredRound(1); });
    for (int answer = 2; answer < 500; ++answer) {
        scoredRound(answer);
        settle();
    }
    measureClick("Review first visit (499 answers)", "barABGReview");
    click("barABGTeacher");
    m_stopwatch.measure("scored round at answer 500", [this] { scoredRound(500); });
    measureClick("Review later visit (500 answers)", "barABGReview");
    // The two clicks turn the wrong-only filter on and then off again, leaving Review as it was.
    m_stopwatch.measure("Review wrong only on", [this] {
        QTest::mouseClick(find("chkWrongOnly"), Qt::LeftButton, {}, QPoint(6, find("chkWrongOnly")->height() / 2));
    });
    m_stopwatch.measure("Review wrong only off", [this] {
        QTest::mouseClick(find("chkWrongOnly"), Qt::LeftButton, {}, QPoint(6, find("chkWrongOnly")->height() / 2));
    });
    // Set before Save, so the recorded dialog answers with a path in the scratch folder.
    m_fileAnswer = QDir(m_paths.scratch).filePath(QStringLiteral("review.csv"));
    measureClick("save Review CSV (file dialog recorded)", "btnSaveReview");

    click("barABGTeacher");
    measureClick("language French (500 answers)", "LanguageFrench");
    measureClick("language English (500 answers)", "LanguageEnglish");
    measureClick("unit kPa", "unitKPA");
    measureClick("unit mmHg", "unitmmHG");

    measureClick("ABG Help first", "barABGHelp");
    closeHelp();
    measureClick("ABG Help again", "barABGHelp");
    closeHelp();

    click("barABGPrint");
    settle();
    // Stops the stopwatch while the options dialog is still showing, then rejects it. The stop at
    // the end of measure() then finds nothing running, so the time ends at the dialog shown.
    const auto optionsShown = [this](QDialog *options) {
        settle();
        m_stopwatch.stop();
        options->reject();
    };
    // The first print loads the printing module. The second times the same dialog with the module
    // already loaded.
    m_stopwatch.measure("print options first (loads the printing module)", [&] { print(optionsShown); });
    m_stopwatch.measure("print options again", [&] { print(optionsShown); });
    type("spinABGCount", "100");
    // This print itself is not timed. Its answer starts the stopwatch inside the options dialog,
    // queues the preview's watcher, then accepts with Return. The timing therefore runs from
    // acceptance to the preview shown.
    print([this](QDialog *options) {
        settle();
        m_stopwatch.start("print preview of 100 (options accepted)");
        whenModal("ReportPreview", [this](QDialog *preview) {
            settle();
            m_stopwatch.stop();
            preview->reject();
        });
        QTest::keyClick(options, Qt::Key_Return);
    });
    settle();
    // One message box and one file dialog are the whole expected tally. Anything else prints every
    // recorded error and information, and the run fails.
    if (m_boxes.count() != 1 || m_fileAsked.size() != 1) {
        std::fprintf(stderr, "latency_bench: unexpected messages: %s\n",
                     qPrintable((m_boxes.errors + m_boxes.informations).join(QLatin1Char('\n'))));
        return false;
    }
    return true;
}

} // namespace

bool runInteractions(const BenchPaths &paths, Stopwatch &stopwatch)
{
    // A new Driver and window for each call; the window is destroyed on return.
    return Driver(paths, stopwatch).run();
}
