// SPDX-License-Identifier: GPL-3.0-or-later
// The catalog's texts, exactly as the interface shows them (see orvel_equivalent.h).
#include "text/orvel_equivalent.h"

namespace {
// Every getter below that takes a language code goes through this helper, so the choice of entry
// for a code is made in PerLang::lookup alone. A getter builds its whole three-language table on
// each call and returns only what lookup gives back, std::nullopt included.
template <typename T> std::optional<T> pick(QStringView code, const PerLang<T>& values)
{
    return values.lookup(code);
}
} // namespace

// The texts below are kept one entry a line, as the catalog tables give them: breaking a long
// text over several literals would hide its blanks and make a letter-for-letter check harder.
// clang-format off

LangText OrvelEqu::calendarTitle()
{
    // Unlike the getters that take a code, the title comes back as a whole LangText and leaves the
    // choice of language to the caller. Its leading and inner double blanks are part of the stored
    // text.
    return {QStringLiteral("  Orvel Calendar"), QStringLiteral("  تقویم  اورفل"), QStringLiteral(" التقويم الاورفل ")};
}

// Each LangText here lists its texts English first, then Farsi, then Arabic. The PerLang tables
// below use the same order, and so do the indexes 0, 1 and 2 of menuDrop and Talea.
std::optional<QString> OrvelEqu::helpTitle(QStringView code)
{
    return pick(code, LangText{QStringLiteral("Help"), QStringLiteral(" راهنما  "), QStringLiteral(" مساعدة  ")});
}

std::optional<QString> OrvelEqu::backBtn(QStringView code)
{
    return pick(code, LangText{QStringLiteral("<< Back to Calendar"), QStringLiteral("<< بازگشت به تقویم"), QStringLiteral("<< العودة إلى التقويم")});
}

std::optional<QString> OrvelEqu::alertOk(QStringView code)
{
    return pick(code, LangText{QStringLiteral("OK"), QStringLiteral("تائید"), QStringLiteral("موافق")});
}

std::optional<QString> OrvelEqu::alertTtitle(QStringView code)
{
    return pick(code, LangText{QStringLiteral(" Error!!   Please correct the date "), QStringLiteral("  خطا!!    لطفا تاریخ را اصلاح نمائید "), QStringLiteral(" خطأ!!   يرجى تصحيح التاريخ")});
}

std::optional<QString> OrvelEqu::selectOccasion(QStringView code)
{
    return pick(code, LangText{QStringLiteral(" And Select an occasion "), QStringLiteral(" و دوباره یک مناسبت انتخاب کنید  "), QStringLiteral(" واختر مناسبة مرة أخرى  ")});
}

std::optional<QString> OrvelEqu::mulwashaTitle(QStringView code)
{
    // The Farsi and Arabic entries are the same string, blanks included, so a lookup for either
    // code gives identical text.
    return pick(code, LangText{QStringLiteral("Melvashe"), QStringLiteral(" ملواشه  "), QStringLiteral(" ملواشه  ")});
}

std::optional<QString> OrvelEqu::mulwashaMale(QStringView code)
{
    return pick(code, LangText{QStringLiteral("Male"), QStringLiteral("مذکر"), QStringLiteral("الذکر")});
}

std::optional<QString> OrvelEqu::mulwashaFemale(QStringView code)
{
    return pick(code, LangText{QStringLiteral("Female"), QStringLiteral("مونث"), QStringLiteral("انثی")});
}

std::optional<QString> OrvelEqu::findBut(QStringView code)
{
    return pick(code, LangText{QStringLiteral("  Find Melvashe  "), QStringLiteral("   پیدا کردن ملواشه  "), QStringLiteral("   اكتشف ملواشه   ")});
}

std::optional<QString> OrvelEqu::birthLabel(QStringView code)
{
    return pick(code, LangText{QStringLiteral(" Birth Month "), QStringLiteral("    ماه تولد "), QStringLiteral("شهر المیلاد ")});
}

std::optional<QString> OrvelEqu::motherLabel(QStringView code)
{
    return pick(code, LangText{QStringLiteral(" Mother's Melvashe "), QStringLiteral("ملواشه مادر  "), QStringLiteral("  ملواشة الام  ")});
}

std::optional<QString> OrvelEqu::timeLabel(QStringView code)
{
    return pick(code, LangText{QStringLiteral(" Birth Time "), QStringLiteral("  ساعت تولد  "), QStringLiteral("الساعة المیلاد")});
}

std::optional<QString> OrvelEqu::mulwashalError(QStringView code)
{
    return pick(code, LangText{QStringLiteral("Error!!   Please select the Mother's Melvashe, Birth Month and Time"), QStringLiteral("  خطا!!    لطفا ملواشه مادر، ماه و ساعت تولد را انتخاب کنید "), QStringLiteral("خطأ!!   يرجى تحديد ملواشة الام، الشهر و وساعة المیلاد")});
}

std::optional<QString> OrvelEqu::donotUseMelvash(QStringView code)
{
    // Each text holds an embedded \n, so it spans two lines. The Farsi and Arabic texts start with
    // the Arabic comma and start their second line with the exclamation mark. They are not among
    // the texts LogicalOrder::table rewrites, so LogicalOrder::of passes them through unchanged.
    return pick(code, LangText{QStringLiteral(" If you are not familiar with the concepts of  \nMelvashe, please do not use this section!"), QStringLiteral("،اگر با مفاهیم ملواشه آشنا نمی باشید \n! لطفا از این قسمت استفاده نفرمایید"), QStringLiteral("،إذا لم تكن على دراية بمفاهيم الملوشة \n! فيرجى عدم استخدام هذا القسم ")});
}

// Each language's AlertConvertMsg holds two texts: the first gives the Gregorian year range 1921
// to 2121, the second the solar range 1300 to 1500. The Farsi and Arabic texts write their digits
// as Extended Arabic-Indic digits, and all three separate the rules with blank lines (\n\n).
std::optional<AlertConvertMsg> OrvelEqu::alertConvertMsg(QStringView code)
{
    return pick(code, PerLang<AlertConvertMsg>{
        AlertConvertMsg{QStringLiteral(" Year format YYYY between 1921 to 2121. \n\nMonth formate MM between 1 to 12.\n\nDay formate DD between 1 to 31. "),
                        QStringLiteral(" Year format YYYY between 1300 to 1500. \n\nMonth formate MM between 1 to 12.\n\nDay formate DD between 1 to 31. ")},
        AlertConvertMsg{QStringLiteral(" سال بین ۱۹۲۱  تا ۲۱۲۱ انتخاب کنید \n\n ماه بین ۱ تا ۱۲ انتخاب کنید\n\n روز بین ۱ تا ۳۱ انتخاب کنید "),
                        QStringLiteral(" سال بین ۱۳۰۰ تا ۱۵۰۰ انتخاب کنید \n\n ماه بین ۱ تا ۱۲ انتخاب کنید\n\n روز بین ۱ تا ۳۱ انتخاب کنید ")},
        AlertConvertMsg{QStringLiteral(" اختر السنة بين ۱۹۲۱ و ۲۱۲۱ \n\n اختر الشهر بين ۱ و ۱۲ \n\n اختر اليوم بين ۱ و ۳۱ "),
                        QStringLiteral(" اختر السنة بين ۱۳۰۰ و ۱۵۰۰ \n\n اختر الشهر بين ۱ و ۱۲ \n\n اختر اليوم بين ۱ و ۳۱ ")},
    });
}

// The order is year, month, day in all three lists, so a position names the same field whatever
// the language.
std::optional<QStringList> OrvelEqu::dateLabel(QStringView code)
{
    return pick(code, PerLang<QStringList>{
        QStringList{QStringLiteral("Year"),
                    QStringLiteral("Month"),
                    QStringLiteral("Day")},
        QStringList{QStringLiteral("سال"),
                    QStringLiteral("ماه"),
                    QStringLiteral("روز")},
        QStringList{QStringLiteral("عام"),
                    QStringLiteral("شهر"),
                    QStringLiteral("يوم")},
    });
}

// There are two labels, Gregorian then solar, each broken over two lines by its embedded \n.
std::optional<QStringList> OrvelEqu::chooseYear(QStringView code)
{
    return pick(code, PerLang<QStringList>{
        QStringList{QStringLiteral("Gregorian\nDate"),
                    QStringLiteral("Solar\nDate")},
        QStringList{QStringLiteral(" تاریخ\nمیلادی"),
                    QStringLiteral(" تاریخ\nشمسی")},
        QStringList{QStringLiteral(" التاریخ\nالمیلادی"),
                    QStringLiteral(" التاریخ\nالشمسية")},
    });
}

// Each language has four labels; positions 2 and 3 are Gregorian and solar in all three lists.
std::optional<QStringList> OrvelEqu::yearLabel(QStringView code)
{
    return pick(code, PerLang<QStringList>{
        QStringList{QStringLiteral("Adam"),
                    QStringLiteral("Yahyaiee"),
                    QStringLiteral("Gregorian"),
                    QStringLiteral("Shamsi")},
        QStringList{QStringLiteral("ح یحیی"),
                    QStringLiteral("ح آدم"),
                    QStringLiteral("میلادی"),
                    QStringLiteral("شمسی")},
        QStringList{QStringLiteral("ن یحیی"),
                    QStringLiteral("ن آدم"),
                    QStringLiteral("المیلادی"),
                    QStringLiteral("الشمسية")},
    });
}

// Position 0 is the conversion action. Position 1 is a two-line hint (embedded \n) for a reader
// who does not know their Orvel birth month.
std::optional<QStringList> OrvelEqu::convertDate(QStringView code)
{
    return pick(code, PerLang<QStringList>{
        QStringList{QStringLiteral("Convert to Orvel Date"),
                    QStringLiteral(" If you do not know your birth month in Orvel  \n please convert your birth date here.")},
        QStringList{QStringLiteral(" تبدیل به تاریخ اورفل"),
                    QStringLiteral("  اگر ماه تولد خود را در اورفل نمی دانید\n لطفا تاریخ تولد خود را اینجا تبدیل کنید  ")},
        QStringList{QStringLiteral(" تحويل إلى التاريخ اورفل   "),
                    QStringLiteral("  إذا كنت لا تعرف شهر ميلادك في الاورفل  \n فيرجى تغيير تاريخ ميلادك هنا  ")},
    });
}

// The labels for a converted result come in the order Orvel, Gregorian, solar in every language.
std::optional<QStringList> OrvelEqu::convertDateLabel(QStringView code)
{
    return pick(code, PerLang<QStringList>{
        QStringList{QStringLiteral(" Orvel Date: "),
                    QStringLiteral("Gregorian Date: "),
                    QStringLiteral("Solar Date: ")},
        QStringList{QStringLiteral("تاریخ اورفل: "),
                    QStringLiteral("تاریخ میلادی: "),
                    QStringLiteral(" تاریخ شمسی:")},
        QStringList{QStringLiteral("التاريخ الاورفل: "),
                    QStringLiteral("التاريخ المیلادی:"),
                    QStringLiteral("التاريخ الشمسية:")},
    });
}

// Position 0 is the prompt. Positions 1 to 4 are the choices Gregorian, Orvel, Shamsi and none, in
// the same order in each language; the padding blanks are part of each text.
std::optional<QStringList> OrvelEqu::selectCalendar(QStringView code)
{
    return pick(code, PerLang<QStringList>{
        QStringList{QStringLiteral("  Select a Calendar to display"),
                    QStringLiteral("  Gregorian"),
                    QStringLiteral("  Orvel"),
                    QStringLiteral("  Shamsi"),
                    QStringLiteral("  None")},
        QStringList{QStringLiteral("  تقویمی را برای نمایش انتخاب کنید      "),
                    QStringLiteral("  میلادی      "),
                    QStringLiteral("  اورفل     "),
                    QStringLiteral("  شمسی     "),
                    QStringLiteral("  هیچکدام    ")},
        QStringList{QStringLiteral("  حدد التقويم لعرضه  "),
                    QStringLiteral("  المیلادی  "),
                    QStringLiteral("   الاورفل  "),
                    QStringLiteral("  الشمسية  "),
                    QStringLiteral("  لا اختار  ")},
    });
}

// Position 0 is the heading, 1 the instruction, and 2 to 4 the first, second and third slot
// labels. In Farsi and Arabic the colon is stored before the words, where a left-to-right row
// shows it. LogicalOrder::table does not list these texts.
std::optional<QStringList> OrvelEqu::calendarDisplay(QStringView code)
{
    return pick(code, PerLang<QStringList>{
        QStringList{QStringLiteral("Calendar Selection"),
                    QStringLiteral("Please select the calendar in the order you wish to be displayed"),
                    QStringLiteral("First display: "),
                    QStringLiteral("Second display:"),
                    QStringLiteral("Third display: ")},
        QStringList{QStringLiteral("انتخاب تقویم"),
                    QStringLiteral("لطفاً تقویم را به ترتیبی که می خواهید نمایش داده شود ، انتخاب کنید"),
                    QStringLiteral(": نمایش اول"),
                    QStringLiteral(": نمایش دوم"),
                    QStringLiteral(": نمایش سوم")},
        QStringList{QStringLiteral("اختيار التقويم"),
                    QStringLiteral("يرجى تحديد التقويم بالترتيب الذي ترغب في عرضه"),
                    QStringLiteral(": العرض الاول"),
                    QStringLiteral(": العرض الثاني"),
                    QStringLiteral(": العرض الثالث")},
    });
}

// Position 0 is the prompt, followed by the four kinds of occasion: holy days, first day of an
// Orvel month, minor Mbattal day and major Mbattal day. Apart from blanks, the last three match
// the records that orvelFirstMonth, orvelLightMbattal and orvelHeavyMbattal return.
std::optional<QStringList> OrvelEqu::orvelYearEvents(QStringView code)
{
    return pick(code, PerLang<QStringList>{
        QStringList{QStringLiteral("  Select an occasion"),
                    QStringLiteral("  Religious Holy Days"),
                    QStringLiteral("  First day of Orvelic Month"),
                    QStringLiteral("  Minor Mbattal Day"),
                    QStringLiteral("  Major Mbattal Day")},
        QStringList{QStringLiteral("  یک مناسبت دینی انتخاب کنید      "),
                    QStringLiteral("  اعیاد و مناسبت های مذهبی      "),
                    QStringLiteral("  اول ماه اورفل  "),
                    QStringLiteral("  روز أمبطل سبک  "),
                    QStringLiteral("  روز أمبطل سنگین  ")},
        QStringList{QStringLiteral("  اختر مناسبة دینیه  "),
                    QStringLiteral("  الأعياد والمناسبات الدينية  "),
                    QStringLiteral("  رأس الشهر  "),
                    QStringLiteral("  یوم مبطل خفیف  "),
                    QStringLiteral("  یوم مبطل ثقیل  ")},
    });
}

// Position 0 is a short heading and position 1 a longer caption.
std::optional<QStringList> OrvelEqu::orvelYearEventsLable(QStringView code)
{
    return pick(code, PerLang<QStringList>{
        QStringList{QStringLiteral("Religious Occasion"),
                    QStringLiteral(" Display the religious occasions of the year ")},
        QStringList{QStringLiteral("مناسبت های دینی"),
                    QStringLiteral("  نمایش  مناسبت های دینی سال       ")},
        QStringList{QStringLiteral("للمناسبات دینیه"),
                    QStringLiteral("عرض للمناسبات الدينية العام ")},
    });
}

// Positions 2 and 3 are the male and female labels, and position 4 is the line LogicalOrder's
// chooseOne reads through value(4). Inserting or removing an entry before it would make
// LogicalOrder::table pick up a different text. The Farsi and Arabic versions store their colon
// first, and that table maps their trimmed forms to the colon-last logical order.
std::optional<QStringList> OrvelEqu::boyGirl(QStringView code)
{
    return pick(code, PerLang<QStringList>{
        QStringList{QStringLiteral("_Bar_"),
                    QStringLiteral("_Path_"),
                    QStringLiteral("Male Melvashe"),
                    QStringLiteral("Female Melvashe"),
                    QStringLiteral("Choose one:")},
        QStringList{QStringLiteral(" بر "),
                    QStringLiteral(" پث"),
                    QStringLiteral(" ملواشه مذکر"),
                    QStringLiteral("  ملواشه مونث"),
                    QStringLiteral(":یکی را انتخاب کن ")},
        QStringList{QStringLiteral(" بر "),
                    QStringLiteral(" پث"),
                    QStringLiteral(" ملواشه الذکر"),
                    QStringLiteral(" ملواشه انثی"),
                    QStringLiteral(":اختر واحدة")},
    });
}

// Here the language is chosen by index: 0 English, 1 Farsi, 2 Arabic. Each is a four-item menu in
// the same order (Melvashe, occasions, calendar choice, help), and the leading blanks of the Farsi
// and Arabic items are stored with the text.
QStringList OrvelEqu::menuDrop(int index)
{
    switch (index) {
    case 0:
        return {QStringLiteral("Melvashe"),
                QStringLiteral("Religious Occasions"),
                QStringLiteral("Choose Calendar"),
                QStringLiteral("Help")};
    case 1:
        return {QStringLiteral("              ملواشه"),
                QStringLiteral("مناسبت های دینی"),
                QStringLiteral("       انتخاب تقویم"),
                QStringLiteral("                راهنما")};
    case 2:
        return {QStringLiteral("        ملواشه"),
                QStringLiteral("مناسبات دینیه"),
                QStringLiteral("   اختر التقويم"),
                QStringLiteral("        مساعدة")};
    default:
        // Any other index fails this assertion in a debug build. Where Q_ASSERT_X compiles to
        // nothing, the empty list below is returned instead, an empty menu.
        Q_ASSERT_X(false, "OrvelEqu::menuDrop", "index out of range");
        return {};
    }
}

// Maps an English Gregorian month name to its Arabic name by exact, case-sensitive comparison.
// "March" gives " آذار " with its blanks, while "march", "Mar" or a padded name gives
// std::nullopt.
std::optional<QString> OrvelEqu::changeMonthFormate(QStringView englishMonthName)
{
    // Because the table is static, the twelve pairs are built once. The keys and values view
    // string literals that outlive every call, and a value becomes a QString only when it is
    // returned.
    static const std::pair<QStringView, QStringView> names[] = {
        {u"January", u" كانون الثاني"},
        {u"February", u"شباط "},
        {u"March", u" آذار "},
        {u"April", u"نيسان "},
        {u"May", u"أيار "},
        {u"June", u"حزيران "},
        {u"July", u"تموز "},
        {u"August", u"آب "},
        {u"September", u"أيلول "},
        {u"October", u"تشرين الأول "},
        {u"November", u"تشرين الثاني "},
        {u"December", u"كانون الأول "},
    };
    // This is a linear scan of twelve entries in which the first matching key wins. The keys are
    // distinct, so their order affects only speed.
    for (const auto& [key, value] : names) {
        if (key == englishMonthName)
            return value.toString();
    }
    // This is reached for any name not in the table, an empty view included.
    return std::nullopt;
}

// Month 1 is Farvardin and month 12 is Esfand; the static list is built on the first call.
QString OrvelEqu::jalaliMonth(int month)
{
    static const QStringList names = {QStringLiteral("Farvardin"),
        QStringLiteral("Ordibehesht"),
        QStringLiteral("Khordad"),
        QStringLiteral("Tir"),
        QStringLiteral("Mordad"),
        QStringLiteral("Shahrivar"),
        QStringLiteral("Mehr"),
        QStringLiteral("Aban"),
        QStringLiteral("Azar"),
        QStringLiteral("Dey"),
        QStringLiteral("Bahman"),
        QStringLiteral("Esfand")};
    Q_ASSERT(month >= 1 && month <= 12);
    // The assertion above acts only in debug builds. Otherwise QStringList::value returns an empty
    // QString for an index outside the list: month 13 reads index 12, one past Esfand, and month 0
    // reads index -1, and both yield an empty string.
    return names.value(month - 1);
}

// There are thirteen names, ending with Panja. Position i here and in orvelMonthNameFa name the
// same month, so the two lists must keep the same length and order. The trailing blank in "Embra "
// is stored as is.
QStringList OrvelEqu::orvelMonthNameEn()
{
    return {QStringLiteral("Sartana"),
        QStringLiteral("Aria"),
        QStringLiteral("Shombolta"),
        QStringLiteral("Qaina"),
        QStringLiteral("Arqawa"),
        QStringLiteral("Hatia"),
        QStringLiteral("Gadia"),
        QStringLiteral("Daula"),
        QStringLiteral("Nuna"),
        QStringLiteral("Embra "),
        QStringLiteral("Taura"),
        QStringLiteral("Ṣelmi"),
        QStringLiteral("Panja")};
}

// This is the Farsi counterpart of orvelMonthNameEn: thirteen names in the same order, without
// padding.
QStringList OrvelEqu::orvelMonthNameFa()
{
    return {QStringLiteral("سرطانا"),
        QStringLiteral("آریا"),
        QStringLiteral("شمبلتا"),
        QStringLiteral("قینا"),
        QStringLiteral("ارقوا"),
        QStringLiteral("هطیا"),
        QStringLiteral("گدیا"),
        QStringLiteral("دولا"),
        QStringLiteral("نونا"),
        QStringLiteral("امبرا"),
        QStringLiteral("تورا"),
        QStringLiteral("صلمی"),
        QStringLiteral("پنجه")};
}

// Each FeastEntry pairs a key with one LangText or with a per-day list, five days for "banja" and
// two for "shoshian". The list is rebuilt on every call. LogicalOrder::table pairs the trimmed
// Farsi and Arabic texts of "yahya" and "eidSmall", and the Farsi text of "ashoreh", with fixed
// logical forms. Editing one of those texts here leaves the table pairing the new text with the
// old form, and renaming one of those keys fails its assertion in a debug build.
QList<FeastEntry> OrvelEqu::orvelFeast()
{
    return {
        {QStringLiteral("banja"),
         QList<LangText>{
             LangText{QStringLiteral("Parwanaiia (Panja) Feast - Day 1"),
                      QStringLiteral(" پروانایا (پنجه) روز اول "),
                      QStringLiteral("بروانایا (البنجه) یوم اول ")},
             LangText{QStringLiteral("Parwanaiia (Panja) Feast - Day 2"),
                      QStringLiteral(" پروانایا (پنجه) روز دوم "),
                      QStringLiteral("بروانایا (البنجه) یوم ثانی ")},
             LangText{QStringLiteral("Parwanaiia (Panja) Feast - Day 3"),
                      QStringLiteral(" پروانایا (پنجه) روز سوم "),
                      QStringLiteral("بروانایا (البنجه) یوم ثالث ")},
             LangText{QStringLiteral("Parwanaiia (Panja) Feast - Day 4"),
                      QStringLiteral(" پروانایا (پنجه) روز چهارم "),
                      QStringLiteral("بروانایا (البنجه) یوم الرابع ")},
             LangText{QStringLiteral("Parwanaiia (Panja) Feast - Day 5"),
                      QStringLiteral(" پروانایا (پنجه) روز پنجم "),
                      QStringLiteral("بروانایا (البنجه) یوم الخامس ")},
         }},
        {QStringLiteral("yahya"),
         LangText{QStringLiteral("Dehva ed Daima feast (Birth of John the Baptist)"),
                  QStringLiteral(" (دهوا اد دیما (میلاد حضرت یحیی  "),
                  QStringLiteral(" (دهوا اد دیما (میلاد نبی یحیی  ")}},
        {QStringLiteral("kenshi"),
         LangText{QStringLiteral("Kenshi-u-Zehli feast - Beginning of Kersa"),
                  QStringLiteral(" کنشو زهلی - شروع كراصا  "),
                  QStringLiteral(" کنشو زهلی - بداية كراصا  ")}},
        {QStringLiteral("eidBig"),
         LangText{QStringLiteral("Dehva Raba feast (The Great feast) - Second day of Kersa"),
                  QStringLiteral(" دهوا ربا (عید بزرگ) - روز دوم كراصا   "),
                  QStringLiteral("دهوا ربا (عید الکبیر) -  كراصا یوم ثانی ")}},
        {QStringLiteral("kersa"),
         LangText{QStringLiteral("Dehva Raba feast - End of Kersa"),
                  QStringLiteral(" دهوا ربا - پایان کراصا "),
                  QStringLiteral("دهوا ربا - یوم الطلعه ")}},
        {QStringLiteral("shoshian"),
         QList<LangText>{
             LangText{QStringLiteral("Dehva Sheshian feast - Day 1"),
                      QStringLiteral(" عید شیشیان - روز اول  "),
                      QStringLiteral(" عید شیشیان - یوم اول  ")},
             LangText{QStringLiteral("Dehva Sheshian feast - Day 2"),
                      QStringLiteral(" عید شیشیان - روز دوم "),
                      QStringLiteral(" عید شیشیان - یوم ثانی ")},
         }},
        {QStringLiteral("alfil"),
         LangText{QStringLiteral("The Fel festival"),
                  QStringLiteral("جشن فل  "),
                  QStringLiteral("احتفال فل  ")}},
        {QStringLiteral("eidSmall"),
         LangText{QStringLiteral("The Dehva Honina feast (The small feast) "),
                  QStringLiteral("(عید کوچک ) دهوا حنینا "),
                  QStringLiteral(" (العید الصغیر ) دهوا حنینا ")}},
        {QStringLiteral("ashoreh"),
         LangText{QStringLiteral("The Ashorieh day (AbulHeris)"),
                  QStringLiteral("(عاشوریه (ابوالهریس "),
                  QStringLiteral("(عاشوریه (ابوالهریس ")}},
    };
}

// This and the three functions after it each return a OneRecordList holding one LangText (English,
// Farsi, Arabic), with the surrounding blanks kept in each text.
OneRecordList OrvelEqu::orvelLightMbattal()
{
    return {LangText{QStringLiteral(" Minor Mbattal Day "), QStringLiteral(" روز أمبطل سبک "), QStringLiteral(" یوم مبطل خفیف ")}};
}

OneRecordList OrvelEqu::orvelHeavyMbattal()
{
    return {LangText{QStringLiteral(" Major Mbattal Day "), QStringLiteral(" روز أمبطل سنگین   "), QStringLiteral(" یوم مبطل ثقیل ")}};
}

OneRecordList OrvelEqu::orvelFirstMonth()
{
    return {LangText{QStringLiteral(" First day of Orvelic Month "), QStringLiteral(" اول ماه اورفل  "), QStringLiteral(" رأس الشهر ")}};
}

OneRecordList OrvelEqu::orvelFeastName()
{
    return {LangText{QStringLiteral(" Religious Occasion "), QStringLiteral(" مناسبت دینی "), QStringLiteral(" مناسبه دینیه ")}};
}

// There are four LangText items: three feast names and, last, the link to the next month. The
// feast names do not match the orvelFeast texts letter for letter.
ScrollingText OrvelEqu::scrollingText()
{
    return {
        LangText{QStringLiteral("Panja (Parwanaiia) Feast"), QStringLiteral("پنجه (پروانایا)"), QStringLiteral("البنجه (بروانایا)")},
        LangText{QStringLiteral("Dehva Raba feast"), QStringLiteral("دهوا ربا - عید بزرگ"), QStringLiteral("دهوا ربا - عید الکبیر")},
        LangText{QStringLiteral("The Shushian feast"), QStringLiteral("عید شوشیان"), QStringLiteral("عید شوشیان")},
        LangText{QStringLiteral("Next Month >>"), QStringLiteral("ماه آینده >>"), QStringLiteral("الشهر القادم >>")},
    };
}

// English is aligned left and Farsi and Arabic right, all centred vertically, so right-to-left
// text sits against the right edge of the box it is applied to.
std::optional<Qt::Alignment> OrvelEqu::myAlignment(QStringView code)
{
    return pick(code, PerLang<Qt::Alignment>{Qt::AlignVCenter | Qt::AlignLeft,
                                             Qt::AlignVCenter | Qt::AlignRight,
                                             Qt::AlignVCenter | Qt::AlignRight});
}

// There are thirteen male names, and position i here and in maleMulwashaFa gives the same name in
// two scripts. The last six are combined forms of Emhettem and Adam.
QStringList OrvelEqu::maleMulwashaEn()
{
    return {QStringLiteral("Ram"),
        QStringLiteral("Yahana"),
        QStringLiteral("Zahron"),
        QStringLiteral("Yahya"),
        QStringLiteral("Bayan"),
        QStringLiteral("Sam"),
        QStringLiteral("Bahram"),
        QStringLiteral("Emhettem"),
        QStringLiteral("Emhettem Yahana"),
        QStringLiteral("Emhettem Zahrone"),
        QStringLiteral("Adam"),
        QStringLiteral("Adam Yahana"),
        QStringLiteral("Adam Zahrone")};
}

QStringList OrvelEqu::maleMulwashaFa()
{
    return {QStringLiteral("رام"),
        QStringLiteral("یهانا"),
        QStringLiteral("زهرُن"),
        QStringLiteral("یحیی"),
        QStringLiteral("بیان"),
        QStringLiteral("سام"),
        QStringLiteral("بهرم"),
        QStringLiteral("امهتم"),
        QStringLiteral(" امهتم یهانا"),
        QStringLiteral("امهتم زهرُن"),
        QStringLiteral("آدم"),
        QStringLiteral("آدم یهانا"),
        QStringLiteral("آدم زهرُن")};
}

// There are thirteen female names, aligned by position with femaleMulwashaFa. The Farsi list pads
// every name with blanks, the first with many trailing ones, and "Hawa " here has a trailing
// blank.
QStringList OrvelEqu::femaleMulwashaEn()
{
    return {QStringLiteral("Hawa "),
        QStringLiteral("Sharat"),
        QStringLiteral("Yasman"),
        QStringLiteral("Modl-lal"),
        QStringLiteral("Anhar"),
        QStringLiteral("Mahnash"),
        QStringLiteral("Simet"),
        QStringLiteral("Hawa Simet"),
        QStringLiteral("Sharat Simet"),
        QStringLiteral("Mamani"),
        QStringLiteral("Hawa Mamani"),
        QStringLiteral("Maliha"),
        QStringLiteral("Narges")};
}

QStringList OrvelEqu::femaleMulwashaFa()
{
    return {QStringLiteral("  هوا                     "),
        QStringLiteral("  شارت  "),
        QStringLiteral("  یاسمن  "),
        QStringLiteral("  مدلل  "),
        QStringLiteral("  انهر  "),
        QStringLiteral("  مهنش  "),
        QStringLiteral("  سیمت  "),
        QStringLiteral(" هوا سیمت "),
        QStringLiteral("  شارت سیمت  "),
        QStringLiteral("  مامانی  "),
        QStringLiteral(" هوا مامانی "),
        QStringLiteral("  ملیحه  "),
        QStringLiteral("  نرگس  ")};
}

// There are seventeen entries: six months from Embra to Shombolta, the five Panja days, then six
// months from Qaina to Nuna. The list therefore starts at Embra, not at Sartana as
// orvelMonthNameEn does. The Farsi and Arabic lists keep the same positions, so index 6 is the
// first Panja day in all three.
QStringList OrvelEqu::birthMonthNameEn()
{
    return {QStringLiteral("Embra"),
        QStringLiteral("Taura"),
        QStringLiteral("Ṣelmi"),
        QStringLiteral("Sartana"),
        QStringLiteral("Aria"),
        QStringLiteral("Shombolta"),
        QStringLiteral("Panja Day 1    "),
        QStringLiteral("Panja Day 2"),
        QStringLiteral("Panja Day 3"),
        QStringLiteral("Panja Day 4"),
        QStringLiteral("Panja Day 5"),
        QStringLiteral("Qaina"),
        QStringLiteral("Arqawa"),
        QStringLiteral("Hatia"),
        QStringLiteral("Gadia"),
        QStringLiteral("Daula"),
        QStringLiteral("Nuna")};
}

// Every entry starts with two blanks, and the fourth Panja day also carries trailing blanks.
QStringList OrvelEqu::birthMonthNameFa()
{
    return {QStringLiteral("  امبرا "),
        QStringLiteral("  تورا"),
        QStringLiteral("  صلمی"),
        QStringLiteral("  سرطانا"),
        QStringLiteral("  آریا"),
        QStringLiteral("  شمبلتا"),
        QStringLiteral("  پنجه روز اول"),
        QStringLiteral("  پنجه روز دوم"),
        QStringLiteral("  پنجه روز سوم"),
        QStringLiteral("  پنجه روز چهارم    "),
        QStringLiteral("  پنجه روز پنجم"),
        QStringLiteral("  قینا"),
        QStringLiteral("  ارقوا"),
        QStringLiteral("  هطیا"),
        QStringLiteral("  گدیا"),
        QStringLiteral("  دولا"),
        QStringLiteral("  نونا")};
}

// The positions are the same as in the Farsi list, with the Panja day numbers spelled in Arabic.
QStringList OrvelEqu::birthMonthNameAr()
{
    return {QStringLiteral("  امبرا    "),
        QStringLiteral("  تورا"),
        QStringLiteral("  صلمی"),
        QStringLiteral("  سرطانا"),
        QStringLiteral("  آریا"),
        QStringLiteral("  شمبلتا"),
        QStringLiteral("  پنجه اليوم الأول"),
        QStringLiteral("  پنجه اليوم الثاني"),
        QStringLiteral("  پنجه اليوم الثالث"),
        QStringLiteral("  پنجه اليوم الرابع"),
        QStringLiteral("  پنجه اليوم الخامس"),
        QStringLiteral("  قینا"),
        QStringLiteral("  ارقوا"),
        QStringLiteral("  هطیا"),
        QStringLiteral("  گدیا"),
        QStringLiteral("  دولا"),
        QStringLiteral("  نونا")};
}

// There are twelve times two hours apart, starting at 6:00 and wrapping past 24:00 to 2:00 and
// 4:00. Position i matches birthTimeFa, which writes the same times in Persian digits.
QStringList OrvelEqu::birthTimeEn()
{
    return {QStringLiteral("6:00"),
        QStringLiteral("8:00"),
        QStringLiteral("10:00"),
        QStringLiteral("12:00"),
        QStringLiteral("14:00"),
        QStringLiteral("16:00"),
        QStringLiteral("18:00"),
        QStringLiteral("20:00"),
        QStringLiteral("22:00"),
        QStringLiteral("24:00"),
        QStringLiteral("2:00"),
        QStringLiteral("4:00")};
}

QStringList OrvelEqu::birthTimeFa()
{
    return {QStringLiteral("۶:۰۰"),
        QStringLiteral("۸:۰۰"),
        QStringLiteral("۱۰:۰۰"),
        QStringLiteral("۱۲:۰۰"),
        QStringLiteral("۱۴:۰۰"),
        QStringLiteral("۱۶:۰۰"),
        QStringLiteral("۱۸:۰۰"),
        QStringLiteral("۲۰:۰۰"),
        QStringLiteral("۲۲:۰۰"),
        QStringLiteral("۲۴:۰۰"),
        QStringLiteral("۲:۰۰"),
        QStringLiteral("۴:۰۰")};
}

// The first member is built from two texts, " at" and " after ", and the second from " before  ".
// The Farsi and Arabic versions below fill the same slots in the same order, each with its own
// padding.
BirthTimeSelector OrvelEqu::birthTimeSelectorEn()
{
    return {{QStringLiteral(" at"), QStringLiteral(" after ")}, QStringLiteral(" before  ")};
}

BirthTimeSelector OrvelEqu::birthTimeSelectorFa()
{
    return {{QStringLiteral("راس ساعت   "), QStringLiteral("بعداز ساعت")}, QStringLiteral("  قبل از ساعت  ")};
}

BirthTimeSelector OrvelEqu::birthTimeSelectorAr()
{
    return {{QStringLiteral("الساعة"), QStringLiteral("بعد الساعة")}, QStringLiteral("  قبل الساعة   ")};
}

// The language is chosen by index as in menuDrop. Each list has fourteen entries: a "----"
// placeholder at 0, twelve names at 1 to 12 and the label at 13.
QStringList OrvelEqu::Talea(int index)
{
    switch (index) {
    case 0:
        return {QStringLiteral("----"),
                QStringLiteral("Sheep"),
                QStringLiteral("bull"),
                QStringLiteral("Scales"),
                QStringLiteral("Crab"),
                QStringLiteral("Lion"),
                QStringLiteral("Wheat"),
                QStringLiteral("Bamboo"),
                QStringLiteral("Scorpio"),
                QStringLiteral("Horse"),
                QStringLiteral("Goat"),
                QStringLiteral("Camel"),
                QStringLiteral("Fish"),
                QStringLiteral("Talea: ")};
    case 1:
        return {QStringLiteral("----"),
                QStringLiteral("گوسفند"),
                QStringLiteral("گاو نر"),
                QStringLiteral("ترازو"),
                QStringLiteral("خرچنگ"),
                QStringLiteral("شیر"),
                QStringLiteral("خوشه گندم"),
                QStringLiteral("نی"),
                QStringLiteral("عقرب"),
                QStringLiteral("اسب"),
                QStringLiteral("بز"),
                QStringLiteral("شتر"),
                QStringLiteral("ماهی"),
                QStringLiteral("طالع : ")};
    case 2:
        return {QStringLiteral("----"),
                QStringLiteral("خروف"),
                QStringLiteral("الثور"),
                QStringLiteral("میزان"),
                QStringLiteral("سلطعون"),
                QStringLiteral("أسد"),
                QStringLiteral("سنبله"),
                QStringLiteral("گصبه"),
                QStringLiteral("العقرب"),
                QStringLiteral("حصان"),
                QStringLiteral("ماعز"),
                QStringLiteral("جمل"),
                QStringLiteral("سمك"),
                QStringLiteral("طالع : ")};
    default:
        // An index outside 0 to 2 fails this assertion in debug builds; otherwise the function
        // returns an empty list.
        Q_ASSERT_X(false, "OrvelEqu::Talea", "index out of range");
        return {};
    }
}

// Finds the text of feast `key` for a 0-based day `position`. For "banja", position 4 gives
// "Parwanaiia (Panja) Feast - Day 5" and position 5 gives std::nullopt. An unknown key, a negative
// position or one past the last day also gives std::nullopt.
std::optional<LangText> OrvelEqu::feastText(QStringView key, int position)
{
    // Each call rebuilds the whole orvelFeast list and scans it in order. Every path inside
    // returns, so only the first entry whose key matches is ever examined.
    for (const FeastEntry& entry : orvelFeast()) {
        if (entry.key != key)
            continue;
        // A single-text feast such as "yahya" answers only position 0; any other position gives
        // std::nullopt.
        if (const auto* single = std::get_if<LangText>(&entry.value))
            return position == 0 ? std::optional<LangText>(*single) : std::nullopt;
        // The entry is not a single text, so the per-day list alternative is read with std::get.
        const auto& days = std::get<QList<LangText>>(entry.value);
        // Both bounds are checked, so a negative or too-large position falls through to
        // std::nullopt and never reaches at().
        if (position >= 0 && position < days.size())
            return days.at(position);
        return std::nullopt;
    }
    // No entry has this key.
    return std::nullopt;
}
// clang-format on
