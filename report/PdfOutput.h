#pragma once

// Writes a report as a PDF file, whole or not at all.

#include "report/Report.h"

#include <QString>

#include <functional>
#include <optional>
#include <string_view>

// Why a report was not written.
struct PdfFailure {
    bool cancelled = false; // the user stopped it
    QString reason;         // otherwise, why the file could not be written
};

// The pages go to a temporary file beside the target, which replaces the
// target only once it is complete: a write that fails or is cancelled leaves
// an existing file as it was. A target that exists but is no regular file (a
// folder, a device, a pipe, a link to none) is refused, never replaced, and
// the refusal told in the language given.
std::optional<PdfFailure> writeReportPdf(const Report &report, const QString &path, std::string_view language,
                                         const std::function<bool(int page)> &pageStarted = {});
