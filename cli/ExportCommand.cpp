/*
 * Renders the question bank as text in the chosen format and writes it through WholeFile,
 * returning what commit reports.
 */
#include "cli/ExportCommand.h"

#include "files/WholeFile.h"

namespace halvex::cli {

std::optional<QString> runExport(const ExportRequest &request)
{
    const std::string text = questionFileText(makeQuestionBank(request.bank), request.format);
    WholeFile file(request.target, request.bank.presentation.language);
    file.write(QByteArray::fromStdString(text));
    return file.commit();
}

} // namespace halvex::cli
