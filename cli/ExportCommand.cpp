#include "cli/ExportCommand.h"

#include "files/WholeFile.h"
#include "questionbank/Gift.h"
#include "questionbank/MoodleXml.h"

namespace halvex::cli {

std::optional<QString> runExport(const ExportRequest &request)
{
    const QuestionBank bank = makeQuestionBank(request.bank);
    const std::string text = request.format == QuestionFormat::MoodleXml ? moodleXml(bank) : gift(bank);
    WholeFile file(request.target, request.bank.presentation.language);
    file.write(QByteArray::fromStdString(text));
    return file.commit();
}

} // namespace halvex::cli
