#pragma once

// The help window: the help book's contents on the left, its text on the right;
// links are followed inside it. The focus entering the contents is at a section,
// the first unless one was chosen. A book that cannot be read says so in the window.
// Escape or Ctrl+W closes it. It speaks the language of the book it shows.
// A book is read and laid out once: shown again, in the same language and
// colours, it is the book already loaded, back at its start.

#include "language/Language.h"

#include <QMainWindow>

#include <string_view>

class QListWidget;
class QTextBrowser;

class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *owner = nullptr);

    // Loads the book, written in that language, and shows it at its contents.
    void showBook(const QString &path, std::string_view language = halvex::kLanguageEnglish);

    QListWidget *contents() const { return m_contents; }
    QTextBrowser *text() const { return m_text; }

private:
    // Reads the book into the text and its sections into the contents.
    void load(const QString &path, std::string_view language);

    QListWidget *m_contents;
    QTextBrowser *m_text;
    QString m_loaded; // the book the text holds, with its language and background; empty once it is left
};
