/*
 * Builds a table of category names and bold, right-aligned percentages that start as "N/A". It
 * refreshes the percentages from the practice session's teacher tallies once at construction and
 * again each time practiceChanged fires. m_names and m_percentages are indexed by category code:
 * the constructor fills them, showStatistics writes the percentages and retranslate rewrites the
 * names.
 */
#include "ui/pages/StatisticsPage.h"

#include "ui/pages/CategoryControls.h"
#include "ui/pages/ControlCaptions.h"
#include "ui/pages/PageText.h"
#include "ui/window/PracticeSession.h"
#include "ui/window/WindowSession.h"
#include "widgets/LabelTable.h"
#include "widgets/Tags.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

StatisticsPage::StatisticsPage(PageContext &context, QWidget *parent) : PageWidget(context, parent)
{
    QLabel *title = pageTitle(QStringLiteral("lblStatsTitle"),
                              QStringLiteral("Detailed Statistics of success rate per ABG type :"), this);

    // Read as a table: each category's name, then its percentage, in two pairs of columns.
    auto *table = new LabelTable({}, this);
    QGridLayout *grid = table->grid();
    grid->setContentsMargins(0, 0, 0, 0);
    // Two columns of the longest names (in French above all) and their
    // percentages only just fit the page: the room between them is kept tight.
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(6);
    QFont bold = font();
    bold.setBold(true);
    // The widest text a percentage can take, in the bold font it is shown in, plus 2 pixels: the
    // column keeps one width as the values change.
    const int percentageWidth = QFontMetrics(bold).horizontalAdvance(QStringLiteral("100 %")) + 2;
    for (const halvex::AbgCategoryInfo &info : halvex::abgCategories()) {
        const int code = halvex::categoryCode(info.category);
        // The one name that breaks the pattern: "lblRAstats".
        const QString name = info.category == halvex::AbgCategory::RA
                                 ? QStringLiteral("lblRAstats")
                                 : categoryControlName(QStringLiteral("lbl"), info.category, QStringLiteral("Stats"));
        auto *label = new QLabel(categoryEnglishName(info.category), table);
        label->setObjectName(name);
        setTag(label, kCategoryLabelTag);
        setTextColour(label, categoryColour(info.category));

        auto *percentage = new QLabel(QStringLiteral("N/A"), table);
        // The code makes the name: code 3 gives "lblStats3".
        percentage->setObjectName(QStringLiteral("lblStats%1").arg(code));
        percentage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        percentage->setFont(bold);
        percentage->setMinimumWidth(percentageWidth);
        m_percentages[static_cast<std::size_t>(code)] = percentage;
        m_names[static_cast<std::size_t>(code)] = label;

        const GridPlace place = categoryGridPlace(info.category);
        // Each grid place spans two columns, the name then its percentage: place column 1 puts the
        // name in grid column 2 and the percentage in column 3.
        grid->addWidget(label, place.row, place.column * 2);
        grid->addWidget(percentage, place.row, place.column * 2 + 1);
    }
    // Column 4, past both pairs, takes the spare width, so the pairs stay packed to the left.
    grid->setColumnStretch(4, 1);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(8, 6, 8, 6);
    page->addWidget(title);
    page->addWidget(table);
    page->addStretch();

    connect(&practice(), &PracticeSession::practiceChanged, this, &StatisticsPage::showStatistics);
    // The first fill, so the page reads right before any change is signalled.
    showStatistics();
}

void StatisticsPage::showStatistics()
{
    const halvex::TeacherSession &teacher = practice().practice().teacher();
    for (const halvex::AbgCategoryInfo &info : halvex::abgCategories()) {
        const int code = halvex::categoryCode(info.category);
        // When categoryStatsText returns nothing, the label keeps what it shows, "N/A" at first or
        // the last value written.
        if (const std::optional<std::string> text = teacher.categoryStatsText(info.category))
            m_percentages[std::size_t(code)]->setText(QString::fromStdString(*text));
    }
}

void StatisticsPage::retranslate()
{
    // An empty optional leaves the captions as they are.
    if (const std::optional<bool> french = session().frenchCaptions()) {
        writeCaptionSet(*this, *french);
        SetCategoryCaptions(m_names, session().captionLanguage());
    }
}
