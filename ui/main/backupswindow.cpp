/*
 * Lets the user browse the backups of a folder, open one as the document, compare one with the
 * current document, or show the folder in a file manager. The constructor puts a list view over a
 * BackupListModel above a comparison pane of heading, table and summary, with the folder row and
 * the buttons below. Opening and showing the folder go through callbacks passed in; an empty
 * openFolder falls back to QDesktopServices::openUrl. Compare reads the backup, diffs it against
 * the document's image and fills the table. The lines are kept in m_lines so that Ctrl+C, caught
 * by the event filter, can format the selected rows. Changing the current row clears the
 * comparison.
 */
#include "ui/main/backupswindow.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "files/backupstore.h"
#include "files/filestore.h"
#include "model/document.h"
#include "model/imagediff.h"
#include "text/stringtable.h"
#include "text/textids.h"
#include "ui/common/uitext.h"
#include "ui/main/backuplistmodel.h"

namespace quillon {
namespace {

// The comparison's columns: where, field, the backup's text, the document's.
constexpr int kDiffColumns = 4;

} // namespace

// The document is held by reference and must outlive the window; the store is read only for its
// folder and its list.
BackupsWindow::BackupsWindow(const BackupStore &backups, const Document &document, OpenBackup open,
                             OpenFolder openFolder, QWidget *parent)
    : QDialog(parent), m_document(document), m_folder(backups.folder()), m_open(std::move(open)),
      m_openFolder(openFolder ? std::move(openFolder) : OpenFolder(&QDesktopServices::openUrl))
{
    setObjectName(QStringLiteral("frmBackups"));
    setWindowTitle(UiText(text::Backups));

    m_model = new BackupListModel(backups.list(), this);
    m_list = new QTableView;
    m_list->setObjectName(QStringLiteral("BackupList"));
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setTabKeyNavigation(false);
    m_list->verticalHeader()->hide();
    m_list->setWordWrap(false);
    // Widths from the texts' fonts, not from every row: a long list is not measured cell by cell.
    const QFontMetrics metrics(m_list->font());
    // Three average characters of padding for each column; e.g. with 7-pixel characters, Kind gets
    // 10*7+21 = 91 pixels.
    const int padding = metrics.averageCharWidth() * 3;
    // The time column is measured on a template shaped like kTimeFormat's output, so every time
    // fits.
    m_list->setColumnWidth(static_cast<int>(BackupListModel::Column::Time),
                           metrics.horizontalAdvance(QStringLiteral("0000-00-00 00:00:00")) + padding);
    m_list->setColumnWidth(static_cast<int>(BackupListModel::Column::Kind), metrics.averageCharWidth() * 10 + padding);
    const int channels = static_cast<int>(BackupListModel::Column::Channels);
    // The channels column is as wide as its header text, measured with the header's own font.
    m_list->setColumnWidth(channels, m_list->horizontalHeader()->fontMetrics().horizontalAdvance(
                                         m_model->headerData(channels, Qt::Horizontal, Qt::DisplayRole).toString())
                                         + padding);
    // Source stretches into whatever width the fixed columns leave.
    m_list->horizontalHeader()->setSectionResizeMode(static_cast<int>(BackupListModel::Column::Source),
                                                     QHeaderView::Stretch);
    // Rows are the font's height plus 6 pixels rather than the style's default row height.
    m_list->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
    // activated covers both Enter and a double click on a row.
    connect(m_list, &QTableView::activated, this, [this] { openSelected(); });

    m_diffHeading = new QLabel;
    m_diffHeading->setObjectName(QStringLiteral("LblDiff"));
    m_diffHeading->setWordWrap(true);
    m_diff = new QTableWidget(0, kDiffColumns);
    m_diff->setObjectName(QStringLiteral("TblDiff"));
    m_diff->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_diff->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_diff->setTabKeyNavigation(false);
    m_diff->setWordWrap(false);
    m_diff->verticalHeader()->hide();
    m_diff->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
    m_diff->horizontalHeader()->setStretchLastSection(true);
    // The last two headers stay empty until a comparison fills in the backup's and the document's
    // names.
    m_diff->setHorizontalHeaderLabels({UiText(text::Place), UiText(text::Field), QString(), QString()});
    // Ctrl+C copies whole lines as text; the view itself would copy the current cell only.
    m_diff->installEventFilter(this);
    m_diffSummary = new QLabel;
    m_diffSummary->setObjectName(QStringLiteral("LblDiffSummary"));
    m_diffSummary->setWordWrap(true);
    m_diffSummary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // An empty list shows its message in the place of the comparison summary.
    if (m_model->rowCount() == 0)
        m_diffSummary->setText(UiText(text::AreNoBackupsFolder));
    auto *diffPane = new QWidget;
    auto *diffLayout = new QVBoxLayout(diffPane);
    diffLayout->setContentsMargins(0, 0, 0, 0);
    diffLayout->addWidget(m_diffHeading);
    diffLayout->addWidget(m_diff, 1);
    diffLayout->addWidget(m_diffSummary);

    auto *splitter = new QSplitter(Qt::Vertical);
    // Neither pane can be collapsed to nothing, and with equal stretch factors they share extra
    // height evenly.
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(m_list);
    splitter->addWidget(diffPane);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);

    auto *folderLabel = new QLabel(UiText(text::Folder));
    m_folderBox = new QLineEdit(QDir::toNativeSeparators(m_folder));
    m_folderBox->setObjectName(QStringLiteral("TxtFolder"));
    m_folderBox->setReadOnly(true);
    folderLabel->setBuddy(m_folderBox);
    m_folderNote = new QLabel(UiText(text::NoFileManagerAnswered));
    m_folderNote->setObjectName(QStringLiteral("LblFolderNote"));
    m_folderNote->setWordWrap(true);
    // The note stays hidden until showFolder finds that no file manager answered.
    m_folderNote->hide();
    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(folderLabel);
    folderRow->addWidget(m_folderBox, 1);

    auto *buttons = new QDialogButtonBox;
    m_openButton = buttons->addButton(UiText(text::OpenBackupButton), QDialogButtonBox::ActionRole);
    m_openButton->setObjectName(QStringLiteral("CmdOpen"));
    m_compareButton = buttons->addButton(UiText(text::CompareWithDocument), QDialogButtonBox::ActionRole);
    m_compareButton->setObjectName(QStringLiteral("CmdCompare"));
    QPushButton *folderButton = buttons->addButton(UiText(text::ShowFolder), QDialogButtonBox::ActionRole);
    folderButton->setObjectName(QStringLiteral("CmdShowFolder"));
    QPushButton *closeButton = buttons->addButton(UiText(text::VerifyFailedClose), QDialogButtonBox::RejectRole);
    closeButton->setObjectName(QStringLiteral("CmdClose"));
    // Enter in the list opens (the list's own activation); no button takes Enter from it.
    for (QPushButton *button : {m_openButton, m_compareButton, folderButton, closeButton})
        button->setAutoDefault(false);
    connect(m_openButton, &QPushButton::clicked, this, &BackupsWindow::openSelected);
    connect(m_compareButton, &QPushButton::clicked, this, &BackupsWindow::compareSelected);
    connect(folderButton, &QPushButton::clicked, this, &BackupsWindow::showFolder);
    // Close has RejectRole, so both it and Escape end the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(folderRow);
    layout->addWidget(m_folderNote);
    layout->addWidget(buttons);

    // The newest row is selected before the handler below is connected, so the handler does not
    // run for it; updateButtons is called directly instead.
    if (m_model->rowCount() > 0)
        m_list->selectRow(0);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        updateButtons();
        m_diffHeading->clear();
        m_diffSummary->clear();
        m_diff->setRowCount(0);
    });
    updateButtons();
    // Focus starts in the list so that Enter opens the selected backup right away.
    m_list->setFocus();
    resize(820, 600);
}

int BackupsWindow::selectedRow() const
{
    const QModelIndex current = m_list->currentIndex();
    // There is no current index when the list is empty, which gives -1.
    return current.isValid() ? current.row() : -1;
}

void BackupsWindow::updateButtons()
{
    const bool chosen = selectedRow() >= 0;
    m_openButton->setEnabled(chosen);
    m_compareButton->setEnabled(chosen);
}

void BackupsWindow::openSelected()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    // The window closes only when the callback reports the backup loaded; otherwise it stays open
    // for another choice.
    if (m_open(m_model->backup(row).path))
        accept();
}

void BackupsWindow::showDifferences(const std::vector<DiffLine> &lines, const QString &backupName)
{
    // m_lines and the table rows share their indices, so copyDifferences can map a selected row
    // back to its DiffLine.
    m_lines = lines;
    // Setting the count to zero first drops the items of the previous comparison before the new
    // rows are made.
    m_diff->setRowCount(0);
    m_diff->setHorizontalHeaderLabels({UiText(text::Place), UiText(text::Field), backupName,
                                       QString::fromStdString(FileNameOf(m_document.path()))});
    m_diff->setRowCount(static_cast<int>(lines.size()));
    for (int row = 0; row < m_diff->rowCount(); ++row) {
        const DiffLine &line = lines[static_cast<std::size_t>(row)];
        const std::string texts[kDiffColumns] = {DiffPlace(line), line.field, line.a, line.b};
        for (int column = 0; column < kDiffColumns; ++column)
            m_diff->setItem(row, column, new QTableWidgetItem(QString::fromStdString(texts[column])));
    }
    // Columns are sized and a first cell is made current only when there are lines; an empty
    // result leaves the table empty.
    if (!lines.empty()) {
        m_diff->resizeColumnsToContents();
        m_diff->setCurrentCell(0, 0);
    }
}

bool BackupsWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only a Copy key press on the comparison table is taken; every other event goes on to the
    // base class.
    if (watched == m_diff && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->matches(QKeySequence::Copy)) {
        copyDifferences();
        // Returning true keeps the table from also running its own single-cell copy.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void BackupsWindow::copyDifferences()
{
    std::vector<DiffLine> chosen;
    // Rows are collected in table order, and isRowSelected with an empty parent asks about whole
    // rows.
    for (int row = 0; row < m_diff->rowCount(); ++row)
        if (m_diff->selectionModel()->isRowSelected(row, {}))
            chosen.push_back(m_lines[static_cast<std::size_t>(row)]);
    // With no row selected, the clipboard is left as it is.
    if (chosen.empty())
        return;
    // Headers 2 and 3 hold the backup's and the document's names, so the copied text is labelled
    // the same way as the table.
    QGuiApplication::clipboard()->setText(QString::fromStdString(
        FormatDiff(chosen, m_diff->horizontalHeaderItem(2)->text().toStdString(),
                   m_diff->horizontalHeaderItem(3)->text().toStdString(), LanguageIndex())));
}

void BackupsWindow::compareSelected()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const QString path = m_model->backup(row).path;
    const QString name = QFileInfo(path).fileName();
    m_diffHeading->setText(UiText(text::BackupComparedDocument).arg(name));
    MemoryImage::Bytes bytes{};
    // Any result other than Opened leaves an empty table headed by the backup's name and a message
    // that its data could not be read.
    if (OpenDataFile(path, &bytes, nullptr) != OpenResult::Opened) {
        showDifferences({}, name);
        m_diffSummary->setText(UiText(text::BackupCannotReadData));
        return;
    }
    MemoryImage backup;
    backup.assign(bytes);
    const int language = LanguageIndex();
    // The backup goes first and the document second, matching the third and fourth columns.
    const std::vector<DiffLine> lines = DiffImages(backup, m_document.image(), language);
    showDifferences(lines, name);
    // An empty diff says the backup holds the same data; otherwise the summary is DiffCount's
    // count in the current language.
    m_diffSummary->setText(lines.empty() ? UiText(text::BackupHoldsSameData) : QString::fromStdString(DiffCount(lines, language)));
}

void BackupsWindow::showFolder()
{
    // The folder is created first, so the file manager has something to open even before any
    // backup exists.
    QDir().mkpath(m_folder);
    // On success, a note left from an earlier failure is hidden again.
    if (m_openFolder(QUrl::fromLocalFile(m_folder))) {
        m_folderNote->hide();
        return;
    }
    // Without a file manager the path is there to copy.
    m_folderNote->show();
    m_folderBox->setFocus();
    m_folderBox->selectAll();
}

} // namespace quillon

#include "moc_backupswindow.cpp"
