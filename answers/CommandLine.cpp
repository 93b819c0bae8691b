#include "answers/CommandLine.h"

#include <QFileInfo>

namespace {

// "00" ... "99": exactly two ASCII digits.
std::optional<int> VariantNumber(const QString& text)
{
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    if (text.size() != 2 || !digit(text[0]) || !digit(text[1]))
        return std::nullopt;
    return (text[0].unicode() - '0') * 10 + (text[1].unicode() - '0');
}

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
    return std::nullopt;
}

} // namespace

ParsedCommandLine ParseCommandLine(const QStringList& arguments)
{
    ParsedCommandLine parsed;
    Options& options = parsed.options;
    const auto fail = [&](const QString& message) {
        parsed.error = message;
        return parsed;
    };
    bool variantGiven = false;
    bool outputGiven = false;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        QString name = argument;
        std::optional<QString> value;
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (argument.startsWith(QLatin1String("--")) && equals > 0) {
            name = argument.left(equals);
            value = argument.mid(equals + 1);
        }
        const auto takeValue = [&]() -> std::optional<QString> {
            if (value)
                return value;
            if (i + 1 < arguments.size())
                return arguments[++i];
            return std::nullopt;
        };
        if ((name == QLatin1String("-h") || name == QLatin1String("--help")) && !value) {
            options.help = true;
        } else if (name == QLatin1String("--version") && !value) {
            options.version = true;
        } else if (name == QLatin1String("-o") || name == QLatin1String("--output")) {
            const std::optional<QString> file = takeValue();
            if (!file || file->isEmpty())
                return fail(QStringLiteral("option %1 needs a file name").arg(Printable(name)));
            options.output = *file;
            outputGiven = true;
        } else if (name == QLatin1String("--check")) {
            const std::optional<QString> file = takeValue();
            if (!file || file->isEmpty())
                return fail(QStringLiteral("option --check needs a file name"));
            options.check = *file;
        } else if (name == QLatin1String("--variant")) {
            const std::optional<QString> text = takeValue();
            const std::optional<int> number = text ? VariantNumber(*text) : std::nullopt;
            if (!number) {
                return fail(QStringLiteral("--variant needs two digits 00-99, not '%1'")
                                .arg(Printable(text.value_or(QString()))));
            }
            options.variant = number;
            variantGiven = true;
        } else if (argument.startsWith(QLatin1Char('-'))) {
            return fail(QStringLiteral("unknown option '%1'").arg(Printable(argument)));
        } else {
            return fail(QStringLiteral("unexpected argument '%1'").arg(Printable(argument)));
        }
    }
    if (options.help || options.version)
        return parsed;
    if (options.check) {
        if (outputGiven || variantGiven)
            return fail(QStringLiteral("--check judges FILE.csv alone: give no -o or --variant"));
        return parsed;
    }

    const std::optional<OutputFormat> format = FormatOf(options.output);
    if (!format) {
        return fail(QStringLiteral("unknown extension of '%1': use .pdf, .png, .svg or .json")
                        .arg(Printable(options.output)));
    }
    options.format = *format;
    if ((*format == OutputFormat::Png || *format == OutputFormat::Svg) && !variantGiven) {
        return fail(QStringLiteral("a .%1 file holds one variant: give --variant NN")
                        .arg(Printable(QFileInfo(options.output).suffix())));
    }
    return parsed;
}

QString Printable(const QString& text)
{
    QString shown;
    for (const QChar c : text) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

QString UsageText()
{
    return QStringLiteral(
        "Usage: gsa-answers [-o FILE] [--variant NN]\n"
        "       gsa-answers --check FILE.csv\n"
        "Writes the answer sheets of the flowchart marking exercise: for each variant\n"
        "the Mealy marking, the Moore marking and the transition tables of both\n"
        "automata.\n"
        "\n"
        "  -o, --output FILE  where to write (default gsa-answers.pdf); the extension\n"
        "                     chooses the format:\n"
        "                     .pdf   one A4 page per variant, all 100 or only NN\n"
        "                     .png   the page of variant NN as a picture\n"
        "                     .svg   the page of variant NN as a vector drawing\n"
        "                     .json  the solutions as data, all variants or only NN\n"
        "  --variant NN       only the variant NN (two digits, 00-99); required for\n"
        "                     .png and .svg\n"
        "  --check FILE.csv   judge the transition tables in FILE.csv (UTF-8, header\n"
        "                     variant,automaton,from,to,condition,output; automaton\n"
        "                     mealy or moore; for moore the output is that of from):\n"
        "                     a line per row (row N: ok, or the fault), then per\n"
        "                     table right, or wrong: K of M rows faulty, L\n"
        "                     transitions missing\n"
        "  -h, --help         show this help and exit\n"
        "  --version          show the version and exit\n"
        "\n"
        "Exit status: 0 when FILE is written, 2 for a bad command line or a FILE that\n"
        "cannot be written. FILE is written to a temporary file beside it and renamed\n"
        "when complete. With --check: 0 when every table is right, 1 when one is\n"
        "wrong, 2 for a file that cannot be read or a row that is not understood.\n");
}
