#pragma once

// A question bank as Moodle XML, which Moodle and the platforms that read its
// format import: a UTF-8 <quiz> with, before each category's questions, a
// category question ($course$/Halvex/<category>), so that a teacher can draw
// random questions per category.

#include "questionbank/QuestionBank.h"

#include <string>
#include <string_view>

namespace halvex {

std::string moodleXml(const QuestionBank &bank);

// Text as XML character data: & < > escaped.
std::string xmlEscaped(std::string_view text);
// Text inside CDATA sections: a "]]>" it holds is split across two of them.
std::string cdata(std::string_view text);
// A category's path below the course: a "/" in a name is written "//", as
// Moodle reads a slash that does not start a level.
std::string categoryPath(std::string_view category);

} // namespace halvex
