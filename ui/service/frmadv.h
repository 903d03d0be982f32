#pragma once

#include <QDialog>

#include <functional>

#include "link/seriallink.h"
#include "model/document.h"

class QLabel;
class QPushButton;
class QSplitter;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace quillon {

class AnalogueGainPage;
class BandLimitsPage;
class TuningPage;

/// The service window `frmAdv`: the page tree `TreeAdv` (band limits, analogue gains, the tuning
/// pages of the four bands), the buttons `CmdAdv` (Read, Write, Apply, Close) and the status text
/// `Label2` shown while the service link moves rows 240-255. Edits stay in the pages' controls
/// until Apply writes the shown page into the document; one modified flag covers the whole window.
/// The window writes only through edit groups it opens itself, each one undo step: Apply (the
/// shown page), Write's saving of every page, and a completed Read (the received rows). New band
/// limits reach the document only through such a group.
class frmAdv : public QDialog {
    Q_OBJECT

public:
    enum class Page { BandLimits, Analogue, Tuning };
    /// `CmdAdv` indexes.
    enum Button { ReadButton = 0, WriteButton = 1, CloseButton = 2, ApplyButton = 3 };
    /// The tree pane and the page area each keep at least this much of the window.
    static constexpr int kSplitterMarginTwips = 2060;

    /// `device` gives the serial device of the selected COM port for the service link.
    frmAdv(Document &document, std::function<QString()> device, QWidget *parent = nullptr);
    ~frmAdv() override;

    bool isModified() const { return m_modified; }
    bool isTransferring() const { return m_transferring; }
    Page currentPage() const { return m_page; }
    /// The key of the selected tree node ("A", "C", "B0" ...).
    QString currentNodeKey() const;
    void selectNode(const QString &key);

    QTreeWidget *tree() const { return m_tree; }
    QPushButton *button(Button index) const { return m_buttons[index]; }
    QLabel *statusText() const { return m_status; }
    QSplitter *splitter() const { return m_splitter; }
    BandLimitsPage *bandLimitsPage() const { return m_bandPage; }
    AnalogueGainPage *analoguePage() const { return m_gainPage; }
    TuningPage *tuningPage() const { return m_tuningPage; }
    const SerialLink &link() const { return m_link; }

    /// The buttons' actions.
    void apply();
    void read();
    void write();

    /// Pixels for a length in twips on this window's screen.
    int twipsToPixels(int twips) const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void done(int result) override;

private:
    QTreeWidgetItem *node(const QString &key) const;
    void nodeChanged(QTreeWidgetItem *item);
    void keepHighlightOnCurrent();
    void showPage(Page page, int band);
    void commitPendingEdits();
    void loadAll();
    void saveAll();
    void saveShown();
    void loadShown();
    void refreshBandTexts();
    void startLink(LinkDirection direction);
    void linkQuestion(LinkQuestion question, const QString &text);
    void linkFinished(LinkOutcome outcome);
    void endTransfer();
    void applyLanguageTexts();

    Document &m_document;
    std::function<QString()> m_device;
    SerialLink m_link;

    QTreeWidget *m_tree;
    QSplitter *m_splitter;
    QStackedWidget *m_pages;
    BandLimitsPage *m_bandPage;
    AnalogueGainPage *m_gainPage;
    TuningPage *m_tuningPage;
    QPushButton *m_buttons[4];
    QLabel *m_status;

    Page m_page = Page::BandLimits;
    bool m_modified = false;
    bool m_transferring = false;
    bool m_redirecting = false;
};

} // namespace quillon
