// SPDX-License-Identifier: GPL-3.0-or-later
// The text catalog and the digit conversion: texts are compared exactly, since blanks pad the
// drop-down items, line breaks split messages, and the English feast texts identify events;
// per-language entries give no value for any other code, never the English text.
#include "text/local_number.h"
#include "text/orvel_equivalent.h"

#include <QSet>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

using TextEntry = std::optional<QString> (*)(QStringView);
using ListEntry = std::optional<QStringList> (*)(QStringView);

// calendarTitle is a three-language text; it is looked up like the per-language entries.
std::optional<QString> calendarTitleFor(QStringView code)
{
    // Forwards to the lookup on the three-language text. Because it is a plain captureless
    // function, it converts to the TextEntry pointer type and can sit in kTextEntries beside the
    // catalog functions.
    return OrvelEqu::calendarTitle().lookup(code);
}

// Maps each entry name used in texts_data to the function under test. entryNamed searches it by
// exact name, and unknownCodesGiveNoValue calls every function in it. A text entry added here is
// therefore checked against all the bad codes without further rows, but it must be spelt exactly
// as in the data rows.
const QList<std::pair<QString, TextEntry>> kTextEntries = {
    {u"calendarTitle"_s, calendarTitleFor},
    {u"helpTitle"_s, OrvelEqu::helpTitle},
    {u"backBtn"_s, OrvelEqu::backBtn},
    {u"alertOk"_s, OrvelEqu::alertOk},
    {u"alertTtitle"_s, OrvelEqu::alertTtitle},
    {u"selectOccasion"_s, OrvelEqu::selectOccasion},
    {u"mulwashaTitle"_s, OrvelEqu::mulwashaTitle},
    {u"mulwashaMale"_s, OrvelEqu::mulwashaMale},
    {u"mulwashaFemale"_s, OrvelEqu::mulwashaFemale},
    {u"findBut"_s, OrvelEqu::findBut},
    {u"birthLabel"_s, OrvelEqu::birthLabel},
    {u"motherLabel"_s, OrvelEqu::motherLabel},
    {u"timeLabel"_s, OrvelEqu::timeLabel},
    {u"mulwashalError"_s, OrvelEqu::mulwashalError},
    {u"donotUseMelvash"_s, OrvelEqu::donotUseMelvash},
};

// Plays the same role for the list-valued entries: it serves lists_data by name, and
// unknownCodesGiveNoValue walks it whole.
const QList<std::pair<QString, ListEntry>> kListEntries = {
    {u"dateLabel"_s, OrvelEqu::dateLabel},
    {u"chooseYear"_s, OrvelEqu::chooseYear},
    {u"yearLabel"_s, OrvelEqu::yearLabel},
    {u"convertDate"_s, OrvelEqu::convertDate},
    {u"convertDateLabel"_s, OrvelEqu::convertDateLabel},
    {u"selectCalendar"_s, OrvelEqu::selectCalendar},
    {u"calendarDisplay"_s, OrvelEqu::calendarDisplay},
    {u"orvelYearEvents"_s, OrvelEqu::orvelYearEvents},
    {u"orvelYearEventsLable"_s, OrvelEqu::orvelYearEventsLable},
    {u"boyGirl"_s, OrvelEqu::boyGirl},
};

// Does a linear search by exact, case-sensitive name and returns the first match. A name missing
// from the table is a mistake in the test data itself, so the run is stopped instead of handing
// back a null function pointer that the caller would then call.
template <typename Fn>
Fn entryNamed(const QList<std::pair<QString, Fn>>& entries, const QString& name)
{
    for (const auto& [entryName, fn] : entries) {
        if (entryName == name)
            return fn;
    }
    // qFatal does not return, so control never falls off the end of this non-void function.
    qFatal("unknown catalog entry in the test table");
}

// Returns true only when the text holds at least one digit and every digit lies in U+06F0..U+06F9,
// the Persian digit block. QChar::isDigit also accepts ASCII and Arabic-Indic digits. So "۶:۰۰"
// passes, "6:00" fails at '6' (U+0036), "٦:٠٠" fails at U+0666, and a text without digits fails.
bool onlyPersianDigits(const QString& text)
{
    // Starts false so that an empty or digit-free text cannot pass without checking anything.
    bool any = false;
    for (const QChar c : text) {
        if (c.isDigit()) {
            if (c.unicode() < 0x06F0 || c.unicode() > 0x06F9)
                return false;
            any = true;
        }
    }
    return any;
}

} // namespace

// Each private slot is one QTest test function. A slot named X_data fills a table whose rows QTest
// feeds to slot X one at a time, and QFETCH reads the current row's columns by name and type.
class TestCatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Holds three rows per text entry, one for each accepted code: en_US, fa_IR and ar. Expected
    // texts keep their leading, trailing and doubled inner blanks, because the comparison in texts
    // is exact.
    void texts_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        // clang-format off
        QTest::newRow("calendarTitle en_US") << u"calendarTitle"_s << u"en_US"_s << u"  Orvel Calendar"_s;
        QTest::newRow("calendarTitle fa_IR") << u"calendarTitle"_s << u"fa_IR"_s << u"  تقویم  اورفل"_s;
        QTest::newRow("calendarTitle ar") << u"calendarTitle"_s << u"ar"_s << u" التقويم الاورفل "_s;
        QTest::newRow("helpTitle en_US") << u"helpTitle"_s << u"en_US"_s << u"Help"_s;
        QTest::newRow("helpTitle fa_IR") << u"helpTitle"_s << u"fa_IR"_s << u" راهنما  "_s;
        QTest::newRow("helpTitle ar") << u"helpTitle"_s << u"ar"_s << u" مساعدة  "_s;
        QTest::newRow("backBtn en_US") << u"backBtn"_s << u"en_US"_s << u"<< Back to Calendar"_s;
        QTest::newRow("backBtn fa_IR") << u"backBtn"_s << u"fa_IR"_s << u"<< بازگشت به تقویم"_s;
        QTest::newRow("backBtn ar") << u"backBtn"_s << u"ar"_s << u"<< العودة إلى التقويم"_s;
        QTest::newRow("alertOk en_US") << u"alertOk"_s << u"en_US"_s << u"OK"_s;
        QTest::newRow("alertOk fa_IR") << u"alertOk"_s << u"fa_IR"_s << u"تائید"_s;
        QTest::newRow("alertOk ar") << u"alertOk"_s << u"ar"_s << u"موافق"_s;
        QTest::newRow("alertTtitle en_US") << u"alertTtitle"_s << u"en_US"_s << u" Error!!   Please correct the date "_s;
        QTest::newRow("alertTtitle fa_IR") << u"alertTtitle"_s << u"fa_IR"_s << u"  خطا!!    لطفا تاریخ را اصلاح نمائید "_s;
        QTest::newRow("alertTtitle ar") << u"alertTtitle"_s << u"ar"_s << u" خطأ!!   يرجى تصحيح التاريخ"_s;
        QTest::newRow("selectOccasion en_US") << u"selectOccasion"_s << u"en_US"_s << u" And Select an occasion "_s;
        QTest::newRow("selectOccasion fa_IR") << u"selectOccasion"_s << u"fa_IR"_s << u" و دوباره یک مناسبت انتخاب کنید  "_s;
        QTest::newRow("selectOccasion ar") << u"selectOccasion"_s << u"ar"_s << u" واختر مناسبة مرة أخرى  "_s;
        QTest::newRow("mulwashaTitle en_US") << u"mulwashaTitle"_s << u"en_US"_s << u"Melvashe"_s;
        QTest::newRow("mulwashaTitle fa_IR") << u"mulwashaTitle"_s << u"fa_IR"_s << u" ملواشه  "_s;
        QTest::newRow("mulwashaTitle ar") << u"mulwashaTitle"_s << u"ar"_s << u" ملواشه  "_s;
        QTest::newRow("mulwashaMale en_US") << u"mulwashaMale"_s << u"en_US"_s << u"Male"_s;
        QTest::newRow("mulwashaMale fa_IR") << u"mulwashaMale"_s << u"fa_IR"_s << u"مذکر"_s;
        QTest::newRow("mulwashaMale ar") << u"mulwashaMale"_s << u"ar"_s << u"الذکر"_s;
        QTest::newRow("mulwashaFemale en_US") << u"mulwashaFemale"_s << u"en_US"_s << u"Female"_s;
        QTest::newRow("mulwashaFemale fa_IR") << u"mulwashaFemale"_s << u"fa_IR"_s << u"مونث"_s;
        QTest::newRow("mulwashaFemale ar") << u"mulwashaFemale"_s << u"ar"_s << u"انثی"_s;
        QTest::newRow("findBut en_US") << u"findBut"_s << u"en_US"_s << u"  Find Melvashe  "_s;
        QTest::newRow("findBut fa_IR") << u"findBut"_s << u"fa_IR"_s << u"   پیدا کردن ملواشه  "_s;
        QTest::newRow("findBut ar") << u"findBut"_s << u"ar"_s << u"   اكتشف ملواشه   "_s;
        QTest::newRow("birthLabel en_US") << u"birthLabel"_s << u"en_US"_s << u" Birth Month "_s;
        QTest::newRow("birthLabel fa_IR") << u"birthLabel"_s << u"fa_IR"_s << u"    ماه تولد "_s;
        QTest::newRow("birthLabel ar") << u"birthLabel"_s << u"ar"_s << u"شهر المیلاد "_s;
        QTest::newRow("motherLabel en_US") << u"motherLabel"_s << u"en_US"_s << u" Mother's Melvashe "_s;
        QTest::newRow("motherLabel fa_IR") << u"motherLabel"_s << u"fa_IR"_s << u"ملواشه مادر  "_s;
        QTest::newRow("motherLabel ar") << u"motherLabel"_s << u"ar"_s << u"  ملواشة الام  "_s;
        QTest::newRow("timeLabel en_US") << u"timeLabel"_s << u"en_US"_s << u" Birth Time "_s;
        QTest::newRow("timeLabel fa_IR") << u"timeLabel"_s << u"fa_IR"_s << u"  ساعت تولد  "_s;
        QTest::newRow("timeLabel ar") << u"timeLabel"_s << u"ar"_s << u"الساعة المیلاد"_s;
        QTest::newRow("mulwashalError en_US") << u"mulwashalError"_s << u"en_US"_s << u"Error!!   Please select the Mother's Melvashe, Birth Month and Time"_s;
        QTest::newRow("mulwashalError fa_IR") << u"mulwashalError"_s << u"fa_IR"_s << u"  خطا!!    لطفا ملواشه مادر، ماه و ساعت تولد را انتخاب کنید "_s;
        QTest::newRow("mulwashalError ar") << u"mulwashalError"_s << u"ar"_s << u"خطأ!!   يرجى تحديد ملواشة الام، الشهر و وساعة المیلاد"_s;
        QTest::newRow("donotUseMelvash en_US") << u"donotUseMelvash"_s << u"en_US"_s << u" If you are not familiar with the concepts of  \nMelvashe, please do not use this section!"_s;
        QTest::newRow("donotUseMelvash fa_IR") << u"donotUseMelvash"_s << u"fa_IR"_s << u"،اگر با مفاهیم ملواشه آشنا نمی باشید \n! لطفا از این قسمت استفاده نفرمایید"_s;
        QTest::newRow("donotUseMelvash ar") << u"donotUseMelvash"_s << u"ar"_s << u"،إذا لم تكن على دراية بمفاهيم الملوشة \n! فيرجى عدم استخدام هذا القسم "_s;
        // clang-format on
    }

    void texts()
    {
        QFETCH(QString, entry);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        // The function is picked by the row's entry column and called at once with the row's code.
        // A name absent from kTextEntries stops the run inside entryNamed.
        const std::optional<QString> got = entryNamed(kTextEntries, entry)(code);
        // Checked before the dereference below, because dereferencing an empty optional is
        // undefined. A missing value therefore fails this row cleanly.
        QVERIFY(got.has_value());
        // QString equality is exact, so a dropped padding blank or a moved line break fails here.
        QCOMPARE(*got, expected);
    }

    // Positional lists: the position fixes the meaning, so whole lists are compared.
    void lists_data()
    {
        // The expected column holds a whole QStringList, so both the items and their order are
        // part of each row.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("expected");
        // clang-format off
        QTest::newRow("dateLabel en_US") << u"dateLabel"_s << u"en_US"_s << QStringList{u"Year"_s, u"Month"_s, u"Day"_s};
        QTest::newRow("dateLabel fa_IR") << u"dateLabel"_s << u"fa_IR"_s << QStringList{u"سال"_s, u"ماه"_s, u"روز"_s};
        QTest::newRow("dateLabel ar") << u"dateLabel"_s << u"ar"_s << QStringList{u"عام"_s, u"شهر"_s, u"يوم"_s};
        // Positions 0 and 1 are Adam then Yahya in English, Yahya then Adam in Farsi and Arabic.
        QTest::newRow("yearLabel en_US") << u"yearLabel"_s << u"en_US"_s << QStringList{u"Adam"_s, u"Yahyaiee"_s, u"Gregorian"_s, u"Shamsi"_s};
        QTest::newRow("yearLabel fa_IR") << u"yearLabel"_s << u"fa_IR"_s << QStringList{u"ح یحیی"_s, u"ح آدم"_s, u"میلادی"_s, u"شمسی"_s};
        QTest::newRow("yearLabel ar") << u"yearLabel"_s << u"ar"_s << QStringList{u"ن یحیی"_s, u"ن آدم"_s, u"المیلادی"_s, u"الشمسية"_s};
        QTest::newRow("convertDate en_US") << u"convertDate"_s << u"en_US"_s << QStringList{u"Convert to Orvel Date"_s, u" If you do not know your birth month in Orvel  \n please convert your birth date here."_s};
        QTest::newRow("convertDate fa_IR") << u"convertDate"_s << u"fa_IR"_s << QStringList{u" تبدیل به تاریخ اورفل"_s, u"  اگر ماه تولد خود را در اورفل نمی دانید\n لطفا تاریخ تولد خود را اینجا تبدیل کنید  "_s};
        QTest::newRow("convertDate ar") << u"convertDate"_s << u"ar"_s << QStringList{u" تحويل إلى التاريخ اورفل   "_s, u"  إذا كنت لا تعرف شهر ميلادك في الاورفل  \n فيرجى تغيير تاريخ ميلادك هنا  "_s};
        QTest::newRow("convertDateLabel en_US") << u"convertDateLabel"_s << u"en_US"_s << QStringList{u" Orvel Date: "_s, u"Gregorian Date: "_s, u"Solar Date: "_s};
        QTest::newRow("convertDateLabel fa_IR") << u"convertDateLabel"_s << u"fa_IR"_s << QStringList{u"تاریخ اورفل: "_s, u"تاریخ میلادی: "_s, u" تاریخ شمسی:"_s};
        QTest::newRow("convertDateLabel ar") << u"convertDateLabel"_s << u"ar"_s << QStringList{u"التاريخ الاورفل: "_s, u"التاريخ المیلادی:"_s, u"التاريخ الشمسية:"_s};
        QTest::newRow("selectCalendar en_US") << u"selectCalendar"_s << u"en_US"_s << QStringList{u"  Select a Calendar to display"_s, u"  Gregorian"_s, u"  Orvel"_s, u"  Shamsi"_s, u"  None"_s};
        QTest::newRow("selectCalendar fa_IR") << u"selectCalendar"_s << u"fa_IR"_s << QStringList{u"  تقویمی را برای نمایش انتخاب کنید      "_s, u"  میلادی      "_s, u"  اورفل     "_s, u"  شمسی     "_s, u"  هیچکدام    "_s};
        QTest::newRow("selectCalendar ar") << u"selectCalendar"_s << u"ar"_s << QStringList{u"  حدد التقويم لعرضه  "_s, u"  المیلادی  "_s, u"   الاورفل  "_s, u"  الشمسية  "_s, u"  لا اختار  "_s};
        QTest::newRow("calendarDisplay en_US") << u"calendarDisplay"_s << u"en_US"_s << QStringList{u"Calendar Selection"_s, u"Please select the calendar in the order you wish to be displayed"_s, u"First display: "_s, u"Second display:"_s, u"Third display: "_s};
        QTest::newRow("calendarDisplay fa_IR") << u"calendarDisplay"_s << u"fa_IR"_s << QStringList{u"انتخاب تقویم"_s, u"لطفاً تقویم را به ترتیبی که می خواهید نمایش داده شود ، انتخاب کنید"_s, u": نمایش اول"_s, u": نمایش دوم"_s, u": نمایش سوم"_s};
        QTest::newRow("calendarDisplay ar") << u"calendarDisplay"_s << u"ar"_s << QStringList{u"اختيار التقويم"_s, u"يرجى تحديد التقويم بالترتيب الذي ترغب في عرضه"_s, u": العرض الاول"_s, u": العرض الثاني"_s, u": العرض الثالث"_s};
        QTest::newRow("orvelYearEvents en_US") << u"orvelYearEvents"_s << u"en_US"_s << QStringList{u"  Select an occasion"_s, u"  Religious Holy Days"_s, u"  First day of Orvelic Month"_s, u"  Minor Mbattal Day"_s, u"  Major Mbattal Day"_s};
        QTest::newRow("orvelYearEvents fa_IR") << u"orvelYearEvents"_s << u"fa_IR"_s << QStringList{u"  یک مناسبت دینی انتخاب کنید      "_s, u"  اعیاد و مناسبت های مذهبی      "_s, u"  اول ماه اورفل  "_s, u"  روز أمبطل سبک  "_s, u"  روز أمبطل سنگین  "_s};
        QTest::newRow("orvelYearEvents ar") << u"orvelYearEvents"_s << u"ar"_s << QStringList{u"  اختر مناسبة دینیه  "_s, u"  الأعياد والمناسبات الدينية  "_s, u"  رأس الشهر  "_s, u"  یوم مبطل خفیف  "_s, u"  یوم مبطل ثقیل  "_s};
        QTest::newRow("orvelYearEventsLable en_US") << u"orvelYearEventsLable"_s << u"en_US"_s << QStringList{u"Religious Occasion"_s, u" Display the religious occasions of the year "_s};
        QTest::newRow("orvelYearEventsLable fa_IR") << u"orvelYearEventsLable"_s << u"fa_IR"_s << QStringList{u"مناسبت های دینی"_s, u"  نمایش  مناسبت های دینی سال       "_s};
        QTest::newRow("orvelYearEventsLable ar") << u"orvelYearEventsLable"_s << u"ar"_s << QStringList{u"للمناسبات دینیه"_s, u"عرض للمناسبات الدينية العام "_s};
        QTest::newRow("boyGirl en_US") << u"boyGirl"_s << u"en_US"_s << QStringList{u"_Bar_"_s, u"_Path_"_s, u"Male Melvashe"_s, u"Female Melvashe"_s, u"Choose one:"_s};
        QTest::newRow("boyGirl fa_IR") << u"boyGirl"_s << u"fa_IR"_s << QStringList{u" بر "_s, u" پث"_s, u" ملواشه مذکر"_s, u"  ملواشه مونث"_s, u":یکی را انتخاب کن "_s};
        QTest::newRow("boyGirl ar") << u"boyGirl"_s << u"ar"_s << QStringList{u" بر "_s, u" پث"_s, u" ملواشه الذکر"_s, u" ملواشه انثی"_s, u":اختر واحدة"_s};
        // Two words on two lines each.
        QTest::newRow("chooseYear en_US") << u"chooseYear"_s << u"en_US"_s << QStringList{u"Gregorian\nDate"_s, u"Solar\nDate"_s};
        QTest::newRow("chooseYear fa_IR") << u"chooseYear"_s << u"fa_IR"_s << QStringList{u" تاریخ\nمیلادی"_s, u" تاریخ\nشمسی"_s};
        QTest::newRow("chooseYear ar") << u"chooseYear"_s << u"ar"_s << QStringList{u" التاریخ\nالمیلادی"_s, u" التاریخ\nالشمسية"_s};
        // clang-format on
    }

    void lists()
    {
        QFETCH(QString, entry);
        QFETCH(QString, code);
        QFETCH(QStringList, expected);
        // Uses the same lookup as texts, but against kListEntries, so a list entry name has to
        // appear in that table.
        const std::optional<QStringList> got = entryNamed(kListEntries, entry)(code);
        QVERIFY(got.has_value());
        // Comparing the sizes first makes a missing or extra item show up as two plain counts,
        // before the item-by-item comparison below.
        QCOMPARE(got->size(), expected.size());
        QCOMPARE(*got, expected);
    }

    // Holds one row per accepted code with the exact expected g and s texts. The en_US texts use
    // ASCII digits and the fa_IR and ar texts use Persian digits. Each text separates its three
    // lines with blank lines (\n\n).
    void alertConvertMsg_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("g");
        QTest::addColumn<QString>("s");
        // clang-format off
        QTest::newRow("en_US") << u"en_US"_s << u" Year format YYYY between 1921 to 2121. \n\nMonth formate MM between 1 to 12.\n\nDay formate DD between 1 to 31. "_s << u" Year format YYYY between 1300 to 1500. \n\nMonth formate MM between 1 to 12.\n\nDay formate DD between 1 to 31. "_s;
        QTest::newRow("fa_IR") << u"fa_IR"_s << u" سال بین ۱۹۲۱  تا ۲۱۲۱ انتخاب کنید \n\n ماه بین ۱ تا ۱۲ انتخاب کنید\n\n روز بین ۱ تا ۳۱ انتخاب کنید "_s << u" سال بین ۱۳۰۰ تا ۱۵۰۰ انتخاب کنید \n\n ماه بین ۱ تا ۱۲ انتخاب کنید\n\n روز بین ۱ تا ۳۱ انتخاب کنید "_s;
        QTest::newRow("ar") << u"ar"_s << u" اختر السنة بين ۱۹۲۱ و ۲۱۲۱ \n\n اختر الشهر بين ۱ و ۱۲ \n\n اختر اليوم بين ۱ و ۳۱ "_s << u" اختر السنة بين ۱۳۰۰ و ۱۵۰۰ \n\n اختر الشهر بين ۱ و ۱۲ \n\n اختر اليوم بين ۱ و ۳۱ "_s;
        // clang-format on
    }

    void alertConvertMsg()
    {
        QFETCH(QString, code);
        QFETCH(QString, g);
        QFETCH(QString, s);
        // Returns an AlertConvertMsg with fields g and s when the code is known. Both fields are
        // compared exactly below.
        const std::optional<AlertConvertMsg> msg = OrvelEqu::alertConvertMsg(code);
        QVERIFY(msg.has_value());
        QCOMPARE(msg->g, g);
        QCOMPARE(msg->s, s);
        // The Farsi and Arabic rules both write their numbers with Persian digits.
        if (code != u"en_US") {
            // This check also guards the expected strings. If a row were edited to hold ASCII or
            // Arabic-Indic digits on both sides, the exact comparison alone would still pass, but
            // this check would fail.
            QVERIFY(onlyPersianDigits(msg->g));
            QVERIFY(onlyPersianDigits(msg->s));
        }
    }

    // Codes that are not exactly one of the three give no value from any per-language entry.
    void unknownCodesGiveNoValue_data()
    {
        // Each row is a near miss of an accepted code: a bare language (en, fa), another letter
        // case (EN_US, en_us, AR), a hyphen instead of the underscore, a region added to ar, a
        // trailing blank, and the empty string. Matching is exact, so none of them may fall back
        // to a related code.
        QTest::addColumn<QString>("code");
        QTest::newRow("en") << u"en"_s;
        QTest::newRow("fa") << u"fa"_s;
        QTest::newRow("EN_US") << u"EN_US"_s;
        QTest::newRow("en_us") << u"en_us"_s;
        QTest::newRow("fa-IR") << u"fa-IR"_s;
        QTest::newRow("AR") << u"AR"_s;
        QTest::newRow("ar_IQ") << u"ar_IQ"_s;
        QTest::newRow("trailing blank") << u"en_US "_s;
        // A default-constructed QString is null as well as empty. The lookups take QStringView,
        // into which it converts as an empty view.
        QTest::newRow("empty") << QString();
    }

    void unknownCodesGiveNoValue()
    {
        QFETCH(QString, code);
        // Both tables are walked whole, and the entry name is passed as the failure message. The
        // failing entry is named in the output even though all the checks share one row.
        for (const auto& [name, entry] : kTextEntries)
            QVERIFY2(!entry(code).has_value(), qPrintable(name));
        for (const auto& [name, entry] : kListEntries)
            QVERIFY2(!entry(code).has_value(), qPrintable(name));
        // The remaining calls cover per-language lookups outside the two tables: the alert
        // message, the alignment, and the lookup method of LangText. That method is reached
        // through a special-day record, a scrolling text and the yahya feast text.
        QVERIFY(!OrvelEqu::alertConvertMsg(code).has_value());
        QVERIFY(!OrvelEqu::myAlignment(code).has_value());
        QVERIFY(!OrvelEqu::orvelLightMbattal().record.lookup(code).has_value());
        QVERIFY(!OrvelEqu::scrollingText().next.lookup(code).has_value());
        QVERIFY(!OrvelEqu::feastText(u"yahya")->lookup(code).has_value());
    }

    // Rows are built from a small table and named by index with addRow, giving rows "0", "1" and
    // "2". Index 0 gives the English menu items. Indexes 1 and 2 give the Farsi and Arabic items,
    // whose leading blanks differ from item to item and are compared as written.
    void menuDrop_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("expected");
        const QList<std::pair<int, QStringList>> rows = {
            {0,
             QStringList{u"Melvashe"_s, u"Religious Occasions"_s, u"Choose Calendar"_s, u"Help"_s}},
            {1, QStringList{u"              ملواشه"_s, u"مناسبت های دینی"_s,
                            u"       انتخاب تقویم"_s, u"                راهنما"_s}},
            {2, QStringList{u"        ملواشه"_s, u"مناسبات دینیه"_s, u"   اختر التقويم"_s,
                            u"        مساعدة"_s}},
        };
        for (const auto& [index, items] : rows)
            QTest::addRow("%d", index) << index << items;
    }

    void menuDrop()
    {
        QFETCH(int, index);
        QFETCH(QStringList, expected);
        // menuDrop returns a plain QStringList for an index rather than an optional, so only the
        // three shown indexes are checked.
        QCOMPARE(OrvelEqu::menuDrop(index), expected);
    }

    // The twelve month rows pair each full English month name with its expected Arabic text, outer
    // blanks included. The loop below then adds the rows that must give no value.
    void changeMonthFormate_data()
    {
        QTest::addColumn<QString>("name");
        // An empty optional in this column marks a row where changeMonthFormate must give no
        // value.
        QTest::addColumn<std::optional<QString>>("arabic");
        // clang-format off
        QTest::newRow("January") << u"January"_s << std::optional<QString>(u" كانون الثاني"_s);
        QTest::newRow("July") << u"July"_s << std::optional<QString>(u"تموز "_s);
        QTest::newRow("February") << u"February"_s << std::optional<QString>(u"شباط "_s);
        QTest::newRow("August") << u"August"_s << std::optional<QString>(u"آب "_s);
        QTest::newRow("March") << u"March"_s << std::optional<QString>(u" آذار "_s);
        QTest::newRow("September") << u"September"_s << std::optional<QString>(u"أيلول "_s);
        QTest::newRow("April") << u"April"_s << std::optional<QString>(u"نيسان "_s);
        QTest::newRow("October") << u"October"_s << std::optional<QString>(u"تشرين الأول "_s);
        QTest::newRow("May") << u"May"_s << std::optional<QString>(u"أيار "_s);
        QTest::newRow("November") << u"November"_s << std::optional<QString>(u"تشرين الثاني "_s);
        QTest::newRow("June") << u"June"_s << std::optional<QString>(u"حزيران "_s);
        QTest::newRow("December") << u"December"_s << std::optional<QString>(u"كانون الأول "_s);
        // clang-format on
        // Only the full English names, exactly as the date formatter writes them.
        for (const QString& other : {u"Jan"_s, u"january"_s, u"JANUARY"_s, u" January"_s,
                                     u"January "_s, u"Farvardin"_s, QString()})
            QTest::newRow(qPrintable(u"no value for '"_s + other + u'\''))
                << other << std::optional<QString>();
    }

    void changeMonthFormate()
    {
        QFETCH(QString, name);
        QFETCH(std::optional<QString>, arabic);
        const std::optional<QString> got = OrvelEqu::changeMonthFormate(name);
        // Presence is compared first, so an unexpected value or an unexpected absence fails here.
        // The dereference below only runs when a value is both expected and present.
        QCOMPARE(got.has_value(), arabic.has_value());
        if (arabic)
            QCOMPARE(*got, *arabic);
    }

    // Months 1 to 12 map to names.at(month - 1). For example, jalaliMonth(1) is "Farvardin" and
    // jalaliMonth(12) is "Esfand". Only this range is exercised.
    void jalaliMonth()
    {
        const QStringList names = QStringList{
            u"Farvardin"_s, u"Ordibehesht"_s, u"Khordad"_s, u"Tir"_s, u"Mordad"_s, u"Shahrivar"_s,
            u"Mehr"_s,      u"Aban"_s,        u"Azar"_s,    u"Dey"_s, u"Bahman"_s, u"Esfand"_s};
        for (int month = 1; month <= 12; ++month)
            QCOMPARE(OrvelEqu::jalaliMonth(month), names.at(month - 1));
    }

    void orvelMonthNames()
    {
        // Both lists hold 13 names in the same order, ending with Panja. The English "Embra "
        // keeps its trailing blank, while the matching Farsi item has none. Exact comparison holds
        // both as written.
        QCOMPARE(OrvelEqu::orvelMonthNameEn(),
                 QStringList({u"Sartana"_s, u"Aria"_s, u"Shombolta"_s, u"Qaina"_s, u"Arqawa"_s,
                              u"Hatia"_s, u"Gadia"_s, u"Daula"_s, u"Nuna"_s, u"Embra "_s,
                              u"Taura"_s, u"Ṣelmi"_s, u"Panja"_s}));
        QCOMPARE(OrvelEqu::orvelMonthNameFa(),
                 QStringList({u"سرطانا"_s, u"آریا"_s, u"شمبلتا"_s, u"قینا"_s, u"ارقوا"_s, u"هطیا"_s,
                              u"گدیا"_s, u"دولا"_s, u"نونا"_s, u"امبرا"_s, u"تورا"_s, u"صلمی"_s,
                              u"پنجه"_s}));
    }

    // "Ṣelmi" is written with the precomposed letter U+1E62, not S and a combining dot below,
    // in the Orvel month list and in the birth-month list alike.
    void selmiIsPrecomposed()
    {
        // Index 11 is Ṣelmi in orvelMonthNameEn, right after Taura. Index 2 is Ṣelmi in
        // birthMonthNameEn, which starts Embra, Taura, Ṣelmi.
        for (const QString& selmi :
             {OrvelEqu::orvelMonthNameEn().at(11), OrvelEqu::birthMonthNameEn().at(2)}) {
            // Five UTF-16 units: one for U+1E62 and four for "elmi". The decomposed spelling, S
            // followed by U+0323, would give six and fail here.
            QCOMPARE(selmi.size(), 5);
            QCOMPARE(selmi.at(0).unicode(), char16_t(0x1E62));
            QCOMPARE(selmi.mid(1), u"elmi"_s);
        }
    }

    // orvelFeast yields FeastEntry values whose keys are checked as one ordered list. Each value
    // is a variant holding either one LangText or a QList<LangText> with one text per day.
    void feastKeysAndShapes()
    {
        const QList<FeastEntry> feasts = OrvelEqu::orvelFeast();
        QStringList keys;
        for (const FeastEntry& feast : feasts)
            keys << feast.key;
        QCOMPARE(keys, QStringList({u"banja"_s, u"yahya"_s, u"kenshi"_s, u"eidBig"_s, u"kersa"_s,
                                    u"shoshian"_s, u"alfil"_s, u"eidSmall"_s, u"ashoreh"_s}));
        for (const FeastEntry& feast : feasts) {
            // get_if gives null when the value holds a single LangText. The -1 then makes the size
            // comparison fail with a number instead of a null dereference.
            const auto* days = std::get_if<QList<LangText>>(&feast.value);
            // banja must hold five day texts and shoshian two. Every other key must hold a single
            // text, and the key is the failure message.
            if (feast.key == u"banja")
                QCOMPARE(days ? days->size() : -1, 5);
            else if (feast.key == u"shoshian")
                QCOMPARE(days ? days->size() : -1, 2);
            else
                QVERIFY2(std::holds_alternative<LangText>(feast.value), qPrintable(feast.key));
        }
    }

    // Position selects the day for the multi-day feasts (banja 0 to 4, shoshian 0 and 1) and is 0
    // for the single-text ones. Each row gives all three language texts exactly.
    void feastTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("fa");
        QTest::addColumn<QString>("ar");
        // clang-format off
        QTest::newRow("banja 0") << u"banja"_s << 0 << u"Parwanaiia (Panja) Feast - Day 1"_s << u" پروانایا (پنجه) روز اول "_s << u"بروانایا (البنجه) یوم اول "_s;
        QTest::newRow("banja 1") << u"banja"_s << 1 << u"Parwanaiia (Panja) Feast - Day 2"_s << u" پروانایا (پنجه) روز دوم "_s << u"بروانایا (البنجه) یوم ثانی "_s;
        QTest::newRow("banja 2") << u"banja"_s << 2 << u"Parwanaiia (Panja) Feast - Day 3"_s << u" پروانایا (پنجه) روز سوم "_s << u"بروانایا (البنجه) یوم ثالث "_s;
        QTest::newRow("banja 3") << u"banja"_s << 3 << u"Parwanaiia (Panja) Feast - Day 4"_s << u" پروانایا (پنجه) روز چهارم "_s << u"بروانایا (البنجه) یوم الرابع "_s;
        QTest::newRow("banja 4") << u"banja"_s << 4 << u"Parwanaiia (Panja) Feast - Day 5"_s << u" پروانایا (پنجه) روز پنجم "_s << u"بروانایا (البنجه) یوم الخامس "_s;
        QTest::newRow("yahya 0") << u"yahya"_s << 0 << u"Dehva ed Daima feast (Birth of John the Baptist)"_s << u" (دهوا اد دیما (میلاد حضرت یحیی  "_s << u" (دهوا اد دیما (میلاد نبی یحیی  "_s;
        QTest::newRow("kenshi 0") << u"kenshi"_s << 0 << u"Kenshi-u-Zehli feast - Beginning of Kersa"_s << u" کنشو زهلی - شروع كراصا  "_s << u" کنشو زهلی - بداية كراصا  "_s;
        QTest::newRow("eidBig 0") << u"eidBig"_s << 0 << u"Dehva Raba feast (The Great feast) - Second day of Kersa"_s << u" دهوا ربا (عید بزرگ) - روز دوم كراصا   "_s << u"دهوا ربا (عید الکبیر) -  كراصا یوم ثانی "_s;
        QTest::newRow("kersa 0") << u"kersa"_s << 0 << u"Dehva Raba feast - End of Kersa"_s << u" دهوا ربا - پایان کراصا "_s << u"دهوا ربا - یوم الطلعه "_s;
        QTest::newRow("shoshian 0") << u"shoshian"_s << 0 << u"Dehva Sheshian feast - Day 1"_s << u" عید شیشیان - روز اول  "_s << u" عید شیشیان - یوم اول  "_s;
        QTest::newRow("shoshian 1") << u"shoshian"_s << 1 << u"Dehva Sheshian feast - Day 2"_s << u" عید شیشیان - روز دوم "_s << u" عید شیشیان - یوم ثانی "_s;
        QTest::newRow("alfil 0") << u"alfil"_s << 0 << u"The Fel festival"_s << u"جشن فل  "_s << u"احتفال فل  "_s;
        QTest::newRow("eidSmall 0") << u"eidSmall"_s << 0 << u"The Dehva Honina feast (The small feast) "_s << u"(عید کوچک ) دهوا حنینا "_s << u" (العید الصغیر ) دهوا حنینا "_s;
        QTest::newRow("ashoreh 0") << u"ashoreh"_s << 0 << u"The Ashorieh day (AbulHeris)"_s << u"(عاشوریه (ابوالهریس "_s << u"(عاشوریه (ابوالهریس "_s;
        // clang-format on
    }

    void feastTexts()
    {
        QFETCH(QString, key);
        QFETCH(int, position);
        QFETCH(QString, en);
        QFETCH(QString, fa);
        QFETCH(QString, ar);
        // Returns the LangText for the key and position, or no value. Its three fields are
        // compared directly, with no language-code lookup involved.
        const std::optional<LangText> text = OrvelEqu::feastText(key, position);
        QVERIFY(text.has_value());
        QCOMPARE(text->enUS, en);
        QCOMPARE(text->faIR, fa);
        QCOMPARE(text->ar, ar);
    }

    // These rows sit just outside what feastTexts_data accepts: one past the last day, -1,
    // position 1 of a single-text feast, a key in another case, panja (a field name of
    // scrollingText, not a feast key) and the empty key. Each must give no value rather than clamp
    // or fall back.
    void feastTextOutsideItsDays_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("position");
        // banja has days 0 to 4, so 5 is the first position past its end.
        QTest::newRow("banja day 6") << u"banja"_s << 5;
        QTest::newRow("banja -1") << u"banja"_s << -1;
        QTest::newRow("shoshian day 3") << u"shoshian"_s << 2;
        // A single-text feast accepts only position 0.
        QTest::newRow("one-day feast, day 2") << u"yahya"_s << 1;
        QTest::newRow("one-day feast, -1") << u"eidSmall"_s << -1;
        QTest::newRow("key in other case") << u"Banja"_s << 0;
        QTest::newRow("ticker key") << u"panja"_s << 0;
        QTest::newRow("empty key") << QString() << 0;
    }

    void feastTextOutsideItsDays()
    {
        QFETCH(QString, key);
        QFETCH(int, position);
        QVERIFY(!OrvelEqu::feastText(key, position).has_value());
    }

    // Documents are found by the trimmed English text, so no two events may share one; the
    // trailing blank of the small feast is what such a lookup removes.
    void englishTextsIdentifyEvents()
    {
        // Counts every English text added and, separately, the set of distinct trimmed ones. Equal
        // sizes mean no two events share a text once outer blanks are removed.
        QSet<QString> seen;
        int count = 0;
        // Trims before inserting, because two texts that differ only in outer blanks would find
        // the same document and must count as one here.
        const auto add = [&](const LangText& text) {
            seen.insert(text.enUS.trimmed());
            ++count;
        };
        for (const FeastEntry& feast : OrvelEqu::orvelFeast()) {
            // A feast holds one text or a list of day texts. Each day of a multi-day feast counts
            // as its own event.
            if (const auto* single = std::get_if<LangText>(&feast.value))
                add(*single);
            else
                for (const LangText& day : std::get<QList<LangText>>(feast.value))
                    add(day);
        }
        // The two Mbattal records share the same identification and must not match any feast text.
        // orvelFirstMonth and orvelFeastName are not part of this set.
        add(OrvelEqu::orvelLightMbattal().record);
        add(OrvelEqu::orvelHeavyMbattal().record);
        // 16 = 5 banja days + 2 shoshian days + 7 single-text feasts + 2 Mbattal records. Adding
        // or removing a feast, day or record changes this number.
        QCOMPARE(count, 16);
        QCOMPARE(seen.size(), count);
        // The -> relies on eidSmall having a text, which feastTexts_data also requires. Its
        // trailing blank must vanish under trimming to give the title used for lookup.
        const QString small = OrvelEqu::feastText(u"eidSmall")->enUS;
        QVERIFY(small.endsWith(u' '));
        QCOMPARE(small.trimmed(), u"The Dehva Honina feast (The small feast)"_s);
    }

    // Each row carries a LangText already fetched from the catalog, so the catalog is called while
    // building the table and the test slot only compares fields.
    void specialDayLabels_data()
    {
        QTest::addColumn<LangText>("got");
        QTest::addColumn<QString>("en");
        QTest::addColumn<QString>("fa");
        QTest::addColumn<QString>("ar");
        // clang-format off
        QTest::newRow("orvelLightMbattal") << OrvelEqu::orvelLightMbattal().record << u" Minor Mbattal Day "_s << u" روز أمبطل سبک "_s << u" یوم مبطل خفیف "_s;
        QTest::newRow("orvelHeavyMbattal") << OrvelEqu::orvelHeavyMbattal().record << u" Major Mbattal Day "_s << u" روز أمبطل سنگین   "_s << u" یوم مبطل ثقیل "_s;
        QTest::newRow("orvelFirstMonth") << OrvelEqu::orvelFirstMonth().record << u" First day of Orvelic Month "_s << u" اول ماه اورفل  "_s << u" رأس الشهر "_s;
        QTest::newRow("orvelFeastName") << OrvelEqu::orvelFeastName().record << u" Religious Occasion "_s << u" مناسبت دینی "_s << u" مناسبه دینیه "_s;
        QTest::newRow("scrollingText panja") << OrvelEqu::scrollingText().panja << u"Panja (Parwanaiia) Feast"_s << u"پنجه (پروانایا)"_s << u"البنجه (بروانایا)"_s;
        QTest::newRow("scrollingText dehvaRaba") << OrvelEqu::scrollingText().dehvaRaba << u"Dehva Raba feast"_s << u"دهوا ربا - عید بزرگ"_s << u"دهوا ربا - عید الکبیر"_s;
        QTest::newRow("scrollingText shushian") << OrvelEqu::scrollingText().shushian << u"The Shushian feast"_s << u"عید شوشیان"_s << u"عید شوشیان"_s;
        QTest::newRow("scrollingText next") << OrvelEqu::scrollingText().next << u"Next Month >>"_s << u"ماه آینده >>"_s << u"الشهر القادم >>"_s;
        // clang-format on
    }

    void specialDayLabels()
    {
        QFETCH(LangText, got);
        QFETCH(QString, en);
        QFETCH(QString, fa);
        QFETCH(QString, ar);
        QCOMPARE(got.enUS, en);
        QCOMPARE(got.faIR, fa);
        QCOMPARE(got.ar, ar);
    }

    // Expected alignments are stored as int, because Qt::Alignment is a QFlags value. English
    // aligns left, Farsi and Arabic align right, and all three are vertically centred.
    void alignment_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("alignment");
        QTest::newRow("en_US") << u"en_US"_s << int(Qt::AlignVCenter | Qt::AlignLeft);
        QTest::newRow("fa_IR") << u"fa_IR"_s << int(Qt::AlignVCenter | Qt::AlignRight);
        QTest::newRow("ar") << u"ar"_s << int(Qt::AlignVCenter | Qt::AlignRight);
    }

    void alignment()
    {
        QFETCH(QString, code);
        QFETCH(int, alignment);
        const std::optional<Qt::Alignment> got = OrvelEqu::myAlignment(code);
        QVERIFY(got.has_value());
        // Cast to int so both sides compare as the same plain type.
        QCOMPARE(int(*got), alignment);
    }

    // The Mulwasha rule computes with positions in these lists, so order and size are fixed.
    void mulwashaLists_data()
    {
        // size is the fixed count each list must have. It is checked against expected as well, so
        // an edit that drops an item from a row's expected list fails instead of silently changing
        // the count.
        QTest::addColumn<QStringList>("got");
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("expected");
        // clang-format off
        QTest::newRow("maleMulwashaEn") << OrvelEqu::maleMulwashaEn() << 13 << QStringList{u"Ram"_s, u"Yahana"_s, u"Zahron"_s, u"Yahya"_s, u"Bayan"_s, u"Sam"_s, u"Bahram"_s, u"Emhettem"_s, u"Emhettem Yahana"_s, u"Emhettem Zahrone"_s, u"Adam"_s, u"Adam Yahana"_s, u"Adam Zahrone"_s};
        QTest::newRow("maleMulwashaFa") << OrvelEqu::maleMulwashaFa() << 13 << QStringList{u"رام"_s, u"یهانا"_s, u"زهرُن"_s, u"یحیی"_s, u"بیان"_s, u"سام"_s, u"بهرم"_s, u"امهتم"_s, u" امهتم یهانا"_s, u"امهتم زهرُن"_s, u"آدم"_s, u"آدم یهانا"_s, u"آدم زهرُن"_s};
        QTest::newRow("femaleMulwashaEn") << OrvelEqu::femaleMulwashaEn() << 13 << QStringList{u"Hawa "_s, u"Sharat"_s, u"Yasman"_s, u"Modl-lal"_s, u"Anhar"_s, u"Mahnash"_s, u"Simet"_s, u"Hawa Simet"_s, u"Sharat Simet"_s, u"Mamani"_s, u"Hawa Mamani"_s, u"Maliha"_s, u"Narges"_s};
        QTest::newRow("femaleMulwashaFa") << OrvelEqu::femaleMulwashaFa() << 13 << QStringList{u"  هوا                     "_s, u"  شارت  "_s, u"  یاسمن  "_s, u"  مدلل  "_s, u"  انهر  "_s, u"  مهنش  "_s, u"  سیمت  "_s, u" هوا سیمت "_s, u"  شارت سیمت  "_s, u"  مامانی  "_s, u" هوا مامانی "_s, u"  ملیحه  "_s, u"  نرگس  "_s};
        // 17 = the 13 Orvel months with Panja split into its five days (12 + 5). This list starts
        // at Embra and places the Panja days between Shombolta and Qaina. Two items keep trailing
        // blanks.
        QTest::newRow("birthMonthNameEn") << OrvelEqu::birthMonthNameEn() << 17 << QStringList{u"Embra"_s, u"Taura"_s, u"Ṣelmi"_s, u"Sartana"_s, u"Aria"_s, u"Shombolta"_s, u"Panja Day 1    "_s, u"Panja Day 2"_s, u"Panja Day 3"_s, u"Panja Day 4"_s, u"Panja Day 5"_s, u"Qaina"_s, u"Arqawa"_s, u"Hatia"_s, u"Gadia"_s, u"Daula"_s, u"Nuna"_s};
        QTest::newRow("birthMonthNameFa") << OrvelEqu::birthMonthNameFa() << 17 << QStringList{u"  امبرا "_s, u"  تورا"_s, u"  صلمی"_s, u"  سرطانا"_s, u"  آریا"_s, u"  شمبلتا"_s, u"  پنجه روز اول"_s, u"  پنجه روز دوم"_s, u"  پنجه روز سوم"_s, u"  پنجه روز چهارم    "_s, u"  پنجه روز پنجم"_s, u"  قینا"_s, u"  ارقوا"_s, u"  هطیا"_s, u"  گدیا"_s, u"  دولا"_s, u"  نونا"_s};
        QTest::newRow("birthMonthNameAr") << OrvelEqu::birthMonthNameAr() << 17 << QStringList{u"  امبرا    "_s, u"  تورا"_s, u"  صلمی"_s, u"  سرطانا"_s, u"  آریا"_s, u"  شمبلتا"_s, u"  پنجه اليوم الأول"_s, u"  پنجه اليوم الثاني"_s, u"  پنجه اليوم الثالث"_s, u"  پنجه اليوم الرابع"_s, u"  پنجه اليوم الخامس"_s, u"  قینا"_s, u"  ارقوا"_s, u"  هطیا"_s, u"  گدیا"_s, u"  دولا"_s, u"  نونا"_s};
        // Twelve birth hours in two-hour steps from 6:00 through 24:00, then wrapping to 2:00 and
        // 4:00. The Farsi list below matches it position by position.
        QTest::newRow("birthTimeEn") << OrvelEqu::birthTimeEn() << 12 << QStringList{u"6:00"_s, u"8:00"_s, u"10:00"_s, u"12:00"_s, u"14:00"_s, u"16:00"_s, u"18:00"_s, u"20:00"_s, u"22:00"_s, u"24:00"_s, u"2:00"_s, u"4:00"_s};
        QTest::newRow("birthTimeFa") << OrvelEqu::birthTimeFa() << 12 << QStringList{u"۶:۰۰"_s, u"۸:۰۰"_s, u"۱۰:۰۰"_s, u"۱۲:۰۰"_s, u"۱۴:۰۰"_s, u"۱۶:۰۰"_s, u"۱۸:۰۰"_s, u"۲۰:۰۰"_s, u"۲۲:۰۰"_s, u"۲۴:۰۰"_s, u"۲:۰۰"_s, u"۴:۰۰"_s};
        // Each Talea list has a "----" placeholder at position 0, twelve entries at 1 to 12 and a
        // label at 13, for 14 items. Arguments 0, 1 and 2 give the English, Farsi and Arabic
        // lists.
        QTest::newRow("Talea(0)") << OrvelEqu::Talea(0) << 14 << QStringList{u"----"_s, u"Sheep"_s, u"bull"_s, u"Scales"_s, u"Crab"_s, u"Lion"_s, u"Wheat"_s, u"Bamboo"_s, u"Scorpio"_s, u"Horse"_s, u"Goat"_s, u"Camel"_s, u"Fish"_s, u"Talea: "_s};
        QTest::newRow("Talea(1)") << OrvelEqu::Talea(1) << 14 << QStringList{u"----"_s, u"گوسفند"_s, u"گاو نر"_s, u"ترازو"_s, u"خرچنگ"_s, u"شیر"_s, u"خوشه گندم"_s, u"نی"_s, u"عقرب"_s, u"اسب"_s, u"بز"_s, u"شتر"_s, u"ماهی"_s, u"طالع : "_s};
        QTest::newRow("Talea(2)") << OrvelEqu::Talea(2) << 14 << QStringList{u"----"_s, u"خروف"_s, u"الثور"_s, u"میزان"_s, u"سلطعون"_s, u"أسد"_s, u"سنبله"_s, u"گصبه"_s, u"العقرب"_s, u"حصان"_s, u"ماعز"_s, u"جمل"_s, u"سمك"_s, u"طالع : "_s};
        // clang-format on
    }

    void mulwashaLists()
    {
        QFETCH(QStringList, got);
        QFETCH(int, size);
        QFETCH(QStringList, expected);
        // Checks the row's own data before the catalog's list, so a miscounted expected list is
        // reported as such.
        QCOMPARE(expected.size(), size);
        QCOMPARE(got.size(), size);
        QCOMPARE(got, expected);
    }

    // BirthTimeSelector has an atAfter list of two texts and a before text. Both are compared
    // exactly, blanks included.
    void birthTimeSelectors_data()
    {
        QTest::addColumn<BirthTimeSelector>("got");
        QTest::addColumn<QStringList>("atAfter");
        QTest::addColumn<QString>("before");
        // clang-format off
        QTest::newRow("birthTimeSelectorEn") << OrvelEqu::birthTimeSelectorEn() << QStringList{u" at"_s, u" after "_s} << u" before  "_s;
        QTest::newRow("birthTimeSelectorFa") << OrvelEqu::birthTimeSelectorFa() << QStringList{u"راس ساعت   "_s, u"بعداز ساعت"_s} << u"  قبل از ساعت  "_s;
        QTest::newRow("birthTimeSelectorAr") << OrvelEqu::birthTimeSelectorAr() << QStringList{u"الساعة"_s, u"بعد الساعة"_s} << u"  قبل الساعة   "_s;
        // clang-format on
    }

    void birthTimeSelectors()
    {
        QFETCH(BirthTimeSelector, got);
        QFETCH(QStringList, atAfter);
        QFETCH(QString, before);
        QCOMPARE(got.atAfter, atAfter);
        QCOMPARE(got.before, before);
    }

    // The Farsi birth hours (also shown in Arabic) parse back to the English ones.
    void birthTimesParseBack()
    {
        // The Persian hours must be all Persian digits. Converting them back with either fa_IR or
        // ar must give the English hour at the same position, e.g. ۶:۰۰ back to 6:00.
        const QStringList english = OrvelEqu::birthTimeEn();
        const QStringList persian = OrvelEqu::birthTimeFa();
        QCOMPARE(persian.size(), english.size());
        for (qsizetype i = 0; i < persian.size(); ++i) {
            QVERIFY(onlyPersianDigits(persian.at(i)));
            QCOMPARE(LocalNum::convertFatoEn(persian.at(i), u"fa_IR"), english.at(i));
            QCOMPARE(LocalNum::convertFatoEn(persian.at(i), u"ar"), english.at(i));
            // Only fa_IR is checked in the forward direction, because with ar convertEntoFaAr
            // writes Arabic-Indic digits (see digits_data), which would not equal the Persian
            // list.
            QCOMPARE(LocalNum::convertEntoFaAr(english.at(i), u"fa_IR"), persian.at(i));
        }
    }

    // One table serves both conversion directions, and toLocal chooses the function. Converting to
    // local digits, only fa_IR and ar change anything. Converting back to ASCII, every code except
    // en_US converts, as the rows using fa and xx show.
    void digits_data()
    {
        QTest::addColumn<bool>("toLocal"); // convertEntoFaAr, else convertFatoEn
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");
        const QString time = u"6:00"_s;
        QTest::newRow("time to Persian") << true << time << u"fa_IR"_s << u"۶:۰۰"_s;
        // For ar, ASCII digits become Arabic-Indic digits (U+0660..U+0669), not the Persian ones
        // written for fa_IR.
        QTest::newRow("time to Arabic-Indic") << true << time << u"ar"_s << u"٦:٠٠"_s;
        QTest::newRow("time in English") << true << time << u"en_US"_s << time;
        QTest::newRow("unknown code unchanged") << true << time << u"fa"_s << time;
        QTest::newRow("date keeps its slashes")
            << true << u"1402/5/9"_s << u"fa_IR"_s << u"۱۴۰۲/۵/۹"_s;
        QTest::newRow("all ten to Persian")
            << true << u"0123456789"_s << u"fa_IR"_s << u"۰۱۲۳۴۵۶۷۸۹"_s;
        QTest::newRow("all ten to Arabic-Indic")
            << true << u"0123456789"_s << u"ar"_s << u"٠١٢٣٤٥٦٧٨٩"_s;
        QTest::newRow("letters and separators stay")
            << true << u"( 445394 Adam) (2027 Yahyaiee), 1, Daula ( دولا ) "_s << u"fa_IR"_s
            << u"( ۴۴۵۳۹۴ Adam) (۲۰۲۷ Yahyaiee), ۱, Daula ( دولا ) "_s;
        // Only ASCII digits are converted. The Persian digits already present are left alone, and
        // only the 7 becomes Arabic-Indic.
        QTest::newRow("Persian digits stay Persian in Arabic")
            << true << u"۶:۰۰ 7"_s << u"ar"_s << u"۶:۰۰ ٧"_s;
        // Empty input gives empty output in both directions.
        QTest::newRow("empty to local") << true << QString() << u"fa_IR"_s << QString();

        QTest::newRow("Persian back, Arabic code") << false << u"۶:۰۰"_s << u"ar"_s << time;
        QTest::newRow("Persian back, Farsi code") << false << u"۶:۰۰"_s << u"fa_IR"_s << time;
        QTest::newRow("Persian in English unchanged")
            << false << u"۶:۰۰"_s << u"en_US"_s << u"۶:۰۰"_s;
        // convertFatoEn maps Persian digits only, so Arabic-Indic digits pass through unchanged.
        // typedToAscii below handles both sets.
        QTest::newRow("Arabic-Indic left as is") << false << u"٦:٠٠"_s << u"fa_IR"_s << u"٦:٠٠"_s;
        QTest::newRow("all ten back") << false << u"۰۱۲۳۴۵۶۷۸۹"_s << u"fa_IR"_s << u"0123456789"_s;
        QTest::newRow("mixed text back")
            << false << u"بعداز ساعت ۱۲:۰۰ - 2"_s << u"ar"_s << u"بعداز ساعت 12:00 - 2"_s;
        // The back conversion converts for any code other than en_US, even an unknown one.
        // convertEntoFaAr, by contrast, leaves text unchanged for an unknown code such as fa.
        QTest::newRow("any code but English converts")
            << false << u"۲۴:۰۰"_s << u"xx"_s << u"24:00"_s;
        QTest::newRow("empty back") << false << QString() << u"ar"_s << QString();
    }

    void digits()
    {
        QFETCH(bool, toLocal);
        QFETCH(QString, text);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        const QString got =
            toLocal ? LocalNum::convertEntoFaAr(text, code) : LocalNum::convertFatoEn(text, code);
        QCOMPARE(got, expected);
    }

    // What a number field makes of typed digits: both eastern digit sets become ASCII in every
    // language (a Farsi keyboard types Persian digits, an Arabic one Arabic-Indic digits, and a
    // user may switch keyboards inside one number).
    void typedDigits_data()
    {
        // typedToAscii takes no language code. Each Persian or Arabic-Indic digit becomes the
        // matching ASCII digit and every other character is kept, e.g. 1۹٢4 becomes 1924.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Persian year") << u"۱۴۰۳"_s << u"1403"_s;
        QTest::newRow("Arabic-Indic year") << u"٢٠٢٤"_s << u"2024"_s;
        QTest::newRow("all ten Persian") << u"۰۱۲۳۴۵۶۷۸۹"_s << u"0123456789"_s;
        QTest::newRow("all ten Arabic-Indic") << u"٠١٢٣٤٥٦٧٨٩"_s << u"0123456789"_s;
        QTest::newRow("both sets and ASCII mixed") << u"1۹٢4"_s << u"1924"_s;
        // ASCII digits pass through as typed, including the leading zero, which stays because the
        // result is text and not a parsed number.
        QTest::newRow("ASCII unchanged") << u"0716"_s << u"0716"_s;
        // The code points on either side of both digit blocks are not digits.
        QTest::newRow("neighbours stay")
            << u"\u065F\u066A\u06EF\u06FA/"_s << u"\u065F\u066A\u06EF\u06FA/"_s;
        QTest::newRow("letters stay") << u"x۱y"_s << u"x1y"_s;
        QTest::newRow("empty") << QString() << QString();
    }
    void typedDigits()
    {
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QCOMPARE(LocalNum::typedToAscii(typed), expected);
    }
};

// QTEST_APPLESS_MAIN builds main() without creating an application object. These tests only call
// plain functions and need no event loop or widgets.
QTEST_APPLESS_MAIN(TestCatalog)
#include "tst_catalog.moc"
