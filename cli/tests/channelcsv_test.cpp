/*
 * Tests the channel table's CSV form against the default memory image. Export writes a header and
 * one row per channel, with texts in the chosen language. Import takes any subset and order of
 * columns and writes the record bytes, and refuses bad input with a message naming the line and
 * column. Each Fixture loads a fresh default image, so every case starts from the same bytes; the
 * last test checks the CSV reader and writer on their own.
 */
#include "cli/channelcsv.h"

#include <gtest/gtest.h>

#include "cli/csv.h"
#include "model/channeledit.h"
#include "model/defaultimage.h"
#include "model/tests/testutil.h"
#include "text/stringtable.h"

namespace quillon {
using test::get;
using test::put;

namespace {

// The exact first line that export writes in either language; the Chinese export also starts with
// it.
const char kHeader[] = "CH,RX Freq,TX Freq,Decode,Encode,TX Power,Scan Add,W/N,CH.Name,BCL,PTT ID,VOX,Option,"
                       "Scrambler,Type,AutoResponse";

struct Fixture {
    MemoryImage image;
    BandTable bands;
    Fixture() { LoadDefaultImage(image, bands); }
    // The error pointer is optional: without one the message goes to scratch, so ImportChannelsCsv
    // always gets a target to write to.
    bool import(const std::string &csv, std::string *error = nullptr)
    {
        std::string scratch;
        return ImportChannelsCsv(image, bands, csv, error ? error : &scratch);
    }
};

// Only text ended by "\r\n" counts as a line: a lone "\n" does not split, and a last piece without
// an ending is dropped. So 129 lines (a header plus 128 rows) means every row ends with CRLF.
std::vector<std::string> lines(const std::string &text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        out.push_back(text.substr(start, end - start));
    return out;
}

} // namespace

TEST(ChannelCsv, ExportShowsTheTableTexts)
{
    Fixture f;
    // Channel 1's 16-byte record is at 0x010 and channel 3's at 0x030. The bytes 14 65 25 00 read
    // as the digits 14652500 and come back as 146.52500.
    put(f.image, 0x010, "14 65 25 00 14 65 25 00 70 06 23 80 34 8F 86 00");
    // The comma and quotes force CSV quoting: the field is exported as "A,""B""" with the inner
    // quotes doubled.
    WriteChannelName(f.image, 1, "A,\"B\"");
    put(f.image, 0x030, "44 60 06 25 FF FF FF FF 54 C7 FF FF 00 20 00 00");

    const auto en = lines(ExportChannelsCsv(f.image, kEnglish));
    ASSERT_EQ(en.size(), 129u);
    EXPECT_EQ(en[0], kHeader);
    EXPECT_EQ(en[1], "1,146.52500,146.52500,67.0,D023N,High,Del,Narrow,\"A,\"\"B\"\"\",Off,Both,On,Off,7,5-Tone,On");
    // A channel without a record exports its number followed by 15 empty fields.
    EXPECT_EQ(en[2], "2,,,,,,,,,,,,,,,");
    EXPECT_EQ(en[3], "3,446.00625,,D754I,,Low,Del,Wide,,Off,Off,Off,Off,1,DTMF,");
    EXPECT_EQ(en[128], "128,,,,,,,,,,,,,,,");

    const auto zh = lines(ExportChannelsCsv(f.image, kChinese));
    const auto &t = StringTable::instance();
    EXPECT_EQ(zh[0], kHeader);
    // The Scan Add and W/N entries are looked up in the string table rather than spelled out; in
    // English they are Del and Wide.
    EXPECT_EQ(zh[3], "3,446.00625,,D754I,,低," + t.text(1220, kChinese) + "," + t.text(1217, kChinese)
                         + ",,关,关,关,关,1,DTMF,");
}

TEST(ChannelCsv, ImportRoundTripsAnExport)
{
    Fixture f;
    put(f.image, 0x010, "14 65 25 00 14 65 25 00 70 06 23 80 34 8C 86 00");
    put(f.image, 0x030, "44 60 06 25 FF FF FF FF 54 C7 FF FF 02 42 03 00");
    WriteChannelName(f.image, 3, "Base 1");
    // A fresh fixture imports each export, so the equal bytes show that import reads the Chinese
    // texts as well as the English ones.
    for (int language : {kEnglish, kChinese}) {
        const std::string csv = ExportChannelsCsv(f.image, language);
        Fixture g;
        ASSERT_TRUE(g.import(csv)) << language;
        EXPECT_EQ(g.image.bytes(), f.image.bytes()) << language;
    }
}

TEST(ChannelCsv, ImportTypesLikeAUser)
{
    Fixture f;
    std::string error;
    ASSERT_TRUE(f.import("CH,RX Freq,CH.Name\r\n5,146.525,Ch five\r\n", &error)) << error;
    EXPECT_EQ(get(f.image, Channels::recordAddress(5), 16), "14 65 25 00 14 65 25 00 FF FF FF FF 04 00 46 00");
    EXPECT_EQ(ReadChannelName(f.image, 5), "Ch five");

    // Any column order and subset; Chinese texts; out-of-band frequencies are normalised.
    ASSERT_TRUE(f.import("TX Power,TX Freq,CH,Type,AutoResponse\n低,180,5,5-Tone,开\n", &error)) << error;
    // Columns missing from a row keep the stored values: the RX bytes 14 65 25 00 from the first
    // import are unchanged.
    EXPECT_EQ(get(f.image, Channels::recordAddress(5), 16), "14 65 25 00 13 60 00 00 FF FF FF FF 00 80 C6 00");

    // Empty TX removes TX and encode tone; empty RX clears record and name.
    ASSERT_TRUE(f.import("CH,TX Freq\n5,\n"));
    EXPECT_EQ(get(f.image, Channels::recordAddress(5) + 4, 8), "FF FF FF FF FF FF FF FF");
    ASSERT_TRUE(f.import("CH,RX Freq,TX Freq,CH.Name\n5,,,\n"));
    EXPECT_EQ(get(f.image, Channels::recordAddress(5), 16), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    EXPECT_EQ(ReadChannelName(f.image, 5), "");
}

TEST(ChannelCsv, BadRowsNameLineAndColumn)
{
    struct Case {
        const char *csv;
        const char *error;
    } cases[] = {
        {"CH,Colour\n1,red\n", "line 1: unknown column \"Colour\""},
        {"RX Freq\n146.5\n", "line 1: the column \"CH\" is missing"},
        {"CH,CH\n1,1\n", "line 1: column \"CH\" appears twice"},
        {"CH,RX Freq\n0,146.5\n", "line 2, column CH: channel \"0\" is not a number from 1 to 128"},
        {"CH,RX Freq\n129,146.5\n", "line 2, column CH: channel \"129\" is not a number from 1 to 128"},
        {"CH,RX Freq\n1,146.5\n x,146.5\n", "line 3, column CH: channel \" x\" is not a number from 1 to 128"},
        {"CH,RX Freq,Decode\n1,146.5,70.0\n", "line 2, column Decode: tone \"70.0\" is not in the tone list"},
        {"CH,RX Freq,TX Power\n1,146.5,Medium\n", "line 2, column TX Power: \"Medium\" is not one of the column's entries"},
        {"CH,RX Freq,CH.Name\n1,146.5,EIGHTCHR\n",
         "line 2, column CH.Name: name \"EIGHTCHR\" must be at most 7 characters with codes 32-122"},
        {"CH,RX Freq,CH.Name\n1,146.5,{x}\n",
         "line 2, column CH.Name: name \"{x}\" must be at most 7 characters with codes 32-122"},
        {"CH,VOX\n1,On\n", "line 2, column VOX: channel 1 is empty; give it an RX Freq first"},
        {"CH,RX Freq,TX Freq,Encode\n1,146.5,,67.0\n", "line 2, column Encode: an encode tone needs a TX Freq"},
        {"CH,RX Freq,AutoResponse\n1,146.5,On\n",
         "line 2, column AutoResponse: auto response applies to 5-Tone channels only"},
        {"CH,RX Freq,Type\n1,146.5,4-Tone\n",
         "line 2, column Type: \"4-Tone\" is not one of None, MSK, DTMF, 2-Tone, 5-Tone"},
        {"CH,RX Freq\n1,146.5,\n", "line 2: 3 fields where the header has 2"},
        {"CH,CH.Name\n\"1,x\n", "line 2: quoted field is not closed"},
    };
    // A fresh fixture per case keeps one refused import from affecting the next, and the message
    // must match in full.
    for (const auto &c : cases) {
        Fixture f;
        std::string error;
        EXPECT_FALSE(f.import(c.csv, &error)) << c.csv;
        EXPECT_EQ(error, c.error) << c.csv;
    }
}

TEST(Csv, QuotedFieldsAcrossLines)
{
    std::vector<CsvRecord> records;
    std::string error;
    ASSERT_TRUE(ParseCsv("\xEF\xBB\xBF" "a,\"b\r\nc\",\"d\"\"\"\r\n1,2,3", &records, &error));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{"a", "b\r\nc", "d\""}));
    EXPECT_EQ(records[1].line, 3);
    // Fields holding a comma or a quote are quoted, with inner quotes doubled. An empty field
    // stays bare, and the line ends with CRLF.
    EXPECT_EQ(CsvLine({"a", "b,c", "d\"e", ""}), "a,\"b,c\",\"d\"\"e\",\r\n");
}

} // namespace quillon
