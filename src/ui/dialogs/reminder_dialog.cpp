// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/reminder_dialog.h"

#include "companion/calendar_names.h"
#include "family/family_texts.h"
#include "occasions/reminders.h"
#include "screens/date_dialog_texts.h"
#include "screens/layout_metrics.h"
#include "screens/reminder_texts.h"
#include "settings/settings_service.h"
#include "text/orvel_equivalent.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>
#include <memory>

namespace {
// Returns the catalog's text for `lang`, or an empty string when the catalog has none for that
// language, so a missing translation shows as a blank label instead of failing.
QString text(const LangText& t, const QString& lang)
{
    return t.lookup(lang).value_or(QString());
}
} // namespace

// The widgets are created before the body and owned by the dialog once they are placed in its
// layout; the fields start from the last choice, so opening and accepting again keeps the same
// reminder.
ReminderDialog::ReminderDialog(const QString& lang, const ReminderChoice& choice,
                               const QString& program, QWidget* parent)
    : QDialog(parent), m_lang(lang), m_program(program), m_time(new QLineEdit),
      m_family(new QCheckBox), m_message(new QLabel), m_turnOn(new QPushButton)
{
    setWindowTitle(text(ReminderTexts::title(), lang));
    setLayoutDirection(MyAlignment::readsRightToLeft(lang) ? Qt::RightToLeft : Qt::LeftToRight);

    auto* explanation = new QLabel(text(ReminderTexts::explanation(), lang));
    explanation->setWordWrap(true);

    // Five characters hold a time written as HH:mm.
    m_time->setMaxLength(5);
    // The last chosen time is shown as HH:mm in the language's digits, for example 07:30.
    m_time->setText(CalendarNames::digits(choice.at.toString(u"HH:mm"), lang));
    auto* kindColumn = new QVBoxLayout;
    // Box i stands for kAllOccasionKinds[i]; tryTurnOn maps the ticked boxes back by index, so
    // m_kinds must keep this order.
    for (OccasionKind kind : kAllOccasionKinds) {
        auto* box = new QCheckBox(occasionKindLabel(kind, lang));
        box->setChecked(choice.kinds.contains(kind));
        m_kinds.append(box);
        kindColumn->addWidget(box);
    }
    // The family box sits in the same column but is kept out of m_kinds, so the index mapping of
    // the kinds is not shifted by it.
    m_family->setText(FamilyTexts::title(lang));
    m_family->setChecked(choice.family);
    kindColumn->addWidget(m_family);

    auto* form = new QFormLayout;
    form->addRow(text(SaveYearTexts::remind(), lang), m_time);
    form->addRow(text(SaveYearTexts::kinds(), lang), kindColumn);

    m_message->setWordWrap(true);
    m_message->setStyleSheet(QStringLiteral("color: #b00020"));
    // Hidden until refuse() has something to say.
    m_message->hide();

    auto* buttons = new QDialogButtonBox;
    m_turnOn->setText(text(ReminderTexts::turnOn(), lang));
    // As the default button, Enter in the time field runs tryTurnOn.
    m_turnOn->setDefault(true);
    buttons->addButton(m_turnOn, QDialogButtonBox::AcceptRole);
    buttons->addButton(text(DateDialogTexts::cancel(), lang), QDialogButtonBox::RejectRole);
    // The click goes to tryTurnOn, and the box's accepted signal is not connected to accept, so
    // the dialog closes only after every check has passed.
    connect(m_turnOn, &QPushButton::clicked, this, &ReminderDialog::tryTurnOn);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addWidget(explanation);
    column->addLayout(form);
    column->addWidget(m_message);
    column->addWidget(buttons);
}

// The message stays shown until a later refusal replaces it; the dialog remains open.
void ReminderDialog::refuse(const QString& message)
{
    m_message->setText(message);
    m_message->show();
}

// Checks run in order (time, then kinds, then storing), and the first failure stops with its
// message, leaving reminders off.
void ReminderDialog::tryTurnOn()
{
    const std::optional<QTime> at = Reminders::parseTime(m_time->text());
    if (!at) {
        refuse(text(ReminderTexts::badTime(), m_lang));
        m_time->setFocus();
        return;
    }
    QList<OccasionKind> kinds;
    // Index i of the boxes is kind i of kAllOccasionKinds.
    for (qsizetype i = 0; i < m_kinds.size(); ++i) {
        if (m_kinds.at(i)->isChecked())
            kinds.append(kAllOccasionKinds.at(std::size_t(i)));
    }
    if (kinds.isEmpty()) {
        refuse(text(SaveYearTexts::noKind(), m_lang));
        return;
    }

    // The file named and the reason in the window's language (the system's own words would be
    // English whatever the language); the path isolated left to right (U+2066 .. U+2069) inside
    // a right-to-left sentence.
    if (const std::optional<QString> path =
            SettingsService::app().turnRemindersOn(*at, kinds, m_program, m_family->isChecked())) {
        // A returned path means something could not be written there; the reason shown is
        // classified from that path.
        const StoreProblem problem = ReminderSetting::storeProblem(*path);
        refuse(text(ReminderTexts::notStored(), m_lang)
                   .arg(QChar(0x2066) + *path + QChar(0x2069),
                        text(ReminderTexts::storeReason(problem), m_lang)));
        return;
    }
    // Listeners hear of the change before the dialog closes with Accepted.
    Q_EMIT turnedOn();
    accept();
}
