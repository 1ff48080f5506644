// The command line run as a user runs it, through the real executable, with
// its standard streams full, closed or pointing where nothing can be read or
// written, or without its sheet module: every failure ends with exit status 2
// and a message, never with a success or an abort, and nothing that was there
// is destroyed. And the libraries it loads: QtGui for the sheet alone.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <filesystem>

#include <csignal>

#include <sys/stat.h>

// Runs the real executable, whose path HALVEX_CLI_PATH gives, through /bin/sh. Redirections,
// closed descriptors, resource limits and a copy of the program in another folder are then set up
// exactly as a user's shell would set them.
class TestCliFaults : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void faults_data();
    void faults();
    void targetThatIsNoRegularFileIsKept_data();
    void targetThatIsNoRegularFileIsKept();
    void aClosedPipeEndsTheProgramAsUnixToolsDo();
    void aFullDiskKeepsTheOldSheet();
    void onlyTheSheetLoadsQtGui_data();
    void onlyTheSheetLoadsQtGui();

private:
    // The result of one shell run. status stays -1 when the run does not end within 60 s or the
    // shell itself ends by a signal, so neither case can pass for a success or for status 2.
    struct Ran {
        int status = -1;
        QByteArray output;
        QByteArray errors;
    };
    Ran runShell(const QString &script, const QStringList &environment = {}) const;
    // The libraries a run of the command line loads, by their paths, as the dynamic loader tells them.
    QSet<QString> librariesLoaded(const QString &arguments) const;

    QTemporaryDir m_dir;
    QString m_qtCore;        // the library of Qt's core
    QSet<QString> m_guiOnly; // QtGui's library and those it needs that Qt's core does not
};

namespace {

// A library and those it needs, by their paths, as ldd finds them.
QSet<QString> withDependencies(const QString &library)
{
    // Runs ldd on the library and takes each absolute path that follows "=>". Each path is made
    // canonical, so a library reached through a symbolic link counts once. Lines with no path
    // after "=>" add nothing, because the pattern needs a leading '/'.
    QProcess ldd;
    ldd.start("ldd", {library});
    ldd.waitForFinished(60000);
    QSet<QString> found{QFileInfo(library).canonicalFilePath()};
    static const QRegularExpression path(QStringLiteral(R"(=> (/\S+))"));
    for (const QRegularExpressionMatch &match : path.globalMatch(QString::fromLocal8Bit(ldd.readAllStandardOutput())))
        found << QFileInfo(match.captured(1)).canonicalFilePath();
    return found;
}

// Returns the first library whose file name starts with name, or an empty string when none does.
// QSet has no fixed order, so the prefix must match a single file; the trailing dot keeps a longer
// library name that merely begins the same way from matching.
QString named(const QSet<QString> &libraries, const QString &name)
{
    for (const QString &library : libraries) {
        if (QFileInfo(library).fileName().startsWith(name))
            return library;
    }
    return {};
}

} // namespace

void TestCliFaults::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QFile good(m_dir.filePath("good.csv"));
    QVERIFY(good.open(QIODevice::WriteOnly));
    good.write("pH,PaCO2,PaO2,HCO3,FiO2,Age\n7.4,40,90,24,21,40\n");
    good.close();
    QFile review(m_dir.filePath("review.csv"));
    QVERIFY(review.open(QIODevice::WriteOnly));
    review.write("variant,category_code,category,pH,PaCO2,PaO2,HCO3,FiO2,Age,answered_code,answered,correct\n"
                 "1,0,Normal Acid/Base balance,7.4,40,90,24,21,40,0,Normal Acid/Base balance,yes\n");
    review.close();
    // A name in Latin-1, which Qt's own file names cannot hold.
    const std::string latin1 = QFile::encodeName(m_dir.path()).toStdString() + "/caf\xe9.csv";
    // The path is built as bytes with std::string and copied with std::filesystem, not through
    // QFile, so the byte that is not UTF-8 reaches the file system unchanged.
    QVERIFY(std::filesystem::copy_file(QFile::encodeName(good.fileName()).toStdString(), latin1));
    QFile plain(m_dir.filePath("plain"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    // A named pipe with mode 0600, which targetThatIsNoRegularFileIsKept expects the sheet command
    // to refuse and to leave in place.
    QCOMPARE(mkfifo(QFile::encodeName(m_dir.filePath("pipe")).constData(), 0600), 0);
    // "loop" points to itself, so resolving it never ends. "pipe-link" is a relative link to the
    // pipe beside it.
    QVERIFY(QFile::link("loop", m_dir.filePath("loop")));
    QVERIFY(QFile::link("pipe", m_dir.filePath("pipe-link")));

    // What QtGui brings that Qt's core does not, found from the libraries the sheet loads.
    const QSet<QString> sheet = librariesLoaded(R"(sheet --count 1 --out "$DIR/loads.pdf")");
    // A sheet is run under the loader's log, so the Qt libraries it loads give the exact files of
    // QtGui and Qt's core that this executable uses, wherever they are installed.
    const QString gui = named(sheet, "libQt6Gui.");
    m_qtCore = named(sheet, "libQt6Core.");
    QVERIFY2(!gui.isEmpty() && !m_qtCore.isEmpty(), "the sheet loads QtGui and Qt's core");
    // What QtGui needs minus what Qt's core needs is what loading QtGui adds.
    // onlyTheSheetLoadsQtGui compares against this set of paths rather than against names, so it
    // also catches any of QtGui's own dependencies being loaded.
    m_guiOnly = withDependencies(gui) - withDependencies(m_qtCore);
    QVERIFY2(m_guiOnly.contains(gui), qPrintable(gui));
}

TestCliFaults::Ran TestCliFaults::runShell(const QString &script, const QStringList &environment) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("CLI", HALVEX_CLI_PATH);
    env.insert("DIR", m_dir.path());
    // If the executable is built with AddressSanitizer, its leak report at exit would write to
    // standard error and change the status that these tests compare.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    for (const QString &entry : environment)
        env.insert(entry.section('=', 0, 0), entry.section('=', 1));
    process.setProcessEnvironment(env);
    // Standard input comes from the null device, so a command that reads it meets the end of input
    // at once instead of waiting on the test's own input.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start("/bin/sh", {"-c", script});
    Ran ran;
    if (!process.waitForFinished(60000))
        return ran;
    ran.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    ran.output = process.readAllStandardOutput();
    ran.errors = process.readAllStandardError();
    return ran;
}

void TestCliFaults::faults_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("said");

    const QStringList none;
    // Every write to /dev/full fails with "no space left", so the program meets a write error on
    // its output without any disk being filled.
    QTest::newRow("assess into a full disk")
        << R"("$CLI" assess "$DIR/good.csv" > /dev/full)" << none << 2 << "halvex-cli: cannot write the output\n";
    QTest::newRow("generate into a full disk")
        << R"("$CLI" generate --count 100000 > /dev/full)" << none << 2 << "halvex-cli: cannot write the output\n";
    QTest::newRow("help into a full disk")
        << R"("$CLI" --help > /dev/full)" << none << 2 << "halvex-cli: cannot write the output\n";
    QTest::newRow("command help into a full disk")
        << R"("$CLI" generate --help > /dev/full)" << none << 2 << "halvex-cli: cannot write the output\n";
    QTest::newRow("generate with the output closed")
        << R"("$CLI" generate >&-)" << none << 2 << "halvex-cli: cannot write the output\n";
    QTest::newRow("version with the output closed")
        << R"("$CLI" --version >&-)" << none << 2 << "halvex-cli: cannot write the output\n";
    // A folder redirected as input gives a descriptor that opens but cannot be read, and "<&-"
    // gives a closed one. Both must be reported as read errors, not taken as empty input.
    QTest::newRow("input a folder")
        << R"("$CLI" assess < "$DIR")" << none << 2
        << "halvex-cli: error while reading standard input; the rows before it were written\n";
    QTest::newRow("input closed")
        << R"("$CLI" assess <&-)" << none << 2
        << "halvex-cli: error while reading standard input; the rows before it were written\n";
    QTest::newRow("a file that is a folder") << R"("$CLI" assess "$DIR")" << none << 2 << "it is a directory";
    QTest::newRow("a file that is not there")
        << R"("$CLI" assess "$DIR/missing.csv")" << none << 2 << "No such file or directory";
    if (QFileInfo::exists("/proc/self/mem"))
        QTest::newRow("a file that cannot be read")
            << R"("$CLI" assess /proc/self/mem)" << none << 2 << "error while reading /proc/self/mem";
    QTest::newRow("a sheet where no folder is")
        << R"("$CLI" sheet --count 2 --out "$DIR/plain/sheet.pdf")" << none << 2 << "cannot write";
    // The shell's printf writes octal 351, the same byte as hex e9 in the name initTestCase copied
    // the good file to. The command must therefore open that file and assess it, with status 0 and
    // an empty standard error.
    QTest::newRow("a file name that is not UTF-8")
        << "\"$CLI\" assess \"$DIR/caf$(printf '\\351').csv\" > /dev/null" << none << 0 << "";
    // The disk "fills" past 20,000 bytes: the sheet written before stays, whole, and no temporary file is left.
    QTest::newRow("a sheet over an old one on a full disk")
        << R"sh("$CLI" sheet --count 2 --out "$DIR/old.pdf" --seed 1 && cp "$DIR/old.pdf" "$DIR/kept.pdf" &&
              (trap '' XFSZ; prlimit --fsize=20000 "$CLI" sheet --count 60 --out "$DIR/old.pdf"); status=$?;
              cmp -s "$DIR/old.pdf" "$DIR/kept.pdf" && [ "$(ls "$DIR" | grep -c '^old\.pdf.')" = 0 ] || exit 9;
              exit $status)sh"
        << none << 2 << "cannot write " + m_dir.filePath("old.pdf") + ": File too large";
    // DISPLAY is emptied, and the platform arguments must neither be refused as unknown sheet
    // options nor lead to a message, since the row expects status 0 and silence.
    QTest::newRow("Qt's platform arguments are left aside")
        << R"("$CLI" sheet --count 2 --out "$DIR/sheet.pdf" -platform xcb -platformtheme gtk3)"
        << QStringList{"DISPLAY="} << 0 << "";
    // Alone in a folder, the program has no sheet module beside it: it says so, in the sheet's language, and writes
    // nothing.
    const QString alone = R"(mkdir -p "$DIR/alone" && cp "$CLI" "$DIR/alone/halvex-cli" &&
                             "$DIR/alone/halvex-cli" sheet --count 2 --out "$DIR/alone.pdf" %1; status=$?;
                             [ ! -e "$DIR/alone.pdf" ] || exit 9; exit $status)";
    // The script copies the executable alone into a folder and runs it from there. It exits 9 if
    // alone.pdf exists afterwards, so a written file fails the row even when the message is right.
    // %1 takes the language option, empty here.
    QTest::newRow("a sheet without its module")
        << alone.arg("") << none << 2 << "halvex-cli: The exercise sheet cannot be drawn: its module ";
    QTest::newRow("a sheet in French without its module")
        << alone.arg("--language French") << none << 2
        << "halvex-cli: La feuille d'exercices ne peut pas être dessinée : son module ";
    // The xcb platform is forced with no display and no runtime folder, yet the sheet must be
    // written with status 0 and nothing on standard error.
    QTest::newRow("a sheet with no display")
        << R"("$CLI" sheet --count 2 --out "$DIR/sheet.pdf")"
        << QStringList{"QT_QPA_PLATFORM=xcb", "DISPLAY=", "XDG_RUNTIME_DIR="} << 0 << "";
}

// An empty expected message demands a standard error that is entirely empty; any other message
// only has to appear somewhere in it.
void TestCliFaults::faults()
{
    QFETCH(QString, script);
    QFETCH(QStringList, environment);
    QFETCH(int, status);
    QFETCH(QString, said);

    const Ran ran = runShell(script, environment);
    QCOMPARE(ran.status, status);
    if (said.isEmpty())
        QCOMPARE(QString::fromUtf8(ran.errors), QString()); // nothing but its own messages, and here none
    else
        QVERIFY2(QString::fromUtf8(ran.errors).contains(said), ran.errors.constData());
}

void TestCliFaults::targetThatIsNoRegularFileIsKept_data()
{
    QTest::addColumn<QString>("target");
    QTest::newRow("a pipe") << "pipe";
    QTest::newRow("a link round in a loop") << "loop";
    QTest::newRow("a link to a pipe") << "pipe-link";
}

void TestCliFaults::targetThatIsNoRegularFileIsKept()
{
    QFETCH(QString, target);
    const QByteArray path = QFile::encodeName(m_dir.filePath(target));
    struct stat before {};
    // lstat looks at a link itself, not at what it points to. Comparing st_mode and st_ino before
    // and after shows that neither the link nor the pipe was replaced by another file.
    QCOMPARE(lstat(path.constData(), &before), 0);
    const Ran ran = runShell(R"("$CLI" sheet --count 2 --out "$DIR/)" + target + '"');
    QCOMPARE(ran.status, 2);
    QVERIFY2(ran.errors.contains("not a regular file"), ran.errors.constData());
    struct stat after {};
    QCOMPARE(lstat(path.constData(), &after), 0);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
}

void TestCliFaults::aClosedPipeEndsTheProgramAsUnixToolsDo()
{
    // As most Unix tools: a reader that goes away ends the program by SIGPIPE (status 141 in the shell).
    const Ran ran = runShell(R"(bash -c 'set -o pipefail; "$CLI" generate --count 1000000 | head -c 10 > /dev/null')");
    // With pipefail, the pipeline's status is the program's rather than head's. A shell reports a
    // process ended by a signal as 128 plus the signal number: 141 where SIGPIPE is 13.
    QCOMPARE(ran.status, 128 + SIGPIPE);
    QCOMPARE(QString::fromUtf8(ran.errors), QString());
}

void TestCliFaults::aFullDiskKeepsTheOldSheet()
{
    // A real file system that fills, where one can be mounted (as root, as in CI).
    const QString disk = m_dir.filePath("disk");
    // Mounting needs privileges; where it fails, the test is skipped rather than failed. A 40 KiB
    // tmpfs fills for real, unlike a file-size limit.
    QDir().mkpath(disk);
    if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=40k", "tmpfs", disk}) != 0)
        QSKIP("no small file system can be mounted here");
    // The script writes a 3-row sheet, keeps a copy, then writes a 40-row one over it that cannot
    // fit. It exits 9 if a.pdf changed or anything besides a.pdf is left on the disk, such as a
    // temporary file.
    const Ran ran =
        runShell(R"sh(cd "$DIR/disk" && "$CLI" sheet --count 3 --out a.pdf --seed 1 && cp a.pdf ../kept-a.pdf &&
                               "$CLI" sheet --count 40 --out a.pdf --seed 2; status=$?;
                               cmp -s a.pdf ../kept-a.pdf && [ "$(ls)" = a.pdf ] || exit 9; exit $status)sh");
    // The unmount comes before the comparisons, so a failing QCOMPARE does not leave the tmpfs
    // mounted inside the temporary folder.
    QProcess::execute("umount", {disk});
    QCOMPARE(ran.status, 2);
    QVERIFY2(ran.errors.contains("cannot write a.pdf: No space left on device"), ran.errors.constData());
}

QSet<QString> TestCliFaults::librariesLoaded(const QString &arguments) const
{
    // The loader writes its log to loads.<pid>, one file a process.
    const QString folder = m_dir.filePath("loads");
    // Each run adds log files named by process id, so logs left by an earlier call would be read
    // with this one's unless the folder is cleared.
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    // LD_DEBUG=libs makes the glibc loader log its library work. LD_DEBUG_OUTPUT sends that log to
    // files instead of standard error, which keeps the program's own error output as it would be.
    const Ran ran =
        runShell(R"("$CLI" )" + arguments + " > /dev/null", {"LD_DEBUG=libs", "LD_DEBUG_OUTPUT=" + folder + "/loads"});
    if (ran.status != 0)
        qWarning("halvex-cli %s ended with %d: %s", qPrintable(arguments), ran.status, ran.errors.constData());
    QSet<QString> loaded;
    // The loader logs "calling init:" for each library whose initialisation it runs. This covers
    // libraries linked at start as well as those opened later.
    static const QRegularExpression init(QStringLiteral(R"(calling init: (\S+))"));
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files)) {
        QFile log(file.filePath());
        if (!log.open(QIODevice::ReadOnly))
            continue;
        for (const QRegularExpressionMatch &match : init.globalMatch(QString::fromLocal8Bit(log.readAll())))
            loaded << QFileInfo(match.captured(1)).canonicalFilePath();
    }
    return loaded;
}

void TestCliFaults::onlyTheSheetLoadsQtGui_data()
{
    QTest::addColumn<QString>("arguments");
    QTest::newRow("assess") << R"(assess "$DIR/good.csv")";
    QTest::newRow("assess in French, explained") << R"(assess --language French --explain "$DIR/good.csv")";
    QTest::newRow("explain") << R"(explain "$DIR/good.csv")";
    QTest::newRow("generate") << "generate --count 10 --electrolytes";
    QTest::newRow("progress import") << R"(progress import --db "$DIR/progress.sqlite" "$DIR/review.csv")";
    QTest::newRow("progress export") << R"(progress export --db "$DIR/progress.sqlite")";
    QTest::newRow("help") << "--help";
    QTest::newRow("version") << "--version";
}

void TestCliFaults::onlyTheSheetLoadsQtGui()
{
    QFETCH(QString, arguments);
    const QSet<QString> loaded = librariesLoaded(arguments);
    QVERIFY2(loaded.contains(m_qtCore), "the loader's log names what is loaded");
    // The progress commands must also show the SQLite driver, which makes sure that libraries
    // opened while running are in the log too.
    if (arguments.startsWith("progress"))
        QVERIFY2(
            std::any_of(loaded.begin(), loaded.end(), [](const QString &path) { return path.contains("qsqlite"); }),
            "the SQLite driver is loaded");
    // Any library in both sets is a graphical one loaded by a command other than the sheet. The
    // list is sorted so the failure message is stable.
    QStringList wrong = (loaded & m_guiOnly).values();
    wrong.sort();
    QVERIFY2(wrong.isEmpty(), qPrintable("loaded for the graphical part of Qt: " + wrong.join(", ")));
}

QTEST_GUILESS_MAIN(TestCliFaults)
#include "tst_clifaults.moc"
