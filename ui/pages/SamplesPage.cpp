/*
 * Shows one clickable, coloured caption per category from abgCategories, each laid out where
 * categoryGridPlace puts it. A click draws a variant of that category with the generator's random
 * source and generates that sample. It loads the sample into the session as a generated case, then
 * leaves only the clicked caption in bold. m_labels is indexed by category code and shared by the
 * constructor, the click handler, the reset and retranslate.
 */
#include "ui/pages/SamplesPage.h"

#include "engine/SampleGenerator.h"
#include "ui/pages/CategoryControls.h"
#include "ui/pages/ControlCaptions.h"
#include "ui/pages/PageText.h"
#include "ui/window/WindowSession.h"
#include "widgets/HoverBoldLabel.h"
#include "widgets/Tags.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

SamplesPage::SamplesPage(PageContext &context, QWidget *parent) : PageWidget(context, parent)
{
    QLabel *title = pageTitle(QStringLiteral("lblSampleABG"), QStringLiteral("Sample ABGs"), this);
    auto *instruction = new QLabel(QStringLiteral("Click on an ABG type to insert into analyzer"), this);
    instruction->setObjectName(QStringLiteral("lblClickABG"));

    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(24);
    for (const halvex::AbgCategoryInfo &info : halvex::abgCategories()) {
        auto *label = new HoverBoldLabel(this);
        label->setText(categoryEnglishName(info.category));
        label->setObjectName(categoryControlName(QStringLiteral("lbl"), info.category));
        setTag(label, kCategoryLabelTag);
        setTextColour(label, categoryColour(info.category));
        connect(label, &HoverBoldLabel::clicked, this,
                [this, category = info.category] { sampleLabelClick(category); });
        const GridPlace place = categoryGridPlace(info.category);
        grid->addWidget(label, place.row, place.column);
        // The slot is the category's code, the same index the click handler uses to bold this
        // label.
        m_labels[static_cast<std::size_t>(halvex::categoryCode(info.category))] = label;
    }
    // Column 2 takes all spare width, so the columns before it keep their natural width.
    grid->setColumnStretch(2, 1);

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(12, 6, 12, 6);
    page->addWidget(title);
    page->addWidget(instruction);
    page->addSpacing(6);
    page->addLayout(grid);
    page->addStretch();
}

void SamplesPage::sampleLabelClick(halvex::AbgCategory category)
{
    // The variant comes from the generator's own random source, so two clicks on one category can
    // give different samples.
    ShowSample(halvex::drawVariantOf(category, session().generator().random()));
    // Clearing every label before bolding the clicked one leaves exactly one caption in bold.
    ResetSampleLabels();
    m_labels[std::size_t(halvex::categoryCode(category))]->setBold(true);
}

void SamplesPage::ShowSample(int variant)
{
    // generate comes first: loadSample is handed the generator's sample as it stands after it.
    session().generate(variant);
    session().loadSample(session().generator().sample(), halvex::CaseOrigin::Generated);
}

void SamplesPage::ResetSampleLabels()
{
    // Relies on the constructor having filled every slot of m_labels.
    for (HoverBoldLabel *label : m_labels)
        label->setBold(false);
}

void SamplesPage::retranslate()
{
    // An empty optional leaves every caption as it is.
    if (const std::optional<bool> french = session().frenchCaptions()) {
        writeCaptionSet(*this, *french);
        SetCategoryCaptions(m_labels, session().captionLanguage());
    }
}
