// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/go_to_date_dialog.h"

#include "calendars/orvel_date.h"
#include "calendars/solar_hijri.h"
#include "companion/calendar_names.h"
#include "screens/date_dialog_texts.h"
#include "screens/go_to_date.h"
#include "screens/layout_metrics.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

namespace {
// Gives an empty string when the catalog has no text for the language, so a missing label leaves
// the widget blank instead of failing.
QString text(const LangText& t, const QString& lang)
{
    return t.lookup(lang).value_or(QString());
}
} // namespace

GoToDateDialog::GoToDateDialog(const QString& lang, CalendarId calendar, QDate selected,
                               QWidget* parent, const CalendarRegistry& calendars)
    : QDialog(parent), m_calendars(calendars), m_lang(lang), m_calendar(new QComboBox),
      m_day(new QLineEdit), m_month(new QComboBox), m_year(new QLineEdit), m_yearLabel(new QLabel),
      m_error(new QLabel), m_go(new QPushButton)
{
    setWindowTitle(text(DateDialogTexts::goToDate(), lang));
    // A dialog of its own, laid out by the toolkit: mirrored for the right-to-left languages.
    setLayoutDirection(MyAlignment::readsRightToLeft(lang) ? Qt::RightToLeft : Qt::LeftToRight);

    // The three calendars with their own layout come first, in this order and named from the
    // companion's name lists. Each item's data is the calendar's id, which currentCalendar reads
    // back.
    for (CalendarId id : {CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg})
        m_calendar->addItem(CalendarNames::calendarName(id, lang), int(id));
    // Registry calendars follow, skipping any with its own layout so none of the first three is
    // listed twice.
    for (const CalendarSystem* other : calendars.all()) {
        if (!CalendarRegistry::hasOwnLayout(other->id()))
            m_calendar->addItem(text(other->name(), lang), int(other->id()));
    }
    // This runs before the index-change connection below exists, so it does not call fillMonths;
    // the constructor calls it itself afterwards.
    m_calendar->setCurrentIndex(m_calendar->findData(int(calendar)));
    // Two characters for the day and four for the year limit what tryGo can hand to parse.
    m_day->setMaxLength(2);
    m_year->setMaxLength(4);
    // Named for screen readers as the labels beside them name them (the year's label follows
    // the calendar: fillMonths).
    m_calendar->setAccessibleName(text(DateDialogTexts::calendar(), lang));
    m_day->setAccessibleName(text(DateDialogTexts::day(), lang));
    m_month->setAccessibleName(text(DateDialogTexts::month(), lang));
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color: #b00020"));
    m_error->hide();

    auto* form = new QFormLayout;
    form->addRow(text(DateDialogTexts::calendar(), lang), m_calendar);
    form->addRow(text(DateDialogTexts::day(), lang), m_day);
    form->addRow(text(DateDialogTexts::month(), lang), m_month);
    form->addRow(m_yearLabel, m_year);

    auto* buttons = new QDialogButtonBox;
    m_go->setText(text(DateDialogTexts::go(), lang));
    buttons->addButton(m_go, QDialogButtonBox::AcceptRole);
    buttons->addButton(text(DateDialogTexts::cancel(), lang), QDialogButtonBox::RejectRole);
    connect(m_go, &QPushButton::clicked, this, &GoToDateDialog::tryGo);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(m_error);
    column->addWidget(buttons);
    // Default only once the button is the dialog's (set before, the dialog never learnt it).
    m_go->setDefault(true);

    // A change of calendar rebuilds the month names and refills the fields with the originally
    // selected date in the new calendar, not with what was typed. It also hides an error that
    // concerned the previous calendar.
    connect(m_calendar, &QComboBox::currentIndexChanged, this, [this, selected] {
        fillMonths();
        showDate(selected);
        m_error->hide();
    });
    fillMonths();
    showDate(selected);
    // The day's text is selected so that typing replaces it.
    m_day->setFocus();
    m_day->selectAll();
}

CalendarId GoToDateDialog::currentCalendar() const
{
    return CalendarId(m_calendar->currentData().toInt());
}

void GoToDateDialog::fillMonths()
{
    const CalendarId calendar = currentCalendar();
    // Cleared before refilling, so the index showDate sets afterwards refers to the new list.
    m_month->clear();
    const CalendarSystem& system = m_calendars.get(calendar);
    const bool own = CalendarRegistry::hasOwnLayout(calendar);
    // The months of a year (no calendar here has years of different month counts).
    const int months = system.monthsInYear(1);
    for (int m = 1; m <= months; ++m) {
        // Registry calendars name their months through their own texts, asked for year 1 again.
        // The Orvel and Shamsi calendars use the companion lists, and the Gregorian one its
        // standalone month form.
        const QString name = !own                            ? text(system.monthName(1, m), m_lang)
                             : calendar == CalendarId::Orvel ? CalendarNames::orvelMonth(m, m_lang)
                             : calendar == CalendarId::Shamsi
                                 ? CalendarNames::shamsiMonth(m, m_lang)
                                 : CalendarNames::gregorianMonthAlone(m, m_lang);
        // Each entry is the month's number in the language's digits, two spaces, then the name.
        // Entry index = month − 1, which showDate and tryGo rely on.
        m_month->addItem(CalendarNames::number(m, m_lang) + QStringLiteral("  ") + name.trimmed());
    }
    // Orvel uses the yahyaYear label and every other calendar the plain year label; the year
    // field's accessible name then follows it.
    m_yearLabel->setText(
        text(calendar == CalendarId::Orvel ? DateDialogTexts::yahyaYear() : DateDialogTexts::year(),
             m_lang));
    m_year->setAccessibleName(m_yearLabel->text());
}

void GoToDateDialog::showDate(QDate date)
{
    // Starts from the Gregorian parts. These serve for the Gregorian calendar and for a Shamsi
    // date that cannot be converted.
    int day = date.day(), month = date.month(), year = date.year();
    if (currentCalendar() == CalendarId::Orvel) {
        const OrvelDateRecord orvel = OrvelDateBuilder::createOrvelDate(date);
        day = orvel.day;
        month = orvel.month;
        year = orvel.yahyaYear;
    } else if (currentCalendar() == CalendarId::Shamsi) {
        // No value comes back outside the supported range; the Gregorian parts then stay in the
        // fields.
        if (const std::optional<JalaliDate> shamsi = JalaliDate::fromGregorian(date)) {
            day = shamsi->day;
            month = shamsi->month;
            year = shamsi->year;
        }
    } else if (!CalendarRegistry::hasOwnLayout(currentCalendar())) {
        // Before a calendar's first day the dialog offers its first day.
        const CalendarSystem& system = m_calendars.get(currentCalendar());
        // A date before the calendar's first day has no conversion, so the fields show the
        // conversion of system.first() instead.
        const CalendarDate d = system.fromDate(date).value_or(*system.fromDate(system.first()));
        day = d.day;
        month = d.month;
        year = d.year;
    }
    m_day->setText(CalendarNames::number(day, m_lang));
    // The month is chosen by index, month − 1, matching the order in which fillMonths listed them
    // from 1.
    m_month->setCurrentIndex(month - 1);
    m_year->setText(CalendarNames::number(year, m_lang));
}

void GoToDateDialog::tryGo()
{
    // Day and year go as typed, in whatever digits, while the month goes as its number in Latin
    // digits from the box index. For example, index 2 gives "3". The result is either the
    // Gregorian date or the message to show.
    const std::variant<QDate, QString> result = GoToDate::parse(
        currentCalendar(), m_day->text(), QString::number(m_month->currentIndex() + 1),
        m_year->text(), m_lang, m_calendars);
    // Refused: the message shows under the fields and the dialog stays open for another try.
    if (const QString* message = std::get_if<QString>(&result)) {
        m_error->setText(*message);
        m_error->show();
        return;
    }
    m_error->hide();
    // Emitted before accept closes the dialog, so receivers get the date while the dialog still
    // exists.
    Q_EMIT dateChosen(std::get<QDate>(result));
    accept();
}
