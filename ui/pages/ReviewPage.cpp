/*
 * Lists the answers of the practice session's review, newest at the top and wrong ones only if
 * asked, shows the chosen answer's explanation beside the list, loads it back into the fields and
 * saves the whole review as CSV. followReview is the one entry point for changes: it refreshes the
 * practice-focus line, then, unless the page is hidden, rebuilds the list or only adds what is
 * new. m_rows maps each list row to an answer index and m_answersShown counts the answers already
 * taken in; both must stay in step with the list widget.
 */
#include "ui/pages/ReviewPage.h"

#include "files/WholeFile.h"
#include "teaching/WeakCategories.h"
#include "ui/pages/ExplanationHtml.h"
#include "ui/pages/PageText.h"
#include "ui/pages/UnitPresentation.h"
#include "ui/window/ElectrolytesSession.h"
#include "ui/window/PracticeSession.h"
#include "ui/window/WindowSession.h"
#include "widgets/Contrast.h"
#include "widgets/Hints.h"
#include "widgets/QuietListWidget.h"
#include "widgets/RememberedSizeDelegate.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>

ReviewPage::ReviewPage(PageContext &context, QWidget *parent)
    : PageWidget(context, parent)
    , m_title(pageTitle(QStringLiteral("lblReviewTitle"), QStringLiteral("Review"), this))
    , m_wrongOnly(new QCheckBox(QStringLiteral("Wrong answers only"), this))
    , m_answers(new QuietListWidget(this))
    , m_answer(readOnlyDocument(QStringLiteral("txtAnswer"), this))
    , m_load(new QPushButton(QStringLiteral("Load into the fields"), this))
    , m_save(new QPushButton(QStringLiteral("Save as CSV..."), this))
    , m_practiceFocus(new QLabel(this))
{
    m_wrongOnly->setObjectName(QStringLiteral("chkWrongOnly"));
    m_answers->setObjectName(QStringLiteral("lstAnswers"));
    // Each answer whole, on as many lines as it takes.
    m_answers->setWordWrap(true);
    m_answers->setTextElideMode(Qt::ElideNone);
    m_answers->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_answers->setResizeMode(QListView::Adjust);
    m_answers->setItemDelegate(new RememberedSizeDelegate(m_answers));
    // The page watches the list's resizes to decide on the vertical scroll bar.
    m_answers->installEventFilter(this);
    m_practiceFocus->setObjectName(QStringLiteral("lblPracticeFocus"));
    m_practiceFocus->setWordWrap(true);
    // Stays hidden until showPracticeFocus makes it visible, according to the PracticeWeak
    // setting.
    m_practiceFocus->hide();
    m_load->setObjectName(QStringLiteral("btnLoadAnswer"));
    m_save->setObjectName(QStringLiteral("btnSaveReview"));
    for (QPushButton *button : {m_load, m_save})
        button->setAutoDefault(false);

    auto *top = new QHBoxLayout;
    top->addWidget(m_title);
    top->addStretch();
    top->addWidget(m_wrongOnly);
    auto *lists = new QHBoxLayout;
    lists->addWidget(m_answers, 2);
    lists->addWidget(m_answer, 3);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_load);
    buttons->addStretch();
    buttons->addWidget(m_save);
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(8, 4, 8, 4);
    page->setSpacing(3);
    page->addLayout(top);
    page->addLayout(lists, 1);
    page->addWidget(m_practiceFocus);
    page->addLayout(buttons);

    // Switching the filter changes which answers m_rows holds, so the list is rebuilt rather than
    // extended.
    connect(m_wrongOnly, &QCheckBox::toggled, this, [this] {
        m_relist = true;
        followReview();
    });
    connect(m_answers, &QListWidget::currentRowChanged, this, &ReviewPage::showReviewedAnswer);
    connect(m_load, &QPushButton::clicked, this, &ReviewPage::loadReviewedAnswer);
    connect(m_save, &QPushButton::clicked, this, &ReviewPage::saveReview);
    connect(&practice(), &PracticeSession::practiceChanged, this, &ReviewPage::followReview);
    // A unit change redraws only the explanation; each row keeps the unit its answer was recorded
    // in.
    connect(&session(), &WindowSession::unitChanged, this, &ReviewPage::showReviewedAnswer);
    // followReview builds the list now, unless m_hidden is already set.
    followReview();
}

void ReviewPage::showEvent(QShowEvent *event)
{
    PageWidget::showEvent(event);
    m_hidden = false;
    // Changes that came while the page was hidden are caught up on here.
    followReview();
}

void ReviewPage::hideEvent(QHideEvent *event)
{
    PageWidget::hideEvent(event);
    m_hidden = true;
}

void ReviewPage::changeEvent(QEvent *event)
{
    PageWidget::changeEvent(event);
    // The wrong rows' colour is chosen to read on the list's background.
    if (event->type() == QEvent::PaletteChange) {
        m_relist = true;
        followReview();
    }
}

void ReviewPage::followReview()
{
    showPracticeFocus();
    if (m_hidden)
        return;
    // Example: with 5 answers shown, 7 in the review adds the two new rows, 3 rebuilds the whole
    // list, and 5 does nothing unless a rebuild is pending.
    const std::size_t answers = practice().practice().review().answers().size();
    if (m_relist || answers < m_answersShown)
        listAnswers();
    else if (answers > m_answersShown)
        listNewAnswers();
}

// The row's number is the answer's place in the whole review (index + 1, so numbers skip in the
// wrong-only list); the row also holds its verdict in the current language and its pH, its PaCO2
// with the answer's own unit label, and its HCO3.
QListWidgetItem *ReviewPage::answerRow(std::size_t index, const QColor &wrongColour) const
{
    const halvex::AnswerRecord &answer = practice().practice().review().answers()[index];
    // The wrong ones marked, in words as well as in colour; the values, to tell the rows apart.
    const QString values = QStringLiteral("pH %1 / PaCO2 %2 %3 / HCO3 %4")
                               .arg(QString::number(answer.values[0]), QString::number(answer.values[1]),
                                    unitPresentation(answer.unit).label(), QString::number(answer.values[3]));
    const std::string line = halvex::answerVerdictLine(halvex::verdictOf(answer), session().presentation().language);
    auto *item =
        new QListWidgetItem(QStringLiteral("%1. %2\n%3").arg(index + 1).arg(QString::fromStdString(line), values));
    if (!answer.correct)
        item->setForeground(wrongColour);
    return item;
}

QColor ReviewPage::wrongColour() const
{
    // Pure red, made dark or light enough to read on the list's base colour.
    return readableOn(QColor(255, 0, 0), m_answers->palette().color(QPalette::Base));
}

void ReviewPage::showScrollBarIfCertain()
{
    // Each row holds two lines: counted as one, for a margin.
    const int least = m_answers->fontMetrics().height();
    // Example: 30 rows with a 15 px line need at least 450 px, which is more than a 400 px
    // viewport, so the bar is always on. The product is taken in qint64 so that a long list cannot
    // overflow an int.
    m_answers->setVerticalScrollBarPolicy(qint64(m_answers->count()) * least > m_answers->viewport()->height()
                                              ? Qt::ScrollBarAlwaysOn
                                              : Qt::ScrollBarAsNeeded);
}

bool ReviewPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_answers && event->type() == QEvent::Resize)
        showScrollBarIfCertain();
    return PageWidget::eventFilter(watched, event);
}

void ReviewPage::listAnswers()
{
    const halvex::SessionReview &review = practice().practice().review();
    // The answer chosen stays chosen (loaded into the fields, say) while it is
    // listed and no new answer came; otherwise the newest is.
    const int chosenRow = m_answers->currentRow();
    // An answer's index, or one that no row holds.
    const std::size_t chosen =
        chosenRow >= 0 && std::size_t(chosenRow) < m_rows.size() && review.answers().size() == m_answersShown
            ? m_rows[std::size_t(chosenRow)]
            : std::numeric_limits<std::size_t>::max();
    m_answersShown = review.answers().size();
    m_relist = false;
    m_listedIn = session().presentation().language;
    // Signals are blocked while the list is cleared and refilled, so currentRowChanged does not
    // run showReviewedAnswer at each step; it is called once at the end.
    const QSignalBlocker quiet(m_answers);
    m_answers->clear();
    // m_rows is rebuilt from the review's own listing, filtered to wrong answers when the box is
    // checked.
    m_rows = review.listed(m_wrongOnly->isChecked());
    const QColor wrong = wrongColour();
    for (const std::size_t index : m_rows)
        m_answers->addItem(answerRow(index, wrong));
    m_load->setEnabled(!m_rows.empty());
    // Save needs only some answer in the review, even when the wrong-only list is empty; Load
    // needs a listed row.
    m_save->setEnabled(!review.answers().empty());
    const auto kept = std::find(m_rows.begin(), m_rows.end(), chosen);
    showScrollBarIfCertain();
    // The kept answer is chosen again at its new row; if it is no longer listed, or the sentinel
    // matches nothing, row 0 is chosen, and -1 when the list is empty.
    m_answers->setCurrentRow(m_rows.empty() ? -1 : int(kept == m_rows.end() ? 0 : kept - m_rows.begin()));
    showReviewedAnswer();
}

void ReviewPage::listNewAnswers()
{
    const halvex::SessionReview &review = practice().practice().review();
    const bool wrongOnly = m_wrongOnly->isChecked();
    const QColor wrong = wrongColour();
    const QSignalBlocker quiet(m_answers);
    // Oldest first, each above the rows before it: the newest ends at the top.
    for (std::size_t index = m_answersShown; index < review.answers().size(); ++index) {
        if (wrongOnly && review.answers()[index].correct)
            continue;
        m_answers->insertItem(0, answerRow(index, wrong));
        m_rows.insert(m_rows.begin(), index);
    }
    m_answersShown = review.answers().size();
    m_load->setEnabled(!m_rows.empty());
    // This runs only when the review grew, so there is at least one answer to save.
    m_save->setEnabled(true);
    showScrollBarIfCertain();
    // A new answer came: the newest is chosen.
    m_answers->setCurrentRow(m_rows.empty() ? -1 : 0);
    showReviewedAnswer();
}

void ReviewPage::showReviewedAnswer()
{
    const int row = m_answers->currentRow();
    // With no valid row, the explanation area says there is no answer yet.
    if (row < 0 || std::size_t(row) >= m_rows.size()) {
        m_answer->setHtml(paragraphHtml(session().text(halvex::OwnText::NoAnswerYet)));
        return;
    }
    const halvex::AnswerRecord &answer = practice().practice().review().answers()[m_rows[std::size_t(row)]];
    // The explanation is drawn with the page's palette, and an answer with a variant counts as a
    // generated case, any other as typed.
    m_answer->setHtml(explanationHtml(halvex::sampleOf(answer), halvex::verdictOf(answer),
                                      answer.variant ? halvex::CaseOrigin::Generated : halvex::CaseOrigin::Typed,
                                      session().presentation(), palette(), answer.electrolytes));
}

void ReviewPage::loadReviewedAnswer()
{
    const int row = m_answers->currentRow();
    if (row < 0 || std::size_t(row) >= m_rows.size())
        return;
    const halvex::AnswerRecord &answer = practice().practice().review().answers()[m_rows[std::size_t(row)]];
    // The blood gas and its electrolytes are loaded through the two sessions separately.
    session().loadSample(halvex::sampleOf(answer),
                         answer.variant ? halvex::CaseOrigin::Generated : halvex::CaseOrigin::Typed);
    electrolytes().loadElectrolytes(answer.electrolytes);
}

void ReviewPage::saveReview()
{
    Seams &seams = context().seams;
    const QString path = seams.fileDialogs->saveFileName(session().text(halvex::OwnText::SaveReviewTitle),
                                                         QDir::home().filePath(QStringLiteral("Halvex session.csv")),
                                                         session().text(halvex::OwnText::CsvFiles));
    if (path.isEmpty())
        return;
    std::ostringstream csv;
    // Every answer in the review goes to the file, whatever the wrong-only filter shows.
    halvex::writeReviewCsv(csv, practice().practice().review().answers(), session().presentation().language);
    // Whole or not at all: the file is replaced only once it is written.
    WholeFile file(path, session().presentation().language);
    file.write(QByteArray::fromStdString(csv.str()));
    // A failure shows the path and the reason; success shows the path.
    if (const std::optional<QString> failure = file.commit())
        seams.boxes.error(session().text(halvex::OwnText::CannotWrite).arg(QDir::toNativeSeparators(path), *failure));
    else
        seams.boxes.information(session().text(halvex::OwnText::ReviewSaved).arg(QDir::toNativeSeparators(path)));
}

void ReviewPage::showPracticeFocus()
{
    // The line's visibility follows the PracticeWeak setting each time the review is followed,
    // even while the page is hidden.
    m_practiceFocus->setVisible(session().settings()[AppSetting::PracticeWeak].isOn());
    const halvex::PracticeFocus focus = halvex::practiceFocus(practice().practice().teacher());
    QStringList favoured;
    for (const auto &[category, weight] : focus.weak)
        favoured << session().text(halvex::OwnText::PracticeWeight).arg(session().categoryName(category)).arg(weight);
    if (focus.notMetYet > 0)
        favoured << session().text(halvex::OwnText::PracticeNotMet).arg(focus.notMetYet);
    if (favoured.isEmpty()) {
        m_practiceFocus->setText(session().text(halvex::OwnText::PracticeNothingFavoured));
        return;
    }
    // The last item is joined through the ListAnd text: A, B and C become ListAnd applied to "A,
    // B" and "C", and a single item stands alone.
    QString list = favoured.takeLast();
    if (!favoured.isEmpty())
        list = session().text(halvex::OwnText::ListAnd).arg(favoured.join(QStringLiteral(", ")), list);
    m_practiceFocus->setText(session().text(halvex::OwnText::PracticeFocus).arg(list));
}

void ReviewPage::retranslate()
{
    m_title->setText(session().text(halvex::OwnText::Review));
    m_wrongOnly->setText(session().text(halvex::OwnText::WrongOnly));
    m_load->setText(session().text(halvex::OwnText::LoadAnswer));
    m_save->setText(session().text(halvex::OwnText::SaveReview));
    setHint(m_wrongOnly, QStringLiteral("|") + session().text(halvex::OwnText::WrongOnlyHint));
    setHint(m_save, QStringLiteral("|") + session().text(halvex::OwnText::SaveReviewHint));
    m_answers->setAccessibleName(session().text(halvex::OwnText::Review));
    m_answer->setAccessibleName(session().text(halvex::OwnText::ExplanationTitle));
    // Rows listed in another language are listed again.
    if (m_listedIn != session().presentation().language)
        m_relist = true;
    // followReview carries out a pending rebuild now, or at the next show when the page is hidden.
    followReview();
}
