#pragma once

// The cases missed, coming back in three boxes (the Leitner system): box 1 is
// due the next day, box 2 three days and box 3 seven days after the answer
// that put the case there. A case missed enters box 1; answered right it moves
// up a box, and out of the queue from box 3; missed again it goes back to box
// 1. A case answered right that is not in the queue stays out of it.

#include "progress/RetryCase.h"

#include <chrono>
#include <optional>
#include <vector>

namespace halvex {

inline constexpr int kRetryBoxes = 3;

struct RetryEntry {
    RetryCase retryCase;
    int box = 1; // 1 to kRetryBoxes
    std::chrono::sys_seconds due;

    friend bool operator==(const RetryEntry &, const RetryEntry &) = default;
};

// Days from an answer to when its case is due again, in a box.
std::chrono::days retryDelay(int box);

// Where a case stands after an answer to it at `at`, from where it stood (none: out of the queue).
std::optional<RetryEntry> afterAnswer(const std::optional<RetryEntry> &current, const RetryCase &answered, bool correct,
                                      std::chrono::sys_seconds at);

class RetryQueue {
public:
    RetryQueue() = default;
    explicit RetryQueue(std::vector<RetryEntry> entries);

    void answer(const RetryCase &answered, bool correct, std::chrono::sys_seconds at);
    // The cases due at `now`, the one due first first.
    std::vector<RetryEntry> due(std::chrono::sys_seconds now) const;
    // Every case in the queue, in no particular order.
    const std::vector<RetryEntry> &entries() const { return m_entries; }

private:
    std::vector<RetryEntry> m_entries;
};

} // namespace halvex
