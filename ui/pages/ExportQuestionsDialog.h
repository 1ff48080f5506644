#pragma once

// The print page's "Export questions…" dialog: how many cases, the format
// (Moodle XML or GIFT), the answer style, and whether with explanations,
// electrolytes and realistic values; its texts in the language in force.

#include "questionbank/QuestionFile.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QSpinBox;
class WindowSession;

// What the dialog asks, as it was last answered.
struct QuestionExportChoices {
    int cases = 50;
    halvex::QuestionFormat format = halvex::QuestionFormat::MoodleXml;
    halvex::AnswerStyle answers = halvex::AnswerStyle::Category;
    bool explain = false;
    bool electrolytes = false;
    bool realistic = false;
};

class ExportQuestionsDialog : public QDialog {
    Q_OBJECT

public:
    ExportQuestionsDialog(const QuestionExportChoices &choices, const WindowSession &session, QWidget *parent);

    QuestionExportChoices choices() const;

private:
    QSpinBox *m_cases;
    QComboBox *m_format;
    QComboBox *m_answers;
    QCheckBox *m_explain;
    QCheckBox *m_electrolytes;
    QCheckBox *m_realistic;
};
