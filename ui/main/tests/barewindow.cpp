// The reference of the start-up benchmark: a bare Qt window holding an empty table of 129 rows
// and 15 columns (a heading row and 128 channels), as large as the main window, and nothing else.
// The cells stay empty: filling them would make the reference slower and flatter the ratio.

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTableWidget>


int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTableWidget table(129, 15);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    table.resize(available.width() * 3 / 4, available.height() * 3 / 4);
    table.show();
    return app.exec();
}
