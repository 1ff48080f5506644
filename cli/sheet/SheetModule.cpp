/*
 * Two C-linkage functions resolved by the loader under kMakeSheetApplication and kWriteSheet. One
 * makes an offscreen QGuiApplication; the other checks that such an application is running, fills
 * an ExerciseSheet from the request and writes it as PDF.
 */
#include "cli/SheetModule.h"

#include "engine/SampleGenerator.h"
#include "language/Language.h"
#include "product/ProductInfo.h"
#include "report/ExerciseSheet.h"
#include "report/PdfOutput.h"
#include "resources/artwork/Artwork.h"

#include <QGuiApplication>
#include <QLocale>

#include <optional>

namespace {

QPageSize::PageSizeId pageSize(halvex::cli::SheetPaper paper)
{
    switch (paper) {
    case halvex::cli::SheetPaper::A4:
        return QPageSize::A4;
    case halvex::cli::SheetPaper::Letter:
        return QPageSize::Letter;
    // Locale breaks out of the switch and takes the default QLocale's paper.
    case halvex::cli::SheetPaper::Locale:
        break;
    }
    return localePaper(QLocale());
}

} // namespace

extern "C" Q_DECL_EXPORT QCoreApplication *halvexMakeSheetApplication(int &argc, char **argv)
{
    // Pages are drawn off any screen, whatever window system the environment names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QGuiApplication(argc, argv);
}

extern "C" Q_DECL_EXPORT bool halvexWriteSheet(const halvex::cli::SheetRequest &request, QString &failure)
{
    // This function fails when the running application is not a QGuiApplication, e.g. one made
    // without halvexMakeSheetApplication.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        failure = QStringLiteral("sheet needs the graphical part of Qt to draw its pages");
        return false;
    }
    halvex::TABG abg(request.seeds);
    ExerciseSheet sheet(artwork::reportLogo(), QStringLiteral(HALVEX_WEBSITE));
    sheet.fill(abg, request.rows, request.presentation,
               {.explained = request.explained,
                .electrolytes = request.electrolytes,
                .realistic = request.realistic,
                .paper = pageSize(request.paper)});
    if (const std::optional<PdfFailure> notWritten =
            writeReportPdf(sheet.report(), request.target, halvex::kLanguageEnglish)) {
        // Writing failed: the target file and the PDF writer's reason go back to the caller
        // through `failure`.
        failure = QStringLiteral("cannot write %1: %2").arg(request.target, notWritten->reason);
        return false;
    }
    return true;
}
