/*
 * Keeps the page's context and has the page retranslate itself whenever the session's language
 * changes.
 */
#include "ui/pages/PageWidget.h"

#include "ui/window/WindowSession.h"

PageWidget::PageWidget(PageContext &context, QWidget *parent) : Pane(parent), m_context(context)
{
    connect(&context.session, &WindowSession::languageChanged, this, [this] { retranslate(); });
}
