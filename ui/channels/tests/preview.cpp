// Shows the channel table on a programmed image, to look at it:
// channelgrid_preview [zh] [big] [edit | name]

#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QTimer>

#include "model/bandtable.h"
#include "model/channelrecord.h"
#include "model/document.h"
#include "model/tones.h"
#include "text/stringtable.h"
#include "ui/channels/channelgrid.h"
#include "ui/common/tests/documentimage.h"

using namespace quillon;

// Builds a document with twelve programmed channels and shows the channel table on it for a visual
// check. "zh" switches the text to Chinese and "big" enlarges the font and the window. "edit" and
// "name" press Enter on one cell shortly after the window shows, to open an in-cell editor.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    // The language is set before any text is built, so the grid's headers and tone lists come out
    // in it.
    SetLanguageIndex(args.contains(QStringLiteral("zh")) ? kChinese : kEnglish);
    if (args.contains(QStringLiteral("big")))
        QApplication::setFont(QFont(QApplication::font().family(), 15));

    Document document;
    MemoryImage &image = test::SetUpImage(document);
    const BandTable &bands = document.bands();
    const char *names[] = {"BASE", "MOBILE", "REPEAT", "", "SIMPLEX", "CH.6", "Z", "ABCDEFG"};
    // Each channel n gets a receive frequency made of two parts: n=1 gives "139.125", n=8 gives
    // "160.1000".
    for (int n = 1; n <= 12; ++n) {
        SetRxFrequency(image, bands, n, std::to_string(136 + 3 * n) + "." + std::to_string(n * 125));
        // Every third channel (3, 6, 9, 12) has its transmit frequency set to an empty string.
        if (n % 3 == 0)
            SetTxFrequency(image, bands, n, std::string());
        // Even channels get a decode tone, entry n*7 of the English tone list (n=12 takes entry
        // 84); channels 1, 5 and 9 get an encode tone, entry 150+n.
        if (n % 2 == 0)
            ToneTextToCode(image, ToneList(kEnglish)[static_cast<std::size_t>(n * 7)], ToneSlot::Decode, n);
        if (n % 4 == 1)
            ToneTextToCode(image, ToneList(kEnglish)[static_cast<std::size_t>(150 + n)], ToneSlot::Encode, n);
        ChannelRecord record(image, n);
        record.setHighPower(n % 2);
        record.setNarrow(n % 3 == 1);
        // The enum settings cycle with n, so the table shows each of their values across the
        // twelve rows.
        record.setBusyLockout(static_cast<BusyLockout>(n % 3));
        record.setPttId(static_cast<PttId>(n % 4));
        record.setOption(static_cast<OptionSignal>(n % 3));
        record.setVox(n % 5 == 0);
        // n % 8 walks the name array, so channel 8 takes "BASE" and channel 7 "ABCDEFG".
        WriteChannelName(image, n, names[n % 8]);
    }
    // Channel 128 gets a frequency too, so a row far below the first twelve is filled.
    SetRxFrequency(image, bands, 128, "470");

    ChannelGrid grid(document);
    grid.setWindowTitle(QStringLiteral("Channel table"));
    grid.resize(args.contains(QStringLiteral("big")) ? 1580 : 1080, 420);
    grid.show();
    if (args.contains(QStringLiteral("edit"))) {
        // The delay lets the window show and lay out its cells before the key arrives; the timer
        // is tied to the grid, so it does not fire once the grid is gone.
        QTimer::singleShot(300, &grid, [&grid] {
            grid.setCurrentCell(2, 4);
            QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&grid, &enter);
        });
    }
    if (args.contains(QStringLiteral("name"))) {
        QTimer::singleShot(300, &grid, [&grid] {
            grid.setCurrentCell(1, 8);
            QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&grid, &key);
        });
    }
    return app.exec();
}
