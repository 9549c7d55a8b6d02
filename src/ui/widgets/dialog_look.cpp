// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/dialog_look.h"

#include "screens/sub_screen_metrics.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QScreen>

namespace {
// Polish comes before a window's first adjustSize(), so the dialog takes its size from the
// font set here.
class Polisher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto* dialog = qobject_cast<QDialog*>(watched)) {
                const QWidget* over = dialog->parentWidget() ? dialog->parentWidget()->window()
                                                             : QApplication::activeWindow();
                DialogLook::apply(*dialog, over ? over->width() : 0);
            }
        }
        return QObject::eventFilter(watched, event);
    }
};
} // namespace

QPalette DialogLook::palette()
{
    const QColor button = QColor::fromRgba(MyColor::header2);
    QPalette pal(button, Qt::white);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        pal.setColor(group, QPalette::WindowText, Qt::black);
        pal.setColor(group, QPalette::Text, Qt::black);
        pal.setColor(group, QPalette::ButtonText, Qt::black);
        pal.setColor(group, QPalette::Base, Qt::white);
        pal.setColor(group, QPalette::AlternateBase, QColor(0xF5, 0xF1, 0xF0));
        pal.setColor(group, QPalette::ToolTipBase, Qt::white);
        pal.setColor(group, QPalette::ToolTipText, Qt::black);
        // The focus rings and chosen items: a blue that stands out on white and on the browns
        // (the first-of-month icon's).
        pal.setColor(group, QPalette::Highlight, QColor(0x15, 0x65, 0xC0));
        pal.setColor(group, QPalette::HighlightedText, Qt::white);
        pal.setColor(group, QPalette::PlaceholderText, QColor(0, 0, 0, 0x80));
        pal.setColor(group, QPalette::Link, QColor(0x15, 0x65, 0xC0));
    }
    const QColor disabled(0, 0, 0, 0x61);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    pal.setColor(QPalette::Disabled, QPalette::Text, disabled);
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    pal.setColor(QPalette::Disabled, QPalette::Base, Qt::white);
    pal.setColor(QPalette::Disabled, QPalette::Window, Qt::white);
    return pal;
}

void DialogLook::apply(QDialog& dialog, double windowWidth)
{
    const DialogSize size(windowWidth);
    dialog.setPalette(palette());
    QFont font = dialog.font();
    font.setPixelSize(qRound(size.textSize));
    dialog.setFont(font);
    // The window manager draws the title in a font of its own; the dialog's, at the window's
    // text size, is no smaller than the ones desktops use.
    const int title =
        QFontMetrics(font).horizontalAdvance(dialog.windowTitle()) + qRound(size.titleRoom);
    const QScreen* screen = dialog.screen();
    const int most = screen ? screen->availableGeometry().width() : title;
    dialog.setMinimumWidth(qMax(dialog.minimumWidth(), qMin(title, most)));
}

void DialogLook::install()
{
    if (!qApp)
        return;
    QApplication::setPalette(palette());
    static Polisher* polisher = nullptr;
    if (polisher)
        return;
    polisher = new Polisher(qApp);
    qApp->installEventFilter(polisher);
}
