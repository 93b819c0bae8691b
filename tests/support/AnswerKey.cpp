/*
 * Looks up the expected answer lines of a fragment in a fixed table indexed by its digit, and
 * reads a line's number from its object name.
 */
#include "support/AnswerKey.h"

#include <QObject>
#include <QtGlobal>

namespace testsupport {

namespace {

    const FragmentKey kKey[10] = {
        { { 1, 2 }, { 3, 4, 5, 8, 11, 12, 14 } },
        { { 1, 2, 3 }, { 4, 5, 9, 11, 12, 14 } },
        { { 1, 2, 3 }, { 4, 5, 9, 11, 12, 14, 17 } },
        { { 20, 2 }, { 1, 3, 4, 9, 12, 17, 18, 21 } },
        { { 1, 2 }, { 3, 4, 9, 11, 12, 16, 17 } },
        { { 20, 2 }, { 1, 3, 4, 14, 16, 18, 21 } },
        { { 1, 2, 3 }, { 4, 5, 9, 11, 12, 14 } },
        { { 20, 2 }, { 1, 4, 8, 9, 12, 17, 18, 21 } },
        { { 20, 21 }, { 1, 2, 8, 9, 12, 17, 19 } },
        { { 20, 2 }, { 1, 3, 4, 8, 9, 12, 17, 19 } },
    };

} // namespace

const FragmentKey& AnswerKey(int digit)
{
    Q_ASSERT(digit >= 0 && digit < 10);
    return kKey[digit];
}

int LineNumber(const QObject* line)
{
    // Skips the nine characters of the prefix (sizeof counts the terminator too): "PaintLink12"
    // leaves "12". toInt gives 0 when the rest is no number.
    return line->objectName().mid(int(sizeof("PaintLink") - 1)).toInt();
}

} // namespace testsupport
