// SPDX-License-Identifier: GPL-3.0-or-later
// The go-to-date rule: dates typed in the three calendars and digit scripts, the impossible
// ones, and those beyond the years the tables can show, each with its message.
#include "calendars/orvel_date.h"
#include "screens/go_to_date.h"
#include "text/lang_text.h"

#include <QTest>

// Registers CalendarId as a Qt metatype so the data table can hold it;
// QTest::addColumn<CalendarId> and QFETCH need this to store and read the value.
Q_DECLARE_METATYPE(CalendarId)

class TestGoToDate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row is a day, month and year as typed, plus a language code. A valid QDate is the
    // expected result. An invalid QDate means the row must be refused, with a refusal that starts
    // with the row's message.
    void parse_data()
    {
        QTest::addColumn<CalendarId>("calendar");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QDate>("date");      // invalid: refused
        QTest::addColumn<QString>("message"); // the start of the refusal's text
        const QString en = LangCode::enUS;
        // These prefixes are shared by the English rows. `none` is for days that cannot exist, and
        // `outside` is for dates beyond the tables. parse() checks only the prefix.
        const QString none = QStringLiteral("There is no such date.");
        const QString outside = QStringLiteral("This date is outside");
        // The texts arrive as UTF-8 C strings, so Persian and Arabic-Indic digits reach the parser
        // as their own characters.
        const auto row = [](const char* name, CalendarId c, const char* d, const char* m,
                            const char* y, const QString& code, QDate date, const QString& text) {
            QTest::newRow(name) << c << QString::fromUtf8(d) << QString::fromUtf8(m)
                                << QString::fromUtf8(y) << code << date << text;
        };
        row("Gregorian", CalendarId::Greg, "16", "7", "2024", en, QDate(2024, 7, 16), {});
        row("Gregorian 29 Feb of a leap year", CalendarId::Greg, "29", "02", "2024", en,
            QDate(2024, 2, 29), {});
        // 2023 is a common year, so its 29 February gets the same refusal as month 13.
        row("Gregorian 29 Feb of a common year", CalendarId::Greg, "29", "2", "2023", en, QDate(),
            none);
        row("Gregorian month 13", CalendarId::Greg, "1", "13", "2024", en, QDate(), none);
        // This is the same day as the first Gregorian row, typed in Persian digits. The fa_IR code
        // decides the language of any refusal, not which digits are read.
        row("Shamsi, Persian digits", CalendarId::Shamsi, "۲۶", "۴", "۱۴۰۳", LangCode::faIR,
            QDate(2024, 7, 16), {});
        // With fa_IR the refusal comes back in that language, so the expected prefix is the
        // language's own text rather than `none`.
        row("Shamsi 30 Esfand of a common year", CalendarId::Shamsi, "30", "12", "1402",
            LangCode::faIR, QDate(), QStringLiteral("چنین تاریخی وجود ندارد."));
        row("Shamsi 30 Esfand of a leap year", CalendarId::Shamsi, "30", "12", "1403", en,
            QDate(2025, 3, 20), {});
        row("Shamsi 31 Mehr", CalendarId::Shamsi, "31", "7", "1403", en, QDate(), none);
        row("Orvel, Arabic-Indic digits", CalendarId::Orvel, "١", "٥", "٢٠٢٧", LangCode::ar,
            QDate(2024, 7, 16), {});
        // Month 13 accepts day 5 but refuses day 6 in the next row, which pins the extra month's
        // length from both sides.
        row("Orvel fifth extra day", CalendarId::Orvel, "5", "13", "2027", en, QDate(2025, 3, 17),
            {});
        row("Orvel sixth extra day", CalendarId::Orvel, "6", "13", "2027", en, QDate(), none);
        row("Orvel day 31", CalendarId::Orvel, "31", "2", "2027", en, QDate(), none);
        row("Orvel month 14", CalendarId::Orvel, "1", "14", "2027", en, QDate(), none);
        row("Orvel before the range", CalendarId::Orvel, "13", "2", "600", en, QDate(), outside);
        // The month view reaches the range's first and last days, as orvelcal does.
        row("Gregorian the range's first day", CalendarId::Greg, "22", "3", "622", en,
            QDate(622, 3, 22), {});
        // The day just before the row above is refused as outside, which fixes the lower end of
        // the range to the exact day.
        row("Gregorian the day before the range", CalendarId::Greg, "21", "3", "622", en, QDate(),
            outside);
        row("Orvel far future", CalendarId::Orvel, "1", "1", "9999", en, QDate(), outside);
        row("Gregorian year 1", CalendarId::Greg, "1", "1", "1", en, QDate(), outside);
        // Year 1 and year 3800 lie on either side of the Gregorian range, so both are refused as
        // outside rather than with `none`.
        row("Gregorian beyond 3799", CalendarId::Greg, "1", "1", "3800", en, QDate(), outside);
        row("Shamsi year 0", CalendarId::Shamsi, "1", "1", "0", LangCode::ar, QDate(),
            QStringLiteral("هذا التاريخ خارج"));
        // The lunar calendar through the calendar interface (9 Muharram 1446 is 16 July 2024 by
        // the tabular rule; 1446 is a common year, 1445 a leap year).
        row("Hijri", CalendarId::Hijri, "9", "1", "1446", en, QDate(2024, 7, 16), {});
        row("Hijri, Persian digits", CalendarId::Hijri, "۹", "۱", "۱۴۴۶", LangCode::faIR,
            QDate(2024, 7, 16), {});
        row("Hijri 30 Dhu al-Hijjah of a leap year", CalendarId::Hijri, "30", "12", "1445", en,
            QDate(2024, 7, 7), {});
        row("Hijri 30 Dhu al-Hijjah of a common year", CalendarId::Hijri, "30", "12", "1446", en,
            QDate(), none);
        row("Hijri 30 Safar", CalendarId::Hijri, "30", "2", "1446", en, QDate(), none);
        row("Hijri month 13", CalendarId::Hijri, "1", "13", "1446", en, QDate(), none);
        // Hijri 1/1/1 gives 19 July 622, which is inside the range. Year 0, in the next row, is
        // outside.
        row("Hijri first day", CalendarId::Hijri, "1", "1", "1", en, QDate(622, 7, 19), {});
        row("Hijri year 0", CalendarId::Hijri, "1", "1", "0", en, QDate(), outside);
        row("Hijri beyond the range", CalendarId::Hijri, "1", "1", "3300", en, QDate(), outside);
        // The refusal names the years of the calendar the date was typed in.
        row("Gregorian years named", CalendarId::Greg, "1", "1", "3800", en, QDate(),
            QStringLiteral("This date is outside the years the calendar can show (622 to 3799)."));
        // The named years are in the typed calendar and in the language's digits. The whole
        // expected text must open the refusal.
        row("Shamsi years named", CalendarId::Shamsi, "1", "1", "3178", LangCode::faIR, QDate(),
            QStringLiteral(
                "این تاریخ بیرون از سال‌هایی است که تقویم "
                "نشان "
                "می‌دهد "
                "(۱ "
                "تا "
                "۳۱۷۷)."));
        row("Orvel years named", CalendarId::Orvel, "1", "1", "9999", LangCode::ar, QDate(),
            QStringLiteral("هذا التاريخ خارج السنوات "
                           "التي يعرضها التقويم (٦٢٣ إلى ٣٨٠٣)."));
        // Letters, an empty field, a sign and five digits all get the entry prompt instead of
        // `none` or `outside`. For example, "20245" is refused as input before any range check.
        row("letters", CalendarId::Greg, "x", "1", "2024", en, QDate(),
            QStringLiteral("Enter the day"));
        row("empty", CalendarId::Orvel, "", "1", "2027", LangCode::faIR, QDate(),
            QStringLiteral("روز، ماه و سال"));
        row("sign", CalendarId::Greg, "-1", "1", "2024", en, QDate(), QStringLiteral("Enter"));
        row("too many digits", CalendarId::Greg, "1", "1", "20245", en, QDate(),
            QStringLiteral("Enter"));
    }
    void parse()
    {
        QFETCH(CalendarId, calendar);
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, code);
        QFETCH(QDate, date);
        QFETCH(QString, message);
        const std::variant<QDate, QString> result =
            GoToDate::parse(calendar, day, month, year, code);
        // The refusal is taken first so that a valid-date row that was refused prints its refusal
        // through QVERIFY2.
        const QString refusal =
            std::holds_alternative<QString>(result) ? std::get<QString>(result) : QString();
        if (date.isValid()) {
            // This check comes before std::get, because std::get on the alternative that is not
            // held throws.
            QVERIFY2(std::holds_alternative<QDate>(result), qPrintable(refusal));
            QCOMPARE(std::get<QDate>(result), date);
        } else {
            QVERIFY(std::holds_alternative<QString>(result));
            // Only the prefix is compared, so a row can name just the start of a longer message.
            QVERIFY2(refusal.startsWith(message), qPrintable(refusal));
        }
    }

    // Every Orvel date of a sample of years across the range converts back to its own day.
    void orvelRoundTrip()
    {
        // There are three 800-day windows, near the start of the range, near 2024 and near its
        // end.
        for (const QDate start : {QDate(700, 1, 1), QDate(2024, 1, 1), QDate(3790, 1, 1)}) {
            // Stepping 7 days samples 115 dates per window, since 114 × 7 = 798 < 800.
            for (QDate d = start; d < start.addDays(800); d = d.addDays(7)) {
                const OrvelDateRecord o = OrvelDateBuilder::createOrvelDate(d);
                // The comparison is wrapped in std::optional, so a nullopt from fromOrvel fails
                // the comparison instead of being dereferenced.
                QCOMPARE(GoToDate::fromOrvel(o.day, o.month, o.yahyaYear), std::optional(d));
            }
        }
    }
};

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestGoToDate)
#include "tst_go_to_date.moc"
