// The named text ids: text/textids.h, generated from strings.tsv at build time.

#include "text/stringrows.h"
#include "text/stringtable.h"
#include "text/textids.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

// Reads the bytes unchanged. A missing file records a failure and yields an empty string, so the
// test fails without crashing.
std::string readFile(const char *path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << path;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

// One constant per row of the table, with the row's id, in the table's order.
TEST(TextIds, HeaderNamesEveryRowOfTheTable)
{
    std::vector<quillon::StringRow> rows;
    std::string error;
    ASSERT_TRUE(quillon::ParseStringRows(readFile(QUILLON_STRINGS_TSV), &rows, &error)) << error;

    const std::string header = readFile(QUILLON_TEXTIDS_HEADER);
    // Captures the name and the number of each constant, in header order. The comment after each
    // constant holds only quoted English text.
    const std::regex constant(R"(constexpr int (\w+) = (\d+);)");
    std::vector<std::pair<std::string, int>> named;
    for (auto it = std::sregex_iterator(header.begin(), header.end(), constant); it != std::sregex_iterator(); ++it)
        named.emplace_back((*it)[1].str(), std::stoi((*it)[2].str()));

    // The same count and the same position for each row means the generator neither drops,
    // reorders nor invents a constant.
    ASSERT_EQ(named.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(named[i].first, rows[i].name) << rows[i].baseId;
        EXPECT_EQ(named[i].second, rows[i].baseId) << rows[i].name;
    }
}

TEST(TextIds, NamesLookUpTheirTexts)
{
    namespace text = quillon::text;
    // Seconds and TimeOutSeconds share the English text "sec" under different names: names and ids
    // must be unique, but texts may repeat.
    const std::vector<std::pair<int, std::string>> cases = {
        {text::MenuFile, "&File"},
        {text::FileModifiedSaveNow, "File has been modified, save it now?"},
        {text::Ok, "&OK"},
        {text::Cancel, "&Cancel"},
        {text::Seconds, "sec"},
        {text::TimeOutSeconds, "sec"},
        {text::VisibleColumns, "Visible Columns"},
        {text::TotPenalty, "TOT Penalty"},
        {text::MenuUndo, "&Undo"},
        {text::CsvFiles, "CSV Files (*.csv)"},
        {text::WriteAgainNote, "Write Again writes the same data to the radio and verifies it again."},
    };
    for (const auto &[id, english] : cases)
        EXPECT_EQ(quillon::StringTable::instance().text(id, quillon::kEnglish), english) << id;
}

TEST(StringRows, GivesEachRowItsNameAndTexts)
{
    std::vector<quillon::StringRow> rows;
    std::string error;
    // The row's name field is what distinguishes MenuUndo2 from the text it carries. The id 9200
    // comes from the own range.
    ASSERT_TRUE(quillon::ParseStringRows("# names\n1102\tOk\t&OK\t确定(&O)\n9200\tMenuUndo2\t&Undo\t撤销(&U)\n", &rows,
                                         &error))
        << error;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].baseId, 1102);
    EXPECT_EQ(rows[0].name, "Ok");
    EXPECT_EQ(rows[0].english, "&OK");
    EXPECT_EQ(rows[0].chinese, "确定(&O)");
    EXPECT_EQ(rows[1].baseId, 9200);
    EXPECT_EQ(rows[1].name, "MenuUndo2");

    // A row in the form without names is refused with a hint, and the rows stay as they were.
    EXPECT_FALSE(quillon::ParseStringRows("1102\t&OK\t确定(&O)\n", &rows, &error));
    // A three-field row gets a hint about the missing name column, along with its line number.
    EXPECT_EQ(error, "line 1: expected id, name, English and Chinese separated by three tabs (a row without a name?)");
    EXPECT_EQ(rows.size(), 2u);
}
