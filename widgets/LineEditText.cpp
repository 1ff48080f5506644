#include "widgets/LineEditText.h"

#include <QFontMetrics>
#include <QLineEdit>

void LineEditText::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !m_edit->hasSelectedText())
        return;
    *startOffset = m_edit->selectionStart();
    *endOffset = m_edit->selectionEnd();
}

int LineEditText::selectionCount() const
{
    return m_edit->hasSelectedText() ? 1 : 0;
}

void LineEditText::addSelection(int startOffset, int endOffset)
{
    // A line edit holds one selection: a new one replaces it.
    setSelection(0, startOffset, endOffset);
}

void LineEditText::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        m_edit->deselect();
}

void LineEditText::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        m_edit->setSelection(startOffset, endOffset - startOffset);
}

int LineEditText::cursorPosition() const
{
    return m_edit->cursorPosition();
}

void LineEditText::setCursorPosition(int position)
{
    m_edit->setCursorPosition(position);
}

QString LineEditText::text(int startOffset, int endOffset) const
{
    if (endOffset < 0)
        endOffset = characterCount();
    return m_edit->text().mid(startOffset, endOffset - startOffset);
}

int LineEditText::characterCount() const
{
    return int(m_edit->text().size());
}

QRect LineEditText::characterRect(int offset) const
{
    // Measured from the caret, which the line edit places (scrolled and
    // aligned as it draws its text): the advance of the text between the two.
    const QString shown = m_edit->text();
    if (offset < 0 || offset > shown.size())
        return {};
    const QFontMetrics metrics(m_edit->font());
    const QRect caret = m_edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const int x = caret.x() + metrics.horizontalAdvance(shown.left(offset))
                  - metrics.horizontalAdvance(shown.left(m_edit->cursorPosition()));
    const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 0;
    return {m_edit->mapToGlobal(QPoint(x, caret.y())), QSize(width, caret.height())};
}

int LineEditText::offsetAtPoint(const QPoint &point) const
{
    return m_edit->cursorPositionAt(m_edit->mapFromGlobal(point));
}

void LineEditText::scrollToSubstring(int startIndex, int endIndex)
{
    // The line edit scrolls to keep its caret in view: its end, then its start.
    m_edit->setCursorPosition(endIndex);
    m_edit->setCursorPosition(startIndex);
}

QString LineEditText::attributes(int offset, int *startOffset, int *endOffset) const
{
    // A line edit's text has no attributes of its own.
    *startOffset = *endOffset = offset;
    return {};
}
