#include "ui/window/MainForm.h"

#include "resources/artwork/Artwork.h"
#include "ui/input/AbgInputPanel.h"
#include "ui/pages/PageWidget.h"
#include "ui/platform/ModuleReportRunner.h"
#include "ui/platform/QtDesktop.h"
#include "ui/platform/QtFileDialogs.h"
#include "ui/window/ElectrolytesSession.h"
#include "ui/window/PracticeSession.h"
#include "ui/window/WindowSession.h"
#include "widgets/AccessibleInterfaces.h"
#include "widgets/Announcer.h"
#include "widgets/Hints.h"
#include "widgets/ImageList.h"
#include "widgets/IndexedAction.h"
#include "widgets/NumericSpinField.h"
#include "widgets/SideBar.h"
#include "widgets/SideBarGroup.h"
#include "widgets/StatusHints.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace {

constexpr QSize kDesignedClientSize{807, 498};
constexpr int kTitleHeight = 49;
constexpr int kSideBarWidth = 185;
constexpr int kStatusHeight = 19;
constexpr int kInputPanelHeight = 188;
// What the side bar needs to show every group expanded.
constexpr int kSideBarHeight = [] {
    int groupHeights = 0;
    for (const BarGroupRow &row : kBarGroups)
        groupHeights += barGroupHeight(row.group);
    return SideBar::heightFor(groupHeights, kBarGroupCount);
}();
// The window opens no taller than this: past it, the side bar scrolls.
constexpr int kTallestOpening = 600;
// The body as designed, taller where the items added to the side bar need it,
// up to the tallest opening.
constexpr int kBodyHeight = std::clamp(kSideBarHeight, kDesignedClientSize.height() - kTitleHeight - kStatusHeight,
                                       kTallestOpening - kTitleHeight - kStatusHeight);
constexpr QSize kClientSize{kDesignedClientSize.width(), kTitleHeight + kBodyHeight + kStatusHeight};
// The room the pages were designed for; a smaller details area scrolls them.
// Their content leaves room at the right for a scroll bar, so a window only
// too short scrolls them up and down, not sideways.
constexpr int kScrollBarRoom = 20;
constexpr QSize kLeastPagesSize{kDesignedClientSize.width() - kSideBarWidth - 2 - kScrollBarRoom,
                                kDesignedClientSize.height() - kTitleHeight - kStatusHeight - kInputPanelHeight - 2};
// The input panel's controls are placed for its designed width; a narrow window
// takes the few pixels it lacks from the side bar, down to this width.
constexpr int kInputPanelWidth = kDesignedClientSize.width() - kSideBarWidth;
constexpr int kNarrowestSideBar = 170;
// Small enough for a 1600 x 900 screen at twice the size, with room for the frame.
constexpr QSize kMinimumClientSize{kNarrowestSideBar + kInputPanelWidth,
                                   kTitleHeight + kInputPanelHeight + 100 + kStatusHeight};

constexpr std::array<artwork::GroupIcon, kBarGroupCount> kGroupIcons{artwork::GroupIcon::Abg, artwork::GroupIcon::Units,
                                                                     artwork::GroupIcon::Language};

} // namespace

TfrmMain::TfrmMain(MessageBoxes &boxes, halvex::SeedSource seeds, QWidget *parent)
    : QMainWindow(parent)
    , m_seams{boxes, std::make_unique<QtDesktop>(this), std::make_unique<QtFileDialogs>(this), nullptr,
              QCoreApplication::applicationDirPath()}
    , m_session(new WindowSession(std::move(seeds), this))
    , m_electrolytes(new ElectrolytesSession(*m_session, this))
    , m_practice(new PracticeSession(*m_session, *m_electrolytes, this))
    , m_context{*m_session, m_seams, *m_electrolytes, *m_practice}
    , m_images(std::make_unique<ImageList>(QSize(16, 16)))
    , m_formSettings(QStringLiteral("frmMain"))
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
    setMinimumSize(kMinimumClientSize);
    resize(kClientSize);

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("pnlClient"));
    setCentralWidget(client);
    createTitleStrip(client);
    createMainArea(client);
    createSideBar(client);
    createStatusLine();
    placeAreas(kClientSize - QSize(0, kStatusHeight));
    client->installEventFilter(this);
    connectHandlers();
    restoreWindowSettings();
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

// The input panel over the details area, whose page stack is placed, not laid
// out: a layout would ask every page for its size hint while the window opens.
// Past the designed size the pages take the room; short of it they scroll.
void TfrmMain::createMainArea(QWidget *client)
{
    m_mainArea = new QWidget(client);
    m_mainArea->setObjectName(QStringLiteral("pnlMain"));
    m_input = new AbgInputPanel(m_context, m_mainArea);

    m_details = new QScrollArea(m_mainArea);
    m_details->setObjectName(QStringLiteral("pnlDetails"));
    m_details->setFrameStyle(QFrame::NoFrame);
    m_details->setWidgetResizable(true);
    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("pcABGDetails"));
    m_pages->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    m_pages->setMinimumSize(kLeastPagesSize);
    for (const PageRow &row : pageRows()) {
        auto *host = new QWidget;
        host->setObjectName(QString::fromLatin1(row.name));
        auto *layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
        m_pages->addWidget(host);
    }
    m_details->setWidget(m_pages);
    // A page's content is made when it is first shown (content()); the page
    // restored at start-up is made after the window's first frame.
    m_pages->installEventFilter(this);
}

void TfrmMain::createSideBar(QWidget *client)
{
    m_images->add(artwork::tickMarker());
    m_images->add(artwork::arrowMarker());
    // A window shorter than the expanded groups scrolls the side bar.
    m_sideBarArea = new QScrollArea(client);
    m_sideBarArea->setObjectName(QStringLiteral("pnlSideBar"));
    m_sideBarArea->setFrameStyle(QFrame::NoFrame);
    m_sideBarArea->setWidgetResizable(true);
    m_sideBarArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_sideBar = new SideBar;
    m_sideBar->setMinimumHeight(kSideBarHeight);
    m_sideBarArea->setWidget(m_sideBar);

    for (const BarGroupRow &row : kBarGroups) {
        SideBarGroup *group = m_sideBar->addGroup(QString::fromLatin1(row.name), QString::fromLatin1(row.caption),
                                                  artwork::groupIcon(kGroupIcons[static_cast<std::size_t>(row.group)]));
        group->setExpandedHeight(barGroupHeight(row.group));
        m_groups[static_cast<std::size_t>(row.group)] = group;
    }
    m_groups[static_cast<std::size_t>(BarGroup::Abg)]->setToolTipsShown(true);

    for (const BarActionRow &row : kBarActions) {
        auto *action = new IndexedAction(QString::fromUtf8(row.caption), *m_images, this);
        action->setObjectName(QString::fromLatin1(row.action));
        action->setImageIndex(row.designedImage);
        setHint(action, QString::fromUtf8(row.hint));
        // Every item marks a choice (a page, a unit, a language) but the web site, which is an address.
        const SideBarItem::Kind kind =
            row.id == BarAction::Website ? SideBarItem::Kind::Link : SideBarItem::Kind::Choice;
        m_groups[static_cast<std::size_t>(row.group)]->addItem(action, QString::fromLatin1(row.item), kind,
                                                               row.shown != Shown::Hidden,
                                                               QString::fromUtf8(row.itemCaption));
        m_actions[static_cast<std::size_t>(row.id)] = action;
    }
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
    for (const PageRow &row : pageRows()) {
        IndexedAction *pageAction = action(row.action);
        connect(pageAction, &QAction::triggered, this, [this, page = row.page] { goToPage(page); });
        QList<QKeySequence> keys = QKeySequence::keyBindings(row.desktopKeys);
        if (row.keys != QKeyCombination() && !keys.contains(QKeySequence(row.keys)))
            keys.append(QKeySequence(row.keys));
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
        connect(action(which), &QAction::triggered, this, handler);

    // What the keyboard reaches in a scrolled area is scrolled into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        for (QScrollArea *area : {m_sideBarArea, m_details})
            if (now && area->widget()->isAncestorOf(now))
                area->ensureWidgetVisible(now);
    });
    connect(m_session, &WindowSession::pageRequested, this, &TfrmMain::goToPage);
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
    Pane *page = content(static_cast<Page>(m_pages->currentIndex()));
    const std::array<QWidget *, 3> places{m_input, page, m_sideBar};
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

void TfrmMain::setDesktop(std::unique_ptr<Desktop> desktop)
{
    m_seams.desktop = std::move(desktop);
}

void TfrmMain::FormKeyPress()
{
    focusNextChild();
}

// The frame follows the window's size: the title strip spans it, the side bar
// and the pages take its height, and the pages its width. `client` is the
// central widget's size, the window's without the status line.
void TfrmMain::placeAreas(QSize client)
{
    const int sideBarWidth = std::clamp(client.width() - kInputPanelWidth, kNarrowestSideBar, kSideBarWidth);
    const int bodyHeight = client.height() - kTitleHeight;
    const int mainWidth = client.width() - sideBarWidth;
    m_titleStrip->setGeometry(0, 0, client.width(), kTitleHeight);
    m_title->setGeometry(2, 2, client.width() - 4, kTitleHeight - 4);
    m_sideBarArea->setGeometry(0, kTitleHeight, sideBarWidth, bodyHeight);
    m_mainArea->setGeometry(sideBarWidth, kTitleHeight, mainWidth, bodyHeight);
    m_input->setGeometry(0, 0, mainWidth, kInputPanelHeight);
    m_details->setGeometry(0, kInputPanelHeight, mainWidth - 2, bodyHeight - kInputPanelHeight - 2);
}
