// The fleet log of Write to Several Radios on a fake clock: numbering, timing, repeats and the CSV.

#include <gtest/gtest.h>

#include "link/fleetrun.h"

namespace quillon {
namespace {

class FakeClock {
public:
    FleetClock clock()
    {
        return {[this] { return m_ms; }, [this] { return m_wall; }};
    }
    void at(const char *wall, std::int64_t ms)
    {
        m_wall = wall;
        m_ms = ms;
    }

private:
    std::int64_t m_ms = 0;
    std::string m_wall;
};

TEST(FleetRun, NumbersTimesAndLogsEachRadioAndRepeatsAFailedOne)
{
    FakeClock clock;
    clock.at("2024-05-01 14:30:01", 0);
    FleetRun run(clock.clock());
    EXPECT_EQ(run.logFileName(), "fleet-2024-05-01_143001.csv");

    clock.at("2024-05-01 14:30:05", 1000);
    EXPECT_EQ(run.beginNext(), 1);
    EXPECT_TRUE(run.writing());
    clock.at("2024-05-01 14:30:20", 16249);
    run.finish(FleetResult::Verified);

    clock.at("2024-05-01 14:31:00", 60000);
    EXPECT_EQ(run.beginNext(), 2);
    clock.at("", 62500);
    run.finish(FleetResult::Failed, true);
    EXPECT_TRUE(run.canRepeat(2));
    EXPECT_FALSE(run.canRepeat(1)); // verified
    EXPECT_FALSE(run.canRepeat(3)); // never written

    clock.at("2024-05-01 14:32:00", 120000);
    EXPECT_EQ(run.beginNext(), 3);
    EXPECT_FALSE(run.canRepeat(2)); // not while a radio is written
    EXPECT_FALSE(run.beginRepeat(2));
    clock.at("", 135000);
    run.stopClock(); // the warning about the differing rows waits for the user
    clock.at("", 150000);
    // Row 1 is channel 1's record, row 0x8C holds the names of channels 1-3, row 0x83 settings.
    run.finish(FleetResult::Differs, false, {1, 0x83, 0x8C});
    EXPECT_EQ(run.failedRadios(), (std::vector<int>{2, 3}));

    clock.at("2024-05-01 14:33:00", 180000);
    ASSERT_TRUE(run.beginRepeat(2));
    EXPECT_EQ(run.currentRadio(), 2);
    clock.at("", 195000);
    run.finish(FleetResult::NotVerified);

    // A repeat does not take a new number; the last write of each radio decides.
    clock.at("2024-05-01 14:34:00", 240000);
    EXPECT_EQ(run.beginNext(), 4);
    clock.at("", 240000);
    run.finish(FleetResult::Cancelled);

    EXPECT_EQ(run.failedRadios(), (std::vector<int>{3, 4}));
    EXPECT_EQ(run.notVerifiedRadios(), (std::vector<int>{2}));
    ASSERT_EQ(run.entries().size(), 5u);
    EXPECT_TRUE(run.entries()[3].repeat);
    EXPECT_EQ(run.csv(0), "Radio,Start,Duration (s),Result,Differing channels,Other differing rows\r\n"
                          "1,2024-05-01 14:30:05,15.2,Verified,,\r\n"
                          "2,2024-05-01 14:31:00,2.5,\"Failed, partly written\",,\r\n"
                          "3,2024-05-01 14:32:00,15.0,Verification failed,1 2 3,0x830\r\n"
                          "2,2024-05-01 14:33:00,15.0,\"Written, not verified\",,\r\n"
                          "4,2024-05-01 14:34:00,0.0,Cancelled,,\r\n");
    EXPECT_EQ(FleetRun::ResultText(run.entries()[1], 1), "失败，只写入了一部分");
}

TEST(FleetRun, DifferingRowsNameTheChannelsTheyHold)
{
    struct Case {
        std::vector<int> rows;
        std::vector<int> channels;
        std::vector<int> others;
    };
    const Case cases[] = {
        {{1, 128}, {1, 128}, {}},           // the first and last channel records
        {{0}, {}, {0}},                     // row 0 holds no channel
        {{0x81, 0x82}, {}, {0x81, 0x82}},   // records A and B are no channels
        {{0x8D}, {3, 4, 5}, {}},            // 0x8D0-0x8DF: names of channels 3 (from 0x8CE) to 5
        {{0xC3}, {126, 127, 128}, {}},      // the last names end at 0xC3F
        {{0xC4, 0xEF}, {}, {0xC4, 0xEF}},
        {{2, 0x8C, 0x8C}, {1, 2, 3}, {}},   // a channel named twice is listed once
    };
    for (const Case &c : cases) {
        std::vector<int> channels, others;
        FleetRun::SplitDifferingRows(c.rows, &channels, &others);
        EXPECT_EQ(channels, c.channels) << "row " << c.rows.front();
        EXPECT_EQ(others, c.others) << "row " << c.rows.front();
    }
}

} // namespace
} // namespace quillon
