#include "widgets/NumericSpinField.h"

#include "numbers/NumberText.h"
#include "widgets/ValueChange.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStyleOptionSpinBox>

#include <algorithm>
#include <cmath>

namespace {

// Tells screen readers, when one listens, that what they read of the field changed.
void tell(NumericSpinField *field, QAccessible::Event what)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent changed(field, what);
    QAccessible::updateAccessibility(&changed);
}

} // namespace

NumericSpinField::NumericSpinField(QWidget *parent) : QAbstractSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::textChanged, this, &NumericSpinField::textChanged);
    connect(lineEdit(), &QLineEdit::textEdited, this, &NumericSpinField::edited);
    // A paste, a drop or an input method's text the field cannot take.
    connect(lineEdit(), &QLineEdit::inputRejected, this, [this] {
        m_lineRefused = true;
        refuse();
    });
}

std::optional<double> NumericSpinField::number() const
{
    return halvex::parseTypedNumber(text().toStdString());
}

double NumericSpinField::value() const
{
    return number().value_or(m_minimum);
}

void NumericSpinField::setValue(double value)
{
    showValue(std::isnan(value) ? m_minimum : std::clamp(value, m_minimum, m_maximum));
}

void NumericSpinField::showValue(double value)
{
    lineEdit()->setText(QString::fromStdString(halvex::formatFixed(value, m_wholeNumbers ? 0 : m_decimals)));
}

bool NumericSpinField::hasDecimalSeparator() const
{
    const QString shown = text();
    return std::any_of(shown.cbegin(), shown.cend(), [](QChar c) { return halvex::isDecimalSeparator(c.toLatin1()); });
}

bool NumericSpinField::isEmpty() const
{
    return text().isEmpty();
}

void NumericSpinField::setText(const QString &text)
{
    lineEdit()->setText(text);
    emit edited();
}

bool NumericSpinField::typeText(QString text)
{
    int position = 0;
    if (isReadOnly() || text.size() > lineEdit()->maxLength() || validate(text, position) != QValidator::Acceptable) {
        refuse();
        return false;
    }
    setText(text);
    return true;
}

void NumericSpinField::setStateWords(const QString &empty, const QString &readOnly)
{
    const bool renamed = isEmpty() && empty != m_emptyWord;
    const bool redescribed = isReadOnly() && readOnly != m_readOnlyWord;
    m_emptyWord = empty;
    m_readOnlyWord = readOnly;
    if (renamed)
        tell(this, QAccessible::NameChanged);
    if (redescribed)
        tell(this, QAccessible::DescriptionChanged);
}

void NumericSpinField::textChanged()
{
    // Every change of the value, typed or written, is told to screen readers;
    // an empty field has no value to tell, but a name that says so.
    if (isEmpty() != m_wasEmpty) {
        m_wasEmpty = isEmpty();
        tell(this, QAccessible::NameChanged);
    }
    if (!isEmpty())
        announceValueChange(this, value());
}

void NumericSpinField::setRange(double minimum, double maximum)
{
    m_minimum = minimum;
    m_maximum = std::max(minimum, maximum);
}

void NumericSpinField::setDecimals(int decimals)
{
    decimals = std::max(decimals, 0);
    if (decimals == m_decimals)
        return;
    m_decimals = decimals;
    setValue(value());
}

void NumericSpinField::setWholeNumbers(bool whole)
{
    m_wholeNumbers = whole;
}

void NumericSpinField::setMaxLength(int length)
{
    m_maxLength = length;
    lineEdit()->setMaxLength(length);
}

QSize NumericSpinField::minimumSizeHint() const
{
    const QSize least = QAbstractSpinBox::minimumSizeHint();
    if (m_maxLength <= 0)
        return least;
    // The line edit keeps two pixels either side of its text.
    const int wanted = fontMetrics().horizontalAdvance(QString(m_maxLength, u'0')) + 2 * 2;
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    // The edit field grows with the box: what it lacks at the present width, the box lacks too.
    const int room = style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this).width();
    return QSize(std::max(least.width(), width() + wanted - room), least.height());
}

bool NumericSpinField::isAllowedCharacter(QChar c) const
{
    if (c.isDigit() || c == u'+' || c == u'-')
        return c.unicode() < 128;
    return !m_wholeNumbers && (halvex::isDecimalSeparator(c.toLatin1()) || c == u'e' || c == u'E');
}

QValidator::State NumericSpinField::validate(QString &input, int &) const
{
    int separators = 0;
    int exponents = 0;
    for (const QChar c : std::as_const(input)) {
        if (!isAllowedCharacter(c))
            return QValidator::Invalid;
        separators += halvex::isDecimalSeparator(c.toLatin1()) ? 1 : 0;
        exponents += (c == u'e' || c == u'E') ? 1 : 0;
    }
    // Any text of these characters is kept as typed; one that reads as no number
    // stands for the minimum.
    return separators <= 1 && exponents <= 1 ? QValidator::Acceptable : QValidator::Invalid;
}

void NumericSpinField::fixup(QString &) const
{
    // Nothing: the text stays as typed until the focus leaves.
}

void NumericSpinField::stepBy(int steps)
{
    if (isReadOnly()) {
        refuse();
        return;
    }
    setValue(value() + steps * m_step);
    emit edited();
}

void NumericSpinField::refuse()
{
    QApplication::beep();
    emit refused();
}

QAbstractSpinBox::StepEnabled NumericSpinField::stepEnabled() const
{
    // Always enabled, so that a read-only field answers its buttons with a beep.
    return StepUpEnabled | StepDownEnabled;
}

void NumericSpinField::initStyleOption(QStyleOptionSpinBox *option) const
{
    QAbstractSpinBox::initStyleOption(option);
    // Drawn as the style draws a read-only spin box, whose buttons do nothing:
    // this field's still answer with a beep.
    if (isReadOnly() && style()->styleHint(QStyle::SH_SpinControls_DisableOnBounds, nullptr, this))
        option->stepEnabled = StepNone;
}

void NumericSpinField::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        stepBy(1);
        event->accept();
        return;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        stepBy(-1);
        event->accept();
        return;
    default:
        break;
    }

    const QString typed = event->text();
    const bool printable = typed.size() == 1 && typed.front().isPrint()
                           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (printable && isReadOnly()) {
        // A locked field says so rather than dropping the key unheard.
        refuse();
        event->accept();
        return;
    }
    if (!printable) {
        QAbstractSpinBox::keyPressEvent(event);
        return;
    }
    const QString before = text();
    const bool hadSelection = lineEdit()->hasSelectedText();
    m_lineRefused = false;
    if (isAllowedCharacter(typed.front()))
        QAbstractSpinBox::keyPressEvent(event);
    // Taken: the text changed, or the selection was replaced by the same text.
    // Refused: a character that cannot form a number, a second decimal
    // separator or exponent, or a full field; once, whoever noticed it.
    const bool taken = text() != before || (hadSelection && !lineEdit()->hasSelectedText());
    if (!taken && !m_lineRefused)
        refuse();
    event->accept();
}

void NumericSpinField::focusOutEvent(QFocusEvent *event)
{
    // A context menu, a menu or another window takes the focus only for a while:
    // the field is left only when another control of the window gets it.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason || reason == Qt::MenuBarFocusReason) {
        QAbstractSpinBox::focusOutEvent(event);
        return;
    }
    // A value beyond the limits stays as typed: its owner refuses it, naming the limits.
    if (m_exitHandler)
        m_exitHandler();
    QAbstractSpinBox::focusOutEvent(event);
}

void NumericSpinField::changeEvent(QEvent *event)
{
    // Locked or unlocked: its description says so.
    if (event->type() == QEvent::ReadOnlyChange)
        tell(this, QAccessible::DescriptionChanged);
    QAbstractSpinBox::changeEvent(event);
}
