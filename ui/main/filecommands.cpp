#include "ui/main/filecommands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include "files/backupstore.h"
#include "files/channelcsv.h"
#include "files/csv.h"
#include "files/csvtext.h"
#include "files/datafile.h"
#include "files/filestore.h"
#include "model/channeledit.h"
#include "model/defaultimage.h"
#include "model/document.h"
#include "text/stringtable.h"
#include "text/textids.h"
#include "ui/channels/channelgrid.h"
#include "ui/common/listquestiondialog.h"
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

// As OpenDataFile, keeping the bytes read: the watch of the document's file remembers exactly
// what the document was read from, not a second read that another program may have changed.
OpenResult openDataContent(const QString &path, MemoryImage::Bytes *image, Bytes *content, FileError *error)
{
    if (!ReadFileBounded(path, DataFile::kMaxFileSize, content, error))
        // A file larger than any data file is simply not one.
        return error->fault == FileFault::TooLarge ? OpenResult::Rejected : OpenResult::Unreadable;
    if (content->empty())
        return OpenResult::Empty;
    const auto decoded = DecodeDataFile(*content);
    if (!decoded)
        return OpenResult::Rejected;
    *image = *decoded;
    return OpenResult::Opened;
}

// The warnings of a file about to be imported, with Import and Cancel: true for Import.
bool confirmImport(QWidget *window, const QString &fileName, const std::vector<CsvIssue> &issues,
                   const std::vector<std::string> &warnings)
{
    ListQuestion question;
    question.name = QStringLiteral("frmImportPreview");
    question.title = UiText(text::ImportPreviewTitle);
    question.text = UiText(text::WarningsNothingImportedUntil).arg(fileName);
    question.headings = QStringList{UiText(text::Line), UiText(text::Column), UiText(text::Warning)};
    for (const CsvIssue &issue : issues)
        question.rows << QStringList{QString::number(issue.line), QString::fromStdString(issue.column),
                                     QString::fromStdString(issue.text)};
    for (const std::string &warning : warnings)
        question.lines << QString::fromStdString(warning);
    question.buttons = QStringList{UiText(text::Import), UiText(text::Cancel)};
    question.buttonNames = QStringList{QStringLiteral("cmdImport"), QStringLiteral("cmdCancel")};
    question.defaultButton = 0;
    return Prompter::current().chooseFromList(window, question) == 0;
}

// A file chosen to write to that is the document's own data file (`documentFile`; empty for Save
// As, which may of course replace it) or a file the backups folder keeps for itself: refused with a
// message box before anything is written. True when refused.
bool refusedOutput(QWidget *window, const QString &path, const QString &documentFile, const BackupStore *backups)
{
    int message = 0;
    if (!documentFile.isEmpty() && SameFile(path, documentFile))
        message = text::DocumentFileNotWritten;
    else if (backups && !FirstSameFile(path, backups->ownFiles()).isEmpty())
        message = text::BackupFileNotWritten;
    if (message == 0)
        return false;
    Prompter::current().ask(window, kProductName, UiText(message).arg(QDir::toNativeSeparators(path)), Icon::Warning,
                            Buttons::Ok, Answer::Ok);
    return true;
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

FileCommands::FileCommands(QWidget *window, Document &document, ChannelGrid &grid, const Actions &actions,
                           QObject *parent)
    : QObject(parent), m_window(window), m_document(document), m_grid(grid),
      m_watch(new DocumentFileWatch(window, this))
{
    setObjectName(QStringLiteral("FileCommands"));
    connect(m_watch, &DocumentFileWatch::changedOnDisk, this, &FileCommands::fileChangedOnDisk);
    connect(actions.newDocument, &QAction::triggered, this, &FileCommands::newDocument);
    connect(actions.open, &QAction::triggered, this, &FileCommands::open);
    connect(actions.save, &QAction::triggered, this, &FileCommands::save);
    connect(actions.saveAs, &QAction::triggered, this, &FileCommands::saveAs);
    connect(actions.importChannels, &QAction::triggered, this, &FileCommands::importChannels);
    connect(actions.exportChannels, &QAction::triggered, this, &FileCommands::exportChannels);
}

void FileCommands::newDocument()
{
    m_grid.commitCellEdit();
    const Answer answer = Prompter::current().ask(m_window, UiText(text::BoxTitleAlert), UiText(text::AllDataCleared),
                                                  Icon::Warning, Buttons::OkCancel, Answer::Cancel);
    if (answer != Answer::Ok)
        return;
    // The new image keeps the band table of the document it replaces.
    m_document.replace(DefaultImageBytes(m_document.bands()), kUntitled);
    m_watch->stop();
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
    m_grid.commitCellEdit();
    if (!offerToSave())
        return false;
    const QString path = Prompter::current().openFileName(m_window, kFilter);
    if (path.isEmpty())
        return false;
    return openFile(path);
}

bool FileCommands::readDataFile(const QString &path, MemoryImage::Bytes *bytes, Bytes *content, bool quiet)
{
    FileError error;
    const OpenResult result = openDataContent(path, bytes, content, &error);
    if (quiet)
        return result == OpenResult::Opened;
    switch (result) {
    case OpenResult::Opened:
        return true;
    case OpenResult::Unreadable:
        Prompter::current().ask(m_window, kProductName, reasonText(error, text::NotOrdinaryFileToOpen), Icon::Warning,
                                Buttons::Ok, Answer::Ok);
        return false;
    case OpenResult::Empty:
        return false;
    case OpenResult::Rejected:
        Prompter::current().ask(m_window, UiText(text::BoxTitleError), UiText(text::IncorrectFileType), Icon::Error,
                                Buttons::Ok, Answer::Ok);
        return false;
    }
    return false;
}

bool FileCommands::openBackup(const QString &path)
{
    m_grid.commitCellEdit();
    if (!offerToSave())
        return false;
    MemoryImage::Bytes bytes{};
    Bytes content;
    if (!readDataFile(path, &bytes, &content))
        return false;
    // Untitled, so that Save asks for a name and the backup itself is never written over. Like a
    // read from the radio, the document counts as modified when it differs from what was held.
    m_document.replace(bytes, kUntitled, Document::Snapshot::OfOldBytes);
    m_watch->stop();
    emit documentReplaced();
    emit statusLine(UiText(text::BackupOpenedUntitledDocument).arg(QDir::toNativeSeparators(path)));
    m_grid.setFocus();
    return true;
}

bool FileCommands::openFile(const QString &path)
{
    MemoryImage::Bytes bytes{};
    Bytes content;
    if (!readDataFile(path, &bytes, &content))
        return false;
    takeFile(path, bytes, content);
    return true;
}

void FileCommands::takeFile(const QString &path, const MemoryImage::Bytes &bytes, const Bytes &content)
{
    m_document.replace(bytes, path.toStdString());
    m_watch->follow(path, content);
    emit documentReplaced();
    m_grid.setFocus();
}

bool FileCommands::reload(bool quiet)
{
    const QString path = QString::fromStdString(m_document.path());
    MemoryImage::Bytes bytes{};
    Bytes content;
    if (!readDataFile(path, &bytes, &content, quiet))
        return false;
    takeFile(path, bytes, content);
    return true;
}

void FileCommands::fileChangedOnDisk(DocumentFileWatch::State state)
{
    const QString path = QString::fromStdString(m_document.path());
    const QString shown = QDir::toNativeSeparators(path);
    const QString name = QFileInfo(path).fileName();
    if (state == DocumentFileWatch::State::Removed) {
        emit statusLine(UiText(text::FileRemovedLine).arg(shown));
        Prompter::current().ask(m_window, kProductName, UiText(text::FileRemovedOnDisk).arg(name), Icon::Warning,
                                Buttons::Ok, Answer::Ok);
        return;
    }
    // A value still in a cell editor or a panel box is part of the document that the file would
    // replace: committed, it makes the document modified, and the user is asked below.
    emit commitRequested();
    m_grid.commitCellEdit();
    if (!m_document.isModified()) {
        // Nothing of the window's would be lost: the file's new content simply takes its place.
        if (reload(true)) {
            emit statusLine(UiText(text::FileChangedReloaded).arg(shown));
            return;
        }
        emit statusLine(UiText(text::FileChangedKept).arg(shown));
        Prompter::current().ask(m_window, kProductName, UiText(text::FileChangedNotOpenable).arg(name), Icon::Warning,
                                Buttons::Ok, Answer::Ok);
        return;
    }
    const int choice = Prompter::current().choose(m_window, kProductName, UiText(text::FileChangedKeepOrReload).arg(name),
                                                  Icon::Warning, {UiText(text::Reload), UiText(text::KeepThisDocument)}, 1);
    if (choice == 0 && reload()) {
        emit statusLine(UiText(text::FileReloadedDiscarded).arg(shown));
        return;
    }
    emit statusLine(UiText(text::FileChangedKept).arg(shown));
}

bool FileCommands::save()
{
    m_grid.commitCellEdit();
    if (m_document.isUntitled()) {
        const QString path = Prompter::current().saveFileName(m_window, QStringLiteral("Untitled.dat"), kFilter);
        if (path.isEmpty() || refusedOutput(m_window, withDataSuffix(path), QString(), m_backups))
            return false;
        m_document.setPath(withDataSuffix(path).toStdString());
        return writeDocument();
    }
    // Never a silent replacement of what another program wrote to the file since the window
    // opened or saved it. A file that was removed is simply written again.
    const QString path = QString::fromStdString(m_document.path());
    if (m_watch->path() == path && m_watch->state() == DocumentFileWatch::State::Changed) {
        const QStringList buttons{UiText(text::Replace), UiText(text::Reload), UiText(text::SaveUnderAnotherName),
                                  UiText(text::Cancel)};
        const int choice = Prompter::current().choose(m_window, kProductName,
                                                      UiText(text::FileChangedSaveQuestion).arg(QFileInfo(path).fileName()),
                                                      Icon::Warning, buttons, 2);
        switch (choice) {
        case 0:
            break;
        case 1:
            if (reload())
                emit statusLine(UiText(text::FileReloadedDiscarded).arg(QDir::toNativeSeparators(path)));
            return false;
        case 2:
            return saveAs();
        default:
            return false;
        }
    }
    return writeDocument();
}

bool FileCommands::saveAs()
{
    m_grid.commitCellEdit();
    const QString path = Prompter::current().saveFileName(m_window, QString::fromStdString(m_document.path()), kFilter);
    if (path.isEmpty() || refusedOutput(m_window, withDataSuffix(path), QString(), m_backups))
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
        // A file that was not written is followed as it stands: it was chosen in the Save dialog.
        if (m_watch->path() != path)
            m_watch->followAsFound(path);
        Prompter::current().ask(m_window, kProductName, reasonText(error, text::NotOrdinaryFileToReplace),
                                Icon::Warning, Buttons::Ok, Answer::Ok);
        return false;
    }
    // The file holds what was just written (the encoding gives the same bytes every time): the
    // reports of this save's own replacement of the file find it unchanged.
    if (const auto written = EncodeDataFile(m_document.image().bytes()))
        m_watch->follow(path, *written);
    else
        m_watch->followAsFound(path);
    // A copy that could not be kept is told, but the document was saved.
    if (!replaced.path.isEmpty())
        emit statusLine(BackupKeptText(replaced.path, BackupStore::Kind::Replaced, replaced.listing));
    else if (!replaced.error.isEmpty())
        emit statusLine(UiText(text::ReplacedNotKept).arg(replaced.error));
    emit documentSaved();
    m_document.takeSnapshot();
    return true;
}

bool FileCommands::confirmClose()
{
    m_grid.commitCellEdit();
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
    m_grid.commitCellEdit();
    const QString path = Prompter::current().openFileName(m_window, csvFilter());
    if (path.isEmpty())
        return false;
    Bytes content;
    FileError error;
    const QString fileName = QFileInfo(path).fileName();
    if (!ReadFileBounded(path, kMaxChannelsCsvSize, &content, &error)) {
        const QString reason = error.fault == FileFault::TooLarge
                                   ? UiText(text::CsvTooLarge).arg(fileName, QString::number(kMaxChannelsCsvSize))
                                   : reasonText(error, text::NotOrdinaryFileToOpen);
        Prompter::current().ask(m_window, kProductName, reason, Icon::Warning, Buttons::Ok, Answer::Ok);
        emit statusLine(UiText(text::NotImportedNoChannel).arg(fileName));
        return false;
    }
    const CsvText text = DecodeCsvText(content);
    // The rows go to a copy first: a bad row further down must leave the document as it was, and
    // nothing is written before the warnings have been seen.
    MemoryImage imported;
    imported.assign(m_document.image().bytes());
    std::string fault;
    std::vector<std::string> warnings;
    std::vector<CsvIssue> issues;
    std::vector<FrequencyNotice> notices;
    CsvImportOptions options;
    options.warnings = &warnings;
    options.issues = &issues;
    options.notices = &notices;
    options.language = LanguageIndex();
    if (text.undecodableLine)
        fault = CsvUndecodableMessage(text.undecodableLine, options.language);
    if (!fault.empty() || !ImportChannelsCsv(imported, m_document.bands(), text.utf8, &fault, options)) {
        Prompter::current().ask(m_window, kProductName,
                                UiText(text::ChannelsNotImported).arg(QString::fromStdString(fault)), Icon::Warning,
                                Buttons::Ok, Answer::Ok);
        emit statusLine(UiText(text::NotImportedNoChannel).arg(fileName));
        return false;
    }
    if (!issues.empty() && !confirmImport(m_window, fileName, issues, warnings)) {
        m_grid.setFocus();
        emit statusLine(UiText(text::ImportCancelledNoChannel).arg(fileName));
        return false;
    }
    const int changed = CountChangedChannels(m_document.image(), imported);
    {
        // One edit group: the import is one undo step, and none when it changed nothing. Its
        // frequency notices are told when it closes, before the line that counts the channels.
        auto group = m_document.edit({text::ImportChannelsStep});
        group.image().assign(imported.bytes());
        for (const FrequencyNotice &notice : notices)
            group.notice(notice);
    }
    m_grid.setFocus();
    // One multi-argument arg(): a "%2" in the file name stays as it is.
    emit statusLine(changed == 1 ? UiText(text::Imported1ChannelChanged).arg(fileName)
                                 : UiText(text::ImportedChannelsChanged).arg(fileName, QString::number(changed)));
    return true;
}

bool FileCommands::exportChannels()
{
    m_grid.commitCellEdit();
    const QString initialName = QFileInfo(QString::fromStdString(FileNameOf(m_document.path()))).completeBaseName() +
                                QStringLiteral(".csv");
    int type = 0;
    QString path = Prompter::current().saveFileNameOfType(m_window, UiText(text::ExportChannels), initialName,
                                                          {csvFilter(), chirpCsvFilter()}, &type);
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".csv");
    if (refusedOutput(m_window, path, m_document.isUntitled() ? QString() : QString::fromStdString(m_document.path()),
                      m_backups))
        return false;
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

#include "moc_filecommands.cpp"
