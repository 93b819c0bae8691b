#pragma once

#include <QTest>

// Checks inside a test's helper function. QVERIFY and QCOMPARE return only
// from the function they stand in, so a failed check in a helper would let
// the test go on; these record the failure as they do and return false, and
// the test calls the helper inside QVERIFY, which stops it there.
#define GSA_VERIFY2(statement, description)                                                        \
    do {                                                                                           \
        if (!QTest::qVerify(                                                                       \
                static_cast<bool>(statement), #statement, description, __FILE__, __LINE__))        \
            return false;                                                                          \
    } while (false)
#define GSA_VERIFY(statement) GSA_VERIFY2(statement, "")
#define GSA_COMPARE(actual, expected)                                                              \
    do {                                                                                           \
        if (!QTest::qCompare(actual, expected, #actual, #expected, __FILE__, __LINE__))            \
            return false;                                                                          \
    } while (false)
