/*
 * Sends every message box and file dialog through one replaceable Prompter, and implements the
 * desktop one with QMessageBox, QFileDialog and ListQuestionDialog. current() returns the
 * installed prompter, or a function-local DesktopPrompter when none is installed. The base
 * chooseFromList flattens a list question into text, so any prompter that implements choose can
 * answer it. Filters come as "label|pattern" strings: only the label reaches the desktop dialogs,
 * and its first "*.ext" supplies the suffix for a name typed without one.
 */
#include "ui/common/prompter.h"

#include "ui/common/listquestiondialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace quillon {
namespace {

// Not owned: setCurrent stores whatever pointer it is given, and nullptr selects the desktop
// prompter.
Prompter *g_current = nullptr;

QMessageBox::StandardButton standardButton(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Retry: return QMessageBox::Retry;
    }
    // Reached only for a value outside the enum.
    return QMessageBox::Ok;
}

QMessageBox::StandardButtons standardButtons(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return QMessageBox::Ok;
    case Buttons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo: return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon messageIcon(Icon icon)
{
    switch (icon) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Information: return QMessageBox::Information;
    case Icon::Warning: return QMessageBox::Warning;
    case Icon::Error: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The filter as the desktop dialogs take it: "FPU Data Files (*.dat)|*.dat" keeps its first part.
QString dialogFilter(const QString &filter)
{
    // Section 0 runs up to the first '|'; a filter with no '|' comes back whole.
    return filter.section(QLatin1Char('|'), 0, 0);
}

// The suffix of the filter's first pattern ("pdf" for "PDF files (*.pdf)"); "dat" when it names
// none.
QString filterSuffix(const QString &filter)
{
    // Static, so the pattern is compiled once; it takes the word characters after the first "*.",
    // e.g. "csv" from "CSV (*.csv)".
    static const QRegularExpression pattern(QStringLiteral("\\*\\.(\\w+)"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : kDataSuffix;
}

} // namespace

Prompter &Prompter::current()
{
    // Built on the first call and kept until exit.
    static DesktopPrompter desktop;
    return g_current ? *g_current : desktop;
}

void Prompter::setCurrent(Prompter *prompter)
{
    g_current = prompter;
}

int Prompter::chooseFromList(QWidget *parent, const ListQuestion &question)
{
    // Text "Import?" with lines "a" and "b" becomes "Import?\na\nb"; the icon is always Warning.
    QString text = question.text;
    for (const QString &line : question.lines)
        text += QLatin1Char('\n') + line;
    return choose(parent, question.title, text, Icon::Warning, question.buttons, question.defaultButton);
}

Answer DesktopPrompter::ask(QWidget *parent, const QString &title, const QString &text, Icon icon, Buttons buttons,
                            Answer defaultButton)
{
    QMessageBox box(messageIcon(icon), title, text, standardButtons(buttons), parent);
    box.setDefaultButton(standardButton(defaultButton));
    switch (box.exec()) {
    case QMessageBox::Ok: return Answer::Ok;
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    case QMessageBox::Retry: return Answer::Retry;
    // Cancel, Esc and closing land here and give the answer the button set implies: Ok for Ok, No
    // for YesNo, and Cancel for the rest, which all hold a Cancel button.
    default: return buttons == Buttons::Ok ? Answer::Ok : buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
    }
}

int DesktopPrompter::choose(QWidget *parent, const QString &title, const QString &text, Icon icon,
                            const QStringList &buttons, int defaultButton)
{
    // Labelled buttons rather than standard ones, so each is added by hand below.
    QMessageBox box(messageIcon(icon), title, text, QMessageBox::NoButton, parent);
    // Names and texts from the memory image are shown as they are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    std::vector<QPushButton *> pushButtons;
    for (int i = 0; i < buttons.size(); ++i)
        pushButtons.push_back(
            box.addButton(buttons.at(i), i + 1 == buttons.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    if (defaultButton >= 0 && defaultButton < static_cast<int>(pushButtons.size()))
        box.setDefaultButton(pushButtons[static_cast<std::size_t>(defaultButton)]);
    if (!pushButtons.empty())
        box.setEscapeButton(pushButtons.back());
    box.exec();
    // When no added button matches, the last index is returned: -1 for an empty list.
    const auto clicked = std::find(pushButtons.begin(), pushButtons.end(), box.clickedButton());
    if (clicked == pushButtons.end())
        return static_cast<int>(buttons.size()) - 1;
    return static_cast<int>(clicked - pushButtons.begin());
}

int DesktopPrompter::chooseFromList(QWidget *parent, const ListQuestion &question)
{
    ListQuestionDialog dialog(question, parent);
    dialog.exec();
    return dialog.chosen();
}

QString DesktopPrompter::openFileName(QWidget *parent, const QString &filter)
{
    // QFileDialog::ReadOnly stops the dialog's own file list from renaming or deleting; the file
    // is only named here, not opened.
    return QFileDialog::getOpenFileName(parent, QString(), QString(), dialogFilter(filter), nullptr,
                                        QFileDialog::ReadOnly);
}

QString DesktopPrompter::saveFileName(QWidget *parent, const QString &initialName, const QString &filter)
{
    // A name typed without a suffix gets the filter's (".dat", ".pdf"), as the platform's own save
    // dialogs do; the dialog adds it before it asks whether to replace an existing file, so that a
    // PDF named "club" never replaces club.dat.
    QFileDialog dialog(parent, QString(), initialName, dialogFilter(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(filterSuffix(filter));
    // A rejected dialog, or an accepted one with nothing selected, gives an empty string, which
    // callers read as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString DesktopPrompter::saveFileNameOfType(QWidget *parent, const QString &title, const QString &initialName,
                                           const QStringList &filters, int *type)
{
    QStringList names;
    for (const QString &filter : filters)
        names << dialogFilter(filter);
    QFileDialog dialog(parent, title, initialName);
    dialog.setNameFilters(names);
    // value() gives an empty name for an index outside the list rather than failing.
    dialog.selectNameFilter(names.value(*type));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The suffix of the chosen type ("*.csv" gives "csv") for a name typed without one.
    const auto suffixOf = [&](int index) { return filters.value(index).section(QStringLiteral("*."), -1); };
    dialog.setDefaultSuffix(suffixOf(*type));
    // An unknown filter name gives index -1, whose value() is empty, so no default suffix is
    // added.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &name) {
        dialog.setDefaultSuffix(suffixOf(static_cast<int>(names.indexOf(name))));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    *type = std::max(0, static_cast<int>(names.indexOf(dialog.selectedNameFilter())));
    // The max keeps *type at 0 when the selected filter is not in the list.
    return dialog.selectedFiles().constFirst();
}

} // namespace quillon
