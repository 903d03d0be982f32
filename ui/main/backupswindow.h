#pragma once

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>
#include <vector>

#include "model/imagediff.h"

class QLabel;
class QLineEdit;
class QTableWidget;
class QPushButton;
class QTableView;

namespace quillon {

class BackupListModel;
class BackupStore;
class Document;

/// File > Backups... (`frmBackups`): the backups of the folder, newest first, with time, kind,
/// source and programmed channels (`BackupList`). Open (`CmdOpen`, also Enter and a double click)
/// loads the selected backup as an untitled document through `open` and closes the window;
/// Compare (`CmdCompare`) shows in `TblDiff` what differs between the backup and the document,
/// line by line as quillon-cli diff lists it (place, field, the backup's text, the document's),
/// with the closing count below (`LblDiffSummary`); Ctrl+C copies the selected lines as text; Show Folder (`CmdShowFolder`) opens the folder in the desktop's
/// file manager. The folder's path stands in a selectable box (`TxtFolder`); when no file manager
/// answers, the window says so and selects the path there.
class BackupsWindow : public QDialog {
    Q_OBJECT

public:
    /// Opens a backup as the document; true when it was loaded.
    using OpenBackup = std::function<bool(const QString &path)>;
    /// Shows a folder in the desktop's file manager; false when none answers.
    using OpenFolder = std::function<bool(const QUrl &folder)>;

    BackupsWindow(const BackupStore &backups, const Document &document, OpenBackup open,
                  OpenFolder openFolder = {}, QWidget *parent = nullptr);

    /// Open: the selected backup as the document.
    void openSelected();
    /// Compare: the selected backup beside the document.
    void compareSelected();
    /// Show Folder.
    void showFolder();
    /// Ctrl+C in the comparison: the selected lines as quillon-cli diff prints them.
    void copyDifferences();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// The row of the current backup; -1 when the list is empty.
    int selectedRow() const;
    void updateButtons();
    /// The lines of a comparison in the table, headed by the backup's and the document's names.
    void showDifferences(const std::vector<DiffLine> &lines, const QString &backupName);

    const Document &m_document;
    QString m_folder;
    OpenBackup m_open;
    OpenFolder m_openFolder;
    BackupListModel *m_model = nullptr;
    QTableView *m_list = nullptr;
    QLineEdit *m_folderBox = nullptr;
    QLabel *m_folderNote = nullptr;
    QLabel *m_diffHeading = nullptr;
    QTableWidget *m_diff = nullptr;
    QLabel *m_diffSummary = nullptr;
    std::vector<DiffLine> m_lines;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_compareButton = nullptr;
};

} // namespace quillon
