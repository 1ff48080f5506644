/*
 * Keeps the progress history and the retry queue in one SQLite file through Qt SQL. The
 * constructor runs open, which checks the path and connects. It then asks SQLite whether the file
 * is sound, renames a damaged file aside and starts anew, and reads user_version to choose
 * read-only, writable or unavailable. That state gates every later call. record writes an answer
 * and its queue change in one transaction, reusing afterAnswer so the file moves cases between
 * boxes as RetryQueue does. Failed steps leave their text in m_failure, which unavailable, record
 * and forget turn into notices that takeNotices hands out and then empties.
 */
#include "progress/sqlite/SqliteProgressStore.h"

#include "progress/UtcTime.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <filesystem>
#include <optional>
#include <system_error>
#include <utility>

using namespace halvex;
using Kind = ProgressNotice::Kind;

namespace {

// SQLite's result codes for a file that is no database, or a damaged one.
const QString kSqliteCorrupt = QStringLiteral("11");
const QString kSqliteNotADatabase = QStringLiteral("26");

// The case's columns, in both tables and in this order.
const QString kCaseColumns =
    QStringLiteral("variant, category_code, ph, paco2_mmhg, pao2_mmhg, hco3, fio2, age, sodium, chloride, "
                   "albumin_gl, unit");
// The same twelve columns in the same order, with their types. Albumin is stored only in g/L and
// both pressures only in mmHg.
const QString kCaseColumnTypes =
    QStringLiteral("variant INTEGER, category_code INTEGER, ph REAL NOT NULL, paco2_mmhg REAL NOT NULL, "
                   "pao2_mmhg REAL NOT NULL, hco3 REAL NOT NULL, fio2 REAL NOT NULL, age REAL NOT NULL, "
                   "sodium REAL, chloride REAL, albumin_gl REAL, unit TEXT NOT NULL");
// Must equal the number of names in kCaseColumns, since record builds its placeholders from it.
constexpr int kCaseColumnCount = 12;

// A pressure as the file keeps it, in mmHg, and back as it was shown: kPa go
// through the one factor both ways, so that a value reads back as written.
double toMmHg(double value, PressureUnit unit)
{
    return unit == PressureUnit::Kpa ? value * kMmHgPerKpa : value;
}

double fromMmHg(double mmHg, PressureUnit unit)
{
    // asShown removes the error left by multiplying and then dividing. A kPa value written
    // therefore reads back as the same shown value, and a stored case stays equal to a fresh one.
    return asShown(unit == PressureUnit::Kpa ? mmHg / kMmHgPerKpa : mmHg);
}

QVariant optionalValue(const std::optional<double> &value)
{
    // A null QVariant of the column's type binds as SQL NULL, so an absent value reads back
    // absent.
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<double>());
}

QVariant optionalValue(const std::optional<int> &value)
{
    return value ? QVariant(*value) : QVariant(QMetaType::fromType<int>());
}

void bindCase(QSqlQuery &query, const RetryCase &c)
{
    const auto &v = c.values;
    query.addBindValue(optionalValue(c.variant));
    // The generated category is stored as its code; NULL means no generated case.
    query.addBindValue(optionalValue(c.generated ? std::optional(categoryCode(*c.generated)) : std::nullopt));
    // Indexes 1 and 2 are the two pressures, converted to mmHg; the other values go in as shown,
    // in kCaseColumns' order after the two codes.
    for (const double value : {v[0], toMmHg(v[1], c.unit), toMmHg(v[2], c.unit), v[3], v[4], v[5]})
        query.addBindValue(value);
    query.addBindValue(optionalValue(c.electrolytes.sodium));
    query.addBindValue(optionalValue(c.electrolytes.chloride));
    query.addBindValue(optionalValue(c.electrolytes.albumin));
    // The unit name goes last, as column 11, where caseAt reads it back.
    query.addBindValue(QString::fromLatin1(unitName(c.unit)));
}

std::optional<double> optionalDouble(const QVariant &value)
{
    // A present value is rounded to the thousandth as it is read, like every stored number.
    return value.isNull() ? std::nullopt : std::optional(asShown(value.toDouble()));
}

// The case whose columns start at `first`.
RetryCase caseAt(const QSqlQuery &query, int first)
{
    const auto at = [&](int column) { return query.value(first + column); };
    RetryCase c;
    // The unit is read first because the pressures need it to convert back from mmHg.
    c.unit = pressureUnitNamed(at(11).toString().toStdString());
    if (!at(0).isNull())
        c.variant = at(0).toInt();
    if (!at(1).isNull())
        c.generated = categoryFromCode(at(1).toInt());
    c.values = {asShown(at(2).toDouble()), fromMmHg(at(3).toDouble(), c.unit), fromMmHg(at(4).toDouble(), c.unit),
                asShown(at(5).toDouble()), asShown(at(6).toDouble()),          asShown(at(7).toDouble())};
    // Albumin was stored in g/L, so the unit is set to that.
    c.electrolytes = {optionalDouble(at(8)), optionalDouble(at(9)), optionalDouble(at(10)), AlbuminUnit::GramsPerLitre};
    return c;
}

std::chrono::sys_seconds momentOf(const QVariant &value)
{
    // Text that does not parse gives the epoch rather than failing the read.
    return parseIsoUtc(value.toString().toStdString()).value_or(std::chrono::sys_seconds{});
}

QString isoText(std::chrono::sys_seconds moment)
{
    return QString::fromStdString(isoUtc(moment));
}

// The retry queue's rows, each with the row's id.
struct RetryRow {
    qint64 id;
    RetryEntry entry;
};

std::optional<std::vector<RetryRow>> retryRows(const QSqlDatabase &db, QString &failure)
{
    QSqlQuery query(db);
    // ORDER BY id gives rows in insertion order. The case columns start at index 3, after id, box
    // and due_at.
    if (!query.exec(QStringLiteral("SELECT id, box, due_at, %1 FROM retry ORDER BY id").arg(kCaseColumns))) {
        failure = query.lastError().text();
        return std::nullopt;
    }
    std::vector<RetryRow> rows;
    while (query.next())
        rows.push_back(
            {query.value(0).toLongLong(), {caseAt(query, 3), query.value(1).toInt(), momentOf(query.value(2))}});
    return rows;
}

} // namespace

// The connection name carries this object's address in hex, so each live store has its own Qt
// connection and two stores never close each other's.
SqliteProgressStore::SqliteProgressStore(const QString &path)
    : m_path(path)
    , m_connection(QStringLiteral("halvex-progress-%1").arg(reinterpret_cast<quintptr>(this), 0, 16))
{
    // m_state is set only here, so what open returns decides what isOpen and canRecord report for
    // the store's whole life.
    m_state = open();
}

SqliteProgressStore::~SqliteProgressStore()
{
    // Closes and removes the named connection so the file is released.
    disconnect();
}

SqliteProgressStore::State SqliteProgressStore::open()
{
    const QFileInfo file(m_path);
    // A path that exists but is not a regular file fails before anything is created. A missing
    // file goes on, and connecting creates it.
    if (file.exists() && !file.isFile())
        return unavailable(Kind::NotAFile);
    std::error_code error;
    // The parent folders are made first. The error-code overload turns a failure into a notice
    // instead of an exception.
    std::filesystem::create_directories(std::filesystem::path(file.absolutePath().toStdString()), error);
    if (error) {
        m_failure = QString::fromStdString(error.message());
        return unavailable(Kind::Unavailable);
    }
    // Opened writable even though the file may turn out to be newer, so that health and
    // user_version can be read; a newer file is reopened read-only below.
    if (!connect(false))
        return unavailable(Kind::Unavailable);
    switch (health()) {
    case Health::Sound:
        break;
    // Unknown means SQLite could not be asked, so the file is left where it is rather than moved.
    case Health::Unknown:
        return unavailable(Kind::Unavailable);
    case Health::Damaged:
        // After the rename the path is free, so connect creates a new empty file, and that file
        // too must check sound before use.
        if (!renameAside() || !connect(false) || health() != Health::Sound)
            return unavailable(Kind::Unavailable);
        break;
    }

    const std::optional<int> found = schemaVersion();
    if (!found)
        return unavailable(Kind::Unavailable);
    // A version above kSchemaVersion is reopened read-only. It is then read with this schema's
    // columns and never written.
    if (*found > kSchemaVersion) {
        if (!connect(true))
            return unavailable(Kind::Unavailable);
        notice(Kind::NewerVersion);
        return State::ReadOnly;
    }
    // WAL and NORMAL sync are set on every writable open. Version 0 means no schema yet, as in a
    // new or replacement file, so the tables are created; version 1 is used as it is.
    if (!execute(QStringLiteral("PRAGMA journal_mode=WAL")) || !execute(QStringLiteral("PRAGMA synchronous=NORMAL"))
        || (*found == 0 && !createSchema()))
        return unavailable(Kind::Unavailable);
    return State::Writable;
}

bool SqliteProgressStore::connect(bool readOnly)
{
    // Any earlier connection under this name is removed first, since addDatabase with a name in
    // use replaces it with a warning.
    disconnect();
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    m_db.setDatabaseName(m_path);
    // Another Halvex writing an answer holds the file for a moment.
    m_db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000;QSQLITE_OPEN_READONLY")
                                    : QStringLiteral("QSQLITE_BUSY_TIMEOUT=2000"));
    if (m_db.open())
        return true;
    m_failure = m_db.lastError().text();
    return false;
}

void SqliteProgressStore::disconnect()
{
    // Nothing to do when no connection was made.
    if (!m_db.isValid())
        return;
    m_db.close();
    // The handle is dropped before removeDatabase, which expects no QSqlDatabase still referring
    // to the connection.
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connection);
}

SqliteProgressStore::Health SqliteProgressStore::health()
{
    QSqlQuery check(m_db);
    // quick_check can fail outright on a file that is no database. Only the two result codes above
    // count as damage; any other error counts as unknown.
    if (!check.exec(QStringLiteral("PRAGMA quick_check"))) {
        const QString code = check.lastError().nativeErrorCode();
        m_failure = check.lastError().text();
        return code == kSqliteCorrupt || code == kSqliteNotADatabase ? Health::Damaged : Health::Unknown;
    }
    // On a sound file quick_check's first row is "ok"; any other first row, or none, counts as
    // damage.
    return check.next() && check.value(0).toString() == QLatin1String("ok") ? Health::Sound : Health::Damaged;
}

std::optional<int> SqliteProgressStore::schemaVersion()
{
    QSqlQuery version(m_db);
    if (version.exec(QStringLiteral("PRAGMA user_version")) && version.next())
        return version.value(0).toInt();
    m_failure = version.lastError().text();
    return std::nullopt;
}

bool SqliteProgressStore::renameAside()
{
    disconnect();
    // The aside name is the path, then ".corrupt-", then the current UTC time to the second in
    // compactUtc's form.
    const QString aside = m_path + QStringLiteral(".corrupt-")
                          + QString::fromStdString(
                              compactUtc(std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now())));
    // Its journal goes with it, so that the new file starts clean.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        // A journal or shared-memory file that is absent is simply skipped.
        if (!QFile::exists(m_path + suffix))
            continue;
        QFile file(m_path + suffix);
        // An existing target stops the rename rather than overwrite an earlier aside; files
        // already moved for earlier suffixes stay moved.
        if (QFile::exists(aside + suffix) || !file.rename(aside + suffix)) {
            m_failure = file.errorString();
            return false;
        }
    }
    // The aside path goes in movedTo, which the notice text puts in "%2".
    notice(Kind::RenamedAside, {}, aside);
    return true;
}

bool SqliteProgressStore::createSchema()
{
    // The tables and the version are written in one transaction, so a file never carries version 1
    // without both tables.
    if (!m_db.transaction()) {
        m_failure = m_db.lastError().text();
        return false;
    }
    const bool created =
        execute(QStringLiteral("CREATE TABLE answer (id INTEGER PRIMARY KEY, answered_at TEXT NOT NULL, %1, "
                               "answered_code INTEGER NOT NULL, correct INTEGER NOT NULL, language TEXT NOT NULL)")
                    .arg(kCaseColumnTypes))
        && execute(QStringLiteral(
                       "CREATE TABLE retry (id INTEGER PRIMARY KEY, %1, box INTEGER NOT NULL, due_at TEXT NOT NULL)")
                       .arg(kCaseColumnTypes))
        && execute(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    if (created && m_db.commit())
        return true;
    // A failed statement has already set m_failure and is rolled back. A failed commit takes its
    // text from the connection instead.
    if (!created)
        m_db.rollback();
    else
        m_failure = m_db.lastError().text();
    return false;
}

bool SqliteProgressStore::execute(const QString &statement)
{
    QSqlQuery query(m_db);
    if (query.exec(statement))
        return true;
    m_failure = query.lastError().text();
    return false;
}

// Every path that ends here makes open return Unavailable, so isOpen turns false. The last failure
// becomes the notice's reason.
SqliteProgressStore::State SqliteProgressStore::unavailable(Kind kind)
{
    disconnect();
    notice(kind, m_failure);
    return State::Unavailable;
}

void SqliteProgressStore::notice(Kind kind, const QString &reason, const QString &movedTo)
{
    // Each notice carries the store's own path.
    m_notices.push_back({kind, m_path.toStdString(), movedTo.toStdString(), reason.toStdString()});
}

bool SqliteProgressStore::record(const StoredAnswer &answer)
{
    // Read-only and unavailable stores refuse without a new notice, since theirs was given at
    // open.
    if (!canRecord())
        return false;
    // Cleared so that after a failure it is known whether any step gave a reason. If none did, the
    // connection's last error is used below.
    m_failure.clear();
    // Computed once, with albumin in g/L. The answer row, the queue lookup and the new queue row
    // all use it.
    const RetryCase answered = retryCaseOf(answer.answer);
    const auto written = [&] {
        QSqlQuery insert(m_db);
        // Sixteen placeholders. answered_at comes first, then the twelve case columns: eleven "?,
        // " from kCaseColumnCount plus the "?" before the comma. answered_code, correct and
        // language follow.
        insert.prepare(QStringLiteral("INSERT INTO answer (answered_at, %1, answered_code, correct, language) "
                                      "VALUES (?, %2?, ?, ?, ?)")
                           .arg(kCaseColumns, QStringLiteral("?, ").repeated(kCaseColumnCount - 1)));
        insert.addBindValue(isoText(answer.answeredAt));
        bindCase(insert, answered);
        insert.addBindValue(categoryCode(answer.answer.answered));
        insert.addBindValue(answer.answer.correct ? 1 : 0);
        insert.addBindValue(QString::fromStdString(answer.language));
        if (!insert.exec()) {
            m_failure = insert.lastError().text();
            return false;
        }
        // The queue is read inside the same transaction, so it sees this connection's uncommitted
        // rows.
        const std::optional<std::vector<RetryRow>> rows = retryRows(m_db, m_failure);
        if (!rows)
            return false;
        std::optional<RetryEntry> current;
        for (const RetryRow &row : *rows) {
            // Every row equal to the case is deleted. Where several match, the last in id order
            // sets where the case stood.
            if (row.entry.retryCase == answered) {
                current = row.entry;
                if (!execute(QStringLiteral("DELETE FROM retry WHERE id = %1").arg(row.id)))
                    return false;
            }
        }
        const std::optional<RetryEntry> next = afterAnswer(current, answered, answer.answer.correct, answer.answeredAt);
        // No next entry means the case leaves, or stays out of, the queue; the deletes above are
        // then the whole change.
        if (!next)
            return true;
        QSqlQuery queue(m_db);
        // Fourteen placeholders: the twelve case columns from kCaseColumnCount repeats of "?, ",
        // then box and due_at.
        queue.prepare(QStringLiteral("INSERT INTO retry (%1, box, due_at) VALUES (%2?, ?)")
                          .arg(kCaseColumns, QStringLiteral("?, ").repeated(kCaseColumnCount)));
        bindCase(queue, next->retryCase);
        queue.addBindValue(next->box);
        queue.addBindValue(isoText(next->due));
        if (queue.exec())
            return true;
        m_failure = queue.lastError().text();
        return false;
    };
    if (!m_db.transaction()) {
        notice(Kind::NotRecorded, m_db.lastError().text());
        return false;
    }
    // The commit runs only after every step has succeeded. A failed step or commit rolls back
    // below, so nothing of the answer stays.
    if (written() && m_db.commit())
        return true;
    if (m_failure.isEmpty())
        m_failure = m_db.lastError().text();
    m_db.rollback();
    // The reason moves into the notice and m_failure is left empty.
    notice(Kind::NotRecorded, std::exchange(m_failure, QString()));
    return false;
}

std::vector<StoredAnswer> SqliteProgressStore::history() const
{
    std::vector<StoredAnswer> answers;
    // A read-only store still reads; only an unavailable one gives an empty history.
    if (!isOpen())
        return answers;
    QSqlQuery query(m_db);
    // The case columns start at index 4, after the four answer columns.
    if (!query.exec(QStringLiteral("SELECT answered_at, answered_code, correct, language, %1 FROM answer ORDER BY id")
                        .arg(kCaseColumns)))
        return answers;
    while (query.next()) {
        const RetryCase c = caseAt(query, 4);
        // An unknown answered code reads as AbgCategory::Normal.
        AnswerRecord record{c.values,
                            c.unit,
                            c.variant,
                            c.generated,
                            categoryFromCode(query.value(1).toInt()).value_or(AbgCategory::Normal),
                            query.value(2).toInt() != 0,
                            c.electrolytes};
        // Each answer keeps the language stored with it.
        answers.push_back({momentOf(query.value(0)), record, query.value(3).toString().toStdString()});
    }
    return answers;
}

RetryQueue SqliteProgressStore::retryQueue() const
{
    QString failure;
    std::vector<RetryEntry> entries;
    // An unreadable queue, or an unavailable store, gives an empty RetryQueue; the failure text is
    // dropped and no notice is made.
    if (const auto rows = isOpen() ? retryRows(m_db, failure) : std::nullopt) {
        for (const RetryRow &row : *rows)
            entries.push_back(row.entry);
    }
    return RetryQueue(std::move(entries));
}

bool SqliteProgressStore::forget()
{
    if (!canRecord())
        return false;
    m_failure.clear();
    // Both tables are emptied in one transaction, while the file, its schema and its version stay.
    if (m_db.transaction() && execute(QStringLiteral("DELETE FROM answer"))
        && execute(QStringLiteral("DELETE FROM retry")) && m_db.commit())
        return true;
    // The failing statement's text is preferred; if the transaction start or the commit failed
    // instead, the connection's last error is used.
    const QString reason = m_failure.isEmpty() ? m_db.lastError().text() : m_failure;
    m_db.rollback();
    notice(Kind::NotForgotten, reason);
    return false;
}

std::vector<ProgressNotice> SqliteProgressStore::takeNotices()
{
    // Hands out the list and leaves it empty, so each notice is seen once.
    return std::exchange(m_notices, {});
}
