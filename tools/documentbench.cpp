// A benchmark (`make bench`), not a test: undo and redo of a 128-channel Insert on a full
// image, and the memory that the document's history holds after 1000 edits.
//   document_bench [ROUNDS]

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "model/channelrecord.h"
#include "model/channelrows.h"
#include "model/document.h"
#include "text/textids.h"

using namespace quillon;

namespace {

using Clock = std::chrono::steady_clock;

// The steps of the benchmark, named as the table names its edits.
constexpr StepName kTyping{text::EditChannelStep, 1};
// Steps for the edit groups of this benchmark: kTyping for the fill and the journal runs, kInsert
// for the single Insert that undo and redo time.
constexpr StepName kInsert{text::InsertChannelStep};

/// Every channel holds a frequency and a name: an Insert at channel 1 moves all 128 of them.
void fillAllChannels(Document &document)
{
    // All channels are written within one edit group, so the whole fill is a single call to
    // edit().
    auto group = document.edit(kTyping);
    for (int channel = 1; channel <= Channels::kCount; ++channel) {
        ChannelRecord record(group.image(), channel);
        // Channel 1 gets 14002500 and channel 128 gets 14320000; receive and transmit get the same
        // value.
        record.setRxFrequency(14000000 + 2500u * static_cast<unsigned>(channel));
        record.setTxFrequency(14000000 + 2500u * static_cast<unsigned>(channel));
        WriteChannelName(group.image(), channel, "CH" + std::to_string(channel));
    }
}

// Takes the values by copy so sorting leaves the caller's vector as it was; values must not be
// empty. For an even count it returns the upper of the two middle values, for example index 1000
// of 2000.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double microseconds(Clock::duration d)
{
    // Converts to a double count of microseconds, so sub-microsecond fractions are kept.
    return std::chrono::duration<double, std::micro>(d).count();
}

std::size_t heapInUse()
{
    // glibc's count of bytes in allocated chunks of the main arena; allocations that glibc serves
    // with mmap are counted in hblkhd instead and do not appear here.
    return mallinfo2().uordblks;
}

/// Heap and journal after `edits` edit groups made by `edit` on a full image.
template <typename Edit>
void measureJournal(const char *what, int edits, Edit edit)
{
    // A new document for each measurement, so the history of earlier runs is not part of its
    // counts.
    auto document = std::make_unique<Document>();
    fillAllChannels(*document);
    // Baselines are taken after the fill, so the figures below count only what the `edits` groups
    // add.
    const std::size_t heapFull = heapInUse();
    const std::size_t journalFull = document->journalSize();
    const std::size_t stepsFull = document->undoCount();
    for (int i = 0; i < edits; ++i) {
        // One group per edit, so 1000 edits ask for 1000 steps.
        auto group = document->edit(kTyping);
        edit(group.image(), i);
    }
    const std::size_t heapAfter = heapInUse();
    // Bytes per step are the journal growth divided by the steps added, at least 1 so no division
    // by zero occurs: 64000 bytes over 1000 steps prints 64.0.
    std::printf("%-34s steps %5zu  journal %9zu bytes (%6.1f per step)  heap growth %9zu bytes\n", what,
                document->undoCount(), document->journalSize(),
                static_cast<double>(document->journalSize() - journalFull)
                    / static_cast<double>(std::max<std::size_t>(1, document->undoCount() - stepsFull)),
                heapAfter - heapFull);
}

} // namespace

int main(int argc, char **argv)
{
    // atoi gives 0 for text that is not a number, and max raises that to 1, so the vectors passed
    // to median() are never empty; without an argument there are 2000 rounds.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 2000;

    Document document;
    fillAllChannels(document);
    {
        // The inner block ends this group's scope before journalSize() is read below.
        auto group = document.edit(kInsert);
        InsertEmptyChannel(group.image(), 1);
    }
    // The journal size at this point covers both the fill and the Insert.
    const std::size_t insertStep = document.journalSize();
    std::vector<double> undoTimes, redoTimes;
    // Each round undoes and then redoes the Insert, so every round starts from the same state.
    for (int i = 0; i < rounds; ++i) {
        auto start = Clock::now();
        document.undo();
        undoTimes.push_back(microseconds(Clock::now() - start));
        start = Clock::now();
        document.redo();
        redoTimes.push_back(microseconds(Clock::now() - start));
    }
    std::printf("Insert at channel 1 on a full image, %d rounds: undo median %.2f us (min %.2f), redo median %.2f us "
                "(min %.2f)\n",
                rounds, median(undoTimes), *std::min_element(undoTimes.begin(), undoTimes.end()), median(redoTimes),
                *std::min_element(redoTimes.begin(), redoTimes.end()));
    std::printf("history of the full image and the Insert: %zu steps, %zu bytes\n", document.undoCount(), insertStep);
    // BENCH lines are pipe-separated, for tools that collect the results.
    std::printf("BENCH undo of an Insert on a full image|%.2f|us|-|-\n", median(undoTimes));
    std::printf("BENCH redo of an Insert on a full image|%.2f|us|-|-\n", median(redoTimes));

    constexpr int kEdits = 1000;
    // i % kCount + 1 cycles through the channels 1 to 128: i = 0 gives 1, i = 127 gives 128 and i
    // = 128 gives 1 again.
    measureJournal("1000 cell edits (RX frequency)", kEdits, [](MemoryImage &image, int i) {
        ChannelRecord(image, i % Channels::kCount + 1).setRxFrequency(15000000 + 500u * static_cast<unsigned>(i));
    });
    measureJournal("1000 name edits", kEdits, [](MemoryImage &image, int i) {
        WriteChannelName(image, i % Channels::kCount + 1, "N" + std::to_string(i));
    });
    measureJournal("1000 Inserts at channel 1 (empty after 128)", kEdits, [](MemoryImage &image, int) { InsertEmptyChannel(image, 1); });
    measureJournal("1000 alternating Insert / Delete", kEdits, [](MemoryImage &image, int i) {
        if (i % 2 == 0)
            InsertEmptyChannel(image, 1);
        else
            DeleteChannelAt(image, 1);
    });
    return 0;
}
