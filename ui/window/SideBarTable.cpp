/*
 * Holds the one table of side-bar rows and the lookups over it. Each row that shows a page carries
 * a PageOfItem built by pageOf. Its make function creates the page widget, and its optional
 * opensInstead hook lets an item act without switching pages, as ABG Help does with the help book.
 * Compile-time checks keep the rows in BarAction order and each page on the row it names.
 * barAction indexes by enum, pageNamed maps a stored object name back to a page, and
 * barGroupHeight grows each group by its added rows.
 */
#include "ui/window/SideBarTable.h"

#include "language/AsciiCase.h"
#include "product/ProductInfo.h"
#include "ui/pages/AboutPage.h"
#include "ui/pages/ElectrolytesPage.h"
#include "ui/pages/ExplanationPage.h"
#include "ui/pages/HelpPage.h"
#include "ui/pages/NormalValuesPage.h"
#include "ui/pages/PreferencesPage.h"
#include "ui/pages/PrintPage.h"
#include "ui/pages/ReviewPage.h"
#include "ui/pages/SamplesPage.h"
#include "ui/pages/StatisticsPage.h"
#include "ui/pages/TeacherPage.h"
#include "ui/window/WindowSession.h"

#include <QDir>

#include <algorithm>

namespace {

template <typename T>
PageWidget *make(PageContext &context, QWidget *host)
{
    // One instantiation per page class gives a plain function pointer that a constexpr row can
    // hold.
    return new T(context, host);
}

// The page of type T, which names the item that shows it.
template <typename T>
constexpr PageOfItem pageOf(const char *name, bool (*opensInstead)(PageContext &) = nullptr,
                            QKeySequence::StandardKey desktopKeys = QKeySequence::UnknownKey, QKeyCombination keys = {})
{
    // T::kPage is checked below against the row's id, so a row given the wrong page class fails to
    // compile.
    return {T::kPage, name, &make<T>, opensInstead, desktopKeys, keys};
}

// The help books are written in English and in French: ABG Help opens the one
// of the language in force (French in any letter case, as the catalogue reads
// it) and leaves the page and the arrow as they are. In the other languages it
// shows the help page.
bool openHelpBook(PageContext &context)
{
    const std::string &language = context.session.presentation().language;
    const bool french = halvex::equalsUpperAscii(language, halvex::kLanguageFrench);
    // Returning false leaves the item to switch to the help page as usual; returning true means
    // the book was opened instead.
    if (!context.session.presentation().isEnglish() && !french)
        return false;
    const QString book = french ? QStringLiteral("Help/HALVEX-fr.html") : QStringLiteral("Help/HALVEX.html");
    // The book's path is resolved against the program folder, such as
    // <folder>/Help/HALVEX-fr.html, and is passed to the desktop seam with the language key.
    context.seams.desktop->showHelp(QDir(context.seams.programFolder).filePath(book), language);
    return true;
}

using halvex::OwnText;

// Fields not named keep BarActionRow's defaults: no hint, no image, shown as designed, and no
// page.
constexpr auto kBarActions = std::to_array<BarActionRow>({
    {.id = BarAction::Teacher,
     .action = "alBarABGTeacher",
     .item = "barABGTeacher",
     .group = BarGroup::Abg,
     .caption = "ABG Teacher",
     .designedImage = kArrowImage,
     .page = pageOf<TeacherPage>("tsABGTeacher")},
    {.id = BarAction::Statistics,
     .action = "alBarABGStats",
     .item = "barABGStats",
     .group = BarGroup::Abg,
     .caption = "Statistics",
     .page = pageOf<StatisticsPage>("tsABGStats")},
    {.id = BarAction::Explanation,
     .action = "alBarABGExplain",
     .item = "barABGExplain",
     .group = BarGroup::Abg,
     .caption = "Explanation",
     .shown = Shown::Added,
     .ours = OwnText::ExplanationTitle,
     .page = pageOf<ExplanationPage>("tsExplanation")},
    {.id = BarAction::Review,
     .action = "alBarABGReview",
     .item = "barABGReview",
     .group = BarGroup::Abg,
     .caption = "Review",
     .shown = Shown::Added,
     .ours = OwnText::Review,
     .page = pageOf<ReviewPage>("tsReview")},
    {.id = BarAction::Electrolytes,
     .action = "alBarABGElectrolytes",
     .item = "barABGElectrolytes",
     .group = BarGroup::Abg,
     .caption = "Electrolytes",
     .shown = Shown::Added,
     .ours = OwnText::ElectrolytesTitle,
     .page = pageOf<ElectrolytesPage>("tsElectrolytes")},
    {.id = BarAction::NormalValues,
     .action = "alBarABGShowNormalVals",
     .item = "barABGNormalVals",
     .group = BarGroup::Abg,
     .caption = "Normal Values",
     .hint = "Show normal ABG values",
     .description = OwnText::NormalValuesDescription,
     .page = pageOf<NormalValuesPage>("tsNormalValues")},
    {.id = BarAction::Samples,
     .action = "alBarABGSamples",
     .item = "barABGSamples",
     .group = BarGroup::Abg,
     .caption = "Sample ABGs",
     .page = pageOf<SamplesPage>("tsSamples")},
    {.id = BarAction::Print,
     .action = "alBarABGPrint",
     .item = "barABGPrint",
     .group = BarGroup::Abg,
     .caption = "Print Samples",
     .page = pageOf<PrintPage>("tsPrint")},
    {.id = BarAction::Preferences,
     .action = "alBarABGPrefs",
     .item = "barABGPrefs",
     .group = BarGroup::Abg,
     .caption = "Preferences",
     .shown = Shown::Added,
     .page = pageOf<PreferencesPage>("tsUserPrefs", nullptr, QKeySequence::Preferences, Qt::CTRL | Qt::Key_Comma)},
    {.id = BarAction::Website,
     .action = "alBarABGWebsite",
     .item = "barABGWebsite",
     .group = BarGroup::Abg,
     .caption = "Halvex Website",
     .hint = "Go to Website|http://" HALVEX_WEBSITE},
    {.id = BarAction::Help,
     .action = "alBarABGHelp",
     .item = "barABGHelp",
     .group = BarGroup::Abg,
     .caption = "ABG Help",
     .page = pageOf<HelpPage>("tsHelp", &openHelpBook)},
    {.id = BarAction::About,
     .action = "alBarABGHelpAbout",
     .item = "barABGHelpAbout",
     .group = BarGroup::Abg,
     .caption = "About Halvex",
     .page = pageOf<AboutPage>("tsHelpAbout")},
    {.id = BarAction::MmHg,
     .action = "alBarMMHG",
     .item = "unitmmHG",
     .group = BarGroup::Units,
     .caption = "mmHg",
     .designedImage = kTickImage},
    {.id = BarAction::Kpa, .action = "alBarKPa", .item = "unitKPA", .group = BarGroup::Units, .caption = "KPA"},
    {.id = BarAction::English,
     .action = "alBarEnglish",
     .item = "LanguageEnglish",
     .group = BarGroup::Language,
     .caption = "English",
     .designedImage = kTickImage},
    {.id = BarAction::French,
     .action = "alBarFrench",
     .item = "LanguageFrench",
     .group = BarGroup::Language,
     .caption = "Français"},
    {.id = BarAction::German,
     .action = "alBarGerman",
     .item = "LanguageGerman",
     .group = BarGroup::Language,
     .caption = "German",
     .shown = Shown::Hidden,
     .itemCaption = "Deutsch"},
    {.id = BarAction::Spanish,
     .action = "alBarSpanish",
     .item = "LanguageSpanish",
     .group = BarGroup::Language,
     .caption = "Español",
     .shown = Shown::Hidden},
});

// Both size and order are checked, so a row out of place or left out stops the build; barAction
// relies on this when it indexes the array by enum value.
static_assert(kBarActions.size() == kBarActionCount && rowsInEnumOrder(kBarActions, &BarActionRow::id),
              "one side-bar row an action, in the order of BarAction");
// Rows without a page, such as the unit and language rows and the web site, pass.
static_assert(std::all_of(kBarActions.begin(), kBarActions.end(),
                          [](const BarActionRow &row) { return !row.page || row.page->page == row.id; }),
              "a page is shown by the item it names");

} // namespace

const std::array<BarActionRow, kBarActionCount> &barActions()
{
    // The table has static storage, so the reference stays valid for the program's life.
    return kBarActions;
}

const BarActionRow &barAction(BarAction which)
{
    // No range check is made, so `which` must be one of the BarAction values.
    return kBarActions[static_cast<std::size_t>(which)];
}

std::optional<Page> pageNamed(std::string_view name)
{
    // Exact, case-sensitive match of the object name, where the first row wins and its id is
    // returned as a Page. An unknown stored name gives nullopt.
    const auto found = std::find_if(kBarActions.begin(), kBarActions.end(),
                                    [&](const BarActionRow &row) { return row.page && name == row.page->name; });
    return found == kBarActions.end() ? std::nullopt : std::optional<Page>(found->id);
}

int barGroupHeight(BarGroup group)
{
    // Example: Abg is 203 plus 19 for each of its four Added rows (Explanation, Review,
    // Electrolytes, Preferences), giving 279, while Units and Language stay at 83.
    int height = kBarGroups[static_cast<std::size_t>(group)].designedHeight;
    for (const BarActionRow &row : kBarActions) {
        if (row.group == group && row.shown == Shown::Added)
            height += kBarItemHeight;
    }
    return height;
}
