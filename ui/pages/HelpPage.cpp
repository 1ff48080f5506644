/*
 * Lays out the help as labels placed at fixed pixel positions, taken from a table of design texts,
 * with no layout manager. Headings are bold and underlined, and the title is also set 16 pixels
 * high. A last label, word-wrapped within a fixed geometry, comes after the table. retranslate
 * rewrites the labels by their object names through the caption set, and it does so only when the
 * session gives a caption choice.
 */
#include "ui/pages/HelpPage.h"

#include "ui/pages/ControlCaptions.h"
#include "ui/window/WindowSession.h"

#include <QLabel>

namespace {

enum class Style { Plain, Heading, Title };

struct HelpLine {
    const char *name;
    // The pixel position within the page that is passed to move(); y grows from 0 for the title to
    // 176 for the last table line.
    int x;
    int y;
    const char *text; // the design text; the caption sets write the language's
    Style style;
};

constexpr HelpLine kLines[] = {
    {"lblHelpHeader", 176, 0, "Designed for teaching purposes only", Style::Title},
    {"lblHelpGeneral", 16, 32, "General :", Style::Heading},
    {"lblHelp1", 16, 48,
     "Type in your value into the textfield or use the up/down arrows, then repeat this in the next text field.",
     Style::Plain},
    {"lblHelp2", 16, 64, "Click the Analyze button", Style::Plain},
    {"lblHelp3", 16, 88, "All fields are required except age. If age is entered, hypoxemia will age corrected",
     Style::Plain},
    {"lblABGTeacher", 16, 112, "ABG Teacher :", Style::Heading},
    {"lblGenerate", 16, 128, "1. Generate an ABG", Style::Plain},
    {"lblChose", 16, 144, "2. Choose your assessment from the given choices", Style::Plain},
    {"lblAnalyze", 16, 160, "3. Click the Analyze button", Style::Plain},
    {"lblSuccessRate", 16, 176, "4. Succes rate is kept with each generated ABG", Style::Plain},
};

} // namespace

HelpPage::HelpPage(PageContext &context, QWidget *parent) : PageWidget(context, parent)
{
    for (const HelpLine &line : kLines) {
        auto *label = new QLabel(QString::fromUtf8(line.text), this);
        label->setObjectName(QString::fromLatin1(line.name));
        if (line.style != Style::Plain) {
            QFont font = label->font();
            font.setBold(true);
            font.setUnderline(true);
            if (line.style == Style::Title)
                font.setPixelSize(16);
            label->setFont(font);
        }
        // Without a layout, each label keeps this position and its size-hinted width whatever the
        // page's size.
        label->move(line.x, line.y);
    }
    auto *stats =
        new QLabel(QStringLiteral("5. Detailed statistics are kept on each ABG, Click Statistics to view"), this);
    stats->setObjectName(QStringLiteral("lblStats"));
    stats->setWordWrap(true);
    // move() alone would leave the size to the text. The fixed geometry gives the wrapped sentence
    // a width of 593 pixels and a height of 33 pixels to break within.
    stats->setGeometry(16, 192, 593, 33);
}

void HelpPage::retranslate()
{
    // With no caption choice the labels keep the texts they already show.
    if (const std::optional<bool> french = session().frenchCaptions())
        writeCaptionSet(*this, *french);
}
