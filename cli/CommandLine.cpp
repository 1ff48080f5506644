/*
 * Parses the halvex-cli command line and runs one of six commands: assess, explain, generate,
 * sheet, export and progress. dispatch reads only the command name and the global help and version
 * options. It then hands the rest of the arguments, with the program name put back in front, to
 * that command's runner, which builds its own QCommandLineParser, turns each option into a typed
 * value and calls the command's engine. Every usage or input problem is thrown as a CommandFailure
 * carrying its message. runCommandLine catches it, or a WriteFailure, prints one line on the error
 * stream and returns ExitFailure; otherwise it flushes the output and returns the command's
 * status.
 */
#include "cli/CommandLine.h"

#include "cli/ArgumentText.h"
#include "cli/AssessCommand.h"
#include "cli/ExportCommand.h"
#include "cli/GenerateCommand.h"
#include "cli/HelpText.h"
#include "cli/ProgressCommand.h"
#include "cli/SheetModuleLoader.h"
#include "csv/StreamFailures.h"
#include "engine/AnionGap.h"
#include "engine/Presentation.h"
#include "engine/SampleGenerator.h"
#include "language/Language.h"
#include "language/OwnTexts.h"
#include "progress/ProgressNoticeText.h"
#include "progress/sqlite/SqliteProgressStore.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <system_error>

namespace halvex::cli {
namespace {

// Upper bound for generate's --count, checked by integerFrom together with a lower bound of 1.
constexpr long long kMaxCount = 100'000'000;
// Upper bound for sheet's --count: one sheet lists at most this many blood gases with their
// answers.
constexpr long long kMaxSheetRows = 1000;

// What ends a command with exit status 2: a usage error, or input or output that failed.
struct CommandFailure {
    // The whole message that runCommandLine prints after the "halvex-cli: " prefix; it holds no
    // trailing newline, which the printing side adds.
    QString reason;
};

// Writes the text's UTF-8 bytes without flushing and without checking the stream; errors on out
// surface when runCommandLine flushes it.
void print(std::ostream &stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    stream.write(bytes.constData(), bytes.size());
}

QString programName(const QStringList &arguments)
{
    // The first argument is the program as invoked. It names the program in dispatch's help and is
    // put back in front of each command's arguments; an empty list still yields a name.
    return arguments.isEmpty() ? QStringLiteral("halvex-cli") : arguments.first();
}

// "mmHg" or "kPa" in any capitalisation.
PressureUnit unitsFrom(const QString &text)
{
    // Upper-casing first makes "kpa", "KPA" and "kPa" the same text, and that one upper-cased
    // spelling is what pressureUnitNamed receives.
    const std::string upper = text.toUpper().toStdString();
    if (upper != kUnitsMmHg && upper != kUnitsKpa)
        throw CommandFailure{QStringLiteral("--units must be mmHg or kPa, not \"%1\"").arg(text)};
    return pressureUnitNamed(upper);
}

// "English" or "French" in any capitalisation, as the catalogue's language keys.
std::string languageFrom(const QString &text)
{
    // The returned key is the upper-cased text, so "french" and "French" yield the same key for
    // the later text lookups.
    const std::string upper = text.toUpper().toStdString();
    if (upper != kLanguageEnglish && upper != kLanguageFrench)
        throw CommandFailure{QStringLiteral("--language must be English or French, not \"%1\"").arg(text)};
    return upper;
}

// "a4" or "letter" in any capitalisation; without the option the locale's paper.
SheetPaper paperFrom(const std::optional<QString> &text)
{
    // Without --paper the choice is left to the sheet module through SheetPaper::Locale.
    if (!text)
        return SheetPaper::Locale;
    const QString lower = text->toLower();
    if (lower == QLatin1String("a4"))
        return SheetPaper::A4;
    if (lower == QLatin1String("letter"))
        return SheetPaper::Letter;
    throw CommandFailure{QStringLiteral("--paper must be a4 or letter, not \"%1\"").arg(*text)};
}

long long integerFrom(const QString &option, const QString &text, long long lowest, long long highest)
{
    // toLongLong clears ok for empty text, text that is not a whole number and a value beyond long
    // long, so all three get the same message as an out-of-range number. Both bounds are
    // inclusive: --count 0 against a lowest of 1 throws "--count must be a whole number from 1 to
    // 100000000, not "0"".
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    if (!ok || value < lowest || value > highest)
        throw CommandFailure{QStringLiteral("--%1 must be a whole number from %2 to %3, not \"%4\"")
                                 .arg(option)
                                 .arg(lowest)
                                 .arg(highest)
                                 .arg(text)};
    return value;
}

QCommandLineOption unitsOption()
{
    // The default "mmHg" is parsed by unitsFrom like typed text. Commands that read rows learn
    // separately, through isSet, whether the option was actually given.
    return {QStringLiteral("units"), QStringLiteral("Unit of PaCO2 and PaO2: mmHg (default) or kPa."),
            QStringLiteral("unit"), QStringLiteral("mmHg")};
}

QCommandLineOption languageOption()
{
    // The default is already in the upper-cased form that languageFrom returns.
    return {QStringLiteral("language"), QStringLiteral("Language of the texts: English (default) or French."),
            QStringLiteral("name"), QStringLiteral("ENGLISH")};
}

QCommandLineOption explainOption()
{
    // A flag with no value; each command that offers it reads it with isSet.
    return {QStringLiteral("explain"),
            QStringLiteral("Also say why: for assess the reasoning's summary and the "
                           "teaching figures, for sheet a reason and the oxygenation grade under each answer.")};
}

QCommandLineOption realisticOption()
{
    // A flag shared by generate, sheet and export, each passing isSet of it into its draw options.
    return {QStringLiteral("realistic"),
            QStringLiteral("Realistic cases: values that fit together (Henderson-Hasselbalch) and a PaO2 no "
                           "higher than the alveolar PAO2; a variant whose ranges hold none (5, 10, 14, 25 and 29) "
                           "is replaced by the other variant of its category.")};
}

QCommandLineOption albuminUnitOption()
{
    // Like --units, its default is parsed by albuminUnitFrom whether or not the option was typed.
    return {QStringLiteral("albumin-unit"), QStringLiteral("Unit of the albumin read: g/L (default) or g/dL."),
            QStringLiteral("unit"), QStringLiteral("g/L")};
}

// "g/L" or "g/dL" in any capitalisation.
AlbuminUnit albuminUnitFrom(const QString &text)
{
    // The text is passed as given, not case-folded here; which spellings are accepted is up to
    // albuminUnitNamed.
    const std::optional<AlbuminUnit> unit = albuminUnitNamed(text.toStdString());
    if (!unit)
        throw CommandFailure{QStringLiteral("--albumin-unit must be g/L or g/dL, not \"%1\"").arg(text)};
    return *unit;
}

QCommandLineOption separatorOption()
{
    // No default value is declared, so separatorFrom can tell an absent option from a given one
    // and leave the choice to the reader.
    return {QStringLiteral("separator"),
            QStringLiteral("Separator of the fields read and written: , or ; (with decimal commas, as French "
                           "spreadsheets save CSV). By default a comma, or a semicolon when the header is written "
                           "with them."),
            QStringLiteral("char")};
}

// The separator asked for, if any: a comma or a semicolon.
std::optional<char> separatorFrom(const QCommandLineParser &parser, const QCommandLineOption &separator)
{
    // Returning no value rather than a comma lets the rows' header decide, as the option's help
    // describes.
    if (!parser.isSet(separator))
        return std::nullopt;
    const QString text = parser.value(separator);
    if (text != QLatin1String(",") && text != QLatin1String(";"))
        throw CommandFailure{QStringLiteral("--separator must be , or ;, not \"%1\"").arg(text)};
    // The text was checked to be exactly one of two ASCII characters, so its first character
    // converts to Latin-1 unchanged.
    return text.front().toLatin1();
}

QCommandLineOption seedOption()
{
    return {QStringLiteral("seed"), QStringLiteral("Seed the draws with s, s+1, s+2, ... instead of the clock."),
            QStringLiteral("s")};
}

// The seeds the option asks for, or the clock's when it is not given.
SeedSource seedsFrom(const QCommandLineParser &parser, const QCommandLineOption &seed)
{
    // Without --seed, clockSeed is handed over as the source itself, not called here, so the draws
    // take their seeds from the clock when they run.
    if (!parser.isSet(seed))
        return clockSeed;
    // The range 0 to the largest std::uint32_t makes the narrowing cast exact. For example, --seed
    // 7 gives the draws 7, 8, 9 and so on.
    return countingSeeds(static_cast<std::uint32_t>(
        integerFrom(QStringLiteral("seed"), parser.value(seed), 0, std::numeric_limits<std::uint32_t>::max())));
}

// The parser's help, its description wrapped as the options' are.
void printHelp(QCommandLineParser &parser, std::ostream &out)
{
    // This changes the parser's stored description, so it is done only on the way to printing
    // help.
    parser.setApplicationDescription(wrappedHelp(parser.applicationDescription()));
    print(out, parser.helpText());
}

// Parses a command's own arguments (the program name, the command, then its
// options and arguments); returns true when it asked for help. The command
// stays out of the parser's positional arguments.
bool parseCommand(QCommandLineParser &parser, const QStringList &arguments, std::ostream &out)
{
    // Adding the help option here gives every command -h and --help without each runner declaring
    // it. parse, unlike process, neither prints nor exits, so a bad option becomes a
    // CommandFailure with Qt's error text.
    const QCommandLineOption help = parser.addHelpOption();
    if (!parser.parse(arguments))
        throw CommandFailure{parser.errorText()};
    // Help is checked before any option is validated, so --help next to a bad --count still prints
    // the help and succeeds.
    if (parser.isSet(help)) {
        printHelp(parser, out);
        return true;
    }
    return false;
}

// Runs a command that reads rows on what `input` holds; a read error names the input.
template <typename Run>
int readNamed(std::istream &input, const QString &name, Run run)
{
    // Only the two reading failures are translated here; a WriteFailure passes through to
    // runCommandLine unchanged.
    try {
        return run(input);
    } catch (const ReadFailure &) {
        // Names the file, or "standard input", so the user knows which source failed; the rows
        // read before the error have already been written.
        throw CommandFailure{QStringLiteral("error while reading %1; the rows before it were written").arg(name)};
    } catch (const HeaderConflict &conflict) {
        // The header conflict's own text becomes the whole message.
        throw CommandFailure{QString::fromStdString(conflict.reason)};
    }
}

QStringList operandsOf(const QCommandLineParser &parser)
{
    // The first positional argument is the command name, put there by dispatch and declared by
    // each runner, so it is dropped to leave only the operands.
    return parser.positionalArguments().mid(1);
}

// Runs a command that reads rows on its one file, or on standard input when none
// is named or the file is "-", as Unix tools read it.
template <typename Run>
int readFileOrInput(const QString &command, const QStringList &files, std::istream &in, Run run)
{
    // Extra operands are refused before anything is opened; "assess a.csv b.csv" ends with "assess
    // reads one file, not 2".
    if (files.size() > 1)
        throw CommandFailure{QStringLiteral("%1 reads one file, not %2").arg(command).arg(files.size())};
    if (files.isEmpty() || files.first() == QLatin1String("-"))
        return readNamed(in, QStringLiteral("standard input"), run);

    const std::filesystem::path path = argumentBytes(files.first());
    std::error_code error;
    // The error_code overload keeps is_directory from throwing. A path that cannot be examined
    // falls through to the open below, which reports its own error.
    if (std::filesystem::is_directory(path, error))
        throw CommandFailure{QStringLiteral("cannot read %1: it is a directory").arg(files.first())};
    // Binary mode hands the reader the bytes as stored, line endings included.
    std::ifstream file(path, std::ios::binary);
    // The reason shown is the system message for errno as the failed open left it, such as a
    // missing file or a denied permission.
    if (!file)
        throw CommandFailure{QStringLiteral("cannot read %1: %2")
                                 .arg(files.first(), QString::fromStdString(std::generic_category().message(errno)))};
    return readNamed(file, files.first(), run);
}

void addFileArgument(QCommandLineParser &parser, const QString &command)
{
    // Declaring the command as the first positional argument puts it in the usage line; operandsOf
    // drops it again.
    parser.addPositionalArgument(command, QString(), command);
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("CSV file to read (default, or -: standard input)."),
                                 QStringLiteral("[file]"));
}

int runAssessCommand(const QStringList &arguments, std::istream &in, std::ostream &out)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Assesses blood gases read as CSV rows pH,PaCO2,PaO2,HCO3,FiO2,Age (then optionally Na,Cl,Albumin) "
        "and writes one CSV row per input row with the assessment the window would show, after the values "
        "read (Na, Cl and Albumin among them when the rows hold them). A first row naming the columns is a "
        "header: the values are then read from the columns it names, any others left aside; PaCO2_kPa and "
        "PaO2_kPa (or _mmHg) name the pressures' unit, in which they are read and written. A header written "
        "with semicolons, or --separator ';', reads fields separated by semicolons with decimal commas, as "
        "French spreadsheets save CSV, and writes them so. With --explain, the anion gap's columns follow "
        "the reasoning's."));
    const QCommandLineOption units = unitsOption();
    const QCommandLineOption language = languageOption();
    const QCommandLineOption explain = explainOption();
    const QCommandLineOption albuminUnit = albuminUnitOption();
    const QCommandLineOption separator = separatorOption();
    parser.addOptions({units, language, explain, albuminUnit, separator});
    addFileArgument(parser, QStringLiteral("assess"));
    if (parseCommand(parser, arguments, out))
        return ExitOk;

    AssessOptions options;
    // Sets the unit and the language together through the options' Presentation base; the rest of
    // the options are filled below.
    static_cast<Presentation &>(options) = {unitsFrom(parser.value(units)), languageFrom(parser.value(language))};
    options.albuminUnit = albuminUnitFrom(parser.value(albuminUnit));
    // The unit above is set even without --units, from its default; this flag is what says it was
    // typed.
    options.unitGiven = parser.isSet(units);
    options.separator = separatorFrom(parser, separator);
    options.explain = parser.isSet(explain);
    // The lambda captures out and options by reference; both outlive it because readFileOrInput
    // calls it before returning.
    return readFileOrInput(QStringLiteral("assess"), operandsOf(parser), in,
                           [&](std::istream &input) { return runAssess(input, out, options); });
}

int runExplainCommand(const QStringList &arguments, std::istream &in, std::ostream &out)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Explains blood gases read as assess reads them: for each row, the whole explanation the window "
        "shows, steps then teaching notes, as plain text, in the unit the header names if it names one; "
        "each block starts with the row's values as a CSV record, and the blocks are separated by a blank "
        "line."));
    const QCommandLineOption units = unitsOption();
    const QCommandLineOption language = languageOption();
    const QCommandLineOption albuminUnit = albuminUnitOption();
    const QCommandLineOption separator = separatorOption();
    parser.addOptions({units, language, albuminUnit, separator});
    addFileArgument(parser, QStringLiteral("explain"));
    if (parseCommand(parser, arguments, out))
        return ExitOk;

    ReadOptions options;
    // Same reading options as assess, minus --explain, so both commands read rows alike.
    static_cast<Presentation &>(options) = {unitsFrom(parser.value(units)), languageFrom(parser.value(language))};
    options.albuminUnit = albuminUnitFrom(parser.value(albuminUnit));
    options.unitGiven = parser.isSet(units);
    options.separator = separatorFrom(parser, separator);
    return readFileOrInput(QStringLiteral("explain"), operandsOf(parser), in,
                           [&](std::istream &input) { return runExplain(input, out, options); });
}

int runGenerateCommand(const QStringList &arguments, std::ostream &out)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes random blood gases as CSV rows variant,category_code,category,pH,PaCO2,PaO2,HCO3,FiO2,Age. "
        "Without --variant or --category each case is drawn as teacher mode draws it: a variant from 1 to 28, "
        "its values anywhere in its ranges (variant 29 comes only with --variant 29 or --category 14). With "
        "--realistic the values fit together and variants 5, 10, 14, 25 and 29 are replaced by the other "
        "variant of their category; --electrolytes adds Na, Cl and albumin to the same blood gases."));
    const QCommandLineOption electrolytes(
        QStringLiteral("electrolytes"),
        QStringLiteral("Also Na, Cl (mEq/L) and albumin (g/L) that fit each case: for a metabolic acidosis "
                       "each reading its HCO3 allows with equal chance (a normal-gap or a high-gap acidosis, "
                       "both, or a high-gap acidosis with an alkalosis), a normal gap otherwise."));
    const QCommandLineOption count(QStringLiteral("count"), QStringLiteral("Number of samples (default 1)."),
                                   QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption variant(QStringLiteral("variant"), QStringLiteral("Generate this variant, 1 to 29."),
                                     QStringLiteral("v"));
    const QCommandLineOption category(QStringLiteral("category"),
                                      QStringLiteral("Draw one of this category's variants, code 0 to 14."),
                                      QStringLiteral("code"));
    const QCommandLineOption seed = seedOption();
    const QCommandLineOption units = unitsOption();
    const QCommandLineOption realistic = realisticOption();
    const QCommandLineOption language = languageOption();
    parser.addOptions({count, variant, category, seed, units, language, realistic, electrolytes});
    parser.addPositionalArgument(QStringLiteral("generate"), QString(), QStringLiteral("generate"));
    if (parseCommand(parser, arguments, out))
        return ExitOk;

    // generate writes only to standard output, so any operand is refused, naming the first one.
    if (const QStringList operands = operandsOf(parser); !operands.isEmpty())
        throw CommandFailure{QStringLiteral("generate takes no file, found \"%1\"").arg(operands.first())};
    // Both options choose what is drawn, so giving both is a usage error rather than one
    // overriding the other.
    if (parser.isSet(variant) && parser.isSet(category))
        throw CommandFailure{QStringLiteral("--variant and --category cannot be given together")};

    GenerateOptions options;
    // The count is always read, from its default "1" when not given; for example, --count
    // 500000000 exceeds kMaxCount and is refused.
    options.count = integerFrom(QStringLiteral("count"), parser.value(count), 1, kMaxCount);
    // Left unset, the draw's variant and category keep their defaults and the draw picks as the
    // description says.
    if (parser.isSet(variant))
        options.draw.variant = static_cast<int>(
            integerFrom(QStringLiteral("variant"), parser.value(variant), kFirstVariant, kLastVariant));
    // The code is checked against 0 to kCategoryCount - 1 before categoryFromCode turns it into a
    // category.
    if (parser.isSet(category))
        options.draw.category = categoryFromCode(
            static_cast<int>(integerFrom(QStringLiteral("category"), parser.value(category), 0, kCategoryCount - 1)));
    options.seeds = seedsFrom(parser, seed);
    options.units = unitsFrom(parser.value(units));
    options.language = languageFrom(parser.value(language));
    options.draw.realistic = parser.isSet(realistic);
    options.draw.electrolytes = parser.isSet(electrolytes);
    // Writes to out; a failure to write surfaces at the latest when runCommandLine flushes out.
    runGenerate(out, options);
    return ExitOk;
}

int runSheetCommand(const QStringList &arguments, std::ostream &out)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Writes an exercise sheet as PDF: a listing of random blood gases with an empty answer "
                       "column, then, from a new page, their answers - the same sheet the window prints. The "
                       "blood gases are drawn as teacher mode draws them: a variant from 1 to 28, its values "
                       "anywhere in its ranges. With --realistic the values fit together and variants 5, 10, 14 "
                       "and 25 are replaced by the other variant of their category; --electrolytes adds Na, Cl "
                       "and albumin to the same blood gases."));
    const QCommandLineOption count(QStringLiteral("count"), QStringLiteral("Number of blood gases, 1 to 1000."),
                                   QStringLiteral("n"));
    const QCommandLineOption output(QStringLiteral("out"), QStringLiteral("The PDF file to write."),
                                    QStringLiteral("file"));
    const QCommandLineOption language = languageOption();
    const QCommandLineOption seed = seedOption();
    const QCommandLineOption units = unitsOption();
    const QCommandLineOption explain = explainOption();
    const QCommandLineOption electrolytes(
        QStringLiteral("electrolytes"),
        QStringLiteral("Also Na, Cl and albumin (g/L) that fit each blood gas, and its anion gap in the answers."));
    const QCommandLineOption realistic = realisticOption();
    const QCommandLineOption paper(
        QStringLiteral("paper"),
        QStringLiteral("Paper size: a4 or letter (default: the locale's, Letter in the US and Canada, A4 elsewhere)."),
        QStringLiteral("size"));
    parser.addOptions({count, output, units, language, seed, explain, electrolytes, realistic, paper});
    parser.addPositionalArgument(QStringLiteral("sheet"), QString(), QStringLiteral("sheet"));
    if (parseCommand(parser, arguments, out))
        return ExitOk;

    if (const QStringList operands = operandsOf(parser); !operands.isEmpty())
        throw CommandFailure{QStringLiteral("sheet takes its file with --out, found \"%1\"").arg(operands.first())};
    // Both options are required here, unlike generate's --count, which has a default.
    if (!parser.isSet(count) || !parser.isSet(output))
        throw CommandFailure{QStringLiteral("sheet needs --count and --out")};
    // The cast to int is exact, because the value is at most kMaxSheetRows.
    const int rows = static_cast<int>(integerFrom(QStringLiteral("count"), parser.value(count), 1, kMaxSheetRows));
    // The target stays a QString for the sheet module; the check below compares the argument's
    // bytes with its UTF-8 form.
    const QString target = parser.value(output);
    // Qt opens files by their UTF-8 names only.
    if (argumentBytes(target) != target.toStdString())
        throw CommandFailure{QStringLiteral("--out needs a file name in UTF-8")};
    // Designated initializers must follow SheetRequest's member order. Every option is checked
    // here, before the module is loaded, so a usage error is reported whether or not the module is
    // present.
    const SheetRequest request{
        .rows = rows,
        .presentation = {unitsFrom(parser.value(units)), languageFrom(parser.value(language))},
        .explained = parser.isSet(explain),
        .electrolytes = parser.isSet(electrolytes),
        .realistic = parser.isSet(realistic),
        .paper = paperFrom(parser.isSet(paper) ? std::optional(parser.value(paper)) : std::nullopt),
        .seeds = seedsFrom(parser, seed),
        .target = target,
    };
    // The PDF writer sits in a module loaded at run time; its path is taken first so a failure
    // message can name it.
    const QString modulePath = sheetModulePath();
    const LoadedSheetModule module = loadSheetModule(modulePath);
    // A module without a write function is reported in the chosen language, with its path and the
    // loader's own failure text.
    if (!module.write)
        throw CommandFailure{QString::fromUtf8(ownText(OwnText::SheetModuleMissing, request.presentation.language))
                                 .arg(modulePath, module.failure)};
    // write reports success through its bool and fills failure when it returns false; that text
    // becomes the whole message.
    if (QString failure; !module.write(request, failure))
        throw CommandFailure{failure};
    return ExitOk;
}

// One of the names of an option's choices, in any capitalisation.
template <typename Choice>
Choice choiceFrom(const QString &option, const QString &text,
                  std::initializer_list<std::pair<QLatin1String, Choice>> choices)
{
    // Names are collected only as choices fail to match, so when none matches they form the full
    // list in the given order. For example, --format xml gives "--format must be moodle or gift,
    // not "xml"". The first case-insensitive match wins.
    QStringList names;
    for (const auto &[name, choice] : choices) {
        if (text.compare(name, Qt::CaseInsensitive) == 0)
            return choice;
        names << name;
    }
    throw CommandFailure{
        QStringLiteral("--%1 must be %2, not \"%3\"").arg(option, names.join(QStringLiteral(" or ")), text)};
}

int runExportCommand(const QStringList &arguments, std::ostream &out)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Writes a question bank for a learning platform (Moodle, and those that read its formats): generated "
        "blood gases, the same cases generate draws from the same seed, each as one single-choice question on "
        "its acid/base category, or with --answers components as a multiple-answer question on its primary "
        "disorders and, where there is one to judge, a single-choice question on its compensation. Each "
        "category's questions are in a category of their own, $course$/Halvex/<category>. With --explain each "
        "question's feedback is the case's explanation, step by step. The file is written whole or not at all."));
    const QCommandLineOption format(QStringLiteral("format"), QStringLiteral("moodle (Moodle XML) or gift."),
                                    QStringLiteral("name"));
    const QCommandLineOption count(QStringLiteral("count"),
                                   QStringLiteral("Number of cases, 1 to %1.").arg(kMaxQuestionCases),
                                   QStringLiteral("n"));
    const QCommandLineOption output(QStringLiteral("out"), QStringLiteral("The file to write."),
                                    QStringLiteral("file"));
    const QCommandLineOption answers(
        QStringLiteral("answers"),
        QStringLiteral("category (default): one question a case on its category; components: its disorders, then "
                       "its compensation."),
        QStringLiteral("style"), QStringLiteral("category"));
    const QCommandLineOption explain(
        QStringLiteral("explain"),
        QStringLiteral("Each case's explanation, step by step, as the general feedback of its questions."));
    const QCommandLineOption electrolytes(
        QStringLiteral("electrolytes"),
        QStringLiteral("Also Na, Cl (mEq/L) and albumin (g/L) that fit each case, as generate draws them."));
    const QCommandLineOption seed = seedOption();
    const QCommandLineOption units = unitsOption();
    const QCommandLineOption language = languageOption();
    const QCommandLineOption realistic = realisticOption();
    parser.addOptions({format, count, output, seed, units, language, realistic, electrolytes, answers, explain});
    parser.addPositionalArgument(QStringLiteral("export"), QString(), QStringLiteral("export"));
    if (parseCommand(parser, arguments, out))
        return ExitOk;

    // export writes only to the file given with --out, so a bare operand is refused, naming the
    // first one.
    if (const QStringList operands = operandsOf(parser); !operands.isEmpty())
        throw CommandFailure{QStringLiteral("export takes its file with --out, found \"%1\"").arg(operands.first())};
    // --answers has a default and needs no check here; these three have none.
    if (!parser.isSet(format) || !parser.isSet(count) || !parser.isSet(output))
        throw CommandFailure{QStringLiteral("export needs --format, --count and --out")};
    const QString target = parser.value(output);
    // Qt opens files by their UTF-8 names only.
    if (argumentBytes(target) != target.toStdString())
        throw CommandFailure{QStringLiteral("--out needs a file name in UTF-8")};
    // Unlike generate and sheet, the bank takes one seed: the typed --seed, or a single value
    // taken from clockSeed() now, rather than a seed source.
    const ExportRequest request{
        .bank = {.count =
                     static_cast<int>(integerFrom(QStringLiteral("count"), parser.value(count), 1, kMaxQuestionCases)),
                 .seed = parser.isSet(seed) ? static_cast<std::uint32_t>(integerFrom(
                             QStringLiteral("seed"), parser.value(seed), 0, std::numeric_limits<std::uint32_t>::max()))
                                            : clockSeed(),
                 .presentation = {unitsFrom(parser.value(units)), languageFrom(parser.value(language))},
                 .answers = choiceFrom<AnswerStyle>(QStringLiteral("answers"), parser.value(answers),
                                                    {{QLatin1String("category"), AnswerStyle::Category},
                                                     {QLatin1String("components"), AnswerStyle::Components}}),
                 .realistic = parser.isSet(realistic),
                 .electrolytes = parser.isSet(electrolytes),
                 .explain = parser.isSet(explain)},
        .format = choiceFrom<QuestionFormat>(
            QStringLiteral("format"), parser.value(format),
            {{QLatin1String("moodle"), QuestionFormat::MoodleXml}, {QLatin1String("gift"), QuestionFormat::Gift}}),
        .target = target,
    };
    // runExport returns a failure text, or nothing on success; the message names the target, in
    // the chosen language.
    if (const std::optional<QString> failure = runExport(request))
        throw CommandFailure{
            QString::fromUtf8(ownText(OwnText::CannotWrite, request.bank.presentation.language)).arg(target, *failure)};
    return ExitOk;
}

// Says on `err` what the store has to say, in the language.
void printNotices(ProgressStore &store, std::ostream &err, const std::string &language)
{
    // Each notice becomes its own line on err, with the program's prefix, in the chosen language.
    for (const ProgressNotice &notice : store.takeNotices())
        print(err,
              QStringLiteral("halvex-cli: %1\n").arg(QString::fromStdString(progressNoticeText(notice, language))));
}

int runProgressCommand(const QStringList &arguments, std::istream &in, std::ostream &out, std::ostream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Reads and adds to the progress history, the SQLite file the window keeps its scored answers in. export "
        "writes every answer as CSV, the oldest first: answered_at (UTC) then a saved review's columns. due writes "
        "the missed cases due again now, as CSV: the values in the unit of --units, their box (1, 2 or 3: due "
        "again 1, 3 or 7 days after their last answer) and when they were due. import adds the rows of a saved "
        "review (CSV with its header, either unit, either language) as answers scored now, and writes a row for "
        "each: recorded or invalid, and why. A file that is no database is moved aside and a new one started; "
        "one written by a newer version is only read."));
    const QCommandLineOption database(QStringLiteral("db"), QStringLiteral("The history's file (required)."),
                                      QStringLiteral("file"));
    const QCommandLineOption units = unitsOption();
    const QCommandLineOption language = languageOption();
    parser.addOptions({database, units, language});
    parser.addPositionalArgument(QStringLiteral("progress"), QString(), QStringLiteral("progress"));
    parser.addPositionalArgument(QStringLiteral("action"), QStringLiteral("export, due or import."),
                                 QStringLiteral("export|due|import"));
    parser.addPositionalArgument(QStringLiteral("file"),
                                 QStringLiteral("For import: the review's CSV (default, or -: standard input)."),
                                 QStringLiteral("[file]"));
    if (parseCommand(parser, arguments, out))
        return ExitOk;

    // operandsOf has already dropped "progress"; the action is taken off the front, leaving only
    // import's optional file.
    QStringList operands = operandsOf(parser);
    if (operands.isEmpty())
        throw CommandFailure{QStringLiteral("progress needs export, due or import (see --help)")};
    const QString action = operands.takeFirst();
    // The action is matched exactly, so "Export" is refused, unlike the case-insensitive --units
    // and --language.
    if (action != QLatin1String("export") && action != QLatin1String("due") && action != QLatin1String("import"))
        throw CommandFailure{
            QStringLiteral("unknown progress action \"%1\": export, due or import (see --help)").arg(action)};
    // export and due read no file, so any operand left after them is refused; import's count is
    // checked by readFileOrInput.
    if (action != QLatin1String("import") && !operands.isEmpty())
        throw CommandFailure{QStringLiteral("progress %1 takes no file, found \"%2\"").arg(action, operands.first())};
    // --db has no default and every action needs it; it is checked after the action itself.
    if (!parser.isSet(database))
        throw CommandFailure{QStringLiteral("progress needs --db")};
    const Presentation presentation{unitsFrom(parser.value(units)), languageFrom(parser.value(language))};
    const QString path = parser.value(database);
    // Qt opens files by their UTF-8 names only.
    if (argumentBytes(path) != path.toStdString())
        throw CommandFailure{QStringLiteral("--db needs a file name in UTF-8")};

    // Opening the store may raise notices, such as a file moved aside. They are printed before the
    // open check, so a failed open comes with its explanation.
    SqliteProgressStore store(path);
    printNotices(store, err, presentation.language);
    // import must also be able to record; export and due only read, so a store that cannot record
    // is enough for them.
    if (!store.isOpen() || (action == QLatin1String("import") && !store.canRecord()))
        return ExitFailure;
    // One timestamp, floored to whole seconds, serves the whole command: due compares against it,
    // and import scores every row with it.
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    if (action == QLatin1String("export")) {
        runProgressExport(store, out, presentation.language);
        return ExitOk;
    }
    if (action == QLatin1String("due")) {
        runProgressDue(store, out, presentation, now);
        return ExitOk;
    }
    // import reads rows with the presentation's unit and language, and with whether --units was
    // typed.
    ReadOptions options;
    static_cast<Presentation &>(options) = presentation;
    options.unitGiven = parser.isSet(units);
    const int status = readFileOrInput(QStringLiteral("progress import"), operands, in, [&](std::istream &input) {
        return runProgressImport(store, input, out, options, now);
    });
    // Notices raised while importing are printed once the import returns; this line is reached
    // only on that path.
    printNotices(store, err, presentation.language);
    return status;
}

// Parses the program's arguments and runs the command they name.
int dispatch(const QStringList &arguments, std::istream &in, std::ostream &out, std::ostream &err)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Halvex command line: assesses blood gases and generates teaching cases in bulk, as CSV.\n\n"
                       "Commands:\n"
                       "  assess    assess blood gases read as CSV\n"
                       "  explain   explain blood gases read as CSV, step by step, as plain text\n"
                       "  generate  write random blood gases as CSV\n"
                       "  sheet     write an exercise sheet with its answers as PDF\n"
                       "  export    write a question bank for a learning platform, as Moodle XML or GIFT\n"
                       "  progress  read or add to the progress history: export, due or import\n\n"
                       "Run '%1 COMMAND --help' for a command's options.")
            .arg(programName(arguments)));
    // Everything from the first positional argument on is kept as positional, so a command's own
    // options, such as --count, reach its runner instead of failing here as unknown.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("assess, explain, generate, sheet, export or progress"),
                                 QStringLiteral("command [options]"));
    if (!parser.parse(arguments))
        throw CommandFailure{parser.errorText()};
    if (parser.isSet(help)) {
        printHelp(parser, out);
        return ExitOk;
    }
    if (parser.isSet(version)) {
        // The version is whatever the application set on QCoreApplication before calling
        // runCommandLine.
        print(out, QStringLiteral("halvex-cli %1\n").arg(QCoreApplication::applicationVersion()));
        return ExitOk;
    }
    // The list holds the command followed by everything after it.
    QStringList commandArguments = parser.positionalArguments();
    if (commandArguments.isEmpty())
        throw CommandFailure{
            QStringLiteral("missing command: assess, explain, generate, sheet, export or progress (see --help)")};
    const QString command = commandArguments.first();
    // With the program name back in front, each runner's parser sees a full command line: program,
    // command, then options and operands.
    commandArguments.prepend(programName(arguments));
    if (command == QLatin1String("assess"))
        return runAssessCommand(commandArguments, in, out);
    if (command == QLatin1String("explain"))
        return runExplainCommand(commandArguments, in, out);
    if (command == QLatin1String("generate"))
        return runGenerateCommand(commandArguments, out);
    if (command == QLatin1String("sheet"))
        return runSheetCommand(commandArguments, out);
    if (command == QLatin1String("export"))
        return runExportCommand(commandArguments, out);
    if (command == QLatin1String("progress"))
        return runProgressCommand(commandArguments, in, out, err);
    throw CommandFailure{
        QStringLiteral("unknown command \"%1\": assess, explain, generate, sheet, export or progress (see --help)")
            .arg(command)};
}

} // namespace

// Returns the command's status, or ExitFailure after one line on err for a CommandFailure or a
// WriteFailure; other exceptions are not caught here.
int runCommandLine(const QStringList &arguments, std::istream &in, std::ostream &out, std::ostream &err)
{
    try {
        // The flush after the command catches output the stream still held. If it fails, a
        // successful status still becomes ExitFailure.
        const int status = dispatch(arguments, in, out, err);
        // Whatever the command wrote must have reached its place.
        if (!out.flush())
            throw WriteFailure{};
        return status;
    } catch (const CommandFailure &failure) {
        print(err, QStringLiteral("halvex-cli: %1\n").arg(failure.reason));
    } catch (const WriteFailure &) {
        print(err, QStringLiteral("halvex-cli: cannot write the output\n"));
    }
    // err is flushed so the message appears even if the caller exits without flushing it.
    err.flush();
    return ExitFailure;
}

} // namespace halvex::cli
