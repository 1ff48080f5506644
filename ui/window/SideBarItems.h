#pragma once

// The window's side bar, in the scroll area that holds it (pnlSideBar): a
// group a row of the groups' table, an item and its action a row of the
// side-bar table; the marker images at the items; the names of our own items
// in the language in force.

#include "ui/window/SideBarTable.h"

#include <array>
#include <memory>

class ImageList;
class IndexedAction;
class QObject;
class QScrollArea;
class QWidget;
class SideBar;
class SideBarGroup;
class WindowSession;

class SideBarItems {
public:
    // The actions belong to `actionsOwner`, the window, whose keys run them.
    SideBarItems(QWidget *parent, QObject *actionsOwner);
    ~SideBarItems();

    QScrollArea *area() const { return m_area; }
    SideBar *bar() const { return m_bar; }
    IndexedAction *action(BarAction which) const { return m_actions[static_cast<std::size_t>(which)]; }
    const std::array<SideBarGroup *, kBarGroupCount> &groups() const { return m_groups; }
    // The height that shows every group expanded.
    static int expandedHeight();

    // The marker image at an item (kNoImage: none), and the choice chosen while it shows one.
    void markChoice(BarAction which, int image);
    // The captions and descriptions of our own items in the language of the captions.
    void retranslate(const WindowSession &session);

private:
    std::unique_ptr<ImageList> m_images;
    QScrollArea *m_area;
    SideBar *m_bar;
    std::array<IndexedAction *, kBarActionCount> m_actions{};
    std::array<SideBarGroup *, kBarGroupCount> m_groups{};
};
