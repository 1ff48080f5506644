#include "ui/window/HelpWindow.h"

#include "language/OwnTexts.h"
#include "ui/window/HelpPictures.h"
#include "widgets/Contrast.h"
#include "widgets/QuietListWidget.h"

#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>

#include <vector>

namespace {

constexpr int kAnchorRole = Qt::UserRole;

QString said(halvex::OwnText which, std::string_view language)
{
    const std::string_view own = halvex::ownText(which, language);
    return QString::fromUtf8(own.data(), static_cast<qsizetype>(own.size()));
}

// Why the book cannot be shown: the reason's %1 is the file, its %2 what went wrong.
QString unreadable(std::string_view language, halvex::OwnText reason, const QString &path, const QString &why = {})
{
    const QString file = QStringLiteral("<b>%1</b>").arg(path.toHtmlEscaped());
    const QString sentence = said(reason, language).toHtmlEscaped();
    return QStringLiteral("<h2>%1</h2><p>%2</p><p>%3</p>")
        .arg(said(halvex::OwnText::HelpCannotBeShown, language).toHtmlEscaped(),
             why.isEmpty() ? sentence.arg(file) : sentence.arg(file, why.toHtmlEscaped()),
             said(halvex::OwnText::HelpReinstall, language).toHtmlEscaped());
}

// The books take their colours from the palette, their links the palette's link
// colour, which a desktop may choose poorly: on the palette's background each
// colour becomes the nearest shade of its hue that reads there.
void makeReadable(QTextDocument &document, const QColor &background)
{
    struct Run {
        int start;
        int end;
        QColor colour;
    };
    std::vector<Run> runs;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QBrush foreground = fragment.charFormat().foreground();
            if (foreground.style() == Qt::NoBrush)
                continue;
            const QColor readable = readableOn(foreground.color(), background);
            if (readable != foreground.color())
                runs.push_back({fragment.position(), fragment.position() + fragment.length(), readable});
        }
    }
    // Changed once read: a change may split the fragments being walked.
    QTextCursor cursor(&document);
    for (const Run &run : runs) {
        cursor.setPosition(run.start);
        cursor.setPosition(run.end, QTextCursor::KeepAnchor);
        QTextCharFormat colour;
        colour.setForeground(run.colour);
        cursor.mergeCharFormat(colour);
    }
}

} // namespace

HelpWindow::HelpWindow(QWidget *owner)
    : QMainWindow(owner)
    , m_contents(new QuietListWidget(this))
    , m_text(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    resize(820, 600);
    m_contents->setObjectName(QStringLiteral("helpContents"));
    m_text->setObjectName(QStringLiteral("helpText"));
    // The book's first frame comes before the end of its layout, which goes on
    // as it is read: a scroll bar that then comes covers the text's edge without
    // the text being painted again. Its pictures are placed from their files'
    // headers, their pixels read when they are first painted.
    m_text->viewport()->setAttribute(Qt::WA_StaticContents);
    new HelpPictures(m_text->document()->documentLayout());
    m_text->setOpenExternalLinks(true); // web and mail links go to the desktop; the book's own stay here

    auto *splitter = new QSplitter(this);
    splitter->addWidget(m_contents);
    splitter->addWidget(m_text);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({200, 620});
    setCentralWidget(splitter);
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &QWidget::close);

    // A link followed to another file replaces the book: it is read again when next asked for.
    connect(m_text, &QTextBrowser::sourceChanged, this, [this] { m_loaded.clear(); });
    connect(m_contents, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { m_text->scrollToAnchor(item->data(kAnchorRole).toString()); });
    connect(m_contents, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { m_text->scrollToAnchor(item->data(kAnchorRole).toString()); });
}

void HelpWindow::showBook(const QString &path, std::string_view language)
{
    const QString wanted = QStringLiteral("%1\n%2\n%3")
                               .arg(path, QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size())),
                                    m_text->palette().color(QPalette::Base).name());
    if (wanted != m_loaded) {
        // The book laid out once, at the width it is read at: the window at its
        // size, with the scroll bar a book longer than the window shows (a short
        // page loses it after, and is laid out again at little cost).
        show();
        m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        load(path, language);
        m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_loaded = wanted;
    } else {
        // As a book just read: no section chosen, the text at its top.
        m_contents->setCurrentItem(nullptr);
        m_contents->scrollToTop();
        m_text->verticalScrollBar()->setValue(0);
        m_text->horizontalScrollBar()->setValue(0);
    }
    m_text->moveCursor(QTextCursor::Start);
    m_text->ensureCursorVisible();
    show();
    raise();
    activateWindow();
}

void HelpWindow::load(const QString &path, std::string_view language)
{
    setWindowTitle(said(halvex::OwnText::HelpTitle, language));
    m_contents->setAccessibleName(said(halvex::OwnText::HelpContents, language));
    m_text->setAccessibleName(said(halvex::OwnText::HelpText, language));
    m_contents->clear();
    QFile file(path);
    if (!QFileInfo::exists(path)) {
        m_text->setHtml(unreadable(language, halvex::OwnText::HelpMissing, path));
    } else if (!file.open(QIODevice::ReadOnly)) {
        m_text->setHtml(unreadable(language, halvex::OwnText::HelpUnreadable, path, file.errorString()));
    } else {
        const QString html = QString::fromUtf8(file.readAll());
        m_text->setSearchPaths({QFileInfo(path).absolutePath()});
        m_text->document()->setBaseUrl(QUrl::fromLocalFile(path));
        m_text->setHtml(html);
        makeReadable(*m_text->document(), m_text->palette().color(QPalette::Base));
        // The contents: every section heading that carries an anchor.
        static const QRegularExpression sectionHeading(QStringLiteral(R"re(<h2 id="([^"]+)">(.*?)</h2>)re"));
        for (auto match = sectionHeading.globalMatch(html); match.hasNext();) {
            const QRegularExpressionMatch section = match.next();
            auto *item = new QListWidgetItem(section.captured(2), m_contents);
            item->setData(kAnchorRole, section.captured(1));
        }
    }
}
