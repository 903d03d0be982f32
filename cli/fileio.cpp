/*
 * Turns the command-line tool's file reads and writes into calls that return a bool and print one
 * line to stderr when they fail. The read and write helpers build a "quillon-cli: cannot
 * read/write PATH: reason" line, and PrintError escapes it for the terminal. CheckNotAnInput is
 * meant to run before a command reads or writes anything. The Load and Store functions then do the
 * work and report the error kinds their callees return. The path "-" means standard output for
 * StoreFile and is never refused by CheckNotAnInput.
 */
#include "cli/fileio.h"

#include <cerrno>
#include <cstdio>

#include "cli/command.h"
#include "cli/terminaltext.h"
#include "files/backupstore.h"
#include "files/filestore.h"
#include "text/stringtable.h"
#include "text/textids.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <unistd.h>
#endif

namespace quillon::cli {

QString TextOf(int baseId)
{
    return QString::fromStdString(Text(baseId));
}

void PrintError(const QString &message)
{
    // Messages quote paths, cells and system texts: their control characters are shown escaped.
    const std::string text = ForTerminal(message.toStdString(), LineBreaks::Keep) + '\n';
    // The newline is added after escaping, so it stays a real line end. fwrite copies the bytes as
    // they are, so a '%' in a path is never taken as a format.
    std::fwrite(text.data(), 1, text.size(), stderr);
}

bool StdoutIsTerminal()
{
#ifdef _WIN32
    return _isatty(_fileno(stdout)) != 0;
#else
    return ::isatty(STDOUT_FILENO) != 0;
#endif
}

namespace {

void printReadError(const QString &path, const FileError &error)
{
    PrintError(QStringLiteral("quillon-cli: cannot read %1: %2").arg(path, FileErrorText(error)));
}

void printWriteError(const QString &path, const FileError &error)
{
    PrintError(QStringLiteral("quillon-cli: cannot write %1: %2").arg(path, FileErrorText(error)));
}

} // namespace

bool CheckNotAnInput(const QString &output, const QStringList &inputs)
{
    // An empty output (no file named) and "-" (standard output) cannot be one of the inputs, so
    // they pass without any file lookup.
    if (output.isEmpty() || output == QLatin1String("-"))
        return true;
    QString clash = FirstSameFile(output, inputs);
    QString what;
    if (clash.isEmpty()) {
        // The backups folder's own files are checked only when no input clashes. The label depends
        // on the position in ownFiles(): the first is the record, the second its lock, and any
        // later one a note.
        const QStringList own = BackupStore().ownFiles();
        clash = FirstSameFile(output, own);
        if (!clash.isEmpty())
            what = clash == own.at(0) ? QStringLiteral(" (the backup record)")
                   : clash == own.at(1) ? QStringLiteral(" (the backup record's lock)")
                                        : QStringLiteral(" (a note of the backup record)");
    }
    if (clash.isEmpty())
        return true;
    // For example, output b.dat with input a.dat prints "'b.dat' and 'a.dat' are the same file;
    // nothing was written", where `what` stays empty.
    PrintError(QStringLiteral("quillon-cli: '%1' and '%2' are the same file%3; nothing was written")
                   .arg(output, clash, what));
    return false;
}

bool LoadDataFile(const QString &path, MemoryImage::Bytes *image)
{
    FileError error;
    switch (OpenDataFile(path, image, &error)) {
    case OpenResult::Opened:
        return true;
    case OpenResult::Unreadable:
        printReadError(path, error);
        return false;
    // Both results get one fixed message that does not name the path.
    case OpenResult::Empty:
    case OpenResult::Rejected:
        PrintError(QStringLiteral("Incorrect File Type."));
        return false;
    }
    // Reached only if OpenDataFile returns a value that no case names.
    return false;
}

bool StoreDataFile(const QString &path, const MemoryImage::Bytes &image, bool keepReplaced)
{
    FileError error;
    BackupStore::ReplacedCopy replaced;
    // Only the BackupStore save is given `replaced`. With keepReplaced false, `replaced` stays as
    // it was constructed.
    const bool saved =
        keepReplaced ? BackupStore().saveDataFile(path, image, &error, &replaced) : SaveDataFile(path, image, &error);
    if (!saved) {
        printWriteError(path, error);
        return false;
    }
    // A copy that could not be kept only prints its reason. The data file was saved, so the
    // function still returns true.
    if (!replaced.path.isEmpty())
        PrintError(BackupKeptText(replaced.path, BackupStore::Kind::Replaced, replaced.listing));
    else if (!replaced.error.isEmpty())
        PrintError(QString::fromStdString(Text(text::ReplacedNotKept)).arg(replaced.error));
    return true;
}

const QCommandLineOption &NoReplacedBackupOption()
{
    // The static local is made on the first call, so every caller gets the same option object.
    static const QCommandLineOption option(
        QStringLiteral("no-backup"), QStringLiteral("Keep no copy of the data file it replaces in the backups folder."));
    return option;
}

bool LoadFile(const QString &path, qint64 maxBytes, Bytes *content)
{
    FileError error;
    if (ReadFileBounded(path, maxBytes, content, &error))
        return true;
    // An oversized file gets a message that names the limit, for example "holds more than 65536
    // bytes" for maxBytes 65536. Every other fault goes through the generic read line.
    if (error.fault == FileFault::TooLarge)
        PrintError(QStringLiteral("quillon-cli: cannot read %1: it holds more than %2 bytes, more than this "
                                  "command takes")
                       .arg(path)
                       .arg(maxBytes));
    else
        printReadError(path, error);
    return false;
}

bool StoreFile(const QString &path, const Bytes &content)
{
    if (path == QLatin1String("-")) {
#ifdef _WIN32
        // Binary mode keeps the Windows runtime from turning each 0x0A byte into CR LF.
        _setmode(_fileno(stdout), _O_BINARY);
#endif
        // errno is cleared first, so a non-zero value afterwards comes from this write or flush.
        // If neither sets it, the message falls back to "write error".
        errno = 0;
        // A short write and a failed flush both count as failure. Flushing here makes errors in
        // buffered bytes show now rather than at exit.
        if (std::fwrite(content.data(), 1, content.size(), stdout) == content.size() && std::fflush(stdout) == 0)
            return true;
        const int reason = errno;
        PrintError(QStringLiteral("quillon-cli: cannot write to standard output: %1")
                       .arg(reason != 0 ? qt_error_string(reason) : QStringLiteral("write error")));
        return false;
    }
    FileError error;
    if (ReplaceFile(path, content, &error))
        return true;
    printWriteError(path, error);
    return false;
}

bool CheckDestination(const QString &path)
{
    FileError error;
    // Used before a long task, so a path that cannot be replaced is reported before any work is
    // done.
    if (CheckReplaceable(path, &error))
        return true;
    printWriteError(path, error);
    return false;
}

} // namespace quillon::cli
