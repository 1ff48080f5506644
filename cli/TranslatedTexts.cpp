/*
 * Caches each translated text, made valid UTF-8, under its English key.
 */
#include "cli/TranslatedTexts.h"

#include "csv/Utf8.h"
#include "language/Language.h"

namespace halvex::cli {

std::string_view TranslatedTexts::of(std::string_view english)
{
    if (const auto found = m_texts.find(english); found != m_texts.end())
        return found->second;
    // The map is filled before translating; references into an unordered_map survive rehashing, so
    // the views returned stay valid.
    const auto entry = m_texts.try_emplace(std::string(english)).first;
    const std::string_view text = translatedText(english, m_language);
    if (isValidUtf8(text))
        entry->second = text;
    else
        appendValidUtf8(entry->second, text);
    return entry->second;
}

} // namespace halvex::cli
