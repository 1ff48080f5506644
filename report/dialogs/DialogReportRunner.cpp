/*
 * Runs a report to the output the user picks in an options dialog: a preview, a printer or a PDF
 * file. Printing and file writing each show a progress dialog that is asked at every page, so the
 * user can stop the job. The outcome is then told through the messages the runner was given. The
 * preview can print from within itself, on the same printer the options dialog set up.
 */
#include "report/dialogs/DialogReportRunner.h"

#include "language/OwnTexts.h"
#include "report/PdfOutput.h"
#include "report/ReportLayout.h"
#include "report/ReportPainter.h"
#include "report/dialogs/OutputOptionsDialog.h"
#include "report/dialogs/ReportPreviewDialog.h"
#include "report/dialogs/ReportProgress.h"

#include <QPrintDialog>
#include <QPrinterInfo>

namespace {

int pageCount(const Report &report)
{
    // Lays the report out in full only to count its pages, so the progress dialog knows its range
    // before drawing starts.
    return static_cast<int>(layOutReport(report).size());
}

} // namespace

DialogReportRunner::DialogReportRunner(QWidget *parent, ReportMessages messages)
    : m_parent(parent)
    , m_messages(std::move(messages))
{
}

void DialogReportRunner::run(const Report &report)
{
    OutputOptionsDialog options(m_messages.language(), m_parent);
    // A rejected options dialog ends the run with no output and no message.
    if (options.exec() != QDialog::Accepted)
        return;

    switch (options.destination()) {
    case OutputOptionsDialog::Destination::Preview: {
        ReportPreviewDialog preview(
            report,
            [&] {
                // The lambda holds `options` and `report` by reference; both outlive the preview,
                // which runs modally inside this case.
                QPrintDialog dialog(&options.printer(), m_parent);
                if (dialog.exec() == QDialog::Accepted)
                    print(report, options.printer());
            },
            m_messages, m_parent);
        preview.exec();
        break;
    }
    case OutputOptionsDialog::Destination::Printer:
        print(report, options.printer());
        break;
    case OutputOptionsDialog::Destination::File:
        writeFile(report, options.filePath());
        break;
    }
}

QString DialogReportRunner::notice(halvex::OwnText which) const
{
    return QString::fromUtf8(halvex::ownText(which, m_messages.language()));
}

void DialogReportRunner::print(const Report &report, QPrinter &printer)
{
    // With no printer installed, printing goes on only when the printer writes to a file, which
    // needs no device.
    if (QPrinterInfo::availablePrinters().isEmpty() && printer.outputFileName().isEmpty()) {
        m_messages.error(notice(halvex::OwnText::NoPrinter));
        return;
    }
    printer.setDocName(report.jobTitle);
    // Full-page mode puts the painter's origin at the paper's edge rather than at the printable
    // area.
    printer.setFullPage(true);
    bool cancelled = false;
    bool printed = false;
    {
        // The progress dialog is scoped to this block so that it is closed before any message box
        // appears.
        ReportProgress progress(QStringLiteral("Printing page %p"), pageCount(report), m_parent);
        const auto pageStarted = progress.pageStarted();
        // A print job is aborted before the painter ends, which would send what is painted so far.
        printed = renderReport(
            printer, report,
            [&](int page) {
                cancelled = !pageStarted(page);
                return !cancelled;
            },
            [&printer] { printer.abort(); });
    }
    if (cancelled) {
        // Not every print system can take back what was painted before the abort.
        m_messages.information(notice(printer.printerState() == QPrinter::Aborted ? halvex::OwnText::PrintingCancelled
                                                                                  : halvex::OwnText::PrintingStopped));
    } else if (!printed && printer.printerState() == QPrinter::Error) {
        // A render that ended without a cancel is told as an error only when the printer reports
        // its error state.
        m_messages.error(notice(halvex::OwnText::PrinterFailed).arg(printer.printerName()));
    }
}

void DialogReportRunner::writeFile(const Report &report, const QString &path)
{
    std::optional<PdfFailure> failure;
    {
        // Scoped as in print(): the progress dialog is gone before the outcome is told.
        ReportProgress progress(QStringLiteral("Generating page %p"), pageCount(report), m_parent);
        failure = writeReportPdf(report, path, m_messages.language(), progress.pageStarted());
    }
    // No failure means the file was written whole.
    if (!failure)
        return;
    // A cancel leaves the target untouched, so it is told as information rather than as an error.
    if (failure->cancelled)
        m_messages.information(notice(halvex::OwnText::WritingCancelled).arg(path));
    else
        m_messages.error(notice(halvex::OwnText::CannotWrite).arg(path, failure->reason));
}
