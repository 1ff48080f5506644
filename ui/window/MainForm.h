#pragma once

// The main window TfrmMain, a shell: the title strip, the side bar, the input
// panel over the page stack of the details area, and the status line; the
// page switch, what the side bar's own items do (units, languages, the web
// site), its life cycle and its settings. The side bar's items and the pages
// are made from the side-bar table (SideBarItems, PageStack); the pages and
// the input panel own their behaviour and meet only in the window's sessions (PageContext).

#include "engine/RandomSource.h"
#include "settings/FormSettings.h"
#include "ui/pages/PageContext.h"
#include "ui/window/ProgressRecorder.h"
#include "ui/window/QtTexts.h"
#include "ui/window/SideBarTable.h"

#include <QMainWindow>

#include <memory>
#include <optional>

class AbgInputPanel;
class PageStack;
class PageWidget;
class QFrame;
class QLabel;
class QScrollArea;
class QStackedWidget;
class ElectrolytesSession;
class PracticeSession;
class SideBarItems;
class WindowSession;

class TfrmMain : public QMainWindow {
    Q_OBJECT

public:
    // The seed source feeds the window's one generator (the clock, or a fixed sequence in tests).
    explicit TfrmMain(MessageBoxes &boxes, halvex::SeedSource seeds = halvex::clockSeed, QWidget *parent = nullptr);
    ~TfrmMain() override;

    AbgInputPanel *inputPanel() const { return m_input; }
    QStackedWidget *pcABGDetails() const;
    // The page on top of the page stack.
    Page pageShown() const;
    QLabel *statusLine() const { return m_statusLine; }
    WindowSession &session() const { return *m_session; }
    ElectrolytesSession &electrolytes() const { return *m_electrolytes; }
    PracticeSession &practice() const { return *m_practice; }

    // A page, made the first time it is shown or asked for.
    template <typename T>
    T *page()
    {
        return static_cast<T *>(content(T::kPage));
    }

    // Where the exercise sheet goes when printed: the output dialogs, or a test's recorder.
    void setReportRunner(std::unique_ptr<ReportRunner> runner);
    // What opens addresses, documents and the help: the desktop, or a test's recorder.
    void setDesktop(std::unique_ptr<Desktop> desktop);
    // What asks for a file to save into: Qt's file dialog, or a test's recorder.
    void setFileDialogs(std::unique_ptr<FileDialogs> dialogs);
    // What runs our own dialogs (the question export's choices): modally, or a test's recorder.
    void setModalDialogs(std::unique_ptr<ModalDialogs> dialogs);
    // Where scored answers are kept across sessions: the file at defaultProgressPath(), opened after the
    // window's first frame, or a test's store, given before the window is shown.
    void setProgressStore(std::unique_ptr<halvex::ProgressStore> store);
    // The folder that holds Help/ and License.txt: the program's own, unless a test says otherwise.
    void setProgramFolder(const QString &folder) { m_seams.programFolder = folder; }

    // Units and language, run by the side bar and at start-up.
    void alBarMMHGExecute();
    void alBarKPaExecute();
    void alBarEnglishExecute();
    void alBarFrenchExecute();
    void alBarGermanExecute();
    void alBarSpanishExecute();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The frame, in the order the constructor makes it.
    void createTitleStrip(QWidget *client);
    void createMainArea(QWidget *client);
    void createStatusLine();
    // The areas placed for the central widget's size.
    void placeAreas(QSize central);
    // An answer to a case already scored says so in the status line, until the next assessment.
    void showAnswerCounted();
    void connectHandlers();
    // The page's content, made if need be.
    PageWidget *content(Page page);
    // F6 and Shift+F6: the focus to the next or previous place of the window
    // (the input fields, the page shown, the side bar).
    void focusNextPlace(int step);

    // The side bar's own items.
    void alBarABGWebsiteExecute();
    // FormKeyPress: Enter moves to the next control, as Tab does.
    void FormKeyPress();
    void showUnitTicks();
    void showLanguage();

    // Life cycle and settings.
    void FormShow();
    void FormClose();

    Seams m_seams;
    WindowSession *m_session;
    ElectrolytesSession *m_electrolytes;
    PracticeSession *m_practice;
    PageContext m_context;
    ProgressRecorder m_progress;
    FormSettings m_formSettings;
    bool m_shown = false;

    QFrame *m_titleStrip = nullptr;
    QLabel *m_title = nullptr;
    QWidget *m_mainArea = nullptr;
    AbgInputPanel *m_input = nullptr;
    QScrollArea *m_details = nullptr;
    std::unique_ptr<SideBarItems> m_sideBar;
    PageStack *m_pages = nullptr;
    QLabel *m_statusLine = nullptr;
    QtTexts m_qtTexts;
};
