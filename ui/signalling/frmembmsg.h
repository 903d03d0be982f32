#pragma once

#include <QDialog>

#include "model/memoryimage.h"
#include "model/signallinglayout.h"

class QPushButton;

namespace quillon {

class RuleEdit;

/// The embedded message window: up to 16 single-byte characters at 0xD10-0xD1F, 0xFF after the
/// text. OK writes the text and closes; Cancel and the close box close without writing.
///
/// Use: `frmEmbMsg window(image, mainWindow); window.exec();`
class frmEmbMsg : public QDialog {
    Q_OBJECT

public:
    static constexpr int kLength = layout::EmbeddedMessage::kLength;

    frmEmbMsg(MemoryImage &image, QWidget *parent = nullptr);

    /// CmdOk: stores the text and closes.
    void Ok();

private:
    MemoryImage &m_image;
    RuleEdit *m_text;       // txtMsg
    QPushButton *m_ok;      // CmdOk
    QPushButton *m_cancel;  // CmdCancel
};

} // namespace quillon
