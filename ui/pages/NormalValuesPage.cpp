/*
 * Builds the normal-values table as a grid of labels in a LabelTable. It has a header row, then a
 * sunken rule, then one row for each value, with columns for its name, unit, normal value and
 * expected range. The PaCO2 and PaO2 rows keep their unit, normal and range labels, so that
 * showUnits can rewrite them in the session's pressure unit, once at construction and again on
 * each unit change. Each cell's font is queued and is set only on the first show. Named cells also
 * change with the language through the caption set, which finds them by object name.
 */
#include "ui/pages/NormalValuesPage.h"

#include "engine/ClinicalRules.h"
#include "engine/NormalValues.h"
#include "numbers/NumberText.h"

#include "widgets/Contrast.h"
#include "widgets/LabelTable.h"

#include "ui/pages/ControlCaptions.h"
#include "ui/pages/UnitPresentation.h"
#include "ui/window/WindowSession.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A cell's name, or nothing when no other part of the window rewrites it.
struct Cell {
    const char *name;
    // The design text shown until a caption set or showUnits replaces it. The pressure ranges
    // start empty because showUnits fills them before the page is shown.
    const char *text;
};

struct ValueRow {
    Cell value;
    Cell unit;
    Cell normal;
    Cell range;
};

// The header cells carry names, so writeCaptionSet can reach them by name.
constexpr ValueRow kHeader{{"lblValues", "Values"},
                           {"lblUnitsOfMesure", "Units of measure"},
                           {"lblNormalVal", "Normal "},
                           {"lblExpectedRange", "Excepted range"}};

constexpr int kPaco2Row = 1;
// Indices into kRows of the two rows whose cells showUnits rewrites. They must stay on the PaCO2
// and PaO2 entries.
constexpr int kPao2Row = 2;
constexpr ValueRow kRows[] = {
    {{"", "pH"}, {"", "-log[H]"}, {"", "7.40"}, {"", "7.35 - 7.45"}},
    {{"", "PaCO2"}, {"lblNVPCO2", "mmHg"}, {"lblPCo2Normal", "40"}, {"lblPCO2Range", ""}},
    {{"", "PaO2"}, {"lblNVPO2", "mmHg"}, {"lblPo2Normal", "90"}, {"lblPO2Range", ""}},
    {{"", "HCO3"}, {"", "mEq/L"}, {"", "24"}, {"", "22 - 26"}},
    {{"", "O2"}, {"", "% (percent)"}, {"", "21 %"}, {"", "21 - 100"}},
};

QLabel *cell(LabelTable *table, int row, int column, const Cell &cell, const QColor &colour)
{
    auto *label = new QLabel(QString::fromUtf8(cell.text), table);
    label->setObjectName(QString::fromLatin1(cell.name));
    QPalette palette = label->palette();
    // Each cell's text colour is adjusted to read on its label's window colour, so that the maroon
    // unit text stays legible on a dark palette as well.
    palette.setColor(QPalette::WindowText, readableOn(colour, palette.color(QPalette::Window)));
    label->setPalette(palette);
    table->grid()->addWidget(label, row, column);
    return label;
}

// A pressure in the unit, as the fields show it once converted: 90 mmHg is 12.0 kPa.
QString pressureText(halvex::PressureUnit unit, double mmHg)
{
    return QString::fromStdString(halvex::formatFixed(halvex::ConvertPressure(halvex::PressureUnit::MmHg, unit, mmHg),
                                                      halvex::pressureDecimals(unit)));
}

// "35 - 45" in mmHg, "4.7 - 6.0" in kPa: the limits as the assessment reads them.
QString rangeText(halvex::PressureUnit unit, halvex::NormalRange mmHg)
{
    // Both limits are converted from mmHg and written with the same number of decimals the fields
    // use in that unit.
    const halvex::NormalRange shown = halvex::normalRangeIn(unit, mmHg);
    const int decimals = halvex::pressureDecimals(unit);
    return QString::fromStdString(halvex::formatFixed(shown.lowest, decimals) + " - "
                                  + halvex::formatFixed(shown.highest, decimals));
}

// Takes the font by value, so the caller's font is left as it was and a changed copy is returned.
QFont withPixelSize(QFont font, int pixels, bool bold)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

NormalValuesPage::NormalValuesPage(PageContext &context, QWidget *parent) : PageWidget(context, parent)
{
    // Read as a table: the header row names the columns, each value's name its row.
    auto *table = new LabelTable({.firstRow = true, .firstColumn = true}, this);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->addWidget(table);
    QGridLayout *grid = table->grid();
    grid->setContentsMargins(24, 16, 24, 16);
    grid->setHorizontalSpacing(28);
    grid->setVerticalSpacing(6);

    const QFont windowFont = font();
    const QFont headerFont = withPixelSize(windowFont, 12, true);
    const QFont rowNameFont = withPixelSize(windowFont, 16, true);
    QFont unitFont(QStringLiteral("Times New Roman"));
    // Only the family comes from the name. withPixelSize then makes the unit column 17 pixels high
    // and bold, whatever the window's font.
    unitFont = withPixelSize(unitFont, 17, true);
    const QColor maroon(128, 0, 0);
    const auto addCell = [&](int gridRow, int column, const Cell &text, const QFont &font,
                             const QColor &colour = Qt::black) {
        QLabel *label = cell(table, gridRow, column, text, colour);
        // The font is queued rather than set now, and showEvent applies it when the page is first
        // shown.
        m_pendingFonts.emplace_back(label, font);
        return label;
    };

    addCell(0, 0, kHeader.value, headerFont);
    addCell(0, 1, kHeader.unit, headerFont);
    addCell(0, 2, kHeader.normal, headerFont);
    addCell(0, 3, kHeader.range, headerFont);

    auto *rule = new QFrame(table);
    rule->setObjectName(QStringLiteral("bvlHeader"));
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    // The rule fills grid row 1 across all four columns, so the value rows start at grid row 2.
    grid->addWidget(rule, 1, 0, 1, 4);

    int gridRow = 2;
    for (const ValueRow &row : kRows) {
        addCell(gridRow, 0, row.value, rowNameFont);
        const PressureCells cells{addCell(gridRow, 1, row.unit, unitFont, maroon),
                                  addCell(gridRow, 2, row.normal, windowFont),
                                  addCell(gridRow, 3, row.range, windowFont)};
        // Rows are matched by their address in kRows, so only the PaCO2 and PaO2 rows' unit,
        // normal and range labels are kept.
        if (&row == &kRows[kPaco2Row])
            m_paco2 = cells;
        else if (&row == &kRows[kPao2Row])
            m_pao2 = cells;
        ++gridRow;
    }
    // The stretch below the last row and in column 4 holds the table to the top left corner.
    grid->setRowStretch(gridRow, 1);
    grid->setColumnStretch(4, 1);

    // Runs before the page is ever shown, so the pressure cells are already in the session's unit,
    // and the empty ranges are already filled, when they first appear.
    showUnits(unitPresentation(session().presentation().unit));
    connect(&session(), &WindowSession::unitChanged, this,
            [this](halvex::PressureUnit, halvex::PressureUnit to) { showUnits(unitPresentation(to)); });
}

void NormalValuesPage::retranslate()
{
    // With no caption choice the cells keep their texts. The pressure cells keep whatever
    // showUnits last wrote, if the caption set has not touched them.
    if (const std::optional<bool> french = session().frenchCaptions())
        writeCaptionSet(*this, *french);
}

void NormalValuesPage::showUnits(const UnitPresentation &units)
{
    m_paco2.unit->setText(units.label());
    m_pao2.unit->setText(units.label());
    m_paco2.normal->setText(pressureText(units.unit, halvex::rules::kNormalPaco2));
    m_pao2.normal->setText(pressureText(units.unit, halvex::kNormalPao2));
    m_paco2.range->setText(rangeText(units.unit, halvex::kPaco2NormalRange));
    // The PaO2 range comes from a function call rather than a constant, so it is asked for again
    // on each unit change.
    m_pao2.range->setText(rangeText(units.unit, halvex::pao2NormalRange()));
}

void NormalValuesPage::showEvent(QShowEvent *event)
{
    // The page's own fonts are loaded when it is first shown, not while the
    // program starts on another page.
    for (const auto &[label, font] : m_pendingFonts)
        label->setFont(font);
    // Cleared so that the queued fonts are set only on the first show.
    m_pendingFonts.clear();
    QWidget::showEvent(event);
}
