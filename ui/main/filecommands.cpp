#include "ui/main/filecommands.h"

#include <QFileInfo>

#include "files/backupstore.h"
#include "files/channelcsv.h"
#include "files/csv.h"
#include "files/csvtext.h"
#include "files/filestore.h"
#include "model/defaultimage.h"
#include "model/document.h"
#include "text/stringtable.h"
#include "text/textids.h"
#include "ui/channels/channelgrid.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"

namespace quillon {
namespace {

/// The reason for a failed read or write: the system's own text, or ours when the path is a
/// device, pipe or folder.
QString reasonText(const FileError &error, int notAnOrdinaryFile)
{
    switch (error.fault) {
    case FileFault::Folder:
    case FileFault::Special:
        return UiText(notAnOrdinaryFile);
    default:
        return FileErrorText(error);
    }
}

// A name chosen for saving without a suffix ("myplan") gets ".dat", so that the Open dialog, which
// shows *.dat files only, finds it again.
QString withDataSuffix(const QString &path)
{
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + kDataSuffix : path;
}

} // namespace

QString WriteFailureText(const FileError &error)
{
    return reasonText(error, text::NotOrdinaryFileToReplace);
}

const QString FileCommands::kFilter = QStringLiteral("FPU Data Files (*.dat)|*.dat");

QString FileCommands::csvFilter()
{
    return UiText(text::CsvFiles) + QStringLiteral("|*.csv");
}

QString FileCommands::chirpCsvFilter()
{
    return UiText(text::ChirpCsvFiles) + QStringLiteral("|*.csv");
}

FileCommands::FileCommands(QWidget *window, Document &document, ChannelGrid &grid, QObject *parent)
    : QObject(parent), m_window(window), m_document(document), m_grid(grid)
{
}

void FileCommands::newDocument()
{
    m_grid.CommitCellEdit();
    const Answer answer = Prompter::current().ask(m_window, QStringLiteral("alert"), UiText(text::AllDataCleared),
                                                  Icon::Warning, Buttons::OkCancel, Answer::Cancel);
    if (answer != Answer::Ok)
        return;
    // The new image keeps the band table of the document it replaces.
    m_document.replace(DefaultImageBytes(m_document.bands()), kUntitled);
    m_grid.RefreshChannelTable();
    m_grid.setCurrentCell(1, 1);
    m_grid.setFocus();
    emit documentReplaced();
}

bool FileCommands::offerToSave()
{
    if (!m_document.isModified())
        return true;
    const Answer answer = Prompter::current().ask(m_window, kProductName, UiText(text::FileModifiedSaveNow), Icon::Warning,
                                                  Buttons::YesNoCancel, Answer::Yes);
    if (answer == Answer::Cancel)
        return false;
    // A save that was cancelled or failed keeps the unsaved document.
    return answer == Answer::No || save();
}

bool FileCommands::open()
{
    m_grid.CommitCellEdit();
    if (!offerToSave())
        return false;
    const QString path = Prompter::current().openFileName(m_window, kFilter);
    if (path.isEmpty())
        return false;
    return openFile(path);
}

bool FileCommands::openFile(const QString &path)
{
    MemoryImage::Bytes bytes{};
    FileError error;
    switch (OpenDataFile(path, &bytes, &error)) {
    case OpenResult::Opened:
        break;
    case OpenResult::Unreadable:
        Prompter::current().ask(m_window, kProductName, reasonText(error, text::NotOrdinaryFileToOpen), Icon::Warning,
                                Buttons::Ok, Answer::Ok);
        return false;
    case OpenResult::Empty:
        return false;
    case OpenResult::Rejected:
        Prompter::current().ask(m_window, QStringLiteral("Error"), UiText(text::IncorrectFileType), Icon::Error,
                                Buttons::Ok, Answer::Ok);
        return false;
    }
    m_document.replace(bytes, path.toStdString());
    m_grid.RefreshChannelTable();
    emit documentReplaced();
    m_grid.setFocus();
    return true;
}

bool FileCommands::save()
{
    m_grid.CommitCellEdit();
    if (m_document.isUntitled()) {
        const QString path = Prompter::current().saveFileName(m_window, QStringLiteral("Untitled.dat"), kFilter);
        if (path.isEmpty())
            return false;
        m_document.setPath(withDataSuffix(path).toStdString());
    }
    return writeDocument();
}

bool FileCommands::saveAs()
{
    m_grid.CommitCellEdit();
    const QString path = Prompter::current().saveFileName(m_window, QString::fromStdString(m_document.path()), kFilter);
    if (path.isEmpty())
        return false;
    m_document.setPath(withDataSuffix(path).toStdString());
    return writeDocument();
}

bool FileCommands::writeDocument()
{
    const QString path = QString::fromStdString(m_document.path());
    FileError error;
    BackupStore::ReplacedCopy replaced;
    const bool saved = m_backups ? m_backups->saveDataFile(path, m_document.image().bytes(), &error, &replaced)
                                 : SaveDataFile(path, m_document.image().bytes(), &error);
    if (!saved) {
        // The document stays modified (the close sequence asks again); the chosen path is kept for
        // the next Save.
        Prompter::current().ask(m_window, kProductName, reasonText(error, text::NotOrdinaryFileToReplace),
                                Icon::Warning, Buttons::Ok, Answer::Ok);
        return false;
    }
    // A copy that could not be kept is told, but the document was saved.
    if (!replaced.path.isEmpty())
        emit statusLine(UiText(text::ReplacedKept).arg(replaced.path));
    else if (!replaced.error.isEmpty())
        emit statusLine(UiText(text::ReplacedNotKept).arg(replaced.error));
    emit documentSaved();
    m_document.takeSnapshot();
    return true;
}

bool FileCommands::confirmClose()
{
    m_grid.CommitCellEdit();
    if (!m_document.isModified())
        return true;
    const Answer answer = Prompter::current().ask(m_window, kProductName, UiText(text::FileNotSavedSaveNow), Icon::Warning,
                                                  Buttons::YesNoCancel, Answer::Yes);
    switch (answer) {
    case Answer::No:
        return true;
    case Answer::Yes:
        return save();
    default:
        return false;
    }
}

bool FileCommands::importChannels()
{
    m_grid.CommitCellEdit();
    const QString path = Prompter::current().openFileName(m_window, csvFilter());
    if (path.isEmpty())
        return false;
    Bytes content;
    FileError error;
    if (!ReadFileBounded(path, kMaxChannelsCsvSize, &content, &error)) {
        const QString reason = error.fault == FileFault::TooLarge
                                   ? UiText(text::CsvTooLarge).arg(QFileInfo(path).fileName()).arg(kMaxChannelsCsvSize)
                                   : reasonText(error, text::NotOrdinaryFileToOpen);
        Prompter::current().ask(m_window, kProductName, reason, Icon::Warning, Buttons::Ok, Answer::Ok);
        return false;
    }
    const CsvText text = DecodeCsvText(content);
    // The rows go to a copy first: a bad row further down must leave the document as it was.
    MemoryImage imported;
    imported.assign(m_document.image().bytes());
    std::string fault;
    std::vector<std::string> warnings;
    CsvImportOptions options;
    options.warnings = &warnings;
    options.language = LanguageIndex();
    if (text.undecodableLine)
        fault = CsvUndecodableMessage(text.undecodableLine, options.language);
    if (!fault.empty() || !ImportChannelsCsv(imported, m_document.bands(), text.utf8, &fault, options)) {
        Prompter::current().ask(m_window, kProductName,
                                UiText(text::ChannelsNotImported).arg(QString::fromStdString(fault)), Icon::Warning,
                                Buttons::Ok, Answer::Ok);
        return false;
    }
    {
        // One edit group: the import is one undo step, and none when it changed nothing.
        auto group = m_document.edit();
        group.image().assign(imported.bytes());
    }
    m_grid.setFocus();
    if (!warnings.empty()) {
        QString text = UiText(text::ImportedWithWarnings);
        for (const std::string &warning : warnings)
            text += QLatin1Char('\n') + QString::fromStdString(warning);
        Prompter::current().ask(m_window, kProductName, text, Icon::Information, Buttons::Ok, Answer::Ok);
    }
    return true;
}

bool FileCommands::exportChannels()
{
    m_grid.CommitCellEdit();
    const QString initialName = QFileInfo(QString::fromStdString(FileNameOf(m_document.path()))).completeBaseName() +
                                QStringLiteral(".csv");
    int type = 0;
    QString path = Prompter::current().saveFileNameOfType(m_window, UiText(text::ExportChannels), initialName,
                                                          {csvFilter(), chirpCsvFilter()}, &type);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    CsvExportOptions options;
    options.format = type == 1 ? CsvFormat::Chirp : CsvFormat::Table;
    options.language = LanguageIndex();
    // A spreadsheet takes a file without a byte-order mark for the system's encoding, and would
    // show the Chinese texts garbled; CHIRP reads UTF-8 and wants its header plain.
    options.byteOrderMark = options.format == CsvFormat::Table && options.language == kChinese;
    const std::string csv = ExportChannelsCsv(m_document.image(), options);
    FileError error;
    if (!ReplaceFile(path, Bytes(csv.begin(), csv.end()), &error)) {
        Prompter::current().ask(m_window, kProductName, reasonText(error, text::NotOrdinaryFileToReplace),
                                Icon::Warning, Buttons::Ok, Answer::Ok);
        return false;
    }
    return true;
}

} // namespace quillon
