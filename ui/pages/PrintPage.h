#pragma once

// The page tsPrint: how many blood gases to print, whether with their reasons,
// with electrolytes and realistic, and the print button, which draws them and hands the exercise sheet to the
// report runner; and "Export questions…", which writes generated cases as a
// question bank for a learning platform, the dialog's choices kept while the window is open.

#include "ui/pages/ExportQuestionsDialog.h"
#include "ui/pages/Page.h"
#include "ui/pages/PageWidget.h"

#include <memory>

class ExerciseSheet;
class NumericSpinField;
class QCheckBox;
class QPushButton;

class PrintPage : public PageWidget {
    Q_OBJECT

public:
    static constexpr Page kPage = Page::Print;

    PrintPage(PageContext &context, QWidget *parent);
    ~PrintPage() override;

    void retranslate() override;

    // The sheet of the last print; null before the first.
    const ExerciseSheet *exerciseSheet() const { return m_sheet.get(); }

private:
    void btnPrintABGsClick();
    void exportQuestions();

    NumericSpinField *m_count;
    QPushButton *m_print;
    QCheckBox *m_explain;
    QCheckBox *m_electrolytes;
    QCheckBox *m_realistic;
    QPushButton *m_exportQuestions;
    QuestionExportChoices m_questionChoices;
    std::unique_ptr<ExerciseSheet> m_sheet; // the two lists of printing
};
