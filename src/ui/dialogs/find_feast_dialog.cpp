// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/find_feast_dialog.h"

#include "calendars/solar_hijri.h"
#include "companion/day_report.h"
#include "occasions/occasion_search.h"
#include "screens/date_dialog_texts.h"
#include "screens/layout_metrics.h"
#include "text/logical_order.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
QString text(const LangText& t, const QString& lang)
{
    return t.lookup(lang).value_or(QString());
}
// Dates listed for each match: enough to plan the coming years.
constexpr int kDatesPerMatch = 3;
// Occasions listed before anything is typed, from the selected day on.
constexpr int kComing = 5;

// A heading of the list: bold, and no stop for the keys (see moveTo).
QListWidgetItem* headingItem(const QString& text)
{
    auto* heading = new QListWidgetItem(text);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setFlags(Qt::ItemIsEnabled);
    return heading;
}

bool isDate(const QListWidgetItem* item)
{
    return item && item->data(Qt::UserRole).toDate().isValid();
}
} // namespace

FindFeastDialog::FindFeastDialog(const QString& lang, QDate from, QWidget* parent)
    : QDialog(parent), m_lang(lang), m_from(from), m_name(new QLineEdit),
      m_results(new QListWidget), m_message(new QLabel)
{
    setWindowTitle(text(DateDialogTexts::findFeast(), lang));
    setLayoutDirection(MyAlignment::readsRightToLeft(lang) ? Qt::RightToLeft : Qt::LeftToRight);
    m_name->setPlaceholderText(text(DateDialogTexts::nameHint(), lang));
    m_name->setClearButtonEnabled(true);
    // Screen readers read a placeholder as no name: the field, its clear button and the list
    // are named.
    m_name->setAccessibleName(text(DateDialogTexts::findFeast(), lang));
    m_name->setAccessibleDescription(m_name->placeholderText());
    for (QToolButton* clear : m_name->findChildren<QToolButton*>())
        clear->setAccessibleName(text(DateDialogTexts::clear(), lang));
    m_results->setAccessibleName(text(DateDialogTexts::matches(), lang));
    m_message->setWordWrap(true);
    m_message->hide();
    m_results->setMinimumHeight(200);
    // Three dates a line would not fit a phone's width: one calendar a line, wrapped if need be.
    m_results->setWordWrap(true);
    m_results->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_results->setSpacing(2);
    if (parent)
        resize(std::min(parent->width() - 16, 640), std::min(parent->height() - 16, 520));

    auto* buttons = new QDialogButtonBox;
    buttons->addButton(text(DateDialogTexts::cancel(), lang), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_name);
    column->addWidget(m_message);
    column->addWidget(m_results, 1);
    column->addWidget(buttons);

    connect(m_name, &QLineEdit::textChanged, this, &FindFeastDialog::search);
    connect(m_results, &QListWidget::itemActivated, this, &FindFeastDialog::choose);
    // Down from the field goes into the list; Enter in the field picks the first date.
    m_name->installEventFilter(this);
    m_results->installEventFilter(this);
    m_name->setFocus();
    search();
}

QListWidgetItem* FindFeastDialog::dateItem(QDate date, const QString& first) const
{
    const DayFacts facts = DayFacts::of(date);
    QStringList lines{DayReport::orvelText(facts, m_lang).simplified(),
                      DayReport::shamsiText(facts, m_lang),
                      DayReport::gregorianText(facts, m_lang)};
    if (!first.isEmpty())
        lines.prepend(first);
    auto* item = new QListWidgetItem(lines.join(u'\n'));
    item->setData(Qt::UserRole, date);
    return item;
}

void FindFeastDialog::showComing()
{
    // The next occasions from the selected day, each with its date; a year ahead holds many.
    const QDate last = qMin(m_from.addDays(366), JalaliDate::lastGregorian());
    if (m_from > last)
        return;
    const QMap<QDate, QList<Occasion>> days = Occasions::between(m_from, last);
    m_results->addItem(headingItem(text(DateDialogTexts::coming(), m_lang)));
    int listed = 0;
    for (auto it = days.cbegin(); it != days.cend() && listed < kComing; ++it) {
        for (const Occasion& occasion : it.value()) {
            if (listed++ == kComing)
                break;
            m_results->addItem(
                dateItem(it.key(), LogicalOrder::textIn(occasion.text, m_lang).trimmed()));
        }
    }
}

int FindFeastDialog::nextDateRow(int from, int step) const
{
    for (int row = from; row >= 0 && row < m_results->count(); row += step) {
        if (isDate(m_results->item(row)))
            return row;
    }
    return -1;
}

void FindFeastDialog::search()
{
    m_results->clear();
    const QString query = m_name->text();
    if (OccasionSearch::fold(query).isEmpty()) {
        m_message->hide();
        showComing();
        return;
    }
    const QList<OccasionMatch> matches = OccasionSearch::find(query, m_from, kDatesPerMatch);
    const bool wasShown = m_message->isVisible();
    m_message->setVisible(matches.isEmpty());
    m_message->setText(text(DateDialogTexts::noMatch(), m_lang));
    m_results->setAccessibleDescription(matches.isEmpty() ? m_message->text() : QString());
    // Said once when the last letter typed leaves nothing, not again at each further letter.
    if (matches.isEmpty() && !wasShown) {
        QAccessibleEvent alert(m_message, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
    for (const OccasionMatch& match : matches) {
        // The dialog reads right to left in Farsi and Arabic: the name in logical order, as
        // orvelcal next writes it (the catalog's display order put its brackets astray).
        m_results->addItem(headingItem(match.textIn(m_lang).trimmed()));
        for (const QDate date : match.dates)
            m_results->addItem(dateItem(date, QString()));
        // Near the end of the supported dates an occasion may have no date left: say why.
        if (match.dates.isEmpty()) {
            auto* why = new QListWidgetItem(text(DateDialogTexts::noDateLeft(), m_lang));
            why->setFlags(Qt::ItemIsEnabled);
            m_results->addItem(why);
        }
    }
}

void FindFeastDialog::choose(QListWidgetItem* item)
{
    if (!item)
        return;
    const QDate date = item->data(Qt::UserRole).toDate();
    if (!date.isValid())
        return;
    Q_EMIT dateChosen(date);
    accept();
}

bool FindFeastDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Only dates are stops: Down and Enter from the field take the first date, and the arrows
    // in the list step over the headings and the lines that explain them.
    if (watched == m_name) {
        const int first = nextDateRow(0, 1);
        if (key == Qt::Key_Down && first >= 0) {
            m_results->setFocus();
            m_results->setCurrentRow(first);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose(first >= 0 ? m_results->item(first) : nullptr);
            return true;
        }
    } else if (watched == m_results && (key == Qt::Key_Down || key == Qt::Key_Up)) {
        const int step = key == Qt::Key_Down ? 1 : -1;
        const int row = nextDateRow(m_results->currentRow() + step, step);
        if (row >= 0)
            m_results->setCurrentRow(row);
        else if (step < 0)
            m_name->setFocus();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
