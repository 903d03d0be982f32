#pragma once

#include "link/clonetransfer.h"

namespace quillon {

/// How a program's transfers are timed, set in one place and handed to the main window and to
/// quillon-cli's transfer commands: the programs always use the protocol's 20 ms pause; only
/// tests of whole transfers against the virtual radio, which answers at once, hand them a
/// shorter one.
struct TransferEnvironment {
    /// The pause after each reply notification and after the end frame.
    int waitMs = kProtocolWaitMs;

    /// Read from Radio and Write to Radio.
    LinkOptions clone() const;
    /// The read-back of a verified write.
    LinkOptions readBack() const;
};

} // namespace quillon
