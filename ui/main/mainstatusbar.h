#pragma once

#include <QStatusBar>

class QLabel;
class QTimer;

namespace quillon {

/// The main window's status bar `staDateTime`: the panels "Date" and "Time", kept up to date in
/// the locale's short formats, "ComStatus", a text set by the radio link, and "PortDevice", the
/// selected COM port and the device it stands for.
///
/// A left-button press on the bar while Ctrl and Alt are held, and Shift is not, asks to show or
/// hide the Program menu's Advanced item.
class MainStatusBar : public QStatusBar {
    Q_OBJECT

public:
    explicit MainStatusBar(QWidget *parent = nullptr);

    /// A text of the radio link; it stays until the link sets another.
    void setComStatus(const QString &text);
    QString comStatus() const;
    /// A frequency notice: shown like the link's texts, but only until the next command
    /// (clearNotice).
    void showNotice(const QString &text);
    /// Empties the panel when it shows a notice; a text of the radio link stays.
    void clearNotice();
    /// Shows `text` cut in the middle to `averageChars` average characters, so that a long
    /// device name does not widen the window; a cut text has a longer cut as its tooltip.
    void setPortDevice(const QString &text, int averageChars);
    /// The whole text of the panel.
    QString portDevice() const { return m_portDeviceText; }
    QString dateText() const;
    QString timeText() const;

    /// Sets the date and time panels from the clock (also done every second).
    void updateClock();

signals:
    void advancedToggleRequested();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    QLabel *m_date;
    QLabel *m_time;
    QLabel *m_comStatus;
    QLabel *m_portDevice;
    QString m_portDeviceText;
    bool m_noticeShown = false;
    QTimer *m_clock;
};

} // namespace quillon
