/*
 * Registers one accessibility factory with Qt that maps a widget's class name to an accessible
 * interface of our own. accessibleFor tries the label-table interfaces first, then matches class
 * names one by one, and returns null for anything else so that Qt uses its own interface.
 * PressableAccessible holds the press action and the fallback name shared by links, side-bar items
 * and group headers. The spin-field interface answers for value and editing itself but hands out a
 * LineEditText over the box's inner line edit as its text interface. installAccessibleInterfaces
 * installs the factory once, however often it is called.
 */
#include "widgets/AccessibleInterfaces.h"

#include "widgets/Announcer.h"
#include "widgets/ButtonSpinBox.h"
#include "widgets/ClickableLabel.h"
#include "widgets/ComboBoxAccessible.h"
#include "widgets/CylinderGauge.h"
#include "widgets/LabelTableAccessible.h"
#include "widgets/LineEditText.h"
#include "widgets/NumericSpinField.h"
#include "widgets/SideBarGroup.h"
#include "widgets/SideBarItem.h"

#include <QAbstractSpinBox>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

// Every '&' goes, so a caption "&Realistic" is read as "Realistic" and not with the shortcut
// marker.
QString withoutMnemonic(QString text)
{
    return text.remove(u'&');
}

// A widget that acts when pressed: a press through the accessibility action
// does what a click does. Unless given a name, it is named by its text.
class PressableAccessible : public QAccessibleWidget {
public:
    // The two callbacks capture the widget itself, so pressing and naming always act on the widget
    // this interface wraps.
    PressableAccessible(QWidget *widget, QAccessible::Role role, std::function<void()> press,
                        std::function<QString()> shownText)
        : QAccessibleWidget(widget, role)
        , m_press(std::move(press))
        , m_shownText(std::move(shownText))
    {
    }

    QString text(QAccessible::Text which) const override
    {
        // A name set on the widget wins; only when it is empty is the shown text read instead.
        const QString own = QAccessibleWidget::text(which);
        if (which == QAccessible::Name && own.isEmpty())
            return m_shownText();
        return own;
    }

    // Press, and what every widget offers (SetFocus, which a screen reader's focus command runs).
    QStringList actionNames() const override { return QStringList{pressAction()} << QAccessibleWidget::actionNames(); }

    void doAction(const QString &name) override
    {
        // Press is taken here even on a disabled widget, where it does nothing; it is never passed
        // on to the base class.
        if (name == pressAction()) {
            if (widget()->isEnabled())
                m_press();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    std::function<void()> m_press;
    std::function<QString()> m_shownText;
};

class LinkAccessible final : public PressableAccessible {
public:
    explicit LinkAccessible(ClickableLabel *label)
        : PressableAccessible(
            label, QAccessible::Link, [label] { label->activate(); }, [label] { return label->text(); })
    {
    }

    QAccessible::State state() const override
    {
        // The widget's own state (focus, visibility, enabled) is kept, and linked is added to it.
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
};

class CheckBoxAccessible final : public QAccessibleWidget {
public:
    explicit CheckBoxAccessible(QCheckBox *box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text which) const override
    {
        const QString own = QAccessibleWidget::text(which);
        // Only the name falls back to the box's caption, stripped of its shortcut marker; other
        // texts stay Qt's.
        if (which == QAccessible::Name && own.isEmpty())
            return withoutMnemonic(box()->text());
        return own;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        // Read from the box at each query, so the state always matches the box even between change
        // events.
        state.checked = box()->isChecked();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{toggleAction(), pressAction()} << QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        // Toggle and Press both go through click(), so the box's clicked and toggled signals fire
        // just as they do for a mouse click.
        if (name == toggleAction() || name == pressAction()) {
            if (box()->isEnabled())
                box()->click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    QCheckBox *box() const { return static_cast<QCheckBox *>(widget()); }
};

// A progress bar read by its name and its percentage. No value interface: the
// bridge would offer Increase and Decrease on it, and nobody sets a score.
class GaugeAccessible final : public QAccessibleWidget {
public:
    explicit GaugeAccessible(CylinderGauge *gauge) : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

    QString text(QAccessible::Text which) const override
    {
        // The gauge's own text serves as its value and also follows its name: a gauge named
        // "Score" showing "75%" is read as "Score 75%".
        const QString shown = static_cast<const CylinderGauge *>(widget())->text();
        if (which == QAccessible::Value)
            return shown;
        if (which == QAccessible::Name)
            return QAccessibleWidget::text(which) + u' ' + shown;
        return QAccessibleWidget::text(which);
    }
};

// Our spin boxes, as Qt's own: their value, limits and step as numbers, and
// their text to read, move through and edit as the line edit inside holds it
// (the line edit sends its text and caret events with the box as their
// source). Besides: a locked field read only, an empty one named so, with no
// value.
class SpinFieldAccessible final : public QAccessibleWidget,
                                  public QAccessibleValueInterface,
                                  public QAccessibleEditableTextInterface {
public:
    // Only direct children are searched, so a line edit nested deeper in the box is never taken as
    // its text.
    explicit SpinFieldAccessible(QAbstractSpinBox *box)
        : QAccessibleWidget(box, QAccessible::SpinBox)
        , m_text(box->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly))
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        // The text interface is the separate m_text object rather than this one; value and editing
        // are answered here.
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(&m_text);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override
    {
        const QString own = QAccessibleWidget::text(which);
        // The value is the box's text as shown, not the number, so a screen reader reads what the
        // field displays.
        if (which == QAccessible::Value)
            return box()->text();
        // field() is null for a box that is not a NumericSpinField, which then keeps its own name
        // and description.
        if (which == QAccessible::Name && field() && field()->isEmpty())
            return joined(own, field()->emptyWord());
        if (which == QAccessible::Description && field() && field()->isReadOnly())
            return joined(own, field()->readOnlyWord());
        return own;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = box()->isReadOnly();
        // Editable only for our numeric field while it is not locked, since only that field is
        // edited through replaceText.
        state.editable = !box()->isReadOnly() && field();
        return state;
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }

    void doAction(const QString &name) override
    {
        // Increase and Decrease step the box as its arrow keys do.
        if (name == increaseAction())
            box()->stepUp();
        else if (name == decreaseAction())
            box()->stepDown();
        else
            QAccessibleWidget::doAction(name);
    }

    // An empty field holds no number: not a number, rather than the minimum it reads as.
    QVariant currentValue() const override
    {
        if (field() && field()->isEmpty())
            return std::numeric_limits<double>::quiet_NaN();
        // Read through the property system, so any spin box with a value property answers,
        // whatever its value type.
        return box()->property("value");
    }
    void setCurrentValue(const QVariant &value) override
    {
        // A locked box ignores a value set through accessibility, as it ignores typing.
        if (!box()->isReadOnly())
            box()->setProperty("value", value);
    }
    QVariant maximumValue() const override { return box()->property("maximum"); }
    QVariant minimumValue() const override { return box()->property("minimum"); }
    QVariant minimumStepSize() const override { return box()->property("stepSize"); }

    // Edited as typed: not a locked field, nor a box whose text is not typed
    // into, and only a text that can form a number.
    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    // Deleting and inserting both end up here as a replacement of a clamped range in the current
    // text.
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        if (NumericSpinField *typed = field()) {
            const QString current = typed->text();
            // Offsets outside the text are clamped: with "7.4", replaceText(5, 9, "x") becomes a
            // replacement at 3 to 3 and gives "7.4x", which typeText then receives.
            startOffset = std::clamp(startOffset, 0, int(current.size()));
            endOffset = std::clamp(endOffset, startOffset, int(current.size()));
            typed->typeText(QString(current).replace(startOffset, endOffset - startOffset, text));
        }
    }

private:
    QAbstractSpinBox *box() const { return static_cast<QAbstractSpinBox *>(widget()); }
    NumericSpinField *field() const { return qobject_cast<NumericSpinField *>(widget()); }
    // With own "pH" and word "empty" the result is "pH, empty"; an empty word leaves own as it is,
    // and an empty own gives the word alone.
    static QString joined(const QString &own, const QString &word)
    {
        if (word.isEmpty())
            return own;
        return own.isEmpty() ? word : own + QStringLiteral(", ") + word;
    }

    LineEditText m_text;
};

// A side-bar item: a radio button checked while it is the one chosen, or a link.
class SideBarItemAccessible final : public PressableAccessible {
public:
    // The role is fixed when the interface is made, from the item's kind at that moment.
    explicit SideBarItemAccessible(SideBarItem *item)
        : PressableAccessible(
            item, item->kind() == SideBarItem::Kind::Link ? QAccessible::Link : QAccessible::RadioButton,
            [item] { item->click(); }, [item] { return item->text(); })
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // A link item is never checkable; any other item is checked while it is the chosen one.
        const auto *item = static_cast<const SideBarItem *>(widget());
        if (item->kind() == SideBarItem::Kind::Link) {
            state.linked = true;
        } else {
            state.checkable = true;
            state.checked = item->isChosen();
        }
        return state;
    }
};

// Spoken when it appears: a notification named by its news.
class AnnouncerAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer *announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text which) const override
    {
        // The current news is read each time the name is asked for, so a later announcement gets a
        // new name.
        if (which == QAccessible::Name)
            return static_cast<const Announcer *>(widget())->news();
        return QAccessibleWidget::text(which);
    }
};

class GroupHeaderAccessible final : public PressableAccessible {
public:
    GroupHeaderAccessible(QToolButton *header, SideBarGroup *group)
        : PressableAccessible(
            header, QAccessible::Button, [header] { header->click(); }, [header] { return header->text(); })
        , m_group(group)
    {
    }

    // As toolkits expose an expander: a toggle, pressed while expanded. The
    // pressed state is what the bridge sends a change event for.
    QAccessible::State state() const override
    {
        // Expanded and collapsed are exact opposites, both read from the group at each query.
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = !m_group->isCollapsed();
        state.collapsed = m_group->isCollapsed();
        state.checkable = true;
        state.checked = !m_group->isCollapsed();
        return state;
    }

private:
    SideBarGroup *m_group;
};

// Qt calls this with each class name along the object's class chain, so a widget derived from a
// listed class is matched by that class's name; returning null lets Qt use its own interface.
QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    // The label table is asked first, so a widget it claims is never given one of the interfaces
    // below.
    if (QAccessibleInterface *inTable = labelTableAccessible(className, object))
        return inTable;
    if (className == QLatin1String("ClickableLabel"))
        return new LinkAccessible(static_cast<ClickableLabel *>(object));
    if (className == QLatin1String("Pane"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Pane);
    if (className == QLatin1String("Announcer"))
        return new AnnouncerAccessible(static_cast<Announcer *>(object));
    if (className == QLatin1String("SideBarItem"))
        return new SideBarItemAccessible(static_cast<SideBarItem *>(object));
    if (className == QLatin1String("CylinderGauge"))
        return new GaugeAccessible(static_cast<CylinderGauge *>(object));
    // Both classes get the spin-field interface; only a NumericSpinField also gets the empty and
    // read-only words and editing.
    if (className == QLatin1String("NumericSpinField") || className == QLatin1String("ButtonSpinBox"))
        return new SpinFieldAccessible(static_cast<QAbstractSpinBox *>(object));
    if (className == QLatin1String("QCheckBox"))
        return new CheckBoxAccessible(static_cast<QCheckBox *>(object));
    // An editable choice box gets null here, so Qt's own interface serves it.
    if (className == QLatin1String("QComboBox"))
        return comboBoxAccessible(static_cast<QComboBox *>(object));
    if (className == QLatin1String("QToolButton")) {
        auto *button = static_cast<QToolButton *>(object);
        // Only the header button of a side-bar group is claimed; any other tool button falls
        // through to null.
        if (auto *group = qobject_cast<SideBarGroup *>(button->parent()); group && group->header() == button)
            return new GroupHeaderAccessible(button, group);
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // The static is initialized once, so the factory is installed on the first call only and later
    // calls do nothing.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleFor);
        return true;
    }();
    Q_UNUSED(installed);
}
