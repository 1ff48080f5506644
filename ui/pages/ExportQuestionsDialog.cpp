/*
 * Builds a dialog that starts from the choices last given; after it is accepted, choices() reads
 * those choices back from its controls. The count spin box and the two combo boxes sit in a form
 * beside labels, and each label's caption, without its mnemonic or colon, becomes both its own
 * accessible name and its field's. The three check boxes follow beneath them and are named by
 * their own captions. Each combo item carries its enum value as item data. That data is how the
 * saved choice is selected at the start and how it is read back. Every visible text comes from the
 * session in the language in force, except the two format names.
 */
#include "ui/pages/ExportQuestionsDialog.h"

#include "ui/window/WindowSession.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// A label's caption as a screen reader names its control: no mnemonic, no colon.
QString plainCaption(QString caption)
{
    // Every ampersand goes, so "&Cases" becomes "Cases".
    caption.remove(u'&');
    // Only one trailing colon is dropped, and a space left before it is then trimmed: "Format :"
    // becomes "Format".
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption.trimmed();
}

} // namespace

ExportQuestionsDialog::ExportQuestionsDialog(const QuestionExportChoices &choices, const WindowSession &session,
                                             QWidget *parent)
    : QDialog(parent)
    , m_cases(new QSpinBox(this))
    , m_format(new QComboBox(this))
    , m_answers(new QComboBox(this))
    , m_explain(new QCheckBox(session.text(halvex::OwnText::WithExplanations), this))
    , m_electrolytes(new QCheckBox(session.text(halvex::OwnText::WithElectrolytes), this))
    , m_realistic(new QCheckBox(session.text(halvex::OwnText::RealisticCases), this))
{
    setObjectName(QStringLiteral("ExportQuestionsDialog"));
    setWindowTitle(session.text(halvex::OwnText::ExportQuestionsTitle));
    setAccessibleName(windowTitle());

    m_cases->setObjectName(QStringLiteral("spinQuestionCases"));
    // setValue clamps a saved count that lies outside 1 to kMaxQuestionCases into that range.
    m_cases->setRange(1, halvex::kMaxQuestionCases);
    m_cases->setValue(choices.cases);
    m_format->setObjectName(QStringLiteral("cbQuestionFormat"));
    // The formats' own names, the same in every language.
    m_format->addItem(QStringLiteral("Moodle XML"), int(halvex::QuestionFormat::MoodleXml));
    m_format->addItem(QStringLiteral("GIFT"), int(halvex::QuestionFormat::Gift));
    // The item is chosen by its data rather than by its position, so the order of the items can
    // change without touching the saved choice.
    m_format->setCurrentIndex(m_format->findData(int(choices.format)));
    m_answers->setObjectName(QStringLiteral("cbQuestionAnswers"));
    m_answers->addItem(session.text(halvex::OwnText::AnswersByCategory), int(halvex::AnswerStyle::Category));
    m_answers->addItem(session.text(halvex::OwnText::AnswersByComponents), int(halvex::AnswerStyle::Components));
    m_answers->setCurrentIndex(m_answers->findData(int(choices.answers)));
    for (const auto &[box, name, checked] :
         {std::tuple{m_explain, "chkQuestionExplain", choices.explain},
          std::tuple{m_electrolytes, "chkQuestionElectrolytes", choices.electrolytes},
          std::tuple{m_realistic, "chkQuestionRealistic", choices.realistic}}) {
        box->setObjectName(QLatin1String(name));
        box->setChecked(checked);
        // Each caption was set from the session when the box was constructed, so the accessible
        // name repeats the translated text.
        box->setAccessibleName(box->text());
    }

    auto *form = new QFormLayout;
    for (const auto &[field, caption] : {std::pair<QWidget *, halvex::OwnText>{m_cases, halvex::OwnText::QuestionCases},
                                         {m_format, halvex::OwnText::QuestionFormatLabel},
                                         {m_answers, halvex::OwnText::QuestionAnswersLabel}}) {
        auto *label = new QLabel(session.text(caption), this);
        // The buddy lets the label's mnemonic move focus to its field.
        label->setBuddy(field);
        label->setAccessibleName(plainCaption(label->text()));
        // The field takes the label's plain name, so a screen reader says the caption when the
        // field gains focus.
        field->setAccessibleName(label->accessibleName());
        form->addRow(label, field);
    }
    for (QCheckBox *box : {m_explain, m_electrolytes, m_realistic})
        form->addRow(box);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttons"));
    buttons->button(QDialogButtonBox::Ok)->setText(session.text(halvex::OwnText::DialogOk));
    buttons->button(QDialogButtonBox::Cancel)->setText(session.text(halvex::OwnText::DialogCancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The dialog keeps the size its contents ask for, and it cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_cases->setFocus();
    // Focus starts on the case count with its text selected, so typing a number replaces the old
    // one.
    m_cases->selectAll();
}

QuestionExportChoices ExportQuestionsDialog::choices() const
{
    // Reads each control as it stands now. The two enums come back from the selected items' data,
    // which was stored as integers when the items were added.
    return {.cases = m_cases->value(),
            .format = static_cast<halvex::QuestionFormat>(m_format->currentData().toInt()),
            .answers = static_cast<halvex::AnswerStyle>(m_answers->currentData().toInt()),
            .explain = m_explain->isChecked(),
            .electrolytes = m_electrolytes->isChecked(),
            .realistic = m_realistic->isChecked()};
}
