#include "ui/pages/PrintPage.h"

#include "language/Language.h"
#include "product/ProductInfo.h"
#include "report/ExerciseSheet.h"
#include "resources/artwork/Artwork.h"
#include "ui/pages/ControlCaptions.h"
#include "ui/pages/PageText.h"
#include "ui/window/WindowSession.h"
#include "widgets/Hints.h"
#include "widgets/NumericSpinField.h"

#include <QCheckBox>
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
{
    pageTitle(QStringLiteral("lblPrintABGs"), QStringLiteral("Print ABGs"), this)->move(16, 8);
    auto *help = new QLabel(QStringLiteral("Prints sample ABGs with answers"), this);
    help->setObjectName(QStringLiteral("lblPrintSamplesHelp"));
    help->move(16, 32);

    m_count->setObjectName(QStringLiteral("spinABGCount"));
    m_count->setWholeNumbers(true);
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
    setHint(m_print, QStringLiteral("|") + englishText(halvex::OwnText::PrintDescription));

    m_explain->setObjectName(QStringLiteral("chkExplainAnswers"));
    m_explain->move(16, 126);
    m_electrolytes->setObjectName(QStringLiteral("chkPrintElectrolytes"));
    m_electrolytes->move(16, 150);
    m_realistic->setObjectName(QStringLiteral("chkPrintRealistic"));
    m_realistic->move(16, 174);
    connect(m_print, &QPushButton::clicked, this, &PrintPage::btnPrintABGsClick);
}

PrintPage::~PrintPage() = default;

void PrintPage::btnPrintABGsClick()
{
    const halvex::Presentation &presentation = session().presentation();
    // A count beyond the field's limits stays as typed, and is refused as no count is.
    if (m_count->text().trimmed().isEmpty() || !(m_count->value() > 0) || m_count->value() > m_count->maximum()) {
        const std::string_view language = presentation.language;
        context().seams.boxes.error(language == halvex::kLanguageEnglish ? QStringLiteral("Please enter a valid number")
                                    : language == halvex::kLanguageFrench ? QStringLiteral("Le nombre est inadmissible")
                                                                          : QString());
        return;
    }
    const int rows = static_cast<int>(m_count->value());
    if (!m_sheet) // made at the first print, so that the window opens without decoding the logo
        m_sheet = std::make_unique<ExerciseSheet>(artwork::reportLogo(), QStringLiteral(HALVEX_WEBSITE));
    m_sheet->fill(session().generator(), rows, presentation,
                  {.explained = m_explain->isChecked(),
                   .electrolytes = m_electrolytes->isChecked(),
                   .realistic = m_realistic->isChecked(),
                   .paper = localePaper(QLocale())});
    context().seams.reportRunner->run(m_sheet->report());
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
}
