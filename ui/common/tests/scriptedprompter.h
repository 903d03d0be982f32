#pragma once

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

#include "ui/common/prompter.h"

namespace quillon {

/// A prompter for tests: answers from queues and records what was asked.
class ScriptedPrompter : public Prompter {
public:
    struct Question {
        QString title;
        QString text;
        Icon icon;
        Buttons buttons;
        Answer defaultButton;
        /// The buttons' labels of a box that offers a choice of its own (choose).
        QStringList choices;
    };

    ScriptedPrompter() { setCurrent(this); }
    ~ScriptedPrompter() override { setCurrent(nullptr); }

    /// Answers for the next questions, in order; when empty, the default button is chosen.
    std::deque<Answer> answers;
    /// Button indexes chosen in the next boxes that offer a choice of their own, in order; when
    /// empty, the default button is chosen.
    std::deque<int> choices;
    /// File names for the next file dialogs, in order; when empty, the dialog is cancelled.
    std::deque<QString> fileNames;

    std::vector<Question> questions;
    /// File types chosen in the next save dialogs that offer a choice, in order; when empty, the
    /// type offered first.
    std::deque<int> fileTypes;

    /// Initial names offered by save dialogs, and "open" for each open dialog.
    QStringList dialogs;
    /// Titles of the save dialogs that offer a choice of types, and the types they offered.
    QStringList dialogTitles;
    std::vector<QStringList> dialogFilters;

    Answer ask(QWidget *parent, const QString &title, const QString &text, Icon icon, Buttons buttons,
               Answer defaultButton) override;
    int choose(QWidget *parent, const QString &title, const QString &text, Icon icon, const QStringList &buttons,
               int defaultButton) override;
    QString openFileName(QWidget *parent, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &initialName, const QString &filter) override;
    QString saveFileNameOfType(QWidget *parent, const QString &title, const QString &initialName,
                               const QStringList &filters, int *type) override;
};

} // namespace quillon
