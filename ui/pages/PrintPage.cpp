/*
 * Lays out the print page at fixed positions and runs two jobs from it. Print checks the typed
 * count, makes the exercise sheet on first use, fills it from the session's generator with the
 * three check boxes and the locale's paper, and hands its report to the report runner. Export
 * questions asks for choices and a file through the context's seams, builds a bank of generated
 * cases and writes it whole through WholeFile, reporting the outcome in a message box.
 */
#include "ui/pages/PrintPage.h"

#include "files/WholeFile.h"
#include "language/Language.h"
#include "product/ProductInfo.h"
#include "questionbank/QuestionBank.h"
#include "report/ExerciseSheet.h"
#include "resources/artwork/Artwork.h"
#include "ui/pages/ControlCaptions.h"
#include "ui/pages/PageText.h"
#include "ui/window/WindowSession.h"
#include "widgets/Hints.h"
#include "widgets/NumericSpinField.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <utility>

PrintPage::PrintPage(PageContext &context, QWidget *parent)
    : PageWidget(context, parent)
    , m_count(new NumericSpinField(this))
    , m_print(new QPushButton(this))
    , m_explain(new QCheckBox(QStringLiteral("Explain the answers"), this))
    , m_electrolytes(new QCheckBox(QStringLiteral("With electrolytes"), this))
    , m_realistic(new QCheckBox(QStringLiteral("Realistic cases"), this))
    , m_exportQuestions(new QPushButton(this))
{
    // Every widget on this page is placed by fixed coordinates rather than by a layout.
    pageTitle(QStringLiteral("lblPrintABGs"), QStringLiteral("Print ABGs"), this)->move(16, 8);
    auto *help = new QLabel(QStringLiteral("Prints sample ABGs with answers"), this);
    help->setObjectName(QStringLiteral("lblPrintSamplesHelp"));
    help->move(16, 32);

    m_count->setObjectName(QStringLiteral("spinABGCount"));
    m_count->setWholeNumbers(true);
    // Counts run from 1 to 1000, yet five characters may be typed, so a count such as 99999 can
    // reach btnPrintABGsClick, which refuses it.
    m_count->setRange(1, 1000);
    m_count->setMaxLength(5);
    m_count->setValue(10);
    m_count->setGeometry(16, 92, 57, 23);

    m_print->setObjectName(QStringLiteral("btnPrintABGs"));
    m_print->setIcon(artwork::printerIcon());
    m_print->setIconSize(QSize(16, 16));
    m_print->setGeometry(80, 93, 65, 23);
    m_print->setAutoDefault(false);
    // A click leaves the focus in the count: the count is checked as typed.
    m_print->setFocusPolicy(Qt::TabFocus);
    // The hint stays in English whatever the language, while the accessible description set in
    // retranslate follows the session's language.
    setHint(m_print, QStringLiteral("|") + englishText(halvex::OwnText::PrintDescription));

    m_explain->setObjectName(QStringLiteral("chkExplainAnswers"));
    m_explain->move(16, 126);
    m_electrolytes->setObjectName(QStringLiteral("chkPrintElectrolytes"));
    m_electrolytes->move(16, 150);
    m_realistic->setObjectName(QStringLiteral("chkPrintRealistic"));
    m_realistic->move(16, 174);
    connect(m_print, &QPushButton::clicked, this, &PrintPage::btnPrintABGsClick);

    m_exportQuestions->setObjectName(QStringLiteral("btnExportQuestions"));
    m_exportQuestions->move(16, 206);
    m_exportQuestions->setAutoDefault(false);
    connect(m_exportQuestions, &QPushButton::clicked, this, &PrintPage::exportQuestions);
}

PrintPage::~PrintPage() = default;

void PrintPage::btnPrintABGsClick()
{
    const halvex::Presentation &presentation = session().presentation();
    // A count beyond the field's limits stays as typed, and is refused as no count is.
    if (m_count->text().trimmed().isEmpty() || !(m_count->value() > 0) || m_count->value() > m_count->maximum()) {
        // Empty text, zero, a negative value or more than the maximum all lead here; for example,
        // 2000 typed is above the maximum of 1000, so an error box shows and nothing is printed.
        const std::string_view language = presentation.language;
        context().seams.boxes.error(language == halvex::kLanguageEnglish ? QStringLiteral("Please enter a valid number")
                                    : language == halvex::kLanguageFrench ? QStringLiteral("Le nombre est inadmissible")
                                                                          : QString());
        return;
    }
    // The check above holds the value between 1 and 1000, so it fits an int.
    const int rows = static_cast<int>(m_count->value());
    if (!m_sheet) // made at the first print, so that the window opens without decoding the logo
        m_sheet = std::make_unique<ExerciseSheet>(artwork::reportLogo(), QStringLiteral(HALVEX_WEBSITE));
    // The sheet is refilled on each print with the current options, and the paper size follows the
    // default QLocale.
    m_sheet->fill(session().generator(), rows, presentation,
                  {.explained = m_explain->isChecked(),
                   .electrolytes = m_electrolytes->isChecked(),
                   .realistic = m_realistic->isChecked(),
                   .paper = localePaper(QLocale())});
    // The filled sheet stays in m_sheet after the run, and exerciseSheet() returns it.
    context().seams.reportRunner->run(m_sheet->report());
}

void PrintPage::exportQuestions()
{
    Seams &seams = context().seams;
    // The dialog opens on the choices of the last accepted export, or on the defaults before the
    // first.
    ExportQuestionsDialog dialog(m_questionChoices, session(), this);
    // Going through the ModalDialogs seam lets tests answer the dialog; if it is refused, the kept
    // choices are left untouched.
    if (!seams.dialogs->accepted(dialog))
        return;
    // The choices are kept as soon as the dialog is accepted, even if the file dialog that follows
    // is cancelled.
    m_questionChoices = dialog.choices();
    // The format chooses both the extension of the suggested file name and the file filter.
    const bool moodle = m_questionChoices.format == halvex::QuestionFormat::MoodleXml;
    const QString path = seams.fileDialogs->saveFileName(
        session().text(halvex::OwnText::ExportQuestionsTitle),
        QDir::home().filePath(moodle ? QStringLiteral("Halvex questions.xml") : QStringLiteral("Halvex questions.txt")),
        session().text(moodle ? halvex::OwnText::MoodleXmlFiles : halvex::OwnText::GiftFiles));
    // An empty path ends the export before any case is generated.
    if (path.isEmpty())
        return;
    const halvex::Presentation &presentation = session().presentation();
    // Ten thousand cases with their explanations take a moment.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // The seed is drawn from the session's generator, and the count, answers, realism,
    // electrolytes and explanations all come from the dialog's choices.
    const halvex::QuestionBank bank = halvex::makeQuestionBank({.count = m_questionChoices.cases,
                                                                .seed = session().generator().random().nextSeed(),
                                                                .presentation = presentation,
                                                                .answers = m_questionChoices.answers,
                                                                .realistic = m_questionChoices.realistic,
                                                                .electrolytes = m_questionChoices.electrolytes,
                                                                .explain = m_questionChoices.explain});
    // Whole or not at all: the file is replaced only once it is written.
    WholeFile file(path, presentation.language);
    file.write(QByteArray::fromStdString(halvex::questionFileText(bank, m_questionChoices.format)));
    // commit returns a failure text when the file could not be written, and nothing otherwise.
    const std::optional<QString> failure = file.commit();
    // The wait cursor is restored before either message box, so the box shows the normal cursor.
    QGuiApplication::restoreOverrideCursor();
    if (failure)
        seams.boxes.error(session().text(halvex::OwnText::CannotWrite).arg(QDir::toNativeSeparators(path), *failure));
    else
        seams.boxes.information(session()
                                    .text(halvex::OwnText::QuestionsWritten)
                                    .arg(qsizetype(bank.questions.size()))
                                    .arg(QDir::toNativeSeparators(path)));
}

void PrintPage::retranslate()
{
    if (const std::optional<bool> french = session().frenchCaptions())
        writeCaptionSet(*this, *french);
    // Placed by hand: as wide as their captions in each language.
    for (const auto &[box, text] : {std::pair{m_explain, halvex::OwnText::ExplainAnswers},
                                    std::pair{m_electrolytes, halvex::OwnText::WithElectrolytes},
                                    std::pair{m_realistic, halvex::OwnText::RealisticCases}}) {
        box->setText(session().text(text));
        box->adjustSize();
    }
    nameNumericField(m_count, session().text(halvex::OwnText::PrintCount), session());
    m_print->setAccessibleName(session().text(halvex::OwnText::PrintButton));
    m_print->setAccessibleDescription(session().text(halvex::OwnText::PrintDescription));
    m_exportQuestions->setText(session().text(halvex::OwnText::ExportQuestions));
    // The export button grows to fit its caption in the language in force and keeps the fixed
    // height of 23 that the print button has.
    m_exportQuestions->resize(m_exportQuestions->sizeHint().width(), 23);
    m_exportQuestions->setAccessibleName(session().text(halvex::OwnText::ExportQuestionsTitle));
    setHint(m_exportQuestions, QStringLiteral("|") + session().text(halvex::OwnText::ExportQuestionsHint));
}
