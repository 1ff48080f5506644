#pragma once

// A progress history kept in memory, for tests: it records what it is given,
// with its retry queue, and refuses to record once told to (as a full disk
// would), saying so in a notice.

#include "progress/ProgressStore.h"

#include <optional>
#include <utility>

class RecordingProgressStore final : public halvex::ProgressStore {
public:
    // The answers it records before it refuses them; none: every one.
    std::optional<std::size_t> room;

    bool canRecord() const override { return true; }
    bool record(const halvex::StoredAnswer &answer) override
    {
        if (room && m_answers.size() >= *room) {
            m_notices.push_back({halvex::ProgressNotice::Kind::NotRecorded, "memory", {}, "no room left"});
            return false;
        }
        m_answers.push_back(answer);
        m_queue.answer(halvex::retryCaseOf(answer.answer), answer.answer.correct, answer.answeredAt);
        return true;
    }
    std::vector<halvex::StoredAnswer> history() const override { return m_answers; }
    halvex::RetryQueue retryQueue() const override { return m_queue; }
    bool forget() override
    {
        m_answers.clear();
        m_queue = {};
        return true;
    }
    std::vector<halvex::ProgressNotice> takeNotices() override { return std::exchange(m_notices, {}); }

private:
    std::vector<halvex::StoredAnswer> m_answers;
    halvex::RetryQueue m_queue;
    std::vector<halvex::ProgressNotice> m_notices;
};
