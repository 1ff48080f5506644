#pragma once

// A question bank for a learning platform: generated cases, each as one
// question on its category, or as two on its components (the primary
// disorders, then the compensation where there is one to judge), graded as
// teacher mode grades, with the case's explanation as feedback when asked.
// The cases are those `halvex-cli generate` draws from the same seed. Plain
// data: MoodleXml and Gift write it in their formats.

#include "engine/Presentation.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace halvex {

// The most cases a bank is made of, from the command line or the window.
inline constexpr int kMaxQuestionCases = 10'000;

enum class AnswerStyle { Category, Components };

struct QuestionBankOptions {
    int count = 1;
    std::uint32_t seed = 0; // the cases are drawn from seed, seed + 1, ...
    Presentation presentation;
    AnswerStyle answers = AnswerStyle::Category;
    bool realistic = false;    // values that fit together
    bool electrolytes = false; // Na, Cl and albumin in each question
    bool explain = false;      // each case's explanation as the questions' feedback
};

struct Choice {
    std::string text; // plain text
    double fraction;  // of the question's grade, in percent
};

struct Question {
    std::string name;     // unique in the bank, also its id number: halvex-<seed>-<case>[-<part>]
    std::string category; // the name of the case's category, in the bank's language
    bool single = true;   // one answer, or as many as apply
    std::string text;     // HTML
    std::vector<Choice> choices;
    std::string feedback; // HTML, the same for every answer; empty without explanations
};

struct QuestionBank {
    std::vector<std::string> categories; // every category's name, in the order of their codes
    std::vector<Question> questions;     // case after case
};

QuestionBank makeQuestionBank(const QuestionBankOptions &options);

// The questions of each category that has any, the categories in the order
// of their codes and each one's questions case after case: as the files group them.
struct CategoryQuestions {
    std::string_view category;
    std::vector<const Question *> questions;
};
std::vector<CategoryQuestions> questionsByCategory(const QuestionBank &bank);

} // namespace halvex
