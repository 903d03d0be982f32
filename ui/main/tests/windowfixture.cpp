/*
 * Runs the main window under test on a settings file inside a temporary folder, with COM1 to COM4
 * mapped to device paths that do not exist; restart starts a fresh window on the same file, and
 * the other helpers edit channels and read back the channel table.
 */
#include "ui/main/tests/windowfixture.h"

#include <QFile>
#include <QFileInfo>

#include "model/channeledit.h"
#include "ui/channels/channelgrid.h"

namespace quillon {

WindowFixture::WindowFixture(const QByteArray &settingsText)
{
    // A null array skips the write, while an empty but non-null one still leaves an empty settings
    // file behind.
    if (!settingsText.isNull()) {
        QFile file(settingsFile());
        file.open(QIODevice::WriteOnly);
        file.write(settingsText);
    }
    restart();
}

StartupOptions WindowFixture::options(const QString &settingsFile)
{
    StartupOptions options;
    options.settingsFile = settingsFile;
    // Backups stay beside the settings, out of the user's data folder.
    options.backupFolder = QFileInfo(settingsFile).absolutePath() + QStringLiteral("/backups");
    for (int com = 1; com <= 4; ++com)
        options.portDevices.insert(com, QStringLiteral("/nonexistent/ttyQuillon%1").arg(com));
    return options;
}

void WindowFixture::restart()
{
    // The old window is destroyed before the new one is built, so the two never exist at the same
    // time.
    m_window.reset();
    m_window = std::make_unique<frmMain>(options(settingsFile()));
}

QByteArray WindowFixture::settingsText() const
{
    QFile file(settingsFile());
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void WindowFixture::programChannels(int first, int last)
{
    auto group = m_window->document().edit(test::kTestSetUp);
    MemoryImage &image = group.image();
    for (int channel = first; channel <= last; ++channel) {
        // Each channel steps 12.5 kHz up from 146 MHz: with first 1, channel 3 gets 146.025,
        // passed on as "146.02500".
        const double mhz = 146.0 + 0.0125 * (channel - first);
        SetRxFrequency(image, group.bands(), channel, QString::number(mhz, 'f', 5).toStdString());
        image.setBit(Channels::recordAddress(channel) + 12, 2, channel % 2 == 0); // High on even channels
    }
    WriteChannelName(image, first, "CH1");
}

QString WindowFixture::cell(int channel, int column) const
{
    const ChannelGrid *grid = m_window->findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"));
    // Channels count from 1 while the model's rows count from 0.
    return grid->model()->index(channel - 1, column).data().toString();
}

QString WindowFixture::header(int column) const
{
    return m_window->findChild<ChannelGrid *>(QStringLiteral("ChannelGrid"))
        ->model()
        ->headerData(column, Qt::Horizontal)
        .toString();
}

} // namespace quillon
