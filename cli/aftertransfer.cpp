// What read and write do after the transfer itself: backups, and verify after write.

#include "cli/aftertransfer.h"

#include <QEventLoop>

#include "cli/command.h"
#include "cli/fileio.h"
#include "cli/terminaltext.h"
#include "link/verifysession.h"
#include "link/writeverify.h"
#include "text/stringtable.h"
#include "text/textids.h"

namespace quillon::cli {
namespace {

QString rowHex(const MemoryImage::Bytes &bytes, int row)
{
    const auto first = bytes.begin() + row * MemoryImage::kRowSize;
    return QByteArray(reinterpret_cast<const char *>(&*first), MemoryImage::kRowSize).toHex(' ').toUpper();
}

} // namespace

const QCommandLineOption &NoBackupOption()
{
    static const QCommandLineOption option(QStringLiteral("no-backup"),
                                           QStringLiteral("Keep no backup of the transfer in the backups folder."));
    return option;
}

const QCommandLineOption &NoReadBackupOption()
{
    static const QCommandLineOption option(
        QStringLiteral("no-backup"),
        QStringLiteral("Keep no backup of the read, nor a copy of the data file it replaces, in the backups folder."));
    return option;
}

const QCommandLineOption &VerifyOption()
{
    static const QCommandLineOption option(
        QStringLiteral("verify"),
        QStringLiteral("After the write, read rows 0-239 back and compare them (exit status 1 when they differ, "
                       "3 when the radio does not answer the read-back)."));
    return option;
}

void PruneBackups(const QString &spare)
{
    BackupStore().prune({spare});
}

void KeepBackup(const MemoryImage::Bytes &image, BackupStore::Kind kind, const QString &device)
{
    QString error;
    BackupStore::Listing listing;
    const QString path = BackupStore().keep(image, kind, &error, device, &listing);
    PrintError(path.isEmpty() ? TextOf(text::BackupNotWritten).arg(error) : BackupKeptText(path, kind, listing));
}

int VerifyWrite(const QString &device, const MemoryImage &sent, const TransferEnvironment &transfers,
                std::vector<int> *differingRows)
{
    PrintError(TextOf(text::VerifyingRows));
    VerifySession session(sent, transfers);
    QEventLoop loop;
    QObject::connect(&session, &VerifySession::finished, &loop, &QEventLoop::quit);
    if (session.start(device))
        loop.exec();
    // The session's summary names what ended it: a match, the differing rows, or why no
    // comparison was possible (no answer, a NAK, a reply cut short).
    PrintError(QString::fromStdString(session.summary(LanguageIndex())));
    switch (session.result()) {
    case VerifySession::Result::Matches:
        return kOk;
    case VerifySession::Result::Differs:
        if (differingRows)
            *differingRows = session.differingRows();
        for (int row : session.differingRows())
            PrintError(TextOf(text::RowWrittenRead)
                           .arg(row)
                           .arg(QString::number(row * MemoryImage::kRowSize, 16).toUpper().rightJustified(3, QLatin1Char('0')))
                           .arg(rowHex(sent.bytes(), row), rowHex(session.readBack(), row)));
        // The same places in the user's terms; a channel's name comes from the file, so its
        // control characters are shown, not obeyed.
        for (const std::string &place :
             WriteVerify::DifferenceLines(WriteVerify::Describe(sent, session.readBack()), sent, LanguageIndex()))
            PrintError(TextOf(text::Differs).arg(QString::fromStdString(ForTerminal(place))));
        return kFailed;
    case VerifySession::Result::NotPossible:
        break;
    }
    return kNotVerified;
}

} // namespace quillon::cli
