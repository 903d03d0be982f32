/*
 * Runs the modal service window: a tree on the left picks one of three pages in a stack on the
 * right (band limits, analogue gains, or one band's tuning table), and a button row reads from or
 * writes to the radio over a serial link. Page edits only raise m_modified. Leaving a page, Apply
 * and Write ask whether to store the edits into the document as a named undo step or to reload the
 * pages from it. Tree nodes are found by a key kept in each item's user role, and m_redirecting
 * keeps the window's own moves of the current node from re-entering nodeChanged. m_transferring
 * allows one transfer at a time, with every button disabled until endTransfer runs.
 */
#include "ui/service/frmadv.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSplitter>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/bandtable.h"
#include "text/textids.h"
#include "ui/common/prompter.h"
#include "ui/common/uitext.h"
#include "ui/service/analoguegainpage.h"
#include "ui/service/bandlimitspage.h"
#include "ui/service/tuningpage.h"

namespace quillon {
namespace {

// 1440 twips make an inch, so at 96 logical DPI 2880 twips give 192 pixels.
constexpr int kTwipsPerInch = 1440;
// Each tree item keeps its key in column 0 under this role; node() searches by it.
constexpr int kKeyRole = Qt::UserRole;
constexpr int kStatusPointSize = 16;
const QSize kInitialSize(920, 640);

const QString kRoot = QStringLiteral("Root");
const QString kBandLimits = QStringLiteral("A");
const QString kAnalogue = QStringLiteral("C");
const QString kTuning = QStringLiteral("B");

// Band indices are zero-based, so the first band's node is "B0"; nodeChanged reads the index back
// from the text after the first character.
QString bandKey(int band)
{
    return QStringLiteral("B%1").arg(band);
}

// The names of the undo steps the window makes.
constexpr StepName kBandLimitsStep{text::BandLimitsStep};
constexpr StepName kAnalogueStep{text::AnalogueGainsStep};
constexpr StepName kTuningStep{text::TuningTablesStep};
constexpr StepName kAllPagesStep{text::ServiceSettingsStep};
constexpr StepName kReadStep{text::ReadServiceDataStep};

} // namespace

// The construction order matters: texts are applied before the first node is selected, and that
// selection runs under m_redirecting so nodeChanged does not call apply while the pages are still
// empty. loadAll comes last and clears m_modified.
frmAdv::frmAdv(Document &document, std::function<QString()> device, QWidget *parent)
    : QDialog(parent),
      m_document(document),
      m_device(std::move(device)),
      m_link(document.image(), LinkOptions::Service())
{
    setObjectName(QStringLiteral("frmAdv"));
    setModal(true);
    setSizeGripEnabled(true);

    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("TreeAdv"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    const auto addNode = [](QTreeWidgetItem *parent, const QString &key) {
        auto *item = new QTreeWidgetItem(parent);
        item->setData(0, kKeyRole, key);
        return item;
    };
    auto *root = new QTreeWidgetItem(m_tree);
    root->setData(0, kKeyRole, kRoot);
    addNode(root, kBandLimits);
    addNode(root, kAnalogue);
    QTreeWidgetItem *tuning = addNode(root, kTuning);
    // One child node under the tuning node for each of TuningPage::kBands bands.
    for (int band = 0; band < TuningPage::kBands; ++band)
        addNode(tuning, bandKey(band));
    m_tree->expandAll();

    m_bandPage = new BandLimitsPage;
    m_gainPage = new AnalogueGainPage;
    // The tuning page is built from the current band limits; saveShown rebuilds it whenever the
    // limits are stored.
    m_tuningPage = new TuningPage(document.bands());
    m_pages = new QStackedWidget;
    m_pages->setObjectName(QStringLiteral("PageArea"));
    m_pages->addWidget(m_bandPage);
    m_pages->addWidget(m_gainPage);
    m_pages->addWidget(m_tuningPage);

    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(m_pages);
    m_splitter->setChildrenCollapsible(false);
    // Neither side of the splitter can shrink below the same margin, converted from twips at the
    // screen's logical DPI.
    m_tree->setMinimumWidth(twipsToPixels(kSplitterMarginTwips));
    m_pages->setMinimumWidth(twipsToPixels(kSplitterMarginTwips));
    m_splitter->setStretchFactor(1, 1);

    // Left to right: Read (0), Write (1), Apply (3), Close (2).
    auto *buttonRow = new QHBoxLayout;
    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("Label2"));
    QFont big = m_status->font();
    big.setPointSize(kStatusPointSize);
    big.setBold(true);
    m_status->setFont(big);
    m_status->setStyleSheet(QStringLiteral("color: red; background: white; padding: 2px 8px;"));
    m_status->hide();
    buttonRow->addWidget(m_status);
    buttonRow->addStretch();
    for (int index : {ReadButton, WriteButton, ApplyButton, CloseButton}) {
        auto *button = new QPushButton;
        button->setObjectName(QStringLiteral("CmdAdv%1").arg(index));
        // No button becomes the dialog's default, so Enter stays with the pages' editors and
        // boxes.
        button->setAutoDefault(false);
        m_buttons[index] = button;
        buttonRow->addWidget(button);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_splitter, 1);
    layout->addLayout(buttonRow);

    connect(m_buttons[ReadButton], &QPushButton::clicked, this, &frmAdv::read);
    connect(m_buttons[WriteButton], &QPushButton::clicked, this, &frmAdv::write);
    connect(m_buttons[ApplyButton], &QPushButton::clicked, this, &frmAdv::apply);
    connect(m_buttons[CloseButton], &QPushButton::clicked, this, &QDialog::close);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) { nodeChanged(item); });
    // A mouse press makes the pressed node current first and selects it afterwards; when the
    // node redirected to another one in between, the highlight would stay on the pressed node.
    // The highlight always returns to the current node.
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &frmAdv::keepHighlightOnCurrent);
    for (ServicePage *page : std::initializer_list<ServicePage *>{m_bandPage, m_gainPage, m_tuningPage}) {
        // Any page's edit marks the window modified; loadAll, apply and write clear the flag
        // again.
        connect(page, &ServicePage::edited, this, [this] { m_modified = true; });
        connect(page, &ServicePage::applyFocusRequested, this,
                [this] { m_buttons[ApplyButton]->setFocus(Qt::OtherFocusReason); });
    }
    // A click on the band or gain frame commits the open cell editors of the band and tuning
    // pages.
    connect(m_bandPage->frame(), &ServiceFrame::clicked, this, &frmAdv::commitPendingEdits);
    connect(m_gainPage->frame(), &ServiceFrame::clicked, this, &frmAdv::commitPendingEdits);
    connect(&m_link, &SerialLink::questionAsked, this,
            [this](LinkQuestion question, const QString &text) { linkQuestion(question, text); });
    connect(&m_link, &SerialLink::finished, this, &frmAdv::linkFinished);

    applyLanguageTexts();
    resize(kInitialSize);
    m_redirecting = true;
    m_tree->setCurrentItem(node(kBandLimits));
    m_redirecting = false;
    showPage(Page::BandLimits, 0);
    loadAll();
}

frmAdv::~frmAdv() = default;

// Integer arithmetic: the product is divided last and truncates toward zero.
int frmAdv::twipsToPixels(int twips) const
{
    return twips * logicalDpiX() / kTwipsPerInch;
}

void frmAdv::applyLanguageTexts()
{
    setWindowTitle(UiText(text::AdvancedWindowTitle));
    m_buttons[ReadButton]->setText(UiText(text::Read));
    m_buttons[WriteButton]->setText(UiText(text::Write));
    m_buttons[ApplyButton]->setText(UiText(text::Apply));
    m_buttons[CloseButton]->setText(UiText(text::Close));
    node(kRoot)->setText(0, UiText(text::Advanced));
    node(kBandLimits)->setText(0, UiText(text::FreqSet));
    node(kAnalogue)->setText(0, UiText(text::AnalogueSettingGain));
    node(kTuning)->setText(0, UiText(text::Tuning));
    refreshBandTexts();
}

void frmAdv::refreshBandTexts()
{
    // Captions come from the document's current band table, so they follow the limits after
    // saveShown stores them.
    for (int band = 0; band < TuningPage::kBands; ++band)
        node(bandKey(band))->setText(0, UiText(text::Band) + TuningPage::bandCaption(m_document.bands(), band));
}

QTreeWidgetItem *frmAdv::node(const QString &key) const
{
    // Depth-first walk over every item in the tree; the first item whose key matches is returned,
    // and nullptr when none does.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        if ((*it)->data(0, kKeyRole).toString() == key)
            return *it;
    }
    return nullptr;
}

QString frmAdv::currentNodeKey() const
{
    const QTreeWidgetItem *item = m_tree->currentItem();
    return item ? item->data(0, kKeyRole).toString() : QString();
}

void frmAdv::selectNode(const QString &key)
{
    if (QTreeWidgetItem *item = node(key))
        m_tree->setCurrentItem(item);
}

void frmAdv::keepHighlightOnCurrent()
{
    QTreeWidgetItem *current = m_tree->currentItem();
    const QList<QTreeWidgetItem *> selected = m_tree->selectedItems();
    // Reselects the current node whenever the selection is empty, holds several items, or holds an
    // item other than the current one.
    if (current && (selected.size() != 1 || selected.first() != current))
        m_tree->selectionModel()->select(m_tree->currentIndex(), QItemSelectionModel::ClearAndSelect);
}

void frmAdv::nodeChanged(QTreeWidgetItem *item)
{
    // Ignores the signal while the window itself is moving the current node, and when the tree has
    // no current item.
    if (m_redirecting || !item)
        return;
    QString key = item->data(0, kKeyRole).toString();
    // "Root" shows the band limits, "B" the first band; the selection moves with it.
    if (key == kRoot)
        key = kBandLimits;
    else if (key == kTuning)
        key = bandKey(0);
    // Moving the current node fires currentItemChanged again; m_redirecting makes that nested call
    // return at once.
    if (key != item->data(0, kKeyRole).toString()) {
        m_redirecting = true;
        m_tree->setCurrentItem(node(key));
        m_redirecting = false;
    }
    // apply runs while m_page still names the page being left, so its pending edits are stored or
    // discarded before the new page shows. Example: a key of "B2" shows band 2 of the tuning page.
    apply();
    if (key == kBandLimits)
        showPage(Page::BandLimits, 0);
    else if (key == kAnalogue)
        showPage(Page::Analogue, 0);
    else
        showPage(Page::Tuning, key.mid(1).toInt());
}

void frmAdv::showPage(Page page, int band)
{
    m_page = page;
    if (page == Page::BandLimits)
        m_pages->setCurrentWidget(m_bandPage);
    else if (page == Page::Analogue)
        m_pages->setCurrentWidget(m_gainPage);
    else {
        m_tuningPage->showBand(band);
        m_pages->setCurrentWidget(m_tuningPage);
    }
    // Read and Write are hidden on the band limits page and shown on the other two.
    const bool transfers = page != Page::BandLimits;
    m_buttons[ReadButton]->setVisible(transfers);
    m_buttons[WriteButton]->setVisible(transfers);
}

void frmAdv::commitPendingEdits()
{
    m_bandPage->commitPendingEdit();
    m_tuningPage->commitPendingEdit();
}

void frmAdv::loadAll()
{
    m_bandPage->load(m_document);
    m_gainPage->load(m_document);
    m_tuningPage->load(m_document);
    m_modified = false;
}

void frmAdv::saveAll()
{
    // All three pages store into one group, so the write becomes a single undo step under the
    // all-pages name.
    auto group = m_document.edit(kAllPagesStep);
    m_bandPage->store(group);
    m_gainPage->store(group);
    m_tuningPage->store(group);
}

void frmAdv::saveShown()
{
    switch (m_page) {
    case Page::BandLimits: {
        {
            auto group = m_document.edit(kBandLimitsStep);
            m_bandPage->store(group);
        }
        // What follows the limits: captions, tree texts, deviation columns and their values.
        refreshBandTexts();
        m_tuningPage->build(m_document.bands());
        m_tuningPage->load(m_document);
        break;
    }
    case Page::Analogue: {
        auto group = m_document.edit(kAnalogueStep);
        m_gainPage->store(group);
        break;
    }
    case Page::Tuning: {
        auto group = m_document.edit(kTuningStep);
        m_tuningPage->store(group);
        break;
    }
    }
}

void frmAdv::loadShown()
{
    switch (m_page) {
    case Page::BandLimits: m_bandPage->load(m_document); break;
    case Page::Analogue: m_gainPage->load(m_document); break;
    case Page::Tuning: m_tuningPage->load(m_document); break;
    }
}

void frmAdv::apply()
{
    // Commits any open cell first so a value still in its editor counts as an edit.
    commitPendingEdits();
    if (!m_modified)
        return;
    // The flag is cleared before asking; Cancel sets it back, so the edits stay pending for the
    // next node change, Apply or Write.
    m_modified = false;
    const Answer answer = Prompter::current().ask(this, kProductName, UiText(text::DataChangedSave),
                                                  Icon::Question, Buttons::YesNoCancel, Answer::Yes);
    if (answer == Answer::Yes)
        saveShown();
    else if (answer == Answer::No)
        loadShown();
    else
        m_modified = true;
}

void frmAdv::read()
{
    // Reading starts without asking about unsaved edits; linkFinished reloads every page once a
    // read completes.
    startLink(LinkDirection::Read);
}

void frmAdv::write()
{
    commitPendingEdits();
    if (m_modified) {
        const Answer answer = Prompter::current().ask(this, kProductName, UiText(text::ApplyChanges),
                                                      Icon::Question, Buttons::YesNoCancel, Answer::Yes);
        if (answer == Answer::Cancel)
            return;
        // Yes stores all three pages in one step and No reloads them all, so the image sent holds
        // either every page's edits or none of them.
        if (answer == Answer::Yes)
            saveAll();
        else
            loadAll();
        m_modified = false;
    }
    startLink(LinkDirection::Write);
}

void frmAdv::startLink(LinkDirection direction)
{
    // A second start while a transfer runs does nothing.
    if (m_transferring)
        return;
    m_transferring = true;
    m_status->setText(UiText(direction == LinkDirection::Read ? text::NowReading : text::NowWriting));
    m_status->show();
    // Close is disabled too; closing by other means still goes through done, which cancels the
    // link.
    for (QPushButton *button : m_buttons)
        button->setEnabled(false);
    // With no device callback, an empty port name is passed. A link that cannot start reports its
    // error and restores the buttons at once, since no finished signal follows.
    if (!m_link.start(m_device ? m_device() : QString(), direction)) {
        Prompter::current().ask(this, kProductName,
                                UiText(text::CannotOpenPort) + QStringLiteral("\n\n") + m_link.errorText(),
                                Icon::Error, Buttons::Ok, Answer::Ok);
        endTransfer();
    }
}

void frmAdv::linkQuestion(LinkQuestion question, const QString &text)
{
    // A band change question gets OK or Cancel; any other question is treated as a connection
    // problem and gets Retry or Cancel. Each answer is passed back to the link.
    if (question == LinkQuestion::BandsChanged) {
        const Answer answer =
            Prompter::current().ask(this, UiText(text::Warning), text, Icon::Error, Buttons::OkCancel, Answer::Ok);
        m_link.answer(answer == Answer::Ok ? LinkAnswer::Ok : LinkAnswer::Cancel);
    } else {
        const Answer answer = Prompter::current().ask(this, UiText(text::ErrorTitle), UiText(text::CheckConnectionRetry),
                                                      Icon::Error, Buttons::RetryCancel, Answer::Retry);
        m_link.answer(answer == Answer::Retry ? LinkAnswer::Retry : LinkAnswer::Cancel);
    }
}

void frmAdv::linkFinished(LinkOutcome outcome)
{
    if (outcome == LinkOutcome::Completed) {
        // Each direction has its own message, and only a read applies received data and reloads
        // the pages.
        const bool read = m_link.transfer().direction() == LinkDirection::Read;
        // The rows reach the image only now: a failed or stopped read leaves it as it was.
        if (read) {
            auto group = m_document.edit(kReadStep);
            m_link.transfer().applyReceived(group.image());
        }
        Prompter::current().ask(this, kProductName,
                                UiText(read ? text::ReadingCompleted : text::WritingCompleted),
                                Icon::Information, Buttons::Ok, Answer::Ok);
        if (read)
            loadAll();
    }
    // A write that stopped after rows went out leaves the radio with a mix of old and new rows.
    if (m_link.transfer().partlyWritten())
        Prompter::current().ask(this, kProductName, UiText(text::ServicePartlyWritten), Icon::Warning, Buttons::Ok,
                                Answer::Ok);
    endTransfer();
}

void frmAdv::endTransfer()
{
    // Shared end of every transfer: after a completed, failed or stopped transfer, and after a
    // link that could not start.
    m_transferring = false;
    m_status->hide();
    for (QPushButton *button : m_buttons)
        button->setEnabled(true);
}

// A click on the window's background commits an open cell editor.
void frmAdv::mousePressEvent(QMouseEvent *event)
{
    // Qt's own press handling runs before the open editors are committed.
    QDialog::mousePressEvent(event);
    commitPendingEdits();
}

// Closing the window by any means ends a running transfer, which closes the port.
void frmAdv::done(int result)
{
    // Only a running link is cancelled; closing an idle window goes straight to QDialog.
    if (m_link.isRunning())
        m_link.cancel();
    QDialog::done(result);
}

} // namespace quillon

#include "moc_frmadv.cpp"
