/*
 * Checks the teacher session's scoring without a window: percentages rounded half to even, the
 * gauge and each category's tally after right and wrong answers, and that only the first answer to
 * a sample counts, while later ones are only judged. It also checks an answer given before any
 * sample and after a generation that produced no category. Each test sets up the category
 * statistics, then alternates sampleGenerated, choose and scoreAnswer, and reads the Score each
 * call returns.
 */
#include "teaching/TeacherSession.h"

#include <QTest>

using namespace halvex;

namespace {
// Turns a category code into its category without checking; the codes used here run from 0 to 14.
AbgCategory cat(int code)
{
    return *categoryFromCode(code);
}
} // namespace

class TestTeacherSession : public QObject {
    Q_OBJECT

private slots:
    void roundingToEven_data();
    void roundingToEven();
    void rightAndWrongAnswers();
    void answersCountForTheGeneratedCategory();
    void noSampleYet();
    void failedGeneration();
};

// Halves go to the even neighbour: 12.5 becomes 12, 37.5 becomes 38, 0.5 becomes 0. Other
// fractions round to the nearest whole, as 2 of 3 (66.7) gives 67. 2 of 1 yields 200, more than
// any session can score.
void TestTeacherSession::roundingToEven_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<int>("whole");
    QTest::addColumn<int>("percentage");

    QTest::newRow("1 of 8: 12.5 to 12") << 1 << 8 << 12;
    QTest::newRow("3 of 8: 37.5 to 38") << 3 << 8 << 38;
    QTest::newRow("5 of 8: 62.5 to 62") << 5 << 8 << 62;
    QTest::newRow("7 of 8: 87.5 to 88") << 7 << 8 << 88;
    QTest::newRow("2 of 3") << 2 << 3 << 67;
    QTest::newRow("1 of 3") << 1 << 3 << 33;
    QTest::newRow("2 of 1") << 2 << 1 << 200;
    QTest::newRow("59 of 200: 29.5 to 30") << 59 << 200 << 30;
    QTest::newRow("57 of 200: 28.5 to 28") << 57 << 200 << 28;
    QTest::newRow("1 of 200: 0.5 to 0") << 1 << 200 << 0;
    QTest::newRow("29 of 40: 72.5 to 72") << 29 << 40 << 72;
}

void TestTeacherSession::roundingToEven()
{
    QFETCH(int, part);
    QFETCH(int, whole);
    QFETCH(int, percentage);
    // First the rounding alone, on the percentage of part in whole.
    QCOMPARE(roundedPercentage(halvex::percentage(part, whole)), percentage);

    // The gauge is the success rate itself, rounded.
    if (part > whole)
        return;
    TeacherSession session;
    session.createCategoryStats();
    // Every sample is of category 1; the first part answers choose it and the rest choose category
    // 2. For example, 3 of 8 gives three right and five wrong, and after the eighth answer the
    // gauge reads 38.
    for (int i = 0; i < whole; ++i) {
        session.sampleGenerated(cat(1));
        session.choose(cat(i < part ? 1 : 2));
        const TeacherSession::Score score = session.scoreAnswer();
        if (i == whole - 1)
            QCOMPARE(score.gauge, percentage);
    }
    QCOMPARE(session.successRate(), halvex::percentage(part, whole));
}

void TestTeacherSession::rightAndWrongAnswers()
{
    TeacherSession session;
    session.createCategoryStats();
    session.sampleGenerated(cat(5));
    QVERIFY(session.awaitingAnalysis());
    // analysisStarted ends the wait that sampleGenerated began.
    session.analysisStarted();
    QVERIFY(!session.awaitingAnalysis());

    session.choose(cat(5));
    TeacherSession::Score score = session.scoreAnswer();
    QVERIFY(score.correct);
    QCOMPARE(score.gauge, 100);
    QCOMPARE(score.statsCategory, std::optional(cat(5)));
    QCOMPARE(QString::fromStdString(score.statsText), QString("100 %"));

    session.sampleGenerated(cat(5));
    session.choose(cat(6));
    score = session.scoreAnswer();
    QVERIFY(!score.correct);
    QVERIFY(!session.lastAnswerCorrect());
    QCOMPARE(score.gauge, 50);
    QCOMPARE(QString::fromStdString(score.statsText), QString("50 %"));
    // Tallies belong to the generated category: cat(5) holds one right of two, while cat(6), only
    // ever chosen, stays at zero.
    QCOMPARE(session.categoryStats(cat(5)), std::optional(TeacherSession::Tally{1, 2}));
    QCOMPARE(session.categoryStats(cat(6)), std::optional(TeacherSession::Tally{0, 0}));
}

void TestTeacherSession::answersCountForTheGeneratedCategory()
{
    TeacherSession session;
    session.createCategoryStats();
    session.sampleGenerated(cat(3));
    session.choose(cat(3));
    // The first answer to a sample is counted and marks the case as scored.
    QVERIFY(session.scoreAnswer().counted);
    QVERIFY(session.caseScored());
    // The same sample answered again, right or wrong: judged, but only the first answer counts.
    for (const int chosen : {3, 9}) {
        session.choose(cat(chosen));
        const TeacherSession::Score again = session.scoreAnswer();
        QVERIFY(!again.counted);
        QCOMPARE(again.correct, chosen == 3);
        // A repeat names no category for the statistics, and leaves the count, the rate, the last
        // result and cat(3)'s tally as the first answer set them.
        QVERIFY(!again.statsCategory);
        QCOMPARE(session.correctCount(), 1);
        QCOMPARE(session.successRate(), 100.0);
        QVERIFY(session.lastAnswerCorrect());
        QCOMPARE(session.categoryStats(cat(3)), std::optional(TeacherSession::Tally{1, 1}));
    }

    // A new sample clears the scored mark, so the next answer counts again and puts its category
    // at 0 % after one wrong answer.
    session.sampleGenerated(cat(4));
    QVERIFY(!session.caseScored());
    session.choose(cat(9));
    const TeacherSession::Score wrong = session.scoreAnswer();
    QVERIFY(wrong.counted);
    QCOMPARE(QString::fromStdString(wrong.statsText), QString("0 %"));
    QCOMPARE(wrong.statsCategory, std::optional(cat(4)));
}

void TestTeacherSession::noSampleYet()
{
    TeacherSession session;
    session.createCategoryStats();
    session.choose(cat(0)); // Normal matches the initial generated category
    const TeacherSession::Score score = session.scoreAnswer();
    QVERIFY(score.correct);
    QCOMPARE(session.correctCount(), 1);
    // Judged right and counted in correctCount, yet the gauge stays at 0, and no category's tally
    // moves, because no sample was generated.
    QCOMPARE(score.gauge, 0);
    QVERIFY(!score.statsCategory);
    QCOMPARE(session.categoryStats(cat(0)), std::optional(TeacherSession::Tally{0, 0}));
}

void TestTeacherSession::failedGeneration()
{
    TeacherSession session;
    session.createCategoryStats();
    // No category came from generation, so any choice is judged wrong, and none of the fifteen
    // tallies moves.
    session.sampleGenerated(std::nullopt);
    session.choose(cat(14));
    const TeacherSession::Score score = session.scoreAnswer();
    QVERIFY(!score.correct);
    QCOMPARE(score.gauge, 0);
    QVERIFY(!score.statsCategory);
    for (int code = 0; code < 15; ++code)
        QCOMPARE(session.categoryStats(cat(code)), std::optional(TeacherSession::Tally{0, 0}));
}

QTEST_APPLESS_MAIN(TestTeacherSession)
#include "tst_teachersession.moc"
