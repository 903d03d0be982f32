/*
 * Edits the embedded message in a modal dialog over a Document: the constructor loads the stored
 * text into one single-byte box, and ok stores it back as a single edit group before accepting.
 * Cancel rejects without touching the document.
 */
#include "ui/signalling/frmembmsg.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "model/paddedtext.h"
#include "text/textids.h"
#include "ui/common/ruleedit.h"
#include "ui/signalling/signalformat.h"

namespace quillon {

frmEmbMsg::frmEmbMsg(Document &document, QWidget *parent)
    : QDialog(parent),
      m_document(document),
      m_text(new RuleEdit(this)),
      m_ok(new QPushButton(UiText(text::Ok), this)),
      m_cancel(new QPushButton(UiText(text::Cancel), this))
{
    setObjectName(QStringLiteral("frmEmbMsg"));
    setWindowTitle(UiText(text::EmbeddedMessage));
    m_text->setObjectName(QStringLiteral("txtMsg"));
    m_ok->setObjectName(QStringLiteral("CmdOk"));
    m_cancel->setObjectName(QStringLiteral("CmdCancel"));
    m_text->setRule({keys::SingleByte, kLength});
    m_text->setContextMenuPolicy(Qt::NoContextMenu);
    // Room for 16 wide characters, and for the whole title in the title bar: the title in a bold
    // face beside the window's icon and its three buttons (about eight font heights together).
    QFont titleFont = font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    const int titleWidth = title.horizontalAdvance(windowTitle()) + 8 * title.height();
    // Example: sixteen 'W' widths plus 16 pixels, unless the bold title with eight font heights of
    // room is wider.
    m_text->setMinimumWidth(std::max(m_text->fontMetrics().horizontalAdvance(QLatin1Char('W')) * kLength + 16,
                                     titleWidth));

    load(document);

    // As the default button, OK is pressed by Enter in the dialog.
    m_ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ok, &QPushButton::clicked, this, &frmEmbMsg::ok);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_text->setFocus();
}

void frmEmbMsg::load(const Document &document)
{
    // The padded field is read as single-byte codes and turned into the box's text.
    m_text->setBoxText(FromSingleByteCodes(ReadPaddedText(document.image(), layout::EmbeddedMessage::kText)));
}

void frmEmbMsg::store(Document::EditGroup &group)
{
    WritePaddedText(group.image(), layout::EmbeddedMessage::kText, SingleByteCodes(m_text->text()));
}

void frmEmbMsg::ok()
{
    {
        // The group lives only in this block, so the edit is finished before the dialog closes.
        auto group = m_document.edit({text::EmbeddedMessage});
        store(group);
    }
    accept();
}

} // namespace quillon

#include "moc_frmembmsg.cpp"
