#pragma once

// What the main window keeps in its form settings: whether each group of the
// side bar is collapsed, the page shown (pcABGDetails.ActivePage), the marker
// image at each page's item, and the window's size, position and maximised
// state.

class FormSettings;
class PageStack;
class QMainWindow;
class QSettings;
class SideBarItems;

// Restores what the store holds; the window opens where `placeWindow` says.
void restoreWindowSettings(QMainWindow &window, FormSettings &settings, const SideBarItems &sideBar, PageStack &pages,
                           QSettings &store);
void saveWindowSettings(const QMainWindow &window, FormSettings &settings, QSettings &store);
