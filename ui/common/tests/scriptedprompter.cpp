/*
 * Answers prompter calls from the public queues and records each call. Every method first logs
 * what was asked, then pops the front of its queue, falling back to the default button, or to an
 * empty name that means cancel, when the queue is empty. saveFileNameOfType picks the type and
 * then goes through saveFileName, so it also logs the initial name and takes a file name.
 */
#include "ui/common/tests/scriptedprompter.h"

namespace quillon {

Answer ScriptedPrompter::ask(QWidget *, const QString &title, const QString &text, Icon icon, Buttons buttons,
                             Answer defaultButton)
{
    questions.push_back({title, text, icon, buttons, defaultButton, {}});
    if (answers.empty())
        return defaultButton;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

int ScriptedPrompter::choose(QWidget *, const QString &title, const QString &text, Icon icon,
                             const QStringList &buttons, int defaultButton)
{
    // A choose box is recorded with Ok values and its button labels in `choices`; a non-empty
    // `choices` is what sets it apart from an ask question.
    questions.push_back({title, text, icon, Buttons::Ok, Answer::Ok, buttons});
    if (choices.empty())
        return defaultButton;
    const int choice = choices.front();
    choices.pop_front();
    return choice;
}

QString ScriptedPrompter::openFileName(QWidget *, const QString &)
{
    dialogs << QStringLiteral("open");
    if (fileNames.empty())
        return {};
    const QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

QString ScriptedPrompter::saveFileName(QWidget *, const QString &initialName, const QString &)
{
    dialogs << initialName;
    if (fileNames.empty())
        return {};
    const QString name = fileNames.front();
    fileNames.pop_front();
    return name;
}

QString ScriptedPrompter::saveFileNameOfType(QWidget *parent, const QString &title, const QString &initialName,
                                            const QStringList &filters, int *type)
{
    dialogTitles << title;
    dialogFilters.push_back(filters);
    // With fileTypes empty, *type keeps the caller's value; `type` must not be null because it is
    // always dereferenced.
    if (!fileTypes.empty()) {
        *type = fileTypes.front();
        fileTypes.pop_front();
    }
    // filters.value gives an empty string for an index out of range; saveFileName ignores the
    // filter either way.
    return saveFileName(parent, initialName, filters.value(*type));
}

} // namespace quillon
