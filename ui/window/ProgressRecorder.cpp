/*
 * Opens the progress store lazily, on the first open() or record(), and makes an SQLite store at
 * the default path when none was given. It then writes each answer with the current second and the
 * presentation language. After opening and after each record, the store's pending notices go to
 * the message boxes, each kind once per recorder.
 */
#include "ui/window/ProgressRecorder.h"

#include "progress/ProgressNoticeText.h"
#include "progress/sqlite/ProgressPath.h"
#include "progress/sqlite/SqliteProgressStore.h"
#include "ui/pages/PageContext.h"
#include "ui/window/WindowSession.h"

#include <chrono>
#include <utility>

ProgressRecorder::ProgressRecorder(Seams &seams, const WindowSession &session) : m_seams(seams), m_session(session) {}

void ProgressRecorder::open()
{
    // std::exchange sets the flag and returns its old value, so every later call returns at once.
    if (std::exchange(m_opened, true))
        return;
    if (!m_seams.progress)
        m_seams.progress = std::make_unique<SqliteProgressStore>(defaultProgressPath());
    sayNotices();
}

void ProgressRecorder::record(const halvex::AnswerRecord &answer)
{
    open();
    if (!m_seams.progress->canRecord())
        return;
    // Truncated to whole seconds, so a clock reading of 12:00:05.9 is stored as 12:00:05.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    m_seams.progress->record({now, answer, m_session.presentation().language});
    sayNotices();
}

void ProgressRecorder::sayNotices()
{
    using Kind = halvex::ProgressNotice::Kind;
    for (const halvex::ProgressNotice &notice : m_seams.progress->takeNotices()) {
        // insert reports false for a kind already said, and that notice is dropped.
        if (!m_said.insert(notice.kind).second)
            continue;
        const QString text =
            QString::fromStdString(halvex::progressNoticeText(notice, m_session.presentation().language));
        // A history kept, aside or read-only, is news; one that cannot be used or written is a fault.
        if (notice.kind == Kind::RenamedAside || notice.kind == Kind::NewerVersion)
            m_seams.boxes.information(text);
        else
            m_seams.boxes.error(text);
    }
}
