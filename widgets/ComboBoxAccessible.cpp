/*
 * Exposes a non-editable QComboBox to accessibility with its current choice as its value and as a
 * read-only text interface, so a screen reader has something to read while the list is closed. Its
 * one child is the list view, and Press or ShowMenu toggles the popup. Editable boxes are left to
 * Qt's own interface.
 */
#include "widgets/ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>

#include <algorithm>

namespace {

class ComboBoxAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ComboBoxAccessible(QComboBox *box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // On other platforms the name stays Qt's own, and only the value carries the current choice.
    QString text(QAccessible::Text which) const override
    {
        if (which == QAccessible::Value)
            return box()->currentText();
#ifdef Q_OS_UNIX
        // As Qt's own here: named by its choice, and labelled by its caption.
        if (which == QAccessible::Name)
            return box()->currentText();
#endif
        return QAccessibleWidget::text(which);
    }

    // The list of choices, as Qt's own has it.
    int childCount() const override
    {
        // Always one child, the popup's list view, whether the list is shown or not.
        return 1;
    }
    QAccessibleInterface *child(int index) const override
    {
        // Any index other than 0 has no child.
        return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == box()->view() ? 0 : -1;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} << QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override
    {
        if (name != showMenuAction() && name != pressAction()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // Disabled boxes ignore the action; otherwise the same action opens the list when closed
        // and closes it when open.
        if (!box()->isEnabled())
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }

    // The current choice, read only.
    QString text(int startOffset, int endOffset) const override
    {
        const QString current = box()->currentText();
        startOffset = std::clamp(startOffset, 0, int(current.size()));
        // A negative end means the end of the text: with "mmHg", text(1, -1) gives "mHg", and
        // text(2, 9) is clamped to "Hg".
        endOffset = endOffset < 0 ? int(current.size()) : std::clamp(endOffset, startOffset, int(current.size()));
        return current.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override
    {
        return int(box()->currentText().size());
    }
    int cursorPosition() const override
    {
        // The caret always stays at 0 and there is never a selection, so the setters below do
        // nothing and the text cannot be moved through or selected.
        return 0;
    }
    void setCursorPosition(int) override {}
    void selection(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
    }
    int selectionCount() const override
    {
        return 0;
    }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override
    {
        return {};
    }
    int offsetAtPoint(const QPoint &) const override
    {
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    // The whole current text is one run with no attributes.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QComboBox *box() const
    {
        return static_cast<QComboBox *>(widget());
    }
};

} // namespace

QAccessibleInterface *comboBoxAccessible(QComboBox *box)
{
    // Editable boxes get null, so the factory passes them on to Qt's own interface.
    return box->isEditable() ? nullptr : new ComboBoxAccessible(box);
}
