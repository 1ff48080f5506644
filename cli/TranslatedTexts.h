#pragma once

// The engine's English texts in the language of a run, each looked up in the
// catalogue and made valid UTF-8 once, the first time it is met, rather than
// on every row that shows it.

#include "language/KeyHash.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace halvex::cli {

class TranslatedTexts {
public:
    explicit TranslatedTexts(std::string_view language) : m_language(language) {}
    TranslatedTexts(const TranslatedTexts &) = delete;
    TranslatedTexts &operator=(const TranslatedTexts &) = delete;

    // The text in the run's language, with every byte that belongs to no valid
    // UTF-8 character, and NUL, as U+FFFD (as the CSV writer writes it); valid
    // as long as this.
    std::string_view of(std::string_view english);

private:
    std::string m_language;
    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> m_texts; // by the English text
};

} // namespace halvex::cli
