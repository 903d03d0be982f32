#pragma once

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QWidget;

namespace quillon {

class BackupStore;
class ChannelGrid;
class ChannelPrinter;
class Document;
class SettingsStore;

/// File > Print... and File > Export PDF...: the channel table's pages in the print preview, or
/// written to a PDF file.
class PrintCommands : public QObject {
    Q_OBJECT

public:
    /// `grid`: the table whose visible columns and texts are printed; `backups`: the window's
    /// backups, whose own files Export PDF never replaces; `print` and `exportPdf` are the File
    /// menu's items.
    PrintCommands(QWidget *window, const Document &document, SettingsStore &settings, const ChannelGrid &grid,
                  const BackupStore &backups, QAction *print, QAction *exportPdf, QObject *parent = nullptr);

    /// File > Print...: the print preview, from which the pages are printed.
    void printDocument();
    /// File > Export PDF...: asks for a file name, then exportPdf.
    void exportPdfAs();
    /// Writes the printed pages to the PDF file `path` through the file store (a device, pipe
    /// or folder is not replaced); false (and a message) when it fails.
    bool exportPdf(const QString &path);
    /// Whether Print and Export PDF print all 128 channels rather than the programmed ones (the
    /// print preview's choice, kept in the settings store).
    bool printsAllChannels() const;

private:
    /// The printed pages of the document as it stands.
    std::unique_ptr<ChannelPrinter> channelPrinter(bool allChannels) const;
    QString documentPath() const;

    QWidget *m_window;
    const Document &m_document;
    SettingsStore &m_settings;
    const ChannelGrid &m_grid;
    /// The window's backups: Export PDF never writes over the files their folder keeps for itself.
    const BackupStore &m_backups;
};

} // namespace quillon
