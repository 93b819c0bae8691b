// Fuzz target of the table checker: the bytes as a file handed to
// gsa-answers --check, through the CSV reader, the condition parser, the
// checker and the report. Whatever the bytes, it must end with a report or
// one line of refusal, never crash, and never take long (the fuzzer's time
// limit per input stops the run otherwise).
#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "answers/TableFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TableFileCheck check = CheckTableBytes(bytes);
    const bool refused = check.exitCode == 2;
    if (refused != !check.problem.isEmpty() || check.problem.contains(QLatin1Char('\n'))
        || (refused && !check.report.isEmpty()) || (!refused && check.report.isEmpty())) {
        std::fprintf(stderr, "fuzz_tables: exit %d with problem '%s'\n", check.exitCode,
            check.problem.toUtf8().constData());
        std::abort();
    }
    return 0;
}
