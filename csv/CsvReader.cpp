#include "csv/CsvReader.h"

#include <algorithm>
#include <string_view>

namespace halvex {
namespace {
constexpr std::size_t kBlockSize = 1 << 16;
// The bytes 0x80 to 0xBF, which continue a UTF-8 character.
const std::string kContinuationBytes = [] {
    std::string bytes;
    for (int b = 0x80; b <= 0xBF; ++b)
        bytes.push_back(static_cast<char>(b));
    return bytes;
}();

// The record with its fields as the other kind holds them.
template <typename From, typename To>
void copyRecord(const BasicCsvRecord<From> &from, BasicCsvRecord<To> &to)
{
    to.fields.assign(from.fields.begin(), from.fields.end());
    to.fieldCount = from.fieldCount;
    to.fieldCutShort = from.fieldCutShort;
    to.unterminatedQuote = from.unterminatedQuote;
}

// How many bytes the UTF-8 character that starts with this byte has; 1 for any other byte.
std::size_t utf8LeadLength(char lead)
{
    const auto b = static_cast<unsigned char>(lead);
    if (b >= 0xF0 && b <= 0xF4)
        return 4;
    if (b >= 0xE0 && b <= 0xEF)
        return 3;
    return b >= 0xC2 && b <= 0xDF ? 2 : 1;
}
} // namespace

CsvReader::CsvReader(std::istream &input, char separator) : m_input(input), m_block(kBlockSize + 1, '\n')
{
    setSeparator(separator);
}

void CsvReader::setSeparator(char separator)
{
    m_separator = separator;
    m_special.fill(false);
    for (const char c : {separator, '"', '\n', '\r'})
        m_special[static_cast<unsigned char>(c)] = true;
}

bool CsvReader::refill()
{
    m_position = 0;
    m_size = 0;
    std::streambuf *buffer = m_input.rdbuf();
    if (m_ended || !buffer)
        return false;
    using Traits = std::streambuf::traits_type;
    // What the stream buffer already holds is taken in bulk: that cannot fail.
    // A byte beyond it makes the buffer read, which may throw: that one is
    // taken alone, so that a read error keeps every byte read before it.
    try {
        while (m_size < kBlockSize) {
            const std::streamsize held =
                std::min<std::streamsize>(buffer->in_avail(), static_cast<std::streamsize>(kBlockSize - m_size));
            if (held > 0) {
                m_size += static_cast<std::size_t>(buffer->sgetn(m_block.data() + m_size, held));
                continue;
            }
            const Traits::int_type c = buffer->sbumpc();
            if (Traits::eq_int_type(c, Traits::eof())) {
                m_ended = true;
                break;
            }
            m_block[m_size++] = Traits::to_char_type(c);
        }
    } catch (...) {
        m_failed = true;
        m_ended = true;
        m_input.setstate(std::ios::badbit);
    }
    m_block[m_size] = '\n';
    return m_size > 0;
}

int CsvReader::peek()
{
    if (m_position == m_size && !refill())
        return kEnd;
    return static_cast<unsigned char>(m_block[m_position]);
}

int CsvReader::get()
{
    const int c = peek();
    if (c != kEnd)
        ++m_position;
    return c;
}

void CsvReader::startField(CsvRecord &record)
{
    m_fieldFull = false;
    // The fields of the record before keep their room.
    if (record.fieldCount++ >= CsvRecord::kMaxFields)
        return;
    if (record.fieldCount <= record.fields.size())
        currentField(record).clear();
    else
        record.fields.emplace_back();
}

void CsvReader::append(CsvRecord &record, std::string_view run)
{
    if (record.fieldCount > CsvRecord::kMaxFields || m_fieldFull)
        return;
    std::string &field = currentField(record);
    if (run.size() <= CsvRecord::kMaxFieldBytes - field.size())
        field.append(run);
    else
        appendCut(record, run);
}

void CsvReader::appendCut(CsvRecord &record, std::string_view run)
{
    std::string &field = currentField(record);
    field.append(run.substr(0, CsvRecord::kMaxFieldBytes - field.size()));
    m_fieldFull = true;
    record.fieldCutShort = true;
    // Cut on a character's boundary: a UTF-8 character the cut would split is left out whole.
    const std::size_t start = field.find_last_not_of(kContinuationBytes);
    if (start != std::string::npos && field.size() - start < utf8LeadLength(field[start]))
        field.erase(start);
}

std::string_view CsvReader::takeRun(bool quoted)
{
    // The bytes that follow in the block and mean nothing to the record's shape.
    const char *begin = m_block.data() + m_position - 1;
    const char *end = m_block.data() + m_size;
    const char *stop = begin + 1;
    if (quoted) {
        while (stop != end && *stop != '"')
            ++stop;
    } else {
        while (stop != end && *stop != m_separator && *stop != '"' && *stop != '\n' && *stop != '\r')
            ++stop;
    }
    m_position += static_cast<std::size_t>(stop - begin - 1);
    return {begin, static_cast<std::size_t>(stop - begin)};
}

bool CsvReader::readPlainLine(CsvRecordView &record)
{
    const char *const end = m_block.data() + m_size;
    const char *field = m_block.data() + m_position;
    std::size_t count = 0;
    // The views of the record before keep their room.
    std::size_t held = record.fields.size();
    for (const char *at = field;; ++at) {
        // The line feed past the block's end stops this too.
        while (!m_special[static_cast<unsigned char>(*at)])
            ++at;
        const char c = *at;
        if (c != m_separator && (c == '"' || at == end || (c == '\r' && at + 1 == end)))
            return false; // quoted, or going on past the block (or a CRLF split by it)
        const auto length = static_cast<std::size_t>(at - field);
        if (count < CsvRecord::kMaxFields) {
            if (length > CsvRecord::kMaxFieldBytes)
                return false;
            if (count < held) {
                record.fields[count] = {field, length};
            } else {
                record.fields.emplace_back(field, length);
                ++held;
            }
        }
        ++count;
        field = at + 1;
        if (c == m_separator)
            continue;
        // CRLF, or a CR alone as older Macintosh files end their lines.
        if (c == '\r' && at[1] == '\n')
            ++field;
        m_position = static_cast<std::size_t>(field - m_block.data());
        if (held > count)
            record.fields.resize(count);
        record.fieldCount = count;
        record.fieldCutShort = false;
        record.unterminatedQuote = false;
        return true;
    }
}

CsvReader::Read CsvReader::readRecord(CsvRecordView &record)
{
    if (peek() == kEnd)
        return Read::Nothing;
    if (readPlainLine(record))
        return Read::Line;

    m_assembled.fieldCount = 0;
    m_assembled.fieldCutShort = false;
    m_assembled.unterminatedQuote = false;
    startField(m_assembled);
    const Read read = readFields(m_assembled);
    m_assembled.fields.resize(std::min(m_assembled.fieldCount, CsvRecord::kMaxFields));
    copyRecord(m_assembled, record);
    return read;
}

CsvReader::Read CsvReader::readFields(CsvRecord &record)
{
    bool quoted = false;
    for (int c = get(); c != kEnd; c = get()) {
        const char ch = static_cast<char>(c);
        if (quoted) {
            if (ch != '"') {
                append(record, takeRun(true));
            } else if (peek() == '"') {
                append(record, "\"");
                get();
            } else {
                quoted = false;
            }
        } else if (ch == '"') {
            quoted = true;
        } else if (ch == m_separator) {
            startField(record);
        } else if (ch == '\n') {
            return Read::Line;
        } else if (ch == '\r') {
            // CRLF, or a CR alone as older Macintosh files end their lines.
            if (peek() == '\n')
                get();
            return Read::Line;
        } else {
            append(record, takeRun(false));
        }
    }
    record.unterminatedQuote = quoted;
    return Read::Rest;
}

bool CsvReader::next(CsvRecordView &record)
{
    const Read read = readRecord(record);
    // The last record before a read error may be cut short: it is no record.
    if (read == Read::Nothing || (read == Read::Rest && m_failed))
        return false;
    if (m_atStart) {
        m_atStart = false;
        // A UTF-8 byte-order mark, as some spreadsheets write, is not part of the first field.
        constexpr std::string_view kBom = "\xEF\xBB\xBF";
        std::string_view &first = record.fields.front();
        if (first.starts_with(kBom))
            first.remove_prefix(kBom.size());
    }
    return true;
}

bool CsvReader::next(CsvRecord &record)
{
    CsvRecordView view;
    if (!next(view))
        return false;
    copyRecord(view, record);
    return true;
}

} // namespace halvex
