#pragma once

// A numeric input field with fixed decimals. Unlike QDoubleSpinBox it lets the
// user type any number freely (a pH typed as "735" is fixed up by its owner when
// the focus leaves), takes a decimal comma as well as a point in every language,
// writes "." whatever the locale, and pulls a value into its limits only when
// the program writes it: a typed value beyond them stays as typed, for its owner
// to refuse. A key, a paste or a screen reader's edit it cannot take is refused
// with a beep, never dropped unheard. A read-only field is drawn as the style
// draws a read-only spin box; a screen reader hears that it is read only, or
// empty, in the words its owner gives.

#include <QAbstractSpinBox>

#include <functional>
#include <optional>

class NumericSpinField : public QAbstractSpinBox {
    Q_OBJECT
    // What screen readers read through the accessibility value interface.
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(double minimum READ minimum)
    Q_PROPERTY(double maximum READ maximum)
    Q_PROPERTY(double stepSize READ singleStep)

public:
    explicit NumericSpinField(QWidget *parent = nullptr);

    // The number the text reads, a decimal comma read as the point; none for a
    // text that reads as none (the empty text included).
    std::optional<double> number() const;
    // The number the text reads; the minimum when it reads as none.
    double value() const;
    // Pulls the value into the limits and shows it with the field's decimals.
    void setValue(double value);
    // Shows the value with the field's decimals as it is, beyond the limits too:
    // what the user typed, written another way.
    void showValue(double value);
    // Whether the text holds a decimal point or comma.
    bool hasDecimalSeparator() const;
    bool isEmpty() const;
    // Puts a text into the field as if typed, without pulling it into the limits.
    void setText(const QString &text);
    // Puts a text into the field as typing would: refused with a beep when the
    // field is read only or the text cannot form a number. What a screen
    // reader's editing commands do.
    bool typeText(QString text);

    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }
    void setRange(double minimum, double maximum);

    // Rewrites the value with the new number of decimals.
    void setDecimals(int decimals);

    double singleStep() const { return m_step; }
    void setSingleStep(double step) { m_step = step; }

    // A whole-number field accepts neither a decimal point nor an exponent.
    void setWholeNumbers(bool whole);

    // The most characters the field takes; it asks for room to show that many digits whole.
    void setMaxLength(int length);

    // Wide enough for as many digits as the field takes, beside the buttons and
    // inside the frame that its style draws, however wide these are.
    QSize minimumSizeHint() const override;
    // What a screen reader adds to the field's name while it is empty ("empty"),
    // and to its description while it is read only ("read only"), in the
    // language in force.
    void setStateWords(const QString &empty, const QString &readOnly);
    const QString &emptyWord() const { return m_emptyWord; }
    const QString &readOnlyWord() const { return m_readOnlyWord; }

    // Runs when the focus leaves the field for another control of the window.
    void setExitHandler(std::function<void()> handler) { m_exitHandler = std::move(handler); }

    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;
    void stepBy(int steps) override;

signals:
    // A key, a paste or a step was refused, and the field beeped.
    void refused();
    // The user changed the value: typed into the field or stepped it.
    void edited();

protected:
    StepEnabled stepEnabled() const override;
    void initStyleOption(QStyleOptionSpinBox *option) const override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool isAllowedCharacter(QChar c) const;
    void refuse();
    // Tells screen readers what changed with the text: the value, and the name when the field empties or fills.
    void textChanged();

    double m_minimum = 0;
    double m_maximum = 100;
    int m_decimals = 0;
    double m_step = 1;
    bool m_wholeNumbers = false;
    int m_maxLength = 0;
    bool m_wasEmpty = true;
    // The line edit refused what it was given (a pasted text, a key past the length).
    bool m_lineRefused = false;
    QString m_emptyWord;
    QString m_readOnlyWord;
    std::function<void()> m_exitHandler;
};
