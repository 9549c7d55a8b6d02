// SPDX-License-Identifier: GPL-3.0-or-later
#include "home/drawer_panel.h"

#include "screens/layout_metrics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

namespace {
void setPixelSize(QWidget* widget, int pixels)
{
    QFont font = widget->font();
    if (font.pixelSize() == pixels)
        return;
    font.setPixelSize(pixels);
    widget->setFont(font);
}
} // namespace

DrawerPanel::DrawerPanel(const QList<DrawerAction>& rows, QWidget* parent)
    : QWidget(parent), m_rows(rows)
{
    for (const DrawerAction& row : std::as_const(m_rows)) {
        auto* item = new DrawerEntry(this);
        const DrawerItem id = row.id;
        connect(item, &DrawerEntry::clicked, this, [this, id] { Q_EMIT itemChosen(id); });
        // A switch shows what it holds when the drawer is made; its handler keeps it current.
        if (row.kind == DrawerAction::Kind::Switch) {
            item->setCheckable(true);
            item->setChecked(row.isOn && row.isOn());
        }
        item->installEventFilter(this);
        m_items.append(item);
    }
    hide();
}

DrawerEntry* DrawerPanel::entry(DrawerItem id) const
{
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        if (m_rows.at(i).id == id)
            return m_items.at(i);
    }
    return nullptr;
}

void DrawerPanel::topIconDrawer(double width, QStringView lang)
{
    // Nothing to redo for the same width and language (compared, not formatted into a key:
    // formatting the width cost more than the rest of a month change's title and drawer).
    if (width == m_renderedWidth && lang == m_renderedLang)
        return;
    m_renderedWidth = width;
    m_renderedLang = lang.toString();
    m_a = isWide(width) ? 2 : 1;
    m_panelWidth = qRound(250 * MyFontSize::s21(width));
    for (int i = 0; i < m_items.size(); ++i) {
        DrawerEntry* item = m_items.at(i);
        // The Farsi and Arabic labels carry leading blanks that push them to the right.
        const QString label = m_rows.at(i).label ? m_rows.at(i).label(lang) : QString();
        item->setText(label);
        item->setAccessibleName(label.trimmed());
        QFont f = item->font();
        f.setPixelSize(qRound(18 * m_a));
        item->setFont(f);
        item->setAlignment(MyAlignment::readsRightToLeft(lang) ? Qt::AlignRight : Qt::AlignLeft);
    }
    m_itemsPlaced = false;
    if (isVisible())
        placeItems();
}

void DrawerPanel::placeItems()
{
    QList<int> heights;
    int entries = 0;
    for (DrawerEntry* item : std::as_const(m_items)) {
        setPixelSize(item, qRound(18 * m_a)); // as rendered, if a low window had made it smaller
        heights.append(item->sizeHint().height() + qRound(8 * m_a));
        entries += heights.last();
    }
    // Too low for every entry at its size even without spacing: the entries share the height
    // equally, and a text taller than its share is made smaller.
    const int share = int((height() - 8) / qMax<qsizetype>(1, m_items.size()));
    if (entries > height() - 8 && share > 0) {
        for (int i = 0; i < m_items.size(); ++i) {
            DrawerEntry* item = m_items.at(i);
            setPixelSize(item, qMin(qRound(18 * m_a), qMax(6, share * 3 / 5)));
            item->setGeometry(8, 4 + i * share, m_panelWidth - 16, share);
        }
        m_itemsPlaced = true;
        return;
    }
    // The space above the first entry and between entries shrinks, down to nothing, when the
    // window is too low for every entry at its usual spacing: no entry falls off the panel.
    const double space = 70 * m_a + 10 * m_a * double(qMax<qsizetype>(0, m_items.size() - 1));
    const double room = double(height() - entries - 8);
    const double spacing = space > 0 ? qBound(0.0, room / space, 1.0) : 1.0;
    double y = 70 * m_a * spacing;
    for (int i = 0; i < m_items.size(); ++i) {
        DrawerEntry* item = m_items.at(i);
        if (i > 0)
            y += 10 * m_a * spacing;
        const int h = heights.at(i);
        item->setGeometry(8, qRound(y), m_panelWidth - 16, h);
        y += h;
    }
    m_itemsPlaced = true;
}

void DrawerPanel::open()
{
    if (QWidget* p = parentWidget())
        setGeometry(p->rect());
    if (!m_itemsPlaced)
        placeItems();
    if (!isVisible())
        m_focusBefore = QApplication::focusWidget();
    show();
    raise();
    if (!m_items.isEmpty())
        m_items.first()->setFocus();
}

void DrawerPanel::close()
{
    // Closed already (a dialog's key closes the drawer first): the focus stays where it is.
    if (!isVisible())
        return;
    hide();
    if (m_focusBefore && m_focusBefore->isVisible() && m_focusBefore->window() == window())
        m_focusBefore->setFocus(Qt::OtherFocusReason);
    else if (QWidget* p = parentWidget())
        p->setFocus();
}

void DrawerPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 0x8A)); // the page behind, dimmed
    painter.fillRect(QRect(0, 0, m_panelWidth, height()), Qt::white);
}

void DrawerPanel::mousePressEvent(QMouseEvent* event)
{
    if (event->position().x() > m_panelWidth)
        close();
}

void DrawerPanel::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    // Every other key stops here: an arrow or Page Down would move the month behind the panel.
    event->accept();
}

bool DrawerPanel::eventFilter(QObject* watched, QEvent* event)
{
    // The entries' keys are seen before QWidget::event turns Tab into a focus chain step and
    // before a button takes the arrows.
    if (event->type() == QEvent::KeyPress && isVisible()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))
            return QWidget::eventFilter(watched, event);
        switch (key->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Down:
            moveFocus(1);
            return true;
        case Qt::Key_Backtab:
        case Qt::Key_Up:
            moveFocus(-1);
            return true;
        case Qt::Key_Home:
            m_items.first()->setFocus(Qt::OtherFocusReason);
            return true;
        case Qt::Key_End:
            m_items.last()->setFocus(Qt::OtherFocusReason);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right:
            return true; // a button would pass the focus on to its neighbour

        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool DrawerPanel::focusNextPrevChild(bool next)
{
    if (!isVisible())
        return QWidget::focusNextPrevChild(next);
    moveFocus(next ? 1 : -1);
    return true;
}

void DrawerPanel::moveFocus(int step)
{
    const qsizetype count = m_items.size();
    qsizetype at = m_items.indexOf(qobject_cast<DrawerEntry*>(QApplication::focusWidget()));
    if (at < 0)
        at = step > 0 ? count - 1 : 0;
    const qsizetype next = ((at + step) % count + count) % count;
    m_items.at(next)->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void DrawerPanel::resizeEvent(QResizeEvent*)
{
    if (isVisible())
        placeItems();
    else
        m_itemsPlaced = false;
}
