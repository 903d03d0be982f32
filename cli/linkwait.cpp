/*
 * Accepts QUILLON_LINK_WAIT_MS only from 1 to kProtocolWaitMs. A value of 0, one above that range,
 * or one that is not a number gives kProtocolWaitMs.
 */
#include "cli/linkwait.h"

#include <QtGlobal>

#include "link/clonetransfer.h"

namespace quillon::cli {

int LinkWaitMs()
{
    bool ok = false;
    const int waitMs = qEnvironmentVariableIntValue("QUILLON_LINK_WAIT_MS", &ok);
    return ok && waitMs >= 1 && waitMs <= kProtocolWaitMs ? waitMs : kProtocolWaitMs;
}

} // namespace quillon::cli
