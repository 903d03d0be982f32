// Feeds arbitrary bytes to DecodeData. Whatever decodes (and is small enough to re-encode quickly)
// must survive an encode/decode round trip unchanged.

#include "files/codec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

/// Decoded data up to this size is re-encoded; data files decode to 4112 bytes.
constexpr std::size_t kMaxRoundTripSize = 64 * 1024;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const quillon::Bytes input(data, data + size);
    const std::optional<quillon::Bytes> decoded = quillon::DecodeData(input);
    if (!decoded || decoded->empty() || decoded->size() > kMaxRoundTripSize)
        return 0;

    // EncodeData may refuse data that would need more than 255 passes; anything it produces
    // must decode to the same bytes.
    const std::optional<quillon::Bytes> encoded = quillon::EncodeData(*decoded);
    if (!encoded)
        return 0;
    const std::optional<quillon::Bytes> again = quillon::DecodeData(*encoded);
    if (!again || *again != *decoded)
        std::abort();
    return 0;
}
