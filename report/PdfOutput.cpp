#include "report/PdfOutput.h"

#include "files/WholeFile.h"
#include "language/OwnTexts.h"
#include "report/ReportPainter.h"

#include <QBuffer>
#include <QPdfWriter>

namespace {
constexpr int kPdfResolution = 300;
}

std::optional<PdfFailure> writeReportPdf(const Report &report, const QString &path, std::string_view language,
                                         const std::function<bool(int page)> &pageStarted)
{
    // Refused before any page is drawn.
    if (const std::optional<QString> refused = refusedTarget(path, language))
        return PdfFailure{false, *refused};

    // The pages are drawn into memory, then written whole: QPdfWriter says
    // nothing of a write that fails.
    QBuffer pages;
    pages.open(QIODevice::WriteOnly);
    bool cancelled = false;
    bool finished = false;
    {
        QPdfWriter writer(&pages);
        writer.setResolution(kPdfResolution);
        writer.setTitle(report.jobTitle);
        writer.setCreator(QStringLiteral("Halvex"));
        finished = renderReport(writer, report, [&](int page) {
            cancelled = pageStarted && !pageStarted(page);
            return !cancelled;
        });
    }
    // Nothing is written then, and the target is not touched.
    if (cancelled)
        return PdfFailure{true, {}};
    if (!finished)
        return PdfFailure{false, QString::fromUtf8(halvex::ownText(halvex::OwnText::PagesNotDrawn, language))};
    WholeFile file(path, language);
    file.write(pages.data());
    if (const std::optional<QString> reason = file.commit())
        return PdfFailure{false, *reason};
    return std::nullopt;
}
