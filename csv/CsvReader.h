#pragma once

// Reads RFC 4180 records from a stream: fields separated by commas (or another
// separator, such as the semicolon of French spreadsheets), optionally
// quoted (a doubled quote inside stands for one), records ending in CRLF, LF or
// a CR alone. A quoted field may span lines.
//
// Memory stays small whatever the input: a field keeps at most
// kMaxFieldBytes bytes (cut where a UTF-8 character begins) and a record at
// most kMaxFields fields; what is beyond is read and counted, not kept. A read error ends the records and is told by
// failed(); it never throws. The records read whole before the error are kept.

#include <array>
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace halvex {

// A record's fields as strings of their own (CsvRecord), or as views of the
// reader's bytes (CsvRecordView), valid until the next record is read.
template <typename Field>
struct BasicCsvRecord {
    static constexpr std::size_t kMaxFieldBytes = 100;
    static constexpr std::size_t kMaxFields = 32;

    std::vector<Field> fields;      // the first kMaxFields, each cut to kMaxFieldBytes
    std::size_t fieldCount = 0;     // all the fields of the record
    bool fieldCutShort = false;     // some field was longer than kMaxFieldBytes
    bool unterminatedQuote = false; // the stream ended inside a quoted field

    // A line with nothing on it but blanks.
    bool isBlank() const
    {
        return fieldCount == 1 && !unterminatedQuote && !fieldCutShort
               && std::string_view(fields.front()).find_first_not_of(" \t") == std::string_view::npos;
    }
};
using CsvRecord = BasicCsvRecord<std::string>;
using CsvRecordView = BasicCsvRecord<std::string_view>;

class CsvReader {
public:
    explicit CsvReader(std::istream &input, char separator = ',');

    // The records after the one read last are separated by this one.
    void setSeparator(char separator);
    char separator() const { return m_separator; }

    // The next record, or false at the end of the stream or after a read error.
    bool next(CsvRecord &record);
    // The same, its fields seen where the reader holds them: in its block when
    // the record lies whole in it, unquoted and not cut (the common record,
    // read without a copy), or else in a record it puts together.
    bool next(CsvRecordView &record);
    // The stream could not be read to its end.
    bool failed() const { return m_failed; }

private:
    static constexpr int kEnd = -1;
    // What a record ended with: nothing read, a line break, or the end of what could be read.
    enum class Read { Nothing, Line, Rest };

    Read readRecord(CsvRecordView &record);
    // The common record, taken where it lies: a whole line in the block, with
    // no quote and no field longer than kept. False, with nothing taken, for
    // any other, which readRecord reads byte by byte into m_assembled.
    bool readPlainLine(CsvRecordView &record);
    // Any record, byte by byte, after its first field was started.
    Read readFields(CsvRecord &record);
    int peek();
    int get();
    bool refill();
    // Keeps a run of the field's bytes, as much of it as the field has room for.
    void append(CsvRecord &record, std::string_view run);
    // Keeps what the field has room for of a run too long for it, and cuts the field there.
    void appendCut(CsvRecord &record, std::string_view run);
    // The byte just read and those after it in the block up to the next one
    // that ends or quotes a field (inside quotes: up to the next quote), now read.
    std::string_view takeRun(bool quoted);
    void startField(CsvRecord &record);
    // The field being read, among those kept.
    static std::string &currentField(CsvRecord &record) { return record.fields[record.fieldCount - 1]; }

    std::istream &m_input;
    char m_separator;
    // The bytes that end or quote an unquoted field: the separator, the quote, CR and LF.
    std::array<bool, 256> m_special{};
    // The bytes read, then a line feed that stops a scan at their end.
    std::vector<char> m_block;
    std::size_t m_position = 0;
    std::size_t m_size = 0;
    bool m_ended = false;
    bool m_failed = false;
    bool m_atStart = true;
    bool m_fieldFull = false; // the field being read was cut: nothing more is kept of it
    CsvRecord m_assembled;    // a record read byte by byte
};

} // namespace halvex
