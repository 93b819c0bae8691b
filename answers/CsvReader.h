#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

#include <functional>
#include <vector>

// The tables that spreadsheets and students save as text: UTF-8 with or
// without a byte-order mark, else Windows-1251; fields separated by ",", ";"
// or a tab, as the header line shows; a field optionally in double quotes
// with "" for a quote inside.

// More fields than any table of ours has: such a line is no table's row.
constexpr int kMaxCsvFields = 64;

struct CsvCell {
    QString text;
    int column = 1; // of its first character inside any quotes, 1-based
};

struct CsvRecord {
    int line = 0; // 1-based, as an editor counts
    std::vector<CsvCell> cells;
    // Why the line cannot be split (an unclosed quote, too many fields),
    // "column N: ..." where the column is known; empty when it can.
    QString problem;
    // Whether the problem begins by naming its column ("column 5: ..."),
    // whatever the language it is said in.
    bool problemNamesColumn = false;
};

struct CsvText {
    QString problem; // one line when the text is no table at all
    QChar separator = QLatin1Char(',');
    CsvRecord header; // the first line that is not blank
    std::vector<CsvRecord> records; // below the header; lines of empty cells left out
};

// knownColumn tells whether a header cell names a column the caller reads;
// the separator that makes most of them is taken. The header goes to
// header, which may stop the reading (false); then each record below it to
// take as it is read, so that only one line's cells are held at a time;
// records stays empty.
CsvText ReadCsv(const QByteArray& bytes, const std::function<bool(const QString&)>& knownColumn,
    const std::function<bool(const CsvText&)>& header,
    const std::function<void(CsvRecord&&)>& take);
// The same, with the records kept in records.
CsvText ReadCsv(const QByteArray& bytes, const std::function<bool(const QString&)>& knownColumn);

// The bytes as text: UTF-8 (a byte-order mark dropped) where they are valid
// UTF-8, else Windows-1251, the Russian spreadsheets' own; false for bytes
// that are no text (a NUL).
bool DecodeText(const QByteArray& bytes, QString& text);
