#include "files/channelcsv.h"

#include <gtest/gtest.h>

#include "files/csv.h"
#include "model/channeledit.h"
#include "model/defaultimage.h"
#include "model/tests/testutil.h"
#include "text/stringtable.h"

namespace quillon {
using test::get;
using test::put;

namespace {

const char kHeader[] = "CH,RX Freq,TX Freq,Decode,Encode,TX Power,Scan Add,W/N,CH.Name,BCL,PTT ID,VOX,Option,"
                       "Scrambler,Type,AutoResponse";

struct Fixture {
    MemoryImage image;
    BandTable bands;
    Fixture() { LoadDefaultImage(image, bands); }
    bool import(const std::string &csv, std::string *error = nullptr)
    {
        std::string scratch;
        return ImportChannelsCsv(image, bands, csv, error ? error : &scratch);
    }
};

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
    put(f.image, 0x010, "14 65 25 00 14 65 25 00 70 06 23 80 34 8F 86 00");
    WriteChannelName(f.image, 1, "A,\"B\"");
    put(f.image, 0x030, "44 60 06 25 FF FF FF FF 54 C7 FF FF 00 20 00 00");

    const auto en = lines(ExportChannelsCsv(f.image, kEnglish));
    ASSERT_EQ(en.size(), 129u);
    EXPECT_EQ(en[0], kHeader);
    EXPECT_EQ(en[1], "1,146.52500,146.52500,67.0,D023N,High,Del,Narrow,\"A,\"\"B\"\"\",Off,Both,On,Off,7,5-Tone,On");
    EXPECT_EQ(en[2], "2,,,,,,,,,,,,,,,");
    EXPECT_EQ(en[3], "3,446.00625,,D754I,,Low,Del,Wide,,Off,Off,Off,Off,1,DTMF,");
    EXPECT_EQ(en[128], "128,,,,,,,,,,,,,,,");

    const auto zh = lines(ExportChannelsCsv(f.image, kChinese));
    const auto &t = StringTable::instance();
    EXPECT_EQ(zh[0], kHeader);
    EXPECT_EQ(zh[3], "3,446.00625,,D754I,,低," + t.text(1220, kChinese) + "," + t.text(1217, kChinese)
                         + ",,关,关,关,关,1,DTMF,");
}

TEST(ChannelCsv, ImportRoundTripsAnExport)
{
    Fixture f;
    put(f.image, 0x010, "14 65 25 00 14 65 25 00 70 06 23 80 34 8C 86 00");
    put(f.image, 0x030, "44 60 06 25 FF FF FF FF 54 C7 FF FF 02 42 03 00");
    WriteChannelName(f.image, 3, "Base 1");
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
    EXPECT_EQ(get(f.image, Channels::recordAddress(5), 16), "14 65 25 00 13 60 00 00 FF FF FF FF 00 80 C6 00");

    // Empty TX removes TX and encode tone; empty RX clears record and name.
    ASSERT_TRUE(f.import("CH,TX Freq\n5,\n"));
    EXPECT_EQ(get(f.image, Channels::recordAddress(5) + 4, 8), "FF FF FF FF FF FF FF FF");
    ASSERT_TRUE(f.import("CH,RX Freq,TX Freq,CH.Name\n5,,,\n"));
    EXPECT_EQ(get(f.image, Channels::recordAddress(5), 16), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    EXPECT_EQ(ReadChannelName(f.image, 5), "");
}

// What export writes, import takes back without changing a byte: names with bytes a user cannot
// type (code 126, control codes, 0xFF inside), records the table would canonicalise, frequencies
// off the raster or outside the bands, tone codes outside the list, odd bits of byte 15.
TEST(ChannelCsv, ExportImportsBackUnchanged)
{
    Fixture f;
    put(f.image, 0x010, "14 65 25 00 14 65 25 00 70 06 23 80 34 8C 86 00");
    put(f.image, 0x020, "14 65 27 30 12 34 56 78 FF FF 99 99 04 00 46 00"); // RX off the raster, TX out of band
    put(f.image, 0x030, "44 60 06 25 FF FF FF FF 54 C7 12 34 02 42 03 7F"); // no TX, stale encode bytes
    put(f.image, 0x040, "60 00 00 00 60 00 00 00 12 34 FF FF 04 00 46 5A"); // 600 MHz, unknown decode code
    put(f.image, 0x8C0, "41 7E 42 01 FF 43 7F");                              // "A~B\x01" 0xFF "C\x7F"
    put(f.image, 0x8C7, "E9 20 FF FF FF FF FF");                              // "é "
    put(f.image, 0x8CE, "7B 7D 7C FF FF FF FF");                              // "{}|"
    f.image.setByte(0x8D5, 0x5C);                                            // channel 4: "\\" then 0xFF
    MemoryImage before;
    before.assign(f.image.bytes());
    for (int language : {kEnglish, kChinese}) {
        const std::string csv = ExportChannelsCsv(f.image, language);
        std::string error;
        std::vector<std::string> warnings;
        ASSERT_TRUE(ImportChannelsCsv(f.image, f.bands, csv, &error, {true, &warnings})) << language << ": " << error;
        EXPECT_TRUE(warnings.empty());
        EXPECT_EQ(get(f.image, 0, 0x1000), get(before, 0, 0x1000)) << language;
    }
}

TEST(ChannelCsv, ImportMatchesTextsLeniently)
{
    Fixture f;
    std::string error;
    // Any letter case for list entries and DQT codes, tones by value; ';' as the separator.
    ASSERT_TRUE(f.import("CH;RX Freq;TX Freq;Decode;Encode;TX Power;W/N;BCL;Type\n"
                         "5;146.525;146.525;123;d023n;low;NARROW;qt/dqt;dtmf\n"
                         "6;146.525;146.525;none;67;High;wide;CARRIER;none\n",
                         &error))
        << error;
    const ChannelTexts five = RenderChannelTexts(f.image, 5, kEnglish);
    EXPECT_EQ(five[2], "123.0");
    EXPECT_EQ(five[3], "D023N");
    EXPECT_EQ(five[4], "Low");
    EXPECT_EQ(five[6], "Narrow");
    EXPECT_EQ(five[8], "QT/DQT");
    EXPECT_EQ(ChannelRecord::view(f.image, 5).signalType(), SignalType::Dtmf);
    const ChannelTexts six = RenderChannelTexts(f.image, 6, kEnglish);
    EXPECT_EQ(six[2], "None");
    EXPECT_EQ(six[3], "67.0");
    EXPECT_EQ(six[6], "Wide");
    EXPECT_EQ(six[8], "Carrier");
    // A comma in the header wins over a semicolon in a name.
    ASSERT_TRUE(f.import("CH,CH.Name\n5,a;b\n", &error)) << error;
    EXPECT_EQ(ReadChannelName(f.image, 5), "a;b");
}

// A number the table pulls to a band edge is applied with a warning naming line, column, text and
// stored value; with strict it is an error and nothing further is applied.
TEST(ChannelCsv, OutOfBandFrequenciesWarnOrFail)
{
    for (const bool strict : {false, true}) {
        Fixture f;
        std::string error;
        std::vector<std::string> warnings;
        const bool ok = ImportChannelsCsv(f.image, f.bands, "CH,RX Freq,TX Freq\n1,146.5,146.5\n2,521,174\n3,440.003,\n",
                                          &error, {strict, &warnings});
        const std::string first =
            "line 3, column RX Freq: frequency \"521\" is outside the radio's bands; the table stores 470.00000";
        if (strict) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(error, first);
            EXPECT_TRUE(warnings.empty());
        } else {
            ASSERT_TRUE(ok) << error;
            EXPECT_EQ(warnings, (std::vector<std::string>{
                                    first, "line 3, column TX Freq: frequency \"174\" is outside the radio's bands; "
                                           "the table stores 173.99500"}));
            EXPECT_EQ(RenderChannelTexts(f.image, 2, kEnglish)[0], "470.00000");
            EXPECT_EQ(RenderChannelTexts(f.image, 3, kEnglish)[0], "440.00500"); // raster: no warning
        }
    }
}

// The import tells what a user typing the rows would be told, line by line, for the row's final
// state: a TX frequency given on the row replaces the one a new channel took from its RX. These
// notices are no warnings, so strict takes a TX frequency where the radio only receives.
TEST(ChannelCsv, FrequencyNoticesCarryTheirLines)
{
    const struct {
        const char *csv;
        std::vector<std::string> notices;
    } cases[] = {
        {"CH,RX Freq,TX Freq\n1,146.5,146.5\n2,521,174\n3,480,\n4,480,480.00000\n5,440,4461\n",
         {"line 3: CH 2, RX Freq: \"521\" is stored as 470.00000, moved onto the lower edge of band 4 (470-520 MHz)",
          "line 3: CH 2, TX Freq: \"174\" is stored as 173.99500, moved into band 1 (136-174 MHz)",
          "line 5: CH 4, RX Freq: \"480\" is stored as 480.00000; the new channel's TX Freq is the same, in band 4 "
          "(470-520 MHz), where the radio only receives",
          "line 6: CH 5, TX Freq: \"4461\" is stored as 470.00000, moved onto the lower edge of band 4 (470-520 MHz), "
          "where the radio only receives"}},
        {"Location,Name,Frequency,Duplex,Offset,Mode\n1,A,480.000000,,,FM\n2,B,146.52,split,485.5,FM\n",
         {"line 2: CH 1, RX Freq: \"480.00000\" is stored as 480.00000; the new channel's TX Freq is the same, in "
          "band 4 (470-520 MHz), where the radio only receives",
          "line 3: CH 2, TX Freq: \"485.50000\" is stored as 485.50000, in band 4 (470-520 MHz), where the radio "
          "only receives"}},
    };
    for (const auto &c : cases) {
        Fixture f;
        std::string error;
        std::vector<FrequencyNotice> notices;
        CsvImportOptions options;
        options.notices = &notices;
        ASSERT_TRUE(ImportChannelsCsv(f.image, f.bands, c.csv, &error, options)) << error;
        std::vector<std::string> texts;
        for (const auto &notice : notices)
            texts.push_back(FrequencyNoticeText(notice, kEnglish));
        EXPECT_EQ(texts, c.notices) << c.csv;
    }

    Fixture f;
    std::string error;
    std::vector<FrequencyNotice> notices;
    CsvImportOptions options;
    options.strict = true;
    options.notices = &notices;
    EXPECT_TRUE(ImportChannelsCsv(f.image, f.bands, "CH,RX Freq,TX Freq\n1,146.5,480\n", &error, options)) << error;
    EXPECT_EQ(notices.size(), 1u);
}

// Every channel whose TX frequency a row sets where the radio only receives is told of once, by the
// row's final TX, whichever cells the row gives and in whichever order; a TX frequency the row
// leaves as it was is not told again. Channel 10 is 146.5/146.5, channel 11 146.5/480, 12 empty.
TEST(ChannelCsv, ReceiveOnlyTxIsToldForEveryRowThatSetsIt)
{
    const struct {
        const char *csv;
        const char *told; // the notice's field, "" for none
    } cases[] = {
        {"CH,RX Freq\n12,480\n", "RX"},                       // RX only, new channel: TX = RX
        {"CH,RX Freq\n10,480\n", ""},                         // RX only, existing channel: TX stays
        {"CH,TX Freq\n10,480\n", "TX"},                       // TX only
        {"CH,RX Freq,TX Freq\n12,480,480\n", "TX"},           // both, new channel
        {"CH,TX Freq,RX Freq\n12,480,480\n", "TX"},           // both, in the other order
        {"CH,RX Freq,TX Freq\n12,480,480.00000\n", "RX"},     // the TX cell as the new channel shows it
        {"CH,RX Freq,TX Freq\n10,480,480\n", "TX"},           // both, existing channel
        {"CH,RX Freq,TX Freq\n12,146.5,480\n", "TX"},
        {"CH,RX Freq,TX Freq\n12,480,146.5\n", ""},
        {"CH,RX Freq,TX Freq\n12,480,\n", ""},
        {"CH,RX Freq,TX Freq\n11,147,480\n", ""},             // TX as it was
        {"CH,RX Freq,TX Freq\n11,147,485\n", "TX"},
        {"Location,Frequency\n12,480\n", "RX"},               // CHIRP simplex, new channel
        {"Location,Frequency,Duplex,Offset\n10,146.5,split,485.5\n", "TX"},
        {"Location,Frequency,Duplex,Offset\n10,480,+,5\n", "TX"},
        {"Location,Frequency\n11,480\n", ""},                 // TX as it was
    };
    for (const auto &c : cases) {
        Fixture f;
        for (int n : {10, 11, 12})
            ClearChannel(f.image, n);
        SetRxFrequency(f.image, f.bands, 10, "146.5");
        SetRxFrequency(f.image, f.bands, 11, "146.5");
        SetTxFrequency(f.image, f.bands, 11, "480");
        std::string error;
        std::vector<FrequencyNotice> notices;
        CsvImportOptions options;
        options.notices = &notices;
        ASSERT_TRUE(ImportChannelsCsv(f.image, f.bands, c.csv, &error, options)) << c.csv << ": " << error;
        std::string told;
        for (const auto &notice : notices) {
            if (!notice.receiveOnly)
                continue;
            EXPECT_TRUE(told.empty()) << c.csv;
            EXPECT_EQ(notice.line, 2) << c.csv;
            told = notice.field == FrequencyNotice::Field::Rx ? "RX" : "TX";
        }
        EXPECT_EQ(told, c.told) << c.csv;
    }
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
        {"CH,RX Freq,Decode\n1,146.5,70.0\n",
         "line 2, column Decode: tone \"70.0\" is not one of the 261 entries of the tone list (None, QT tones such as "
         "67.0 or 123, DQT codes such as D023N)"},
        {"CH,RX Freq,TX Power\n1,146.5,Medium\n", "line 2, column TX Power: \"Medium\" is not one of Low, High"},
        {"CH,RX Freq,Option\n1,146.5,Both\n", "line 2, column Option: \"Both\" is not one of Off, Compand, Scramble"},
        {"CH,RX Freq\n1,abc\n",
         "line 2, column RX Freq: frequency \"abc\" is not a decimal number in MHz (digits and one full stop)"},
        {"CH,RX Freq\n1,-0.6\n",
         "line 2, column RX Freq: frequency \"-0.6\" is not a decimal number in MHz (digits and one full stop)"},
        {"CH,RX Freq,TX Freq\n1,146.5,1e3\n",
         "line 2, column TX Freq: frequency \"1e3\" is not a decimal number in MHz (digits and one full stop)"},
        {"CH,RX Freq\n5,146.5\n6,146.5\n5,147\n", "line 4, column CH: channel 5 appears on line 2 and again on line 4"},
        {"CH,RX Freq\n1,146.5\n001,146.5\n", "line 3, column CH: channel 1 appears on line 2 and again on line 3"},
        {"CH,RX Freq,CH.Name\n1,146.5,0123456789012345678901234567890123456789ABCDEFGHIJ\n",
         "line 2, column CH.Name: name \"0123456789012345678901234567890123456789...\" (50 bytes) must be at most 7 "
         "characters with codes 32-122"},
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
    for (const auto &c : cases) {
        Fixture f;
        std::string error;
        EXPECT_FALSE(f.import(c.csv, &error)) << c.csv;
        EXPECT_EQ(error, c.error) << c.csv;
    }
}

// The application imports in its own language: the messages and warnings are Chinese there, with
// the file's column names and the user's texts as they stand and the lists in Chinese.
TEST(ChannelCsv, MessagesInChinese)
{
    struct Case {
        const char *csv;
        const char *error;
    } cases[] = {
        {"CH,Colour\n1,red\n", "第 1 行：未知的列 \"Colour\""},
        {"CH,RX Freq\n129,146.5\n", "第 2 行，CH 列：信道 \"129\" 不是 1 至 128 之间的数字"},
        {"CH,RX Freq,TX Power\n1,146.5,Medium\n", "第 2 行，TX Power 列：\"Medium\" 不是以下各项之一：低, 高"},
        {"CH,RX Freq,Decode\n1,146.5,70.0\n",
         "第 2 行，Decode 列：亚音 \"70.0\" 不在亚音列表的 261 项之中（无、QT 亚音如 67.0 或 123、DQT 码如 D023N）"},
        {"CH,RX Freq,CH.Name\n1,146.5,0123456789012345678901234567890123456789%1%2\n",
         "第 2 行，CH.Name 列：名称 \"0123456789012345678901234567890123456789...\"（44 字节） 最多 7 个字符，字符编码须在 "
         "32-122 之间"},
        {"CH,RX Freq,Type,AutoResponse\n1,146.5,5-Tone,maybe\n",
         "第 2 行，AutoResponse 列：\"maybe\" 既不是“关”也不是“开”"},
        {"CH,RX Freq\n1,146.5,\n", "第 2 行：有 3 个字段，而标题行有 2 个"},
        {"CH,CH.Name\n\"1,x\n", "第 2 行：带引号的字段没有结束引号"},
    };
    for (const auto &c : cases) {
        Fixture f;
        std::string error;
        CsvImportOptions options;
        options.language = kChinese;
        EXPECT_FALSE(ImportChannelsCsv(f.image, f.bands, c.csv, &error, options)) << c.csv;
        EXPECT_EQ(error, c.error) << c.csv;
    }

    Fixture f;
    std::string error;
    std::vector<std::string> warnings;
    ASSERT_TRUE(ImportChannelsCsv(f.image, f.bands, "CH,RX Freq\n2,521\n", &error, {false, &warnings, kChinese}))
        << error;
    EXPECT_EQ(warnings, (std::vector<std::string>{"第 2 行，RX Freq 列：频率 \"521\" 超出对讲机的频段，信道表中保存为 470.00000"}));
}

// The channel number is checked as a number, not as the int it would wrap into.
TEST(ChannelCsv, ChannelNumbersPastTheRangeDoNotWrap)
{
    for (const char *ch : {"4294967297", "4294967424", "18446744073709551617", "99999999999999999999999999"}) {
        Fixture f;
        const auto before = f.image.bytes();
        std::string error;
        EXPECT_FALSE(f.import(std::string("CH,RX Freq\n") + ch + ",146.5\n", &error)) << ch;
        EXPECT_EQ(error, std::string("line 2, column CH: channel \"") + ch + "\" is not a number from 1 to 128");
        EXPECT_EQ(f.image.bytes(), before) << ch;
    }
}

// Column names as people type them: any letter case, spaces and underscores; messages name the
// column as the file does.
TEST(ChannelCsv, HeadersInAnyCaseWithSpacesOrUnderscores)
{
    Fixture f;
    std::string error;
    ASSERT_TRUE(f.import("ch,rx freq,TX_FREQ,  Decode ,tx power,scanadd,w/n,ch.name,Auto_Response,TYPE\n"
                         "5,146.525,146.025,D023N,low,Del,narrow,Club,On,5-Tone\n",
                         &error))
        << error;
    EXPECT_EQ(get(f.image, Channels::recordAddress(5), 16), "14 65 25 00 14 60 25 00 23 80 FF FF 00 88 86 00");
    EXPECT_EQ(ReadChannelName(f.image, 5), "Club");

    EXPECT_FALSE(f.import("ch,rx_freq\n5,abc\n", &error));
    EXPECT_EQ(error, "line 2, column rx_freq: frequency \"abc\" is not a decimal number in MHz (digits and one full stop)");
    EXPECT_FALSE(f.import("ch,Ch\n1,1\n", &error));
    EXPECT_EQ(error, "line 1: column \"Ch\" appears twice");
}

// Text that is not UTF-8 is refused at its line, never stored garbled.
TEST(ChannelCsv, TextThatIsNotUtf8NamesItsLine)
{
    const std::string bad[] = {
        "\xD6\xD0", // GBK, not UTF-8
        "\xC0\xAF", // an overlong form
        "\xED\xA0\x80", // a surrogate
        "\xE4\xB8",     // a sequence cut short
    };
    for (const auto &bytes : bad) {
        Fixture f;
        const auto before = f.image.bytes();
        std::string error;
        EXPECT_FALSE(f.import("CH,RX Freq,Decode\n1,146.5,None\n2,146.5,\"a\n" + bytes + "\"\n", &error));
        EXPECT_EQ(error, "line 4: the text is neither UTF-8 nor in another encoding this program reads; save the file "
                         "as UTF-8");
        EXPECT_EQ(f.image.bytes(), before);
    }
    Fixture f;
    std::string error;
    EXPECT_TRUE(f.import("\xEF\xBB\xBF" "CH,RX Freq,Decode\n1,146.5,\xE6\x97\xA0\n", &error)) << error; // BOM, "无"
    EXPECT_EQ(RenderChannelTexts(f.image, 1, kEnglish)[2], "None");
}

TEST(Csv, QuotedFieldsAcrossLines)
{
    std::vector<CsvRecord> records;
    std::string error;
    ASSERT_TRUE(ParseCsv("\xEF\xBB\xBF" "a,\"b\r\nc\",\"d\"\"\"\r\n1,2,3", &records, &error));
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].fields, (std::vector<std::string>{"a", "b\r\nc", "d\""}));
    EXPECT_EQ(records[1].line, 3);
    EXPECT_EQ(CsvLine({"a", "b,c", "d\"e", ""}), "a,\"b,c\",\"d\"\"e\",\r\n");
}

} // namespace quillon
