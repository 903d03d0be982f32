// The build step that compiles text files into the program (it carries strings.tsv).

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace quillon_test {
std::string EmbeddedFixture();
}

namespace {

std::string readFile(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string withLfLineEnds(std::string text)
{
    for (std::size_t pos = text.find("\r\n"); pos != std::string::npos; pos = text.find("\r\n", pos))
        text.erase(pos, 1);
    return text;
}

/// The contents of the raw string literals of a generated source, in order.
std::vector<std::string> literalChunks(const std::string &source)
{
    const std::string open = "R\"QTXT(";
    const std::string close = ")QTXT\"";
    std::vector<std::string> chunks;
    for (std::size_t pos = source.find(open); pos != std::string::npos;
         pos = source.find(open, pos)) {
        const std::size_t begin = pos + open.size();
        const std::size_t end = source.find(close, begin);
        if (end == std::string::npos)
            break;
        chunks.push_back(source.substr(begin, end - begin));
        pos = end + close.size();
    }
    return chunks;
}

} // namespace

TEST(EmbedText, GivesTheFileWithLfLineEnds)
{
    const std::string file = readFile(QUILLON_EMBED_FIXTURE);
    ASSERT_GT(file.size(), 40000u);
    EXPECT_EQ(quillon_test::EmbeddedFixture(), withLfLineEnds(file));
}

// MSVC rejects string literals of about 16 kB and more, and a literal must hold whole UTF-8
// characters for the compiler to accept it under /utf-8.
TEST(EmbedText, SplitsIntoShortLiteralsOnCharacterBoundaries)
{
    const std::vector<std::string> chunks = literalChunks(readFile(QUILLON_EMBED_FIXTURE_SOURCE));
    ASSERT_GE(chunks.size(), 4u);
    std::string joined;
    for (const std::string &chunk : chunks) {
        ASSERT_FALSE(chunk.empty());
        EXPECT_LT(chunk.size(), 16000u);
        const auto first = static_cast<unsigned char>(chunk.front());
        EXPECT_FALSE(first >= 0x80 && first < 0xC0) << "chunk starts inside a UTF-8 sequence";
        joined += chunk;
    }
    EXPECT_EQ(joined, quillon_test::EmbeddedFixture());
}
