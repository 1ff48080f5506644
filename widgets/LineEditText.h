#pragma once

// The accessible text of a line edit that lives inside another control, a
// spin box's: its text, caret and selection as a screen reader reads and moves
// through them, read through the line edit's public interface. Qt gives its
// own spin boxes this through a line-edit interface of its private making.

#include <QAccessibleTextInterface>

class QLineEdit;

class LineEditText final : public QAccessibleTextInterface {
public:
    // The line edit lives as long as the control that holds it and this text.
    explicit LineEditText(QLineEdit *edit) : m_edit(edit) {}

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;

    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;

    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    QLineEdit *m_edit;
};
