#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// gsa-answers [-o FILE] [--variant NN] | --check FILE.csv | --help | --version

enum class OutputFormat { Pdf, Png, Svg, Json };

struct Options {
    QString output = QStringLiteral("gsa-answers.pdf");
    OutputFormat format = OutputFormat::Pdf;
    std::optional<int> variant; // 0 ... 99; all variants when empty
    std::optional<QString> check; // the tables to judge, instead of writing sheets
    bool help = false;
    bool version = false;
};

struct ParsedCommandLine {
    Options options;
    QString error; // one line naming the problem; empty when the line is good
};

// The arguments after the program's name.
ParsedCommandLine ParseCommandLine(const QStringList& arguments);

QString UsageText();

// Text from the command line as a message shows it: control characters as
// \xNN, so that a message stays one line and cannot steer the terminal.
QString Printable(const QString& text);
