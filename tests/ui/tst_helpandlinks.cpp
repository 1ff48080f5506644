/*
 * Checks the help actions, the about page's links and the help window that shows the HTML help
 * books. Tests of the main window go through WindowFixture, which records each request to open
 * something as a string in desktopOpened ("help <path>", "url <address>", "document <path>") and
 * each error box in boxes.errors. The program folder is pointed at a temporary directory, so the
 * tests control whether the license file exists and where help is looked for. Other tests read the
 * books from the folder named by HALVEX_HELP_FOLDER and check their sections, links, pictures and
 * colours with regular expressions. The help window tests build a HelpWindow directly, call
 * showBook, and check its contents list, text, focus and scrolling; two small helper classes count
 * paint events and picture loads.
 */
#include "language/OwnTexts.h"
#include "product/ProductInfo.h"
#include "tests/support/WindowFixture.h"
#include "ui/pages/AboutPage.h"
#include "ui/pages/HelpPage.h"
#include "ui/window/HelpPictures.h"
#include "ui/window/HelpWindow.h"
#include "widgets/ClickableLabel.h"
#include "widgets/IndexedAction.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

class TestHelpAndLinks : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void helpOpensTheBookOfTheLanguage_data();
    void helpOpensTheBookOfTheLanguage();
    void helpInAnotherLanguageShowsThePage();
    void helpPageInFrench();
    void anotherLanguageToEnglishOnTheHelpPage();
    void websiteAndMail();
    void addressesWithoutAProgramToOpenThem();
    void licenseAgreement();
    void aboutPage();
    void helpWindowShowsTheBook_data();
    void helpWindowShowsTheBook();
    void helpBookIsPaintedOnce_data();
    void helpBookIsPaintedOnce();
    void helpPicturesAreReadWhenPainted_data();
    void helpPicturesAreReadWhenPainted();
    void booksHaveTheSameSections();
    void teacherSectionNamesEveryOption_data();
    void teacherSectionNamesEveryOption();
    void booksTakeTheirColoursFromThePalette_data();
    void booksTakeTheirColoursFromThePalette();
    void helpWindowSaysWhatIsMissing_data();
    void helpWindowSaysWhatIsMissing();
    void helpWindowClosesFromTheKeyboard_data();
    void helpWindowClosesFromTheKeyboard();
    void helpContentsFromTheKeyboard();
    void helpShownAgainIsTheBookAtItsStart_data();
    void helpShownAgainIsTheBookAtItsStart();

private:
    void openIn(const QString &storedLanguage);
    QString currentPage() const { return m_fixture.window->pcABGDetails()->currentWidget()->objectName(); }
    int arrowOf(const char *action) const { return m_fixture.child<IndexedAction>(action)->imageIndex(); }

    ClickableLabel *link(const char *name) const { return m_fixture.onPage<AboutPage, ClickableLabel>(name); }

    WindowFixture m_fixture;
    // Declared after m_fixture, so the fixture already exists when this reference is bound to its
    // list of desktop requests.
    QStringList &m_opened = m_fixture.desktopOpened;
    // One temporary folder serves every test and is removed with the test object; cleanup
    // therefore deletes any License.txt a test wrote there.
    QTemporaryDir m_programFolder;
};

void TestHelpAndLinks::init()
{
    QVERIFY(m_fixture.open());
    // Set after open, because each open makes a new window; openIn repeats this step for the same
    // reason.
    m_fixture.window->setProgramFolder(m_programFolder.path());
}

void TestHelpAndLinks::cleanup()
{
    m_fixture.forgetSettings();
    QFile::remove(m_programFolder.filePath("License.txt"));
}

void TestHelpAndLinks::openIn(const QString &storedLanguage)
{
    // The window is closed before the language is stored, so that the next open reads it; the
    // value is stored exactly as given, e.g. "french" or "GERMAN".
    m_fixture.close();
    WindowFixture::store("AppSettings/Language", storedLanguage);
    QVERIFY(m_fixture.open());
    m_fixture.window->setProgramFolder(m_programFolder.path());
}

void TestHelpAndLinks::helpOpensTheBookOfTheLanguage_data()
{
    // An empty stored language means nothing is stored; an empty action means no language is
    // chosen from the side bar.
    QTest::addColumn<QString>("stored");         // empty: nothing, as at a first start
    QTest::addColumn<QString>("languageAction"); // empty: none
    QTest::addColumn<QString>("book");
    QTest::newRow("English") << ""
                             << ""
                             << "Help/HALVEX.html";
    QTest::newRow("French") << ""
                            << "alBarFrench"
                            << "Help/HALVEX-fr.html";
    // The stored value in small letters still selects the French book.
    QTest::newRow("French stored in small letters") << "french"
                                                    << ""
                                                    << "Help/HALVEX-fr.html";
}

void TestHelpAndLinks::helpOpensTheBookOfTheLanguage()
{
    QFETCH(QString, stored);
    QFETCH(QString, languageAction);
    QFETCH(QString, book);
    if (!stored.isEmpty())
        openIn(stored);
    if (!languageAction.isEmpty())
        m_fixture.child<QAction>(languageAction)->trigger();
    // The Print page is shown first, so that the checks below prove a Help that opens a book
    // leaves the current page, and its arrow, where they were.
    m_fixture.child<QAction>("alBarABGPrint")->trigger();
    m_fixture.child<QAction>("alBarABGHelp")->trigger();
    // Exactly one request is made, and its path lies in the Help subfolder of the program folder.
    QCOMPARE(m_opened, QStringList{"help " + m_programFolder.filePath(book)});
    QCOMPARE(currentPage(), QString("tsPrint"));
    QCOMPARE(arrowOf("alBarABGPrint"), 1);
    QCOMPARE(arrowOf("alBarABGHelp"), -1);
}

void TestHelpAndLinks::helpInAnotherLanguageShowsThePage()
{
    // With no book in the stored language, Help opens nothing and shows its in-window page
    // instead, whose text is still in English.
    openIn("GERMAN"); // no book is written in it
    m_fixture.child<QAction>("alBarABGHelp")->trigger();
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(currentPage(), QString("tsHelp"));
    QCOMPARE(arrowOf("alBarABGHelp"), 1);
    QCOMPARE(m_fixture.child<QLabel>("lblHelp2")->text(), QString("Click the Analyze button"));
}

void TestHelpAndLinks::helpPageInFrench()
{
    m_fixture.child<QAction>("alBarFrench")->trigger();
    // Shows the help page after the language switch, so its labels carry the French texts.
    m_fixture.window->page<HelpPage>();
    QCOMPARE(m_fixture.child<QLabel>("lblHelp2")->text(),
             QString(" dans le prochain domaine. Appuyez sure le bouton analyse"));
    QCOMPARE(m_fixture.child<QLabel>("lblABGTeacher")->text(), QString("Professeur Arteriel:"));
}

void TestHelpAndLinks::anotherLanguageToEnglishOnTheHelpPage()
{
    openIn("GERMAN");
    m_fixture.child<QAction>("alBarABGHelp")->trigger();
    m_fixture.child<QAction>("alBarEnglish")->trigger();
    QCOMPARE(currentPage(), QString("tsHelp"));
    QCOMPARE(m_fixture.child<QLabel>("lblHelpHeader")->text(), QString("Designed for teaching purposes only"));
    // The five step labels must be numbered in order: "1. " on lblGenerate, up to "5. " on
    // lblStats.
    const QStringList steps{"lblGenerate", "lblChose", "lblAnalyze", "lblSuccessRate", "lblStats"};
    for (int i = 0; i < steps.size(); ++i)
        QVERIFY(m_fixture.child<QLabel>(steps[i])->text().startsWith(QString::number(i + 1) + ". "));
    // Now that English is chosen, the same action opens the English book instead of showing the
    // page.
    m_fixture.child<QAction>("alBarABGHelp")->trigger();
    QCOMPARE(m_opened.size(), 1);
    QVERIFY(m_opened[0].startsWith("help "));
}

void TestHelpAndLinks::websiteAndMail()
{
    // The website action both shows the about page and opens the site, which is why the site
    // appears twice below, once for the action and once for the label click; its own arrow stays
    // at -1.
    m_fixture.child<QAction>("alBarABGWebsite")->trigger();
    QTest::mouseClick(link("lblWebsite"), Qt::LeftButton);
    QTest::mouseClick(link("lblEmailSales"), Qt::LeftButton);
    QTest::mouseClick(link("lblEmailSupport"), Qt::LeftButton);
    // "mailTo:" as written; a URL's scheme knows no case, and Qt writes it in small letters.
    QCOMPARE(m_opened, (QStringList{"url http://" HALVEX_WEBSITE, "url http://" HALVEX_WEBSITE,
                                    "url mailto:" HALVEX_SALES_EMAIL, "url mailto:" HALVEX_SUPPORT_EMAIL}));
    QCOMPARE(currentPage(), QString("tsHelpAbout"));
    QCOMPARE(arrowOf("alBarABGWebsite"), -1);
}

void TestHelpAndLinks::addressesWithoutAProgramToOpenThem()
{
    // With the fixture's desktop refusing every address, each open becomes an error box naming the
    // address as written, in the current language.
    m_fixture.desktopTakes = false;
    m_fixture.child<QAction>("alBarABGWebsite")->trigger();
    QCOMPARE(m_fixture.boxes.errors, QStringList{"No program of this desktop could open http://" HALVEX_WEBSITE "."});
    m_fixture.child<QAction>("alBarFrench")->trigger();
    QTest::mouseClick(link("lblEmailSupport"), Qt::LeftButton);
    // value(1) gives an empty string when there is no second error, so a missing box fails the
    // comparison instead of indexing out of range.
    QCOMPARE(m_fixture.boxes.errors.value(1),
             QString::fromUtf8("Aucun programme de ce bureau n'a pu ouvrir mailTo:" HALVEX_SUPPORT_EMAIL "."));
}

void TestHelpAndLinks::licenseAgreement()
{
    // With no License.txt in the program folder there is an error box and nothing is opened.
    QTest::mouseClick(link("lblLicenseAgreement"), Qt::LeftButton);
    QCOMPARE(m_fixture.boxes.errors,
             QStringList{"Unable to locate license file, please re-install Halvex to view license."});
    QVERIFY(m_opened.isEmpty());

    // An empty file is enough; the second click opens it as a document and adds no second error.
    QFile license(m_programFolder.filePath("License.txt"));
    QVERIFY(license.open(QIODevice::WriteOnly));
    license.close();
    QTest::mouseClick(link("lblLicenseAgreement"), Qt::LeftButton);
    QCOMPARE(m_opened, QStringList{"document " + m_programFolder.filePath("License.txt")});
    QCOMPARE(m_fixture.boxes.errors.size(), 1);
}

void TestHelpAndLinks::aboutPage()
{
    m_fixture.window->page<AboutPage>();
    QCOMPARE(m_fixture.child<QLabel>("lblCopyright")->text(), QString("Legal Copyright: " HALVEX_COPYRIGHT));
    QCOMPARE(m_fixture.child<QLabel>("lblFileVersion")->text(), QString("File Version: " HALVEX_FILE_VERSION));
    // Guards against the two comparisons above passing with empty macro values.
    QVERIFY(QString(HALVEX_COPYRIGHT).size() > 0 && QString(HALVEX_FILE_VERSION).size() > 0);
    QCOMPARE(m_fixture.child<QLabel>("Image1")->pixmap().size(), QSize(302, 149));
    // Each link label must look like a link: underlined, 11 pixels, blue text and a pointing-hand
    // cursor.
    for (const char *name : {"lblWebsite", "lblEmailSales", "lblEmailSupport", "lblLicenseAgreement"}) {
        auto *link = m_fixture.child<ClickableLabel>(name);
        QVERIFY(link->font().underline());
        QCOMPARE(link->font().pixelSize(), 11);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
    QCOMPARE(m_fixture.child<ClickableLabel>("lblWebsite")->text(), QString(HALVEX_WEBSITE)); // without its scheme
}

namespace {

// The books, in the order of the languages that have one.
const char *const kBooks[] = {"HALVEX.html", "HALVEX-fr.html"};

// Books are read from HALVEX_HELP_FOLDER, not from the temporary program folder.
QString bookPath(const QString &book)
{
    return QDir(QStringLiteral(HALVEX_HELP_FOLDER)).filePath(book);
}

// Returns an empty string when the file cannot be opened; callers check for that before comparing.
QString bookText(const QString &book)
{
    QFile file(bookPath(book));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Collects the first capture group of every match, in text order; no match gives an empty list.
QStringList captured(const QString &text, const QString &pattern)
{
    QStringList found;
    for (auto match = QRegularExpression(pattern).globalMatch(text); match.hasNext();)
        found << match.next().captured(1);
    return found;
}

// Counts the events of one type that reach the objects it watches.
class EventCount : public QObject {
public:
    explicit EventCount(QEvent::Type type) : m_type(type) {}
    int seen = 0;

protected:
    // The bool comparison adds 0 or 1; returning false lets every event go on to the watched
    // object, so counting changes nothing.
    bool eventFilter(QObject *, QEvent *event) override
    {
        seen += event->type() == m_type;
        return false;
    }

private:
    QEvent::Type m_type;
};

// A document that counts the pictures it reads.
class PictureCountingBook : public QTextDocument {
public:
    int picturesRead = 0;

protected:
    // Counts image loads only, then lets the base class do the actual loading.
    QVariant loadResource(int type, const QUrl &name) override
    {
        picturesRead += type == QTextDocument::ImageResource;
        return QTextDocument::loadResource(type, name);
    }
};

} // namespace

void TestHelpAndLinks::helpWindowShowsTheBook_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("contentsName");
    QTest::addColumn<QString>("textName");
    QTest::addColumn<QString>("firstSection");
    QTest::addColumn<QString>("warning");
    QTest::newRow("English") << bookPath(kBooks[0]) << "ENGLISH"
                             << "Halvex Help"
                             << "Contents"
                             << "Help text"
                             << "Entering and analysing a blood gas"
                             << "Designed for teaching purposes only";
    QTest::newRow("French") << bookPath(kBooks[1]) << "FRENCH"
                            << "Aide de Halvex"
                            << "Sommaire"
                            << "Texte de l'aide"
                            << "Saisir et analyser un gaz du sang"
                            << QString::fromUtf8("Conçu pour l'enseignement seulement");
}

void TestHelpAndLinks::helpWindowShowsTheBook()
{
    QFETCH(QString, book);
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, contentsName);
    QFETCH(QString, textName);
    QFETCH(QString, firstSection);
    QFETCH(QString, warning);
    HelpWindow help;
    help.showBook(book, language.toStdString());
    QVERIFY(help.isVisible());
    QCOMPARE(help.windowTitle(), title);
    QCOMPARE(help.contents()->accessibleName(), contentsName);
    QCOMPARE(help.text()->accessibleName(), textName);
    // At least eight sections are listed, and the first must be the book's first section in that
    // language.
    QVERIFY(help.contents()->count() >= 8);
    QCOMPARE(help.contents()->item(0)->text(), firstSection);
    QVERIFY(help.text()->toPlainText().contains(warning));
    // A freshly shown book is scrolled to its top, where its contents are.
    QCOMPARE(help.text()->verticalScrollBar()->value(), 0); // at its contents
}

void TestHelpAndLinks::helpBookIsPaintedOnce_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << bookPath(kBooks[0]) << "ENGLISH";
    QTest::newRow("French") << bookPath(kBooks[1]) << "FRENCH";
}

void TestHelpAndLinks::helpBookIsPaintedOnce()
{
    QFETCH(QString, book);
    QFETCH(QString, language);
    HelpWindow help;
    EventCount paints(QEvent::Paint);
    // The filter is installed on the viewport before showBook, so the very first paint is counted.
    help.text()->viewport()->installEventFilter(&paints);
    help.showBook(book, language.toStdString());
    // Laid out, after its first frame, down to the picture wider than the text:
    // the horizontal bar comes, and takes the text's foot without painting it again.
    QTRY_VERIFY_WITH_TIMEOUT(help.text()->horizontalScrollBar()->isVisible(), 10000);
    QTest::qWait(200);
    QCOMPARE(paints.seen, 1);
}

void TestHelpAndLinks::helpPicturesAreReadWhenPainted_data()
{
    QTest::addColumn<QString>("picture");
    // Resolution is in dots per inch; 0 leaves the layout with no paint device.
    QTest::addColumn<int>("resolution"); // of the device the book is laid out for, 0 for none
    QTest::newRow("English") << "electrolytes.png" << 96;
    QTest::newRow("French") << "electrolytes-fr.png" << 96;
    QTest::newRow("denser device") << "electrolytes.png" << 127;
    QTest::newRow("no device") << "electrolytes.png" << 0;
}

void TestHelpAndLinks::helpPicturesAreReadWhenPainted()
{
    QFETCH(QString, picture);
    QFETCH(int, resolution);
    QImage device(10, 10, QImage::Format_ARGB32);
    // Converted to dots per metre: 96 dpi gives qRound(96 / 0.0254) = qRound(3779.5…) = 3780.
    device.setDotsPerMeterX(qRound(resolution / 0.0254));
    device.setDotsPerMeterY(qRound(resolution / 0.0254));
    const auto prepare = [&](PictureCountingBook &book) {
        if (resolution > 0)
            book.documentLayout()->setPaintDevice(&device);
        // Both documents resolve the picture's relative name against the English book's path, so
        // they find it beside the books.
        book.setBaseUrl(QUrl::fromLocalFile(bookPath(kBooks[0])));
    };
    const QString html = QStringLiteral("<p><img src=\"%1\"></p>").arg(picture);
    // plain has no HelpPictures and serves as the reference for size and for how many pictures are
    // read.
    PictureCountingBook plain;
    prepare(plain);
    plain.setHtml(html);
    PictureCountingBook book;
    prepare(book);
    // The HelpPictures object is attached to the layout before setHtml, so that it handles the
    // picture from the first layout on.
    new HelpPictures(book.documentLayout());
    book.setHtml(html);
    // Laid out where the layout's own handler puts it, which reads its pixels for it.
    QCOMPARE(book.size(), plain.size());
    QCOMPARE(plain.picturesRead, 1);
    QCOMPARE(book.picturesRead, 0);
    // Read when painted.
    QImage canvas(book.size().toSize(), QImage::Format_ARGB32);
    QPainter painter(&canvas);
    book.drawContents(&painter);
    QCOMPARE(book.picturesRead, 1);
}

void TestHelpAndLinks::booksHaveTheSameSections()
{
    const QString english = bookText(kBooks[0]);
    const QString sections = QStringLiteral(R"re(<h2 id="([^"]+)">)re");
    const QStringList ids = captured(english, sections);
    // The English book must have these four sections; its ids, in order, are the reference for
    // every book.
    for (const char *added : {"baseexcess", "electrolytes", "preferences", "class"})
        QVERIFY2(ids.contains(added), qPrintable(ids.join(' ')));
    for (const char *book : kBooks) {
        const QString text = bookText(book);
        QVERIFY2(!text.isEmpty(), book);
        QCOMPARE(captured(text, sections), ids);
        // The contents link every section, in order; every picture is beside the book.
        QCOMPARE(captured(text, QStringLiteral(R"re(<a href="#([^"]+)">)re")).mid(0, ids.size()), ids);
        // Picture names are relative, so each one must exist in the help folder itself.
        for (const QString &picture : captured(text, QStringLiteral(R"re(<img src="([^"]+)")re")))
            QVERIFY2(QFileInfo::exists(bookPath(picture)), qPrintable(picture));
    }
    QVERIFY(bookText(kBooks[1]).contains(QStringLiteral("<html lang=\"fr\">")));
}

void TestHelpAndLinks::teacherSectionNamesEveryOption_data()
{
    QTest::addColumn<QString>("book");
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << kBooks[0] << "ENGLISH";
    QTest::newRow("French") << kBooks[1] << "FRENCH";
}

void TestHelpAndLinks::teacherSectionNamesEveryOption()
{
    QFETCH(QString, book);
    QFETCH(QString, language);
    const QString text = bookText(book);
    const qsizetype start = text.indexOf(QStringLiteral("<h2 id=\"teacher\">"));
    QVERIFY(start >= 0);
    // Takes the text from the teacher heading to the next h2; when there is none, indexOf gives
    // -1, the length goes negative, and mid returns the rest of the text.
    const QString section = text.mid(start, text.indexOf(QStringLiteral("<h2 "), start + 1) - start);
    // The options as the teacher page names them, and the first answer alone scored.
    for (halvex::OwnText option :
         {halvex::OwnText::PracticeWeak, halvex::OwnText::RealisticCases, halvex::OwnText::WithElectrolytes}) {
        // Each caption is the teacher page's own text in the row's language, which the book must
        // show in bold.
        const std::string_view caption = halvex::ownText(option, language.toStdString());
        const QString bold = "<b>" + QString::fromUtf8(caption.data(), qsizetype(caption.size())) + "</b>";
        QVERIFY2(section.contains(bold), qPrintable(bold));
    }
    QVERIFY(!section.contains(QStringLiteral("Two options")));
}

void TestHelpAndLinks::booksTakeTheirColoursFromThePalette_data()
{
    QTest::addColumn<QString>("book");
    for (const char *book : kBooks)
        QTest::newRow(book) << QString::fromLatin1(book);
}

void TestHelpAndLinks::booksTakeTheirColoursFromThePalette()
{
    // A colour fixed for white paper reads poorly on a dark desktop: every colour
    // the book sets is one of the palette's, and none is set outside its style.
    QFETCH(QString, book);
    const QString text = bookText(book);
    QVERIFY(!text.isEmpty());
    // Forbids color=, bgcolor= and style= attributes anywhere, so every colour must come from the
    // one style block.
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral(R"re(\s(bg)?color=|\sstyle=)re"))), qPrintable(book));
    const QString style = captured(text, QStringLiteral(R"re(<style>([^<]*)</style>)re")).value(0);
    const QStringList colourValues =
        captured(style, QStringLiteral(R"re((?:color|background[a-z-]*|border[a-z-]*)\s*:\s*([^;}]*))re"));
    QVERIFY(!colourValues.isEmpty());
    for (const QString &value : colourValues) {
        QString rest = value;
        // After palette(...) references, numbers with optional px or pt, and the words solid, none
        // and collapse are removed, nothing may remain: "1px solid palette(mid)" leaves nothing
        // and passes, while "#fff" stays and fails.
        rest.remove(QRegularExpression(QStringLiteral(R"re(palette\([a-z-]+\))re")));
        rest.remove(QRegularExpression(QStringLiteral(R"re(\b(\d+(px|pt)?|solid|none|collapse)\b)re")));
        QVERIFY2(rest.trimmed().isEmpty(), qPrintable(book + ": " + value));
    }
}

void TestHelpAndLinks::helpWindowSaysWhatIsMissing_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cannot");
    QTest::addColumn<QString>("missing");
    QTest::newRow("English") << "ENGLISH"
                             << "The help cannot be shown"
                             << "is missing";
    QTest::newRow("French") << "FRENCH" << QString::fromUtf8("L'aide ne peut pas être affichée") << "est introuvable";
}

void TestHelpAndLinks::helpWindowSaysWhatIsMissing()
{
    QFETCH(QString, language);
    QFETCH(QString, cannot);
    QFETCH(QString, missing);
    HelpWindow help;
    // The temporary program folder holds no Help folder, so the window must say, in the row's
    // language, that the book is missing and name its path.
    help.showBook(m_programFolder.filePath("Help/HALVEX.html"), language.toStdString());
    QVERIFY(help.text()->toPlainText().contains(cannot));
    QVERIFY(help.text()->toPlainText().contains(missing));
    QVERIFY(help.text()->toPlainText().contains(m_programFolder.filePath("Help/HALVEX.html")));
    // A missing book leaves the contents list empty.
    QCOMPARE(help.contents()->count(), 0);
    // A page this short needs no scroll bar.
    QCOMPARE(help.text()->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QVERIFY(!help.text()->verticalScrollBar()->isVisible());
}

void TestHelpAndLinks::helpWindowClosesFromTheKeyboard_data()
{
    QTest::addColumn<QKeyCombination>("keys");
    QTest::newRow("Escape") << QKeyCombination(Qt::Key_Escape);
    QTest::newRow("Ctrl+W") << QKeyCombination(Qt::ControlModifier, Qt::Key_W);
}

void TestHelpAndLinks::helpWindowClosesFromTheKeyboard()
{
    QFETCH(QKeyCombination, keys);
    HelpWindow help;
    // Called without a language; the checks below expect the English names.
    help.showBook(HALVEX_HELP_BOOK);
    // Waiting until the window is active makes sure the key events reach it.
    QVERIFY(QTest::qWaitForWindowActive(&help));
    // A window, its parts named, as a screen reader meets them.
    QCOMPARE(QAccessible::queryAccessibleInterface(&help)->role(), QAccessible::Window);
    QCOMPARE(help.contents()->accessibleName(), QString("Contents"));
    QCOMPARE(help.text()->accessibleName(), QString("Help text"));
    // The keys are sent to the text, so closing must work from inside the text and not only from
    // the contents list.
    help.text()->setFocus();
    QTest::keyClick(help.text(), keys.key(), keys.keyboardModifiers());
    QVERIFY(!help.isVisible());
}

void TestHelpAndLinks::helpContentsFromTheKeyboard()
{
    HelpWindow help;
    help.showBook(HALVEX_HELP_BOOK);
    QVERIFY(QTest::qWaitForWindowActive(&help));
    // The window opens on its contents, at the first section, chosen.
    QListWidget *contents = help.contents();
    QVERIFY(contents->hasFocus());
    QCOMPARE(contents->currentRow(), 0);
    QVERIFY(contents->currentItem()->isSelected());
    // Down and Enter go to the next section; Tab to the text, and back, keeps the section.
    QTest::keyClick(contents, Qt::Key_Down);
    QTest::keyClick(contents, Qt::Key_Return);
    // Down then Return must scroll the text to the second section, away from its top.
    QVERIFY(help.text()->verticalScrollBar()->value() > 0);
    QTest::keyClick(contents, Qt::Key_Tab);
    QVERIFY(help.text()->hasFocus());
    contents->setFocus(Qt::BacktabFocusReason); // the text's own Tab goes from link to link
    QVERIFY(contents->hasFocus());
    // The row chosen before Tab stays chosen after focus comes back.
    QCOMPARE(contents->currentRow(), 1);
    QVERIFY(contents->currentItem()->isSelected());
}

void TestHelpAndLinks::helpShownAgainIsTheBookAtItsStart_data()
{
    QTest::addColumn<QString>("meanwhile"); // a page followed in the window before it was closed
    // An empty string means only a section is read before closing; otherwise the text also follows
    // another file.
    QTest::newRow("a section read") << QString();
    QTest::newRow("another page followed") << QStringLiteral(HALVEX_HELP_FOLDER "/HALVEX-fr.html");
}

void TestHelpAndLinks::helpShownAgainIsTheBookAtItsStart()
{
    QFETCH(QString, meanwhile);
    HelpWindow help;
    help.showBook(HALVEX_HELP_BOOK);
    QVERIFY(QTest::qWaitForWindowActive(&help));
    // The first showing's text and section count are kept to compare with the second showing.
    const QString book = help.text()->toPlainText();
    const int sections = help.contents()->count();
    QTest::keyClick(help.contents(), Qt::Key_Down);
    QTest::keyClick(help.contents(), Qt::Key_Return);
    QVERIFY(help.text()->verticalScrollBar()->value() > 0);
    if (!meanwhile.isEmpty())
        help.text()->setSource(QUrl::fromLocalFile(meanwhile));
    // Escape on the contents list hides the window; the same object is then shown again.
    QTest::keyClick(help.contents(), Qt::Key_Escape);
    QVERIFY(!help.isVisible());

    help.showBook(HALVEX_HELP_BOOK);
    QVERIFY(QTest::qWaitForWindowActive(&help));
    QCOMPARE(help.text()->toPlainText(), book);
    QCOMPARE(help.contents()->count(), sections);
    QCOMPARE(help.text()->verticalScrollBar()->value(), 0);
    // As at the first opening: on the contents, at the first section, chosen.
    QTRY_VERIFY(help.contents()->hasFocus());
    QCOMPARE(help.contents()->currentRow(), 0);
}

QTEST_MAIN(TestHelpAndLinks)
#include "tst_helpandlinks.moc"
