#include "questionbank/Gift.h"

#include "questionbank/Grades.h"
#include "questionbank/MoodleXml.h"

namespace halvex {

std::string giftEscaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '~':
        case '=':
        case '#':
        case '{':
        case '}':
        case ':':
        case '\\':
            escaped += '\\';
            escaped += c;
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

namespace {

void writeQuestion(std::string &text, const Question &question)
{
    text += "::" + giftEscaped(question.name) + "::[html]" + giftEscaped(question.text) + " {\n";
    for (const Choice &choice : question.choices) {
        // A single answer is right (=) or wrong (~); several share the grade by weights.
        if (question.single)
            text += choice.fraction == 100 ? "\t=" : "\t~";
        else
            text += "\t~%" + gradeText(choice.fraction) + "%";
        text += giftEscaped(choice.text) + "\n";
    }
    if (!question.feedback.empty())
        text += "\t####" + giftEscaped(question.feedback) + "\n";
    text += "}\n\n";
}

} // namespace

std::string gift(const QuestionBank &bank)
{
    std::string text;
    for (const CategoryQuestions &group : questionsByCategory(bank)) {
        // Read as it stands, to the end of the line: our category names hold no line break.
        text += "$CATEGORY: " + categoryPath(group.category) + "\n\n";
        for (const Question *question : group.questions)
            writeQuestion(text, *question);
    }
    return text;
}

} // namespace halvex
