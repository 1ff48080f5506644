/*
 * Writes a question bank as Moodle XML text. moodleXml walks the groups that questionsByCategory
 * returns, writing one category pseudo-question per group and then each of its questions through
 * writeQuestion. Names and answer texts are escaped as character data, while the HTML question
 * text and feedback go inside CDATA sections. categoryPath is shared with the GIFT writer, which
 * prints the same path on its $CATEGORY lines.
 */
#include "questionbank/MoodleXml.h"

#include "questionbank/Grades.h"

namespace halvex {

// Only & < > are replaced; every text passed here in this file lands in element content, where
// quotes need no escaping.
std::string xmlEscaped(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        if (c == '&')
            escaped += "&amp;";
        else if (c == '<')
            escaped += "&lt;";
        else if (c == '>')
            escaped += "&gt;";
        else
            escaped += c;
    }
    return escaped;
}

std::string cdata(std::string_view text)
{
    std::string sections = "<![CDATA[";
    for (std::size_t start = 0;;) {
        // Example: "a]]>b" finds "]]>" at 1 and appends "a]]" plus the break; start becomes 3,
        // then ">b" closes it, giving <![CDATA[a]]]]><![CDATA[>b]]>. Empty text gives an empty
        // section.
        const std::size_t end = text.find("]]>", start);
        if (end == std::string_view::npos) {
            sections.append(text.substr(start));
            break;
        }
        // "]]" ends this section; ">" starts the next.
        sections.append(text.substr(start, end + 2 - start)).append("]]><![CDATA[");
        start = end + 2;
    }
    return sections + "]]>";
}

std::string categoryPath(std::string_view category)
{
    std::string path = "$course$/Halvex/";
    // Example: category "A/B" becomes "$course$/Halvex/A//B".
    for (const char c : category) {
        path += c;
        if (c == '/')
            path += '/';
    }
    return path;
}

namespace {

void writeQuestion(std::string &xml, const Question &question)
{
    xml += "  <question type=\"multichoice\">\n";
    xml += "    <name><text>" + xmlEscaped(question.name) + "</text></name>\n";
    xml += "    <questiontext format=\"html\"><text>" + cdata(question.text) + "</text></questiontext>\n";
    xml += "    <generalfeedback format=\"html\"><text>" + cdata(question.feedback) + "</text></generalfeedback>\n";
    // Grade, penalty, visibility, shuffling and numbering are fixed and the same for every
    // question.
    xml += "    <defaultgrade>1</defaultgrade>\n";
    xml += "    <penalty>0.3333333</penalty>\n";
    xml += "    <hidden>0</hidden>\n";
    // The id number repeats the name, which the bank keeps unique.
    xml += "    <idnumber>" + xmlEscaped(question.name) + "</idnumber>\n";
    xml += question.single ? "    <single>true</single>\n" : "    <single>false</single>\n";
    xml += "    <shuffleanswers>1</shuffleanswers>\n";
    xml += "    <answernumbering>none</answernumbering>\n";
    for (const Choice &choice : question.choices) {
        xml += "    <answer fraction=\"" + gradeText(choice.fraction) + "\" format=\"plain_text\">";
        // Answer feedback stays empty; the explanation travels once, as the general feedback.
        xml += "<text>" + xmlEscaped(choice.text) + "</text><feedback format=\"html\"><text></text></feedback>";
        xml += "</answer>\n";
    }
    xml += "  </question>\n";
}

} // namespace

std::string moodleXml(const QuestionBank &bank)
{
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    for (const CategoryQuestions &group : questionsByCategory(bank)) {
        // The path is plain character data here, not CDATA, so only & < > are escaped.
        xml += "  <question type=\"category\">\n    <category><text>" + xmlEscaped(categoryPath(group.category))
               + "</text></category>\n  </question>\n";
        for (const Question *question : group.questions)
            writeQuestion(xml, *question);
    }
    return xml + "</quiz>\n";
}

} // namespace halvex
