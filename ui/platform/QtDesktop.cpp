/*
 * Opens addresses and documents with QDesktopServices and shows help in one HelpWindow, made on
 * first use and reused after that.
 */
#include "ui/platform/QtDesktop.h"

#include "ui/window/HelpWindow.h"

#include <QDesktopServices>

QtDesktop::QtDesktop(QWidget *owner) : m_owner(owner) {}

QtDesktop::~QtDesktop()
{
    delete m_help;
}

bool QtDesktop::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void QtDesktop::openDocument(const QString &path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtDesktop::showHelp(const QString &path, std::string_view language)
{
    // The QPointer turns null if the window is deleted, and a new one is made then.
    if (!m_help)
        m_help = new HelpWindow(m_owner);
    m_help->showBook(path, language);
}
