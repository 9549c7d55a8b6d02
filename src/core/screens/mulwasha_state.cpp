// SPDX-License-Identifier: GPL-3.0-or-later
// The Mulwasha rule and the birth-date converter (see mulwasha_state.h).
#include "screens/mulwasha_state.h"

#include "calendars/orvel_formate.h"
#include "text/local_number.h"

#include <QLocale>
#include <array>

namespace {
// The remainder in 1..12, with 12 in place of 0: hours, months and signs all go round in
// twelve steps.
int wrap12(int n)
{
    const int r = ((n % 12) + 12) % 12;
    return r == 0 ? 12 : r;
}

bool inRange(const std::optional<int>& value, int low, int high)
{
    return value && *value >= low && *value <= high;
}

// A form field holds up to `maxDigits` ASCII digits; the Persian and Arabic-Indic digits of a
// Farsi or Arabic keyboard are not accepted, so QChar::isDigit() would be too lenient.
std::optional<int> fieldNumber(const QString& text, qsizetype maxDigits)
{
    if (text.isEmpty() || text.size() > maxDigits)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return text.toInt();
}

std::optional<QString> checkField(const QString& text, qsizetype maxDigits, int low, int high,
                                  std::optional<int>& store)
{
    const std::optional<int> value = fieldNumber(text, maxDigits);
    if (!value || *value < low || *value > high)
        return QString::number(low) + u'-' + QString::number(high);
    store = value;
    return std::nullopt;
}

// Farsi weekday names, Saturday first (the Iranian week starts on Saturday). They are shown
// in every language: the Shamsi line is always written the Iranian way.
QString farsiWeekday(int isoWeekday)
{
    static const std::array<QStringView, 7> names{u"شنبه",      u"یک شنبه",  u"دو شنبه", u"سه شنبه",
                                                  u"چهار شنبه", u"پنج شنبه", u"جمعه"};
    // ISO 6 (Saturday) -> 0, 7 (Sunday) -> 1, 1 (Monday) -> 2, ..., 5 (Friday) -> 6.
    return names[static_cast<std::size_t>((isoWeekday + 1) % 7)].toString();
}
} // namespace

MyMulwashalPageState::MyMulwashalPageState(MulwashaLabel label)
    : label(std::move(label)), lang(this->label.code)
{
}

bool MyMulwashalPageState::selectionComplete() const
{
    return inRange(motherIndex, 1, 13) && inRange(monthIndex, 1, 17) &&
           inRange(atAfterIndex, 1, 2) && inRange(timeIndex, 1, 12);
}

// A girl born exactly at an even hour belongs to the two-hour period that ends at it, a boy to
// the one that begins at it.
int MyMulwashalPageState::adjustedTime() const
{
    const int time = timeIndex.value();
    if (gender == SingingCharacter::female && atAfterIndex == 1)
        return wrap12(time - 1);
    return time;
}

DialogContent MyMulwashalPageState::defineMulwasha() const
{
    if (!selectionComplete())
        return {QString(), label.mulwashalError};
    const int sahm = fimdSahmMonth();
    const int talea = findChildTalea(adjustedTime(), sahm);
    const int num = findChildMulwashNum(talea);
    const QString title =
        gender == SingingCharacter::female ? label.boyGirl.at(3) : label.boyGirl.at(2);
    return {title, findChildTaleaName(talea, label.childTaleaName) + QStringLiteral("\n\n") +
                       findChildMulwashName(num, label)};
}

int MyMulwashalPageState::fimdSahmMonth() const
{
    const int m = monthIndex.value();
    if (m <= 6) // Embra .. Shombolta
        return m;
    if (m >= 12) // Qaina .. Nuna
        return m - 5;
    // The Panja days sit between Shombolta and Qaina: days 1-2 count with Shombolta, days 4-5
    // with Qaina, and day 3 is split at 18:00 by the hour as picked (index 7 is 18:00).
    if (m == 9)
        return timeIndex.value() <= 6 ? 6 : 7;
    return m <= 8 ? 6 : 7;
}

int MyMulwashalPageState::findChildTalea(int time, int sahm)
{
    return wrap12(time + sahm - 1);
}

QString MyMulwashalPageState::findChildTaleaName(int talea, const QStringList& list)
{
    return list.at(13) + list.at(talea);
}

int MyMulwashalPageState::findChildMulwashNum(int talea) const
{
    // Narges (13) is the second name of number 12, so as a mother she counts as 12 too.
    const int mother = qMin(motherIndex.value(), 12);
    return wrap12(talea - mother);
}

QString MyMulwashalPageState::findChildMulwashName(int num, const MulwashaLabel& bundle) const
{
    const QString mother = bundle.motherMulwasha.at(motherIndex.value() - 1).trimmed();
    const QString gap = QStringLiteral("  ");
    const bool female = gender == SingingCharacter::female;
    // Female numbers 1..12 count from Hawa at 1, hence the "-" in front; male numbers count
    // from Ram at 0, so number 1 (Yahana) has Ram at 0 as its second name.
    QStringList names = female ? bundle.motherMulwasha : bundle.maleMulwashaName;
    if (female)
        names.prepend(QStringLiteral("-"));
    const QString joint = bundle.boyGirl.at(female ? 1 : 0);
    const auto line = [&](int position) {
        return names.at(position).trimmed() + gap + joint + gap + mother;
    };
    const int second = female ? (num == 12 ? 13 : -1) : (num == 1 ? 0 : -1);
    if (second < 0)
        return line(num);
    return bundle.boyGirl.at(4) + u'\n' + line(num) + u'\n' + line(second);
}

std::optional<QString> MyMulwashalPageState::validateYY(const QString& text)
{
    if (birthCalendar == SingingYear::geo)
        return checkField(text, 4, minGregorianYear, maxGregorianYear, year);
    return checkField(text, 4, minSolarYear, maxSolarYear, year);
}

std::optional<QString> MyMulwashalPageState::validateMM(const QString& text)
{
    return checkField(text, 2, 1, 12, month);
}

std::optional<QString> MyMulwashalPageState::validateDD(const QString& text)
{
    // Not checked against the month's length: an excess day runs on into the next month.
    return checkField(text, 2, 1, 31, day);
}

DateFormCheck MyMulwashalPageState::validateAndConvert(const QString& yearText,
                                                       const QString& monthText,
                                                       const QString& dayText)
{
    DateFormCheck check;
    check.yearError = validateYY(yearText);
    check.monthError = validateMM(monthText);
    check.dayError = validateDD(dayText);
    if (check.yearError || check.monthError || check.dayError) {
        const AlertConvertMsg& rules = label.alertConvertMsg;
        check.dialog =
            DialogContent{label.alertTtitle, birthCalendar == SingingYear::geo ? rules.g : rules.s};
        return check;
    }
    printOrvelDate();
    return check;
}

JalaliDate MyMulwashalPageState::jalaliDate(int year, int month, int day)
{
    const int length = JalaliDate::monthLength(year, month);
    if (day <= length)
        return {year, month, day};
    const std::optional<JalaliDate> later = JalaliDate{year, month, length}.addDays(day - length);
    Q_ASSERT(later.has_value()); // at most 2 days past the month, far inside the supported range
    return later.value_or(JalaliDate{year, month, length});
}

void MyMulwashalPageState::printOrvelDate()
{
    const bool geo = birthCalendar == SingingYear::geo;
    const bool yearOk = geo ? inRange(year, minGregorianYear, maxGregorianYear)
                            : inRange(year, minSolarYear, maxSolarYear);
    if (!yearOk || !inRange(month, 1, 12) || !inRange(day, 1, 31))
        return;

    QDate gregorian;
    JalaliDate shamsi;
    if (geo) {
        // Day 1 of the month plus the rest, so that 31 April is 1 May.
        gregorian = QDate(*year, *month, 1).addDays(*day - 1);
        const std::optional<JalaliDate> j = JalaliDate::fromGregorian(gregorian);
        Q_ASSERT(j.has_value()); // 1921-2121 lies inside the calendar module's range
        if (!j)
            return;
        shamsi = *j;
    } else {
        shamsi = jalaliDate(*year, *month, *day);
        gregorian = shamsi.toGregorian();
    }

    orvelText = OrvelFormatedDateBuilder::fullOrvelDay(gregorian, lang);
    // "ddd" is the locale's abbreviated weekday name. Arabic puts the weekday first.
    const QString pattern = lang == LangCode::ar ? QStringLiteral("ddd, dd/ MM/ yyyy")
                                                 : QStringLiteral("yyyy/ MM/ dd, ddd");
    gregText = QLocale(lang).toString(gregorian, pattern);
    shamsiText = farsiWeekday(shamsi.weekday()) + QStringLiteral(" ,") +
                 QString::number(shamsi.day) + QStringLiteral(" ,") +
                 QString::number(shamsi.month) + QStringLiteral(" ,") +
                 QStringLiteral("%1").arg(shamsi.year, 4, 10, QLatin1Char('0'));
    shamsiDate = shamsi;
    Q_EMIT changed();
}

OrvelDisplayLines MyMulwashalPageState::orvelDisplay() const
{
    if (orvelText.isEmpty())
        return {};
    // fullOrvelDay writes exactly two commas: era years, day, month names.
    const QStringList parts = LocalNum::convertEntoFaAr(orvelText, lang).split(u',');
    return {parts.value(1) + QStringLiteral(",  ") + parts.value(2), parts.value(0)};
}

QString MyMulwashalPageState::shamsiDisplay() const
{
    if (lang != LangCode::enUS || !shamsiDate)
        return LocalNum::convertEntoFaAr(shamsiText, lang);
    const QString weekday = QLocale(QLocale::English, QLocale::UnitedStates)
                                .dayName(shamsiDate->weekday(), QLocale::LongFormat);
    const QStringList parts = label.dateLabel; // Year, Month, Day
    return QStringLiteral("%1, %2 %3, %4 %5, %6 %7")
        .arg(weekday, parts.value(2), QString::number(shamsiDate->day), parts.value(1),
             QString::number(shamsiDate->month), parts.value(0),
             QStringLiteral("%1").arg(shamsiDate->year, 4, 10, QLatin1Char('0')));
}

int MyMulwashalPageState::periodEndHour(int hour)
{
    const int end = hour + 2;
    return end > 24 ? end - 24 : end;
}

std::optional<SecondTimeLine> MyMulwashalPageState::secondTimeLine() const
{
    if (atAfterIndex != 2 || !timeText)
        return std::nullopt;
    bool ok = false;
    const int hour = LocalNum::convertFatoEn(timeText->section(u':', 0, 0), lang).toInt(&ok);
    if (!ok || hour < 1 || hour > 24)
        return std::nullopt;
    const QString gap = QStringLiteral("  ");
    const QString end = u' ' + QString::number(periodEndHour(hour)) + QStringLiteral(":00  ");
    return SecondTimeLine{gap + label.birthTimeSelectorName.before + gap,
                          LocalNum::convertEntoFaAr(end, lang)};
}
