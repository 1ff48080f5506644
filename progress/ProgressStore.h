#pragma once

// Where the progress history lives across sessions: every scored answer and
// the retry queue it feeds. Each answer is recorded, with the queue's change,
// whole or not at all. A store never destroys the history it found: what it
// could not use it says in notices, which the caller turns into text in the
// interface language and shows once; the caller goes on without recording
// when recording is refused.

#include "progress/RetryQueue.h"
#include "progress/StoredAnswer.h"

#include <string>
#include <vector>

namespace halvex {

struct ProgressNotice {
    enum class Kind {
        RenamedAside, // the file was no database or was damaged: moved to `movedTo`, a new one started
        NewerVersion, // written by a newer Halvex: read, never written
        NotAFile,     // the path is a folder, a device...: nothing is recorded
        Unavailable,  // cannot be opened or created (`reason` says why): nothing is recorded
        NotRecorded,  // an answer could not be written (a full disk...): nothing of it was kept
        NotForgotten, // the history could not be cleared (`reason` says why): it is unchanged
    };
    Kind kind;
    std::string path;    // the history's file
    std::string movedTo; // RenamedAside: where the old file went
    std::string reason;  // Unavailable, NotRecorded, NotForgotten: what failed, as the system says it
};

class ProgressStore {
public:
    virtual ~ProgressStore() = default;

    // Answers can be recorded (the history is open and may be written).
    virtual bool canRecord() const = 0;
    // Records a scored answer and updates the retry queue with it, in one go;
    // false, with a notice, when nothing was recorded.
    virtual bool record(const StoredAnswer &answer) = 0;
    // Every answer recorded, the oldest first.
    virtual std::vector<StoredAnswer> history() const = 0;
    virtual RetryQueue retryQueue() const = 0;
    // Forgets every answer and the whole queue, in one go; the file stays.
    virtual bool forget() = 0;
    // What happened since the last call, the oldest first; each is handed out once.
    virtual std::vector<ProgressNotice> takeNotices() = 0;
};

} // namespace halvex
