// The reference of the start-up benchmark: a bare Qt window holding a table of 129 rows and 15
// columns (a heading row and 128 channels), as large as the main window, and nothing else.

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTableWidget>

#include "ui/common/firstshown.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTableWidget table(129, 15);
    for (int row = 0; row < table.rowCount(); ++row) {
        for (int column = 0; column < table.columnCount(); ++column)
            table.setItem(row, column, new QTableWidgetItem(QString::number(row * 15 + column)));
    }
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    table.resize(available.width() * 3 / 4, available.height() * 3 / 4);
    table.show();
    quillon::ReportWhenShown(&table);
    return app.exec();
}
