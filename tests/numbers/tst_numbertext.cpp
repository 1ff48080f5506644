/*
 * Checks the number text helpers: fixed-decimal formatting that rounds halves away from zero on
 * the number's shortest decimal text, formatting without trailing zeros, and strict and typed
 * parsing of user text. Table-driven cases pin the expected strings. Two randomized tests compare
 * quick routes against reference ones: parseNumber against std::from_chars bit for bit, and
 * formatFixed and roundedTo against formatFixedFromShortest. Their fixed seeds make every run draw
 * the same values, so a failure reproduces.
 */
#include "numbers/NumberText.h"

#include <QTest>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace halvex;

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void formatting_data();
    void formatting();
    void withoutTrailingZeros_data();
    void withoutTrailingZeros();
    void parsing_data();
    void parsing();
    void typedParsing_data();
    void typedParsing();
    void plainDecimalsReadAsFromChars();
    void fixedTextAsTheShortestRounded();
};

void TestNumberText::formatting_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("text");

    // Halves round away from zero, unlike round-half-to-even: 37.5 gives 38 and 2.5 gives 3.
    QTest::newRow("half away from zero") << 37.5 << 0 << "38";
    QTest::newRow("40.5") << 40.5 << 0 << "41";
    QTest::newRow("not the even neighbour") << 2.5 << 0 << "3";
    QTest::newRow("negative half") << -2.5 << 0 << "-3";
    // The double nearest 2.675 lies slightly below it, yet the expected text is 2.68, so rounding
    // must work on the shortest decimal text rather than the exact binary value; 1.005 follows the
    // same rule.
    QTest::newRow("half in the decimals as typed") << 2.675 << 2 << "2.68";
    QTest::newRow("1.005") << 1.005 << 2 << "1.01";
    QTest::newRow("below a half") << 7.3449 << 2 << "7.34";
    QTest::newRow("padding") << 7.4 << 2 << "7.40";
    QTest::newRow("three decimals") << 7.4 << 3 << "7.400";
    // Rounding can carry through every digit: 9.96 at one decimal becomes 10.0 and 99.995 at two
    // becomes 100.00, adding an integer digit.
    QTest::newRow("carry into the integer") << 9.96 << 1 << "10.0";
    QTest::newRow("carry of nines") << 99.995 << 2 << "100.00";
    QTest::newRow("kPa of 40 mmHg") << 5.32 << 1 << "5.3";
    QTest::newRow("kPa of 90 mmHg") << 11.97 << 1 << "12.0";
    QTest::newRow("zero") << 0.0 << 2 << "0.00";
    // -0.001 rounds to zero at one decimal, and the sign is dropped rather than writing "-0.0".
    QTest::newRow("no minus zero") << -0.001 << 1 << "0.0";
    QTest::newRow("large") << 1e20 << 0 << "100000000000000000000";
    // The smallest subnormal must round to zero despite its tiny exponent.
    QTest::newRow("tiny") << std::numeric_limits<double>::denorm_min() << 2 << "0.00";
    // A negative count of decimals is treated as zero, so 3.7 rounds to a whole 4.
    QTest::newRow("negative decimals read as none") << 3.7 << -1 << "4";
}

void TestNumberText::formatting()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(formatFixed(value, decimals)), text);
}

void TestNumberText::withoutTrailingZeros_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("maxDecimals");
    QTest::addColumn<QString>("text");

    // formatUpTo rounds to at most the given decimals, then strips trailing zeros and a bare
    // point: 39.96 at one decimal rounds to 40.0 and is written "40".
    QTest::newRow("whole") << 90.0 << 1 << "90";
    QTest::newRow("one decimal kept") << 5.3 << 3 << "5.3";
    QTest::newRow("rounded first") << 7.3149 << 2 << "7.31";
    QTest::newRow("rounded to whole") << 39.96 << 1 << "40";
    QTest::newRow("no decimals asked") << 12.5 << 0 << "13";
    // The sign stays when the rounded value is not zero: -0.50 gives "-0.5".
    QTest::newRow("negative") << -0.50 << 2 << "-0.5";
}

void TestNumberText::withoutTrailingZeros()
{
    QFETCH(double, value);
    QFETCH(int, maxDecimals);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(formatUpTo(value, maxDecimals)), text);
}

void TestNumberText::parsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    // parseNumber accepts the usual decimal forms with an optional sign and exponent, including a
    // bare leading or trailing point.
    QTest::newRow("integer") << "40" << true << 40.0;
    QTest::newRow("decimal") << "7.35" << true << 7.35;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("trailing point") << "5." << true << 5.0;
    QTest::newRow("plus sign") << "+7.4" << true << 7.4;
    QTest::newRow("minus sign") << "-3" << true << -3.0;
    QTest::newRow("exponent") << "7.4e0" << true << 7.4;
    QTest::newRow("capital exponent") << "74E-1" << true << 7.4;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    // A comma is not a separator here; only parseTypedNumber reads it.
    QTest::newRow("comma separator") << "7,4" << false << 0.0;
    QTest::newRow("two points") << "7.4.1" << false << 0.0;
    QTest::newRow("two signs") << "+-4" << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    QTest::newRow("inner blank") << "7 4" << false << 0.0;
    // Infinities, NaN, hexadecimal and values that overflow a double are all refused, so only
    // finite decimal numbers pass.
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("negative infinity") << "-infinity" << false << 0.0;
    QTest::newRow("not a number") << "nan" << false << 0.0;
    QTest::newRow("overflow") << "1e999" << false << 0.0;
    QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
    // An exponent mark needs digits after it; "7e" is refused as a whole rather than read as 7.
    QTest::newRow("exponent without digits") << "7e" << false << 0.0;
}

void TestNumberText::parsing()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const auto parsed = parseNumber(text.toStdString());
    QCOMPARE(parsed.has_value(), isNumber);
    // The value column is checked only for accepted text; rejected rows are judged by has_value
    // alone.
    if (isNumber)
        QCOMPARE(*parsed, value);
}

void TestNumberText::typedParsing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<double>("value");

    // parseTypedNumber also accepts one comma as the decimal separator, and still reads a point.
    QTest::newRow("decimal comma") << "5,3" << true << 5.3;
    QTest::newRow("12,0") << "12,0" << true << 12.0;
    QTest::newRow("decimal point") << "7.35" << true << 7.35;
    QTest::newRow("leading comma") << ",5" << true << 0.5;
    QTest::newRow("comma and exponent") << "-7,4e1" << true << -74.0;
    QTest::newRow("whole") << "40" << true << 40.0;
    // More than one separator, or a comma mixed with a point, is refused rather than read as a
    // thousands mark.
    QTest::newRow("two commas") << "5,3,1" << false << 0.0;
    QTest::newRow("a comma and a point") << "5,3.1" << false << 0.0;
    // A separator with no digits on either side is not a number.
    QTest::newRow("comma alone") << "," << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
}

void TestNumberText::typedParsing()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(double, value);
    const auto parsed = parseTypedNumber(text.toStdString());
    QCOMPARE(parsed.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*parsed, value);
}

// Plain decimals take a quicker way than from_chars: it must give the very same
// double, bit for bit, for every length and number of decimals it takes.
void TestNumberText::plainDecimalsReadAsFromChars()
{
    // The fixed seed draws the same strings on every run, so a failure reported with its text can
    // be reproduced.
    std::mt19937_64 random(20261211);
    int compared = 0;
    // Lengths from 1 to 17 digits, 3000 each, give 51000 strings, which the count check below
    // confirms.
    for (int digits = 1; digits <= 17; ++digits) {
        for (int trial = 0; trial < 3000; ++trial) {
            // A sign now and then, the digits, and a point somewhere among them now and then.
            std::string text(random() % 4 == 0 ? "-" : "");
            // The point is drawn from 0 to digits, but only an inside position places it, so 0 and
            // digits both give a whole number; with 3 digits and point 1 the text looks like
            // "4.27".
            const std::size_t point = random() % std::size_t(digits + 1);
            for (int i = 0; i < digits; ++i) {
                if (point > 0 && point < std::size_t(digits) && std::size_t(i) == point)
                    text.push_back('.');
                // Digits are uniform, so leading zeros such as "007" and all-zero texts like "-00"
                // occur and are checked too.
                text.push_back(static_cast<char>('0' + random() % 10));
            }
            double expected = 0;
            std::from_chars(text.data(), text.data() + text.size(), expected);
            const std::optional<double> parsed = parseNumber(text);
            // memcmp compares the bytes, so -0.0 and 0.0 are told apart, which == would not do.
            QVERIFY2(parsed && std::memcmp(&*parsed, &expected, sizeof expected) == 0, text.c_str());
            ++compared;
        }
    }
    // Confirms the loops really ran the intended number of cases.
    QVERIFY(compared > 50000);
    // The forms it leaves to from_chars read as before.
    for (const char *text : {"5.", ".5", "-0", "0.000000000000001", "123456789012345.6"}) {
        double expected = 0;
        const std::string_view view(text);
        std::from_chars(view.data(), view.data() + view.size(), expected);
        // Comparing optionals also requires parseNumber to accept each of these texts.
        QCOMPARE(parseNumber(view), std::optional<double>(expected));
    }
}

// formatFixed's quick way writes what rounding the shortest text writes, and
// roundedTo's gives the very double that text reads back as (its sign
// included), for values of every size, halves and near-halves included.
void TestNumberText::fixedTextAsTheShortestRounded()
{
    // A second fixed seed keeps the drawn values the same on every run.
    std::mt19937_64 random(11122026);
    std::uniform_real_distribution<double> unit(0, 1);
    // Hand-picked values cover signed zeros, halves whose doubles sit just off the half, and very
    // small and very large magnitudes.
    std::vector<double> values{0.0, -0.0, 2.675, 37.5, 0.125, -0.125, 1.005, 9.995, 999.9995, 1e-300, -1e-7, 1e14};
    for (int exponent = -8; exponent <= 15; ++exponent) {
        for (int trial = 0; trial < 2000; ++trial) {
            // Uniform values in [-0.5, 0.5) scaled by powers of ten from 1e-8 to 1e15 cover a wide
            // range of magnitudes.
            const double value = (unit(random) - 0.5) * std::pow(10.0, exponent);
            values.push_back(value);
            // Halves and their neighbours, where the two ways could part.
            const double half = (std::floor(std::fabs(value) * 100) + 0.5) / 100;
            values.push_back(half);
            values.push_back(std::nextafter(half, 0.0));
            values.push_back(std::nextafter(half, 1e300));
        }
    }
    // Computed values a hair from a half, as the alveolar oxygen's formula gives them.
    for (int fio2 = 21; fio2 <= 100; fio2 += 3) {
        // FiO2 from 21 to 99 in steps of 3 and PaCO2 from 5 to 150 give inexact doubles; 21 and 40
        // give 0.21 × 713 − 50, about 99.73.
        for (int paco2 = 5; paco2 <= 150; ++paco2)
            values.push_back(fio2 / 100.0 * (760 - 47) - paco2 / 0.8);
    }
    for (const double value : values) {
        for (int decimals = 0; decimals <= 4; ++decimals) {
            // formatFixedFromShortest is the reference; both formatFixed's text and roundedTo's
            // double must agree with it for 0 through 4 decimals.
            const std::string reference = formatFixedFromShortest(value, decimals);
            QCOMPARE(formatFixed(value, decimals), reference);
            // Comparing bit patterns keeps the sign of zero: -0.001 at one decimal gives the text
            // "0.0", so roundedTo must return +0.0. If the reference does not parse, the value
            // itself is expected.
            QCOMPARE(std::bit_cast<std::uint64_t>(roundedTo(value, decimals)),
                     std::bit_cast<std::uint64_t>(parseNumber(reference).value_or(value)));
        }
    }
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_numbertext.moc"
