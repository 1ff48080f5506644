#include "ui/pages/ElectrolytesPage.h"

#include "engine/GapExplanation.h"
#include "numbers/NumberText.h"
#include "ui/pages/ExplanationHtml.h"
#include "ui/pages/PageText.h"
#include "ui/window/ElectrolytesSession.h"
#include "ui/window/WindowSession.h"
#include "widgets/Announcer.h"
#include "widgets/NumericSpinField.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

enum Field { Sodium, Chloride, Albumin };

struct FieldRow {
    const char *name;
    halvex::OwnText caption;
};

constexpr std::array<FieldRow, 3> kFieldRows{{
    {"edtSodium", halvex::OwnText::SodiumCaption},
    {"edtChloride", halvex::OwnText::ChlorideCaption},
    {"edtAlbumin", halvex::OwnText::Albumin},
}};
// As the blood gas's fields do, the fields take any value they can show; Analyze
// refuses one outside its range, naming it and the range.
constexpr double kLargestTyped = 999;

QString albuminUnitText(halvex::AlbuminUnit unit)
{
    const std::string_view name = halvex::albuminUnitName(unit);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace

ElectrolytesPage::ElectrolytesPage(PageContext &context, QWidget *parent)
    : PageWidget(context, parent)
    , m_title(pageTitle(QStringLiteral("lblElectrolytesTitle"), QStringLiteral("Electrolytes"), this))
    , m_albuminUnitCaption(new QLabel(this))
    , m_albuminUnit(new QComboBox(this))
    , m_clear(new QPushButton(this))
    , m_reading(readOnlyDocument(QStringLiteral("txtAnionGap"), this))
{
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    for (std::size_t i = 0; i < kFieldRows.size(); ++i) {
        const FieldRow &row = kFieldRows[i];
        auto *field = new NumericSpinField(this);
        field->setObjectName(QString::fromLatin1(row.name));
        field->setRange(0, kLargestTyped);
        field->setSingleStep(1);
        field->setDecimals(1);
        field->setMaxLength(6);
        field->setText(QString());
        field->setFixedWidth(80);
        connect(field, &NumericSpinField::edited, this, &ElectrolytesPage::electrolytesEdited);
        // Not the field's label for screen readers: they would read it beside the
        // field's own name, which says more (whether it is empty), as the blood
        // gas's fields are named.
        auto *caption = new QLabel(this);
        caption->setObjectName(QString::fromLatin1(row.name).replace(0, 3, QStringLiteral("lbl")));
        grid->addWidget(caption, int(i), 0);
        grid->addWidget(field, int(i), 1);
        m_captions[i] = caption;
        m_fields[i] = field;
    }
    m_albuminUnit->setObjectName(QStringLiteral("cbAlbuminUnit"));
    for (const halvex::AlbuminUnit unit : {halvex::AlbuminUnit::GramsPerLitre, halvex::AlbuminUnit::GramsPerDecilitre})
        m_albuminUnit->addItem(albuminUnitText(unit), int(unit));
    // Its caption is its label: a screen reader reads the unit chosen with it.
    m_albuminUnitCaption->setObjectName(QStringLiteral("lblAlbuminUnit"));
    m_albuminUnitCaption->setBuddy(m_albuminUnit);
    grid->addWidget(m_albuminUnitCaption, Albumin, 2);
    grid->addWidget(m_albuminUnit, Albumin, 3);
    m_clear->setObjectName(QStringLiteral("btnClearElectrolytes"));
    grid->addWidget(m_clear, int(kFieldRows.size()), 1, 1, 3, Qt::AlignLeft);
    grid->setColumnStretch(4, 1);
    // Tab walks the page as it is seen: Na, Cl, the albumin and its unit, Clear, then the reading.
    QWidget *previous = m_fields[Sodium];
    for (QWidget *next :
         std::initializer_list<QWidget *>{m_fields[Chloride], m_fields[Albumin], m_albuminUnit, m_clear, m_reading}) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    }

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(12, 6, 12, 6);
    page->setSpacing(6);
    page->addWidget(m_title);
    page->addLayout(grid);
    page->addWidget(m_reading, 1);

    connect(m_albuminUnit, &QComboBox::activated, this, [this](int index) {
        const auto unit = static_cast<halvex::AlbuminUnit>(m_albuminUnit->itemData(index).toInt());
        if (unit == electrolytes().albuminUnit())
            return;
        electrolytes().selectAlbuminUnit(unit);
        // Told as the field is now named: "Albumin, g/dL".
        Announcer::announce(this, m_fields[Albumin]->accessibleName());
    });
    connect(m_clear, &QPushButton::clicked, this, [this] {
        electrolytes().setElectrolytes({});
        // The reading went with the electrolytes it was read from.
        m_readingCleared = true;
        showReading();
    });
    connect(&electrolytes(), &ElectrolytesSession::electrolytesChanged, this, &ElectrolytesPage::showElectrolytes);
    connect(&session(), &WindowSession::assessmentChanged, this, [this] {
        m_readingCleared = false;
        showReading();
    });
    connect(&session(), &WindowSession::unitChanged, this, &ElectrolytesPage::showReading);
    showElectrolytes();
}

void ElectrolytesPage::showElectrolytes()
{
    const halvex::Electrolytes &held = electrolytes().electrolytes();
    m_showing = true;
    const std::array<std::optional<double>, 3> values{held.sodium, held.chloride, held.albumin};
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        // The value as it was typed, when it still reads as the one held.
        if (m_fields[i]->number() != values[i])
            m_fields[i]->setText(values[i] ? QString::fromStdString(halvex::formatUpTo(*values[i], 2)) : QString());
    }
    m_albuminUnit->setCurrentIndex(m_albuminUnit->findData(int(electrolytes().albuminUnit())));
    showAlbuminUnit();
    m_showing = false;
}

void ElectrolytesPage::electrolytesEdited()
{
    if (m_showing)
        return;
    electrolytes().setElectrolytes({m_fields[Sodium]->number(), m_fields[Chloride]->number(),
                                    m_fields[Albumin]->number(), electrolytes().albuminUnit()});
}

void ElectrolytesPage::showAlbuminUnit()
{
    // A step of 1 g/L, or 0.1 g/dL.
    m_fields[Albumin]->setSingleStep(
        halvex::convertAlbumin(1, halvex::AlbuminUnit::GramsPerLitre, electrolytes().albuminUnit()));
    // Named with its unit, as the other fields are: "Albumin, g/L".
    nameNumericField(m_fields[Albumin],
                     session().text(halvex::OwnText::Albumin) + QStringLiteral(", ")
                         + albuminUnitText(electrolytes().albuminUnit()),
                     session());
}

void ElectrolytesPage::showReading()
{
    const std::optional<WindowSession::Assessment> &assessment = session().assessment();
    QString html;
    if (!assessment || m_readingCleared) {
        html = paragraphHtml(session().text(halvex::OwnText::GapNothingYet));
    } else if (!assessment->electrolytesRefused.empty()) {
        // As written, its double space kept.
        html = QStringLiteral("<p style=\"white-space:pre-wrap\">")
               + QString::fromStdString(assessment->electrolytesRefused).toHtmlEscaped() + QStringLiteral("</p>");
    } else {
        const std::vector<std::string> lines =
            halvex::anionGapReading(assessment->sample, session().presentation(), assessment->electrolytes);
        if (lines.empty())
            html = paragraphHtml(session().text(halvex::OwnText::GapNeedsSodiumAndChloride));
        for (const std::string &line : lines)
            html += paragraphHtml(QString::fromStdString(line));
    }
    m_reading->setHtml(html);
}

void ElectrolytesPage::retranslate()
{
    m_title->setText(session().text(halvex::OwnText::ElectrolytesTitle));
    for (std::size_t i = 0; i < kFieldRows.size(); ++i) {
        const QString caption = session().text(kFieldRows[i].caption);
        m_captions[i]->setText(caption);
        if (i != Albumin)
            nameNumericField(m_fields[i], caption, session());
    }
    showAlbuminUnit();
    m_albuminUnitCaption->setText(session().text(halvex::OwnText::AlbuminUnitName));
    m_albuminUnit->setAccessibleName(session().text(halvex::OwnText::AlbuminUnitName));
    m_clear->setText(session().text(halvex::OwnText::ClearElectrolytes));
    m_reading->setAccessibleName(session().text(halvex::OwnText::AnionGapReading));
    showReading();
}
