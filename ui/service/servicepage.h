#pragma once

#include <QGroupBox>
#include <QWidget>

namespace quillon {

/// A page of the service window. The window loads it from the memory image, saves it into the
/// image on Apply, and hears from it when the user changed a value.
class ServicePage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Fills the controls from the image (the band limits page from the band table).
    virtual void load() = 0;
    /// Writes the controls into the image.
    virtual void save() = 0;
    /// Commits an open cell editor as if it had lost the focus.
    virtual void commitEditors() {}
    /// Texts in the current language.
    virtual void applyLanguageTexts() {}

signals:
    /// The user changed a value: the window is modified.
    void edited();
    /// Enter on the page's last field: the focus goes to Apply.
    void applyFocusRequested();
};

/// A frame of a service page; a click on it (not on one of its controls) is reported, so that
/// the window can commit an open cell editor.
class ServiceFrame : public QGroupBox {
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace quillon
