#include "ui/window/MainForm.h"

#include "ui/input/AbgInputPanel.h"
#include "ui/pages/ControlCaptions.h"
#include "ui/pages/PageWidget.h"
#include "ui/platform/ModuleReportRunner.h"
#include "ui/platform/QtDesktop.h"
#include "ui/platform/QtFileDialogs.h"
#include "ui/platform/QtModalDialogs.h"
#include "ui/window/Addresses.h"
#include "ui/window/ElectrolytesSession.h"
#include "ui/window/FrameLayout.h"
#include "ui/window/PageStack.h"
#include "ui/window/PracticeSession.h"
#include "ui/window/SideBarItems.h"
#include "ui/window/WindowFormSettings.h"
#include "ui/window/WindowSession.h"
#include "widgets/AccessibleInterfaces.h"
#include "widgets/Announcer.h"
#include "widgets/IndexedAction.h"
#include "widgets/NumericSpinField.h"
#include "widgets/SideBar.h"
#include "widgets/StatusHints.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

// The language items and the catalogue key each stands for.
constexpr std::pair<BarAction, std::string_view> kLanguageItems[] = {
    {BarAction::English, halvex::kLanguageEnglish},
    {BarAction::French, halvex::kLanguageFrench},
    {BarAction::German, halvex::kLanguageGerman},
    {BarAction::Spanish, halvex::kLanguageSpanish},
};

} // namespace

TfrmMain::TfrmMain(MessageBoxes &boxes, halvex::SeedSource seeds, QWidget *parent)
    : QMainWindow(parent)
    , m_seams{boxes,
              std::make_unique<QtDesktop>(this),
              std::make_unique<QtFileDialogs>(this),
              std::make_unique<QtModalDialogs>(),
              nullptr,
              nullptr,
              QCoreApplication::applicationDirPath()}
    , m_session(new WindowSession(std::move(seeds), this))
    , m_electrolytes(new ElectrolytesSession(*m_session, this))
    , m_practice(new PracticeSession(*m_session, *m_electrolytes, this))
    , m_context{*m_session, m_seams, *m_electrolytes, *m_practice}
    , m_progress(m_seams, *m_session)
    , m_formSettings(QStringLiteral("frmMain"))
    , m_qtTexts(this)
{
    m_seams.reportRunner = std::make_unique<ModuleReportRunner>(
        this,
        ReportMessages{[this](const QString &text) { m_seams.boxes.error(text); },
                       [this](const QString &text) { m_seams.boxes.information(text); },
                       [this] { return m_session->presentation().language; }, &Announcer::announce},
        QDir(m_seams.programFolder).filePath(QStringLiteral(HALVEX_PRINTING_MODULE)));
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Halvex"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(12);
    setFont(arial);
    setMinimumSize(minimumClientSize());
    const QSize opening = openingClientSize(SideBarItems::expandedHeight());
    resize(opening);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("pnlClient"));
    setCentralWidget(client);
    createTitleStrip(client);
    // In the order the keyboard goes through them: the input panel, then the side bar.
    createMainArea(client);
    m_sideBar = std::make_unique<SideBarItems>(client, this);
    m_pages = new PageStack(m_context, *m_sideBar, this);
    m_pages->widget()->setMinimumSize(leastPagesSize());
    m_details->setWidget(m_pages->widget());
    createStatusLine();
    placeAreas(opening - QSize(0, kStatusHeight));
    client->installEventFilter(this);
    connectHandlers();
    restoreWindowSettings(*this, m_formSettings, *m_sideBar, *m_pages, m_session->store());
    m_input->retranslate();
    showLanguage();
}

TfrmMain::~TfrmMain()
{
    // FormDestroy: the statistics go with the window's practice, the generator with its session.
    // The fields lose the focus while they are destroyed, after this window has gone.
    m_input->edtPh()->setExitHandler(nullptr);
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

void TfrmMain::createTitleStrip(QWidget *client)
{
    auto *outer = new QFrame(client);
    m_titleStrip = outer;
    outer->setObjectName(QStringLiteral("Panel1"));
    outer->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    outer->setLineWidth(2);
    outer->setAutoFillBackground(true);
    // Both colours fixed, as designed: maroon on light blue on any desktop.
    QPalette palette = outer->palette();
    palette.setColor(QPalette::Window, QColor(214, 223, 247));
    palette.setColor(QPalette::WindowText, QColor(128, 0, 0));
    outer->setPalette(palette);

    auto *title = new QLabel(QStringLiteral("Arterial Blood Gas Analyzer"), outer);
    m_title = title;
    title->setObjectName(QStringLiteral("lblTitle"));
    title->setFrameStyle(QFrame::Panel | QFrame::Raised);
    title->setLineWidth(2);
    title->setAlignment(Qt::AlignCenter);
    QFont font = title->font();
    font.setPixelSize(32);
    title->setFont(font);
}

// The input panel over the details area, whose page stack (made with the side
// bar, whose items show its pages) is placed, not laid out: a layout would ask
// every page for its size hint while the window opens. Past the designed size
// the pages take the room; short of it they scroll.
void TfrmMain::createMainArea(QWidget *client)
{
    m_mainArea = new QWidget(client);
    m_mainArea->setObjectName(QStringLiteral("pnlMain"));
    m_input = new AbgInputPanel(m_context, m_mainArea);

    m_details = new QScrollArea(m_mainArea);
    m_details->setObjectName(QStringLiteral("pnlDetails"));
    m_details->setFrameStyle(QFrame::NoFrame);
    m_details->setWidgetResizable(true);
}

void TfrmMain::createStatusLine()
{
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("StatusBar1"));
    status->setSizeGripEnabled(false);
    status->setFixedHeight(kStatusHeight);
    m_statusLine = new QLabel(status);
    m_statusLine->setObjectName(QStringLiteral("StatusBar1Text"));
    status->addWidget(m_statusLine, 1);
    setStatusBar(status);
    new StatusHints(this, m_statusLine);
}

void TfrmMain::showAnswerCounted()
{
    const QString already = m_session->text(halvex::OwnText::AlreadyScored);
    const std::optional<WindowSession::Assessment> &assessment = m_session->assessment();
    if (assessment && assessment->verdict && !assessment->verdict->counted)
        m_statusLine->setText(already);
    else if (m_statusLine->text() == already)
        m_statusLine->clear();
}

void TfrmMain::connectHandlers()
{
    for (const BarActionRow &row : barActions()) {
        if (!row.page)
            continue;
        IndexedAction *pageAction = m_sideBar->action(row.id);
        QList<QKeySequence> keys = QKeySequence::keyBindings(row.page->desktopKeys);
        if (row.page->keys != QKeyCombination() && !keys.contains(QKeySequence(row.page->keys)))
            keys.append(QKeySequence(row.page->keys));
        if (!keys.isEmpty()) {
            pageAction->setShortcuts(keys);
            addAction(pageAction); // the window's: its keys work wherever the focus is in it
        }
    }
    const std::pair<BarAction, void (TfrmMain::*)()> handlers[] = {
        {BarAction::MmHg, &TfrmMain::alBarMMHGExecute},          {BarAction::Kpa, &TfrmMain::alBarKPaExecute},
        {BarAction::English, &TfrmMain::alBarEnglishExecute},    {BarAction::French, &TfrmMain::alBarFrenchExecute},
        {BarAction::German, &TfrmMain::alBarGermanExecute},      {BarAction::Spanish, &TfrmMain::alBarSpanishExecute},
        {BarAction::Website, &TfrmMain::alBarABGWebsiteExecute},
    };
    for (const auto &[which, handler] : handlers)
        connect(m_sideBar->action(which), &QAction::triggered, this, handler);

    // What the keyboard reaches in a scrolled area is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        for (QScrollArea *area : {m_sideBar->area(), m_details})
            if (now && area->widget()->isAncestorOf(now))
                area->ensureWidgetVisible(now);
    });
    connect(m_session, &WindowSession::pageRequested, m_pages, &PageStack::goToPage);
    // The progress history is opened, and what it found said, once the window is on the screen.
    connect(
        m_pages, &PageStack::firstFramePainted, this, [this] { m_progress.open(); }, Qt::QueuedConnection);
    connect(m_practice, &PracticeSession::answerRecorded, this,
            [this](const halvex::AnswerRecord &answer) { m_progress.record(answer); });
    connect(m_session, &WindowSession::unitChanged, this, &TfrmMain::showUnitTicks);
    connect(m_session, &WindowSession::languageChanged, this, &TfrmMain::showLanguage);
    connect(m_session, &WindowSession::assessmentChanged, this, &TfrmMain::showAnswerCounted);
    connect(m_session, &WindowSession::settingsNotWritten, this,
            [this](const QString &message) { m_seams.boxes.error(message); });

    // The window takes Enter before its controls do: as a shortcut of the
    // window, it comes before any control's own handling of the key.
    auto *enter = new QShortcut(this);
    enter->setObjectName(QStringLiteral("FormKeyPress"));
    enter->setKeys(
        {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter), QKeySequence(Qt::KeypadModifier | Qt::Key_Enter)});
    enter->setContext(Qt::WindowShortcut);
    connect(enter, &QShortcut::activated, this, &TfrmMain::FormKeyPress);

    // F6 and Shift+F6 go from place to place: a few keys from the fields to the answers and back.
    for (const auto &[keys, step] :
         {std::pair{QKeySequence(Qt::Key_F6), 1}, std::pair{QKeySequence(Qt::SHIFT | Qt::Key_F6), -1}}) {
        auto *places = new QShortcut(keys, this);
        places->setContext(Qt::WindowShortcut);
        connect(places, &QShortcut::activated, this, [this, step = step] { focusNextPlace(step); });
    }
}

void TfrmMain::focusNextPlace(int step)
{
    Pane *page = content(m_pages->current());
    const std::array<QWidget *, 3> places{m_input, page, m_sideBar->bar()};
    const QWidget *focus = QApplication::focusWidget();
    const auto here = std::find_if(places.begin(), places.end(),
                                   [focus](const QWidget *place) { return place->isAncestorOf(focus); });
    const int from = here == places.end() ? (step > 0 ? -1 : 0) : int(here - places.begin());
    QWidget *next = places[std::size_t((from + step + int(places.size())) % int(places.size()))];
    if (next == page)
        page->enter(Qt::ShortcutFocusReason);
    else if (QWidget *first = firstTabStop(next))
        first->setFocus(Qt::ShortcutFocusReason);
}

void TfrmMain::setReportRunner(std::unique_ptr<ReportRunner> runner)
{
    m_seams.reportRunner = std::move(runner);
}

void TfrmMain::setFileDialogs(std::unique_ptr<FileDialogs> dialogs)
{
    m_seams.fileDialogs = std::move(dialogs);
}

void TfrmMain::setModalDialogs(std::unique_ptr<ModalDialogs> dialogs)
{
    m_seams.dialogs = std::move(dialogs);
}

void TfrmMain::setProgressStore(std::unique_ptr<halvex::ProgressStore> store)
{
    m_seams.progress = std::move(store);
}

void TfrmMain::setDesktop(std::unique_ptr<Desktop> desktop)
{
    m_seams.desktop = std::move(desktop);
}

void TfrmMain::FormKeyPress()
{
    focusNextChild();
}

void TfrmMain::placeAreas(QSize central)
{
    const FrameAreas areas = frameAreas(central);
    m_titleStrip->setGeometry(areas.titleStrip);
    m_title->setGeometry(areas.title);
    m_sideBar->area()->setGeometry(areas.sideBar);
    m_mainArea->setGeometry(areas.main);
    m_input->setGeometry(areas.input);
    m_details->setGeometry(areas.details);
}

QStackedWidget *TfrmMain::pcABGDetails() const
{
    return m_pages->widget();
}

Page TfrmMain::pageShown() const
{
    return m_pages->current();
}

PageWidget *TfrmMain::content(Page page)
{
    return m_pages->content(page);
}

// The central widget's resizes place the frame's areas.
bool TfrmMain::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize)
        placeAreas(static_cast<QResizeEvent *>(event)->size());
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::alBarMMHGExecute()
{
    m_session->selectUnit(halvex::PressureUnit::MmHg);
}

void TfrmMain::alBarKPaExecute()
{
    m_session->selectUnit(halvex::PressureUnit::Kpa);
}

void TfrmMain::alBarEnglishExecute()
{
    m_session->selectLanguage(halvex::kLanguageEnglish);
}

void TfrmMain::alBarFrenchExecute()
{
    m_session->selectLanguage(halvex::kLanguageFrench);
}

void TfrmMain::alBarGermanExecute()
{
    m_session->selectLanguage(halvex::kLanguageGerman);
}

void TfrmMain::alBarSpanishExecute()
{
    m_session->selectLanguage(halvex::kLanguageSpanish);
}

void TfrmMain::alBarABGWebsiteExecute()
{
    openAddress(m_seams, *m_session, websiteAddress());
}

void TfrmMain::showUnitTicks()
{
    const bool mmHg = m_session->presentation().unit == halvex::PressureUnit::MmHg;
    m_sideBar->markChoice(BarAction::MmHg, mmHg ? kTickImage : kNoImage);
    m_sideBar->markChoice(BarAction::Kpa, mmHg ? kNoImage : kTickImage);
}

void TfrmMain::showLanguage()
{
    // The tick on the key in force: none for a stored language that is no key of the side bar.
    const std::string &language = m_session->presentation().language;
    for (const auto &[item, key] : kLanguageItems)
        m_sideBar->markChoice(item, key == language ? kTickImage : kNoImage);
    // The frame's captions; the pages and the input panel write their own.
    if (const std::optional<bool> french = m_session->frenchCaptions()) {
        writeCaptionSet(*this, *french, m_input->parentWidget());
        if (language == halvex::kLanguageEnglish || language == halvex::kLanguageFrench)
            m_qtTexts.use(*french);
    }
    m_sideBar->retranslate(*m_session);
    m_pages->namePages();
}

// The window's life: created with its window settings restored, shown once
// (the application settings loaded and applied, then saved), closed (the
// language and both kinds of settings saved), destroyed.

void TfrmMain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!std::exchange(m_shown, true))
        FormShow();
}

void TfrmMain::FormShow()
{
    m_practice->CreateCategoryStats();
    m_session->loadSettings();
    // The stored unit: a name other than mmHg's, in any letter case, is kPa; nothing stored is mmHg.
    const QString units = m_session->settings()[AppSetting::Units].text();
    if (units.isEmpty() || halvex::pressureUnitNamed(units.toStdString()) == halvex::PressureUnit::MmHg)
        alBarMMHGExecute();
    else
        alBarKPaExecute();
    m_session->applyStoredLanguage();
    m_input->applyStoredDecimals();
    m_session->saveSettings();
    // The page restored from the settings is shown after the first frame, as a switch to it would show it.
    m_pages->showAfterFirstFrame();
}

void TfrmMain::closeEvent(QCloseEvent *event)
{
    FormClose();
    QMainWindow::closeEvent(event);
}

void TfrmMain::FormClose()
{
    m_session->settings()[AppSetting::Language].setText(QString::fromStdString(m_session->presentation().language));
    m_session->settings().save(m_session->store());
    saveWindowSettings(*this, m_formSettings, m_session->store());
    m_session->checkStoreWritten();
}
