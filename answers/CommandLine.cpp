/*
 * Turns the arguments of gsa-answers into Options, or into one error line, or into a request for
 * the usage text. ParseCommandLine works in two stages: a loop reads each option and its value and
 * notes which were given, then the checks after it decide which combinations are allowed. The
 * order of those checks matters, because assigning, checking and writing sheets each return as
 * soon as their own rules are met. VariantList and FormatOf do the parsing of variant lists and of
 * the output's extension. No file is opened here.
 */
#include "answers/CommandLine.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <optional>
#include <set>

#include "widgets/Languages.h"
#include "widgets/PrintableText.h"

namespace {

// "00" ... "99": exactly two ASCII digits.
std::optional<int> VariantNumber(const QString& text)
{
    // The range is compared directly so that digits of other scripts, which QChar::isDigit
    // accepts, are refused.
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (text.size() != 2 || !digit(text[0]) || !digit(text[1]))
        return std::nullopt;
    // "37" gives 3 * 10 + 7 = 37. With two digits the result is 0 to 99, so callers need no range
    // check.
    return (text[0].unicode() - '0') * 10 + (text[1].unicode() - '0');
}

// "10-19,23": variants and ascending ranges of them, in the order given,
// none twice; an error line for anything else.
std::optional<std::vector<int>> VariantList(const QString& text, QString& error)
{
    std::vector<int> variants;
    std::set<int> seen;
    // Splitting keeps empty items, so "10," yields an empty second item, which is refused below as
    // not being two digits.
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QStringList ends = item.split(QLatin1Char('-'));
        const std::optional<int> first = VariantNumber(ends.front());
        // A single variant is treated as a range from itself to itself: "23" runs from 23 to 23.
        // An item with more than one dash also gets first here and is refused by the size test
        // that follows.
        const std::optional<int> last = ends.size() == 2 ? VariantNumber(ends.back()) : first;
        if (ends.size() > 2 || !first || !last) {
            error = QCoreApplication::translate(
                "CommandLine", "--variant needs two digits 00-99 or a range NN-NN, not '%1'")
                        .arg(Printable(item));
            return std::nullopt;
        }
        // Equal ends are allowed, so "15-15" is the same as "15".
        if (*last < *first) {
            error
                = QCoreApplication::translate("CommandLine", "--variant range '%1' runs backwards")
                      .arg(Printable(item));
            return std::nullopt;
        }
        for (int v = *first; v <= *last; ++v) {
            // The set catches repeats across items as well: "10-19,15" adds 10 to 19 and then
            // fails at 15.
            if (!seen.insert(v).second) {
                // The two digits are put in separately to keep a leading zero: 7 is shown as "07".
                error = QCoreApplication::translate("CommandLine", "--variant names %1%2 twice")
                            .arg(v / 10)
                            .arg(v % 10);
                return std::nullopt;
            }
            variants.push_back(v);
        }
    }
    return variants;
}

// The format named by the file's last extension, whatever its case: "a.b.PDF" gives Pdf. Nothing
// comes back for an unknown extension or none, and comparing that with a format for inequality is
// true, so the .csv checks below refuse it too.
std::optional<OutputFormat> FormatOf(const QString& file)
{
    const QString suffix = QFileInfo(file).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return OutputFormat::Pdf;
    if (suffix == QLatin1String("png"))
        return OutputFormat::Png;
    if (suffix == QLatin1String("svg"))
        return OutputFormat::Svg;
    if (suffix == QLatin1String("json"))
        return OutputFormat::Json;
    if (suffix == QLatin1String("csv"))
        return OutputFormat::Csv;
    if (suffix == QLatin1String("dot"))
        return OutputFormat::Dot;
    return std::nullopt;
}

} // namespace

// The formats that hold drawn pages. --blank and --graphs are limited to them, because the others
// hold data and not a page.
bool DrawsSheets(OutputFormat format)
{
    return format == OutputFormat::Pdf || format == OutputFormat::Png
        || format == OutputFormat::Svg;
}

ParsedCommandLine ParseCommandLine(const QStringList& arguments)
{
    ParsedCommandLine parsed;
    Options& options = parsed.options;
    // Sets the error with a pointer to the help added and returns a copy of parsed, so every
    // "return fail(...)" leaves the parser at once. Options read before the fault are still in
    // that copy.
    const auto fail = [&](const QString& message) {
        parsed.error
            = message + QCoreApplication::translate("CommandLine", " (see gsa-answers --help)");
        return parsed;
    };
    // -o is entered as --output, so the two spellings count as one option. The checks after the
    // loop use both the names in this set and its size.
    std::set<QString> given; // options by their long name
    // Kept apart from given so that --lang does not change given.size(), which the --assign check
    // compares with 3.
    bool languageGiven = false; // --lang goes with every other option
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument.isEmpty())
            return fail(QCoreApplication::translate("CommandLine", "an empty argument"));
        if (argument == QLatin1String("--"))
            return fail(QCoreApplication::translate(
                "CommandLine", "'--' ends no options here: give FILE with -o"));
        QString name = argument;
        std::optional<QString> value;
        // Only the first '=' splits, and only after "--": "--output=a=b.csv" gives the file
        // "a=b.csv", while "-o=a.csv" stays whole and ends up as an unknown option.
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (argument.startsWith(QLatin1String("--")) && equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        // Gives the value joined with '=' if there is one, otherwise takes the next argument as it
        // stands, even one that starts with a dash. Taking it moves i forward, so each option must
        // call this no more than once or it would swallow a further argument.
        const auto takeValue = [&]() -> std::optional<QString> {
            if (value)
                return value;
            if (i + 1 < arguments.size())
                return arguments[++i];
            return std::nullopt;
        };
        // True the first time a name is entered and false after that. Callers pass the long name,
        // which is what later lookups in given expect.
        const auto once = [&](const QString& longName) { return given.insert(longName).second; };
        // Options that take no value require that none is joined: "--help=x" does not match here
        // and falls through to the unknown option error. Help does not end the loop either, so a
        // bad argument after it is still reported.
        if ((name == QLatin1String("-h") || name == QLatin1String("--help")) && !value) {
            options.help = true;
        } else if (name == QLatin1String("--version") && !value) {
            options.version = true;
        } else if (name == QLatin1String("-o") || name == QLatin1String("--output")) {
            if (!once(QStringLiteral("--output")))
                return fail(
                    QCoreApplication::translate("CommandLine", "option -o (--output) given twice"));
            const std::optional<QString> file = takeValue();
            if (!file || file->isEmpty())
                return fail(
                    QCoreApplication::translate("CommandLine", "option %1 needs a file name")
                        .arg(Printable(name)));
            options.output = *file;
        } else if (name == QLatin1String("--check")) {
            if (!once(name))
                return fail(
                    QCoreApplication::translate("CommandLine", "option --check given twice"));
            const std::optional<QString> file = takeValue();
            if (!file || file->isEmpty())
                return fail(
                    QCoreApplication::translate("CommandLine", "option --check needs a file name"));
            // Holds the first path only. Having it in the list is what lets the last branches of
            // this chain accept further plain arguments as paths.
            options.check << *file;
        } else if (name == QLatin1String("--assign") || name == QLatin1String("--salt")) {
            if (!once(name))
                return fail(
                    QCoreApplication::translate("CommandLine", "option %1 given twice").arg(name));
            const std::optional<QString> text = takeValue();
            if (!text || text->isEmpty()) {
                return fail(name == QLatin1String("--salt")
                        ? QCoreApplication::translate("CommandLine", "option --salt needs a word")
                        : QCoreApplication::translate(
                            "CommandLine", "option --assign needs a file name"));
            }
            (name == QLatin1String("--salt") ? options.salt : options.assign) = *text;
        } else if (name == QLatin1String("--roster")) {
            if (!once(name))
                return fail(
                    QCoreApplication::translate("CommandLine", "option --roster given twice"));
            const std::optional<QString> file = takeValue();
            if (!file || file->isEmpty())
                return fail(QCoreApplication::translate(
                    "CommandLine", "option --roster needs a file name"));
            options.roster = *file;
        } else if (name == QLatin1String("--blank") && !value) {
            if (!once(name))
                return fail(
                    QCoreApplication::translate("CommandLine", "option --blank given twice"));
            options.blank = true;
        } else if (name == QLatin1String("--graphs") && !value) {
            if (!once(name))
                return fail(
                    QCoreApplication::translate("CommandLine", "option --graphs given twice"));
            options.graphs = true;
        } else if (name == QLatin1String("--lang")) {
            if (languageGiven)
                return fail(
                    QCoreApplication::translate("CommandLine", "option --lang given twice"));
            languageGiven = true;
            // A missing value is handed on as an empty string, so LanguageNamed judges it like any
            // other text.
            const QString text = takeValue().value_or(QString());
            options.language = LanguageNamed(text);
            if (!options.language)
                return fail(BadLanguageMessage(text));
        } else if (name == QLatin1String("--variant")) {
            if (!once(name))
                return fail(
                    QCoreApplication::translate("CommandLine", "option --variant given twice"));
            const std::optional<QString> text = takeValue();
            if (!text || text->isEmpty())
                return fail(QCoreApplication::translate(
                    "CommandLine", "--variant needs two digits 00-99 or a list"));
            QString error;
            const std::optional<std::vector<int>> variants = VariantList(*text, error);
            // VariantList has already worded the fault; fail adds only the pointer to the help.
            if (!variants)
                return fail(error);
            options.variants = *variants;
        } else if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("-")) {
            return fail(QCoreApplication::translate("CommandLine", "unknown option '%1'")
                            .arg(Printable(argument)));
        } else if (!options.check.isEmpty()) {
            options.check << argument; // --check's further paths
        } else {
            return fail(QCoreApplication::translate("CommandLine", "unexpected argument '%1'")
                            .arg(Printable(argument)));
        }
    }
    // Returns before the combinations are checked, so help and version work alongside options that
    // would not go together.
    if (options.help || options.version)
        return parsed;
    if (!options.assign.isEmpty() || !options.salt.isEmpty()) {
        if (options.assign.isEmpty() || options.salt.isEmpty())
            return fail(QCoreApplication::translate(
                "CommandLine", "--assign STUDENTS.csv and --salt WORD go together"));
        // By now --assign and --salt are both in given, so a size of 3 with an output present
        // means exactly these two and -o. Adding --blank makes it 4 and is refused; --lang is not
        // counted and stays allowed.
        if (given.size() != 3 || options.output.isEmpty()
            || FormatOf(options.output) != OutputFormat::Csv)
            return fail(QCoreApplication::translate("CommandLine",
                "--assign writes the roster: give -o ROSTER.csv and no "
                "other option"));
        // options.format is not set on this path, nor on the one for --check; both have already
        // required .csv for any output.
        return parsed;
    }
    // --roster and -o are both optional here. The options that choose what to draw are refused,
    // because the tables themselves say which variants are judged.
    if (!options.check.isEmpty()) {
        if (given.count(QStringLiteral("--variant")) || given.count(QStringLiteral("--blank"))
            || given.count(QStringLiteral("--graphs")))
            return fail(QCoreApplication::translate("CommandLine",
                "--check judges tables: give no --variant, --blank or "
                "--graphs with it"));
        if (!options.output.isEmpty() && FormatOf(options.output) != OutputFormat::Csv) {
            return fail(QCoreApplication::translate("CommandLine",
                "with --check, -o names the results file: use .csv, not "
                "'%1'")
                            .arg(Printable(options.output)));
        }
        return parsed;
    }
    // Checking has returned above, so a roster that gets here can only be for task sheets.
    if (!options.roster.isEmpty()) {
        if (!options.blank)
            return fail(QCoreApplication::translate(
                "CommandLine", "--roster goes with --check or --blank"));
        if (given.count(QStringLiteral("--variant")))
            return fail(QCoreApplication::translate("CommandLine",
                "--blank --roster takes each student's variant from the roster: give no "
                "--variant"));
    }
    // Without a file there is nothing to write. This is not an error: error stays empty and
    // showUsage tells the caller what to do. Coming after the roster checks, it leaves a misplaced
    // --roster to be reported as a fault.
    if (options.output.isEmpty()) {
        parsed.showUsage = true;
        return parsed;
    }

    const std::optional<OutputFormat> format = FormatOf(options.output);
    if (!format) {
        return fail(QCoreApplication::translate(
            "CommandLine", "unknown extension of '%1': use .pdf, .png, .svg, .json, .csv or .dot")
                        .arg(PrintableName(options.output)));
    }
    // Set only once the extension is known; the remaining checks compare it with the other
    // options.
    options.format = *format;
    // Tested before --graphs, so "--blank --graphs -o a.json" is refused for its extension and not
    // for the pair of options.
    if (options.blank && !DrawsSheets(*format)) {
        return fail(QCoreApplication::translate(
            "CommandLine", "--blank draws task sheets: use .pdf, .png or .svg, not .%1")
                        .arg(Printable(QFileInfo(options.output).suffix())));
    }
    // Two faults share this test and the message tells them apart: with --blank the pair itself is
    // wrong, otherwise the format is one that draws no pages.
    if (options.graphs && (!DrawsSheets(*format) || options.blank)) {
        return fail(options.blank ? QCoreApplication::translate(
                        "CommandLine", "--graphs draws the answers' graphs: not with --blank")
                                  : QCoreApplication::translate("CommandLine",
                                      "--graphs draws pages: use .pdf, .png or .svg, not .%1")
                                        .arg(Printable(QFileInfo(options.output).suffix())));
    }
    // With a roster, the number of its students is checked when it is read.
    if ((*format == OutputFormat::Png || *format == OutputFormat::Svg) && options.roster.isEmpty()
        && options.variants.size() != 1) {
        // These formats hold a single picture: "--variant 10-12 -o a.png" gives three variants and
        // is refused, while "--variant 10 -o a.png" passes.
        return fail(QCoreApplication::translate(
            "CommandLine", "a .%1 file holds one variant: give --variant NN")
                        .arg(Printable(QFileInfo(options.output).suffix())));
    }
    return parsed;
}

// The whole text is one string for translation, and the catalogue is searched by the exact source
// text. After any change to it the old translation no longer matches and the English text is shown
// until the catalogue is updated. The exit statuses listed at its end have to agree with kWrong
// and kBadInput in ClassCheck.cpp, and the extensions with FormatOf.
QString UsageText()
{
    return QCoreApplication::translate("CommandLine",
        "Usage: gsa-answers -o FILE [--variant LIST] [--blank] [--graphs] [--lang ru|en]\n"
        "       gsa-answers --blank --roster ROSTER.csv -o FILE\n"
        "       gsa-answers --check PATH... [--roster ROSTER.csv] [-o RESULTS.csv]\n"
        "       gsa-answers --assign STUDENTS.csv --salt WORD -o ROSTER.csv\n"
        "Writes the answer sheets of the flowchart marking exercise: for each variant\n"
        "the Mealy marking, the Moore marking and the transition tables of both\n"
        "automata.\n"
        "\n"
        "  -o, --output FILE  where to write; the extension chooses the format:\n"
        "                     .pdf   one A4 page per variant\n"
        "                     .png   the page of one variant as a picture\n"
        "                     .svg   the page of one variant as a vector drawing\n"
        "                     .json  the solutions as data\n"
        "                     .csv   the transition tables, one row a transition\n"
        "                     .dot   both automata of each variant as Graphviz\n"
        "                            digraphs (v37_mealy, v37_moore)\n"
        "  --variant LIST     only these variants: two digits 00-99 each, ranges and\n"
        "                     commas (10-19,23); all 100 when not given; exactly one\n"
        "                     for .png and .svg\n"
        "  --blank            task sheets to hand out instead: the scheme as a student\n"
        "                     sees it before the marking and empty tables (.pdf,\n"
        "                     .png or .svg); with --roster ROSTER.csv, one sheet\n"
        "                     per student in the roster's order, of the student's\n"
        "                     variant (the column variant), with the name and the\n"
        "                     group (a column group) on it; a .png or .svg holds\n"
        "                     a roster of one\n"
        "  --graphs           after each answer sheet a page with the state graphs of\n"
        "                     both automata (.pdf; a .png or .svg shows it below)\n"
        "  --check FILE.csv   judge the transition tables in FILE.csv, as -o FILE.csv\n"
        "                     writes them (the header variant,automaton,from,to,\n"
        "                     condition,output; automaton mealy or moore; for moore\n"
        "                     the output is that of from): a line per row (row N:\n"
        "                     ok, or the fault), then per table right, or wrong: K\n"
        "                     of M rows faulty, L transitions missing; FILE may also\n"
        "                     be ;- or tab-separated, Windows-1251, with a Russian\n"
        "                     header. More files or folders (every *.csv in them)\n"
        "                     judge a class: each student's rows (the column\n"
        "                     student, else the file's name), grouped by student,\n"
        "                     then a summary line each\n"
        "  --roster FILE      the class list with the columns student and variant:\n"
        "                     with --check, each student hands in a Mealy and a\n"
        "                     Moore table of that variant; with --blank, each\n"
        "                     student's task sheet\n"
        "  -o RESULTS.csv     with --check: a row per student, the roster's columns\n"
        "                     then variant,mealy,moore,grade,feedback\n"
        "  --assign FILE      a variant for every student of the class list FILE (a\n"
        "                     header with the column student); written with -o as\n"
        "                     FILE's rows and columns with the column variant added;\n"
        "                     variants already there are kept\n"
        "  --salt WORD        with --assign: the same list and WORD give the same\n"
        "                     variants, another WORD others; no two students share\n"
        "                     one while there are at most 100\n"
        "  --lang LANGUAGE    ru or en: the language of the messages and the sheets\n"
        "                     (by default Russian under a Russian locale, else\n"
        "                     English, the sheets Russian under C and POSIX)\n"
        "  -h, --help         show this help and exit\n"
        "  --version          show the version and exit\n"
        "\n"
        "Exit status: 0 when FILE is written, 2 for a bad command line or a FILE that\n"
        "cannot be written, which is then left as it was. FILE is written to a\n"
        "temporary file beside it and renamed when complete. With --check: 0 when\n"
        "every table is right, 1 when one is wrong, missing or not understood, 2 for\n"
        "a bad command line or when no file can be read.\n");
}
