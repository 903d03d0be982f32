/*
 * Hosts the optional signalling pages in one dialog: a two-root tree on the left picks a page, a
 * QStackedWidget inside a titled frame shows it, and Save, Reset and Close sit below. Pages are
 * stacked in page-number order, so a Page value is both the kPages index and the stack index. Save
 * finishes open edits, then has each page in m_stored store into one edit group; Reset reloads
 * them from the document. The PTT ID page is stacked and shown but not in m_stored; it is handed
 * to the function setting page.
 */
#include "ui/signalling/frmopsign.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "text/textids.h"
#include "ui/common/entermove.h"
#include "ui/signalling/commonsetpage.h"
#include "ui/signalling/dtmfpage.h"
#include "ui/signalling/fivetonepage.h"
#include "ui/signalling/functionsettingpage.h"
#include "ui/signalling/mskpage.h"
#include "ui/signalling/pttidpage.h"
#include "ui/signalling/signalformat.h"
#include "ui/signalling/twotonepage.h"

namespace quillon {
namespace {

// Holds each tree node's page key, as in kPages, or B and C for the roots.
constexpr int kKeyRole = Qt::UserRole;

// kPages below is indexed by Page value, so its order must match the stacking order in the
// constructor.
struct PageInfo {
    const char *key;
    int title; // string id; 0 for the fixed "MSK"
};

// Indexed by page number.
constexpr PageInfo kPages[] = {
    {"C0", text::CommonSet},       {"C1", text::Dtmf},         {"C2", 0}, {"C3", text::TwoTone}, {"C4", text::FiveTone},
    {"B0", text::FunctionSetting}, {"B1", text::PttIdSetting},
};

QString pageTitle(Page page)
{
    const int id = kPages[static_cast<int>(page)].title;
    return id ? UiText(id) : QStringLiteral("MSK");
}

} // namespace

FrmOpSign::FrmOpSign(Document &document, QWidget *parent)
    : QDialog(parent),
      m_document(document),
      m_tree(new QTreeWidget(this)),
      m_frame(new QGroupBox(this)),
      m_pages(new QStackedWidget(m_frame))
{
    setObjectName(QStringLiteral("FrmOpSign"));
    setWindowTitle(UiText(text::OptionalFeatures));
    m_tree->setObjectName(QStringLiteral("TreeOPS"));
    m_frame->setObjectName(QStringLiteral("FraOPS"));

    // The page tree: two roots, each with its pages.
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setColumnCount(1);
    auto addNode = [this](QTreeWidgetItem *parentNode, const QString &key, const QString &text) {
        auto *node = parentNode ? new QTreeWidgetItem(parentNode) : new QTreeWidgetItem(m_tree);
        node->setText(0, text);
        node->setData(0, kKeyRole, key);
        return node;
    };
    QTreeWidgetItem *mainSet = addNode(nullptr, QStringLiteral("B"), UiText(text::MainSet));
    addNode(mainSet, QStringLiteral("B0"), UiText(text::FunctionSetting));
    addNode(mainSet, QStringLiteral("B1"), UiText(text::PttIdSetting));
    QTreeWidgetItem *option = addNode(nullptr, QStringLiteral("C"), UiText(text::OptionSignal));
    addNode(option, QStringLiteral("C0"), UiText(text::CommonSet));
    addNode(option, QStringLiteral("C1"), UiText(text::Dtmf));
    addNode(option, QStringLiteral("C2"), QStringLiteral("MSK"));
    addNode(option, QStringLiteral("C3"), UiText(text::TwoTone));
    addNode(option, QStringLiteral("C4"), UiText(text::FiveTone));
    m_tree->expandAll();
    m_tree->resizeColumnToContents(0);
    // Fixed to the widest label plus both frame edges and 24 pixels.
    m_tree->setFixedWidth(m_tree->columnWidth(0) + 2 * m_tree->frameWidth() + 24);

    // The pages, in page-number order, then the buttons: Tab goes from a page's last control to Save.
    m_pttId = new PttIdPage(m_pages);
    // Created after the PTT ID page because it takes that page.
    m_functionSetting = new FunctionSettingPage(m_pttId, m_pages);
    m_stored = {new CommonSetPage(m_pages), new DtmfPage(m_pages), new MskPage(m_pages),
                new TwoTonePage(m_pages), new FiveTonePage(m_pages), m_functionSetting};
    m_save = new QPushButton(UiText(text::SaveButton), this);
    m_reset = new QPushButton(UiText(text::Reset), this);
    m_close = new QPushButton(UiText(text::Close), this);
    m_save->setObjectName(QStringLiteral("CmdOps0"));
    m_reset->setObjectName(QStringLiteral("CmdOps1"));
    m_close->setObjectName(QStringLiteral("CmdOps2"));
    // Save and Reset stay hidden while the pages are built and loaded, and are shown at the end of
    // the constructor.
    m_save->hide();
    m_reset->hide();
    // Index p in m_stored is also stack index p; the PTT ID page is added after them, as index 6.
    for (int p = 0; p < 6; ++p) {
        m_stored[p]->setObjectName(QStringLiteral("FraOp%1").arg(p));
        m_stored[p]->setSaveButton(m_save);
        m_pages->addWidget(m_stored[p]);
    }
    m_pttId->setObjectName(QStringLiteral("FraOp6"));
    m_pttId->setSaveButton(m_save);
    m_pages->addWidget(m_pttId);
    auto *frameLayout = new QVBoxLayout(m_frame);
    frameLayout->addWidget(m_pages);

    // Buttons: Enter on a focused button presses it; no button is pressed by Enter elsewhere.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QPushButton *button : {m_save, m_reset, m_close}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        buttons->addWidget(button);
        OnEnter(button, [button] { button->click(); });
    }

    auto *body = new QHBoxLayout;
    body->addWidget(m_tree);
    body->addWidget(m_frame, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addLayout(buttons);

    connect(m_save, &QPushButton::clicked, this, &FrmOpSign::save);
    connect(m_reset, &QPushButton::clicked, this, &FrmOpSign::reset);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, &FrmOpSign::selectNode);

    // Loads every page from the document before the first page is shown.
    reset();
    // setCurrentItem already reaches showPage through selectNode; the call below sets the same
    // page.
    m_tree->setCurrentItem(mainSet->child(0));
    showPage(Page::FunctionSetting);
    m_save->show();
    m_reset->show();
    m_tree->setFocus();
}

bool FrmOpSign::manualChecked() const
{
    return m_functionSetting->manualChecked();
}

SignallingPage *FrmOpSign::page(Page page) const
{
    const int index = static_cast<int>(page);
    // Page number 6 and above, the PTT ID page, give nullptr.
    return index < 6 ? m_stored[index] : nullptr;
}

void FrmOpSign::save()
{
    // An edit still open in a box or a cell is finished first, as leaving it would.
    if (QWidget *focused = focusWidget(); focused && focused != m_save)
        m_save->setFocus(Qt::OtherFocusReason);
    // commitPendingEdit then closes cell editors that the focus move did not.
    for (SignallingPage *page : m_stored)
        page->commitPendingEdit();
    {
        // One group for all six pages, so the whole save forms one edit; it ends when the block
        // closes.
        auto group = m_document.edit({text::OptionalFeatures});
        for (SignallingPage *page : m_stored)
            page->store(group);
    }
    m_saved = true;
}

void FrmOpSign::reset()
{
    for (SignallingPage *page : m_stored)
        page->load(m_document);
}

void FrmOpSign::selectNode(QTreeWidgetItem *node, QTreeWidgetItem *previous)
{
    if (!node)
        return;
    const QString key = node->data(0, kKeyRole).toString();
    if (key == QLatin1String("B") || key == QLatin1String("C")) {
        // A root shows its first page; the selection moves there once the click is over. The Up
        // key from that first page passes over the root to the page above it instead.
        QTreeWidgetItem *target = node->child(0);
        // Example: Up from Common Set reaches root C and continues to PTT ID Setting, the item
        // above the root; a mouse click on C goes to Common Set.
        if (QApplication::mouseButtons() == Qt::NoButton && previous == node->child(0) && m_tree->itemAbove(node))
            target = m_tree->itemAbove(node);
        showPage(key == QLatin1String("B") ? Page::FunctionSetting : Page::CommonSet);
        // Deferred so the current selection change completes first; skipped if the current item
        // has moved elsewhere meanwhile.
        QTimer::singleShot(0, this, [this, node, target] {
            if (m_tree->currentItem() == node)
                m_tree->setCurrentItem(target);
        });
        return;
    }
    // Keys are matched against kPages, whose index is the Page value; an unknown key changes
    // nothing.
    for (int p = 0; p < 7; ++p) {
        if (key == QLatin1String(kPages[p].key)) {
            showPage(static_cast<Page>(p));
            return;
        }
    }
}

void FrmOpSign::showPage(Page page)
{
    m_currentPage = page;
    // The frame title comes from kPages and the widget from the stack, both by the same index.
    m_frame->setTitle(pageTitle(page));
    m_pages->setCurrentIndex(static_cast<int>(page));
}

void FrmOpSign::keyPressEvent(QKeyEvent *event)
{
    // Escape does not close the window: edits of all pages would be lost without Close.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace quillon

#include "moc_frmopsign.cpp"
