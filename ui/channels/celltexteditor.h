#pragma once

#include <QLineEdit>

#include "model/channelrecord.h"
#include "ui/channels/channelkeys.h"

namespace quillon {

/// The text box laid over an RX Freq, TX Freq or CH.Name cell (`txtMemChannel`).
///
/// It filters what is typed (frequencies: digits and the full stop, at most 9 characters unless
/// some text is selected; names: character codes 32-122, at most 7 characters whatever is
/// selected) and reports Enter, Esc, the channel commands, the loss of the focus and the right
/// mouse button to the grid, which decides what they do.
class CellTextEditor : public QLineEdit {
    Q_OBJECT

public:
    enum class Mode { Frequency, Name };

    explicit CellTextEditor(QWidget *parent = nullptr);

    Mode mode() const { return m_mode; }
    void setMode(Mode mode) { m_mode = mode; }

    /// The cell's text when the editor opened; Esc goes back to it.
    QString startingText() const { return m_startingText; }
    void setStartingText(const QString &text) { m_startingText = text; }

    /// True when `c` may be typed into the current text.
    bool acceptsCharacter(QChar c) const;

signals:
    void enterPressed();
    void escapePressed();
    void channelCommand(ChannelCommand command);
    /// The focus went to another widget of the application.
    void focusLost();
    /// The right mouse button was pressed and released on the editor.
    void editMenuRequested(const QPoint &globalPos);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    static constexpr int kFrequencyLength = 9;
    static constexpr int kNameLength = Channels::kNameSize;

    Mode m_mode = Mode::Frequency;
    QString m_startingText;
    bool m_rightPressed = false;
};

} // namespace quillon
