#pragma once

// What a start-up probe reports once its window's first frame has been painted
// (or a later one, as the probe says): the time since the driver started it,
// the peak memory so far and the processor time used.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <sys/resource.h>
#include <utility>

inline long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

// The peak resident set size in kB (VmHWM).
inline long long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The processor time the process has used so far, user and system, in microseconds.
inline long long cpuMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1'000'000LL + usage.ru_utime.tv_usec
           + usage.ru_stime.tv_usec;
}

// Prints "<nanoseconds since the driver's start> <peak kB> <processor microseconds>",
// then ends the process.
[[noreturn]] inline void reportNow()
{
    const char *start = std::getenv("HALVEX_PROBE_START_NS");
    const long long elapsed = start ? monotonicNanoseconds() - std::atoll(start) : -1;
    std::printf("%lld %lld %lld\n", elapsed, peakKilobytes(), cpuMicroseconds());
    std::fflush(stdout);
    // Nothing after this point is measured; leaving at once keeps the
    // process's instruction count (under callgrind) to the start-up alone.
    std::_Exit(0);
}

// Reports once a widget `counts` accepts has been painted and the frame that
// painted it has been flushed to the window: a widget's paint runs inside the
// window's expose or update request, which paints every dirty widget and then
// flushes the backing store, so a report posted from the paint runs after both.
class ReportWhenPainted : public QObject {
public:
    explicit ReportWhenPainted(std::function<bool(const QWidget &)> counts) : m_counts(std::move(counts))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && m_counts(*static_cast<const QWidget *>(watched))) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [] { reportNow(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<bool(const QWidget &)> m_counts;
};
