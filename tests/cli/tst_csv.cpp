/*
 * Tests the CSV reader and writer and the command-line layers built on them, mostly with
 * data-driven QTest rows where each *_data slot adds named rows that its partner slot fetches.
 * Input comes from string streams or from two custom stream buffers: one hands out text in small
 * steps and one throws once its text is used up, so block boundaries and read errors land at
 * chosen places. Reading tests check fields, field counts and the cut-short and unterminated-quote
 * flags, and writing tests check quoting, CRLF line ends and the replacement of invalid UTF-8. The
 * last tests cover cached translations and how input rows learn the pressure unit from a header
 * before any row is asked for.
 */
#include "cli/InputRows.h"
#include "cli/TranslatedTexts.h"
#include "csv/CsvReader.h"
#include "csv/CsvWriter.h"
#include "csv/StreamFailures.h"
#include "language/Language.h"

#include <QTest>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

using namespace halvex;

using Records = QList<QStringList>;

namespace {

// Reads every record from the bytes and turns each field into a QString. When a list is passed,
// the reader's unterminated-quote flag for each record is appended to it, so the flags line up
// index by index with the returned records.
Records readAll(const QByteArray &bytes, QList<bool> *unterminated = nullptr)
{
    std::istringstream input(bytes.toStdString());
    CsvReader reader(input);
    CsvRecord record;
    Records records;
    while (reader.next(record)) {
        QStringList fields;
        for (const std::string &field : record.fields)
            fields << QString::fromStdString(field);
        records << fields;
        if (unterminated)
            *unterminated << record.unterminatedQuote;
    }
    return records;
}

} // namespace

// A stream buffer that hands out its text a few bytes at a time, as a pipe may.
class TrickleBuffer : public std::streambuf {
public:
    // The text is moved in and kept for the buffer's lifetime, because the get area points
    // straight into it.
    TrickleBuffer(std::string text, std::size_t step) : m_text(std::move(text)), m_step(step) {}

protected:
    // Each call exposes the next stretch of at most m_step bytes of the kept text, without copying
    // it. For example, with "abcdefghij" and a step of 7 the first call exposes "abcdefg", the
    // second "hij", and the third returns end of file. The tests below only read through this
    // buffer when the step is nonzero.
    int_type underflow() override
    {
        if (m_next >= m_text.size())
            return traits_type::eof();
        // The last stretch may be shorter than the step, because it holds only the bytes that are
        // left.
        const std::size_t size = std::min(m_step, m_text.size() - m_next);
        char *start = m_text.data() + m_next;
        setg(start, start, start + size);
        m_next += size;
        // The stream expects the first byte of the new get area back, or end of file.
        return traits_type::to_int_type(*start);
    }

private:
    std::string m_text;
    std::size_t m_step;
    // The offset of the first byte not yet handed out.
    std::size_t m_next = 0;
};

class TestCsv : public QObject {
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void unterminatedQuote();
    void blankLines();
    void writingQuotesWhatNeedsIt();
    void semicolonsSeparate();
    void longFieldsAreCutAndCounted();
    void fieldsAreCutWhereACharacterBegins_data();
    void fieldsAreCutWhereACharacterBegins();
    void manyFieldsAreCounted();
    void readErrorKeepsTheWholeRecords();
    void writingValidUtf8_data();
    void writingValidUtf8();
    void checkedFieldsAreQuotedAsOthers();
    void translatedTextsAreWrittenValid_data();
    void translatedTextsAreWrittenValid();
    void textsAreTranslatedOnce_data();
    void textsAreTranslatedOnce();
    void aStreamThatTakesNothingFails();
    void recordsAcrossBlocks_data();
    void recordsAcrossBlocks();
    void plainRecordsAcrossBlocks_data();
    void plainRecordsAcrossBlocks();
    void headerUnitKnownBeforeTheRows_data();
    void headerUnitKnownBeforeTheRows();
};

void TestCsv::reading_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Records>("records");

    // The rows cover LF, CRLF and lone CR line ends, which may be mixed, and a missing final line
    // break. They also cover quoted separators, doubled quotes, line breaks inside quotes, which
    // stay data, and a leading UTF-8 byte-order mark, which is dropped from the first field.
    QTest::newRow("empty input") << QByteArray() << Records{};
    QTest::newRow("LF") << QByteArray("a,b\nc,d\n") << Records{{"a", "b"}, {"c", "d"}};
    QTest::newRow("CRLF") << QByteArray("a,b\r\nc,d\r\n") << Records{{"a", "b"}, {"c", "d"}};
    QTest::newRow("no final line break") << QByteArray("a,b") << Records{{"a", "b"}};
    QTest::newRow("empty fields") << QByteArray(",,\n") << Records{{"", "", ""}};
    QTest::newRow("quoted comma") << QByteArray("\"a,b\",c\n") << Records{{"a,b", "c"}};
    QTest::newRow("doubled quote") << QByteArray("\"say \"\"hi\"\"\"\n") << Records{{"say \"hi\""}};
    QTest::newRow("line break inside quotes") << QByteArray("\"a\r\nb\",c\n") << Records{{"a\r\nb", "c"}};
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBFpH,x\n") << Records{{"pH", "x"}};
    QTest::newRow("CR alone ends a line") << QByteArray("a,b\rc,d\r") << Records{{"a", "b"}, {"c", "d"}};
    QTest::newRow("CR, LF and CRLF mixed") << QByteArray("a\rb\nc\r\nd") << Records{{"a"}, {"b"}, {"c"}, {"d"}};
    QTest::newRow("CR inside quotes is data") << QByteArray("\"a\rb\"\r") << Records{{"a\rb"}};
}

void TestCsv::reading()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Records, records);
    QCOMPARE(readAll(bytes), records);
}

void TestCsv::unterminatedQuote()
{
    QList<bool> unterminated;
    // The quote that opens the second record is never closed, so that field takes in the rest of
    // the input, line breaks included, and only that record is flagged.
    QCOMPARE(readAll("a,b\n\"open,c\nd\n", &unterminated), (Records{{"a", "b"}, {"open,c\nd\n"}}));
    QCOMPARE(unterminated, (QList<bool>{false, true}));
}

void TestCsv::blankLines()
{
    // There are four lines: an empty one, one of spaces and a tab, one with a single empty quoted
    // field, and one with two empty fields. Only the last one counts as not blank.
    std::istringstream input("\n  \t\n\"\"\n,\n");
    CsvReader reader(input);
    CsvRecord record;
    QList<bool> blank;
    while (reader.next(record))
        blank << record.isBlank();
    QCOMPARE(blank, (QList<bool>{true, true, true, false}));
}

void TestCsv::writingQuotesWhatNeedsIt()
{
    // The writer sits in its own scope and is flushed before the output is read, so that
    // everything it buffered has reached the stream.
    std::ostringstream output;
    {
        CsvWriter writer(output);
        writer.writeRecord({"plain", "a,b", "say \"hi\"", "two\nlines", ""});
        writer.flush();
    }
    // Fields holding the separator, a quote or a line break are quoted, with inner quotes doubled,
    // and an empty field is written as nothing. The record ends in CRLF.
    QCOMPARE(QString::fromStdString(output.str()), QString("plain,\"a,b\",\"say \"\"hi\"\"\",\"two\nlines\",\r\n"));
}

// As French spreadsheets save CSV: the semicolon separates and is quoted
// (in fields of every length the writer looks at apart), the comma is data.
void TestCsv::semicolonsSeparate()
{
    // The fields have different lengths, so that the separator turns up in short fields, in one of
    // eight bytes and in one past sixteen bytes, and is quoted in each.
    const std::initializer_list<std::string_view> fields{"7,4", "a;b", "eight;by", "a field; past sixteen bytes", ""};
    std::ostringstream output;
    {
        CsvWriter writer(output, ';');
        writer.writeRecord(fields);
        writer.flush();
    }
    QCOMPARE(QString::fromStdString(output.str()),
             QString("7,4;\"a;b\";\"eight;by\";\"a field; past sixteen bytes\";\r\n"));
    // The written record is read back with the same separator, and then a comma-separated line
    // follows it.
    std::istringstream input(output.str() + "1;2,5\n");
    CsvReader reader(input, ';');
    CsvRecord record;
    QVERIFY(reader.next(record));
    QCOMPARE(record.fields, std::vector<std::string>(fields.begin(), fields.end()));
    // From the next record on, as a reader that found out the separator from a header does.
    reader.setSeparator(',');
    QVERIFY(reader.next(record));
    QCOMPARE(record.fields, (std::vector<std::string>{"1;2", "5"}));
}

void TestCsv::longFieldsAreCutAndCounted()
{
    // The field is ten million bytes long, far more than the limit on a field.
    const std::string huge(10'000'000, '7');
    std::istringstream input("1," + huge + ",3\n4,5\n");
    CsvReader reader(input);
    CsvRecord record;
    QVERIFY(reader.next(record));
    // The count holds every field, even though the middle one is kept only up to the limit. The
    // field after it is still read whole.
    QCOMPARE(record.fieldCount, std::size_t(3));
    QCOMPARE(record.fields[1], std::string(CsvRecord::kMaxFieldBytes, '7'));
    QCOMPARE(record.fields[2], std::string("3"));
    QVERIFY(record.fieldCutShort);
    QVERIFY(reader.next(record));
    // The flag belongs to a single record and is cleared for the next one.
    QVERIFY(!record.fieldCutShort);
    QCOMPARE(record.fields, (std::vector<std::string>{"4", "5"}));
}

void TestCsv::fieldsAreCutWhereACharacterBegins_data()
{
    QTest::addColumn<int>("before"); // ASCII bytes before the character
    QTest::addColumn<QByteArray>("character");
    QTest::addColumn<int>("kept"); // bytes kept of the field
    const int limit = int(CsvRecord::kMaxFieldBytes);
    // Each row puts a multi-byte character across the limit at a different byte, and expects the
    // cut at the start of that character. For example, with limit - 1 ASCII bytes, é begins at
    // byte limit - 1 and would be split, so only limit - 1 bytes are kept. With limit - 2 ASCII
    // bytes, é ends exactly at the limit and all limit bytes are kept.
    QTest::newRow("é split after its first byte") << limit - 1 << QByteArray("\xC3\xA9") << limit - 1;
    QTest::newRow("é whole at the end") << limit - 2 << QByteArray("\xC3\xA9") << limit;
    QTest::newRow("€ split after two bytes") << limit - 2 << QByteArray("\xE2\x82\xAC") << limit - 2;
    QTest::newRow("an emoji split after three bytes") << limit - 3 << QByteArray("\xF0\x9F\x98\x80") << limit - 3;
    // Bytes that begin no UTF-8 character are not taken as one, so the cut falls at the limit
    // itself.
    QTest::newRow("bytes that are no UTF-8 stay as they are") << limit - 1 << QByteArray("\xFF\xFF") << limit;
}

void TestCsv::fieldsAreCutWhereACharacterBegins()
{
    QFETCH(int, before);
    QFETCH(QByteArray, character);
    QFETCH(int, kept);
    // The "tail" makes sure the field always runs past the limit, so every row must be cut.
    const std::string field = std::string(std::size_t(before), 'x') + character.toStdString() + "tail";
    std::istringstream input(field + "\n");
    CsvReader reader(input);
    CsvRecord record;
    QVERIFY(reader.next(record));
    QVERIFY(record.fieldCutShort);
    QCOMPARE(record.fields[0], field.substr(0, std::size_t(kept)));
}

void TestCsv::manyFieldsAreCounted()
{
    // With 99,999 commas there are 100,000 empty fields. All of them are counted, but only
    // kMaxFields of them are kept.
    std::istringstream input(std::string(99'999, ',') + "\n");
    CsvReader reader(input);
    CsvRecord record;
    QVERIFY(reader.next(record));
    QCOMPARE(record.fieldCount, std::size_t(100'000));
    QCOMPARE(record.fields.size(), CsvRecord::kMaxFields);
}

namespace {

// Gives its text, then fails as a disk or a directory does.
class FailingBuffer : public std::streambuf {
public:
    // The whole text is put into the get area at once, so underflow is only reached once every
    // byte has been read.
    explicit FailingBuffer(std::string text) : m_text(std::move(text))
    {
        setg(m_text.data(), m_text.data(), m_text.data() + m_text.size());
    }

protected:
    // Reaching here means the text is used up, and the read fails by throwing, as a failing device
    // might.
    int_type underflow() override { throw std::ios_base::failure("read error"); }

private:
    std::string m_text;
};

} // namespace

void TestCsv::readErrorKeepsTheWholeRecords()
{
    FailingBuffer buffer("a,b\nc,d\ne,f");
    std::istream input(&buffer);
    CsvReader reader(input);
    CsvRecord record;
    Records records;
    while (reader.next(record))
        records << QStringList{QString::fromStdString(record.fields[0]), QString::fromStdString(record.fields[1])};
    // The reader is expected to turn the exception into a failed state instead of letting it out
    // of next.
    QCOMPARE(records, (Records{{"a", "b"}, {"c", "d"}})); // "e,f" was cut short by the error
    QVERIFY(reader.failed());

    // By contrast, a stream that simply ends without a final line break still yields its last
    // record and does not count as failed.
    std::istringstream fine("a,b");
    CsvReader good(fine);
    QVERIFY(good.next(record));
    QVERIFY(!good.next(record));
    QVERIFY(!good.failed());
}

void TestCsv::writingValidUtf8_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QByteArray>("written");

    // This is the UTF-8 encoding of U+FFFD. The rows show that each byte of an invalid sequence
    // gets its own replacement: two for the overlong slash, three for the surrogate, two for the
    // cut-short euro sign and four beyond U+10FFFF.
    const QByteArray replacement("\xEF\xBF\xBD");
    QTest::newRow("ASCII") << QByteArray("7.40") << QByteArray("7.40");
    QTest::newRow("UTF-8 kept") << QByteArray("combin\xC3\xA9"
                                              "e \xF0\x9F\x98\x80")
                                << QByteArray("combin\xC3\xA9"
                                              "e \xF0\x9F\x98\x80");
    QTest::newRow("Latin-1") << QByteArray("caf\xE9") << "caf" + replacement;
    // The size is given explicitly, so the NUL byte stays in the field. The NUL is replaced as
    // well, even though it is valid UTF-8.
    QTest::newRow("NUL") << QByteArray("a\0b", 3) << "a" + replacement + "b";
    QTest::newRow("overlong slash") << QByteArray("\xC0\xAF") << replacement + replacement;
    QTest::newRow("surrogate") << QByteArray("\xED\xA0\x80") << replacement + replacement + replacement;
    QTest::newRow("cut short") << QByteArray("x\xE2\x82") << "x" + replacement + replacement;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << replacement.repeated(4);
}

void TestCsv::writingValidUtf8()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, written);

    std::ostringstream output;
    CsvWriter writer(output);
    // The string_view carries an explicit length, so embedded NULs reach the writer.
    writer.writeRecord({std::string_view(field.constData(), std::size_t(field.size()))});
    writer.flush();
    QCOMPARE(QByteArray::fromStdString(output.str()), written + "\r\n");
}

// A field known to be valid UTF-8 is not checked again, but quoted all the same.
void TestCsv::checkedFieldsAreQuotedAsOthers()
{
    std::ostringstream output;
    CsvWriter writer(output);
    const std::array<std::string_view, 4> fields{"combin\xC3\xA9"
                                                 "e",
                                                 "a,b", "say \"hi\"", "caf\xE9"};
    // Bit i of the mask marks field i as already valid. Here fields 0 to 2 are marked, so the
    // Latin-1 byte in field 3 is still checked and replaced. Fields 1 and 2 are still quoted as
    // usual.
    writer.writeRecord(fields, 0b0111);
    writer.flush();
    QCOMPARE(QByteArray::fromStdString(output.str()), QByteArray("combin\xC3\xA9"
                                                                 "e,\"a,b\",\"say \"\"hi\"\"\",caf\xEF\xBF\xBD\r\n"));
}

// The translated texts are made valid UTF-8 once, as the writer would make
// them, so that the writer may copy them unchecked.
void TestCsv::translatedTextsAreWrittenValid_data()
{
    // The writer rows are reused, so translated texts must come out byte for byte as the checking
    // writer would write them.
    writingValidUtf8_data();
}

void TestCsv::translatedTextsAreWrittenValid()
{
    QFETCH(QByteArray, field);
    QFETCH(QByteArray, written);

    cli::TranslatedTexts texts(kLanguageEnglish); // an English text is its own translation
    const std::array<std::string_view, 1> fields{
        texts.of(std::string_view(field.constData(), std::size_t(field.size())))};
    std::ostringstream output;
    CsvWriter writer(output);
    // The mask marks the one field as already valid, so the writer copies it unchecked. The output
    // can only match if TranslatedTexts made the text valid itself.
    writer.writeRecord(fields, 0b1);
    writer.flush();
    QCOMPARE(QByteArray::fromStdString(output.str()), written + "\r\n");
}

void TestCsv::textsAreTranslatedOnce_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QByteArray>("english");
    QTest::addColumn<QByteArray>("translated");

    QTest::newRow("English") << QByteArray("English") << QByteArray("Mild Hypoxemia") << QByteArray("Mild Hypoxemia");
    QTest::newRow("French") << QByteArray("FRENCH") << QByteArray("Mild Hypoxemia")
                            << QByteArray("Hypoxemia l\xC3\xA9g\xC3\xA8re");
    // A key that differs from a known one only in case gives an empty translation in French.
    QTest::newRow("no key, in French") << QByteArray("FRENCH") << QByteArray("Mild hypoxemia") << QByteArray();
}

void TestCsv::textsAreTranslatedOnce()
{
    QFETCH(QByteArray, language);
    QFETCH(QByteArray, english);
    QFETCH(QByteArray, translated);

    cli::TranslatedTexts texts(language.toStdString());
    const std::string_view key(english.constData(), std::size_t(english.size()));
    // Asking twice for the same key must give the same storage, as a check of data pointer and
    // size shows. So a text is looked up and made valid only once, and the view stays usable after
    // later lookups.
    const std::string_view first = texts.of(key);
    QCOMPARE(QByteArray(first.data(), qsizetype(first.size())), translated);
    const std::string_view again = texts.of(key);
    QCOMPARE(again.data(), first.data());
    QCOMPARE(again.size(), first.size());
}

void TestCsv::aStreamThatTakesNothingFails()
{
    std::ostringstream output;
    // With badbit set, the stream takes nothing. Writing a record does not throw, because the
    // failure only shows when flush hands the buffered bytes over.
    output.setstate(std::ios::badbit);
    CsvWriter writer(output);
    writer.writeRecord({"a"});
    QVERIFY_THROWS_EXCEPTION(WriteFailure, writer.flush());
}

void TestCsv::recordsAcrossBlocks_data()
{
    // A step of 70000 is a little more than 65536, the block size the size checks below are
    // measured against.
    QTest::addColumn<int>("step"); // bytes the stream hands out at a time; 0 for all at once
    QTest::newRow("all at once") << 0;
    QTest::newRow("seven at a time") << 7;
    QTest::newRow("a block and a bit at a time") << 70000;
}

// Far more than one read block, with quoted fields, doubled quotes, line breaks
// inside quotes, CRLF and long fields wherever the blocks happen to end.
void TestCsv::recordsAcrossBlocks()
{
    QFETCH(int, step);
    std::vector<std::vector<std::string>> written;
    std::ostringstream text;
    {
        CsvWriter writer(text);
        // Each record mixes a doubled-quote field that also holds a comma, a field with a line
        // break, a run of letters whose length is i % 130 and a two-byte character. Quoted fields
        // and long fields therefore end up wherever the block boundaries fall.
        for (int i = 0; i < 6000; ++i) {
            std::vector<std::string> record{std::to_string(i),
                                            "7." + std::to_string(i % 100),
                                            "a, \"quoted\" one",
                                            "two\nlines",
                                            std::string(std::size_t(i % 130), char('a' + i % 26)),
                                            "\xC3\xA9t\xC3\xA9"};
            writer.writeRecord({record[0], record[1], record[2], record[3], record[4], record[5]});
            // What reading keeps: a field cut at its limit.
            record[4].resize(std::min(record[4].size(), CsvRecord::kMaxFieldBytes));
            written.push_back(record);
        }
        writer.flush();
    }
    // This makes sure the text spans more than four 65536-byte stretches, so several block
    // boundaries fall inside it.
    QVERIFY(text.str().size() > 4 * 65536);
    TrickleBuffer trickle(text.str(), std::size_t(step));
    std::istringstream whole(text.str());
    std::istream trickled(&trickle);
    // Both streams are built, and the step decides which one the reader gets. A step of 0 reads
    // the plain string stream, so the trickle buffer is never used with a zero step.
    CsvReader reader(step == 0 ? static_cast<std::istream &>(whole) : trickled);
    CsvRecord record;
    std::size_t read = 0;
    while (reader.next(record)) {
        QVERIFY(read < written.size());
        QCOMPARE(record.fields, written[read]);
        // The flag is expected only where the letter field reached the limit while i % 130 is
        // above 100, which the test takes as the records whose field was longer than the limit.
        QCOMPARE(record.fieldCutShort, written[read][4].size() == CsvRecord::kMaxFieldBytes && read % 130 > 100);
        ++read;
    }
    QCOMPARE(read, written.size());
    QVERIFY(!reader.failed());
}

void TestCsv::plainRecordsAcrossBlocks_data()
{
    QTest::addColumn<int>("step"); // as recordsAcrossBlocks
    QTest::addColumn<bool>("views");
    // Every step is run twice, once reading into CsvRecord copies and once into CsvRecordView
    // views.
    for (const bool views : {false, true}) {
        const char *kind = views ? "views" : "copies";
        QTest::addRow("all at once, %s", kind) << 0 << views;
        QTest::addRow("seven at a time, %s", kind) << 7 << views;
        QTest::addRow("a block and a bit at a time, %s", kind) << 70000 << views;
    }
}

// Records without quotes, read where they lie in the reader's block, wherever
// the blocks end: inside a field, between CR and LF, after a CR alone; with
// the odd record that is not plain (quoted, too long, too many fields) among them.
void TestCsv::plainRecordsAcrossBlocks()
{
    QFETCH(int, step);
    QFETCH(bool, views);
    std::vector<std::vector<std::string>> expected;
    std::vector<std::size_t> counts;
    std::string text;
    // Most records are four unquoted fields, for example record 5 is "5,7.5,xxxxx," ended by a
    // lone CR. The first matching test decides the odd ones: every 101st gets a quoted fifth
    // field, every other 103rd gets a 150-byte field cut to the limit, and every other 107th gets
    // 40 extra fields.
    for (int i = 0; i < 30000; ++i) {
        std::vector<std::string> record{std::to_string(i), "7." + std::to_string(i % 97),
                                        std::string(std::size_t(i % 7), 'x'), ""};
        std::size_t count = record.size();
        std::string line = record[0] + ',' + record[1] + ',' + record[2] + ',' + record[3];
        if (i % 101 == 0) {
            line += ",\"a,b\"";
            record.push_back("a,b");
            ++count;
        } else if (i % 103 == 0) {
            line += ',' + std::string(150, 'y');
            record.push_back(std::string(CsvRecord::kMaxFieldBytes, 'y'));
            ++count;
        } else if (i % 107 == 0) {
            for (std::size_t extra = 0; extra < 40; ++extra)
                line += ",z";
            // Record 107 therefore counts 44 fields but keeps only kMaxFields of them.
            count += 40;
            record.resize(CsvRecord::kMaxFields, "z");
        }
        static constexpr std::array<const char *, 3> kEnds{"\n", "\r\n", "\r"};
        // The line ends cycle through LF, CRLF and a lone CR, so blocks can end between CR and LF
        // or right after a CR alone.
        text += line + kEnds[std::size_t(i) % kEnds.size()];
        expected.push_back(record);
        counts.push_back(count);
    }
    QVERIFY(text.size() > 4 * 65536);
    TrickleBuffer trickle(text, std::size_t(step));
    std::istringstream whole(text);
    std::istream trickled(&trickle);
    CsvReader reader(step == 0 ? static_cast<std::istream &>(whole) : trickled);
    CsvRecord copied;
    CsvRecordView viewed;
    std::size_t read = 0;
    while (views ? reader.next(viewed) : reader.next(copied)) {
        QVERIFY(read < expected.size());
        const std::vector<std::string> fields =
            views ? std::vector<std::string>(viewed.fields.begin(), viewed.fields.end()) : copied.fields;
        QCOMPARE(fields, expected[read]);
        QCOMPARE(views ? viewed.fieldCount : copied.fieldCount, counts[read]);
        ++read;
    }
    QCOMPARE(read, expected.size());
    QVERIFY(!reader.failed());
}

void TestCsv::headerUnitKnownBeforeTheRows_data()
{
    QTest::addColumn<QByteArray>("input");
    // When givenKpa is set, the row stands for a unit passed on the command line. Otherwise the
    // default mmHg applies and is marked as not given.
    QTest::addColumn<bool>("givenKpa"); // as --units kPa gives it
    QTest::addColumn<bool>("readInKpa");
    QTest::addColumn<QStringList>("pH"); // of each row handed out

    QTest::newRow("a kPa header") << QByteArray("pH,PaCO2_kPa,PaO2_kPa,HCO3\n7.40,5.3,12,24\n7.41,5.3,12,24\n") << false
                                  << true << QStringList{"7.40", "7.41"};
    QTest::newRow("blank lines, then a kPa header")
        << QByteArray("\n \r\npH,PaCO2_kPa,PaO2_kPa,HCO3\n7.40,5.3,12,24\n") << false << true << QStringList{"7.40"};
    QTest::newRow("an mmHg header") << QByteArray("pH,PaCO2_mmHg,PaO2_mmHg,HCO3\n7.40,40,90,24\n") << false << false
                                    << QStringList{"7.40"};
    QTest::newRow("bare names in the unit given")
        << QByteArray("pH,PaCO2,PaO2,HCO3\n7.40,5.3,12,24\n") << true << true << QStringList{"7.40"};
    // Without a header the first data row is read while looking ahead, yet it must still be handed
    // out first, and blank lines are skipped.
    QTest::newRow("no header: the first row waits its turn")
        << QByteArray("\n7.40,40,90,24\n\n7.41,40,90,24\n") << false << false << QStringList{"7.40", "7.41"};
    QTest::newRow("no header, in the unit given")
        << QByteArray("7.40,5.3,12,24\n") << true << true << QStringList{"7.40"};
    QTest::newRow("a header alone") << QByteArray("pH,PaCO2_kPa,PaO2_kPa,HCO3\n") << false << true << QStringList{};
    QTest::newRow("nothing") << QByteArray() << false << false << QStringList{};
}

// The unit is known as soon as the rows are opened, before any is asked for,
// so that what is written first can name it; no row is lost to the look ahead.
void TestCsv::headerUnitKnownBeforeTheRows()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, givenKpa);
    QFETCH(bool, readInKpa);
    QFETCH(QStringList, pH);

    cli::ReadOptions options;
    options.unit = givenKpa ? PressureUnit::Kpa : PressureUnit::MmHg;
    options.unitGiven = givenKpa;
    std::istringstream stream(input.toStdString());
    cli::InputRows rows(stream, options);
    // The unit is checked before any row is asked for, so InputRows must already have read past
    // any blank lines and the header while it was being built.
    QCOMPARE(rows.presentation().unit, readInKpa ? PressureUnit::Kpa : PressureUnit::MmHg);
    cli::InputRow row;
    QStringList read;
    while (rows.next(row)) {
        // Every row must parse as input, and the reason for an invalid row is shown if one does
        // not. The header line itself is never handed out as a row.
        QVERIFY2(row.input, row.invalid.c_str());
        read << QString::fromStdString(std::string(row.columns[0]));
    }
    QCOMPARE(read, pH);
    QVERIFY(!rows.failed());
}

// This runs the tests without creating a Qt application object.
QTEST_APPLESS_MAIN(TestCsv)
#include "tst_csv.moc"
