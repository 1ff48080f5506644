#pragma once

// The page stack of the details area (pcABGDetails) and the switch between
// its pages: a host for each page of the side-bar table, in the order of its
// rows; each page's content, made the first time it is shown or asked for and
// named as its item; the arrow at the item of the page shown. The page
// restored from the settings is made once the window's first frame is painted.

#include "ui/pages/Page.h"
#include "ui/pages/PageContext.h"

#include <QObject>

#include <array>

class PageWidget;
class QStackedWidget;
class QWidget;
class SideBarItems;

class PageStack : public QObject {
    Q_OBJECT

public:
    PageStack(PageContext &context, SideBarItems &sideBar, QObject *parent);

    QStackedWidget *widget() const { return m_stack; }
    // The page's content, made if need be.
    PageWidget *content(Page page);
    // The page's content if it has been made, else none.
    PageWidget *made(Page page) const { return m_contents[index(page)]; }
    Page current() const;
    // The page's host on top, as the settings restore it; its content waits for the first frame.
    void setCurrent(Page page);

    // A page the user asked for: shown, and the focus in it, so that a screen reader says where it went.
    void goToPage(Page page);
    // The page shown told to a screen reader as the one chosen, wherever the arrow stands.
    void showPageChosen();
    // Each page made so far named as its item, in the language in force.
    void namePages();
    // The page on top, as restored, is made and shown after the window's next frame.
    void showAfterFirstFrame();

signals:
    // The frame showAfterFirstFrame waited for is painted; said before the page is made.
    void firstFramePainted();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static std::size_t index(Page page) { return static_cast<std::size_t>(page); }
    // The item's handler: the page shown, the arrow at its item.
    void showPage(Page page);
    void switchPage(Page page);
    void showRestoredPage();

    PageContext &m_context;
    SideBarItems &m_sideBar;
    QStackedWidget *m_stack;
    std::array<QWidget *, kBarActionCount> m_hosts{};
    std::array<PageWidget *, kBarActionCount> m_contents{};
    bool m_restoredPagePending = false; // until the first frame is painted or a page is chosen
};
