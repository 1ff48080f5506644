/*
 * Reads and writes INI text in the layout QSettings uses, through a flat map from "group/key" to
 * raw value. parseIni and iniText convert between file bytes and that map, escaping key characters
 * as QSettings does. iniValueText and iniRawValue convert between the raw value after "=" and the
 * text it holds, handling quotes, comments and C-style escapes. Keys outside any group go under
 * [General], and a real group named General is written as [%General].
 */
#include "settings/IniText.h"

#include <QStringList>

#include <optional>

namespace {

// The group QSettings writes keys outside any group under, and how a group of that name is written.
const QString kGeneral = QStringLiteral("General");
const QString kGeneralGroup = QStringLiteral("%General");

bool isPlainKeyCharacter(char16_t c)
{
    // Letters, digits, underscore, hyphen and dot pass through a key unchanged; any other
    // character is coded.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-'
           || c == u'.';
}

QString hex(char16_t c, int digits)
{
    // Upper-case hex, padded with zeros: a space (0x20) with 2 digits gives "20".
    return QString::number(c, 16).rightJustified(digits, u'0').toUpper();
}

QString escapedKey(const QString &key)
{
    QString result;
    for (const QChar ch : key) {
        const char16_t c = ch.unicode();
        // A slash becomes a backslash so that it is not taken for a group separator. Characters up
        // to 0xff take "%" and two digits, so a space gives "%20"; wider ones take "%U" and four
        // digits.
        if (c == u'/')
            result += u'\\';
        else if (isPlainKeyCharacter(c))
            result += ch;
        else if (c <= 0xff)
            result += u'%' + hex(c, 2);
        else
            result += QStringLiteral("%U") + hex(c, 4);
    }
    return result;
}

const QString kHexDigits = QStringLiteral("0123456789abcdefABCDEF");

// The character `digits` hex digits stand for at `from`, if they are all there.
std::optional<QChar> hexCharacter(const QString &text, qsizetype from, qsizetype digits)
{
    const QString code = text.mid(from, digits);
    bool ok = code.size() == digits;
    for (const QChar ch : code)
        ok = ok && kHexDigits.contains(ch);
    // Every character is checked to be a hex digit, so toUInt cannot fail here; a short tail, such
    // as "%4" at the end, yields nothing.
    return ok ? std::optional<QChar>(QChar(char16_t(code.toUInt(nullptr, 16)))) : std::nullopt;
}

QString unescapedKey(const QString &key)
{
    QString result;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const QChar ch = key[i];
        if (ch == u'\\') {
            result += u'/';
            continue;
        }
        if (ch == u'%') {
            const bool wide = key.mid(i + 1, 1) == QLatin1String("U");
            const qsizetype digits = wide ? 4 : 2;
            const qsizetype from = i + (wide ? 2 : 1);
            // A "%" whose digits are missing or not hex is kept as a literal "%", and the
            // characters after it are read as plain.
            if (const std::optional<QChar> coded = hexCharacter(key, from, digits)) {
                result += *coded;
                // Skips past the digits, and the loop's increment moves on: for "%20" at 0, from
                // is 1, digits is 2, i becomes 2 and then 3.
                i = from + digits - 1;
                continue;
            }
        }
        result += ch;
    }
    return result;
}

// Where a raw value's comment starts: its first ";" outside quotes.
qsizetype commentStart(const QString &raw)
{
    bool quoted = false;
    for (qsizetype i = 0; i < raw.size(); ++i) {
        // A backslash skips the next character, so an escaped quote or semicolon neither toggles
        // quoting nor ends the value.
        if (raw[i] == u'\\')
            ++i;
        else if (raw[i] == u'"')
            quoted = !quoted;
        else if (raw[i] == u';' && !quoted)
            return i;
    }
    return raw.size();
}

// The escapes of C, as QSettings writes them.
const QString kEscapeLetters = QStringLiteral("abfnrtv\"'?\\");
// kEscapeLetters and kEscaped line up by index: the letter at each position escapes the character
// at the same position, as 'n' does a newline.
const QString kEscaped = QStringLiteral("\a\b\f\n\r\t\v\"'?\\");

} // namespace

IniEntries parseIni(const QByteArray &text)
{
    IniEntries entries;
    QString group;
    for (const QString &line : QString::fromUtf8(text).split(u'\n')) {
        // Each line is trimmed, so indentation and the carriage return of CRLF line endings are
        // dropped.
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(u'[')) {
            const QString name = trimmed.mid(1, trimmed.indexOf(u']') - 1).trimmed();
            // [General] maps to the empty group, so its keys get no prefix; [%General] is the real
            // group named General.
            group = name == kGeneral ? QString() : name == kGeneralGroup ? kGeneral : unescapedKey(name);
            continue;
        }
        const qsizetype equals = trimmed.indexOf(u'=');
        const QString key = unescapedKey(trimmed.left(equals).trimmed());
        // Skipped: a line with no "=" or starting with one, an empty key, and comment lines
        // starting with ";" or "#".
        if (equals <= 0 || key.isEmpty() || trimmed.startsWith(u';') || trimmed.startsWith(u'#'))
            continue;
        // The value is kept raw, with its quotes and escapes; iniValueText decodes it.
        entries.insert(group.isEmpty() ? key : group + u'/' + key, trimmed.mid(equals + 1).trimmed());
    }
    return entries;
}

QByteArray iniText(const IniEntries &entries)
{
    QMap<QString, QStringList> groups;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        // Only the first slash splits, so "a/b/c" goes to group "a" with key "b/c", whose slash is
        // written as a backslash. With no slash, slash is -1 and mid(0) keeps the whole key.
        const qsizetype slash = entry.key().indexOf(u'/');
        const QString group = slash < 0 ? QString() : entry.key().left(slash);
        groups[group].append(escapedKey(entry.key().mid(slash + 1)) + u'=' + entry.value());
    }
    QString text;
    for (auto group = groups.cbegin(); group != groups.cend(); ++group) {
        // The map orders groups by name and the empty group sorts first, so [General] leads the
        // text.
        const QString name = group.key().isEmpty()     ? kGeneral
                             : group.key() == kGeneral ? kGeneralGroup
                                                       : escapedKey(group.key());
        // Groups are separated by a blank line, and each ends with a newline.
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + u'[' + name + QStringLiteral("]\n")
                + group.value().join(u'\n') + u'\n';
    }
    return text.toUtf8();
}

QString iniValueText(const QString &raw)
{
    // The value is cut at its first unquoted ";" before decoding, so a trailing comment is
    // dropped.
    const QString value = raw.left(commentStart(raw)).trimmed();
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar ch = value[i];
        // Quotes only guard spaces and separators, so they are dropped wherever they stand.
        if (ch == u'"')
            continue;
        // A lone backslash at the very end is kept as itself.
        if (ch != u'\\' || i + 1 == value.size()) {
            text += ch;
            continue;
        }
        const QChar next = value[++i];
        if (const qsizetype letter = kEscapeLetters.indexOf(next); letter >= 0) {
            text += kEscaped[letter];
        } else if (next == u'x' || next == u'X') {
            qsizetype digits = 4;
            // Up to four hex digits are taken, trying fewer when they are not all there: "\x41z"
            // reads the two digits 41 and keeps the "z". With no digit at all, the "x" itself is
            // kept.
            while (digits > 0 && !hexCharacter(value, i + 1, digits))
                --digits;
            text += digits > 0 ? *hexCharacter(value, i + 1, digits) : next;
            i += digits;
        } else if (next >= u'0' && next <= u'7') {
            char16_t code = 0;
            // Up to three octal digits, starting at the first digit: "\101" gives 1, then 8, then
            // 65. The loop leaves i one past the digits, so it is stepped back for the outer loop.
            for (qsizetype digit = 0; digit < 3 && i < value.size() && value[i] >= u'0' && value[i] <= u'7';
                 ++digit, ++i)
                code = char16_t(code * 8 + (value[i].unicode() - u'0'));
            text += QChar(code);
            --i;
        } else {
            text += next;
        }
    }
    // A leading "@@" is the doubled form iniRawValue writes for text starting with "@", a
    // character QSettings uses to start typed values; one "@" is dropped.
    return text.startsWith(QLatin1String("@@")) ? text.mid(1) : text;
}

QString iniRawValue(const QString &text)
{
    const QString value = text.startsWith(u'@') ? u'@' + text : text;
    // Leading or trailing spaces force quotes, since trimming on reading would lose them.
    bool quoted = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
    QString raw;
    bool afterHex = false; // a hex digit after a "\x" escape is escaped too, or it would be read as part of it
    for (const QChar ch : value) {
        const char16_t c = ch.unicode();
        const bool hexDigit = kHexDigits.contains(ch);
        // Quotes, backslashes and control characters take their letter escapes; the apostrophe and
        // question mark are in the table but are written as themselves.
        if (const qsizetype escaped = kEscaped.indexOf(ch); escaped >= 0 && c != u'\'' && c != u'?') {
            raw += u'\\' + kEscapeLetters[escaped];
            afterHex = false;
        } else if (c < 0x20 || c == 0x7f || (afterHex && hexDigit)) {
            raw += QStringLiteral("\\x") + hex(c, 4);
            afterHex = true;
        } else {
            // A semicolon would start a comment when read and a comma would split a QSettings
            // list, so each of these, and "=", forces quotes.
            quoted = quoted || c == u';' || c == u',' || c == u'=';
            raw += ch;
            afterHex = false;
        }
    }
    return quoted ? u'"' + raw + u'"' : raw;
}
