/*
 * Turns a progress notice into text in the given language. textOf picks the kind's own text and
 * ownText gives it in that language. filled then puts the notice's path in "%1". In "%2" it puts
 * the moved-to path for a rename, or the reason for every other kind.
 */
#include "progress/ProgressNoticeText.h"

#include "language/OwnTexts.h"

namespace halvex {
namespace {

// Every kind but NotForgotten returns from its case. NotForgotten breaks out to the last return,
// so any value outside the enumerators gets that text too.
OwnText textOf(ProgressNotice::Kind kind)
{
    switch (kind) {
    case ProgressNotice::Kind::RenamedAside:
        return OwnText::ProgressRenamedAside;
    case ProgressNotice::Kind::NewerVersion:
        return OwnText::ProgressNewerVersion;
    case ProgressNotice::Kind::NotAFile:
        return OwnText::ProgressNotAFile;
    case ProgressNotice::Kind::Unavailable:
        return OwnText::ProgressUnavailable;
    case ProgressNotice::Kind::NotRecorded:
        return OwnText::ProgressNotRecorded;
    case ProgressNotice::Kind::NotForgotten:
        break;
    }
    return OwnText::ProgressNotForgotten;
}

// The text with "%1" and "%2" filled in; what fills them is not read again.
std::string filled(std::string_view text, const std::string &first, const std::string &second)
{
    std::string result;
    // One pass: a replacement is appended and the index steps past its digit, so a "%1" inside the
    // path or reason is never expanded. With path "a" and second "b%1", "%1 to %2" gives "a to
    // b%1". A "%" with no 1 or 2 after it, or one that ends the text, is copied as it stands.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            result += text[++i] == '1' ? first : second;
            continue;
        }
        result += text[i];
    }
    return result;
}

} // namespace

std::string progressNoticeText(const ProgressNotice &notice, std::string_view language)
{
    // Only a rename has a moved-to path, so the other kinds fill "%2" with the reason.
    const std::string &second = notice.kind == ProgressNotice::Kind::RenamedAside ? notice.movedTo : notice.reason;
    return filled(ownText(textOf(notice.kind), language), notice.path, second);
}

} // namespace halvex
