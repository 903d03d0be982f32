#include "ui/signalling/frmembmsg.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/ruleedit.h"
#include "ui/signalling/signalformat.h"

namespace quillon {
namespace {

constexpr int kAddress = 0xD10;

} // namespace

frmEmbMsg::frmEmbMsg(MemoryImage &image, QWidget *parent)
    : QDialog(parent),
      m_image(image),
      m_text(new RuleEdit(this)),
      m_ok(new QPushButton(UiText(1102), this)),
      m_cancel(new QPushButton(UiText(1103), this))
{
    setObjectName(QStringLiteral("frmEmbMsg"));
    setWindowTitle(UiText(1316));
    m_text->setObjectName(QStringLiteral("txtMsg"));
    m_ok->setObjectName(QStringLiteral("CmdOk"));
    m_cancel->setObjectName(QStringLiteral("CmdCancel"));
    m_text->setRule({keys::SingleByte, kLength});
    m_text->setContextMenuPolicy(Qt::NoContextMenu);
    m_text->setMinimumWidth(m_text->fontMetrics().horizontalAdvance(QLatin1Char('W')) * kLength + 16);

    QString text;
    for (int i = 0; i < kLength; ++i) {
        const std::uint8_t byte = image.byte(kAddress + i);
        if (byte != 0xFF)
            text += QChar(byte);
    }
    m_text->setBoxText(text);

    m_ok->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_ok, &QPushButton::clicked, this, &frmEmbMsg::Ok);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_text->setFocus();
}

void frmEmbMsg::Ok()
{
    const QString text = m_text->text();
    int position = 0;
    for (QChar c : text) {
        if (position == kLength)
            break;
        if (c.unicode() <= 0xFF)
            m_image.setByte(kAddress + position++, static_cast<std::uint8_t>(c.unicode()));
    }
    for (; position < kLength; ++position)
        m_image.setByte(kAddress + position, 0xFF);
    accept();
}

} // namespace quillon
