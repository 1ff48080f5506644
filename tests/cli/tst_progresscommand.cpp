/*
 * Tests the command-line progress command from end to end. Each test runs the command through
 * `run` with arguments and optional standard input, then checks the exit status, the output lines
 * and the exact error text, or opens the SQLite history itself. Import reads a review written by
 * writeReviewCsv and prints one outcome row per data row; export writes the history back with an
 * answered_at column in front; due lists the answers whose time has come. Each test works in its
 * own QTemporaryDir, so no database is shared between tests. Where a test seeds a store, the store
 * sits in an inner scope and is destroyed before the command opens the same file.
 */
#include "cli/ProgressCommand.h"
#include "progress/sqlite/SqliteProgressStore.h"
#include "teaching/SessionReview.h"
#include "tests/support/CommandLineRun.h"
#include "tests/support/RecordingProgressStore.h"
#include "tests/support/SampleAnswer.h"

#include "progress/UtcTime.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sstream>

using namespace halvex;
using namespace std::chrono;

namespace {

// Writes answers exactly as a saved review is written, so the import input and the expected export
// lines come from one source.
QByteArray reviewCsv(const std::vector<AnswerRecord> &answers, std::string_view language)
{
    std::ostringstream csv;
    writeReviewCsv(csv, answers, language);
    return QByteArray::fromStdString(csv.str());
}

// Truncated to whole seconds because parseIsoUtc yields sys_seconds. Without this, `before` could
// hold 12.7 s while an answer recorded in that same second parses back as 12 s, and `*at >=
// before` would fail.
sys_seconds now()
{
    return floor<seconds>(system_clock::now());
}

} // namespace

class ProgressCommandTest : public QObject {
    Q_OBJECT

private slots:
    // The second row adds electrolytes (Na 140, Cl 104, albumin 32 g/L), so their columns also
    // make the round trip.
    void importThenExport_data()
    {
        QTest::addColumn<int>("unit");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("withElectrolytes");
        QTest::newRow("mmHg, English") << int(PressureUnit::MmHg) << "English" << false;
        QTest::newRow("kPa, French, with electrolytes") << int(PressureUnit::Kpa) << "French" << true;
    }

    void importThenExport()
    {
        QFETCH(int, unit);
        QFETCH(QString, language);
        QFETCH(bool, withElectrolytes);
        const Electrolytes electrolytes =
            withElectrolytes ? Electrolytes{140, 104, 32, AlbuminUnit::GramsPerLitre} : Electrolytes{};
        // The third answer has its generated data and variant cleared, checking that a row without
        // them still imports and exports unchanged.
        AnswerRecord failed = sampleAnswer(false, PressureUnit(unit));
        failed.generated.reset();
        failed.variant.reset();
        const std::vector<AnswerRecord> answers{sampleAnswer(false, PressureUnit(unit), electrolytes),
                                                sampleAnswer(true, PressureUnit(unit)), failed};
        // The review is written with the upper-cased language name, while the command gets the
        // name as typed.
        const QByteArray review = reviewCsv(answers, language.toUpper().toStdString());
        QTemporaryDir dir;
        const QString db = dir.filePath("progress.sqlite");
        // Taken before the import, so every exported answered_at must fall between this and the
        // moment it is checked.
        const sys_seconds before = now();
        // "-" makes import read the review from the bytes passed as standard input.
        const Run imported = run({"progress", "import", "--db", db, "--language", language, "-"}, review);
        QCOMPARE(imported.errors, QString());
        QCOMPARE(imported.status, 0);
        // Outcome rows are numbered from 1 after the header; a recorded row has an empty message.
        QCOMPARE(imported.lines, (QStringList{"row,outcome,message", "1,recorded,", "2,recorded,", "3,recorded,"}));

        const Run exported = run({"progress", "export", "--db", db, "--language", language});
        QCOMPARE(exported.status, 0);
        // SkipEmptyParts drops the empty piece that a final CRLF leaves, so the line counts match
        // the export's.
        const QStringList written = QString::fromUtf8(review).split("\r\n", Qt::SkipEmptyParts);
        QCOMPARE(exported.lines.size(), written.size());
        // The export header is the review header with answered_at put in front.
        QCOMPARE(exported.lines.front(), "answered_at," + written.front());
        for (int i = 1; i < written.size(); ++i) {
            const QString line = exported.lines[i];
            // Everything before the first comma is the timestamp; everything after it must equal
            // the review line byte for byte.
            const qsizetype comma = line.indexOf(',');
            const std::optional<sys_seconds> at = parseIsoUtc(line.left(comma).toStdString());
            QVERIFY2(at && *at >= before && *at <= now(), qPrintable(line));
            QCOMPARE(line.mid(comma + 1), written[i]);
        }
    }

    // Two answers are seeded straight into the store, one two days old and one an hour old. Only
    // the older one is due. It is due one day after it was answered, so its due time is one day
    // ago.
    void dueAfterTheirDay()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath("progress.sqlite");
        {
            SqliteProgressStore store(db);
            AnswerRecord yesterday = sampleAnswer(false, PressureUnit::Kpa);
            QVERIFY(store.record({now() - days(2), yesterday, "ENGLISH"}));
            AnswerRecord today = sampleAnswer(false);
            // Changing the recent answer's first value to 7.25 lets the due row's 7.21 show which
            // of the two answers was listed.
            today.values[0] = 7.25;
            QVERIFY(store.record({now() - hours(1), today, "ENGLISH"}));
        }
        // --units kPa names the pressure columns PaCO2_kPa and PaO2_kPa and prints the values in
        // that unit.
        const Run due = run({"progress", "due", "--db", db, "--units", "kPa"});
        QCOMPARE(due.status, 0);
        QCOMPARE(due.lines.size(), 2);
        QCOMPARE(due.lines[0], "variant,category_code,category,pH,PaCO2_kPa,PaO2_kPa,HCO3,FiO2,Age,Na,Cl,Albumin,box,"
                               "due_at");
        const QString dueAt = QString::fromStdString(isoUtc(now() - days(1)));
        QVERIFY2(due.lines[1].startsWith("11,5,Partly Compensated Metabolic Acidosis,7.21,3.7,12.3,11,35,54,,,,1,"),
                 qPrintable(due.lines[1]));
        // Only the first 13 characters are compared, so the seconds between the two now() calls
        // cannot make the test fail.
        QCOMPARE(due.lines[1].section(',', -1).left(13), dueAt.left(13));
    }

    // Each row after the first breaks one field: a non-numeric pH, a category code of 15, "maybe"
    // for correct, and a variant of 30. The good row is still recorded and each bad one is
    // reported with its reason. Any invalid row makes the status 1.
    void badRows()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath("progress.sqlite");
        const QByteArray review = "variant,category_code,category,pH,PaCO2,PaO2,HCO3,FiO2,Age,answered_code,answered,"
                                  "correct\n"
                                  "11,5,x,7.21,28,92,11,21,54,4,x,no\n"
                                  "11,5,x,seven,28,92,11,21,54,4,x,no\n"
                                  "11,5,x,7.21,28,92,11,21,54,15,x,no\n"
                                  "11,5,x,7.21,28,92,11,21,54,4,x,maybe\n"
                                  "30,5,x,7.21,28,92,11,21,54,4,x,no\n";
        QFile file(dir.filePath("review.csv"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(review);
        file.close();
        // The review is read from a file path here rather than from standard input.
        const Run imported = run({"progress", "import", "--db", db, file.fileName()});
        QCOMPARE(imported.status, 1);
        QCOMPARE(
            imported.lines,
            (QStringList{"row,outcome,message", "1,recorded,", "2,invalid,pH is not a number: seven",
                         "3,invalid,answered_code is not a category: 15",
                         "4,invalid,correct is neither yes nor no: maybe", "5,invalid,variant is not a variant: 30"}));
        SqliteProgressStore store(db);
        // Only the valid row reaches the history, and it also leaves exactly one entry in the
        // retry queue.
        QCOMPARE(store.history().size(), std::size_t(1));
        QCOMPARE(store.retryQueue().entries().size(), std::size_t(1));
    }

    void failures_data()
    {
        QTest::addColumn<QStringList>("arguments"); // $DIR stands for a temporary folder
        QTest::addColumn<QByteArray>("input");
        // A status of 2 marks a usage or open error; `said` must match the error output exactly.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("said");
        QTest::newRow("no --db") << QStringList{"progress", "export"} << QByteArray() << 2
                                 << "halvex-cli: progress needs --db\n";
        QTest::newRow("no action") << QStringList{"progress", "--db", "$DIR/p.sqlite"} << QByteArray() << 2
                                   << "halvex-cli: progress needs export, due or import (see --help)\n";
        // Passing the folder itself as --db is refused as not a regular file, and the message
        // follows --language.
        QTest::newRow("a folder, in French")
            << QStringList{"progress", "due", "--db", "$DIR", "--language", "French"} << QByteArray() << 2
            << "halvex-cli: L'historique de progression $DIR n'est pas un fichier ordinaire : les réponses ne sont "
               "pas enregistrées.\n";
        QTest::newRow("no review's header")
            << QStringList{"progress", "import", "--db", "$DIR/p.sqlite"} << QByteArray("7.4,40,90,24,21,30\n") << 2
            << "halvex-cli: import reads a saved review, whose header names answered_code and correct\n";
    }

    void failures()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, input);
        QFETCH(int, status);
        QFETCH(QString, said);
        QTemporaryDir dir;
        // $DIR is replaced in both the arguments and the expected message, so the paths in them
        // agree.
        arguments.replaceInStrings("$DIR", dir.path());
        const Run ran = run(arguments, input);
        QCOMPARE(ran.errors, said.replace("$DIR", dir.path()));
        QCOMPARE(ran.status, status);
    }

    // Calls runProgressImport directly on an in-memory store with room set to 1. The second answer
    // cannot be recorded, so import stops there: only the header and row 1 are written, the third
    // row is never tried, and the store holds one notice.
    void importStopsWhenAnAnswerCannotBeRecorded()
    {
        RecordingProgressStore store;
        store.room = 1;
        std::istringstream review(
            reviewCsv({sampleAnswer(false), sampleAnswer(true), sampleAnswer(false)}, "ENGLISH").toStdString());
        std::ostringstream out;
        const int status = cli::runProgressImport(store, review, out, {}, now());
        QCOMPARE(status, int(cli::ExitFailure));
        QCOMPARE(QString::fromStdString(out.str()), QString("row,outcome,message\r\n1,recorded,\r\n"));
        QCOMPARE(store.history().size(), std::size_t(1));
        QCOMPARE(store.takeNotices().size(), std::size_t(1));
    }

    // A file of repeated text stands where the database should be. Export still succeeds with only
    // its header, reports that the file was moved to a name with a .corrupt- suffix, and exactly
    // one such file remains.
    void corruptDatabaseMovedAside()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath("progress.sqlite");
        QFile file(db);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("this is not a database\n").repeated(200));
        file.close();
        const Run exported = run({"progress", "export", "--db", db});
        QCOMPARE(exported.status, 0);
        QVERIFY2(exported.errors.startsWith("halvex-cli: The progress history " + db
                                            + " could not be read: it was "
                                              "moved to "
                                            + db + ".corrupt-"),
                 qPrintable(exported.errors));
        QCOMPARE(exported.lines.size(), 1); // the header
        QCOMPARE(QDir(dir.path()).entryList({"progress.sqlite.corrupt-*"}).size(), 1);
    }

    void newerHistoryIsNotWritten()
    {
        QTemporaryDir dir;
        const QString db = dir.filePath("progress.sqlite");
        {
            SqliteProgressStore store(db);
            QVERIFY(store.record({now(), sampleAnswer(false), "ENGLISH"}));
            // A second connection, named "peek", raises the SQLite user_version to 2 on the file
            // the store has just written.
            QSqlDatabase peek = QSqlDatabase::addDatabase("QSQLITE", "peek");
            peek.setDatabaseName(db);
            QVERIFY(peek.open());
            QVERIFY(QSqlQuery(peek).exec("PRAGMA user_version = 2"));
        }
        // The connection is removed only after the scope ends, because Qt requires that no
        // QSqlDatabase object still uses a connection when it is removed.
        QSqlDatabase::removeDatabase("peek");
        const QByteArray review = reviewCsv({sampleAnswer(false)}, "ENGLISH");
        // Import refuses a history with that user_version and exits with 2. Export still reads it:
        // the header plus the one seeded answer.
        const Run imported = run({"progress", "import", "--db", db}, review);
        QCOMPARE(imported.status, 2);
        QVERIFY2(imported.errors.contains("written by a newer version of Halvex"), qPrintable(imported.errors));
        const Run exported = run({"progress", "export", "--db", db});
        QCOMPARE(exported.status, 0);
        QCOMPARE(exported.lines.size(), 2);
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(ProgressCommandTest)
#include "tst_progresscommand.moc"
