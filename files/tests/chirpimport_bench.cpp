// Time to import a CHIRP file of 128 rows (every channel programmed, with tones, offsets and
// names) into an image, as Import Channels and quillon-cli import do. Prints the median.
//   chirpimport_bench [RUNS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/channelcsv.h"
#include "model/channeledit.h"
#include "model/defaultimage.h"
#include "text/stringtable.h"

using namespace quillon;

int main(int argc, char **argv)
{
    // A given run count is raised to at least 3, so a non-numeric argument, which atoi reads as 0,
    // also gives 3; with no argument there are 101 runs.
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 101;
    BandTable bands;
    MemoryImage source;
    LoadDefaultImage(source, bands);
    const auto &tones = ToneList(kEnglish);
    // Each channel gets distinct receive and transmit frequencies 5 apart, two different tones and
    // a name.
    for (int n = 1; n <= Channels::kCount; ++n) {
        SetRxFrequency(source, bands, n, std::to_string(400 + n * 0.0125));
        SetTxFrequency(source, bands, n, std::to_string(405 + n * 0.0125));
        ToneTextToCode(source, tones[static_cast<std::size_t>(n)], ToneSlot::Decode, n);
        ToneTextToCode(source, tones[static_cast<std::size_t>(260 - n)], ToneSlot::Encode, n);
        WriteChannelName(source, n, "CH " + std::to_string(n));
    }
    const std::string csv = ExportChannelsCsv(source, CsvExportOptions{CsvFormat::Chirp, kEnglish, false});

    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // A fresh default image on each run gives every import the same starting state; only
        // ImportChannelsCsv falls inside the timed span.
        MemoryImage image;
        LoadDefaultImage(image, bands);
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        const bool ok = ImportChannelsCsv(image, bands, csv, &error);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // Comparing every byte with the source checks that the import rebuilt each channel, not
        // only that it reported success.
        if (!ok || image.bytes() != source.bytes()) {
            std::fprintf(stderr, "chirpimport_bench: the import did not reproduce the image: %s\n", error.c_str());
            return 1;
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("CHIRP import of %d rows (%zu bytes), median of %d runs\n", Channels::kCount, csv.size(), runs);
    // The middle of the sorted times is the median for an odd run count, and the upper of the two
    // middle values for an even one.
    std::printf("BENCH chirp_import_128_rows|%.3f|ms|<= 50|-\n", times[times.size() / 2]);
    return 0;
}
