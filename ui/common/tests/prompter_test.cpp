// The desktop file dialogs: a name chosen for saving without a suffix gets the suffix of the
// dialog's filter, so that a PDF or CSV named "club" never lands on the data file club.dat.

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ui/common/listquestiondialog.h"
#include "ui/common/prompter.h"

using namespace quillon;

// Each test arms a zero-delay single-shot timer before making the blocking prompter call, so the
// lambda runs inside the modal dialog's own event loop and finds the dialog as
// QApplication::activeModalWidget().
class PrompterTest : public QObject {
    Q_OBJECT

private slots:
    void saveNameWithoutSuffixTakesTheFilters_data();
    void saveNameWithoutSuffixTakesTheFilters();
    void listQuestionShowsRowsAndAnswersByButton_data();
    void listQuestionShowsRowsAndAnswersByButton();
    void listQuestionWrapsLongTexts();
};

// Some filters carry "|*.ext" after the description and some do not. The expected result is the
// temporary directory joined with `chosen`. The last row types a name that already has a suffix
// under a PDF filter, and that suffix must stay.
void PrompterTest::saveNameWithoutSuffixTakesTheFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("data file") << "FPU Data Files (*.dat)|*.dat" << "club.dat";
    QTest::newRow("PDF") << "PDF files (*.pdf)" << "club.pdf";
    QTest::newRow("CSV") << "CSV files (*.csv)|*.csv" << "club.csv";
    QTest::newRow("own suffix kept") << "PDF files (*.pdf)" << "club.txt";
}

void PrompterTest::saveNameWithoutSuffixTakesTheFilters()
{
    QFETCH(QString, filter);
    QFETCH(QString, chosen);
    QTemporaryDir dir;
    // The first three rows type the bare "club" and expect the filter's suffix, e.g. "club" under
    // "PDF files (*.pdf)" gives dir/club.pdf; the ".txt" row types its whole name, which must come
    // back unchanged.
    const QString typed = chosen.endsWith(QLatin1String(".txt")) ? chosen : QStringLiteral("club");
    // The lambda captures `dir` and `typed` by reference; they outlive it because saveFileName
    // blocks until the dialog closes. When the active modal widget is not a QFileDialog, it
    // returns without acting.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->setDirectory(dir.path());
        dialog->selectFile(typed);
        static_cast<QDialog *>(dialog)->accept(); // takes the typed name, as the Save button does
    });
    DesktopPrompter prompter;
    // The initial name dir/x places the dialog in the temporary directory; only the name typed by
    // the lambda reaches the result.
    QCOMPARE(prompter.saveFileName(nullptr, dir.filePath(QStringLiteral("x")), filter), dir.filePath(chosen));
}

// `action` is a button's objectName, or "Enter", "Esc" or "close"; `answer` is the button index
// chooseFromList returns. Enter gives 0, the first button, and Esc and closing give 1, the index
// of the last button.
void PrompterTest::listQuestionShowsRowsAndAnswersByButton_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("answer");
    QTest::newRow("first button") << "cmdImport" << 0;
    QTest::newRow("last button") << "cmdCancel" << 1;
    QTest::newRow("Enter takes the default") << "Enter" << 0;
    QTest::newRow("Esc is the last button") << "Esc" << 1;
    QTest::newRow("closed") << "close" << 1;
}

// The desktop list question: its window and widgets found by name, the rows as given (a text that
// looks like markup shown as it stands), the answer by button, key or closing.
void PrompterTest::listQuestionShowsRowsAndAnswersByButton()
{
    QFETCH(QString, action);
    QFETCH(int, answer);
    ListQuestion question;
    question.name = QStringLiteral("frmImportPreview");
    question.title = QStringLiteral("Import Channels");
    // The bold tags check that the label shows the text as plain text, tags and all.
    question.text = QStringLiteral("<b>in.csv</b> has warnings.");
    question.headings = QStringList{QStringLiteral("Line"), QStringLiteral("Column"), QStringLiteral("Warning")};
    question.rows = {QStringList{QStringLiteral("2"), QStringLiteral("RX Freq"), QStringLiteral("moved")},
                     QStringList{QStringLiteral("3"), QStringLiteral("name"), QStringLiteral("shortened")}};
    question.buttons = QStringList{QStringLiteral("&Import"), QStringLiteral("&Cancel")};
    // These objectNames are what findChild<QPushButton *>(action) looks up in the lambda.
    question.buttonNames = QStringList{QStringLiteral("cmdImport"), QStringLiteral("cmdCancel")};
    bool seen = false;
    // A failed check inside the lambda returns only from the lambda. `seen` is set once every
    // check has passed.
    QTimer::singleShot(0, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("frmImportPreview"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Import Channels"));
        auto *label = dialog->findChild<QLabel *>(QStringLiteral("lblText"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), question.text);
        auto *list = dialog->findChild<QTreeWidget *>(QStringLiteral("lstRows"));
        QCOMPARE(list->headerItem()->text(2), QStringLiteral("Warning"));
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("3"));
        QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("shortened"));
        seen = true;
        // Every branch ends the dialog's loop, so chooseFromList can return the answer compared
        // below.
        if (action == QLatin1String("Enter") || action == QLatin1String("Esc"))
            QTest::keyClick(dialog, action == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);
        else if (action == QLatin1String("close"))
            dialog->close();
        else
            dialog->findChild<QPushButton *>(action)->click();
    });
    DesktopPrompter prompter;
    QCOMPARE(prompter.chooseFromList(nullptr, question), answer);
    // If chooseFromList returned without running an event loop, the timer never fired and `seen`
    // is still false.
    QVERIFY(seen);
}

// A long warning reads whole in the window as it opens: its row is as high as its text wrapped
// at the column's width (a short one stays one line), the row follows the column when the window
// is made wider, and the text is the row's tooltip too.
void PrompterTest::listQuestionWrapsLongTexts()
{
    ListQuestion question;
    question.name = QStringLiteral("frmImportPreview");
    question.headings = QStringList{QStringLiteral("Line"), QStringLiteral("Column"), QStringLiteral("Warning")};
    const QString longText = QStringLiteral("frequency \"4461\" is outside the radio's bands; the table stores "
                                            "470.00000, moved onto the lower edge of band 4 (470-520 MHz), where "
                                            "the radio only receives, and the name \"ABCDEFGHIJ\" is shortened "
                                            "to its first seven characters \"ABCDEFG\"");
    for (int line = 2; line < 60; ++line)
        question.rows << QStringList{QString::number(line), QStringLiteral("RX Freq"),
                                     line == 3 ? longText : QStringLiteral("moved")};
    question.buttons = QStringList{QStringLiteral("&Import"), QStringLiteral("&Cancel")};
    // The dialog is built and shown directly instead of through the prompter, so the test can
    // measure and resize it without a blocking call.
    ListQuestionDialog dialog(question);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *list = dialog.findChild<QTreeWidget *>(QStringLiteral("lstRows"));
    QTreeWidgetItem *shortRow = list->topLevelItem(0);
    QTreeWidgetItem *longRow = list->topLevelItem(1);
    QCOMPARE(longRow->toolTip(2), longText);
    // Reads the column's current width on each call, so after the resize it gives the wrapped
    // height at the new width. The width is reduced by twice the style's focus-frame margin plus 2
    // pixels, and the 100000-pixel box leaves the height unbounded.
    const auto wrappedHeight = [list, &longText] {
        const int width = list->columnWidth(2) - 2 * list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) - 2;
        return list->fontMetrics()
            .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft, longText)
            .height();
    };
    const int lineHeight = list->visualItemRect(shortRow).height();
    // The short row must fit in less than two lines of text.
    QVERIFY(lineHeight < 2 * list->fontMetrics().height());
    // If the text fitted in the column, the height checks below would not test wrapping.
    QVERIFY(list->fontMetrics().horizontalAdvance(longText) > list->columnWidth(2)); // it must wrap
    // QTRY_VERIFY polls until it passes or times out, because row heights may settle only after
    // the window is exposed.
    QTRY_VERIFY(list->visualItemRect(longRow).height() >= wrappedHeight());
    const int narrowHeight = list->visualItemRect(longRow).height();
    QVERIFY(narrowHeight >= 2 * list->fontMetrics().height());

    // Doubling the width must give a wider column and so a lower long row, while the short row
    // keeps its single-line height.
    dialog.resize(dialog.width() * 2, dialog.height());
    QTRY_VERIFY(list->visualItemRect(longRow).height() < narrowHeight);
    QVERIFY(list->visualItemRect(longRow).height() >= wrappedHeight());
    QCOMPARE(list->visualItemRect(shortRow).height(), lineHeight);
}

// main.cpp lists this factory under "prompter_test".
std::unique_ptr<QObject> makePrompterTest()
{
    return std::make_unique<PrompterTest>();
}

#include "prompter_test.moc"
