#pragma once

#include <QProxyStyle>

namespace quillon {

/// The application's style: the desktop's own (or the one given with -style) in every respect,
/// except that the pictures of the menu bar's and toolbar's extension buttons ("more items") are
/// loaded when a button is first painted. Qt loads them from image files when the menu bar is
/// made; the first picture read from a file loads every image-format plug-in (and the libraries
/// behind them), which costs the start-up several milliseconds for a button that shows only in a
/// window too narrow for its menus.
class ApplicationStyle : public QProxyStyle {
public:
    /// A proxy of the style named `key` (QApplication::style()->name()).
    explicit ApplicationStyle(const QString &key);

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;
};

} // namespace quillon
