#pragma once

// `halvex-cli export`: a question bank of generated cases for a learning
// platform, as Moodle XML or GIFT, written whole or not at all.

#include "questionbank/QuestionFile.h"

#include <QString>

#include <optional>

namespace halvex::cli {

struct ExportRequest {
    QuestionBankOptions bank;
    QuestionFormat format = QuestionFormat::MoodleXml;
    QString target;
};

// Why the file could not be written, in the bank's language; nothing when it was.
std::optional<QString> runExport(const ExportRequest &request);

} // namespace halvex::cli
