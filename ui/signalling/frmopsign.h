#pragma once

#include <QDialog>

#include <array>

#include "model/document.h"
#include "ui/signalling/signallingpage.h"

class QGroupBox;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillon {

class FunctionSettingPage;
class PttIdPage;

/// The optional-features window: the radio-wide function settings and the tables of the optional
/// signalling systems, as seven pages chosen in a tree. The pages are an edit copy: they load from
/// the document when the window opens and on Reset, and only Save writes them back (all of them,
/// visited or not), each Save one edit group "Optional Features". Close writes nothing.
///
/// Use: `FrmOpSign window(document, mainWindow); window.exec();` then, when wasSaved(), set the
/// Manual check mark from manualChecked() (bit 4 of 0x831).
class FrmOpSign : public QDialog {
    Q_OBJECT

public:
    FrmOpSign(Document &document, QWidget *parent = nullptr);

    /// True once Save has run in this window.
    bool wasSaved() const { return m_saved; }
    /// The Manual check box as last saved (bit 4 of 0x831).
    bool manualChecked() const;

    /// The page shown (5, "Function Setting", after opening).
    Page currentPage() const { return m_currentPage; }
    SignallingPage *page(Page page) const;

    /// CmdOps(0): stores pages 0-5 in order, as one edit group.
    void save();
    /// CmdOps(1): loads pages 0-5 in order.
    void reset();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void selectNode(QTreeWidgetItem *node, QTreeWidgetItem *previous);
    void showPage(Page page);

    Document &m_document;
    QTreeWidget *m_tree;       // TreeOPS
    QGroupBox *m_frame;        // FraOPS
    QStackedWidget *m_pages;   // FraOp(0-6)
    std::array<SignallingPage *, 6> m_stored{}; // pages 0-5, loaded and stored in this order
    PttIdPage *m_pttId = nullptr;
    FunctionSettingPage *m_functionSetting = nullptr;
    QPushButton *m_save = nullptr;  // CmdOps(0)
    QPushButton *m_reset = nullptr; // CmdOps(1)
    QPushButton *m_close = nullptr; // CmdOps(2)
    Page m_currentPage = Page::FunctionSetting;
    bool m_saved = false;
};

} // namespace quillon
