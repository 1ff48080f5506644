#include "cli/TranslatedTexts.h"

#include "csv/Utf8.h"
#include "language/Language.h"

namespace halvex::cli {

std::string_view TranslatedTexts::of(std::string_view english)
{
    const auto [entry, added] = m_texts.try_emplace(Key{english.data(), english.size()});
    if (!added)
        return entry->second;
    const std::string_view text = translatedText(english, m_language);
    if (isValidUtf8(text))
        entry->second = text;
    else
        appendValidUtf8(entry->second, text);
    return entry->second;
}

} // namespace halvex::cli
