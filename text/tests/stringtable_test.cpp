/*
 * Checks the compiled-in string table against the program's list of base ids and sample texts in
 * both languages. Also covers the lookup edges for unknown ids and languages, the process-wide
 * language index behind Text, and the row syntax that load accepts or refuses. FillText gets its
 * own cases at the end. Tests that change the language go through the LanguageTest fixture, so the
 * index is restored afterwards.
 */
#include "text/stringtable.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <utility>
#include <vector>

using quillon::StringTable;

namespace {

// Every base id the program asks for.
const std::vector<int> kAllBaseIds = {
    1000, 1001, 1002, 1003, 1004, 1006, 1007, 1008, 1009, 1010, 1011, 1014, 1015, 1016,
    1017, 1021, 1022, 1023, 1024, 1026, 1027, 1028, 1029, 1031, 1032, 1033, 1034, 1035,
    1036, 1037, 1038, 1039, 1042, 1045, 1046, 1047, 1048, 1049, 1050, 1051, 1052, 1053,
    1054, 1055, 1057, 1058, 1059, 1060, 1061, 1062, 1063, 1064, 1065, 1066, 1067, 1100,
    1101, 1102, 1103, 1104, 1105, 1107, 1110, 1111, 1112, 1200, 1202, 1205, 1206, 1211,
    1212, 1213, 1214, 1215, 1216, 1217, 1218, 1219, 1220, 1221, 1222, 1226, 1229, 1233,
    1239, 1247, 1251, 1252, 1253, 1254, 1258, 1316, 1323, 1324, 1325, 1326, 1327, 1328,
    1334, 1400, 1404, 1408, 1414, 1415, 1419, 1430, 1431, 1432, 1433, 1434, 1435, 1436,
    1437, 1439, 1440, 1443, 1447, 1451, 1453, 1454, 1455, 1456, 1460, 1461, 1462, 1464,
    1472, 1473, 1500, 1503, 1528, 1532, 1533, 1600, 1602, 1603, 1604, 1607, 1608, 1609,
    1629, 1633, 1634, 1647, 1651, 1652, 1653, 1660, 1661, 1662, 1663, 1664, 1665, 1666,
    1667, 1669, 1676, 1677, 1679, 1680, 1681, 1682, 1683, 1684, 1686, 1687, 1688, 1689,
    1690, 1691, 1692, 1693, 1694, 1695, 1696, 1697, 1698, 1699, 1700, 1701, 1702, 1703,
    1704, 1705, 1707, 1708, 1709, 1710, 1711, 1712, 1713, 1714, 1715, 1716, 1717, 1718,
    1719, 1720, 1721, 1722, 1723, 1724, 1725, 1726,
};

/// Restores the application language after each test that changes it.
class LanguageTest : public ::testing::Test {
protected:
    void TearDown() override { quillon::SetLanguageIndex(m_saved); }

private:
    // The initializer runs when gtest constructs the fixture, before the test body, so the
    // language in force before each test is what TearDown puts back.
    int m_saved = quillon::LanguageIndex();
};

} // namespace

TEST(StringTableContent, HoldsExactlyTheProgramsBaseIds)
{
    // Guards the list itself, so that an id dropped from or added to kAllBaseIds shows up here and
    // not as a confusing mismatch below.
    ASSERT_EQ(kAllBaseIds.size(), 204u);
    std::vector<int> original;
    for (int id : StringTable::instance().baseIds())
        if (id < 9000) // 9000-10999: Quillon's own texts
            original.push_back(id);
    EXPECT_EQ(original, kAllBaseIds);
}

TEST(StringTableContent, EveryTextIsPresentInBothLanguages)
{
    const StringTable &table = StringTable::instance();
    for (int id : kAllBaseIds) {
        EXPECT_FALSE(table.text(id, quillon::kEnglish).empty()) << id;
        EXPECT_FALSE(table.text(id, quillon::kChinese).empty()) << id;
    }
}

TEST(StringTableContent, EnglishTextsAreThoseOfTheProduct)
{
    // Each text is compared byte for byte, with spelling, spacing and punctuation exactly as they
    // stand in the table.
    const std::vector<std::pair<int, std::string>> samples = {
        {1000, "&File"},
        {1004, "Save &As"},
        {1006, "E&xit"},
        {1026, "&About..."},
        {1033, "&RADIO"},
        {1034, "About Quillon"},
        {1064, "&Visible Columns..."},
        {1066, "Select &All"},
        {1101, "Off"},
        {1104, "None"},
        {1111, "File hasn't been saved, save it now?"},
        {1213, "TX Power"},
        {1431, "VOX Gain Lever"},
        {1437, "Inhibit Receiver When Radio Working"},
        {1503, "First Digit Time [ms]"},
        {1532, "Digit Time(ms)"},
        {1604, "Completion percentage"},
        {1652, "Now Reading !"},
        {1653, "Now Writting !"},
        {1666, "Digit Delay[ms]"},
        {1677, "Respond Waitting time"},
        {1686, "FrequencyRange has been changed!Go on?"},
        {1690, "&Tuning"},
        {1693, "tail-Code"},
        {1703, "Advanded"},
        {1705, "Password:"},
        {1707, "Data has been changed,Save?"},
        {1710, "An insert will Cause the last Channel to be lost.Continue?"},
        {1716, "Visible Columns"},
        {1717, "ERROR:Timeout while waiting for data blocks."},
        {1720, "Transfering data blocks..."},
        {1721, "Wrong Password,Please try again!"},
        {1724, "Complete."},
        {1726, "TOT Penalty"},
        {9200, "&Undo"},
        {9201, "&Redo"},
    };
    for (const auto &[id, english] : samples)
        EXPECT_EQ(StringTable::instance().text(id, quillon::kEnglish), english) << id;
}

TEST(StringTableContent, ChineseTextsOfTheProduct)
{
    const std::vector<std::pair<int, std::string>> given = {
        {1000, "文件(&F)"},
        {1033, "收音机编辑(&R)"},
        {1034, "关于Quillon"},
        {1100, "开"},
        {1101, "关"},
        {1104, "无"},
        {1214, "低"},
        {1215, "高"},
        {1500, "DTMF(双音多频)"},
        {1690, "调试(&D)"},
        {1716, "可见列选择 "},
        {1724, "连机完成。"},
    };
    for (const auto &[id, chinese] : given)
        EXPECT_EQ(StringTable::instance().text(id, quillon::kChinese), chinese) << id;
}

// A Chinese menu or button text carries its accelerator in brackets at the end ("新建(&N)",
// "关于(&A)..."); a text without an accelerator in English has none in Chinese.
TEST(StringTableContent, ChineseAcceleratorsAreBracketed)
{
    // The whole text must be: characters without '&', then "(&" with one capital letter and ")",
    // then optionally "...". For example, "文件(&F)" matches, but "&File" or "(&F)文件" do not.
    const std::regex bracketed(R"(^[^&]+\(&[A-Z]\)(\.\.\.)?$)");
    const StringTable &table = StringTable::instance();
    for (int id : kAllBaseIds) {
        const std::string &english = table.text(id, quillon::kEnglish);
        const std::string &chinese = table.text(id, quillon::kChinese);
        // The rule runs in both directions: an English accelerator demands a bracketed Chinese
        // one, and English without '&' forbids any '&' in the Chinese text.
        if (english.find('&') != std::string::npos)
            EXPECT_TRUE(std::regex_match(chinese, bracketed)) << id << " " << chinese;
        else
            EXPECT_EQ(chinese.find('&'), std::string::npos) << id << " " << chinese;
    }
}

TEST(StringTableLookup, UnknownIdOrLanguageGivesEmptyText)
{
    const StringTable &table = StringTable::instance();
    // 1005 lies inside the range but has no row. 2000 and 2104 are the ids that the header's b +
    // 1000 x index scheme would give Chinese texts, and they are not valid base ids here. 0, 999,
    // 1727 and -1 lie outside the ranges.
    for (int id : {0, 999, 1005, 1727, 2000, 2104, -1})
        EXPECT_TRUE(table.text(id, quillon::kEnglish).empty()) << id;
    EXPECT_FALSE(table.contains(1005));
    EXPECT_FALSE(table.contains(2104));
    EXPECT_TRUE(table.contains(1104));
    // A language of 2 or -1 gives empty text even for an id that is present; text() does not fall
    // back to English as SetLanguageIndex does.
    EXPECT_TRUE(table.text(1104, 2).empty());
    EXPECT_TRUE(table.text(1104, -1).empty());
}

TEST_F(LanguageTest, TextFollowsTheLanguageIndex)
{
    quillon::SetLanguageIndex(quillon::kChinese);
    EXPECT_EQ(quillon::LanguageIndex(), 1);
    EXPECT_EQ(quillon::Text(1104), "无");
    EXPECT_EQ(quillon::Text(1101), "关");
    // The trailing space of the Chinese column title is kept through lookup.
    EXPECT_EQ(quillon::Text(1716).back(), ' ');

    quillon::SetLanguageIndex(quillon::kEnglish);
    EXPECT_EQ(quillon::LanguageIndex(), 0);
    EXPECT_EQ(quillon::Text(1104), "None");
    EXPECT_EQ(quillon::Text(1101), "Off");
}

TEST_F(LanguageTest, OutOfRangeLanguageIndexFallsBackToEnglish)
{
    for (int bad : {2, -1, 1000}) {
        // Setting Chinese first proves that the bad value reset the index to English, rather than
        // leaving the previous value in place.
        quillon::SetLanguageIndex(quillon::kChinese);
        quillon::SetLanguageIndex(bad);
        EXPECT_EQ(quillon::LanguageIndex(), 0) << bad;
        EXPECT_EQ(quillon::Text(1000), "&File") << bad;
    }
}

TEST(StringTableLoad, ReadsRowsAsWritten)
{
    // Exercises what load skips or strips: a comment line holding a tab, an empty line, a line of
    // spaces, and a CRLF ending. Spaces at either end of a text are kept. The last row has no
    // final newline and is still accepted.
    const std::string tsv = "\xEF\xBB\xBF"
                            "# comment\tline\n"
                            "\n"
                            "1000\tMenuFile\t&File\t文件(&F)\r\n"
                            "   \n"
                            "1716\tVisibleColumns\t Visible \t可见列选择 \n"
                            "1726\tTotPenalty2\ta\\tb\\nc\\\\d\t关\\\\";
    StringTable table;
    std::string error;
    ASSERT_TRUE(table.load(tsv, &error)) << error;
    EXPECT_EQ(table.baseIds(), (std::vector<int>{1000, 1716, 1726}));
    EXPECT_EQ(table.text(1000, quillon::kChinese), "文件(&F)");
    EXPECT_EQ(table.text(1716, quillon::kEnglish), " Visible ");
    EXPECT_EQ(table.text(1716, quillon::kChinese), "可见列选择 ");
    // In the file this row reads a\tb\nc\\d, which decodes to a tab, a newline and a single
    // backslash.
    EXPECT_EQ(table.text(1726, quillon::kEnglish), "a\tb\nc\\d");
    EXPECT_EQ(table.text(1726, quillon::kChinese), "关\\");
}

TEST(StringTableLoad, RejectsMalformedRows)
{
    // Taken together, the cases give the row rules. Each row has exactly four fields. The id is
    // plain digits inside one of the two ranges and appears only once. The name starts with a
    // capital letter, holds only letters and digits, and is unique. Neither text may be empty.
    // Only the three documented escapes are allowed, and '#' starts a comment only in the first
    // column.
    const std::vector<std::pair<const char *, std::string>> cases = {
        {"one field", "1000\n"},
        {"two fields", "1000\tFile\n"},
        {"no name", "1000\tFile\t文件\n"},
        {"five fields", "1000\tFile\tFile\t文件\textra\n"},
        {"trailing tab", "1000\tFile\tFile\t文件\t\n"},
        {"id not a number", "10x0\tFile\tFile\t文件\n"},
        {"id with a space", " 1000\tFile\tFile\t文件\n"},
        {"id with a sign", "+1000\tFile\tFile\t文件\n"},
        {"id below range", "999\tFile\tFile\t文件\n"},
        {"id above range", "1727\tFile\tFile\t文件\n"},
        {"id between the ranges", "8999\tFile\tFile\t文件\n"},
        {"id above our own range", "11000\tFile\tFile\t文件\n"},
        {"Chinese entry id", "2000\tFile\tFile\t文件\n"},
        {"id twice", "1000\tFile\tFile\t文件\n1000\tEdit\tEdit\t编辑\n"},
        {"empty name", "1000\t\tFile\t文件\n"},
        {"name in lower case", "1000\tfile\tFile\t文件\n"},
        {"name with a space", "1000\tMenu File\tFile\t文件\n"},
        {"name with punctuation", "1000\tMenu_File\tFile\t文件\n"},
        {"name starting with a digit", "1000\t2Tone\tFile\t文件\n"},
        {"name twice", "1000\tFile\tFile\t文件\n1001\tFile\tNew\t新建\n"},
        {"empty English", "1000\tFile\t\t文件\n"},
        {"empty Chinese", "1000\tFile\tFile\t\n"},
        {"unknown escape", "1000\tFile\tFi\\le\t文件\n"},
        {"backslash at end", "1000\tFile\tFile\t文件\\\n"},
        {"comment not at line start", " # note\n"},
    };
    for (const auto &[name, tsv] : cases) {
        // A fresh table for each case, so one rejected row cannot affect the next. The error must
        // be non-empty on every failure.
        StringTable table;
        std::string error;
        EXPECT_FALSE(table.load(tsv, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
}

TEST(StringTableLoad, FailedLoadNamesTheLineAndKeepsTheTable)
{
    StringTable table;
    ASSERT_TRUE(table.load("1000\tMenuFile\tFile\t文件(&F)\n"));
    std::string error;
    EXPECT_FALSE(table.load("# header\n1001\tMenuNew\tNew\t新建\n1002\tMenuOpen\tOpen\n", &error));
    // rfind at position 0 succeeds only when the text starts with the prefix, which makes this a
    // starts-with check.
    EXPECT_EQ(error.rfind("line 3:", 0), 0u) << error;
    // The earlier content is untouched, because load parses into locals before replacing anything.
    EXPECT_EQ(table.baseIds(), (std::vector<int>{1000}));
    EXPECT_EQ(table.text(1000, quillon::kChinese), "文件(&F)");
}

TEST(FillText, PutsInTheNumberedArgumentsOnce)
{
    using quillon::FillText;
    // Each FillText call runs while the vector is built, so every case pairs an actual result with
    // the expected one.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {FillText("line %1, column %2: %3", {"7", "RX Freq", "bad"}), "line 7, column RX Freq: bad"},
        {FillText("第 %1 行：%2", {"3", "缺少标题行"}), "第 3 行：缺少标题行"},
        // Arguments in any order and more than once.
        {FillText("%2 %1 %2", {"a", "b"}), "b a b"},
        // A user's text holding "%2" is put in as it stands.
        {FillText("name %1 is bad, %2", {"\"%2%1\"", "really"}), "name \"%2%1\" is bad, really"},
        // Numbers without an argument, a lone % and a % at the end stay.
        {FillText("%1 of %3 is 50% %", {"x"}), "x of %3 is 50% %"},
        {FillText("100%", {}), "100%"},
    };
    for (const auto &[actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}
