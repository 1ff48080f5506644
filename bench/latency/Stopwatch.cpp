/*
 * Times named interactions by wall clock and, when valgrind's header is present, brackets each one
 * with callgrind client requests so it gets a dump of its own. settle() drains the event queue
 * until a whole pass sees no event, counted by an application-wide event filter. start() settles
 * before it opens the callgrind window and reads the clock; stop() reads the clock before closing
 * it.
 */
#include "Stopwatch.h"

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
// Instrumentation on, counters zeroed, then collection on. These must pair with HALVEX_COUNT_STOP.
#define HALVEX_COUNT_START()                                                                                           \
    do {                                                                                                               \
        CALLGRIND_START_INSTRUMENTATION;                                                                               \
        CALLGRIND_ZERO_STATS;                                                                                          \
        CALLGRIND_TOGGLE_COLLECT;                                                                                      \
    } while (false)
// Collection off, a dump named after the interaction, then instrumentation off.
#define HALVEX_COUNT_STOP(name)                                                                                        \
    do {                                                                                                               \
        CALLGRIND_TOGGLE_COLLECT;                                                                                      \
        CALLGRIND_DUMP_STATS_AT(name);                                                                                 \
        CALLGRIND_STOP_INSTRUMENTATION;                                                                                \
    } while (false)
#else
#define HALVEX_COUNT_START() static_cast<void>(0)
// The name is still evaluated, and nothing else happens.
#define HALVEX_COUNT_STOP(name) static_cast<void>(name)
#endif

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

namespace {

class EventCounter : public QObject {
public:
    long long seen = 0;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        ++seen;
        // Returning false lets every event reach its receiver; the filter only counts.
        return false;
    }
};

} // namespace

void settle()
{
    // Made on the first call and never deleted, so a QCoreApplication must already exist.
    static EventCounter *counter = [] {
        auto *made = new EventCounter;
        QCoreApplication::instance()->installEventFilter(made);
        return made;
    }();
    // Starting at -1 forces at least one pass. For example, passes that see 12, then 3, then 0 new
    // events stop after the third.
    for (long long before = -1; before != counter->seen;) {
        before = counter->seen;
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

void Stopwatch::start(std::string name)
{
    settle();
    m_name = std::move(name);
    m_running = true;
    HALVEX_COUNT_START();
    // The clock is read last, so the callgrind requests fall outside the measured time.
    m_started = std::chrono::steady_clock::now();
}

void Stopwatch::stop()
{
    // The print-options answer stops early, so the stop at the end of measure() must do nothing
    // then.
    if (!m_running)
        return;
    const auto ended = std::chrono::steady_clock::now();
    HALVEX_COUNT_STOP(m_name.c_str());
    m_running = false;
    m_timings.push_back({m_name, std::chrono::duration<double, std::milli>(ended - m_started).count()});
}
