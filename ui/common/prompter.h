#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quillon {

struct ListQuestion;

/// The product name: title of most message boxes, start of the window title.
inline const QString kProductName = QStringLiteral("Quillon");
/// Suffix of data files, added to a name chosen for saving that has none.
inline const QString kDataSuffix = QStringLiteral("dat");

/// Buttons, icons and answers of the application's message boxes.
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel };
enum class Icon { None, Information, Warning, Error, Question };
enum class Answer { Ok, Cancel, Yes, No, Retry };

/// Every message box and file dialog of the application goes through the current Prompter, so
/// that tests can answer them without a screen.
class Prompter {
public:
    virtual ~Prompter() = default;

    /// Shows `text` in a modal message box and returns the button chosen; closing the box counts
    /// as Cancel (No for Yes/No boxes, Ok for Ok-only boxes).
    virtual Answer ask(QWidget *parent, const QString &title, const QString &text, Icon icon, Buttons buttons,
                       Answer defaultButton) = 0;
    /// Shows `text` as plain text in a modal message box with buttons labelled `buttons` (the
    /// last one also answers Esc and closing the box) and returns the index of the one chosen.
    virtual int choose(QWidget *parent, const QString &title, const QString &text, Icon icon,
                       const QStringList &buttons, int defaultButton) = 0;
    /// Shows `question` (a text over a list of rows, with buttons) modally and returns the index
    /// of the button chosen; the last one after Esc or closing. Unless a prompter shows a list,
    /// this is `choose` with the text followed by the rows' lines (what a scripted prompter
    /// records and answers).
    virtual int chooseFromList(QWidget *parent, const ListQuestion &question);
    /// Open dialog for an existing file; empty when cancelled.
    virtual QString openFileName(QWidget *parent, const QString &filter) = 0;
    /// Save dialog that asks before overwriting; empty when cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &initialName, const QString &filter) = 0;
    /// Save dialog titled `title` that offers a choice of file types (`filters`, each as for
    /// saveFileName) and asks before overwriting. `*type` names the type offered first and
    /// receives the one chosen; a name typed without a suffix gets the chosen type's. Empty when
    /// cancelled.
    virtual QString saveFileNameOfType(QWidget *parent, const QString &title, const QString &initialName,
                                       const QStringList &filters, int *type) = 0;

    /// The prompter in use (the desktop one unless a test installed another).
    static Prompter &current();
    /// Installs `prompter` (not owned); nullptr goes back to the desktop one.
    static void setCurrent(Prompter *prompter);
};

/// QMessageBox and QFileDialog.
class DesktopPrompter : public Prompter {
public:
    Answer ask(QWidget *parent, const QString &title, const QString &text, Icon icon, Buttons buttons,
               Answer defaultButton) override;
    int choose(QWidget *parent, const QString &title, const QString &text, Icon icon, const QStringList &buttons,
               int defaultButton) override;
    /// A ListQuestionDialog.
    int chooseFromList(QWidget *parent, const ListQuestion &question) override;
    QString openFileName(QWidget *parent, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &initialName, const QString &filter) override;
    QString saveFileNameOfType(QWidget *parent, const QString &title, const QString &initialName,
                               const QStringList &filters, int *type) override;
};

} // namespace quillon
