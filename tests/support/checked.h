#pragma once

#include <QTest>

// Runs a helper that checks with QCOMPARE or QVERIFY itself, and ends the
// calling test function when the helper found a fault.
#define CHECKED(call)                                                                              \
    do {                                                                                           \
        call;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)
