/*
 * Builds a column of kCount command buttons whose captions come from kCaptionIds in the current
 * language. Each click is turned into commandClicked with the Command whose value is the button's
 * index. The order of kCaptionIds, the Command values and the buttons must therefore agree.
 */
#include "ui/main/channelbuttonpane.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "text/textids.h"
#include "ui/common/uitext.h"

namespace quillon {
namespace {

constexpr int kCaptionIds[ChannelButtonPane::kCount] = {text::ChannelUp, text::ChannelDown, text::InsertChannel,
                                                         text::DeleteChannel, text::ClearChannel};

} // namespace

ChannelButtonPane::ChannelButtonPane(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PicButtons"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    for (int i = 0; i < kCount; ++i) {
        m_buttons[i] = new QPushButton(this);
        m_buttons[i]->setObjectName(QStringLiteral("CmdButtons%1").arg(i));
        m_buttons[i]->setMinimumHeight(30);
        column->addWidget(m_buttons[i]);
        const auto command = static_cast<Command>(i);
        // command is captured by value, so each button's lambda emits that button's own command.
        connect(m_buttons[i], &QPushButton::clicked, this, [this, command] { emit commandClicked(command); });
    }
    // The stretch keeps the buttons at the top as the pane grows taller.
    column->addStretch(1);
    applyLanguageTexts();
}

QPushButton *ChannelButtonPane::button(int index) const
{
    // An out-of-range index gives nullptr rather than reading past the array.
    return index >= 0 && index < kCount ? m_buttons[index] : nullptr;
}

// Rereads every caption through UiText so that the buttons follow the current language.
void ChannelButtonPane::applyLanguageTexts()
{
    for (int i = 0; i < kCount; ++i)
        m_buttons[i]->setText(UiText(kCaptionIds[i]));
}

} // namespace quillon

#include "moc_channelbuttonpane.cpp"
