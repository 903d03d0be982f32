// The service login and the service window's shell: the password check, the locked Advanced
// item, the page tree and its redirections, Apply on a node change, Write with unapplied edits,
// the splitter, the buttons, and Read and Write against the virtual radio.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>

#include "model/document.h"
#include "model/servicetables.h"
#include "settings/servicepassword.h"
#include "settings/settingsstore.h"
#include "text/stringtable.h"
#include "ui/service/analoguegainpage.h"
#include "ui/service/finevaluebox.h"
#include "ui/service/bandlimitspage.h"
#include "ui/service/frmlogin.h"
#include "ui/service/servicemode.h"
#include "ui/service/tuningpage.h"
#include "ui/service/tests/servicetest.h"

#ifdef QUILLON_VIRTUAL_RADIO
#include "tools/ptyradio.h"
#endif

using namespace quillon;
using quillon::test::Window;

// Qt Test runs each private slot as a test case and calls init before each one. The two virtual
// radio cases are compiled only when QUILLON_VIRTUAL_RADIO is defined, as they need the radio from
// tools/ptyradio.h.
class ServiceWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Each case starts in English, so the message texts compared below match.
    void init() { SetLanguageIndex(kEnglish); }

    void loginRightWrongAndCancel();
    void lockedWithoutAPassword();
    void passwordSetWhileRunningCountsAtOnce();
    void treeRedirectsAndButtonsFollowThePage();
    void highlightFollowsARedirectedClick();
    void loginLeavesNoDigitsInTheBox();
    void applyOnNodeChange_data();
    void applyOnNodeChange();
    void applyWithoutChangesAsksNothing();
    void writeWithUnappliedEdits_data();
    void writeWithUnappliedEdits();
    void splitterKeepsItsMargins();
    void backgroundClickCommitsTheEditor();
    void closeDiscardsEdits();
#ifdef QUILLON_VIRTUAL_RADIO
    void readAndWriteAgainstTheVirtualRadio();
    void stoppedWriteSaysTheRadioIsPartlyWritten();
#endif
};

void ServiceWindowTest::loginRightWrongAndCancel()
{
    ScriptedPrompter prompter;
    QStringList tried;
    // Each text the login checks is recorded in tried, and only 123456 passes.
    frmLogin login([&](const QString &typed) {
        tried << typed;
        return typed == QLatin1String("123456");
    });
    login.show();
    QApplication::setActiveWindow(&login);
    QVERIFY(QTest::qWaitForWindowActive(&login));
    QLineEdit *box = login.passwordBox();
    // The box is found by name and masks what is typed.
    QCOMPARE(box->objectName(), QStringLiteral("txtPassword"));
    QCOMPARE(box->echoMode(), QLineEdit::Password);

    // A seventh character cannot be typed; Enter moves the focus to OK without pressing it.
    box->setFocus();
    // The box holds at most six characters, so the 7 is dropped.
    QTest::keyClicks(box, QStringLiteral("1234567"));
    QCOMPARE(box->text(), QStringLiteral("123456"));
    // Backspace leaves 12345, the wrong password used in the loop below.
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), login.okButton());
    // Enter only moved the focus, so the check has not been called yet.
    QVERIFY(tried.isEmpty());

    // Wrong, and wrong again: the message, then the box with its text selected.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // Space presses the focused OK button. Each press checks 12345, fails and shows the LOGIN
        // message, so the question count grows by one per attempt. The dialog stays open, and the
        // focus returns to the box with its text selected.
        QTest::keyClick(login.okButton(), Qt::Key_Space);
        QCOMPARE(prompter.questions.size(), std::size_t(attempt + 1));
        const auto &q = prompter.questions.back();
        QCOMPARE(q.title, QStringLiteral("LOGIN"));
        QCOMPARE(q.text, QStringLiteral("Wrong Password,Please try again!"));
        QCOMPARE(q.icon, Icon::None);
        QCOMPARE(q.buttons, Buttons::Ok);
        QVERIFY(login.isVisible());
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->selectedText(), QStringLiteral("12345"));
    }
    // The selected 12345 is replaced by 123456; Enter moves to OK, and a second Enter on OK
    // presses it.
    QTest::keyClicks(box, QStringLiteral("123456"));
    QTest::keyClick(box, Qt::Key_Return);
    QTest::keyClick(login.okButton(), Qt::Key_Return);
    QVERIFY(login.loginSucceeded());
    QCOMPARE(login.result(), int(QDialog::Accepted));
    // Three wrong checks, then the right one: the check ran once per press of OK and never for
    // Enter in the box.
    QCOMPARE(tried, QStringList({"12345", "12345", "12345", "123456"}));

    // Cancel rejects the dialog even though this check would accept any text.
    frmLogin cancelled([](const QString &) { return true; });
    cancelled.show();
    QTest::mouseClick(cancelled.cancelButton(), Qt::LeftButton);
    QVERIFY(!cancelled.loginSucceeded());
    QCOMPARE(cancelled.result(), int(QDialog::Rejected));
}

// With no password in the settings, Advanced only says how to unlock service mode; with one, a
// wrong password and Cancel open nothing either. The image is untouched throughout.
void ServiceWindowTest::lockedWithoutAPassword()
{
    QTemporaryDir dir;
    // The settings file lives in a temporary folder, so it starts with no password stored.
    SettingsStore settings(dir.filePath(QStringLiteral("quillon.ini")));
    Document document;
    const MemoryImage::Bytes before = document.image().bytes();
    ScriptedPrompter prompter;
    // With no password stored, OpenServiceMode asks one question, the lock message, and opens no
    // window.
    OpenServiceMode(nullptr, settings, document, [] { return QString(); });
    QCOMPARE(prompter.questions.size(), std::size_t(1));
    QVERIFY(prompter.questions[0].text.contains(QStringLiteral("quillon-cli service-password")));
    QVERIFY(prompter.questions[0].text.contains(QStringLiteral("locked")));
    QVERIFY(QApplication::topLevelWidgets().isEmpty() || !QApplication::activeModalWidget());

    // Configured (few rounds for the test): a wrong password, then Cancel.
    settings.setValue(ServicePassword::kValueName, ServicePassword::makeRecord(QStringLiteral("246810"), 1000));
    bool sawLogin = false;
    bool sawService = false;
    // OpenServiceMode waits in its modal dialogs, so this timer acts on them from inside their
    // event loops. Every 20 ms it looks at the active modal widget, closes a service window if one
    // opens, and answers a login.
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal->objectName() == QLatin1String("frmAdv")) {
            sawService = true;
            modal->close();
            return;
        }
        auto *login = qobject_cast<frmLogin *>(modal);
        if (!login)
            return;
        sawLogin = true;
        // The first login, with only the lock message asked so far, gets the wrong 246811. The
        // wrong password message raises the count to two, and the next login is cancelled.
        if (prompter.questions.size() == 1) {
            login->passwordBox()->setText(QStringLiteral("246811"));
            login->okButton()->click();
        } else {
            login->cancelButton()->click();
        }
    });
    driver.start();
    OpenServiceMode(nullptr, settings, document, [] { return QString(); });
    QVERIFY(sawLogin);
    QVERIFY(!sawService);
    QCOMPARE(prompter.questions.size(), std::size_t(2));
    QCOMPARE(document.image().bytes(), before);
    // Neither the locked call nor the failed login touched the document's bytes or its undo steps.
    QCOMPARE(document.undoCount(), std::size_t(0));
}

// The lock message names the settings file in use, quoted for the shell where it needs to be; a
// password that another program (quillon-cli) writes into that file while the application runs
// unlocks Advanced at once, and the login checks against it.
void ServiceWindowTest::passwordSetWhileRunningCountsAtOnce()
{
    QTemporaryDir dir;
    // The apostrophe in the folder name makes the path need shell quoting in the message.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("radio's settings")));
    const QString file = dir.filePath(QStringLiteral("radio's settings/quillon.ini"));
    SettingsStore settings(file);
    Document document;
    ScriptedPrompter prompter;
    OpenServiceMode(nullptr, settings, document, [] { return QString(); });
    QCOMPARE(prompter.questions.size(), std::size_t(1));
    const QString message = prompter.questions[0].text;
    QVERIFY2(message.contains(QDir::toNativeSeparators(file)), qPrintable(message));
#ifndef Q_OS_WIN
    // On systems other than Windows the path is in single quotes, and its apostrophe is written as
    // '\'': close the quote, add an escaped quote, open again. So radio's becomes 'radio'\''s'.
    QVERIFY2(message.contains(QStringLiteral("quillon-cli service-password --settings '")
                              + dir.path() + QStringLiteral("/radio'\\''s settings/quillon.ini'")),
             qPrintable(message));
#endif

    // Written behind the store's back, as quillon-cli in another process does.
    {
        // The file is written directly rather than through settings, so only a new read of the
        // file can find the new password.
        QFile ini(file);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write("[SoftWare]\nZerith\\Quillon\\" + ServicePassword::kValueName.toUtf8() + "="
                  + ServicePassword::makeRecord(QStringLiteral("135790"), 1000).toUtf8() + "\n");
    }
    bool sawService = false;
    QTimer driver;
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        // Each tick types the new password into any login and presses OK, and closes the service
        // window once it opens.
        if (auto *login = qobject_cast<frmLogin *>(modal)) {
            login->passwordBox()->setText(QStringLiteral("135790"));
            login->okButton()->click();
        } else if (modal && modal->objectName() == QLatin1String("frmAdv")) {
            sawService = true;
            modal->close();
        }
    });
    driver.start();
    OpenServiceMode(nullptr, settings, document, [] { return QString(); });
    QVERIFY(sawService);
    // Still one question, the earlier lock message: this time there is neither a lock message nor
    // a wrong password message.
    QCOMPARE(prompter.questions.size(), std::size_t(1));
}

void ServiceWindowTest::treeRedirectsAndButtonsFollowThePage()
{
    Window w;
    test::fillImage(w.image);
    w.open();
    frmAdv &window = *w.window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Advanded"));
    // The window opens on node A, the band limits page.
    QCOMPARE(window.currentNodeKey(), QStringLiteral("A"));
    QStringList texts;
    for (QTreeWidgetItemIterator it(window.tree()); *it; ++it)
        texts << (*it)->text(0);
    // All nodes in tree order, with the bands' texts built from the default limits.
    QCOMPARE(texts, QStringList({"Advanced", "FreqSet", "Analogue Setting Gain", "Tuning", "Band136-174",
                                 "Band400-470", "Band350-390", "Band470-520"}));
    const QStringList buttons = {window.button(frmAdv::ReadButton)->text(), window.button(frmAdv::WriteButton)->text(),
                                 window.button(frmAdv::ApplyButton)->text(), window.button(frmAdv::CloseButton)->text()};
    QCOMPARE(buttons, QStringList({"&Read", "&Write", "&Apply", "&Close"}));
    // On the band limits page, Read, Write and the status text are hidden.
    QVERIFY(window.button(frmAdv::ReadButton)->isHidden());
    QVERIFY(window.button(frmAdv::WriteButton)->isHidden());
    QVERIFY(window.statusText()->isHidden());

    // Each pair is the node asked for and the node that becomes current: Root leads to A, and B,
    // the Tuning node, leads to its first band B0. Read and Write show on every page but A, and a
    // B node shows on the tuning page the band its digit names.
    const std::pair<const char *, const char *> cases[] = {
        {"C", "C"}, {"Root", "A"}, {"B", "B0"}, {"B2", "B2"}, {"A", "A"}, {"B3", "B3"}};
    for (const auto &[chosen, shown] : cases) {
        window.selectNode(QString::fromLatin1(chosen));
        QCOMPARE(window.currentNodeKey(), QString::fromLatin1(shown));
        const bool bandLimits = QLatin1String(shown) == QLatin1String("A");
        QCOMPARE(window.button(frmAdv::ReadButton)->isVisible(), !bandLimits);
        QCOMPARE(window.button(frmAdv::WriteButton)->isVisible(), !bandLimits);
        if (shown[0] == 'B') {
            QCOMPARE(window.tuningPage()->shownBand(), shown[1] - '0');
            QCOMPARE(window.currentPage(), frmAdv::Page::Tuning);
        }
    }
}

// Clicking "Root" or "Tuning" with the mouse: the node redirected to is current, highlighted and
// shown, and Down goes on from it.
void ServiceWindowTest::highlightFollowsARedirectedClick()
{
    Window w;
    test::fillImage(w.image);
    w.open();
    frmAdv &window = *w.window;
    QTreeWidget *tree = window.tree();
    // Each item's node key is kept in its UserRole data.
    const auto keyOf = [](const QTreeWidgetItem *item) { return item->data(0, Qt::UserRole).toString(); };
    // Finds the item whose key matches, or null when none does.
    const auto itemOf = [tree, &keyOf](const char *key) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            if (keyOf(*it) == QLatin1String(key))
                return *it;
        }
        return static_cast<QTreeWidgetItem *>(nullptr);
    };
    // Each case gives the item clicked, the node it redirects to, and the node Down reaches from
    // there: A is followed by C, and B0 by B1.
    const struct {
        const char *clicked, *shown, *afterDown;
    } cases[] = {{"Root", "A", "C"}, {"B", "B0", "B1"}};
    for (const auto &c : cases) {
        // Each round starts from C, so the click is a change of node.
        window.selectNode(QStringLiteral("C"));
        tree->setFocus();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(itemOf(c.clicked)).center());
        QCOMPARE(window.currentNodeKey(), QString::fromLatin1(c.shown));
        QCOMPARE(tree->selectedItems().size(), 1);
        QCOMPARE(keyOf(tree->selectedItems().first()), QString::fromLatin1(c.shown));
        QTest::keyClick(tree, Qt::Key_Down);
        QCOMPARE(window.currentNodeKey(), QString::fromLatin1(c.afterDown));
        QCOMPARE(keyOf(tree->selectedItems().first()), QString::fromLatin1(c.afterDown));
    }
}

// Once the login ends, right or cancelled, the box holds no digits.
void ServiceWindowTest::loginLeavesNoDigitsInTheBox()
{
    // One round ends with OK on the right password and the other with Cancel; both must leave the
    // box empty.
    for (const bool right : {true, false}) {
        frmLogin login([](const QString &typed) { return typed == QLatin1String("123456"); });
        login.show();
        login.passwordBox()->setFocus();
        QTest::keyClicks(login.passwordBox(), QStringLiteral("123456"));
        if (right)
            login.okButton()->click();
        else
            login.cancelButton()->click();
        QCOMPARE(login.loginSucceeded(), right);
        QCOMPARE(login.passwordBox()->text(), QString());
    }
}

// The answer given to the save question, held as an int in the test table.
void ServiceWindowTest::applyOnNodeChange_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(Answer::Yes);
    QTest::newRow("No") << int(Answer::No);
    QTest::newRow("Cancel") << int(Answer::Cancel);
}

// An edit on the analogue page, then the node of band 2: the question, and Yes saves, No reloads,
// Cancel shows the new page and keeps the edit and the modified flag.
void ServiceWindowTest::applyOnNodeChange()
{
    QFETCH(int, answer);
    Window w;
    test::fillImage(w.image);
    // Input list 0's byte is set to 2, so the list shows item 2 and Down gives item 3.
    w.image.setByte(GainTable::inputAddress(0), 2);
    const MemoryImage::Bytes before = w.image.bytes();
    w.open();
    frmAdv &window = *w.window;
    window.selectNode(QStringLiteral("C"));
    QComboBox *list = window.analoguePage()->inputList(0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentIndex(), 3);
    QVERIFY(window.isModified());

    ScriptedPrompter prompter;
    prompter.answers = {static_cast<Answer>(answer)};
    // Choosing band 2's node with the edit pending asks whether to save, and the node changes
    // whatever the answer.
    window.selectNode(QStringLiteral("B1"));
    QCOMPARE(prompter.questions.size(), std::size_t(1));
    QCOMPARE(prompter.questions[0].text, QStringLiteral("Data has been changed,Save?"));
    QCOMPARE(prompter.questions[0].title, QStringLiteral("Quillon"));
    QCOMPARE(prompter.questions[0].buttons, Buttons::YesNoCancel);
    QCOMPARE(prompter.questions[0].icon, Icon::Question);
    QCOMPARE(window.currentNodeKey(), QStringLiteral("B1"));
    QCOMPARE(window.tuningPage()->shownBand(), 1);

    // Yes saves the edit, 3, into the image. No reloads the page from the image, so the list shows
    // 2 again. Both clear the modified flag.
    if (answer == int(Answer::Yes)) {
        QCOMPARE(w.image.bytes(), test::with(before, {{GainTable::inputAddress(0), 3}}));
        QVERIFY(!window.isModified());
    } else if (answer == int(Answer::No)) {
        QCOMPARE(w.image.bytes(), before);
        QCOMPARE(list->currentIndex(), 2);
        QVERIFY(!window.isModified());
    } else {
        QCOMPARE(w.image.bytes(), before);
        QCOMPARE(list->currentIndex(), 3);
        QVERIFY(window.isModified());
        // The next Apply saves the page shown now: the tuning pages, not the analogue edit.
        prompter.answers = {Answer::Yes};
        window.button(frmAdv::ApplyButton)->click();
        // Two questions: the save question, then Apply's own.
        QCOMPARE(prompter.questions.size(), std::size_t(2));
        QCOMPARE(w.image.byte(GainTable::inputAddress(0)), 2);
        QVERIFY(!window.isModified());
    }
}

void ServiceWindowTest::applyWithoutChangesAsksNothing()
{
    Window w;
    test::fillImage(w.image);
    const MemoryImage::Bytes before = w.image.bytes();
    w.open();
    ScriptedPrompter prompter;
    // On the analogue page, band 1's tuning page and the band limits page in turn, Apply with no
    // edit asks nothing and writes nothing.
    for (const char *key : {"C", "B0", "A"}) {
        w.window->selectNode(QString::fromLatin1(key));
        w.window->button(frmAdv::ApplyButton)->click();
    }
    QVERIFY(prompter.questions.empty());
    QCOMPARE(w.image.bytes(), before);
}

void ServiceWindowTest::writeWithUnappliedEdits_data()
{
    // The same three answers, now given to Write's question.
    applyOnNodeChange_data();
}

// Write with a fine value edited: Yes saves every page, No reloads them, Cancel sends nothing and
// keeps the edit. The port then cannot be opened: string 1600 with the reason, and idle again.
void ServiceWindowTest::writeWithUnappliedEdits()
{
    QFETCH(int, answer);
    Window w;
    test::fillImage(w.image);
    const MemoryImage::Bytes before = w.image.bytes();
    w.open();
    frmAdv &window = *w.window;
    window.selectNode(QStringLiteral("C"));
    QLineEdit *box = window.analoguePage()->fineBox(0);
    box->setFocus();
    // Focus selects the box's text, so the keys replace it with 300.
    QTest::keyClicks(box, QStringLiteral("300"));
    QVERIFY(window.isModified());

    ScriptedPrompter prompter;
    prompter.answers = {static_cast<Answer>(answer)};
    // Write asks first whether to apply the edits; Cancel stops there.
    window.button(frmAdv::WriteButton)->click();
    QCOMPARE(prompter.questions.at(0).text, QStringLiteral("Apply changes?"));
    QCOMPARE(prompter.questions.at(0).buttons, Buttons::YesNoCancel);
    if (answer == int(Answer::Cancel)) {
        QCOMPARE(prompter.questions.size(), std::size_t(1));
        QCOMPARE(w.image.bytes(), before);
        QCOMPARE(box->text(), QStringLiteral("300"));
        QVERIFY(window.isModified());
        return;
    }
    // Yes and No go on to open the port at w.device, which fails. The error message names that
    // path after its fixed first line.
    QCOMPARE(prompter.questions.size(), std::size_t(2));
    QVERIFY(prompter.questions[1].text.startsWith(QStringLiteral("Cannot Open Communication Port.\n\n")));
    QVERIFY(prompter.questions[1].text.contains(w.device));
    QCOMPARE(prompter.questions[1].icon, Icon::Error);
    // After the failure the window is idle again: no transfer, the status hidden and all four
    // buttons enabled.
    QVERIFY(!window.isTransferring());
    QVERIFY(window.statusText()->isHidden());
    for (auto b : {frmAdv::ReadButton, frmAdv::WriteButton, frmAdv::ApplyButton, frmAdv::CloseButton})
        QVERIFY(window.button(b)->isEnabled());
    QVERIFY(!window.isModified());
    if (answer == int(Answer::No)) {
        QCOMPARE(w.image.bytes(), before);
        QCOMPARE(box->text(), QString::number(GainTable::fineValue(w.image, 0)));
        return;
    }
    // Yes saved all pages: the fine value, and the tuning save's cleared deviation range with
    // the cells of both bands written back over it.
    MemoryImage expected;
    expected.assign(before);
    GainTable::setFineValue(expected, 0, 300);
    QCOMPARE(w.image.bytes(), expected.bytes());
}

void ServiceWindowTest::splitterKeepsItsMargins()
{
    Window w;
    test::fillImage(w.image);
    w.open();
    frmAdv &window = *w.window;
    // The margin is kSplitterMarginTwips converted at 1440 twips per inch. At 96 dpi, 2060 * 96 /
    // 1440 = 137 pixels, the fraction dropped by integer division.
    const int margin = window.twipsToPixels(frmAdv::kSplitterMarginTwips);
    QCOMPARE(margin, 2060 * window.logicalDpiX() / 1440);
    QSplitter *splitter = window.splitter();
    // Sizes that would collapse either pane are held back, so each pane keeps at least the margin.
    splitter->setSizes({0, 5000});
    QVERIFY(splitter->sizes()[0] >= margin);
    splitter->setSizes({5000, 0});
    QVERIFY(splitter->sizes()[1] >= margin);
}

// A click on the window's background or on the band limits frame commits an open cell editor.
void ServiceWindowTest::backgroundClickCommitsTheEditor()
{
    Window w;
    test::fillImage(w.image);
    w.open();
    frmAdv &window = *w.window;
    GridView *grid = window.bandLimitsPage()->grid();
    for (QWidget *target : {static_cast<QWidget *>(&window), static_cast<QWidget *>(window.bandLimitsPage()->frame())}) {
        // Key_unknown leaves the editor open, holding 200.
        test::editCell(grid, 1, BandLimitsPage::MaxColumn, QStringLiteral("200"), Qt::Key_unknown);
        QVERIFY(test::editor(grid)->isOpen());
        // The click lands near the top-left corner of the target, away from the grid.
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, 3));
        QVERIFY(!test::editor(grid)->isOpen());
        QCOMPARE(test::model(grid)->text(1, BandLimitsPage::MaxColumn), QStringLiteral("200"));
        QVERIFY(window.isModified());
        // Puts 174 back in the model, so the second target starts from the same text.
        test::model(grid)->setText(1, BandLimitsPage::MaxColumn, QStringLiteral("174"));
    }
}

void ServiceWindowTest::closeDiscardsEdits()
{
    Window w;
    test::fillImage(w.image);
    const MemoryImage::Bytes before = w.image.bytes();
    const BandTable bandsBefore = w.bands;
    w.open();
    ScriptedPrompter prompter;
    test::editCell(w.window->bandLimitsPage()->grid(), 1, BandLimitsPage::MinColumn, QStringLiteral("410"));
    QVERIFY(w.window->isModified());
    // Close with an edit pending asks nothing and hides the window; neither the bytes nor the band
    // table change.
    w.window->button(frmAdv::CloseButton)->click();
    QVERIFY(!w.window->isVisible());
    QVERIFY(prompter.questions.empty());
    QCOMPARE(w.image.bytes(), before);
    QVERIFY(w.bands == bandsBefore);
}

#ifdef QUILLON_VIRTUAL_RADIO
// Read fills the pages from the radio (and changes only 0xF00-0xFFF and 0xD06); Write then puts
// an applied edit into the radio's service rows. The status text shows while a transfer runs.
void ServiceWindowTest::readAndWriteAgainstTheVirtualRadio()
{
    // The radio's memory gets a pattern unlike the image's, so every byte the read copies shows up
    // in the comparison.
    MemoryImage::Bytes radioMemory{};
    for (std::size_t i = 0; i < radioMemory.size(); ++i)
        radioMemory[i] = static_cast<std::uint8_t>(i * 11 + 5);
    Window w;
    test::fillImage(w.image);
    // The radio's band bytes are copied from the image, so Write sees no change of range.
    std::copy(w.image.bytes().begin() + 0xD00, w.image.bytes().begin() + 0xD10, radioMemory.begin() + 0xD00);
    radioMemory[0xD06] = 0x42; // byte 6 of the query reply
    VirtualRadio radio(radioMemory);
    std::string error;
    QVERIFY2(radio.start(&error), error.c_str());
    // The window is given a lambda that returns w.device, so the virtual radio's path set here is
    // what it opens.
    w.device = QString::fromStdString(radio.devicePath());
    const MemoryImage::Bytes before = w.image.bytes();
    w.open();
    frmAdv &window = *w.window;
    window.selectNode(QStringLiteral("B0"));

    ScriptedPrompter prompter;
    window.button(frmAdv::ReadButton)->click();
    // The transfer goes on after the click returns; meanwhile the status text shows and Apply is
    // disabled.
    QVERIFY(window.isTransferring());
    QVERIFY(window.statusText()->isVisible());
    QCOMPARE(window.statusText()->text(), QStringLiteral("Now Reading !"));
    QVERIFY(!window.button(frmAdv::ApplyButton)->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!window.isTransferring(), 10000);
    QCOMPARE(prompter.questions.size(), std::size_t(1));
    QCOMPARE(prompter.questions[0].text, QStringLiteral("Reading completed!"));
    QCOMPARE(prompter.questions[0].icon, Icon::Information);
    // The read replaces 0xF00 to the end with the radio's bytes, plus 0xD06 from the query reply;
    // the rest stays as before.
    MemoryImage::Bytes expected = before;
    std::copy(radioMemory.begin() + 0xF00, radioMemory.end(), expected.begin() + 0xF00);
    expected[0xD06] = 0x42;
    QCOMPARE(w.image.bytes(), expected);
    QCOMPARE(test::model(window.tuningPage()->tuningGrid(0))->text(1, 0),
             QString::number(radioMemory[TuningTable::address(0, 0, 0)]));
    QVERIFY(window.statusText()->isHidden());
    QVERIFY(window.button(frmAdv::ApplyButton)->isEnabled());

    // The radio's band bytes still equal the image's: no warning on the write.
    test::editCell(window.tuningPage()->tuningGrid(0), 0, 0, QStringLiteral("99"));
    prompter.answers = {Answer::Yes};
    window.button(frmAdv::WriteButton)->click();
    QCOMPARE(window.statusText()->text(), QStringLiteral("Now Writting !"));
    QTRY_VERIFY_WITH_TIMEOUT(!window.isTransferring(), 10000);
    QCOMPARE(prompter.questions.back().text, QStringLiteral("Writing completed!"));
    // Stopping the radio gives its final memory: the edited cell holds 99, the service rows match
    // the image, and everything below 0xF00 is untouched.
    const RadioSimulator &after = radio.stop();
    QCOMPARE(after.memory()[TuningTable::address(0, 0, 0)], std::uint8_t(99));
    QVERIFY(std::equal(w.image.bytes().begin() + 0xF00, w.image.bytes().end(), after.memory().begin() + 0xF00));
    QVERIFY(std::equal(radioMemory.begin(), radioMemory.begin() + 0xF00, after.memory().begin()));
}
#endif

#ifdef QUILLON_VIRTUAL_RADIO
// The radio stops answering among the service rows and the retry is cancelled: a warning says the
// radio holds partly written service data. Cancel at the band warning, before any row, says nothing.
void ServiceWindowTest::stoppedWriteSaysTheRadioIsPartlyWritten()
{
    const QString partly = QStringLiteral("The radio now holds partly written service data. Repeat the service Write "
                                          "before using it.");
    // Each case gives the faults the radio shows, the answers given in order, and the texts and
    // titles of the questions expected.
    struct Case {
        RadioFaults faults;
        std::deque<Answer> answers;
        QStringList asked;
        QStringList titles;
    };
    RadioFaults silent;
    silent.silenceFrom = 8; // handshake, query, acknowledgement, then some rows
    RadioFaults otherBands;
    // The radio reports band bytes that differ from the image's, so Write warns that the range has
    // changed; Cancel there stops before any row is sent.
    otherBands.bands = std::array<std::uint8_t, 16>{};
    const Case cases[] = {
        {silent,
         {Answer::Cancel, Answer::Ok},
         {QStringLiteral("Check Connection. Retry or Cancel?"), partly},
         {QStringLiteral("Error"), QStringLiteral("Quillon")}},
        {otherBands, {Answer::Cancel}, {QStringLiteral("FrequencyRange has been changed!Go on?")}, {QStringLiteral("Warning")}},
    };
    for (const Case &c : cases) {
        // All zero apart from the band bytes copied from the image.
        MemoryImage::Bytes radioMemory{};
        Window w;
        test::fillImage(w.image);
        std::copy(w.image.bytes().begin() + 0xD00, w.image.bytes().begin() + 0xD10, radioMemory.begin() + 0xD00);
        VirtualRadio radio(radioMemory, c.faults);
        std::string error;
        QVERIFY2(radio.start(&error), error.c_str());
        w.device = QString::fromStdString(radio.devicePath());
        w.open();
        // Write starts from the analogue page with no edit pending, so no apply question comes
        // first.
        w.window->selectNode(QStringLiteral("C"));
        ScriptedPrompter prompter;
        prompter.answers = c.answers;
        w.window->button(frmAdv::WriteButton)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!w.window->isTransferring(), 20000);
        QStringList asked;
        QStringList titles;
        for (const auto &q : prompter.questions) {
            asked << q.text;
            titles << q.title;
        }
        QCOMPARE(asked, c.asked);
        QCOMPARE(titles, c.titles);
        // The partly written warning carries the warning icon.
        if (asked.last() == partly)
            QCOMPARE(prompter.questions.back().icon, Icon::Warning);
    }
}
#endif

// Hands a new test object to the caller, which owns it through the unique_ptr.
std::unique_ptr<QObject> makeServiceWindowTest()
{
    return std::make_unique<ServiceWindowTest>();
}

#include "servicewindow_test.moc"
