// The channel table as a view of the image: rendering, refresh, columns, help topics, language.

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <array>

#include "gridfixture.h"
#include "model/channeledit.h"
#include "model/channelrecord.h"
#include "text/stringtable.h"

using namespace quillon;
using namespace quillon::test;

class ChannelTableTest : public QObject {
    Q_OBJECT

private slots:
    void init() { f = std::make_unique<GridFixture>(); }
    void cleanup() { f.reset(); }

    void modelPassesTheItemModelTester()
    {
        f->program(3, standardRecord(), "AB");
        QAbstractItemModelTester tester(f->grid->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        f->reload();
        f->program(4, standardRecord());
        f->grid->rowCommands()->moveChannelDown();
        SetLanguageIndex(kChinese);
        f->grid->applyLanguageTexts();
        f->reload();
    }

    void defaultImageShowsNumberedEmptyRows()
    {
        QCOMPARE(f->grid->model()->rowCount(), 128);
        QCOMPARE(f->grid->model()->columnCount(), 15);
        for (int n : {1, 64, 128}) {
            QCOMPARE(f->cell(n, 0), QString::number(n));
            for (int c = 1; c < 15; ++c)
                QVERIFY2(f->cell(n, c).isEmpty(), qPrintable(QStringLiteral("row %1 column %2").arg(n).arg(c)));
        }
        QCOMPARE(f->grid->model()->index(0, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::Alignment(Qt::AlignCenter));
    }

    void programmedChannelShowsItsTexts()
    {
        f->program(2, hex("14 65 25 00 15 00 00 00 70 06 23 80 34 0F 46 00"));
        const Bytes name = hex("41 FF 42 FF FF FF FF");
        f->image.write(Channels::nameAddress(2), name.data(), 7);
        const QStringList expected = {"2", "146.52500", "150.00000", "67.0", "D023N", "High", "Add", "Narrow", "AB",
                                      "Off", "Both", "On", "Off", "7", ">>"};
        for (int c = 0; c < 15; ++c)
            QCOMPARE(f->cell(2, c), expected[c]);
    }

    // Writes that bypass the table (the memory map editor, a file load) show up at once.
    void cellsFollowWritesFromAnywhere()
    {
        QSignalSpy changed(f->grid->model(), &QAbstractItemModel::dataChanged);
        f->program(7, standardRecord(), "X");
        QCOMPARE(f->cell(7, 1), QStringLiteral("146.52500"));
        QCOMPARE(f->cell(7, 8), QStringLiteral("X"));
        QVERIFY(!changed.isEmpty());
        f->image.setByte(Channels::nameAddress(7), 'Y');
        QCOMPARE(f->cell(7, 8), QStringLiteral("Y"));
        MemoryImage::Bytes all;
        all.fill(0xFF);
        f->image.assign(all);
        QCOMPARE(f->cell(7, 1), QString());
    }

    void replacedDocumentHasCanonicalFormsAndRefreshResetsTheCurrentCell()
    {
        f->program(5, hex("00 00 00 00 14 65 25 00 FF FF FF FF 04 00 46 00"), "KEEP");
        f->program(6, hex("14 65 25 00 00 00 00 00 70 06 70 06 04 00 46 00"));
        QSignalSpy manual(f->grid, &ChannelGrid::manualFlagChanged);
        f->image.setBit(0x831, 4, true);
        f->grid->setCurrentCell(40, 7);

        f->reload();

        QCOMPARE(hexText(f->record(5)), hexText(Bytes(16, 0xFF)));
        QCOMPARE(hexText(f->name(5)), QStringLiteral("4B 45 45 50 FF FF FF"));
        QCOMPARE(hexText(f->record(6)), QStringLiteral("14 65 25 00 FF FF FF FF 70 06 FF FF 04 00 46 00"));
        QCOMPARE(f->cell(6, 3), QStringLiteral("67.0"));
        QCOMPARE(f->cell(6, 4), QString());
        QCOMPARE(manual.count(), 1);
        QCOMPARE(manual.at(0).at(0).toBool(), true);
        QCOMPARE(f->grid->currentChannel(), 1);
        QCOMPARE(f->grid->currentColumn(), 1);
    }

    // The table follows the document with no refresh: an edit group, its undo and its redo show
    // in the rows and the Manual flag; a replaced document closes an open editor without writing,
    // shows its own rows and starts again at row 1, RX Freq.
    void followsTheDocumentWithoutARefresh()
    {
        QSignalSpy manual(f->grid, &ChannelGrid::manualFlagChanged);
        QSignalSpy refreshed(f->grid, &ChannelGrid::tableRefreshed);
        {
            auto group = f->document.edit({});
            SetRxFrequency(group.image(), group.bands(), 3, "146.525");
            group.image().setBit(0x831, 4, false);
        }
        QCOMPARE(f->cell(3, 1), QStringLiteral("146.52500"));
        QCOMPARE(manual.count(), 1);
        QCOMPARE(manual.last().at(0).toBool(), false);
        QVERIFY(f->document.undo());
        QCOMPARE(f->cell(3, 1), QString());
        QCOMPARE(manual.count(), 2);
        QCOMPARE(manual.last().at(0).toBool(), true);
        QVERIFY(f->document.redo());
        QCOMPARE(f->cell(3, 5), QStringLiteral("High"));
        QCOMPARE(manual.count(), 3);
        QCOMPARE(refreshed.count(), 0);

        MemoryImage other;
        other.assign(f->image.bytes());
        const Bytes empty(16, 0xFF);
        other.write(Channels::recordAddress(3), empty.data(), 16);
        other.write(Channels::recordAddress(9), standardRecord().data(), 16);
        other.setBit(0x831, 4, true);
        f->grid->setCurrentCell(5, 1);
        f->type(QStringLiteral("147"));
        QVERIFY(f->grid->isEditing());
        f->document.replace(other.bytes(), "other.dat");
        QVERIFY(!f->grid->isEditing());
        QVERIFY(f->grid->hasFocus());
        QCOMPARE(f->record(5), empty);
        QCOMPARE(f->cell(3, 1), QString());
        QCOMPARE(f->cell(9, 1), QStringLiteral("146.52500"));
        QCOMPARE(manual.count(), 4);
        QCOMPARE(manual.last().at(0).toBool(), true);
        QCOMPARE(refreshed.count(), 1);
        QCOMPARE(f->grid->currentChannel(), 1);
        QCOMPARE(f->grid->currentColumn(), 1);
    }

    void columnWidthsAndHiddenColumns()
    {
        // CH.Name (8) is as wide as a name needs (nameColumnHoldsSevenOfTheWidestCharacters).
        const int name = f->grid->savedColumnWidth(8);
        QVERIFY(name >= 67);
        const int expected[15] = {40, 80, 80, 67, 67, 67, 67, 67, name, 67, 67, 67, 67, 67, 67};
        for (int c = 0; c < 15; ++c) {
            QCOMPARE(f->grid->savedColumnWidth(c), expected[c]);
            QCOMPARE(f->grid->columnWidth(c), expected[c]);
            QVERIFY(f->grid->columnVisible(c));
        }
        f->grid->setColumnVisible(5, false);
        QCOMPARE(f->grid->columnWidth(5), 0);
        QVERIFY(!f->grid->columnVisible(5));
        f->grid->setColumnVisible(5, true);
        QCOMPARE(f->grid->columnWidth(5), 67);
        QVERIFY(f->grid->verticalHeader()->defaultSectionSize() >= 20);
    }

    // The widths fit the texts of both languages, so that they stay when the language changes;
    // with a large desktop font every column grows by the same factor until the widest fits.
    void columnsFitTheTextsOfBothLanguagesWhateverTheFont()
    {
        const QFont saved = QApplication::font();
        struct Restore {
            QFont font;
            ~Restore() { QApplication::setFont(font); }
        } restore{saved};
        for (int pixels : {12, 20, 28, 40}) {
            QFont font = saved;
            font.setPixelSize(pixels);
            QApplication::setFont(font);
            f = std::make_unique<GridFixture>();
            const QFontMetrics metrics(f->grid->font());
            for (int c = 0; c < 15; ++c) {
                const auto column = static_cast<Column>(c);
                for (int language : {kEnglish, kChinese}) {
                    QStringList texts = {QString::fromStdString(ColumnHeader(column, language))};
                    for (const std::string &entry : ValueListEntries(column, language))
                        texts << QString::fromStdString(entry);
                    for (const QString &text : texts) {
                        QVERIFY2(f->grid->columnWidth(c) >= metrics.horizontalAdvance(text) + 6,
                                 qPrintable(QStringLiteral("%1 px, column %2: %3").arg(pixels).arg(c).arg(text)));
                    }
                }
            }
            // The proportions stay those of the twip widths (40 : 80 : 67).
            QVERIFY(std::abs(double(f->grid->columnWidth(1)) / f->grid->columnWidth(0) - 2.0) < 0.05);
        }
    }

    // A name of seven of the widest characters shows whole: in English as soon as the table is
    // made, seven full-width characters of the Chinese font once the table has shown Chinese
    // (and from then on in English too); no other column changes for it.
    void nameColumnHoldsSevenOfTheWidestCharacters()
    {
        const QFont saved = QApplication::font();
        struct Restore {
            QFont font;
            ~Restore() { QApplication::setFont(font); }
        } restore{saved};
        for (int pixels : {12, 24}) {
            QFont font = saved;
            font.setPixelSize(pixels);
            QApplication::setFont(font);
            f = std::make_unique<GridFixture>();
            const QFontMetrics metrics(f->grid->font());
            const auto fits = [&](const QString &name) {
                // The cell leaves 3 pixels either side of its text, and the grid line.
                const int room = f->grid->columnWidth(8) - 8;
                return metrics.elidedText(name, Qt::ElideRight, room) == name
                       && metrics.horizontalAdvance(name) <= room;
            };
            for (const char *widest : {"MMMMMMM", "WWWWWWW", "@@@@@@@", "mmmmmmm", "_______"})
                QVERIFY2(fits(QLatin1String(widest)), qPrintable(QStringLiteral("%1 px: %2").arg(pixels).arg(widest)));
            std::array<int, 15> english{};
            for (int c = 0; c < 15; ++c)
                english[c] = f->grid->columnWidth(c);

            SetLanguageIndex(kChinese);
            f->grid->applyLanguageTexts();
            const QString fullWidth = QStringLiteral("信道名称中文字");
            QVERIFY2(fits(fullWidth), qPrintable(QStringLiteral("%1 px: %2").arg(pixels).arg(fullWidth)));
            QCOMPARE(f->grid->savedColumnWidth(8), f->grid->columnWidth(8));
            for (int c = 0; c < 15; ++c) {
                if (c != 8)
                    QCOMPARE(f->grid->columnWidth(c), english[c]);
            }
            const int chinese = f->grid->columnWidth(8);
            SetLanguageIndex(kEnglish);
            f->grid->applyLanguageTexts();
            QCOMPARE(f->grid->columnWidth(8), chinese);
            // Hidden and shown again, it keeps that width.
            f->grid->setColumnVisible(8, false);
            f->grid->setColumnVisible(8, true);
            QCOMPARE(f->grid->columnWidth(8), chinese);
        }
    }

    // Column 0 stays in view beside the cells while the table scrolls sideways, with its heading,
    // and still works as column 0: it follows the rows up and down, shows the current cell,
    // takes clicks as clicks on column 0 (committing an open editor), and the keys move in and
    // out of it; a cell reached from the right comes to lie beside it, not under it.
    void channelColumnStaysInViewWhenScrolledSideways()
    {
        f->program(3, standardRecord(), "AB");
        f->window->resize(520, 400);
        QTRY_VERIFY(f->grid->horizontalScrollBar()->maximum() > 0);
        auto *frozen = f->grid->findChild<QTableView *>(QStringLiteral("frozenColumn"));
        QVERIFY(frozen);
        const QRect cells = f->grid->viewport()->geometry();

        f->grid->setCurrentCell(100, 14);
        QTRY_VERIFY(f->grid->horizontalScrollBar()->value() > f->grid->columnWidth(0));
        QVERIFY(frozen->isVisible());
        QCOMPARE(frozen->geometry().left(), cells.left());
        QCOMPARE(frozen->width(), f->grid->columnWidth(0));
        QCOMPARE(frozen->horizontalHeader()->height(), f->grid->horizontalHeader()->height());
        QCOMPARE(frozen->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("CH"));
        QVERIFY(!frozen->isColumnHidden(0));
        QVERIFY(frozen->isColumnHidden(1));
        QCOMPARE(frozen->selectionModel(), f->grid->selectionModel());
        // The same rows at the same heights, also scrolled down.
        QVERIFY(f->grid->verticalScrollBar()->value() > 0);
        QCOMPARE(frozen->verticalScrollBar()->value(), f->grid->verticalScrollBar()->value());
        const QModelIndex row100 = f->grid->model()->index(99, 0);
        QCOMPARE(frozen->visualRect(row100).top(), f->grid->visualRect(row100).top());
        QCOMPARE(frozen->visualRect(row100).height(), f->grid->visualRect(row100).height());
        QCOMPARE(frozen->indexAt(frozen->visualRect(row100).center()).data().toString(), QStringLiteral("100"));

        // Home goes to column 0 without scrolling sideways; Right comes back beside it.
        const int across = f->grid->horizontalScrollBar()->value();
        f->type(QStringLiteral("<Home>"));
        QCOMPARE(f->grid->currentColumn(), 0);
        QCOMPARE(f->grid->horizontalScrollBar()->value(), across);
        QCOMPARE(f->grid->horizontalHeader()->offset(), across);
        f->type(QStringLiteral("<Right>"));
        QCOMPARE(f->grid->horizontalHeader()->offset(), f->grid->horizontalScrollBar()->value());
        QCOMPARE(f->grid->currentColumn(), 1);
        QCOMPARE(f->grid->cellRect(100, 1).left(), frozen->width());
        f->type(QStringLiteral("<Left>"));
        QCOMPARE(f->grid->currentColumn(), 0);

        // A click on the frozen column while an editor is open: the edit is written, the clicked
        // row's column 0 becomes current and the grid has the focus.
        f->grid->setCurrentCell(3, 8);
        f->type(QStringLiteral("Z"));
        QCOMPARE(f->openEditor(), QStringLiteral("txtMemChannel"));
        QVERIFY(f->grid->cellRect(3, 8).left() >= frozen->width());
        const QModelIndex row5 = f->grid->model()->index(4, 0);
        QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, frozen->visualRect(row5).center());
        QCOMPARE(f->openEditor(), QString());
        QCOMPARE(f->cell(3, 8), QStringLiteral("Z"));
        QCOMPARE(f->grid->currentCell(), (GridCell{5, 0}));
        QCOMPARE(f->grid->horizontalHeader()->offset(), f->grid->horizontalScrollBar()->value());
        QVERIFY(f->grid->hasFocus());
        QVERIFY(frozen->hasFocus()); // it stands for the grid: its current cell is drawn as focused

        // A hidden column 0 hides the frozen one.
        f->grid->setColumnVisible(0, false);
        QTRY_VERIFY(!frozen->isVisible());
        f->grid->setColumnVisible(0, true);
        QTRY_VERIFY(frozen->isVisible());
    }

    void helpTopicFollowsTheColumn()
    {
        QSignalSpy topics(f->grid, &ChannelGrid::helpTopicChanged);
        QCOMPARE(f->grid->helpTopic(), 7007);
        const int columns[] = {2, 3, 4, 5, 6, 8, 14, 0, 1};
        const int expected[] = {7008, 7009, 7010, 7011, 7012, 7012, 7012, 7012, 7007};
        for (int i = 0; i < 9; ++i) {
            f->grid->setCurrentCell(10, columns[i]);
            QCOMPARE(f->grid->helpTopic(), expected[i]);
        }
        QCOMPARE(topics.count(), 6);
        QCOMPARE(topics.last().at(0).toInt(), 7007);
        // Keyboard moves set it the same way.
        f->grid->setCurrentCell(10, 1);
        f->type(QStringLiteral("<Right>"));
        QCOMPARE(f->grid->helpTopic(), 7008);
    }

    void languageSwitchRerendersEveryCell()
    {
        f->program(1, standardRecord(), "AB");
        f->program(2, hex("14 65 25 00 14 65 25 00 FF FF FF FF 00 00 06 00"));
        const MemoryImage::Bytes before = f->image.bytes();

        SetLanguageIndex(kChinese);
        f->grid->applyLanguageTexts();

        auto header = [this](int c) { return f->grid->model()->headerData(c, Qt::Horizontal).toString(); };
        QCOMPARE(header(5), QString::fromStdString(StringTable::instance().text(1213, kChinese)));
        QCOMPARE(header(10), QStringLiteral("PTT ID"));
        QCOMPARE(f->cell(1, 5), QStringLiteral("高"));
        QCOMPARE(f->cell(2, 5), QStringLiteral("低"));
        QCOMPARE(f->cell(1, 3), QStringLiteral("无"));
        QCOMPARE(f->cell(1, 14), QStringLiteral(">>"));
        QCOMPARE(f->cell(1, 1), QStringLiteral("146.52500"));
        QCOMPARE(f->cell(1, 8), QStringLiteral("AB"));
        QVERIFY(f->image.bytes() == before);

        SetLanguageIndex(kEnglish);
        f->grid->applyLanguageTexts();
        QCOMPARE(header(5), QStringLiteral("TX Power"));
        QCOMPARE(f->cell(1, 5), QStringLiteral("High"));
    }

    // The width the main window gives the table at start shows all 15 columns, More included,
    // in either language and at a larger desktop font: nothing is left to scroll to.
    void widthForAllColumnsShowsEveryColumn()
    {
        const QFont desktop = QApplication::font();
        for (int pointSize : {desktop.pointSize(), 14}) {
            QFont font = desktop;
            font.setPointSize(pointSize);
            QApplication::setFont(font);
            for (int language : {kEnglish, kChinese}) {
                SetLanguageIndex(language);
                Document document;
                ChannelGrid grid(document);
                grid.resize(grid.widthForAllColumns(), 400);
                grid.show();
                QVERIFY(QTest::qWaitForWindowExposed(&grid));
                QCOMPARE(grid.horizontalScrollBar()->maximum(), 0);
                QVERIFY2(grid.horizontalHeader()->length() <= grid.viewport()->width(),
                         qPrintable(QStringLiteral("%1 pt: %2 > %3").arg(pointSize).arg(grid.horizontalHeader()->length())
                                        .arg(grid.viewport()->width())));
            }
        }
        QApplication::setFont(desktop);
        SetLanguageIndex(kEnglish);
    }

private:
    std::unique_ptr<GridFixture> f;
};

std::unique_ptr<QObject> makeChannelTableTest()
{
    return std::make_unique<ChannelTableTest>();
}

#include "channeltable_test.moc"
