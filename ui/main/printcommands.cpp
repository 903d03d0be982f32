#include "ui/main/printcommands.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLayout>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

#include "files/backupstore.h"
#include "files/filestore.h"
#include "model/document.h"
#include "settings/settingsstore.h"
#include "text/textids.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"
#include "ui/main/channelprinter.h"
#include "ui/main/filecommands.h"

namespace quillon {
namespace {

// Print and Export PDF: all 128 channels when the store says "1", else the programmed ones.
const QString kPrintAllValue = QStringLiteral("Print/AllChannels");

} // namespace

PrintCommands::PrintCommands(QWidget *window, const Document &document, SettingsStore &settings,
                             const ChannelGrid &grid, const BackupStore &backups, QAction *print,
                             QAction *exportPdf, QObject *parent)
    : QObject(parent), m_window(window), m_document(document), m_settings(settings), m_grid(grid), m_backups(backups)
{
    setObjectName(QStringLiteral("PrintCommands"));
    connect(print, &QAction::triggered, this, &PrintCommands::printDocument);
    connect(exportPdf, &QAction::triggered, this, &PrintCommands::exportPdfAs);
}

QString PrintCommands::documentPath() const
{
    return QString::fromStdString(m_document.path());
}

std::unique_ptr<ChannelPrinter> PrintCommands::channelPrinter(bool allChannels) const
{
    return std::make_unique<ChannelPrinter>(m_grid, m_document, QDir::toNativeSeparators(documentPath()),
                                            QDateTime::currentDateTime(), allChannels);
}

bool PrintCommands::printsAllChannels() const
{
    return m_settings.value(kPrintAllValue) == QLatin1String("1");
}

void PrintCommands::printDocument()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(ChannelPrinter::documentTitle(m_document.path()));
    printer.setCreator(kProductName);
    QPrintPreviewDialog preview(&printer, m_window);
    preview.setObjectName(QStringLiteral("frmPrintPreview"));
    // The texts are taken once; the preview repaints its pages on every zoom and page setup.
    std::unique_ptr<ChannelPrinter> pages = channelPrinter(printsAllChannels());
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [&pages](QPrinter *target) { pages->print(*target); });
    // The choice between the programmed channels and all 128, kept for the next print and PDF.
    auto *allChannels = new QCheckBox(UiText(text::PrintAllChannels), &preview);
    allChannels->setObjectName(QStringLiteral("chkPrintAllChannels"));
    allChannels->setChecked(printsAllChannels());
    if (QLayout *layout = preview.layout())
        layout->addWidget(allChannels);
    connect(allChannels, &QCheckBox::toggled, this, [this, &pages, &preview](bool on) {
        m_settings.setValue(kPrintAllValue, on ? QStringLiteral("1") : QStringLiteral("0"));
        pages = channelPrinter(on);
        if (auto *view = preview.findChild<QPrintPreviewWidget *>())
            view->updatePreview();
    });
    preview.exec();
}

void PrintCommands::exportPdfAs()
{
    QString suggested = documentPath();
    suggested = QFileInfo(suggested).isFile() ? QFileInfo(suggested).path() + QLatin1Char('/')
                                                    + QFileInfo(suggested).completeBaseName() + QStringLiteral(".pdf")
                                              : QString();
    // A dialog of its own title: it writes a PDF, not the document.
    int type = 0;
    QString path = Prompter::current().saveFileNameOfType(m_window, UiText(text::ExportPdfTitle), suggested,
                                                          {UiText(text::PdfFiles)}, &type);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");
    exportPdf(path);
}

bool PrintCommands::exportPdf(const QString &path)
{
    // Never over the document's own data file nor a file the backups folder keeps for itself.
    const int refused = !m_document.isUntitled() && SameFile(path, documentPath()) ? text::DocumentFileNotWritten
                        : !FirstSameFile(path, m_backups.ownFiles()).isEmpty()     ? text::BackupFileNotWritten
                                                                                   : 0;
    if (refused != 0) {
        Prompter::current().ask(m_window, kProductName, UiText(refused).arg(QDir::toNativeSeparators(path)),
                                Icon::Warning, Buttons::Ok, Answer::Ok);
        return false;
    }
    // The pages are made in memory and written through the file store like every other file:
    // a whole new file or none, and never over a device, pipe or folder.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    bool printed = false;
    {
        QPdfWriter writer(&pdf);
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setTitle(ChannelPrinter::documentTitle(m_document.path()));
        writer.setCreator(kProductName);
        printed = channelPrinter(printsAllChannels())->print(writer);
    }
    FileError error{FileFault::System, QStringLiteral("The pages could not be drawn.")};
    const QByteArray &content = pdf.data();
    if (printed && ReplaceFile(path, Bytes(content.begin(), content.end()), &error))
        return true;
    Prompter::current().ask(m_window, kProductName, UiText(text::PdfNotWritten).arg(WriteFailureText(error)), Icon::Warning,
                            Buttons::Ok, Answer::Ok);
    return false;
}

} // namespace quillon

#include "moc_printcommands.cpp"
