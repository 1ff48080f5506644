#pragma once

// The progress history in one SQLite file (Qt SQL's QSQLITE driver): table
// `answer` holds every scored answer, table `retry` the retry queue, both with
// the case's values in mmHg; PRAGMA user_version is the schema's version. The
// file is written in WAL mode, each answer in one transaction with its change
// to the queue.
//
// Opening never destroys a history: a file that is no database or is damaged
// is renamed aside (its name + ".corrupt-" + the UTC time) and a new one
// started; one written by a newer version is opened read-only; a path that is
// not a regular file, or a folder that cannot be written, leaves the store
// unavailable. Each case is said once in a notice.

#include "progress/ProgressStore.h"

#include <QSqlDatabase>
#include <QString>

#include <optional>

class SqliteProgressStore final : public halvex::ProgressStore {
public:
    explicit SqliteProgressStore(const QString &path);
    ~SqliteProgressStore() override;
    SqliteProgressStore(const SqliteProgressStore &) = delete;
    SqliteProgressStore &operator=(const SqliteProgressStore &) = delete;

    // The history can be read (it may still refuse to record).
    bool isOpen() const { return m_state != State::Unavailable; }
    bool canRecord() const override { return m_state == State::Writable; }
    bool record(const halvex::StoredAnswer &answer) override;
    std::vector<halvex::StoredAnswer> history() const override;
    halvex::RetryQueue retryQueue() const override;
    bool forget() override;
    std::vector<halvex::ProgressNotice> takeNotices() override;

    // The schema this program writes.
    static constexpr int kSchemaVersion = 1;

private:
    enum class State { Unavailable, ReadOnly, Writable };

    State open();
    // Opens the connection, read-only or not; false with m_failure set when it cannot be.
    bool connect(bool readOnly);
    void disconnect();
    // Whether SQLite finds the file a sound database; false when it could not even ask (m_failure says why).
    enum class Health { Sound, Damaged, Unknown };
    Health health();
    // PRAGMA user_version; none when it cannot be read (m_failure says why).
    std::optional<int> schemaVersion();
    bool renameAside();
    bool createSchema();
    bool execute(const QString &statement);
    State unavailable(halvex::ProgressNotice::Kind kind);
    void notice(halvex::ProgressNotice::Kind kind, const QString &reason = {}, const QString &movedTo = {});

    QString m_path;
    QString m_connection;
    QSqlDatabase m_db;
    QString m_failure; // why the last step failed, as SQLite or the system says it
    std::vector<halvex::ProgressNotice> m_notices;
    State m_state = State::Unavailable;
};
