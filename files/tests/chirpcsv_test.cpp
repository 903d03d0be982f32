// Channel CSV in CHIRP's columns: the mapping onto this radio's records, what it cannot hold, and
// the round trip through the export.

#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "files/channelcsv.h"
#include "model/channeledit.h"
#include "model/defaultimage.h"
#include "model/tests/testutil.h"
#include "text/stringtable.h"

namespace quillon {
using test::get;
using test::put;

namespace {

const char kChirpHeader[] = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                            "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

struct Fixture {
    MemoryImage image;
    BandTable bands;
    std::vector<std::string> warnings;
    Fixture()
    {
        LoadDefaultImage(image, bands);
        for (int n = 1; n <= Channels::kCount; ++n)
            ClearChannel(image, n);
    }
    bool import(const std::string &csv, std::string *error, bool strict = false)
    {
        warnings.clear();
        CsvImportOptions options;
        options.strict = strict;
        options.warnings = &warnings;
        return ImportChannelsCsv(image, bands, csv, error, options);
    }
    std::string record(int channel) const { return get(image, Channels::recordAddress(channel), 16); }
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

// Repeaters with offsets, split and receive-only channels, every tone mode, NFM, skipped channels,
// powers in watts and a name too long: the bytes as the record layout defines them.
TEST(ChirpCsv, ImportMapsEachColumn)
{
    Fixture f;
    std::string error;
    const std::string csv = std::string(kChirpHeader) + "\r\n"
        "1,W1AW RPT,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,50W,,,,,\r\n"
        "2,SIMPLEX,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,S,5.0W,,,,,\r\n"
        "3,UHF RPT,442.100000,+,5.000000,TSQL,88.5,123.0,023,NN,023,Tone->Tone,FM,5.00,,50W,,,,,\r\n"
        "4,DCS,445.500000,split,146.000000,DTCS,88.5,88.5,754,RN,754,Tone->Tone,NFM,12.50,,5.0W,,,,,\r\n"
        "5,X,147.000000,off,0.000000,Cross,88.5,67.0,023,NN,023,->Tone,FM,5.00,,50W,,,,,\r\n"
        "6,CROSS,146.000000,,0.000000,Cross,71.9,88.5,023,NR,411,Tone->DTCS,FM,5.00,,50W,,,,,\r\n"
        "7,,147.500000,,0.000000,Cross,88.5,88.5,125,RN,023,DTCS->,FM,5.00,,50W,,,,,\r\n"
        "8,DCS2,446.006250,,0.000000,DTCS,88.5,88.5,23,,754,Tone->Tone,FM,6.25,,50W,,,,,\r\n"
        "9,,145.000000,,0.000000,Cross,77.0,82.5,023,NN,023,Tone->Tone,FM,5.00,,50W,,,,,\r\n"
        "10,,145.100000,,,Cross,88.5,94.8,043,RN,023,DTCS->Tone,FM,5.00,,50W,,,,,\r\n"
        "11,,145.200000,,,Cross,88.5,88.5,047,NR,051,DTCS->DTCS,FM,5.00,,50W,,,,,\r\n"
        "12,,145.300000,,,cross,88.5,88.5,023,nr,065,->dtcs,fm,5.00,,50W,,,,,\r\n"
        "128,\xE4\xB8\xAD\xE7\xBB\xA7" "A,145.400000,,,,88.5,88.5,023,NN,023,,FM,5.00,,50W,,,,,\r\n";
    ASSERT_TRUE(f.import(csv, &error)) << error;
    EXPECT_EQ(f.record(1), "14 69 40 00 14 63 40 00 FF FF 00 10 04 00 46 00");
    EXPECT_EQ(f.record(2), "14 65 20 00 14 65 20 00 FF FF FF FF 00 08 06 00");
    EXPECT_EQ(f.record(3), "44 21 00 00 44 71 00 00 30 12 30 12 04 00 46 00");
    EXPECT_EQ(f.record(4), "44 55 00 00 14 60 00 00 54 87 54 C7 00 08 46 00");
    EXPECT_EQ(f.record(5), "14 70 00 00 FF FF FF FF 70 06 FF FF 04 00 46 00");
    EXPECT_EQ(f.record(6), "14 60 00 00 14 60 00 00 11 C4 19 07 04 00 46 00");
    EXPECT_EQ(f.record(7), "14 75 00 00 14 75 00 00 FF FF 25 C1 04 00 46 00");
    EXPECT_EQ(f.record(8), "44 60 06 25 44 60 06 25 23 80 23 80 04 00 46 00"); // DTCS: RxDtcsCode not read
    EXPECT_EQ(f.record(9), "14 50 00 00 14 50 00 00 25 08 70 07 04 00 46 00");
    EXPECT_EQ(f.record(10), "14 51 00 00 14 51 00 00 48 09 43 C0 04 00 46 00");
    EXPECT_EQ(f.record(11), "14 52 00 00 14 52 00 00 51 C0 47 80 04 00 46 00");
    EXPECT_EQ(f.record(12), "14 53 00 00 14 53 00 00 65 C0 FF FF 04 00 46 00");
    EXPECT_EQ(f.record(13), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
    EXPECT_EQ(ReadChannelName(f.image, 1), "W1AW RP");
    EXPECT_EQ(ReadChannelName(f.image, 2), "SIMPLEX");
    EXPECT_EQ(ReadChannelName(f.image, 7), "");
    EXPECT_EQ(ReadChannelName(f.image, 128), "A");
    EXPECT_EQ(f.warnings,
              (std::vector<std::string>{
                  "line 2, column Name: name \"W1AW RPT\" does not fit this radio's names (at most 7 characters with "
                  "codes 32-122); it is stored as \"W1AW RP\"",
                  "line 14, column Name: name \"\xE4\xB8\xAD\xE7\xBB\xA7" "A\" does not fit this radio's names (at most 7 "
                  "characters with codes 32-122); it is stored as \"A\""}));

    // The export writes the same channels back in CHIRP's terms.
    const auto out = lines(ExportChannelsCsv(f.image, CsvExportOptions{CsvFormat::Chirp, kEnglish, false}));
    ASSERT_EQ(out.size(), 14u);
    EXPECT_EQ(out[0], kChirpHeader);
    EXPECT_EQ(out[1], "1,W1AW RP,146.940000,-,0.600000,Tone,100.0,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,");
    EXPECT_EQ(out[2], "2,SIMPLEX,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,5.00,S,Low,,,,,");
    EXPECT_EQ(out[3], "3,UHF RPT,442.100000,+,5.000000,TSQL,123.0,123.0,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,");
    EXPECT_EQ(out[4], "4,DCS,445.500000,split,146.000000,DTCS,88.5,88.5,754,RN,754,Tone->Tone,NFM,5.00,,Low,,,,,");
    EXPECT_EQ(out[5], "5,X,147.000000,off,0.000000,Cross,88.5,67.0,023,NN,023,->Tone,FM,5.00,,High,,,,,");
    EXPECT_EQ(out[8], "8,DCS2,446.006250,,0.000000,DTCS,88.5,88.5,023,NN,023,Tone->Tone,FM,6.25,,High,,,,,");
    EXPECT_EQ(out[11], "11,,145.200000,,0.000000,Cross,88.5,88.5,047,NR,051,DTCS->DTCS,FM,5.00,,High,,,,,");
    EXPECT_EQ(out[13], "128,A,145.400000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,");

    // A header as people write it, in another order and without the optional columns.
    Fixture g;
    ASSERT_TRUE(g.import("location,FREQUENCY,duplex,OFFSET,tone,r_tone_freq,Mode\n3,442.1,+,5,tone,100,NFM\n", &error))
        << error;
    EXPECT_EQ(g.record(3), "44 21 00 00 44 71 00 00 FF FF 00 10 04 08 46 00");
}

// What the radio cannot hold leaves its row out with a warning naming line and column; with
// strict it is an error and the file is refused.
TEST(ChirpCsv, RowsTheRadioCannotHoldAreReported)
{
    const std::string head = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
                             "RxDtcsCode,CrossMode,Mode,Power\n";
    struct Case {
        const char *row;
        const char *column;
        const char *text;
    } cases[] = {
        {"129,A,146.52,,0,,88.5,88.5,023,NN,023,,FM,High", "Location", "location \"129\" is not a channel of this radio (1 to 128)"},
        {"0,A,146.52,,0,,88.5,88.5,023,NN,023,,FM,High", "Location", "location \"0\" is not a channel of this radio (1 to 128)"},
        {"4294967297,A,146.52,,0,,88.5,88.5,023,NN,023,,FM,High", "Location",
         "location \"4294967297\" is not a channel of this radio (1 to 128)"},
        {"5,A,146.52,,0,,88.5,88.5,023,NN,023,,AM,High", "Mode", "mode \"AM\" is not one this radio has (FM, NFM)"},
        {"5,A,146.52,,0,,88.5,88.5,023,NN,023,,DV,High", "Mode", "mode \"DV\" is not one this radio has (FM, NFM)"},
        {"5,A,146.52,,0,TSQL-R,88.5,88.5,023,NN,023,,FM,High", "Tone",
         "tone mode \"TSQL-R\" (reverse squelch) is not something this radio can do"},
        {"5,A,146.52,,0,DTCS-R,88.5,88.5,023,NN,023,,FM,High", "Tone",
         "tone mode \"DTCS-R\" (reverse squelch) is not something this radio can do"},
        {"5,A,146.52,,0,Tone,69.4,88.5,023,NN,023,,FM,High", "rToneFreq", "tone \"69.4\" is not one of this radio's QT tones"},
        {"5,A,146.52,,0,TSQL,88.5,88.55,023,NN,023,,FM,High", "cToneFreq", "tone \"88.55\" is not one of this radio's QT tones"},
        {"5,A,146.52,,0,DTCS,88.5,88.5,017,NN,023,,FM,High", "DtcsCode", "DTCS code \"017\" is not one of this radio's DQT codes"},
        {"5,A,146.52,,0,Cross,88.5,88.5,023,NN,999,->DTCS,FM,High", "RxDtcsCode",
         "DTCS code \"999\" is not one of this radio's DQT codes"},
        {"5,A,146.52,,0,DTCS,88.5,88.5,024,NN,023,,FM,High", "DtcsCode",
         "DTCS code \"024\" is not one of this radio's DQT codes"},
        {"5,A,146.52,-,200,,88.5,88.5,023,NN,023,,FM,High", "Offset", "frequency \"-53.480000\" is outside the radio's bands"},
        {"5,A,0,,0,,88.5,88.5,023,NN,023,,FM,High", "Frequency", "frequency \"0\" is outside the radio's bands"},
    };
    for (const auto &c : cases) {
        Fixture f;
        put(f.image, Channels::recordAddress(5), "14 60 00 00 14 60 00 00 FF FF FF FF 04 00 46 00");
        std::string error;
        const std::string csv = head + "6,B,146.5,,0,,88.5,88.5,023,NN,023,,FM,High\n" + c.row + "\n";
        ASSERT_TRUE(f.import(csv, &error)) << c.row << ": " << error;
        const std::string where = std::string("line 3, column ") + c.column + ": ";
        EXPECT_EQ(f.warnings, std::vector<std::string>{where + c.text + "; the row is skipped"}) << c.row;
        EXPECT_EQ(f.record(5), "14 60 00 00 14 60 00 00 FF FF FF FF 04 00 46 00") << c.row;
        EXPECT_EQ(f.record(6), "14 65 00 00 14 65 00 00 FF FF FF FF 04 00 46 00") << c.row; // the good row

        Fixture strict;
        EXPECT_FALSE(strict.import(csv, &error, true)) << c.row;
        EXPECT_EQ(error, where + c.text) << c.row;
    }

    // A name that does not fit and a power this import does not know are taken in part.
    Fixture f;
    std::string error;
    ASSERT_TRUE(f.import(head + "5,Repeater,146.52,,0,,88.5,88.5,023,NN,023,,FM,QRP\n", &error)) << error;
    EXPECT_EQ(f.warnings, (std::vector<std::string>{
                              "line 2, column Name: name \"Repeater\" does not fit this radio's names (at most 7 "
                              "characters with codes 32-122); it is stored as \"Repeate\"",
                              "line 2, column Power: power \"QRP\" is neither a number of watts nor High or Low; the "
                              "power is left as it is"}));
    EXPECT_EQ(ReadChannelName(f.image, 5), "Repeate");
    EXPECT_EQ(f.record(5), "14 65 20 00 14 65 20 00 FF FF FF FF 04 00 46 00");
}

TEST(ChirpCsv, MalformedFilesAreRefused)
{
    const std::string head = "Location,Frequency,Duplex,Offset,Tone,CrossMode,DtcsPolarity\n";
    struct Case {
        const char *csv;
        const char *error;
    } cases[] = {
        {"Location,Name\n1,A\n", "line 1: the column \"Frequency\" is missing"},
        {"Location,frequency,Frequency\n1,146.5,146.5\n", "line 1: column \"Frequency\" appears twice"},
        {"x,146.5,,,,,\n", "line 2, column Location: channel \"x\" is not a number from 1 to 128"},
        {"1,abc,,,,,\n", "line 2, column Frequency: frequency \"abc\" is not a decimal number in MHz (digits and one "
                         "full stop)"},
        {"1,146.5,+,,,,\n", "line 2, column Offset: frequency \"\" is not a decimal number in MHz (digits and one full "
                            "stop)"},
        {"1,146.5,minus,0.6,,,\n", "line 2, column Duplex: \"minus\" is not one of +, -, split, off"},
        {"1,146.5,,,CTCSS,,\n", "line 2, column Tone: \"CTCSS\" is not one of Tone, TSQL, DTCS, Cross"},
        {"1,146.5,,,Cross,Tone->,\n", "line 2, column CrossMode: \"Tone->\" is not one of Tone->Tone, Tone->DTCS, "
                                      "DTCS->Tone, DTCS->DTCS, ->Tone, ->DTCS, DTCS->"},
        {"1,146.5,,,DTCS,,NI\n", "line 2, column DtcsPolarity: \"NI\" is not one of NN, NR, RN, RR"},
        {"1,146.5,,,,,\n2,146.5,,,,\n", "line 3: 6 fields where the header has 7"},
        {"1,146.5,,abc,,,\n", "line 2, column Offset: frequency \"abc\" is not a decimal number in MHz (digits and one "
                              "full stop)"},
        // A value that is no number is the same fault in every number column, used by the row's
        // tone mode or not, and in a row that would be left out: the file is refused.
        {"Location,Frequency,Tone,rToneFreq,cToneFreq,DtcsCode,RxDtcsCode,CrossMode\n1,146.5,Tone,abc,88.5,023,023,\n",
         "line 2, column rToneFreq: tone \"abc\" is not a number of hertz such as 88.5"},
        {"Location,Frequency,Tone,rToneFreq,cToneFreq,DtcsCode,RxDtcsCode,CrossMode\n1,146.5,TSQL,88.5,,023,023,\n",
         "line 2, column cToneFreq: tone \"\" is not a number of hertz such as 88.5"},
        {"Location,Frequency,Tone,rToneFreq,cToneFreq,DtcsCode,RxDtcsCode,CrossMode\n1,146.5,DTCS,88.5,88.5,D23,023,\n",
         "line 2, column DtcsCode: DTCS code \"D23\" is not a number such as 023"},
        {"Location,Frequency,Tone,rToneFreq,cToneFreq,DtcsCode,RxDtcsCode,CrossMode\n1,146.5,Cross,88.5,88.5,023,x,->DTCS\n",
         "line 2, column RxDtcsCode: DTCS code \"x\" is not a number such as 023"},
        {"Location,Frequency,Tone,rToneFreq,cToneFreq,DtcsCode,RxDtcsCode,CrossMode\n1,146.5,,88.5 Hz,88.5,023,023,\n",
         "line 2, column rToneFreq: tone \"88.5 Hz\" is not a number of hertz such as 88.5"},
        {"Location,Frequency,Tone,rToneFreq,cToneFreq,DtcsCode,RxDtcsCode,CrossMode\n300,146.5,Tone,88.5,88.5,023,N/A,\n",
         "line 2, column RxDtcsCode: DTCS code \"N/A\" is not a number such as 023"},
        {"5,146.5,,,,,\n6,147,,,,,\n5,147,,,,,\n", "line 4, column Location: channel 5 appears on line 2 and again on "
                                                   "line 4"},
    };
    for (const auto &c : cases) {
        Fixture f;
        const auto before = f.image.bytes();
        std::string error;
        const std::string csv = std::string(c.csv).rfind("Location", 0) == 0 ? c.csv : head + c.csv;
        EXPECT_FALSE(f.import(csv, &error)) << c.csv;
        EXPECT_EQ(error, c.error) << c.csv;
        // Refused as the rows are read, before any is applied; a channel given twice is found as
        // they are applied (callers import into a copy).
        if (std::string(c.error).find("appears on line") == std::string::npos) {
            EXPECT_EQ(f.image.bytes(), before) << c.csv;
        }
    }
}

// CHIRP reads a row with more fields than the header has and ignores the extra ones.
TEST(ChirpCsv, FieldsPastTheHeaderAreIgnored)
{
    Fixture f;
    std::string error;
    ASSERT_TRUE(f.import("Location,Name,Frequency,Duplex,Offset,Mode\r\n1,A,146.52,,0,FM,\r\n2,B,146.54,,0,FM,x,y\r\n"
                         "3,C,146.56,,0,FM\r\n",
                         &error))
        << error;
    EXPECT_TRUE(f.warnings.empty());
    for (int n : {1, 2, 3})
        EXPECT_EQ(RenderChannelTexts(f.image, n, kEnglish)[0], "146.5" + std::to_string(n * 2) + "000") << n;
}

// A frequency the channel stores as another value is a change the user sees: a warning naming line
// and column with the stored value, the row taken as typing takes it; with strict an error. A
// simplex row's TX is its Frequency cell again and is not told twice.
TEST(ChirpCsv, FrequenciesStoredAsOtherValuesWarn)
{
    const std::string head = "Location,Name,Frequency,Duplex,Offset,Mode\n";
    const std::string csv = head +
                            "1,M61A,156.1725,,0,FM\n"
                            "2,M2078,161.5725,split,156.9725,FM\n"
                            "3,SIXM,52.525,,0,FM\n"
                            "4,X,146.52,split,29.6,FM\n"
                            "5,RPT,145.6125,-,0.6,FM\n"
                            "6,BAND,174,,0,FM\n";
    Fixture f;
    std::string error;
    ASSERT_TRUE(f.import(csv, &error)) << error;
    EXPECT_EQ(f.warnings,
              (std::vector<std::string>{
                  "line 2, column Frequency: frequency \"156.1725\" is not on the 5 kHz or 6.25 kHz raster; the "
                  "table stores 156.17500",
                  "line 3, column Frequency: frequency \"161.5725\" is not on the 5 kHz or 6.25 kHz raster; the "
                  "table stores 161.57500",
                  "line 3, column Offset: frequency \"156.9725\" is not on the 5 kHz or 6.25 kHz raster; the table "
                  "stores 156.97500",
                  "line 4, column Frequency: frequency \"52.525\" is outside the radio's bands; the table stores "
                  "136.00000",
                  "line 5, column Offset: frequency \"29.6\" is outside the radio's bands; the table stores 136.00000",
                  "line 7, column Frequency: frequency \"174\" is outside the radio's bands; the table stores 173.99500"}));
    const auto texts = [&](int n) {
        const ChannelTexts t = RenderChannelTexts(f.image, n, kEnglish);
        return t[0] + " " + t[1];
    };
    EXPECT_EQ(texts(1), "156.17500 156.17500");
    EXPECT_EQ(texts(2), "161.57500 156.97500");
    EXPECT_EQ(texts(3), "136.00000 136.00000");
    EXPECT_EQ(texts(4), "146.52000 136.00000");
    EXPECT_EQ(texts(5), "145.61250 145.01250"); // on the 6.25 kHz raster: nothing to tell
    EXPECT_EQ(texts(6), "173.99500 173.99500");

    // With strict the first of them is the error, and nothing is written.
    Fixture strict;
    EXPECT_FALSE(strict.import(csv, &error, true));
    EXPECT_EQ(error, f.warnings.front());
    EXPECT_EQ(strict.record(1), "FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF FF");
}

// DTCS is one code both ways, DtcsCode with the polarity letters transmit then receive; the cross
// modes that receive DTCS take RxDtcsCode. Encode and Decode as the table shows them.
TEST(ChirpCsv, DtcsCodesByToneMode)
{
    const std::string head = "Location,Frequency,Tone,DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode\n";
    const struct {
        const char *row;
        const char *encode;
        const char *decode;
    } cases[] = {
        {"1,146.5,DTCS,072,NN,023,", "D072N", "D072N"},
        {"1,146.5,DTCS,072,NR,411,Tone->DTCS", "D072N", "D072I"},
        {"1,146.5,DTCS,072,RN,,", "D072I", "D072N"},
        {"1,146.5,Cross,072,NN,023,DTCS->DTCS", "D072N", "D023N"},
        {"1,146.5,Cross,072,NR,411,->DTCS", "None", "D411I"},
        {"1,146.5,Cross,072,RN,411,DTCS->", "D072I", "None"},
    };
    for (const auto &c : cases) {
        Fixture f;
        std::string error;
        ASSERT_TRUE(f.import(head + c.row + "\n", &error)) << c.row << ": " << error;
        const ChannelTexts texts = RenderChannelTexts(f.image, 1, kEnglish);
        EXPECT_EQ(texts[3], c.encode) << c.row;
        EXPECT_EQ(texts[2], c.decode) << c.row;
    }
}

// Watts are ranked among the rows imported: rows left out (past channel 128, a mode this radio has
// not) do not take the High away from the strongest channel the file sets.
TEST(ChirpCsv, PowerIsRankedAmongImportedRows)
{
    Fixture f;
    std::string error;
    ASSERT_TRUE(f.import("Location,Frequency,Mode,Power\n1,146.5,FM,5.0W\n2,146.6,FM,10W\n3,146.7,AM,50W\n"
                         "200,146.8,FM,25W\n4,146.9,FM,High\n5,147,FM,500mW\n",
                         &error))
        << error;
    const auto power = [&](int n) { return RenderChannelTexts(f.image, n, kEnglish)[4]; };
    EXPECT_EQ(power(1), "Low");
    EXPECT_EQ(power(2), "High");
    EXPECT_EQ(power(4), "High");
    EXPECT_EQ(power(5), "Low");
    EXPECT_TRUE(ChannelRecord::view(f.image, 3).isEmpty());
}

// Files as CHIRP writes them for several services (made up for these tests): repeaters, marine
// channels off the raster, PMR446, GMRS, a long list mostly past channel 128, a 70 cm net with
// DTCS, split and cross-tone rows, a scanner list; three with 18 fields on a 17-field header.
// Imported into empty channels: how many channels each sets, how many of them at High power, and
// how many warnings it gives (marine: channels off the raster; the long list: rows past 128; split
// and cross: reverse squelch; scanner: AM and WFM rows, 6 m and 4 m moved onto band 1).
TEST(ChirpCsv, FilesOfSeveralServicesImport)
{
    const struct {
        const char *file;
        int stored;
        int high;
        int warnings;
    } cases[] = {
        {"amateur_repeaters.csv", 12, 8, 0}, {"marine_vhf.csv", 18, 17, 7}, {"pmr446.csv", 16, 16, 0},
        {"gmrs.csv", 30, 16, 0},             {"uk_long.csv", 128, 32, 498}, {"net70cm.csv", 8, 4, 0},
        {"split_cross.csv", 11, 11, 1},      {"mixed_scanner.csv", 9, 9, 5},
    };
    for (const auto &c : cases) {
        std::ifstream in(std::string(QUILLON_FILES_TEST_DATA "/chirp/") + c.file, std::ios::binary);
        ASSERT_TRUE(in) << c.file;
        std::ostringstream csv;
        csv << in.rdbuf();
        Fixture f;
        std::string error;
        ASSERT_TRUE(f.import(csv.str(), &error)) << c.file << ": " << error;
        int stored = 0, high = 0;
        for (int n = 1; n <= Channels::kCount; ++n) {
            const auto record = ChannelRecord::view(f.image, n);
            stored += record.isEmpty() ? 0 : 1;
            high += !record.isEmpty() && record.highPower() ? 1 : 0;
        }
        EXPECT_EQ(stored, c.stored) << c.file;
        EXPECT_EQ(high, c.high) << c.file;
        EXPECT_EQ(static_cast<int>(f.warnings.size()), c.warnings) << c.file;
    }
}

namespace {

// A full image with every channel programmed at random: frequencies on either raster in any band,
// simplex, repeater, split and receive-only channels, any tones and codes, random bits in the
// fields the CSV does not carry, and names of the characters a user may type.
MemoryImage randomImage(unsigned seed, const BandTable &bands)
{
    std::mt19937 random(seed);
    const auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    MemoryImage image;
    LoadDefaultImage(image, bands);
    const auto &tones = ToneList(kEnglish);
    for (int n = 1; n <= Channels::kCount; ++n) {
        const auto &band = bands.bands[below(BandTable::kBandCount)];
        const int step = below(2) ? 500 : 625;
        const auto frequency = [&] {
            const int low = band.Low * 100000 / step + 1, high = band.High * 100000 / step - 1;
            return std::to_string((low + below(high - low)) * step / 100000.0);
        };
        const std::string rx = frequency();
        SetRxFrequency(image, bands, n, rx);
        switch (below(4)) {
        case 0: SetTxFrequency(image, bands, n, ""); break;
        case 1: SetTxFrequency(image, bands, n, frequency()); break;
        case 2: SetTxFrequency(image, bands, n, std::to_string(bands.bands[below(4)].Low + 1.25)); break;
        default: break;
        }
        const int address = Channels::recordAddress(n);
        for (int byte = 12; byte < 16; ++byte)
            image.setByte(address + byte, static_cast<std::uint8_t>(random()));
        ToneTextToCode(image, tones[below(static_cast<int>(tones.size()))], ToneSlot::Decode, n);
        if (ChannelRecord::view(image, n).hasTx())
            ToneTextToCode(image, tones[below(static_cast<int>(tones.size()))], ToneSlot::Encode, n);
        std::string name;
        for (int i = below(8); i > 0; --i)
            name += static_cast<char>(32 + below(91));
        WriteChannelName(image, n, name);
    }
    return image;
}

// The texts of the channel table's columns that CHIRP's columns carry.
std::vector<std::string> chirpFields(const MemoryImage &image, int channel)
{
    const ChannelTexts texts = RenderChannelTexts(image, channel, kEnglish);
    std::vector<std::string> out;
    for (Column column : {Column::RxFreq, Column::TxFreq, Column::Decode, Column::Encode, Column::TxPower,
                          Column::ScanAdd, Column::WideNarrow, Column::Name})
        out.push_back(texts[static_cast<std::size_t>(column) - 1]);
    return out;
}

} // namespace

// The export imports back into its own image without changing a byte, and into another image it
// sets every field CHIRP holds as the exported image has it, leaving the other fields alone.
TEST(ChirpCsv, ExportImportsBack)
{
    for (unsigned seed : {1u, 2u, 3u}) {
        Fixture f;
        const MemoryImage image = randomImage(seed, f.bands);
        const std::string csv = ExportChannelsCsv(image, CsvExportOptions{CsvFormat::Chirp, kEnglish, false});

        MemoryImage same;
        same.assign(image.bytes());
        std::string error;
        std::vector<std::string> warnings;
        ASSERT_TRUE(ImportChannelsCsv(same, f.bands, csv, &error, {true, &warnings})) << seed << ": " << error;
        EXPECT_EQ(get(same, 0, 0x1000), get(image, 0, 0x1000)) << seed;

        MemoryImage other = randomImage(seed + 100, f.bands);
        MemoryImage before;
        before.assign(other.bytes());
        ASSERT_TRUE(ImportChannelsCsv(other, f.bands, csv, &error, {true, &warnings})) << seed << ": " << error;
        for (int n = 1; n <= Channels::kCount; ++n) {
            EXPECT_EQ(chirpFields(other, n), chirpFields(image, n)) << seed << " channel " << n;
            const ChannelTexts now = RenderChannelTexts(other, n, kEnglish);
            const ChannelTexts was = RenderChannelTexts(before, n, kEnglish);
            for (Column kept : {Column::Bcl, Column::PttId, Column::Vox, Column::Option, Column::Scrambler})
                EXPECT_EQ(now[static_cast<std::size_t>(kept) - 1], was[static_cast<std::size_t>(kept) - 1])
                    << seed << " channel " << n;
        }
        EXPECT_TRUE(warnings.empty());
    }
}

} // namespace quillon
