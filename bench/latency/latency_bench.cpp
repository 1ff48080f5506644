// The latency of every interaction of the main window: each run drives a new
// window in a process of its own (offscreen, its settings in a folder made for
// the run), 9 runs for the median wall time; then, where valgrind is
// installed, one more run under callgrind counts each interaction's
// instructions. Writes `name,instructions,ms` a line to latency.csv, in the
// folder given or the current one, and prints the figures beside the goals.
// Paints are requested without the platform's idle wait
// (QT_QPA_UPDATE_IDLE_TIME=0), so the time to a painted frame is the work alone.

#include "Interactions.h"
#include "Stopwatch.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Nine runs; the median is the fifth of the sorted times.
constexpr int kRuns = 9;
// Goals for each interaction: 16.7 ms and 150 million instructions. The printing module's first
// load is allowed 30 ms instead. The 500th scored round may take at most 1.2 times the first.
constexpr double kFrameMilliseconds = 16.7;
constexpr double kFrameInstructions = 150e6;
constexpr double kModuleMilliseconds = 30;
constexpr double kRoundGrowth = 1.2;
// The argument that marks a child process that runs the interactions once.
const QString kOnce = QStringLiteral("--once");

// The child's part: the interactions once, each `name<TAB>ms` a line in `out`.
int runOnce(int argc, char *argv[], const QString &out)
{
    QApplication app(argc, argv);
    QTemporaryDir scratch;
    // Settings go to the scratch folder, which is removed when runOnce returns.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
    Stopwatch stopwatch;
    // A failed run returns 1 before any file is written, and the parent counts the run as failed.
    if (!runInteractions(
            {QStringLiteral(HALVEX_PROGRAM_FOLDER), QStringLiteral(HALVEX_PRINTING_MODULE_PATH), scratch.path()},
            stopwatch))
        return 1;
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return 1;
    QTextStream stream(&file);
    for (const Timing &timing : stopwatch.timings())
        stream << QString::fromStdString(timing.name) << '\t' << timing.milliseconds << '\n';
    return 0;
}

// The child runs offscreen, with no idle wait before paints and its settings in the given folder.
// Its standard output is discarded and its error stream forwarded. It is waited on with no time
// limit. Only a normal exit with code 0 counts as success; a crash or any other code is false.
bool runChild(const QString &program, QStringList arguments, const QString &settings)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_QPA_UPDATE_IDLE_TIME"), QStringLiteral("0"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settings);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardOutputFile(QProcess::nullDevice());
    child.start(program, arguments);
    return child.waitForFinished(-1) && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

// The interactions of a run, in order, with their times.
std::vector<std::pair<QString, double>> readRun(const QString &path)
{
    std::vector<std::pair<QString, double>> run;
    QFile file(path);
    // A file that cannot be opened gives an empty run. Each line splits at its first tab, and a
    // time that does not parse reads as 0.
    if (file.open(QIODevice::ReadOnly | QIODevice::Text))
        for (const QString &line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
            run.emplace_back(line.section('\t', 0, 0), line.section('\t', 1).toDouble());
    return run;
}

// Each interaction's instructions, from callgrind's dumps, one a client request.
std::map<QString, double> readDumps(const QString &folder)
{
    std::map<QString, double> counted;
    const QString trigger = QStringLiteral("desc: Trigger: Client Request: ");
    // Each named dump request writes a file of its own. The name comes from the client-request
    // trigger line. The count is the larger of the first figures on the totals and summary lines.
    // A dump triggered otherwise has no name and is skipped. A later file with the same name
    // replaces an earlier one.
    for (const QFileInfo &dump : QDir(folder).entryInfoList({QStringLiteral("callgrind.out.*")}, QDir::Files)) {
        QFile file(dump.filePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QString name;
        double total = 0;
        for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
            if (line.startsWith(trigger))
                name = line.mid(trigger.size());
            else if (line.startsWith(QLatin1String("totals: ")) || line.startsWith(QLatin1String("summary: ")))
                total = std::max(total, line.section(' ', 1, 1).toDouble());
        }
        if (!name.isEmpty())
            counted[name] = total;
    }
    return counted;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    // The upper of the two middle values for an even count. For nine values it is the fifth, so
    // sorted times 3, 4, 4, 5, 6, 7, 8, 9, 20 give 6. Callers pass at least one value.
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && QLatin1String(argv[1]) == kOnce)
        return runOnce(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    const QString outFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QTemporaryDir work;
    std::vector<QString> names;
    std::map<QString, std::vector<double>> times;
    for (int run = 0; run < kRuns; ++run) {
        // Each run has its own output file and settings folder, so no run reads settings another
        // run wrote.
        const QString out = work.filePath(QStringLiteral("run%1.tsv").arg(run));
        const QString settings = work.filePath(QStringLiteral("settings%1").arg(run));
        QDir().mkpath(settings);
        if (!runChild(self, {kOnce, out}, settings)) {
            std::fprintf(stderr, "latency_bench: run %d failed\n", run + 1);
            return 1;
        }
        // Names keep the first run's order. A name seen only in later runs gets times but is never
        // printed.
        for (const auto &[name, milliseconds] : readRun(out)) {
            if (times[name].empty() && run == 0)
                names.push_back(name);
            times[name].push_back(milliseconds);
        }
    }

    std::map<QString, double> instructions;
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty()) {
        std::printf("latency: valgrind is not installed; instructions are not measured\n");
    } else {
        QDir().mkpath(work.filePath(QStringLiteral("settings-callgrind")));
        // With collection and instrumentation off at the start, only the spans between the
        // counting macros are counted. The times this run writes are not used.
        if (!runChild(valgrind,
                      {QStringLiteral("--quiet"), QStringLiteral("--tool=callgrind"),
                       QStringLiteral("--collect-atstart=no"), QStringLiteral("--instr-atstart=no"),
                       QStringLiteral("--callgrind-out-file=") + work.filePath(QStringLiteral("callgrind.out")), self,
                       kOnce, work.filePath(QStringLiteral("callgrind.tsv"))},
                      work.filePath(QStringLiteral("settings-callgrind")))) {
            std::fprintf(stderr, "latency_bench: the run under callgrind failed\n");
            return 1;
        }
        instructions = readDumps(work.path());
    }

    QFile csv(QDir(outFolder).filePath(QStringLiteral("latency.csv")));
    if (!csv.open(QIODevice::WriteOnly | QIODevice::Text)) {
        std::fprintf(stderr, "latency_bench: cannot write %s\n", qPrintable(csv.fileName()));
        return 1;
    }
    QTextStream stream(&csv);
    std::printf("latency of each interaction, median of %d runs (offscreen), to the end of its last event, paints "
                "included; goal %.1f ms and %.0f M instructions (the printing module's first load %.0f ms):\n",
                kRuns, kFrameMilliseconds, kFrameInstructions / 1e6, kModuleMilliseconds);
    for (const QString &name : names) {
        const double milliseconds = median(times[name]);
        const auto counted = instructions.find(name);
        const bool isCounted = counted != instructions.end();
        const double count = isCounted ? counted->second : 0;
        const QString millions = isCounted ? QString::number(count / 1e6, 'f', 1) : QStringLiteral("-");
        // CSV row: name, instructions (empty when not counted), then the median milliseconds to
        // two places.
        stream << name << ',' << (isCounted ? QString::number(count, 'f', 0) : QString()) << ','
               << QString::number(milliseconds, 'f', 2) << '\n';
        // An uncounted interaction has a count of 0, so only its time is judged. For example, 12
        // ms with 90 million instructions is "ok"; 40 ms for the printing module's first load is
        // "OVER".
        const double timeGoal =
            name.contains(QLatin1String("loads the printing module")) ? kModuleMilliseconds : kFrameMilliseconds;
        const bool met = milliseconds <= timeGoal && count <= kFrameInstructions;
        std::printf("  %-50s %9s M %8.2f ms  %s\n", qPrintable(name), qPrintable(millions), milliseconds,
                    met ? "ok" : "OVER");
    }
    const QString first = QStringLiteral("scored round at answer 1");
    const QString last = QStringLiteral("scored round at answer 500");
    if (times.count(first) && times.count(last)) {
        // For example, medians of 1.8 ms and 1.5 ms give 1.20x, just within the 1.2x goal.
        const double timeRatio = median(times[last]) / median(times[first]);
        std::printf("  scored round at answer 500 against answer 1: %.2fx the time", timeRatio);
        if (instructions.count(first) && instructions.count(last))
            std::printf(", %.2fx the instructions", instructions[last] / instructions[first]);
        std::printf(" (goal %.1fx)\n", kRoundGrowth);
    }
    std::printf("written to %s\n", qPrintable(csv.fileName()));
    return 0;
}
