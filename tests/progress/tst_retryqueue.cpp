/*
 * Tests the retry queue, which keeps missed cases in boxes with growing waits and drops a case
 * once it is answered right from box 3. Each schedule row replays answers from a fixed start and
 * checks the single entry's box and due time. The other tests check that due() returns ready
 * entries oldest first, and that two cases count as equal when their fields agree to the
 * thousandth.
 */
#include "progress/RetryQueue.h"

#include <QTest>

using namespace halvex;
using namespace std::chrono;

namespace {

// Every answer and due time below is this instant plus whole days or hours.
const sys_seconds kStart = sys_days(year(2026) / 3 / 2) + hours(9);

// Each call builds a fresh, equal copy of one sample case, so tests can compare against it.
RetryCase acidosis()
{
    RetryCase c;
    c.values = {7.21, 28, 92, 11, 21, 54};
    c.variant = 3;
    c.generated = AbgCategory::PCMA;
    return c;
}

} // namespace

class RetryQueueTest : public QObject {
    Q_OBJECT

private slots:
    // Traced: w0 puts the case in box 1, due day 1; r1 moves it to box 2, due 1 + 3 = 4; r4 moves
    // it to box 3, due 4 + 7 = 11; r11 takes it out. Waits count from the answer's own time, so
    // "w0, r0" is due on day 3.
    void schedule_data()
    {
        // The answers, each "r" (right) or "w" (wrong) with its day after the
        // start; then the box the case is in (0: out of the queue) and the day it is due.
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("box");
        QTest::addColumn<int>("dueDay");
        QTest::newRow("missed: box 1, the next day") << QStringList{"w0"} << 1 << 1;
        QTest::newRow("right, never missed: stays out") << QStringList{"r0"} << 0 << 0;
        QTest::newRow("right once: box 2, three days later") << QStringList{"w0", "r1"} << 2 << 4;
        QTest::newRow("right twice: box 3, seven days later") << QStringList{"w0", "r1", "r4"} << 3 << 11;
        QTest::newRow("right in box 3: out") << QStringList{"w0", "r1", "r4", "r11"} << 0 << 0;
        QTest::newRow("missed in box 3: back to box 1") << QStringList{"w0", "r1", "r4", "w11"} << 1 << 12;
        QTest::newRow("missed in box 2: back to box 1") << QStringList{"w0", "r1", "w2"} << 1 << 3;
        // A second miss restarts box 1 from the latest answer: day 5 + 1 = 6.
        QTest::newRow("missed twice: box 1 from the last") << QStringList{"w0", "w5"} << 1 << 6;
        QTest::newRow("right before due: moves up from then") << QStringList{"w0", "r0"} << 2 << 3;
        QTest::newRow("out, then missed: box 1 again") << QStringList{"w0", "r1", "r4", "r11", "w20"} << 1 << 21;
    }

    void schedule()
    {
        QFETCH(QStringList, answers);
        QFETCH(int, box);
        QFETCH(int, dueDay);
        RetryQueue queue;
        // A leading "r" marks a right answer; the rest of the text is the day offset added to the
        // start.
        for (const QString &answer : answers)
            queue.answer(acidosis(), answer.front() == 'r', kStart + days(answer.mid(1).toInt()));
        // Box 0 stands for a case no longer in the queue, so only emptiness is checked.
        if (box == 0) {
            QVERIFY2(queue.entries().empty(), "the case should be out of the queue");
            return;
        }
        QCOMPARE(queue.entries().size(), std::size_t(1));
        const RetryEntry &entry = queue.entries().front();
        QCOMPARE(entry.box, box);
        QCOMPARE(entry.due, kStart + days(dueDay));
        QVERIFY(entry.retryCase == acidosis());
    }

    void dueOldestFirst()
    {
        // Changing one gas value or the pressure unit makes a separate case, so the three answers
        // give three entries.
        RetryCase other = acidosis();
        other.values[1] = 29; // another gas: another case
        RetryCase kpa = acidosis();
        kpa.unit = PressureUnit::Kpa;
        RetryQueue queue;
        queue.answer(acidosis(), false, kStart + days(2));
        queue.answer(other, false, kStart);
        queue.answer(kpa, false, kStart + days(1));
        QCOMPARE(queue.entries().size(), std::size_t(3));
        // The entries are due 1, 2 and 3 days after the start, so none is ready at 23 hours.
        QVERIFY(queue.due(kStart + hours(23)).empty());
        // At two days and an hour, the entries due on days 1 and 2 come back ordered by due time,
        // not by the order they were answered in.
        const std::vector<RetryEntry> due = queue.due(kStart + days(2) + hours(1));
        QCOMPARE(due.size(), std::size_t(2));
        QVERIFY(due[0].retryCase == other);
        QVERIFY(due[1].retryCase == kpa);
        // The third entry is due exactly at this time, so an entry whose due time equals the given
        // time counts as due.
        QCOMPARE(queue.due(kStart + days(3)).size(), std::size_t(3));
    }

    void sameCaseToTheFieldsThousandth()
    {
        RetryCase shown = acidosis();
        // A difference far below a thousandth still counts as the same case, while 7.211 differs
        // at the thousandth and does not.
        shown.values[0] = 7.2100000001;
        QVERIFY(shown == acidosis());
        shown.values[0] = 7.211;
        QVERIFY(!(shown == acidosis()));
        RetryCase withSodium = acidosis();
        // Electrolytes take part in the comparison, so adding a sodium value makes another case.
        withSodium.electrolytes.sodium = 140;
        QVERIFY(!(withSodium == acidosis()));
    }
};

QTEST_GUILESS_MAIN(RetryQueueTest)
#include "tst_retryqueue.moc"
