#pragma once

// The window's side of the progress history: the store opened (the file at
// defaultProgressPath() unless one was given), every answer the practice's
// review records written into it as it is scored, with the moment in UTC and
// the interface language, and what the store has to say shown once a kind,
// in that language. A store that cannot record changes nothing of the scoring.

#include "progress/ProgressStore.h"
#include "teaching/SessionReview.h"

#include <set>

struct Seams;
class WindowSession;

class ProgressRecorder {
public:
    ProgressRecorder(Seams &seams, const WindowSession &session);

    // Opens the store, once, and says what it found.
    void open();
    // Keeps an answer the review has just recorded.
    void record(const halvex::AnswerRecord &answer);

private:
    void sayNotices();

    Seams &m_seams;
    const WindowSession &m_session;
    bool m_opened = false;
    std::set<halvex::ProgressNotice::Kind> m_said; // each kind is said once a session
};
