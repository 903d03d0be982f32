// The pause after each exchange: the protocol's unless the tests' environment shortens it.

#include <QByteArray>

#include <gtest/gtest.h>

#include "cli/linkwait.h"
#include "link/clonetransfer.h"

namespace quillon::cli {
namespace {

// Walks the variable through unset, in-range, zero, negative, too large, non-numeric and empty
// values. Only 1 to 20 replace kProtocolWaitMs, so "21" and "500" fall back to the protocol's
// pause just as "fast" does.
TEST(LinkWait, OnlyAShorterPauseThanTheProtocolsIsTaken)
{
    const QByteArray saved = qgetenv("QUILLON_LINK_WAIT_MS");
    // The value found before the test is put back at the end, so later tests in the same process
    // see the environment unchanged.
    const bool wasSet = qEnvironmentVariableIsSet("QUILLON_LINK_WAIT_MS");
    struct Case {
        const char *value; ///< nullptr: not set
        int expected;
    };
    const Case cases[] = {
        {nullptr, kProtocolWaitMs}, {"2", 2}, {"1", 1}, {"20", 20}, {"0", kProtocolWaitMs},
        {"-5", kProtocolWaitMs},    {"21", kProtocolWaitMs}, {"500", kProtocolWaitMs}, {"fast", kProtocolWaitMs},
        {"", kProtocolWaitMs},
    };
    for (const Case &c : cases) {
        if (c.value)
            qputenv("QUILLON_LINK_WAIT_MS", c.value);
        else
            qunsetenv("QUILLON_LINK_WAIT_MS");
        EXPECT_EQ(LinkWaitMs(), c.expected) << (c.value ? c.value : "(not set)");
    }
    if (wasSet)
        qputenv("QUILLON_LINK_WAIT_MS", saved);
    else
        qunsetenv("QUILLON_LINK_WAIT_MS");
}

} // namespace
} // namespace quillon::cli
