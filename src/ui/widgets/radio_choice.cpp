// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/radio_choice.h"

#include "screens/sub_screen_metrics.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPainter>

// The radio itself: a ring, a dot inside it while checked, and a soft halo while it has the
// keyboard's focus. The whole square is the place to click.
class RadioCircle : public QRadioButton
{
public:
    explicit RadioCircle(QWidget* parent) : QRadioButton(parent)
    {
        // A fixed policy keeps the circle at its size hint, so it does not stretch with the
        // caption's row.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }

    void setDiameter(int diameter)
    {
        m_diameter = diameter;
        // The size hint depends on the diameter, so the layout has to ask again before the
        // repaint.
        updateGeometry();
        update();
    }

    QSize sizeHint() const override
    {
        // Room around the ring for the focus halo.
        const int side = m_diameter + 2 * halo();
        // For example, a diameter of 14 gives a halo of 3 and a side of 20, and a diameter of 40
        // gives a halo of 10 and a side of 60.
        return {side, side};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect()).center();
        const qreal r = m_diameter / 2.0;
        if (hasFocus()) {
            painter.setPen(Qt::NoPen);
            // The halo is a translucent black disc that reaches `halo()` pixels beyond the ring.
            painter.setBrush(QColor(0, 0, 0, 31));
            painter.drawEllipse(centre, r + halo(), r + halo());
        }
        // Black at 54 % (the Material unselected colour) for the ring, full black when checked.
        const qreal pen = qMax<qreal>(1.5, m_diameter / 10.0);
        const QColor ink = isChecked() ? QColor(0, 0, 0, 222) : QColor(0, 0, 0, 138);
        painter.setPen(QPen(ink, pen));
        painter.setBrush(Qt::NoBrush);
        // The stroke is centred on the path, so the radius is pulled in by half the pen to keep
        // the ring inside the diameter. For example, a diameter of 30 gives a pen of 3 and a
        // radius of 13.5, so the outer edge sits at 15.
        painter.drawEllipse(centre, r - pen / 2, r - pen / 2);
        if (isChecked()) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(ink);
            // The dot's radius is half the ring's and it is drawn in the ring's ink.
            painter.drawEllipse(centre, r / 2, r / 2);
        }
    }
    // The halo's margin counts as part of the circle for clicks, not only the ring.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

private:
    // The halo is at least 3 pixels, so small circles still show a visible focus ring.
    int halo() const { return qMax(3, m_diameter / 4); }

    int m_diameter = 14;
};

RadioChoice::RadioChoice(QWidget* parent)
    : QWidget(parent), m_button(new RadioCircle(this)), m_caption(new TextLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_button);
    layout->addWidget(m_caption);
    // The filter watches the circle's keys, so that Enter can pick it (see eventFilter).
    m_button->installEventFilter(this);
    // Presses on the caption pass through it to this widget's mousePressEvent, which picks the
    // radio.
    m_caption->setAttribute(Qt::WA_TransparentForMouseEvents);
    setCursor(Qt::PointingHandCursor);
}

void RadioChoice::setCaption(const QString& caption)
{
    m_caption->setText(caption);
    // simplified() joins the caption's lines with single blanks, so the name reads as one line.
    m_button->setAccessibleName(caption.simplified());
}

void RadioChoice::setPixelSize(double size)
{
    m_caption->setPixelSize(size);
    // The diameter is rounded to whole pixels, because the circle lays out in integer sizes.
    m_button->setDiameter(qRound(SubScreenSize::radioIndicator(size)));
}

QRadioButton* RadioChoice::button() const
{
    return m_button;
}

bool RadioChoice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_button && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // click() acts as a full mouse click would, checking the radio and emitting its
            // clicked signal. The key is then consumed so the circle does not handle it as well.
            m_button->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RadioChoice::mousePressEvent(QMouseEvent*)
{
    // This is reached by presses on the caption or the spacing, not on the circle, which takes its
    // own. Focus moves to the circle so its halo shows and the keys act on it.
    m_button->click();
    m_button->setFocus(Qt::MouseFocusReason);
}
