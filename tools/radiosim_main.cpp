// quillon-radio-sim: a virtual radio on a pseudo-terminal, for trying Read from Radio and Write to
// Radio without hardware and for testing the link against faults.

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "files/datafile.h"
#include "model/bandtable.h"
#include "model/defaultimage.h"
#include "text/manpage.h"
#include "tools/ptyradio.h"
#include "tools/radiosimulator.h"

using namespace quillon;

namespace {

// Set from the signal handler and read by serve(); an atomic flag is all the handler touches.
std::atomic<bool> g_stop{false};

void onSignal(int)
{
    g_stop = true;
}

// The command line, in one table for --help and for the manual page (--man).
struct Option {
    const char *term;
    const char *description;
};

const char kSummary[] = "a virtual radio on a pseudo-terminal, for trying Quillon without hardware";
const char kIntroduction[] =
    "A virtual radio on a pseudo-terminal. Prints the device to open on its first line, then answers Read "
    "from Radio and Write to Radio until interrupted.";
// The tables below feed both usage() and manPage(), so --help and --man list the same terms and
// descriptions.
const Option kArguments[] = {
    {"MEMORY", "the radio's memory: a .dat file or a raw 4096-byte image (default: the image of a new document)"},
};
const Option kOptions[] = {
    {"--link PATH", "also make PATH a symbolic link to the device"},
    {"--save FILE", "save the memory after each write and on exit (.dat: data file, otherwise the raw image)"},
    {"--log", "print every frame and reply on stderr"},
    {"--help", "print this help"},
};
const char kFaultsNote[] = "Faults (frames count from 1, the first frame heard, the handshake included):";
const Option kFaults[] = {
    {"--silence-from N", "hear nothing from frame N on"},
    {"--silence-count K", "... for K frames only, then answer again"},
    {"--wrong-ack N", "answer frame N with 0x15 instead of 0x06"},
    {"--short-reply N", "leave the last byte off the reply to frame N"},
    {"--noise K", "send K bytes 0x15 before the handshake's 0x06"},
    {"--chatter", "after the handshake send 0x15 every 100 ms for ever, never 0x06"},
    {"--bands L-H,L-H,L-H,L-H", "report these band limits (whole MHz) in the query reply"},
    {"--non-echo", "block replies start with other bytes than the request"},
    {"--delay MS", "wait MS milliseconds before each reply"},
    {"--corrupt-row N", "acknowledge a write of row N (0-255) but keep it with its first byte inverted"},
};

/// `line` (the start of a line, possibly empty) continued with the words of `text` in lines of at
/// most 79 characters, the lines after the first indented by `indent`.
std::string fill(std::string line, const std::string &text, std::size_t indent)
{
    // Each line is at most 79 characters unless a single word is longer than that.
    constexpr std::size_t kWidth = 79;
    std::string out;
    bool hasWord = false; // the line holds a word of `text`
    std::istringstream words(text);
    std::string word;
    while (words >> word) {
        // Lines break only after at least one word has been placed, so a word longer than the
        // width still lands on a line of its own instead of leaving an empty line.
        if (hasWord && line.size() + 1 + word.size() > kWidth) {
            out += line + '\n';
            line = std::string(indent, ' ');
            hasWord = false;
        }
        line += (hasWord ? " " : "") + word;
        hasWord = true;
    }
    // The result always ends with a newline; empty `text` returns just `line` and a newline.
    return out + line + '\n';
}

/// `term` and `description` as one entry of --help: the description from column 22.
std::string helpEntry(const std::string &term, const std::string &description)
{
    constexpr std::size_t kColumn = 22;
    const std::string name = "  " + term;
    // A term needs two spaces before column 22. "  --bands L-H,L-H,L-H,L-H" is 25 characters, so
    // its description starts on the next line; "  --link PATH" is 13 characters and is padded with
    // 9 spaces instead.
    if (name.size() + 2 > kColumn)
        return name + '\n' + fill(std::string(kColumn, ' '), description, kColumn);
    return fill(name + std::string(kColumn - name.size(), ' '), description, kColumn);
}

std::string usage()
{
    std::string text = "Usage: quillon-radio-sim [OPTIONS] [MEMORY]\n\n" + fill("", kIntroduction, 0) + '\n';
    for (const Option &option : kArguments)
        text += helpEntry(option.term, option.description);
    for (const Option &option : kOptions)
        text += helpEntry(option.term, option.description);
    text += std::string(kFaultsNote) + "\n";
    for (const Option &option : kFaults)
        text += helpEntry(option.term, option.description);
    return text;
}

// Copies each term and description pair in [first, last) into a man page entry.
std::vector<ManEntry> manEntries(const Option *first, const Option *last)
{
    std::vector<ManEntry> entries;
    for (const Option *option = first; option != last; ++option)
        entries.push_back({option->term, option->description});
    return entries;
}

std::string manPage()
{
    ManPage page;
    page.name = "quillon-radio-sim";
    page.summary = kSummary;
    // QUILLON_VERSION has to be a string literal so that it can join the string before it.
    page.source = "Quillon " QUILLON_VERSION;
    page.synopsis = {"[OPTIONS] [MEMORY]"};
    page.sections.push_back(
        {"Description",
         {kIntroduction,
          "It speaks the radio's side of the clone protocol at 9600 baud: Quillon and quillon-cli read from it "
          "and write to it as to a radio on a serial programming cable, and it keeps what is written. It stops "
          "on SIGINT, SIGTERM or SIGHUP, saving the memory first when --save is given."},
         {}});
    page.sections.push_back({"Arguments", {}, manEntries(std::begin(kArguments), std::end(kArguments))});
    page.sections.push_back({"Options", {}, manEntries(std::begin(kOptions), std::end(kOptions))});
    page.sections.push_back({"Faults", {kFaultsNote}, manEntries(std::begin(kFaults), std::end(kFaults))});
    page.sections.push_back({"Examples",
                             {"quillon-radio-sim --link /tmp/radio --save radio.dat club.dat &\n"
                              "quillon --port COM1=/tmp/radio\n"
                              "quillon-cli read --port /tmp/radio copy.dat"},
                             {}});
    page.sections.push_back({"Exit status", {"0 after an interruption, 1 when the memory cannot be read or the "
                                             "pseudo-terminal cannot be made, 2 for a wrong option."},
                             {}});
    page.sections.push_back({"See also", {"quillon(1), quillon-cli(1)"}, {}});
    return RenderManPage(page);
}

// False when the file cannot be opened or a read error sets badbit; a file of any size, empty
// included, is read whole.
bool readFile(const std::string &path, Bytes *content)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    content->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool endsWith(const std::string &text, const std::string &suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool loadMemory(const std::string &path, MemoryImage::Bytes *memory)
{
    Bytes content;
    if (!readFile(path, &content)) {
        std::cerr << "quillon-radio-sim: cannot read " << path << ": " << std::strerror(errno) << '\n';
        return false;
    }
    // Any file of exactly kSize bytes is taken as a raw image without trying to decode it; only
    // files of other sizes go to DecodeDataFile.
    if (content.size() == static_cast<std::size_t>(MemoryImage::kSize)) {
        std::copy(content.begin(), content.end(), memory->begin());
        return true;
    }
    const auto image = DecodeDataFile(content);
    if (!image) {
        std::cerr << "quillon-radio-sim: " << path << " is neither a data file nor a 4096-byte image\n";
        return false;
    }
    *memory = *image;
    return true;
}

bool saveMemory(const std::string &path, const MemoryImage::Bytes &memory)
{
    Bytes content(memory.begin(), memory.end());
    // The suffix test is case-sensitive: "radio.DAT" is saved as a raw image.
    if (endsWith(path, ".dat")) {
        const auto encoded = EncodeDataFile(memory);
        if (!encoded)
            return false;
        content = *encoded;
    }
    // The content is first written to a .part file and then renamed over `path`, so `path` never
    // holds a half-written file. If the write fails, the .part file remains and `path` keeps its
    // old content.
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(content.data()), static_cast<std::streamsize>(content.size()));
        if (!out.flush())
            return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

bool parseNumber(const char *text, int *value)
{
    char *end = nullptr;
    const long number = std::strtol(text, &end, 10);
    // The rejected inputs are empty text, trailing characters ("12x"), negative numbers and
    // anything above 1000000; "12" is accepted.
    if (!*text || *end || number < 0 || number > 1000000)
        return false;
    *value = static_cast<int>(number);
    return true;
}

// "136-174,400-470,350-390,470-520" as the 16 band bytes of the image.
bool parseBands(const std::string &text, std::array<std::uint8_t, 16> *bytes)
{
    // Each comma-separated field is one band. Fewer or more than kBandCount fields, a missing
    // dash, a negative low or a high above 999 all give false.
    BandTable table;
    std::istringstream in(text);
    std::string band;
    int k = 0;
    while (std::getline(in, band, ',')) {
        int low = 0, high = 0;
        char dash = 0;
        std::istringstream pair(band);
        // "136-174" reads as low 136, the character '-' and high 174.
        if (k >= BandTable::kBandCount || !(pair >> low >> dash >> high) || dash != '-' || low < 0 || high > 999)
            return false;
        table.bands[static_cast<std::size_t>(k)].Low = static_cast<std::int16_t>(low);
        table.bands[static_cast<std::size_t>(k)].High = static_cast<std::int16_t>(high);
        ++k;
    }
    if (k != BandTable::kBandCount)
        return false;
    // The bytes are encoded by StoreBandTable into a scratch image and read back from kAddress, so
    // they match the layout a real image uses.
    MemoryImage image;
    StoreBandTable(table, image);
    image.read(BandTable::kAddress, bytes->data(), 16);
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    std::string memoryPath, linkPath, savePath;
    bool logFrames = false;
    RadioFaults faults;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        // Consumes the next argument as the value. A missing or invalid value ends the program
        // with exit status 2 straight from the lambda.
        auto number = [&](int *target) {
            if (!hasValue || !parseNumber(argv[++i], target)) {
                std::cerr << "quillon-radio-sim: " << arg << " needs a whole number\n";
                std::exit(2);
            }
        };
        // Arguments are handled in order, so --help or --man ends the program before any option
        // after it is checked.
        if (arg == "--help" || arg == "-h") {
            std::cout << usage();
            return 0;
        } else if (arg == "--man") {
            std::cout << manPage();
            return 0;
        } else if (arg == "--link" && hasValue) {
            linkPath = argv[++i];
        } else if (arg == "--save" && hasValue) {
            savePath = argv[++i];
        } else if (arg == "--log") {
            logFrames = true;
        } else if (arg == "--silence-from") {
            number(&faults.silenceFrom);
        } else if (arg == "--silence-count") {
            number(&faults.silenceCount);
        } else if (arg == "--wrong-ack") {
            number(&faults.wrongAckFrame);
        } else if (arg == "--short-reply") {
            number(&faults.shortReplyFrame);
        } else if (arg == "--noise") {
            number(&faults.handshakeNoise);
        } else if (arg == "--chatter") {
            faults.chatter = true;
        } else if (arg == "--non-echo") {
            faults.nonEchoHeaders = true;
        } else if (arg == "--delay") {
            number(&faults.replyDelayMs);
        } else if (arg == "--corrupt-row") {
            number(&faults.corruptRow);
            // The bound is the number of rows in the image; in the shown help, 0 to 255.
            if (faults.corruptRow >= MemoryImage::kSize / MemoryImage::kRowSize) {
                std::cerr << "quillon-radio-sim: --corrupt-row needs a row from 0 to 255\n";
                return 2;
            }
        } else if (arg == "--bands" && hasValue) {
            std::array<std::uint8_t, 16> bytes{};
            if (!parseBands(argv[++i], &bytes)) {
                std::cerr << "quillon-radio-sim: --bands needs four LOW-HIGH pairs in MHz, e.g. "
                             "136-174,400-470,350-390,470-520\n";
                return 2;
            }
            faults.bands = bytes;
        } else if (!arg.empty() && arg[0] != '-' && memoryPath.empty()) {
            memoryPath = arg;
        } else {
            std::cerr << "quillon-radio-sim: unknown option " << arg << "\n\n" << usage();
            return 2;
        }
    }

    // Without MEMORY, the radio starts with the image of a new document.
    MemoryImage::Bytes memory{};
    if (memoryPath.empty()) {
        MemoryImage image;
        LoadDefaultImage(image, BandTable());
        memory = image.bytes();
    } else if (!loadMemory(memoryPath, &memory)) {
        return 1;
    }

    PtyRadio pty;
    std::string error;
    if (!pty.open(&error)) {
        std::cerr << "quillon-radio-sim: " << error << '\n';
        return 1;
    }
    if (!linkPath.empty()) {
        struct stat existing {};
        // Only an existing symbolic link is removed; a regular file at that path makes symlink()
        // fail, and the program exits with status 1.
        if (::lstat(linkPath.c_str(), &existing) == 0 && S_ISLNK(existing.st_mode))
            ::unlink(linkPath.c_str());
        if (::symlink(pty.devicePath().c_str(), linkPath.c_str()) != 0) {
            std::cerr << "quillon-radio-sim: cannot link " << linkPath << ": " << std::strerror(errno) << '\n';
            return 1;
        }
    }
    // std::endl flushes, so a program reading this output through a pipe gets the device path on
    // the first line at once.
    std::cout << pty.devicePath() << std::endl;
    if (!linkPath.empty())
        std::cerr << "quillon-radio-sim: " << linkPath << " -> " << pty.devicePath() << '\n';

    RadioSimulator radio(memory, faults);
    if (logFrames)
        radio.onLog = [](const std::string &line) { std::cerr << line << '\n'; };
    // Does nothing without --save; a failed save is reported but does not stop the radio.
    auto save = [&] {
        if (!savePath.empty() && !saveMemory(savePath, radio.memory()))
            std::cerr << "quillon-radio-sim: cannot save " << savePath << '\n';
    };
    // Called by the simulator when an end frame follows at least one written block; here it runs
    // on the main thread, inside serve().
    radio.onWriteEnd = [&] {
        save();
        std::cerr << "quillon-radio-sim: write ended" << (savePath.empty() ? "" : ", memory saved") << '\n';
    };

    // Until these handlers are installed, a signal ends the program with default handling. From
    // here on it only sets g_stop, which serve() checks at least every 50 ms.
    std::signal(SIGINT, onSignal);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGHUP, onSignal);
    // The radio is served on the main thread; serve() returns only once a signal has set g_stop or
    // a write to the line fails.
    pty.serve(radio, g_stop);

    // The memory is saved once more on the way out, and the link made at start is removed.
    save();
    if (!linkPath.empty())
        ::unlink(linkPath.c_str());
    return 0;
}
