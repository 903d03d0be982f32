#pragma once

#include <QLineEdit>
#include <QMainWindow>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/document.h"
#include "ui/channels/channelgrid.h"
#include "ui/common/tests/documentimage.h"

class QAction;
class QComboBox;

namespace quillon::test {

using Bytes = std::vector<std::uint8_t>;

/// "14 65 25 00" -> bytes.
Bytes hex(const char *text);
/// Bytes -> "14 65 25 00", for readable failures.
QString hexText(const Bytes &bytes);

/// A programmed channel: 146.525 both ways, tones none, high power, scan add, group 7.
Bytes standardRecord();

/// The channel table in a main window of its own, shown and active, on the default document. The window carries Ctrl+C, Ctrl+V and Ctrl+D as menu shortcuts, as the real
/// main window does, and a text box that can take the focus.
struct GridFixture {
    GridFixture();
    ~GridFixture();

    void program(int channel, const Bytes &record, const char *name = "");
    Bytes record(int channel) const;
    Bytes name(int channel) const;
    QString cell(int channel, int column) const;

    QRect cellRect(int channel, int column) const;
    void click(int channel, int column);
    void doubleClick(int channel, int column);

    /// Types `keys` into whichever widget has the focus, one key at a time. Plain characters are
    /// typed as they stand; <Enter>, <Esc>, <Back>, <Left>, <Right>, <Up>, <Down>, <Home>, <End>,
    /// <Del>, <F1>, <Tab>, <KP0>-<KP9>, <KP.>, <^C>, <^V>, <^D> name other keys.
    void type(const QString &keys);

    QLineEdit *textEditor() const;
    QComboBox *toneList() const;
    QComboBox *valueList() const;
    /// Name of the editor that is shown ("txtMemChannel", "cboQtDqt", "cboPowerScan") or "".
    QString openEditor() const;

    /// Replaces the document with the image as it stands, as opening a file would.
    void reload();

    Document document;
    /// The document's image, written directly to set up a test (each write its own undo step).
    MemoryImage &image = SetUpImage(document);
    std::unique_ptr<QMainWindow> window;
    ChannelGrid *grid = nullptr;
    QLineEdit *elsewhere = nullptr;
    std::array<QAction *, 3> shortcuts{};
    std::array<int, 3> shortcutsFired{};
};

} // namespace quillon::test
