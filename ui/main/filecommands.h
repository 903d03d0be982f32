#pragma once

#include <QObject>
#include <QString>

#include <utility>

#include "files/codec.h"
#include "model/memoryimage.h"
#include "ui/main/documentfilewatch.h"

class QAction;
class QWidget;

namespace quillon {

class BackupStore;
class ChannelGrid;
class Document;
struct FileError;

/// The reason a file was not written, for a message box: the system's own text, or ours (in the
/// current language) when the path is a device, pipe or folder.
QString WriteFailureText(const FileError &error);

/// The File menu's document commands New, Open, Save, Save As, Import Channels and Export Channels,
/// and the save question of the close sequence, with their message boxes and file dialogs (through
/// the current Prompter). The file the document was opened from or saved to is watched for other
/// programs (DocumentFileWatch): a change is told when the window is next active, an unmodified
/// document is reloaded, and Save never replaces a changed file without asking.
class FileCommands : public QObject {
    Q_OBJECT

public:
    /// The filter of both file dialogs.
    static const QString kFilter;
    /// The filter of the channel CSV dialogs, in the current language.
    static QString csvFilter();
    /// The filter of CHIRP's CSV format in the export dialog, in the current language.
    static QString chirpCsvFilter();

    /// The File menu's items it drives (the menus own them; the toolbar shares New, Open and Save).
    struct Actions {
        QAction *newDocument = nullptr;
        QAction *open = nullptr;
        QAction *save = nullptr;
        QAction *saveAs = nullptr;
        QAction *importChannels = nullptr;
        QAction *exportChannels = nullptr;
    };

    /// `grid`: the channel table, whose open cell edit each command commits first and which takes
    /// the focus after a new document.
    FileCommands(QWidget *window, Document &document, ChannelGrid &grid, const Actions &actions,
                 QObject *parent = nullptr);

    /// From now on Save and Save As keep the content of a data file they replace in `backups`,
    /// and say where (or why it could not be kept) with statusLine.
    void keepReplacedFiles(BackupStore &backups) { m_backups = &backups; }

    /// File > New: after "All data will be cleared." is confirmed, the default document.
    void newDocument();
    /// File > Open: offers to save a modified document, then asks for a file. True when a file
    /// was opened.
    bool open();
    /// Opens `path` without any question (a file named on the command line, or the path chosen
    /// in the Open dialog). True when the file was accepted.
    bool openFile(const QString &path);
    /// Open in the Backups window: offers to save a modified document, then loads the backup at
    /// `path` as an untitled document (Save asks for a name, so the backup stays as it was). True
    /// when the backup was loaded.
    bool openBackup(const QString &path);
    /// The question of Open (and of Read from Radio) for a modified document: save it now? Yes
    /// saves. False when the command should stop: Cancel, or a save that was cancelled or failed.
    bool offerToSave();
    /// File > Save; true when the file was written. A chosen name without a suffix gets ".dat".
    /// When another program changed the document's file since it was opened or saved, asks first
    /// whether to replace it, reload it or save under another name.
    bool save();
    /// File > Save As; true when the file was written. A chosen name without a suffix gets ".dat".
    bool saveAs();
    /// The question of the close sequence: true when the window may close. A document whose
    /// save was cancelled or failed keeps the window open.
    bool confirmClose();
    /// File > Import Channels: CSV rows applied to the channel table as if typed, as one undo
    /// step. A file with a bad row changes nothing and its message names the line and column. A
    /// file with warnings (frequencies moved onto a band, names shortened, rows skipped) shows
    /// them in the import preview first, and nothing is written unless the user chooses Import.
    /// Every import ends with a statusLine: how many channels it changed, or that it was
    /// cancelled or refused. The
    /// format (the table's or CHIRP's) is recognised by the header; the file may be UTF-8,
    /// UTF-16 with a byte-order mark, or GB18030.
    /// True when the rows were applied.
    bool importChannels();
    /// File > Export Channels: the channel table as CSV in the current language (with a byte-order
    /// mark in Chinese), or in CHIRP's columns when that type is chosen in the dialog. True when
    /// the file was written.
    bool exportChannels();

signals:
    /// New or Open replaced the document: the title changes and Paste is disabled.
    void documentReplaced();
    /// The document was written to `DocumentPath`: the title changes.
    void documentSaved();
    /// A line for the status log (where the content a save replaced was kept, what an import
    /// changed).
    void statusLine(const QString &text);
    /// Another program changed the document's file: whatever is still typed in the window (an
    /// open cell editor, the single-channel panel's box) is to be committed now, so that it counts
    /// as a modification and the user is asked rather than the file reloaded over it.
    void commitRequested();

private:
    bool writeDocument();
    /// Reads and checks the data file at `path`, with the message of a file that is refused
    /// (none when `quiet`); `content` receives the file's bytes as read.
    bool readDataFile(const QString &path, MemoryImage::Bytes *bytes, Bytes *content, bool quiet = false);
    /// Puts `bytes`, read from `path` as `content`, in place of the document, as Open does.
    void takeFile(const QString &path, const MemoryImage::Bytes &bytes, const Bytes &content);
    /// Reads the document's file again in place of the document; `quiet` leaves a refused file
    /// without a message. True when it was reloaded.
    bool reload(bool quiet = false);
    /// The document's file was changed or removed by another program (told while the window is
    /// active): an unmodified document is reloaded, a modified one is kept or reloaded as the
    /// user says.
    void fileChangedOnDisk(DocumentFileWatch::State state);

    QWidget *m_window;
    Document &m_document;
    ChannelGrid &m_grid;
    BackupStore *m_backups = nullptr;
    /// The document's file, watched for other programs.
    DocumentFileWatch *m_watch;
};

} // namespace quillon
