#pragma once

#include <QTest>

// Checks inside a QtTest function that a transfer failed and that its message starts with the
// prefix (the rest is advice that may change).
#define QVERIFY_FAILED_WITH(result, prefix)                                                        \
    do {                                                                                           \
        const auto& checked_ = (result);                                                           \
        QVERIFY(!checked_.ok);                                                                     \
        QVERIFY2(checked_.message.english().starts_with(prefix),                                   \
                 checked_.message.english().c_str());                                              \
    } while (false)
