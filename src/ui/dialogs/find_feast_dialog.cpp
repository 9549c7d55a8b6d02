// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/find_feast_dialog.h"

#include "companion/day_report.h"
#include "occasions/occasion_search.h"
#include "screens/date_dialog_texts.h"
#include "screens/layout_metrics.h"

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
    m_name->setFocus();
}

void FindFeastDialog::search()
{
    m_results->clear();
    const QString query = m_name->text();
    if (OccasionSearch::fold(query).isEmpty()) {
        m_message->hide();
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
        auto* heading = new QListWidgetItem(match.textIn(m_lang));
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
        heading->setFlags(Qt::ItemIsEnabled);
        m_results->addItem(heading);
        for (const QDate date : match.dates) {
            const DayFacts facts = DayFacts::of(date);
            auto* item =
                new QListWidgetItem(QStringLiteral("%1\n%2\n%3")
                                        .arg(DayReport::orvelText(facts, m_lang).simplified(),
                                             DayReport::shamsiText(facts, m_lang),
                                             DayReport::gregorianText(facts, m_lang)));
            item->setData(Qt::UserRole, date);
            m_results->addItem(item);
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
    if (watched == m_name && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down && m_results->count() > 1) {
            m_results->setFocus();
            m_results->setCurrentRow(1);
            return true;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            choose(m_results->count() > 1 ? m_results->item(1) : nullptr);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
