#pragma once

#include <QDialog>
#include <QList>
#include <QStringList>

#include <vector>

class QPushButton;
class QTreeWidget;

namespace quillon {

/// A question over a list of rows, such as the warnings of a file before it is imported: a text,
/// the rows in a list with column headings, and a row of buttons.
struct ListQuestion {
    /// objectName of the window ("frmImportPreview").
    QString name;
    QString title;
    QString text;
    /// Headings of the list's columns, and the rows under them.
    QStringList headings;
    QList<QStringList> rows;
    /// Each row as one line of plain text, for a box that shows no list.
    QStringList lines;
    /// Labels of the buttons, left to right; the last one also answers Esc and closing the window.
    QStringList buttons;
    /// objectNames of the buttons ("cmdImport", "cmdCancel").
    QStringList buttonNames;
    int defaultButton = 0;
};

/// The desktop form of a ListQuestion: text `lblText`, list `lstRows` (one line per row, texts
/// shown as they stand, never read as markup), and the buttons.
class ListQuestionDialog : public QDialog {
    Q_OBJECT

public:
    explicit ListQuestionDialog(const ListQuestion &question, QWidget *parent = nullptr);

    /// Index of the button chosen; the last one after Esc or closing.
    int chosen() const { return m_chosen; }

private:
    std::vector<QPushButton *> m_buttons;
    int m_chosen = 0;
};

} // namespace quillon
