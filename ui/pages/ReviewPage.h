#pragma once

// The page tsReview: every scored answer of the session, newest first, the
// wrong ones marked, with a filter for them; the chosen answer's explanation;
// loading its blood gas back into the fields; saving the session as CSV; and
// what the practice aimed at weak categories favours now.

#include "ui/pages/Page.h"
#include "ui/pages/PageWidget.h"

#include <cstddef>
#include <string>
#include <vector>

class QCheckBox;
class QLabel;
class QListWidgetItem;
class QuietListWidget;
class QPushButton;
class QTextEdit;

class ReviewPage : public PageWidget {
    Q_OBJECT

public:
    static constexpr Page kPage = Page::Review;

    ReviewPage(PageContext &context, QWidget *parent);

    void retranslate() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The list follows the review while the page is on the screen (or was never
    // hidden), and once it is shown again otherwise: answers added are listed
    // at the top, anything else lists them all again.
    void followReview();
    void listAnswers();
    void listNewAnswers();
    // A list certain to overflow shows its scroll bar before its rows are laid
    // out, as it would once they are: they are then laid out at one width.
    void showScrollBarIfCertain();
    // The row of that answer, made but not yet in the list; a wrong one in that colour.
    QListWidgetItem *answerRow(std::size_t index, const QColor &wrongColour) const;
    // Red, as it reads on the list's background.
    QColor wrongColour() const;
    void showReviewedAnswer();
    // As the sample page does: the values only, nothing of teacher mode.
    void loadReviewedAnswer();
    // The whole session, whatever the list shows, written whole or not at all.
    void saveReview();
    void showPracticeFocus();

    QLabel *m_title;
    QCheckBox *m_wrongOnly;
    QuietListWidget *m_answers;
    QTextEdit *m_answer;
    QPushButton *m_load;
    QPushButton *m_save;
    QLabel *m_practiceFocus;
    std::vector<std::size_t> m_rows; // the answers listed, newest first
    std::size_t m_answersShown = 0;  // the answers the review held when last listed
    bool m_hidden = true;            // not shown yet, or hidden since: the list waits
    bool m_relist = true;            // the rows listed no longer read as they would now
    std::string m_listedIn;          // the language of the rows listed
};
