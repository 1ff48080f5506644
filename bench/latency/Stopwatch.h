#pragma once

// Times one interaction from the user's move to the end of the last event it
// causes, paints included, and, under valgrind's callgrind, counts its
// instructions in a dump of its own named after it. Without valgrind's header
// the counting compiles away.

#include <chrono>
#include <string>
#include <vector>

struct Timing {
    std::string name;
    double milliseconds;
};

// Handles every event the application has waiting, the ones those cause
// included, until a whole pass handles none: posted events, timers due, and the
// windows' update requests, on which the offscreen backing store paints.
void settle();

class Stopwatch {
public:
    // Settles first, so that what an earlier move caused is not counted.
    void start(std::string name);
    // Ends the interaction started; nothing if none is running.
    void stop();
    // One interaction: the move, then every event it causes.
    template <typename Move>
    void measure(std::string name, Move move)
    {
        start(std::move(name));
        move();
        settle();
        stop();
    }

    const std::vector<Timing> &timings() const { return m_timings; }

private:
    std::string m_name;
    std::chrono::steady_clock::time_point m_started;
    bool m_running = false;
    std::vector<Timing> m_timings;
};
