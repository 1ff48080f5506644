/*
 * Binds the side-bar groups, the current page and each page item's marker image to named form
 * settings. Each binding has a default, a getter, and a setter that may refuse a value. Restoring
 * applies the bindings and then places the window, while saving writes the normal geometry, the
 * maximised state and the screen size. The bindings capture the side bar's groups and actions and
 * the page stack, so these must outlive the settings.
 */
#include "ui/window/WindowFormSettings.h"

#include "settings/FormSettings.h"
#include "ui/window/PageStack.h"
#include "ui/window/SideBarItems.h"
#include "ui/window/WindowPlacement.h"
#include "widgets/IndexedAction.h"
#include "widgets/SideBarGroup.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

namespace {

void bindSideBarAndPages(FormSettings &settings, const SideBarItems &sideBar, PageStack &pages)
{
    for (SideBarGroup *group : sideBar.groups()) {
        // The key is the group's object name plus ".Collapsed", such as barABG.Collapsed, and the
        // default false leaves groups expanded.
        settings.bind({group->objectName() + QStringLiteral(".Collapsed"), FormSettings::Kind::Boolean, false,
                       [group] { return QVariant(group->isCollapsed()); },
                       [group](const QVariant &value) {
                           group->setCollapsed(value.toBool());
                           return true;
                       }});
    }
    settings.bind({QStringLiteral("pcABGDetails.ActivePage"), FormSettings::Kind::Text,
                   QString::fromLatin1(barAction(kDesignPage).page->name),
                   [&pages] { return QVariant(QString::fromLatin1(barAction(pages.current()).page->name)); },
                   [&pages](const QVariant &value) {
                       // An unknown stored name is refused and leaves the page set before binding.
                       const std::optional<Page> stored = pageNamed(value.toString().toStdString());
                       if (stored)
                           pages.setCurrent(*stored);
                       return stored.has_value();
                   }});
    for (const BarActionRow &row : barActions()) {
        if (!row.page)
            continue;
        IndexedAction *pageAction = sideBar.action(row.id);
        settings.bind({pageAction->objectName() + QStringLiteral(".ImageIndex"), FormSettings::Kind::Integer,
                       row.designedImage, [pageAction] { return QVariant(pageAction->imageIndex()); },
                       [pageAction](const QVariant &value) {
                           const int index = value.toInt();
                           // Only -1, 0 and 1 are accepted (kNoImage to kArrowImage), so a stored
                           // 2 is refused.
                           if (index < kNoImage || index > kArrowImage)
                               return false;
                           pageAction->setImageIndex(index);
                           return true;
                       }});
    }
}

} // namespace

void restoreWindowSettings(QMainWindow &window, FormSettings &settings, const SideBarItems &sideBar, PageStack &pages,
                           QSettings &store)
{
    // Set first so that a missing or refused ActivePage leaves the design's page current.
    pages.setCurrent(kDesignPage);
    bindSideBarAndPages(settings, sideBar, pages);
    const std::optional<WindowPlacement> stored = settings.restore(store);
    // The page restored is the one chosen, wherever the arrow stands: at a first
    // start the design puts it at ABG Teacher over the About page.
    pages.showPageChosen();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = window.size();
    const WindowPlacement placement =
        placeWindow(stored, size, window.minimumSize(), screen ? screen->availableGeometry() : QRect(QPoint(), size));
    window.resize(placement.size);
    window.move(placement.topLeft);
    if (placement.maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void saveWindowSettings(const QMainWindow &window, FormSettings &settings, QSettings &store)
{
    const QScreen *screen = window.screen();
    // The window's position is its frame's corner, as move() and every desktop take it.
    const QPoint frameOffset = window.frameGeometry().topLeft() - window.geometry().topLeft();
    const QRect normal = window.normalGeometry();
    settings.save(store, {normal.topLeft() + frameOffset, normal.size(), window.isMaximized()},
                  screen ? screen->size() : QSize());
}
