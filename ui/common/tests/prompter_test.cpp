// The desktop file dialogs: a name chosen for saving without a suffix gets the suffix of the
// dialog's filter, so that a PDF or CSV named "club" never lands on the data file club.dat.

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ui/common/prompter.h"

using namespace quillon;

class PrompterTest : public QObject {
    Q_OBJECT

private slots:
    void saveNameWithoutSuffixTakesTheFilters_data();
    void saveNameWithoutSuffixTakesTheFilters();
};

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
    const QString typed = chosen.endsWith(QLatin1String(".txt")) ? chosen : QStringLiteral("club");
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        dialog->setDirectory(dir.path());
        dialog->selectFile(typed);
        static_cast<QDialog *>(dialog)->accept(); // takes the typed name, as the Save button does
    });
    DesktopPrompter prompter;
    QCOMPARE(prompter.saveFileName(nullptr, dir.filePath(QStringLiteral("x")), filter), dir.filePath(chosen));
}

QTEST_MAIN(PrompterTest)
#include "prompter_test.moc"
