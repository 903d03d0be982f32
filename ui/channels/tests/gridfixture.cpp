/*
 * Builds and drives the harness for the channel table: a main window holding a grid on the
 * fixture's document, three menu shortcuts that count how often they fire, and a spare line edit
 * that can take the focus. Tests set up data by writing the memory image directly with program and
 * read it back with record and name. They reach cells through the grid's model and viewport,
 * mapping 1-based channel numbers to 0-based rows. The three editors are looked up by object name
 * on every call, so a test always sees the grid's current child widgets.
 */
#include "gridfixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>

#include "model/channelrecord.h"
#include "text/stringtable.h"
#include "ui/common/tests/uitestsupport.h"

namespace quillon::test {

// Splits on spaces, skipping repeated ones, and parses each part as base 16. A part that does not
// parse gives 0, and the cast keeps only the low 8 bits. For example, "14 65" gives {0x14, 0x65}.
Bytes hex(const char *text)
{
    Bytes bytes;
    for (const QString &part : QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        bytes.push_back(static_cast<std::uint8_t>(part.toUInt(nullptr, 16)));
    return bytes;
}

QString hexText(const Bytes &bytes)
{
    QStringList parts;
    for (auto b : bytes)
        parts << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(' '));
}

Bytes standardRecord()
{
    return hex("14 65 25 00 14 65 25 00 FF FF FF FF 04 00 46 00");
}

GridFixture::GridFixture()
{
    // English is chosen before any widget is built, so the captions the tests compare come out in
    // English. The destructor sets it again for whatever runs next.
    SetLanguageIndex(kEnglish);

    window = std::make_unique<QMainWindow>();
    auto *toolbar = window->addToolBar(QStringLiteral("tools"));
    elsewhere = new QLineEdit(toolbar);
    toolbar->addWidget(elsewhere);
    const char *keys[] = {"Ctrl+C", "Ctrl+V", "Ctrl+D"};
    auto *edit = window->menuBar()->addMenu(QStringLiteral("Edit"));
    // Each action increments its own counter in shortcutsFired, so a test can tell whether a key
    // went to the grid or reached the window's menu.
    for (int i = 0; i < 3; ++i) {
        shortcuts[i] = edit->addAction(QString::fromLatin1(keys[i]));
        shortcuts[i]->setShortcut(QKeySequence(QString::fromLatin1(keys[i])));
        QObject::connect(shortcuts[i], &QAction::triggered, [this, i] { ++shortcutsFired[i]; });
    }
    grid = new ChannelGrid(document);
    window->setCentralWidget(grid);
    window->resize(1300, 700);
    window->show();
    window->activateWindow();
    // A window that does not become active only gives a warning, so tests that do not depend on
    // the focus still run.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the test window did not become active: focus tests will fail");
    grid->setFocus();
}

GridFixture::~GridFixture()
{
    // The window, and with it the grid it holds as central widget, is destroyed before the
    // language is reset.
    window.reset();
    SetLanguageIndex(kEnglish);
}

void GridFixture::reload()
{
    document.replace(image.bytes(), kUntitled);
}

void GridFixture::program(int channel, const Bytes &record, const char *name)
{
    // The record and the name go to their separate addresses. The default name "" is still passed
    // on to WriteChannelName.
    image.write(Channels::recordAddress(channel), record.data(), static_cast<int>(record.size()));
    WriteChannelName(image, channel, name);
}

Bytes GridFixture::record(int channel) const
{
    // The buffer is sized to the fixed record size before the read fills it.
    Bytes bytes(Channels::kRecordSize);
    image.read(Channels::recordAddress(channel), bytes.data(), Channels::kRecordSize);
    return bytes;
}

Bytes GridFixture::name(int channel) const
{
    Bytes bytes(Channels::kNameSize);
    image.read(Channels::nameAddress(channel), bytes.data(), Channels::kNameSize);
    return bytes;
}

QString GridFixture::cell(int channel, int column) const
{
    // Channels count from 1 and model rows from 0, so channel 1 is row 0.
    return grid->model()->index(channel - 1, column).data().toString();
}

QRect GridFixture::cellRect(int channel, int column) const
{
    const QModelIndex index = grid->model()->index(channel - 1, column);
    // Scrolls first so the cell's rectangle lies inside the viewport; a click at the centre of a
    // cell off screen would miss.
    grid->scrollTo(index);
    return grid->visualRect(index);
}

void GridFixture::click(int channel, int column)
{
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellRect(channel, column).center());
}

void GridFixture::doubleClick(int channel, int column)
{
    const QPoint at = cellRect(channel, column).center();
    // A single click comes before the double click, as in a real double click, whose first press
    // selects the cell.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

void GridFixture::type(const QString &keys)
{
    // Keys go to the focus widget, or to the table when nothing has the focus.
    test::type(keys, grid);
}

QLineEdit *GridFixture::textEditor() const
{
    return grid->findChild<QLineEdit *>(QStringLiteral("txtMemChannel"));
}

QComboBox *GridFixture::toneList() const
{
    return grid->findChild<QComboBox *>(QStringLiteral("cboQtDqt"));
}

QComboBox *GridFixture::valueList() const
{
    return grid->findChild<QComboBox *>(QStringLiteral("cboPowerScan"));
}

QString GridFixture::openEditor() const
{
    // Gives the names of all visible editors joined by commas, so two open at once show up as
    // "a,b" and none gives "".
    QStringList open;
    if (textEditor()->isVisible())
        open << textEditor()->objectName();
    if (toneList()->isVisible())
        open << toneList()->objectName();
    if (valueList()->isVisible())
        open << valueList()->objectName();
    return open.join(QLatin1Char(','));
}

} // namespace quillon::test
