#pragma once

#include <QWidget>

class QPushButton;

namespace quillon {

/// The channel button pane `PicButtons`: the five `CmdButtons` one under the other — CH-Up,
/// CH-Down, Insert, Delete, Clear.
class ChannelButtonPane : public QWidget {
    Q_OBJECT

public:
    enum class Command { MoveUp, MoveDown, Insert, Delete, Clear };
    static constexpr int kCount = 5;

    explicit ChannelButtonPane(QWidget *parent = nullptr);

    /// `CmdButtons` index (0-4).
    QPushButton *button(int index) const;
    /// Captions in the current language.
    void applyLanguageTexts();

signals:
    void commandClicked(quillon::ChannelButtonPane::Command command);

private:
    QPushButton *m_buttons[kCount];
};

} // namespace quillon
