// The application's style: the extension buttons' pictures come later but are the same.

#include <QApplication>
#include <QImage>
#include <QTest>

#include "ui/common/applicationstyle.h"

using namespace quillon;

class ApplicationStyleTest : public QObject {
    Q_OBJECT

private slots:
    // Checks that the two toolbar extension-button icons match the base style's icons, size by
    // size and in the Disabled mode too, and that another standard icon keeps the base style's
    // sizes.
    void extensionPicturesAreTheBaseStylesAndOthersPassThrough()
    {
        ApplicationStyle style(QApplication::style()->name());
        const QStyle *base = style.baseStyle();
        for (const QStyle::StandardPixmap which :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QIcon deferred = style.standardIcon(which);
            const QIcon direct = base->standardIcon(which);
            QVERIFY(!deferred.isNull());
            // The size lists are compared first, so looping over the base icon's sizes below also
            // covers every size of the style's own icon.
            QCOMPARE(deferred.availableSizes(), direct.availableSizes());
            for (const QSize &size : direct.availableSizes()) {
                QCOMPARE(deferred.pixmap(size).toImage(), direct.pixmap(size).toImage());
                QCOMPARE(deferred.pixmap(size, QIcon::Disabled).toImage(), direct.pixmap(size, QIcon::Disabled).toImage());
            }
        }
        // For an icon outside the two extension buttons, only the size lists are compared.
        const QIcon other = style.standardIcon(QStyle::SP_DialogOkButton);
        QCOMPARE(other.availableSizes(), base->standardIcon(QStyle::SP_DialogOkButton).availableSizes());
    }
};

std::unique_ptr<QObject> makeApplicationStyleTest()
{
    return std::make_unique<ApplicationStyleTest>();
}

#include "applicationstyle_test.moc"
