// A practice session as the window holds it: which variant Generate draws,
// which box is ticked, what an Analyze scores and records, the verdict and its
// line, the gauge and the last variant, without any window.

#include "engine/SampleGenerator.h"
#include "teaching/Practice.h"
#include "teaching/WeakCategories.h"

#include <QTest>

using namespace halvex;

// Lets a QTest data column hold an optional category, so a verdict row can carry an empty one for
// a case where no sample could be made.
Q_DECLARE_METATYPE(std::optional<halvex::AbgCategory>)

class TestPractice : public QObject {
    Q_OBJECT

private slots:
    void verdictLines_data();
    void verdictLines();
    void anAnalyzeScoresOnlyItsCase_data();
    void anAnalyzeScoresOnlyItsCase();
    void recordsHoldWhatWasScored();
    void aLaterAnswerIsOnlyJudged();
    void generateDrawsAsTheOptionSays_data();
    void generateDrawsAsTheOptionSays();
    void aCaseIsLeftOnce();
    void answersHoldTheFieldsAsShown();
};

// Each row gives whether the answer was right, the category generated, the language and the exact
// line expected; the line is compared whole, so its spacing and punctuation count as much as its
// words.
void TestPractice::verdictLines_data()
{
    QTest::addColumn<bool>("correct");
    QTest::addColumn<std::optional<AbgCategory>>("generated");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line");
    QTest::newRow("correct") << true << std::optional(AbgCategory::CMA) << "ENGLISH"
                             << "Correct: this is Compensated Metabolic Acidosis.";
    QTest::newRow("incorrect") << false << std::optional(AbgCategory::RA) << "ENGLISH"
                               << "Incorrect: this is Uncompensated Respiratory Acidosis; you ticked Normal Acid/Base "
                                  "balance.";
    QTest::newRow("no sample could be made") << false << std::optional<AbgCategory>() << "ENGLISH"
                                             << "Incorrect: no sample could be made; you ticked Normal Acid/Base "
                                                "balance.";
    QTest::newRow("French, one colon") << false << std::optional(AbgCategory::RA) << "FRENCH"
                                       << QString::fromUtf8(
                                              "Incorrect : c'était « Acidose Respiratoire Non Compensée » ; "
                                              "vous avez coché « Base/Acide normal ».");
}

void TestPractice::verdictLines()
{
    QFETCH(bool, correct);
    QFETCH(std::optional<AbgCategory>, generated);
    QFETCH(QString, language);
    QFETCH(QString, line);
    // The box ticked is the generated category when the answer is right and Normal otherwise, so
    // every wrong row expects "you ticked" Normal; the generated value is dereferenced only for
    // right answers, so the row with no sample never reads its empty optional.
    const AnswerVerdict verdict{correct, generated, correct ? *generated : AbgCategory::Normal};
    QCOMPARE(QString::fromStdString(answerVerdictLine(verdict, language.toStdString())), line);
}

// Only a generated case, with a box ticked and the case not left before the Analyze, is scored;
// each of the other three rows drops one of these conditions.
void TestPractice::anAnalyzeScoresOnlyItsCase_data()
{
    QTest::addColumn<bool>("generate");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<bool>("leave"); // the fields change before the Analyze
    QTest::addColumn<bool>("scored");
    QTest::newRow("the case, a box ticked") << true << true << false << true;
    QTest::newRow("the case, no box") << true << false << false << false;
    QTest::newRow("the case left, a box ticked") << true << true << true << false;
    QTest::newRow("no case given") << false << true << false << false;
}

void TestPractice::anAnalyzeScoresOnlyItsCase()
{
    QFETCH(bool, generate);
    QFETCH(bool, tick);
    QFETCH(bool, leave);
    QFETCH(bool, scored);
    Practice practice;
    // Every test here sets up the category statistics before it generates, ticks or scores.
    practice.CreateCategoryStats();
    if (generate)
        practice.generated(9, AbgCategory::MA);
    if (tick)
        practice.tick(AbgCategory::MA);
    // Leaving the case clears the box, so a tick survives only when ticked and not left.
    if (leave)
        practice.caseLeft();
    QCOMPARE(practice.ticked().has_value(), tick && !leave);
    // The values are in mmHg and play no part in the verdict, which compares the box with the
    // generated category. MA generated and MA ticked make every scored row right: one right of one
    // gives the Correct verdict and a gauge of 100.
    const std::optional<AnswerVerdict> verdict =
        practice.ScoreTeacherAnswer({7.3, 40, 90, 15, 21, 40}, PressureUnit::MmHg);
    QCOMPARE(verdict.has_value(), scored);
    QCOMPARE(practice.review().answers().size(), std::size_t(scored ? 1 : 0));
    QCOMPARE(practice.verdict(), scored ? Verdict::Correct : Verdict::None);
    QCOMPARE(practice.gauge(), scored ? 100 : 0);
    // A box ticked for no case is cleared, as when a case starts.
    QCOMPARE(practice.ticked().has_value(), scored);
}

// The record keeps what was shown and answered: the values and unit as given, the variant passed
// to generated(), the generated category and the box ticked.
void TestPractice::recordsHoldWhatWasScored()
{
    Practice practice;
    practice.CreateCategoryStats();
    practice.generated(12, AbgCategory::CMA);
    // generated() remembers the variant drawn, which later goes into the record.
    QCOMPARE(practice.lastVariant(), std::optional(12));
    practice.tick(AbgCategory::PCMA);
    const std::optional<AnswerVerdict> verdict =
        practice.ScoreTeacherAnswer({7.36, 4.0, 12.0, 15, 21, 60}, PressureUnit::Kpa);
    QVERIFY(verdict && !verdict->correct);
    QCOMPARE(practice.verdict(), Verdict::Incorrect);
    const AnswerRecord &record = practice.review().answers().front();
    QCOMPARE(record.values, (std::array<double, 6>{7.36, 4.0, 12.0, 15, 21, 60}));
    QCOMPARE(record.unit, PressureUnit::Kpa);
    QCOMPARE(record.variant, std::optional(12));
    QCOMPARE(record.generated, std::optional(AbgCategory::CMA));
    QCOMPARE(record.answered, AbgCategory::PCMA);
    QVERIFY(!record.correct);
    // verdictOf rebuilds the verdict from a stored record, with the box ticked as its choice.
    QCOMPARE(verdictOf(record).chosen, AbgCategory::PCMA);
    // A new case clears the box and the verdict.
    practice.generated(3, AbgCategory::RA);
    QVERIFY(!practice.ticked());
    QCOMPARE(practice.verdict(), Verdict::None);
}

void TestPractice::aLaterAnswerIsOnlyJudged()
{
    // Analyze again on one sample: the verdict follows the box ticked, but
    // only the first answer is counted and recorded.
    Practice practice;
    practice.CreateCategoryStats();
    practice.generated(2, AbgCategory::RA);
    practice.tick(AbgCategory::RA);
    const std::optional<AnswerVerdict> first =
        practice.ScoreTeacherAnswer({7.1, 80, 60, 24, 21, 60}, PressureUnit::MmHg);
    QVERIFY(first && first->counted && first->correct);
    // The second answer ticks MA where RA was generated, so it is judged wrong.
    practice.tick(AbgCategory::MA);
    const std::optional<AnswerVerdict> again =
        practice.ScoreTeacherAnswer({7.1, 80, 60, 24, 21, 60}, PressureUnit::MmHg);
    // Wrong and not counted: it changes the verdict shown, but not the success rate, the gauge or
    // the single record made by the first answer.
    QVERIFY(again && !again->counted && !again->correct);
    QCOMPARE(again->chosen, AbgCategory::MA);
    QCOMPARE(practice.verdict(), Verdict::Incorrect);
    QCOMPARE(practice.teacher().successRate(), 100.0);
    QCOMPARE(practice.gauge(), 100);
    QCOMPARE(practice.review().answers().size(), std::size_t(1));
    QVERIFY(practice.review().answers().front().correct);
}

void TestPractice::generateDrawsAsTheOptionSays_data()
{
    QTest::addColumn<bool>("aimAtWeak");
    QTest::newRow("uniform") << false;
    QTest::newRow("aimed at the weak categories") << true;
}

void TestPractice::generateDrawsAsTheOptionSays()
{
    QFETCH(bool, aimAtWeak);
    // Respiratory acidosis answered wrong twice: it weighs three, the others less.
    Practice practice;
    practice.CreateCategoryStats();
    // Two wrong answers to RA are scored, so the weak-category weights differ from uniform.
    for (int i = 0; i < 2; ++i) {
        practice.generated(2, AbgCategory::RA);
        practice.tick(AbgCategory::Normal);
        QVERIFY(practice.ScoreTeacherAnswer({7.1, 80, 60, 24, 21, 60}, PressureUnit::MmHg));
    }
    bool drawsDiffer = false;
    // For each of 40 seeds, three sources start from the same seed, so drawVariant must return
    // exactly the weighted draw or the uniform draw that the same seed gives.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        RandomSource random(countingSeeds(seed));
        RandomSource weak(countingSeeds(seed));
        RandomSource uniform(countingSeeds(seed));
        const int weakVariant = drawWeakVariant(weaknessWeights(practice.teacher()), weak);
        const int uniformVariant = drawRandomVariant(uniform);
        QCOMPARE(practice.drawVariant(aimAtWeak, random), aimAtWeak ? weakVariant : uniformVariant);
        drawsDiffer = drawsDiffer || weakVariant != uniformVariant;
    }
    // If the weighted and uniform draws agree on all 40 seeds, both rows would pass whatever the
    // option did, so the test demands at least one seed where they differ.
    QVERIFY2(drawsDiffer, "the two draws never differ: the test would not tell them apart");
}

// caseLeft reports true only when a case is left with a box ticked: never before any case, and not
// a second time, once the first call has cleared the box.
void TestPractice::aCaseIsLeftOnce()
{
    Practice practice;
    practice.CreateCategoryStats();
    QVERIFY(!practice.caseLeft());
    practice.generated(9, AbgCategory::MA);
    practice.tick(AbgCategory::MA);
    QVERIFY(practice.caseLeft());
    QVERIFY(!practice.ticked());
    QVERIFY(!practice.caseLeft());
}

void TestPractice::answersHoldTheFieldsAsShown()
{
    // An empty field, given as nullopt, is recorded as 0, and the other values stay as typed.
    QCOMPARE(answerValues({7.31, 6.2, std::nullopt, 24, 40, 65}), (std::array<double, 6>{7.31, 6.2, 0, 24, 40, 65}));
}

QTEST_APPLESS_MAIN(TestPractice)
#include "tst_practice.moc"
