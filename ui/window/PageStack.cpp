/*
 * Holds the details area's stack of page hosts, one for each side-bar row that has a page, and
 * makes each page's content only when it is first needed. Side-bar items call goToPage. That
 * either lets the row's opensInstead hook handle the request or switches the stack, shows the
 * content and moves the arrow. A restored page is delayed: showAfterFirstFrame sets a pending flag
 * and watches for the stack's first paint, then a queued call shows the current page unless a
 * switch has already cleared the flag.
 */
#include "ui/window/PageStack.h"

#include "ui/pages/PageWidget.h"
#include "ui/window/SideBarItems.h"
#include "ui/window/SideBarTable.h"
#include "widgets/IndexedAction.h"

#include <QEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

PageStack::PageStack(PageContext &context, SideBarItems &sideBar, QObject *parent)
    : QObject(parent)
    , m_context(context)
    , m_sideBar(sideBar)
    , m_stack(new QStackedWidget)
{
    m_stack->setObjectName(QStringLiteral("pcABGDetails"));
    m_stack->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    for (const BarActionRow &row : barActions()) {
        if (!row.page)
            continue;
        // Hosts stay empty until content() fills them; m_hosts is indexed by row id, so current()
        // maps the stack's widget back to a page by its position there.
        auto *host = new QWidget;
        host->setObjectName(QString::fromLatin1(row.page->name));
        auto *layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
        m_stack->addWidget(host);
        m_hosts[index(row.id)] = host;
        connect(m_sideBar.action(row.id), &QAction::triggered, this, [this, page = row.id] { goToPage(page); });
    }
}

PageWidget *PageStack::content(Page page)
{
    PageWidget *&made = m_contents[index(page)];
    if (made)
        return made;
    QWidget *host = m_hosts[index(page)];
    made = barAction(page).page->make(m_context, host);
    host->layout()->addWidget(made);
    made->show(); // now, not when the event loop next runs: the focus may go into it at once
    made->retranslate();
    // Every made page is renamed, so the new one gets its item's text in the language in force.
    namePages();
    return made;
}

Page PageStack::current() const
{
    const auto shown = std::find(m_hosts.begin(), m_hosts.end(), m_stack->currentWidget());
    return static_cast<Page>(shown - m_hosts.begin());
}

void PageStack::setCurrent(Page page)
{
    m_stack->setCurrentWidget(m_hosts[index(page)]);
}

void PageStack::namePages()
{
    for (const BarActionRow &row : barActions()) {
        if (PageWidget *page = row.page ? made(row.id) : nullptr)
            page->setAccessibleName(m_sideBar.action(row.id)->text());
    }
}

void PageStack::showPage(Page page)
{
    const PageOfItem &shown = *barAction(page).page;
    // When the hook handles the request itself (returns true), the stack, the pending flag and the
    // arrows stay as they were.
    if (shown.opensInstead && shown.opensInstead(m_context))
        return;
    switchPage(page);
}

void PageStack::goToPage(Page page)
{
    showPage(page);
    // Focus goes in only if the switch happened, not when the hook opened something instead.
    if (current() == page)
        content(page)->enter(Qt::OtherFocusReason);
}

void PageStack::switchPage(Page page)
{
    setCurrent(page);
    // Cleared so that showRestoredPage does not call shown() a second time when the first frame
    // arrives.
    m_restoredPagePending = false;
    content(page)->shown();
    for (const BarActionRow &row : barActions()) {
        if (row.page)
            m_sideBar.markChoice(row.id, row.id == page ? kArrowImage : kNoImage);
    }
}

void PageStack::showPageChosen()
{
    for (const BarActionRow &row : barActions()) {
        if (row.page)
            m_sideBar.action(row.id)->setChosen(row.id == current());
    }
}

// The window's first frame holds the frame, the side bar and the input panel;
// the page the settings restored follows as soon as that frame is painted.
void PageStack::showAfterFirstFrame()
{
    m_restoredPagePending = true;
    m_stack->installEventFilter(this);
}

bool PageStack::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_stack && event->type() == QEvent::Paint) {
        // Removing the filter at once makes this happen only once; the queued call lets the paint
        // finish before the page is made.
        m_stack->removeEventFilter(this);
        emit firstFramePainted();
        QMetaObject::invokeMethod(this, &PageStack::showRestoredPage, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void PageStack::showRestoredPage()
{
    // Unless the user went to a page first.
    if (std::exchange(m_restoredPagePending, false))
        content(current())->shown();
}
