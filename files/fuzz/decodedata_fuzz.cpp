// Feeds arbitrary bytes to both decoders: the generic one that quillon-cli decode uses and the
// data-file one that Open uses. Whatever the generic decoder accepts (and is small enough to
// re-encode quickly) must survive an encode/decode round trip unchanged; whatever opens as a data
// file must save and open again to the same image.

#include "files/codec.h"
#include "files/datafile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

/// Decoded data up to this size is re-encoded; data files decode to 4112 bytes.
constexpr std::size_t kMaxRoundTripSize = 64 * 1024;

void checkGenericDecoder(const quillon::Bytes &input)
{
    const std::optional<quillon::Bytes> decoded = quillon::DecodeData(input, quillon::kEncodedDataLimits);
    if (!decoded || decoded->empty() || decoded->size() > kMaxRoundTripSize)
        return;
    // EncodeData may refuse data that would need more than 255 passes; anything it produces
    // must decode to the same bytes under the same limits.
    const std::optional<quillon::Bytes> encoded = quillon::EncodeData(*decoded);
    if (!encoded)
        return;
    const std::optional<quillon::Bytes> again = quillon::DecodeData(*encoded, quillon::kEncodedDataLimits);
    if (!again || *again != *decoded)
        std::abort();
}

void checkDataFileDecoder(const quillon::Bytes &input)
{
    const auto image = quillon::DecodeDataFile(input);
    if (!image)
        return;
    const auto content = quillon::EncodeDataFile(*image);
    if (!content)
        std::abort(); // every image can be saved
    const auto again = quillon::DecodeDataFile(*content);
    if (!again || *again != *image)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const quillon::Bytes input(data, data + size);
    checkGenericDecoder(input);
    checkDataFileDecoder(input);
    return 0;
}
