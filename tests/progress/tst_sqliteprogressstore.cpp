/*
 * Tests the SQLite progress store end to end on files in temporary folders. Answers are written
 * and then read back by a new instance, together with the retry queue they move. Other tests cover
 * a failed write, forgetting the history, and damaged, newer or unopenable files. Problems come
 * out as notices that takeNotices hands out once, and the tests pin each notice's kind, path and
 * text. A separate connection, Peek, reads and alters the file directly to check what is stored
 * and to provoke failures.
 */
#include "progress/ProgressNoticeText.h"
#include "progress/sqlite/ProgressPath.h"
#include "progress/sqlite/SqliteProgressStore.h"
#include "tests/support/SampleAnswer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace halvex;
using namespace std::chrono;
using Kind = ProgressNotice::Kind;

namespace {

// All sample answers carry this instant, so due times are plain day offsets from it.
const sys_seconds kMorning = sys_days(year(2026) / 3 / 2) + hours(8) + minutes(30);

// The language is stored as given and expected back verbatim.
StoredAnswer answerOf(bool correct, PressureUnit unit = PressureUnit::MmHg, Electrolytes electrolytes = {})
{
    return {kMorning, sampleAnswer(correct, unit, electrolytes), "FRENCH"};
}

// What SQLite says of the file, through a connection of the test's own.
class Peek {
public:
    // A named connection keeps the test's queries apart from the store's own; every Peek uses the
    // name "peek", so the tests open them one at a time.
    explicit Peek(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "peek");
        db.setDatabaseName(path);
        QVERIFY(db.open());
    }
    // Removing the connection by name lets the next Peek add it again; the constructor's
    // QSqlDatabase handle is already out of scope.
    ~Peek() { QSqlDatabase::removeDatabase("peek"); }
    QVariant value(const QString &statement) const
    {
        QSqlQuery query(QSqlDatabase::database("peek"));
        // On failure the error text is returned in place of a value, so it shows up in the
        // comparison output.
        if (!query.exec(statement) || !query.next())
            return query.lastError().text();
        return query.value(0);
    }
    bool exec(const QString &statement) const
    {
        QSqlQuery query(QSqlDatabase::database("peek"));
        return query.exec(statement);
    }
};

// Replaces the file's contents, and the number of bytes written must match.
void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Kinds become numbers as text so that QCOMPARE prints the whole list on a mismatch.
QStringList kindsOf(const std::vector<ProgressNotice> &notices)
{
    QStringList kinds;
    for (const ProgressNotice &notice : notices)
        kinds << QString::number(int(notice.kind));
    return kinds;
}

QString kindName(Kind kind)
{
    return QString::number(int(kind));
}

} // namespace

class SqliteProgressStoreTest : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<bool>("withElectrolytes");
        QTest::newRow("mmHg") << int(PressureUnit::MmHg) << false;
        QTest::newRow("kPa") << int(PressureUnit::Kpa) << false;
        QTest::newRow("mmHg with electrolytes") << int(PressureUnit::MmHg) << true;
        QTest::newRow("kPa with electrolytes") << int(PressureUnit::Kpa) << true;
    }

    void roundTrip()
    {
        QFETCH(int, unit);
        QFETCH(bool, withElectrolytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        // Albumin typed in g/dL is kept in g/L.
        const Electrolytes typed =
            withElectrolytes ? Electrolytes{140, std::nullopt, 3.2, AlbuminUnit::GramsPerDecilitre} : Electrolytes{};
        // The electrolyte rows carry sodium, no chloride, and albumin of 3.2 g/dL, which is
        // expected back as 32 g/L.
        const StoredAnswer missed = answerOf(false, PressureUnit(unit), typed);
        StoredAnswer right = answerOf(true, PressureUnit(unit));
        right.answeredAt += days(1);
        // Clearing generated and variant checks that absent optional fields come back absent
        // rather than as defaults.
        right.answer.generated.reset();
        right.answer.variant.reset();
        {
            // The store lives in its own block, so its file is closed before a new instance reads
            // the answers back from disk.
            SqliteProgressStore store(path);
            QVERIFY(store.canRecord());
            // A fresh file raises no notices.
            QVERIFY(store.takeNotices().empty());
            QVERIFY(store.record(missed));
            QVERIFY(store.record(right));
        }
        SqliteProgressStore store(path);
        const std::vector<StoredAnswer> history = store.history();
        QCOMPARE(history.size(), std::size_t(2));
        QCOMPARE(history[0].answeredAt, missed.answeredAt);
        QCOMPARE(history[0].language, std::string("FRENCH"));
        // The case comparison works to the thousandth, so the values are also compared exactly on
        // the next line.
        QVERIFY(retryCaseOf(history[0].answer) == retryCaseOf(missed.answer));
        QCOMPARE(history[0].answer.values, missed.answer.values);
        QCOMPARE(history[0].answer.answered, AbgCategory::MA);
        QVERIFY(!history[0].answer.correct);
        if (withElectrolytes) {
            QCOMPARE(history[0].answer.electrolytes.sodium, std::optional<double>(140));
            QVERIFY(!history[0].answer.electrolytes.chloride);
            QCOMPARE(history[0].answer.electrolytes.albumin, std::optional<double>(32));
        } else {
            QVERIFY(!history[0].answer.electrolytes.any());
        }
        QVERIFY(history[1].answer.correct);
        QVERIFY(!history[1].answer.generated);
        QVERIFY(!history[1].answer.variant);
        QCOMPARE(history[1].answeredAt, right.answeredAt);
        // Only the missed case is queued, in box 1 and due one day after it was missed.
        const RetryQueue queue = store.retryQueue();
        QCOMPARE(queue.entries().size(), std::size_t(1));
        QCOMPARE(queue.entries().front().box, 1);
        QCOMPARE(queue.entries().front().due, kMorning + days(1));
        QVERIFY(queue.entries().front().retryCase == retryCaseOf(missed.answer));
        // The file holds the pressures in mmHg.
        Peek peek(path);
        // The mmHg rows expect exactly 28 in the file; a nonzero unit value selects 27.75 for the
        // kPa rows.
        QCOMPARE(peek.value("SELECT paco2_mmhg FROM answer ORDER BY id LIMIT 1").toDouble(), 28.0 - (unit ? 0.25 : 0));
        // The time is stored as UTC text to the second, in ISO 8601 form.
        QCOMPARE(peek.value("SELECT answered_at FROM answer ORDER BY id LIMIT 1").toString(),
                 QString("2026-03-02T08:30:00Z"));
    }

    // A miss, then a right answer a day later, moves the case to box 2, due three days after that
    // answer, as in the queue's own schedule.
    void answersMoveTheQueue()
    {
        QTemporaryDir dir;
        SqliteProgressStore store(dir.filePath("progress.sqlite"));
        StoredAnswer answer = answerOf(false);
        QVERIFY(store.record(answer));
        answer.answer.correct = true;
        answer.answeredAt += days(1);
        QVERIFY(store.record(answer));
        QCOMPARE(store.retryQueue().entries().size(), std::size_t(1));
        QCOMPARE(store.retryQueue().entries().front().box, 2);
        QCOMPARE(store.retryQueue().entries().front().due, kMorning + days(4));
        QCOMPARE(store.history().size(), std::size_t(2));
    }

    void fileSettings()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        {
            SqliteProgressStore store(path);
            QVERIFY(store.record(answerOf(false)));
        }
        Peek peek(path);
        // The schema version is 1 and the file uses write-ahead logging; newerVersionReadOnly
        // raises this version to provoke its case.
        QCOMPARE(peek.value("PRAGMA user_version").toInt(), 1);
        QCOMPARE(peek.value("PRAGMA journal_mode").toString(), QString("wal"));
    }

    void failedAnswerLeavesNothing()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        // The store stays open while Peek adds a trigger through its own connection.
        SqliteProgressStore store(path);
        QVERIFY(store.record(answerOf(true)));
        {
            // The queue's row cannot be written, as when the disk is full.
            Peek peek(path);
            // The trigger aborts any insert into the retry table, so recording a missed answer
            // fails on its retry row.
            QVERIFY(
                peek.exec("CREATE TRIGGER full BEFORE INSERT ON retry BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
        }
        QVERIFY(!store.record(answerOf(false)));
        const std::vector<ProgressNotice> notices = store.takeNotices();
        QCOMPARE(kindsOf(notices), QStringList{kindName(Kind::NotRecorded)});
        QVERIFY2(notices.front().reason.find("disk is full") != std::string::npos, notices.front().reason.c_str());
        // The answer row is undone along with the retry row: the history keeps only the earlier
        // right answer, and the queue stays empty.
        QCOMPARE(store.history().size(), std::size_t(1));
        QVERIFY(store.retryQueue().entries().empty());
        // A failed write does not stop later recording.
        QVERIFY(store.canRecord());
    }

    void forgetKeepsTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        SqliteProgressStore store(path);
        QVERIFY(store.record(answerOf(false)));
        // forget empties the history and the queue inside the existing file, and the store can
        // record again right away.
        QVERIFY(store.forget());
        QVERIFY(store.history().empty());
        QVERIFY(store.retryQueue().entries().empty());
        QVERIFY(QFile::exists(path));
        QVERIFY(store.record(answerOf(false)));
        QCOMPARE(store.history().size(), std::size_t(1));
    }

    void damagedFileRenamedAside_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Three kinds of bad file: text that is not a database, a real store whose pages are
        // overwritten, and a database whose contents break its own schema. The last two tags are
        // replaced by bytes built in the test.
        QTest::newRow("not a database") << QByteArray("pH,PaCO2\n7.4,40\n").repeated(300);
        QTest::newRow("damaged database") << QByteArray("damaged");
        QTest::newRow("a database that fails its check") << QByteArray("unchecked");
    }

    void damagedFileRenamedAside()
    {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        if (bytes == "unchecked") {
            // Opens, but holds a NULL its table refuses: SQLite's quick check says so.
            {
                Peek peek(path);
                QVERIFY(peek.exec("CREATE TABLE t (x)"));
                QVERIFY(peek.exec("INSERT INTO t VALUES (NULL)"));
                QVERIFY(peek.exec("PRAGMA writable_schema = ON"));
                // writable_schema lets the stored table definition change without checking the
                // existing NULL against it.
                QVERIFY(peek.exec("UPDATE sqlite_schema SET sql = 'CREATE TABLE t (x NOT NULL)' WHERE name = 't'"));
            }
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            bytes = file.readAll();
        } else if (bytes == "damaged") {
            // A sound history whose pages past the header are then overwritten.
            {
                SqliteProgressStore store(path);
                // Fifty answers grow the file past 4096 bytes, which the size check below
                // confirms.
                for (int i = 0; i < 50; ++i)
                    QVERIFY(store.record(answerOf(false)));
            }
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            bytes = file.readAll();
            QVERIFY(bytes.size() > 4096);
            // SQLite's header is the first 100 bytes, so the file still starts like a database
            // while everything after it is filler.
            for (qsizetype i = 100; i < bytes.size(); ++i)
                bytes[i] = char(0xA5);
            file.close();
        }
        // The bytes are written back, so the built files go through the same path as the text
        // file.
        write(path, bytes);

        SqliteProgressStore store(path);
        QVERIFY(store.canRecord());
        const std::vector<ProgressNotice> notices = store.takeNotices();
        // Opening gives exactly one notice, that the file was moved aside, and leaves a fresh file
        // ready for recording.
        QCOMPARE(kindsOf(notices), QStringList{kindName(Kind::RenamedAside)});
        const QString aside = QString::fromStdString(notices.front().movedTo);
        // The aside name is the path plus ".corrupt-" and a UTC stamp of eight digits, "T", six
        // digits and "Z".
        QVERIFY2(QRegularExpression("^" + QRegularExpression::escape(path) + R"(\.corrupt-\d{8}T\d{6}Z$)")
                     .match(aside)
                     .hasMatch(),
                 qPrintable(aside));
        QFile old(aside);
        QVERIFY(old.open(QIODevice::ReadOnly));
        // The moved file keeps every original byte.
        QCOMPARE(old.readAll(), bytes);
        QCOMPARE(notices.front().path, path.toStdString());
        QVERIFY(store.history().empty());
        QVERIFY(store.record(answerOf(false)));
        // Notices are handed out once, and the write to the fresh file adds none.
        QVERIFY(store.takeNotices().empty());
        const QString said = QString::fromStdString(progressNoticeText(notices.front(), "FRENCH"));
        // The French notice names both paths and says that the file was moved.
        QVERIFY2(said.contains(path) && said.contains(aside) && said.contains("déplacé"), qPrintable(said));
    }

    void newerVersionReadOnly()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("progress.sqlite");
        {
            SqliteProgressStore store(path);
            QVERIFY(store.record(answerOf(false)));
        }
        {
            // Setting a version above the one the store writes makes the file look newer than the
            // store.
            Peek peek(path);
            QVERIFY(peek.exec("PRAGMA user_version = 2"));
        }
        SqliteProgressStore store(path);
        QVERIFY(store.isOpen());
        // Such a file opens for reading only: the history loads, but record and forget refuse, and
        // the file keeps its row count and version.
        QVERIFY(!store.canRecord());
        QCOMPARE(kindsOf(store.takeNotices()), QStringList{kindName(Kind::NewerVersion)});
        QCOMPARE(store.history().size(), std::size_t(1));
        QVERIFY(!store.record(answerOf(false)));
        QVERIFY(!store.forget());
        // Refused writes raise no further notices.
        QVERIFY(store.takeNotices().empty());
        Peek peek(path);
        QCOMPARE(peek.value("SELECT COUNT(*) FROM answer").toInt(), 1);
        QCOMPARE(peek.value("PRAGMA user_version").toInt(), 2);
    }

    void unavailable_data()
    {
        QTest::addColumn<QString>("within"); // under the temporary folder, unless absolute
        QTest::addColumn<int>("kind");
        // A folder or a device at the path gives NotAFile; a path under a regular file gives
        // Unavailable, because its folder cannot be made.
        QTest::newRow("a folder") << "folder" << int(Kind::NotAFile);
        QTest::newRow("a device") << "/dev/null" << int(Kind::NotAFile);
        QTest::newRow("a folder that cannot be made: under a file") << "file/progress.sqlite" << int(Kind::Unavailable);
    }

    void unavailable()
    {
        QFETCH(QString, within);
        QFETCH(int, kind);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        write(dir.filePath("file"), "not a folder");
        // absoluteFilePath leaves "/dev/null" unchanged and places the other entries under the
        // temporary folder.
        const QString path = QDir(dir.path()).absoluteFilePath(within);
        SqliteProgressStore store(path);
        QVERIFY(!store.isOpen());
        QVERIFY(!store.canRecord());
        const std::vector<ProgressNotice> notices = store.takeNotices();
        QCOMPARE(kindsOf(notices), QStringList{QString::number(kind)});
        QCOMPARE(notices.front().path, path.toStdString());
        QVERIFY(!store.record(answerOf(false)));
        QVERIFY(store.history().empty());
        QVERIFY(store.takeNotices().empty());
        // The store must leave whatever sits at the path untouched.
        QVERIFY(QFileInfo(dir.filePath("folder")).isDir());
        QVERIFY(QFileInfo(dir.filePath("file")).isFile());
    }

    void readOnlyFolder()
    {
        QTemporaryDir dir;
        // The owner may list and enter the folder but not create files in it.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        // Whoever may write anyway (root) is shown the folder under a file instead, above.
        if (QFile probe(dir.filePath("probe")); probe.open(QIODevice::WriteOnly))
            QSKIP("this user writes in a read-only folder");
        SqliteProgressStore store(dir.filePath("progress.sqlite"));
        QVERIFY(!store.canRecord());
        QCOMPARE(kindsOf(store.takeNotices()), QStringList{kindName(Kind::Unavailable)});
        // Write permission is restored so that the temporary folder can be deleted.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    void defaultPath()
    {
        // When the environment variable is set, its value is the path as given.
        qputenv("HALVEX_PROGRESS_DB", "/somewhere/history.sqlite");
        QCOMPARE(defaultProgressPath(), QString("/somewhere/history.sqlite"));
        // An empty value counts as unset, so the path falls back to progress.sqlite in the
        // application data folder.
        qputenv("HALVEX_PROGRESS_DB", "");
        QCOMPARE(defaultProgressPath(),
                 QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/progress.sqlite");
    }
};

QTEST_GUILESS_MAIN(SqliteProgressStoreTest)
#include "tst_sqliteprogressstore.moc"
