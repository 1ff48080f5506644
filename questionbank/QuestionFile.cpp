/*
 * Picks the writer for the chosen format; any value other than MoodleXml produces GIFT.
 */
#include "questionbank/QuestionFile.h"

#include "questionbank/Gift.h"
#include "questionbank/MoodleXml.h"

namespace halvex {

std::string questionFileText(const QuestionBank &bank, QuestionFormat format)
{
    return format == QuestionFormat::MoodleXml ? moodleXml(bank) : gift(bank);
}

} // namespace halvex
