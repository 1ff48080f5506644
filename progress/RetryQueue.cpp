/*
 * Implements the box moves of the retry queue. afterAnswer computes a case's next entry from its
 * current one. RetryQueue::answer finds the case by RetryCase equality, replaces its entry with
 * that result, and leaves the case out when the result is none. due filters and orders copies
 * without changing the queue.
 */
#include "progress/RetryQueue.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace halvex {

std::chrono::days retryDelay(int box)
{
    constexpr std::array<int, kRetryBoxes> kDays{1, 3, 7};
    // Boxes out of range are clamped: box 0 gets 1 day and box 5 gets 7.
    return std::chrono::days(kDays[static_cast<std::size_t>(std::clamp(box, 1, kRetryBoxes) - 1)]);
}

std::optional<RetryEntry> afterAnswer(const std::optional<RetryEntry> &current, const RetryCase &answered, bool correct,
                                      std::chrono::sys_seconds at)
{
    // A right answer drops the case when it was not queued or sat in the last box. Past this
    // check, current is present whenever correct is true.
    if (correct && (!current || current->box >= kRetryBoxes))
        return std::nullopt;
    const int box = correct ? current->box + 1 : 1;
    // A right answer at box 2 given at t gives box 3, due at t plus 7 days. Any miss gives box 1,
    // due a day after the answer.
    return RetryEntry{answered, box, at + retryDelay(box)};
}

RetryQueue::RetryQueue(std::vector<RetryEntry> entries) : m_entries(std::move(entries)) {}

void RetryQueue::answer(const RetryCase &answered, bool correct, std::chrono::sys_seconds at)
{
    const auto found = std::find_if(m_entries.begin(), m_entries.end(),
                                    [&](const RetryEntry &entry) { return entry.retryCase == answered; });
    const std::optional<RetryEntry> current =
        found == m_entries.end() ? std::nullopt : std::optional<RetryEntry>(*found);
    const std::optional<RetryEntry> next = afterAnswer(current, answered, correct, at);
    // The old entry is erased and the new one appended, so a case answered again moves to the end
    // of entries.
    if (found != m_entries.end())
        m_entries.erase(found);
    if (next)
        m_entries.push_back(*next);
}

std::vector<RetryEntry> RetryQueue::due(std::chrono::sys_seconds now) const
{
    std::vector<RetryEntry> due;
    std::copy_if(m_entries.begin(), m_entries.end(), std::back_inserter(due),
                 [&](const RetryEntry &entry) { return entry.due <= now; });
    // stable_sort keeps queue order among cases due at the same moment.
    std::stable_sort(due.begin(), due.end(), [](const RetryEntry &a, const RetryEntry &b) { return a.due < b.due; });
    return due;
}

} // namespace halvex
