/*
 * Tests a byte codec in which each pass removes one value b and records where it stood in a map of
 * bitmap and run codes, with the remaining literals after the map. A pass starts with the map
 * length in three big-endian bytes, and the map holds b, its count in three bytes and the codes.
 * EncodeData chains passes for as long as they are kept and appends a count byte, which is 0 when
 * the input is stored as is. DecodeData undoes the passes in turn, optionally under DecodeLimits.
 * The helpers build inputs and print bytes as hex, so a failing comparison shows readable byte
 * sequences.
 */
#include "files/codec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace quillon {
namespace {

// Parses whitespace-separated hex tokens such as "00 7F", so expected passes can be written the
// way the tests print them.
Bytes Hex(const std::string &text)
{
    Bytes out;
    std::istringstream in(text);
    std::string token;
    while (in >> token)
        out.push_back(static_cast<std::uint8_t>(std::stoul(token, nullptr, 16)));
    return out;
}

// Gives uppercase two-digit hex with one space between bytes and none in front; the 4-byte buffer
// holds a space, two digits and the terminator.
std::string ToHex(const Bytes &bytes)
{
    std::string out;
    char buffer[4];
    for (std::uint8_t x : bytes) {
        std::snprintf(buffer, sizeof buffer, out.empty() ? "%02X" : " %02X", x);
        out += buffer;
    }
    return out;
}

std::string ToHex(const std::optional<Bytes> &bytes)
{
    return bytes ? ToHex(*bytes) : std::string("<none>");
}

Bytes Repeat(std::uint8_t value, std::size_t count)
{
    return Bytes(count, value);
}

/// `count` bytes other than 0x00, cycling through 0x01-0xFF.
Bytes Literals(std::size_t count)
{
    // 1 + i % 255 never reaches 0x00, so with b = 0x00 every byte is a literal and Without(input,
    // 0) returns all of them.
    Bytes out;
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(static_cast<std::uint8_t>(1 + i % 255));
    return out;
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes &part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

/// Splits one encoded pass into its map (b, n, codes) and its literals.
struct SplitPass {
    // b, the three-byte count and the codes, without the three length bytes in front.
    Bytes map;
    Bytes literals;
};

SplitPass Split(const Bytes &pass)
{
    // The first three bytes give the map length m big-endian; for example 00 00 06 puts six map
    // bytes after them and leaves everything beyond as literals.
    const std::size_t m = (std::size_t{pass.at(0)} << 16) | (std::size_t{pass.at(1)} << 8) | pass.at(2);
    SplitPass split;
    split.map.assign(pass.begin() + 3, pass.begin() + 3 + static_cast<std::ptrdiff_t>(m));
    split.literals.assign(pass.begin() + 3 + static_cast<std::ptrdiff_t>(m), pass.end());
    return split;
}

Bytes Without(const Bytes &input, std::uint8_t value)
{
    Bytes out;
    for (std::uint8_t x : input) {
        if (x != value)
            out.push_back(x);
    }
    return out;
}

TEST(CodecTest, FourteenZeroBytesTakeOnePass)
{
    const Bytes input = Repeat(0x00, 14);
    const std::optional<Bytes> pass = EncodePass(input);
    EXPECT_EQ(ToHex(pass), "00 00 06 00 00 00 0E 7F 7F");
    // A second pass would give 00 00 05 | 00 00 00 05 6E | 06 0E 7F 7F, 12 bytes: not worth it.
    ASSERT_TRUE(pass);
    EXPECT_EQ(ToHex(EncodePass(*pass)), "<none>");

    const std::optional<Bytes> encoded = EncodeData(input);
    // EncodeData appends the pass count, here 01 after the single kept pass.
    EXPECT_EQ(ToHex(encoded), "00 00 06 00 00 00 0E 7F 7F 01");
    ASSERT_TRUE(encoded);
    EXPECT_EQ(ToHex(DecodeData(*encoded)), ToHex(input));
    EXPECT_EQ(ToHex(DecodePass(*pass)), ToHex(input));
}

TEST(CodecTest, SingleByteIsStoredWithoutPasses)
{
    for (int value : {0x00, 0x41, 0xFF}) {
        SCOPED_TRACE(value);
        const Bytes input{static_cast<std::uint8_t>(value)};
        // A single byte never yields a pass, so EncodeData stores it as is followed by a 00 count
        // byte.
        EXPECT_EQ(ToHex(EncodePass(input)), "<none>");
        const std::optional<Bytes> encoded = EncodeData(input);
        EXPECT_EQ(ToHex(encoded), ToHex(Concat({input, Bytes{0x00}})));
        ASSERT_TRUE(encoded);
        EXPECT_EQ(ToHex(DecodeData(*encoded)), ToHex(input));
    }
}

TEST(CodecTest, EmptyInputCannotBeEncoded)
{
    // Both functions refuse empty input.
    EXPECT_FALSE(EncodeData(Bytes{}));
    EXPECT_FALSE(EncodePass(Bytes{}));
}

TEST(CodecTest, MostFrequentValueIsEliminatedAndHighestWinsATie)
{
    struct Case {
        const char *name;
        Bytes input;
        std::uint8_t b;
    };
    const Case cases[] = {
        {"tie, low value first", Concat({Repeat(0x05, 20), Repeat(0x09, 20)}), 0x09},
        {"tie, high value first", Concat({Repeat(0x09, 20), Repeat(0x05, 20)}), 0x09},
        {"tie of 0x00 and 0xFF", Concat({Repeat(0xFF, 20), Repeat(0x00, 20)}), 0xFF},
        {"low value more frequent", Concat({Repeat(0x05, 21), Repeat(0x09, 20)}), 0x05},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Bytes> pass = EncodePass(c.input);
        ASSERT_TRUE(pass);
        const SplitPass split = Split(*pass);
        // The first map byte is b: 0x09 beats 0x05 on a tie and 0xFF beats 0x00, but 21 copies of
        // 0x05 beat 20 of 0x09.
        EXPECT_EQ(split.map.at(0), c.b);
        EXPECT_EQ(ToHex(split.literals), ToHex(Without(c.input, c.b)));
    }
    // Twenty literals 0x05, then the run code for 20 literals and a b, then 19 b's as bitmaps.
    EXPECT_EQ(ToHex(EncodePass(cases[0].input)),
              "00 00 08 09 00 00 14 8D 7F 7F 7C " + ToHex(Repeat(0x05, 20)));
}

TEST(CodecTest, MapUsesBitmapsAndRunCodes)
{
    struct Case {
        const char *name;
        Bytes input; // b is 0x00 in every case
        const char *codes;
    };
    // Codes 00-7F are bitmaps read from bit 6 down, where a 1 stands for b and a 0 for a literal.
    // Codes 80-FE stand for code - 0x80 + 7 literals and then one b, so 80 means 7 and FE means
    // 133. FF stands for 134 literals with no b. Bits after the last b go unused, as in the
    // trailing zeros of 60, and any literals left over follow the last b.
    const Case cases[] = {
        {"6 literals then b: last bit of a bitmap",
         Concat({Literals(6), Repeat(0, 15)}), "01 7F 7F"},
        {"7 literals then b: shortest run",
         Concat({Literals(7), Repeat(0, 15)}), "80 7F 7F"},
        {"133 literals then b: longest run with b",
         Concat({Literals(133), Repeat(0, 15)}), "FE 7F 7F"},
        {"134 literals: long run without b",
         Concat({Literals(134), Repeat(0, 14)}), "FF 7F 7F"},
        {"135 literals: long run, then one literal in a bitmap",
         Concat({Literals(135), Repeat(0, 15)}), "FF 3F 7F 60"},
        {"268 literals: two long runs",
         Concat({Literals(268), Repeat(0, 14)}), "FF FF 7F 7F"},
        {"269 literals", Concat({Literals(269), Repeat(0, 15)}), "FF FF 3F 7F 60"},
        {"run after a full bitmap",
         Concat({Repeat(0, 7), Literals(7), Repeat(0, 8)}), "7F 80 7F"},
        {"long run after a full bitmap",
         Concat({Repeat(0, 7), Literals(133), Repeat(0, 8)}), "7F FE 7F"},
        {"bitmap, then a run of 10 literals",
         Concat({Repeat(0, 1), Literals(6), Literals(10), Repeat(0, 7), Repeat(0, 7)}),
         "40 83 7F 7E"},
        {"last b inside a group, literals after it",
         Concat({Repeat(0, 14), Literals(1), Repeat(0, 1), Literals(9)}), "7F 7F 20"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Bytes> pass = EncodePass(c.input);
        ASSERT_TRUE(pass) << ToHex(c.input);
        const SplitPass split = Split(*pass);
        // n counts the zeros, so the expected header is b = 00 followed by n in three bytes; 15
        // zeros give 00 00 00 0F.
        const std::size_t n = c.input.size() - Without(c.input, 0).size();
        const Bytes header{0x00, static_cast<std::uint8_t>(n >> 16), static_cast<std::uint8_t>(n >> 8),
                           static_cast<std::uint8_t>(n)};
        EXPECT_EQ(ToHex(split.map), ToHex(Concat({header, Hex(c.codes)})));
        EXPECT_EQ(ToHex(split.literals), ToHex(Without(c.input, 0)));
        EXPECT_EQ(ToHex(DecodePass(*pass)), ToHex(c.input));
    }
}

TEST(CodecTest, PassIsKeptWhenAtMostOneByteLongerOrItsByteIsFrequent)
{
    // b + 6 literals per group needs one code per b: the pass adds 7 bytes.
    auto sparse = [](std::size_t groups) {
        Bytes out;
        for (std::size_t i = 0; i < groups; ++i) {
            out.push_back(0x00);
            // Taking the last six of 6 * (i + 1) literals moves on through the 0x01-0xFF cycle
            // from one group to the next.
            const Bytes literals = Literals(6 * (i + 1));
            out.insert(out.end(), literals.end() - 6, literals.end());
        }
        return out;
    };
    struct Case {
        const char *name;
        Bytes input;
        std::optional<std::size_t> outputSize;
    };
    // For input made only of b, a pass costs 3 + 4 + ceil(n / 7) bytes: 6 zeros need 8, two more
    // than the input, and are refused, while 7 zeros need 8 and are kept. The sparse input costs 3
    // + 4 + 1100 codes of 0x40 + 6600 literals = 7707 bytes, 7 more than its 7700, yet it is kept
    // at 1100 occurrences of b.
    const Case cases[] = {
        {"6 zeros: 2 bytes longer", Repeat(0, 6), std::nullopt},
        {"7 zeros: 1 byte longer", Repeat(0, 7), 8},
        {"8 zeros: 1 byte longer", Repeat(0, 8), 9},
        {"14 zeros: 5 bytes shorter", Repeat(0, 14), 9},
        {"b 1099 times, 7 bytes longer", sparse(1099), std::nullopt},
        {"b 1100 times, 7 bytes longer", sparse(1100), 7707},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Bytes> pass = EncodePass(c.input);
        ASSERT_EQ(pass.has_value(), c.outputSize.has_value());
        if (pass) {
            EXPECT_EQ(pass->size(), *c.outputSize);
            EXPECT_EQ(ToHex(DecodePass(*pass)), ToHex(c.input));
        }
        const std::optional<Bytes> encoded = EncodeData(c.input);
        ASSERT_TRUE(encoded);
        // The count byte is 0 exactly when no pass was kept.
        EXPECT_EQ(encoded->back() == 0, !pass);
        EXPECT_EQ(ToHex(DecodeData(*encoded)), ToHex(c.input));
    }
    EXPECT_EQ(ToHex(EncodePass(Repeat(0, 7))), "00 00 05 00 00 00 07 7F");
}

/// Inputs of many shapes: uniform and skewed values, runs of literals around the run-code limits,
/// a single value, two alternating values.
Bytes RandomInput(std::mt19937 &random, int shape, std::size_t length)
{
    std::uniform_int_distribution<int> anyByte(0, 255);
    Bytes out;
    out.reserve(length);
    switch (shape) {
    case 0: // uniform
        while (out.size() < length)
            out.push_back(static_cast<std::uint8_t>(anyByte(random)));
        break;
    case 1: { // skewed: a few values dominate
        // Values cluster just above base and wrap past 0xFF through the cast.
        std::geometric_distribution<int> geometric(0.3);
        const int base = anyByte(random);
        while (out.size() < length)
            out.push_back(static_cast<std::uint8_t>(base + geometric(random)));
        break;
    }
    case 2: { // mostly 0xFF with scattered other bytes, as in an unprogrammed image
        std::bernoulli_distribution programmed(0.05);
        while (out.size() < length)
            out.push_back(programmed(random) ? static_cast<std::uint8_t>(anyByte(random)) : 0xFF);
        break;
    }
    case 3: { // runs of b and runs of literals of the lengths where the codes change
        const std::uint8_t b = static_cast<std::uint8_t>(anyByte(random));
        // The lengths sit on either side of 6/7 (bitmap versus run), 133/134 (longest run with b
        // versus FF) and the multiples 268 and 402 of 134.
        const int runLengths[] = {1, 5, 6, 7, 8, 132, 133, 134, 135, 267, 268, 269, 402};
        std::uniform_int_distribution<int> pick(0, 12);
        std::uniform_int_distribution<int> bRun(1, 16);
        while (out.size() < length) {
            out.insert(out.end(), static_cast<std::size_t>(bRun(random)), b);
            for (int i = runLengths[pick(random)]; i > 0; --i) {
                std::uint8_t x = static_cast<std::uint8_t>(anyByte(random));
                // Bumping a value equal to b keeps b out of the literal run, so each run has
                // exactly its chosen length; 0xFF wraps to 0x00, which still differs from b.
                out.push_back(x == b ? static_cast<std::uint8_t>(x + 1) : x);
            }
        }
        // The last run can overshoot, and trimming gives the exact length asked for.
        out.resize(length);
        break;
    }
    case 4: // a single value
        out.assign(length, static_cast<std::uint8_t>(anyByte(random)));
        break;
    default: { // two alternating values
        const std::uint8_t x = static_cast<std::uint8_t>(anyByte(random));
        const std::uint8_t y = static_cast<std::uint8_t>(anyByte(random));
        while (out.size() < length)
            out.push_back(out.size() % 2 ? y : x);
        break;
    }
    }
    return out;
}

TEST(CodecTest, RoundTripsRandomInputs)
{
    // A fixed seed keeps the 600 cases reproducible; shapes cycle with i % 6, and every third case
    // is only 1-40 bytes long.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> shortLength(1, 40);
    std::uniform_int_distribution<std::size_t> longLength(1, 10000);
    for (int i = 0; i < 600; ++i) {
        const int shape = i % 6;
        const std::size_t length = i % 3 == 0 ? shortLength(random) : longLength(random);
        const Bytes input = RandomInput(random, shape, length);
        SCOPED_TRACE("case " + std::to_string(i) + ", shape " + std::to_string(shape) + ", length " +
                     std::to_string(length));
        const std::optional<Bytes> encoded = EncodeData(input);
        ASSERT_TRUE(encoded);
        const std::optional<Bytes> decoded = DecodeData(*encoded);
        ASSERT_TRUE(decoded);
        ASSERT_TRUE(*decoded == input);
    }
}

/// A 4112-byte plain form: "QOLMIR", ten 0xFF, then an image that is mostly erased.
Bytes PlainForm()
{
    Bytes form{'Q', 'O', 'L', 'M', 'I', 'R'};
    // Pads the six-letter tag with 0xFF to a 16-byte header, so the image starts at offset 16.
    form.resize(16, 0xFF);
    Bytes image(4096, 0xFF);
    // A few programmed channels with BCD frequencies and tones, some names and settings.
    for (int channel = 0; channel < 12; ++channel) {
        // Twelve 16-byte records follow one another from offset 0x010.
        const std::size_t at = 0x010 + static_cast<std::size_t>(channel) * 16;
        const std::uint8_t record[16] = {0x46, 0x21, static_cast<std::uint8_t>(0x25 + channel), 0x00,
                                         0x46, 0x21, static_cast<std::uint8_t>(0x25 + channel), 0x00,
                                         0x08, 0x67, 0xFF, 0xFF, 0x05, 0x40, 0x00, 0xFF};
        std::copy(record, record + 16, image.begin() + static_cast<std::ptrdiff_t>(at));
        const std::string name = "CH" + std::to_string(channel + 1);
        // Names lie 7 bytes apart from 0x8C0, and only their letters are written, so the rest of
        // each slot stays 0xFF.
        std::copy(name.begin(), name.end(), image.begin() + 0x8C0 + channel * 7);
    }
    for (std::size_t at = 0x830; at < 0x850; ++at)
        image[at] = static_cast<std::uint8_t>(at * 7);
    for (std::size_t at = 0xD00; at < 0xD10; ++at)
        image[at] = static_cast<std::uint8_t>(0x13 + at % 4);
    form.insert(form.end(), image.begin(), image.end());
    return form;
}

TEST(CodecTest, PlainFormShrinksAndRoundTrips)
{
    const Bytes form = PlainForm();
    ASSERT_EQ(form.size(), 4112u);
    const std::optional<Bytes> firstPass = EncodePass(form);
    ASSERT_TRUE(firstPass);
    // 0xFF dominates the mostly erased form, so it is the value the first pass removes.
    EXPECT_EQ(Split(*firstPass).map.at(0), 0xFF);

    const std::optional<Bytes> encoded = EncodeData(form);
    ASSERT_TRUE(encoded);
    EXPECT_LT(encoded->size(), 700u);
    // A count byte above 1 shows that EncodeData chained more than one pass.
    EXPECT_GT(encoded->back(), 1);
    EXPECT_TRUE(DecodeData(*encoded) == form);

    // Every byte erased, as in a freshly cleared image.
    Bytes blank{'Q', 'O', 'L', 'M', 'I', 'R'};
    blank.resize(4112, 0xFF);
    const std::optional<Bytes> blankEncoded = EncodeData(blank);
    ASSERT_TRUE(blankEncoded);
    EXPECT_LT(blankEncoded->size(), 60u);
    EXPECT_TRUE(DecodeData(*blankEncoded) == blank);
}

TEST(CodecTest, EncodingHoldsAtMost255Passes)
{
    // About 1100 copies of every value in runs of 14: each pass eliminates a value that occurs at
    // least 1100 times and is kept although the data hardly shrinks, for a few hundred passes.
    std::mt19937 random(7);
    Bytes data;
    while (data.size() < 248000)
        data.insert(data.end(), 14, static_cast<std::uint8_t>(random() & 0xFF));
    data.resize(248000);

    // Follow the chain of passes, keeping the last 257 results: chain[i] has i passes fewer to go
    // than chain.back(), which no pass improves any more.
    std::deque<Bytes> chain{data};
    int passes = 0;
    while (std::optional<Bytes> next = EncodePass(chain.back())) {
        chain.push_back(std::move(*next));
        // Keeping only 257 entries bounds memory over hundreds of passes.
        if (chain.size() > 257)
            chain.pop_front();
        // Stops the loop if passes never stop being kept.
        ASSERT_LT(++passes, 1000);
    }
    // With at least 256 passes the deque is full, so chain[0] needs 256 passes and chain[1] needs
    // 255 to reach chain.back().
    ASSERT_GE(passes, 256);

    const Bytes &needs255 = chain[1];
    const std::optional<Bytes> encoded = EncodeData(needs255);
    ASSERT_TRUE(encoded);
    EXPECT_EQ(encoded->back(), 255);
    // EncodeData reaches the same end point as the chain and records 255 in its count byte.
    EXPECT_TRUE(Bytes(encoded->begin(), encoded->end() - 1) == chain.back());
    EXPECT_TRUE(DecodeData(*encoded) == needs255);

    const Bytes &needs256 = chain[0];
    // 256 passes do not fit in the count byte, so EncodeData refuses.
    EXPECT_FALSE(EncodeData(needs256));
}

TEST(CodecTest, DecodingRejectsInvalidPasses)
{
    struct Case {
        const char *name;
        const char *input;
    };
    const Case cases[] = {
        {"empty", ""},
        {"one pass announced, nothing there", "01"},
        {"pass shorter than its header", "00 00 04 00 00 00 01"},
        {"map shorter than b and n", "00 00 03 00 00 00 00 41 01"},
        {"map longer than the pass", "00 00 09 00 00 00 0E 7F 7F 01"},
        {"map runs out of codes, a literal follows that looks like one",
         "00 00 05 00 00 00 02 80 40 41 42 43 44 45 46 01"},
        {"bitmap needs a missing literal", "00 00 05 00 00 00 02 41 01"},
        {"run needs missing literals", "00 00 05 00 00 00 01 80 41 42 43 44 45 46 01"},
        {"long run needs missing literals", "00 00 06 00 00 00 01 FF 40 41 01"},
        {"count beyond what the codes can place", "00 00 05 00 FF FF FF 7F 01"},
        {"count byte announces more passes", "00 00 06 00 00 00 0E 7F 7F 02"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToHex(DecodeData(Hex(c.input))), "<none>");
    }
}

TEST(CodecTest, DecodingAcceptsWhatTheCodesDescribe)
{
    struct Case {
        const char *name;
        const char *input;
        const char *output;
    };
    const Case cases[] = {
        {"no passes", "41 42 00", "41 42"},
        {"b occurs zero times", "00 00 04 AA 00 00 00 41 42 01", "41 42"},
        {"codes after the last b are left unused", "00 00 06 00 00 00 07 7F 7F 01",
         "00 00 00 00 00 00 00"},
        {"bitmap stops at the last b", "00 00 05 00 00 00 01 20 41 42 01", "41 00 42"},
        {"empty bitmap stands for seven literals", "00 00 06 00 00 00 01 00 40 31 32 33 34 35 36 37 38 01",
         "31 32 33 34 35 36 37 00 38"},
        {"two passes, the second longer than its input", "00 00 05 00 00 00 05 6E 06 0E 7F 7F 02",
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
    };
    // In "empty bitmap", 00 places seven literals, 40 places the one b and 38 is appended after
    // it. In the two-pass case the first pass decodes to the 9 bytes 00 00 06 00 00 00 0E 7F 7F,
    // which are themselves a pass.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToHex(DecodeData(Hex(c.input))), c.output);
    }
}

TEST(CodecTest, DecodedPassSizeIsCapped)
{
    // One pass whose output would be exactly 64 MiB is decoded; one byte more is refused before
    // any room is reserved for it.
    constexpr std::size_t cap = 64u * 1024u * 1024u;
    constexpr std::size_t n = 0xFFFFFF; // seven b's for each 0x7F code
    // m counts b, n and one 0x7F code for every seven b's; 0xFFFFFF is exactly 7 × 2396745, so the
    // codes place every b.
    const std::size_t m = 4 + n / 7;
    Bytes pass = {static_cast<std::uint8_t>(m >> 16), static_cast<std::uint8_t>(m >> 8),
            static_cast<std::uint8_t>(m), 0x00, static_cast<std::uint8_t>(n >> 16),
            static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
    pass.resize(3 + m, 0x7F);
    // The 0x41 literals fill the output up to exactly the cap, after the n b's.
    pass.resize(3 + m + (cap - n), 0x41);
    const std::optional<Bytes> decoded = DecodePass(pass);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->size(), cap);
    EXPECT_EQ(decoded->front(), 0x00);
    EXPECT_EQ(decoded->back(), 0x41);

    // One more literal makes the output cap + 1 bytes.
    pass.push_back(0x41);
    EXPECT_FALSE(DecodePass(pass));
}

TEST(CodecTest, DecodingStopsAtTheCallersLimits)
{
    // The 12 bytes of "two passes, the second longer than its input" above decode to 9 bytes, and
    // those to 14.
    const Bytes twoPasses = Hex("00 00 05 00 00 00 05 6E 06 0E 7F 7F 02");
    const Bytes result(14, 0x00);
    struct Case {
        const char *name;
        DecodeLimits limits;
        bool decoded;
    };
    // The first limit applies to each pass and the second to the whole decode. Here the first pass
    // gives 9 bytes and the second gives 14, so 14 and 9 + 14 = 23 are the tightest limits that
    // still decode.
    const Case cases[] = {
        {"generous", kAnyDataLimits, true},
        {"each pass exactly at its limit", {14, 1000}, true},
        {"one byte below the pass limit", {13, 1000}, false},
        {"total exactly at its limit", {1000, 9 + 14}, true},
        {"one byte below the total", {1000, 9 + 13}, false},
        {"input longer than one pass may be", {11, 1000}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<Bytes> decoded = DecodeData(twoPasses, c.limits);
        EXPECT_EQ(decoded.has_value(), c.decoded);
        if (decoded) {
            EXPECT_TRUE(*decoded == result);
        }
    }
}

// Data that EncodeData made decodes under the encoder-only limits; passes it never writes are
// refused before they are decoded, among them those hostile data chains to waste time and memory.
TEST(CodecTest, EncodedDataLimitsTakeEncodingsAndRefusePassesNoEncoderWrites)
{
    std::mt19937 random(7);
    for (int i = 0; i < 120; ++i) {
        const Bytes input = RandomInput(random, i % 6, 1 + static_cast<std::size_t>(random() % 6000));
        const std::optional<Bytes> encoded = EncodeData(input);
        ASSERT_TRUE(encoded);
        ASSERT_TRUE(DecodeData(*encoded, kEncodedDataLimits) == input) << "case " << i;
    }
    for (const Bytes &input : {PlainForm(), Bytes(14, 0x00), Bytes(300000, 0x00), Bytes(1, 0x41)})
        EXPECT_TRUE(DecodeData(*EncodeData(input), kEncodedDataLimits) == input);

    // 1100 zero bytes, then 300000 literals of 0x41: the pass pays off by its count, but 0x00 is
    // not the most frequent byte of the result.
    Bytes rare = {0x00, 0x00, 4 + 158, 0x00, 0x00, 0x04, 0x4C};
    rare.insert(rare.end(), 157, 0x7F);
    rare.push_back(0x40);
    rare.insert(rare.end(), 300000, 0x41);
    rare.push_back(0x01);
    struct Case {
        const char *name;
        Bytes input;
    };
    const Case handMade[] = {
        {"b occurs zero times", Hex("00 00 04 AA 00 00 00 41 42 01")},
        {"b is not the most frequent byte", rare},
        {"a pass that does not pay off (the worked example's second)",
         Hex("00 00 05 00 00 00 05 6E 06 0E 7F 7F 02")},
    };
    for (const Case &c : handMade) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(DecodeData(c.input, kAnyDataLimits));
        // kAnyDataLimits decodes each hand-made pass, and kEncodedDataLimits refuses each of them.
        EXPECT_FALSE(DecodeData(c.input, kEncodedDataLimits));
    }

    // 256 KiB that fifteen passes which remove nothing each copy again: a few dozen bytes cost
    // fifteen times the result. The first such pass is refused before it is decoded.
    Bytes chained(256 * 1024, 0x00);
    for (int pass = 0; pass < 15; ++pass)
        chained.insert(chained.begin(), {0x00, 0x00, 0x04, 0xAA, 0x00, 0x00, 0x00});
    Bytes hostile = *EncodeData(chained);
    // Adding 15 to the count byte makes DecodeData run the header passes after the encoder's own
    // passes.
    hostile.back() = static_cast<std::uint8_t>(hostile.back() + 15);
    EXPECT_LT(hostile.size(), 100u);
    const std::optional<Bytes> copied = DecodeData(hostile, kAnyDataLimits);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->size(), 256u * 1024u);
    EXPECT_FALSE(DecodeData(hostile, kEncodedDataLimits));
}

TEST(CodecTest, DamagedDataNeverBreaksTheDecoder)
{
    std::mt19937 random(99);
    std::uniform_int_distribution<int> anyByte(0, 255);
    std::vector<Bytes> valid;
    for (int shape = 0; shape < 6; ++shape)
        valid.push_back(*EncodeData(RandomInput(random, shape, 300)));
    valid.push_back(*EncodeData(PlainForm()));

    int decodedSomething = 0;
    auto tryDecode = [&](const Bytes &data) {
        const std::optional<Bytes> decoded = DecodeData(data);
        if (decoded)
            ++decodedSomething;
    };
    for (const Bytes &encoded : valid) {
        // Every prefix, including the empty one, must decode to a result or to none without
        // crashing.
        for (std::size_t cut = 0; cut < encoded.size(); ++cut)
            tryDecode(Bytes(encoded.begin(), encoded.begin() + static_cast<std::ptrdiff_t>(cut)));
        for (int i = 0; i < 300; ++i) {
            Bytes damaged = encoded;
            // XOR with a value from 1 to 255 always changes the chosen byte.
            damaged[random() % damaged.size()] ^= static_cast<std::uint8_t>(1 + random() % 255);
            tryDecode(damaged);
        }
        Bytes trailing = encoded;
        // Inserting two bytes before the count byte leaves the count byte last.
        trailing.insert(trailing.end() - 1, {0x12, 0x34});
        tryDecode(trailing);
    }
    for (int i = 0; i < 2000; ++i) {
        // Random garbage of 1-64 bytes is also fed to the decoder.
        Bytes garbage(1 + random() % 64);
        for (std::uint8_t &x : garbage)
            x = static_cast<std::uint8_t>(anyByte(random));
        tryDecode(garbage);
    }
    // Damage that keeps the structure intact (a flipped literal) still decodes.
    EXPECT_GT(decodedSomething, 0);
}

} // namespace
} // namespace quillon
