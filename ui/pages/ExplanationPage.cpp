/*
 * Shows the session's last assessment as rich text in a read-only document. The text is rebuilt
 * when the assessment or the pressure unit changes, each time the page is shown, and on every
 * retranslation. With no assessment it shows only the nothing-yet paragraph.
 */
#include "ui/pages/ExplanationPage.h"

#include "ui/pages/ExplanationHtml.h"
#include "ui/pages/PageText.h"
#include "ui/window/WindowSession.h"

#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

ExplanationPage::ExplanationPage(PageContext &context, QWidget *parent)
    : PageWidget(context, parent)
    , m_title(pageTitle(QStringLiteral("lblExplanationTitle"), QStringLiteral("Explanation"), this))
    , m_text(readOnlyDocument(QStringLiteral("txtExplanation"), this))
{
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(12, 6, 12, 6);
    page->setSpacing(2);
    page->addWidget(m_title);
    page->addWidget(m_text, 1);

    connect(&session(), &WindowSession::assessmentChanged, this, &ExplanationPage::showExplanation);
    // The explanation is built with the session's presentation, which holds the unit, so a unit
    // change rewrites it.
    connect(&session(), &WindowSession::unitChanged, this, &ExplanationPage::showExplanation);
    showExplanation();
}

void ExplanationPage::showExplanation()
{
    const std::optional<WindowSession::Assessment> &assessment = session().assessment();
    if (!assessment) {
        m_text->setHtml(paragraphHtml(session().text(halvex::OwnText::NothingYet)));
        return;
    }
    // The page's palette is passed so that the verdict colour and the shaded notes stay readable
    // on this document's background.
    m_text->setHtml(explanationHtml(assessment->sample, assessment->verdict, assessment->origin,
                                    session().presentation(), palette(), assessment->electrolytes));
}

void ExplanationPage::retranslate()
{
    m_title->setText(session().text(halvex::OwnText::ExplanationTitle));
    // The document is named with the title text, so a screen reader announces the title when focus
    // enters it.
    m_text->setAccessibleName(session().text(halvex::OwnText::ExplanationTitle));
    showExplanation();
}
