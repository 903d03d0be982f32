// Commands on data files and raw bytes: new, dump, unpack, pack, encode, decode.

#include "cli/command.h"
#include "cli/commands.h"
#include "cli/fileio.h"
#include "files/codec.h"
#include "model/bandtable.h"
#include "model/defaultimage.h"

namespace quillon::cli {
namespace {

// Indexes the positional arguments with no bounds check. Each run function reads only indexes
// within its command's minArgs.
QString arg(const QCommandLineParser &parser, int i) { return parser.positionalArguments().at(i); }

int runNew(const QCommandLineParser &parser)
{
    // new reads no file, so the output is checked against an empty list of inputs.
    if (!CheckNotAnInput(arg(parser, 0), {}))
        return kFailed;
    MemoryImage image;
    // A fresh document is the default image laid out for a default-constructed BandTable.
    LoadDefaultImage(image, BandTable());
    return StoreDataFile(arg(parser, 0), image.bytes(), !parser.isSet(NoReplacedBackupOption())) ? kOk : kFailed;
}

int runDump(const QCommandLineParser &parser)
{
    MemoryImage::Bytes image;
    if (!LoadDataFile(arg(parser, 0), &image))
        return kFailed;
    // Each byte becomes two hex digits by nibble, and each address becomes three. Three digits
    // cover addresses up to 0xFFF, enough for 4096 bytes. For example, row 255 is address 4080 and
    // prints as "FF0".
    static const char digits[] = "0123456789ABCDEF";
    std::string out;
    // With 16-byte rows, a line is 3 address digits, a colon, 16 groups of " XX" and a newline,
    // which is 53 characters. 54 per row is reserved.
    out.reserve(MemoryImage::kRowCount * 54);
    for (int row = 0; row < MemoryImage::kRowCount; ++row) {
        const int address = row * MemoryImage::kRowSize;
        out += digits[address >> 8];
        out += digits[(address >> 4) & 15];
        out += digits[address & 15];
        out += ':';
        for (int i = 0; i < MemoryImage::kRowSize; ++i) {
            const auto b = image[address + i];
            out += ' ';
            out += digits[b >> 4];
            out += digits[b & 15];
        }
        out += '\n';
    }
    return StoreFile(QStringLiteral("-"), Bytes(out.begin(), out.end())) ? kOk : kFailed;
}

// Writes the image bytes exactly as loaded, with no data-file framing.
int runUnpack(const QCommandLineParser &parser)
{
    if (!CheckNotAnInput(arg(parser, 1), {arg(parser, 0)}))
        return kFailed;
    MemoryImage::Bytes image;
    if (!LoadDataFile(arg(parser, 0), &image))
        return kFailed;
    return StoreFile(arg(parser, 1), Bytes(image.begin(), image.end())) ? kOk : kFailed;
}

int runPack(const QCommandLineParser &parser)
{
    if (!CheckNotAnInput(arg(parser, 1), {arg(parser, 0)}))
        return kFailed;
    Bytes raw;
    // LoadFile is given kSize as its limit. The exact-size check after it catches a shorter file,
    // such as one of 4000 bytes.
    if (!LoadFile(arg(parser, 0), MemoryImage::kSize, &raw))
        return kFailed;
    if (raw.size() != static_cast<std::size_t>(MemoryImage::kSize)) {
        PrintError(QStringLiteral("quillon-cli: %1 holds %2 bytes; an image has exactly 4096")
                       .arg(arg(parser, 0))
                       .arg(raw.size()));
        return kFailed;
    }
    MemoryImage::Bytes image;
    std::copy(raw.begin(), raw.end(), image.begin());
    // A data file that pack replaces is kept as a backup unless --no-backup is set.
    return StoreDataFile(arg(parser, 1), image, !parser.isSet(NoReplacedBackupOption())) ? kOk : kFailed;
}

int runEncode(const QCommandLineParser &parser)
{
    if (!CheckNotAnInput(arg(parser, 1), {arg(parser, 0)}))
        return kFailed;
    Bytes input;
    if (!LoadFile(arg(parser, 0), kMaxAnyInput, &input))
        return kFailed;
    // An empty input is refused before encoding, so encode never writes output from zero bytes.
    if (input.empty()) {
        PrintError(QStringLiteral("quillon-cli: %1 is empty; there is nothing to encode").arg(arg(parser, 0)));
        return kFailed;
    }
    const auto encoded = EncodeData(input);
    // An empty result from EncodeData is reported as needing more than 255 passes.
    if (!encoded) {
        PrintError(QStringLiteral("quillon-cli: %1 needs more than 255 passes to encode").arg(arg(parser, 0)));
        return kFailed;
    }
    // decode restores what encode writes: an encoding whose passes together would go beyond the
    // decoder's limits is not written.
    if (DecodeData(*encoded, kEncodedDataLimits) != input) {
        PrintError(QStringLiteral("quillon-cli: %1 would need more than %2 MiB of work to decode again")
                       .arg(arg(parser, 0))
                       .arg(kEncodedDataLimits.totalOutput >> 20));
        return kFailed;
    }
    return StoreFile(arg(parser, 1), *encoded) ? kOk : kFailed;
}

int runDecode(const QCommandLineParser &parser)
{
    if (!CheckNotAnInput(arg(parser, 1), {arg(parser, 0)}))
        return kFailed;
    Bytes input;
    if (!LoadFile(arg(parser, 0), kMaxAnyInput, &input))
        return kFailed;
    // kEncodedDataLimits bounds the work spent on the input. An input that breaks those limits
    // fails like any other invalid encoding.
    const auto decoded = DecodeData(input, kEncodedDataLimits);
    if (!decoded) {
        PrintError(QStringLiteral("quillon-cli: %1 is not a valid encoding").arg(arg(parser, 0)));
        return kFailed;
    }
    return StoreFile(arg(parser, 1), *decoded) ? kOk : kFailed;
}

// Registers a positional argument whose name and description are Latin-1 C strings.
void positional(QCommandLineParser &parser, const char *name, const char *description)
{
    parser.addPositionalArgument(QString::fromLatin1(name), QString::fromLatin1(description));
}

} // namespace

// The order here is the order in which these commands appear in --help.
std::vector<Command> FileCommands()
{
    return {
        {"new", "FILE.dat [--no-backup]",
         "Writes a new document: the default image with the default bands. A file it replaces is kept in the "
         "backups folder.",
         [](QCommandLineParser &p) {
             positional(p, "FILE.dat", "Data file to write.");
             p.addOption(NoReplacedBackupOption());
         },
         runNew, 1, 1},
        {"dump", "FILE.dat", "Prints the 4096 image bytes of a data file, 16 to a line.",
         [](QCommandLineParser &p) { positional(p, "FILE.dat", "Data file to read."); }, runDump, 1, 1},
        {"unpack", "FILE.dat IMAGE.bin", "Writes the raw 4096-byte image of a data file ('-' for stdout).",
         [](QCommandLineParser &p) {
             positional(p, "FILE.dat", "Data file to read.");
             positional(p, "IMAGE.bin", "Raw image to write.");
         },
         runUnpack, 2, 2},
        {"pack", "IMAGE.bin FILE.dat [--no-backup]",
         "Writes a data file holding a raw 4096-byte image. A file it replaces is kept in the backups folder.",
         [](QCommandLineParser &p) {
             positional(p, "IMAGE.bin", "Raw image to read.");
             positional(p, "FILE.dat", "Data file to write.");
             p.addOption(NoReplacedBackupOption());
         },
         runPack, 2, 2},
        {"encode", "IN OUT", "Compresses any bytes with the data-file codec ('-' for stdout).",
         [](QCommandLineParser &p) {
             positional(p, "IN", "Bytes to encode.");
             positional(p, "OUT", "Encoded bytes to write.");
         },
         runEncode, 2, 2},
        {"decode", "IN OUT", "Expands bytes made by encode ('-' for stdout).",
         [](QCommandLineParser &p) {
             positional(p, "IN", "Encoded bytes.");
             positional(p, "OUT", "Decoded bytes to write.");
         },
         runDecode, 2, 2},
    };
}

} // namespace quillon::cli
