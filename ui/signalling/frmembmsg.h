#pragma once

#include <QDialog>

#include "model/signallinglayout.h"
#include "ui/common/documentpage.h"

class QPushButton;

namespace quillon {

class RuleEdit;

/// The embedded message window: up to 16 single-byte characters at 0xD10-0xD1F, 0xFF after the
/// text. OK writes the text as one edit group "Embedded Message" and closes; Cancel and the close
/// box close without writing.
///
/// Use: `frmEmbMsg window(document, mainWindow); window.exec();`
class frmEmbMsg : public QDialog, public DocumentPage {
    Q_OBJECT

public:
    static constexpr int kLength = layout::EmbeddedMessage::kLength;

    frmEmbMsg(Document &document, QWidget *parent = nullptr);

    void load(const Document &document) override;
    void store(Document::EditGroup &group) override;

    /// CmdOk: stores the text and closes.
    void ok();

private:
    Document &m_document;
    RuleEdit *m_text;       // txtMsg
    QPushButton *m_ok;      // CmdOk
    QPushButton *m_cancel;  // CmdCancel
};

} // namespace quillon
