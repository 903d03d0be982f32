#pragma once

#include <QGroupBox>
#include <QWidget>

#include "ui/common/documentpage.h"

namespace quillon {

/// A page of the service window. The window loads it from the document, stores it into the
/// edit group it opens on Apply (and on Write's saving), and hears from it when the user changed
/// a value. `commitPendingEdit` commits an open cell editor as if it had lost the focus.
class ServicePage : public QWidget, public DocumentPage {
    Q_OBJECT

public:
    using QWidget::QWidget;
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
