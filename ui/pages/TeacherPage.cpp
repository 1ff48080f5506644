/*
 * Builds the answer grid: a bold title, three option boxes and one checkbox per category, with a
 * strip below holding the verdict, the count of generated samples and the success gauge. The boxes
 * only pass clicks on: an answer box calls tick and an option box calls setOption on the practice
 * session. showPractice reads everything back from the session, at construction and on each
 * practiceChanged, so what is ticked on screen is always the session's state. nameCount keeps the
 * count's accessible name in step with its caption and number.
 */
#include "ui/pages/TeacherPage.h"

#include "ui/pages/CategoryControls.h"
#include "ui/pages/ControlCaptions.h"
#include "ui/pages/PageText.h"
#include "ui/window/PracticeSession.h"
#include "ui/window/WindowSession.h"
#include "widgets/CylinderGauge.h"
#include "widgets/Tags.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace {

// Every box row gets this fixed height, so the grid keeps its spacing whatever the box's font asks
// for.
constexpr int kRowHeight = 17;

QLabel *boldLabel(const QString &name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

TeacherPage::TeacherPage(PageContext &context, QWidget *parent)
    : PageWidget(context, parent)
    , m_practiceWeak(new QCheckBox(this))
    , m_realisticCases(new QCheckBox(this))
    , m_withElectrolytes(new QCheckBox(this))
    , m_result(new QLabel)
    , m_generated(new QLabel(QStringLiteral("0")))
    , m_gauge(new CylinderGauge)
{
    auto *boxes = new QGridLayout;
    boxes->setVerticalSpacing(0);
    boxes->setHorizontalSpacing(24);
    boxes->addWidget(boldLabel(QStringLiteral("pnlAcidBaseTitle"), QStringLiteral(" Acid/Base status :"), this), 0, 0);
    // Not answer boxes: the options, in the right column's two empty rows and below its answers.
    struct Option {
        QCheckBox *box;
        AppSetting setting;
        int row;
        int column;
    };
    // Answer boxes sit one row below their grid place, so this is the row after CRMAK's box: if
    // CRMAK's place is row 6, its box is in row 7 and this option in row 8.
    const int belowAnswers = categoryGridPlace(halvex::AbgCategory::CRMAK).row + 2;
    const Option options[] = {{m_practiceWeak, AppSetting::PracticeWeak, 0, 1},
                              {m_realisticCases, AppSetting::RealisticCases, 1, 1},
                              {m_withElectrolytes, AppSetting::WithElectrolytes, belowAnswers, 1}};
    m_practiceWeak->setObjectName(QStringLiteral("chkPracticeWeak"));
    m_realisticCases->setObjectName(QStringLiteral("chkRealisticCases"));
    m_withElectrolytes->setObjectName(QStringLiteral("chkWithElectrolytes"));
    for (const Option &option : options) {
        option.box->setFixedHeight(kRowHeight);
        // clicked, not toggled: the setChecked calls in showPractice emit no clicked, so redrawing
        // never sends a setting back to the session.
        connect(option.box, &QCheckBox::clicked, this,
                [this, setting = option.setting](bool on) { practice().setOption(setting, on); });
        boxes->addWidget(option.box, option.row, option.column);
    }
    for (const halvex::AbgCategoryInfo &info : halvex::abgCategories()) {
        auto *box = new QCheckBox(categoryEnglishName(info.category), this);
        box->setObjectName(categoryControlName(QStringLiteral("chk"), info.category));
        box->setFixedHeight(kRowHeight);
        // The tag is the category code, the same index m_boxes uses.
        setTag(box, halvex::categoryCode(info.category));
        setTextColour(box, categoryColour(info.category));
        connect(box, &QCheckBox::clicked, this, [this, category = info.category] { chkNormalClick(category); });
        const GridPlace place = categoryGridPlace(info.category);
        // One row down, because row 0 holds the title and the first option.
        boxes->addWidget(box, place.row + 1, place.column);
        m_boxes[static_cast<std::size_t>(halvex::categoryCode(info.category))] = box;
    }
    // Column 2 takes the spare width, so the two box columns stay on the left.
    boxes->setColumnStretch(2, 1);

    auto *strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("pnlAcidBaseSuccessRate"));
    // These three were made without a parent in the initializer list; the strip becomes their
    // owner here.
    m_result->setParent(strip);
    m_result->setObjectName(QStringLiteral("lblResultAcidBase"));
    QFont bold = m_result->font();
    bold.setBold(true);
    m_result->setFont(bold);
    m_generated->setParent(strip);
    m_generated->setObjectName(QStringLiteral("lblGenerated"));
    m_generated->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A minimum width, so the line does not shift as the count gains digits.
    m_generated->setMinimumWidth(45);
    setTextColour(m_generated, QColor(128, 0, 0));
    m_gauge->setParent(strip);
    m_gauge->setObjectName(QStringLiteral("pb"));

    auto *line = new QHBoxLayout;
    line->addWidget(boldLabel(QStringLiteral("lblSuccessRate2"), QStringLiteral("Success Rate :   "), strip));
    line->addWidget(m_result, 1);
    // m_total must exist before the showPractice call at the end of the constructor, since
    // nameCount reads its text.
    m_total = new QLabel(QStringLiteral("Total"), strip);
    m_total->setObjectName(QStringLiteral("lblTotal"));
    // The caption labels the count, which a screen reader reads with it: "Total 3".
    m_total->setBuddy(m_generated);
    line->addWidget(m_total);
    line->addWidget(m_generated);
    auto *stripLayout = new QVBoxLayout(strip);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    stripLayout->setSpacing(2);
    stripLayout->addLayout(line);
    stripLayout->addWidget(m_gauge);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(12, 6, 12, 6);
    page->addLayout(boxes);
    page->addStretch();
    page->addWidget(strip);

    connect(&practice(), &PracticeSession::practiceChanged, this, &TeacherPage::showPractice);
    // The first drawing, so the page shows the session's state before any change is signalled.
    showPractice();
}

QWidget *TeacherPage::entry()
{
    // With nothing ticked, focus goes to the box of the first category in abgCategories.
    const std::optional<halvex::AbgCategory> ticked = practice().practice().ticked();
    const halvex::AbgCategory first = ticked.value_or(halvex::abgCategories().front().category);
    return m_boxes[static_cast<std::size_t>(halvex::categoryCode(first))];
}

void TeacherPage::chkNormalClick(halvex::AbgCategory category)
{
    // Only tells the session; the box states are set in showPractice, not here.
    practice().tick(category);
}

void TeacherPage::showPractice()
{
    const halvex::Practice &held = practice().practice();
    // At most one box ticked: the one the session holds. Ticking by program runs no handler.
    for (const halvex::AbgCategoryInfo &info : halvex::abgCategories())
        m_boxes[std::size_t(halvex::categoryCode(info.category))]->setChecked(held.ticked() == info.category);
    // The number is written before nameCount, so the accessible name carries the new count.
    m_generated->setText(QString::number(held.teacher().generatedCount()));
    nameCount();
    m_gauge->setValue(held.gauge());
    const AppSettings &settings = session().settings();
    m_practiceWeak->setChecked(settings[AppSetting::PracticeWeak].isOn());
    m_realisticCases->setChecked(settings[AppSetting::RealisticCases].isOn());
    m_withElectrolytes->setChecked(settings[AppSetting::WithElectrolytes].isOn());
    // "Correct !" in green or "Incorrect" in red, whatever the interface language; empty for none.
    // The panel's news after Analyze tells it to a screen reader.
    const halvex::Verdict verdict = held.verdict();
    m_result->setText(QString::fromUtf8(halvex::verdictText(verdict)));
    // For no verdict the text is empty and the colour is left as it was.
    if (verdict != halvex::Verdict::None)
        setTextColour(m_result, verdict == halvex::Verdict::Correct ? QColor(0, 128, 0) : QColor(255, 0, 0));
}

void TeacherPage::nameCount()
{
    // trimmed drops any padding of the caption: "Total" and "3" give "Total 3".
    m_generated->setAccessibleName(m_total->text().trimmed() + u' ' + m_generated->text());
}

void TeacherPage::retranslate()
{
    if (const std::optional<bool> french = session().frenchCaptions()) {
        // An empty optional leaves the category captions as they are.
        writeCaptionSet(*this, *french);
        SetCategoryCaptions(m_boxes, session().captionLanguage());
    }
    m_practiceWeak->setText(session().text(halvex::OwnText::PracticeWeak));
    m_realisticCases->setText(session().text(halvex::OwnText::RealisticCases));
    m_withElectrolytes->setText(session().text(halvex::OwnText::WithElectrolytes));
    m_gauge->setAccessibleName(session().text(halvex::OwnText::SuccessGauge));
    // Runs after the captions are rewritten, so the count is named with the caption in force.
    nameCount();
}
