#pragma once

namespace quillon::cli {

/// The pause after each exchange with the radio: the protocol's 20 ms. The end-to-end tests, whose
/// virtual radio answers at once, shorten it through the environment variable
/// QUILLON_LINK_WAIT_MS (1 to 20 ms); any other value, or none, keeps the protocol's pause, so
/// that nothing can make a real radio wait longer or not at all.
int LinkWaitMs();

} // namespace quillon::cli
