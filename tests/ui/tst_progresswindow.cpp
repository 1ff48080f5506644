// The progress history as the window keeps it: every answer scored in the
// window written as it is scored (the first to a case only), a history on disk
// that outlives the window, and a history that cannot be used or written said
// once, in the interface language, while the practice goes on unchanged.

#include "progress/ProgressNoticeText.h"
#include "progress/sqlite/SqliteProgressStore.h"
#include "tests/support/WindowFixture.h"
#include "ui/pages/ReviewPage.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <chrono>

// Every test starts from the window that init opens with seed 21 while HALVEX_PROGRESS_DB names
// progress.sqlite in the temporary folder. Cleanup empties that folder again, so each test meets
// no history file unless it writes one itself.
class TestProgressWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answersScoredAreKept_data();
    void answersScoredAreKept();
    void aHistoryOnDiskOutlivesTheWindow();
    void aStoreThatRefusesChangesNothing_data();
    void aStoreThatRefusesChangesNothing();
    void aDamagedHistoryIsMovedAside();
    void aNewerHistoryIsOnlyRead();
    void aFolderAtThePathIsSaidOnce();

private:
    // A new window on the same settings, recording into the history file of the temporary folder.
    bool openOnDisk()
    {
        // The window in use is closed before the next one opens. With ownProgress set, that next
        // window keeps its history in the file the environment variable names, not in the
        // fixture's store.
        m_fixture.close();
        m_fixture.ownProgress = true;
        return m_fixture.open(21);
    }
    QString historyPath() const { return m_folder.filePath(QStringLiteral("progress.sqlite")); }
    // Answers to `count` new cases, every third wrong; the last analysed a second time (which records nothing).
    void answer(int count)
    {
        // Answers at i % 3 == 2 are wrong, so count 3 gives one wrong answer (index 2) and count
        // 10 gives three (indices 2, 5 and 8).
        for (int i = 0; i < count; ++i) {
            m_fixture.generate();
            const halvex::AbgCategory generated = m_fixture.generated();
            // other returns RA for Normal and Normal for any other category, so the ticked
            // category always differs from the generated one.
            m_fixture.tick(i % 3 == 2 ? other(generated) : generated);
            m_fixture.analyze();
        }
        // This repeats the analysis of the last case. The tests then expect exactly `count`
        // answers in the history and the review, so a repeat must add nothing.
        m_fixture.analyze();
    }
    static halvex::AbgCategory other(halvex::AbgCategory category)
    {
        return category == halvex::AbgCategory::Normal ? halvex::AbgCategory::RA : halvex::AbgCategory::Normal;
    }
    // What the student sees of the practice: the counts, the gauge, each category's statistics and the review.
    QStringList practiceShown()
    {
        const halvex::Practice &practice = m_fixture.practice();
        QStringList shown{QString::number(practice.teacher().generatedCount()),
                          QString::number(practice.teacher().correctCount()), QString::number(practice.gauge())};
        for (std::size_t i = 0; i < halvex::kCategoryCount; ++i)
            shown << QString::fromStdString(
                practice.teacher().categoryStatsText(halvex::AbgCategory(i)).value_or(std::string()));
        // The review page is shown so that lstAnswers holds the review's lines before they are
        // read.
        m_fixture.trigger("alBarABGReview");
        auto *list = m_fixture.child<QListWidget>("lstAnswers");
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        return shown;
    }
    static void compareAnswers(const std::vector<halvex::StoredAnswer> &kept,
                               const std::vector<halvex::AnswerRecord> &reviewed)
    {
        // A failing QCOMPARE here returns only from this helper, so callers check
        // QTest::currentTestFailed before indexing kept.
        QCOMPARE(kept.size(), reviewed.size());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const halvex::AnswerRecord &a = kept[i].answer;
            const halvex::AnswerRecord &b = reviewed[i];
            // Values are matched within 1e-9 rather than exactly, so a number that comes back from
            // the store with rounding still counts as the same.
            for (std::size_t v = 0; v < a.values.size(); ++v)
                QVERIFY2(std::abs(a.values[v] - b.values[v]) < 1e-9,
                         qPrintable(QStringLiteral("answer %1, value %2").arg(i).arg(v)));
            QCOMPARE(a.unit, b.unit);
            QCOMPARE(a.variant, b.variant);
            QCOMPARE(a.generated, b.generated);
            QCOMPARE(a.answered, b.answered);
            QCOMPARE(a.correct, b.correct);
        }
    }

    WindowFixture m_fixture;
    QTemporaryDir m_folder;
};

void TestProgressWindow::init()
{
    QVERIFY(m_folder.isValid());
    // The variable is set before the window opens, because the window reads the history path when
    // it is made.
    qputenv("HALVEX_PROGRESS_DB", historyPath().toUtf8());
    QVERIFY(m_fixture.open(21));
}

void TestProgressWindow::cleanup()
{
    // ownProgress is reset so that init's next window uses the fixture's store again. The folder
    // is removed and made again, empty, at the same path so that historyPath stays valid.
    m_fixture.forgetSettings();
    m_fixture.ownProgress = false;
    qunsetenv("HALVEX_PROGRESS_DB");
    QDir(m_folder.path()).removeRecursively();
    QDir().mkpath(m_folder.path());
}

void TestProgressWindow::answersScoredAreKept_data()
{
    QTest::addColumn<QString>("unitAction");
    QTest::addColumn<QString>("languageAction");
    QTest::addColumn<QString>("language");
    QTest::newRow("mmHg, English") << "alBarMMHG"
                                   << "alBarEnglish"
                                   << "ENGLISH";
    QTest::newRow("kPa, French") << "alBarKPa"
                                 << "alBarFrench"
                                 << "FRENCH";
}

void TestProgressWindow::answersScoredAreKept()
{
    QFETCH(QString, unitAction);
    QFETCH(QString, languageAction);
    QFETCH(QString, language);
    // The unit and the language are chosen before any answer, so each stored answer must carry
    // them.
    m_fixture.trigger(qPrintable(unitAction));
    m_fixture.trigger(qPrintable(languageAction));
    // A box ticked with no case given is not scored, so not kept.
    m_fixture.tick(halvex::AbgCategory::Normal);
    m_fixture.analyze();
    QVERIFY(m_fixture.progress);
    QVERIFY(m_fixture.progress->history().empty());

    // Both bounds are cut to whole seconds, so a stamp kept at second precision still falls
    // between them. For example, answers at 12.7 s stamped 12 lie within [12, 12].
    const auto before = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    answer(3);
    const auto after = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    const std::vector<halvex::StoredAnswer> kept = m_fixture.progress->history();
    const std::vector<halvex::AnswerRecord> &reviewed = m_fixture.practice().review().answers();
    QCOMPARE(reviewed.size(), std::size_t(3));
    compareAnswers(kept, reviewed);
    // kept may be shorter than three here, so kept[2] below is read only after the comparisons
    // pass.
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(kept[0].answer.unit, unitAction == "alBarKPa" ? halvex::PressureUnit::Kpa : halvex::PressureUnit::MmHg);
    QCOMPARE(kept[2].answer.correct, false);
    for (const halvex::StoredAnswer &stored : kept) {
        QCOMPARE(QString::fromStdString(stored.language), language);
        QVERIFY(stored.answeredAt >= before && stored.answeredAt <= after);
    }
    // A history that records every answer raises no message box.
    QCOMPARE(m_fixture.boxes.count(), 0);
}

void TestProgressWindow::aHistoryOnDiskOutlivesTheWindow()
{
    QVERIFY(openOnDisk());
    answer(10);
    // This is a copy, because reopening replaces the practice that the reference would point into.
    std::vector<halvex::AnswerRecord> reviewed = m_fixture.practice().review().answers();
    // The next window adds to the same history.
    QVERIFY(openOnDisk());
    answer(10);
    const std::vector<halvex::AnswerRecord> &second = m_fixture.practice().review().answers();
    // The two windows' answers are joined in the order they were given. The history read back must
    // match that order.
    reviewed.insert(reviewed.end(), second.begin(), second.end());
    QCOMPARE(m_fixture.boxes.count(), 0);
    m_fixture.close();

    // The store is opened on its own after the window has closed. An empty notice list shows that
    // the file reads as sound.
    SqliteProgressStore store(historyPath());
    QVERIFY(store.takeNotices().empty());
    const std::vector<halvex::StoredAnswer> kept = store.history();
    // The 20 answers are 10 from each window; the repeated analyses add none.
    QCOMPARE(kept.size(), std::size_t(20));
    compareAnswers(kept, reviewed);
    if (QTest::currentTestFailed())
        return;
    // No language is chosen in this test and cleanup forgot the settings, so every answer carries
    // the default, ENGLISH.
    for (const halvex::StoredAnswer &stored : kept)
        QCOMPARE(stored.language, std::string("ENGLISH"));
}

void TestProgressWindow::aStoreThatRefusesChangesNothing_data()
{
    QTest::addColumn<QString>("languageAction");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("opening");
    QTest::newRow("English") << "alBarEnglish"
                             << "ENGLISH"
                             << "The answer could not be recorded";
    QTest::newRow("French") << "alBarFrench"
                            << "FRENCH" << QString::fromUtf8("La réponse n'a pas pu être enregistrée");
}

void TestProgressWindow::aStoreThatRefusesChangesNothing()
{
    QFETCH(QString, languageAction);
    QFETCH(QString, language);
    QFETCH(QString, opening);
    m_fixture.trigger(qPrintable(languageAction));
    answer(6);
    // This is a snapshot of what a working history leaves on screen. The refusing run must show
    // the same.
    const QStringList recorded = practiceShown();
    QCOMPARE(m_fixture.progress->history().size(), std::size_t(6));

    // The same practice in a window whose history refuses every answer.
    m_fixture.forgetSettings();
    auto refusing = std::make_unique<RecordingProgressStore>();
    // With room 0 the recording store refuses every answer. The notice below gives "memory" and
    // "no room left" as what it reports.
    refusing->room = 0;
    m_fixture.givenProgress = std::move(refusing);
    QVERIFY(m_fixture.open(21));
    m_fixture.trigger(qPrintable(languageAction));
    answer(6);
    QCOMPARE(practiceShown(), recorded);
    // Six refused answers bring one error box, not six.
    QCOMPARE(m_fixture.boxes.count(), 1);
    QCOMPARE(m_fixture.boxes.errors.size(), 1);
    // The expected box text comes from progressNoticeText in the chosen language, so the window
    // must show the notice's text without change.
    const halvex::ProgressNotice notice{halvex::ProgressNotice::Kind::NotRecorded, "memory", {}, "no room left"};
    QCOMPARE(m_fixture.boxes.errors[0],
             QString::fromStdString(halvex::progressNoticeText(notice, language.toStdString())));
    QVERIFY2(m_fixture.boxes.errors[0].startsWith(opening), qPrintable(m_fixture.boxes.errors[0]));
}

void TestProgressWindow::aDamagedHistoryIsMovedAside()
{
    QFile damaged(historyPath());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // 4096 bytes of 'x' lack the header of an SQLite file, so opening the store takes them as a
    // damaged history.
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();

    QVERIFY(openOnDisk());
    // The damaged file is kept under a name with a corrupt- suffix, and exactly one such file must
    // exist.
    const QStringList aside = QDir(m_folder.path()).entryList({QStringLiteral("progress.sqlite.corrupt-*")});
    QCOMPARE(aside.size(), 1);
    QFile old(m_folder.filePath(aside[0]));
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The moved file keeps its bytes unchanged.
    QCOMPARE(old.readAll(), QByteArray(4096, 'x'));
    QCOMPARE(m_fixture.boxes.count(), 1);
    QCOMPARE(m_fixture.boxes.informations.size(), 1);
    // The information names where the old file went, so the student can find it.
    QVERIFY2(m_fixture.boxes.informations[0].contains(m_folder.filePath(aside[0])),
             qPrintable(m_fixture.boxes.informations[0]));

    // A fresh history takes the answers.
    answer(2);
    // Answers written to the fresh history raise no further box.
    QCOMPARE(m_fixture.boxes.count(), 1);
    m_fixture.close();
    // The new file holds only the 2 answers given after the move.
    QCOMPARE(SqliteProgressStore(historyPath()).history().size(), std::size_t(2));
}

void TestProgressWindow::aNewerHistoryIsOnlyRead()
{
    {
        // The scope closes this store before the raw connection below edits the same file.
        SqliteProgressStore made(historyPath());
        QVERIFY(made.canRecord());
    }
    {
        // A named connection leaves the default connection alone. removeDatabase is called only
        // after this scope has destroyed db, because Qt expects no live handle when a connection
        // is removed.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
        db.setDatabaseName(historyPath());
        QVERIFY(db.open());
        QSqlQuery query(db);
        // Setting user_version one above kSchemaVersion marks the file as written by a newer
        // schema.
        QVERIFY(query.exec(QStringLiteral("PRAGMA user_version = %1").arg(SqliteProgressStore::kSchemaVersion + 1)));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("newer"));
    // These bytes are kept to show at the end that the window wrote nothing to the file.
    const QByteArray written = [this] {
        QFile file(historyPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    QVERIFY(openOnDisk());
    QCOMPARE(m_fixture.boxes.count(), 1);
    QCOMPARE(m_fixture.boxes.informations.size(), 1);
    QVERIFY2(m_fixture.boxes.informations[0].contains("newer version")
                 && m_fixture.boxes.informations[0].contains(historyPath()),
             qPrintable(m_fixture.boxes.informations[0]));
    // The practice goes on and the review keeps its 3 answers, with no second box.
    answer(3);
    QCOMPARE(m_fixture.practice().review().answers().size(), std::size_t(3));
    QCOMPARE(m_fixture.boxes.count(), 1);
    m_fixture.close();

    QFile file(historyPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), written);
    // The write-ahead log must be absent or empty, so an unchanged main file cannot hide writes
    // still waiting in the log.
    QVERIFY(!QFile::exists(historyPath() + "-wal") || QFileInfo(historyPath() + "-wal").size() == 0);
}

void TestProgressWindow::aFolderAtThePathIsSaidOnce()
{
    // mkpath makes a directory at the very path where the history file belongs.
    QVERIFY(QDir().mkpath(historyPath()));
    QVERIFY(openOnDisk());
    QCOMPARE(m_fixture.boxes.count(), 1);
    QCOMPARE(m_fixture.boxes.errors.size(), 1);
    QVERIFY2(m_fixture.boxes.errors[0].contains("is not a regular file")
                 && m_fixture.boxes.errors[0].contains(historyPath()),
             qPrintable(m_fixture.boxes.errors[0]));
    answer(3);
    QCOMPARE(m_fixture.practice().review().answers().size(), std::size_t(3));
    // Cases are still dealt and counted although nothing can be recorded.
    QCOMPARE(m_fixture.practice().teacher().generatedCount(), 3);
    QCOMPARE(m_fixture.boxes.count(), 1);
    // The folder is left where it was, not replaced by a file.
    QVERIFY(QFileInfo(historyPath()).isDir());
}

QTEST_MAIN(TestProgressWindow)
#include "tst_progresswindow.moc"
