// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include "callouts.h"
#include "home/day_events_list.h"
#include "home/drawer_entry.h"
#include "home/drawer_panel.h"
#include "home/footer_legend.h"
#include "home/month_table_widget.h"
#include "home/my_home_page.h"
#include "home/scrolling_ticker.h"
#include "home/title_bar.h"
#include "orvel_calendar.h"
#include "screens/choose_calendar_page.h"
#include "screens/holy_days_page.h"
#include "screens/mulwasha_page.h"
#include "settings/user_set.h"
#include "shots.h"

#include <QDialog>
#include <cstdio>

namespace {
using Callouts::Callout;
using Callouts::Panel;

// A phone held upright: the narrow layout every window up to 700 wide gets. The shots are
// stacked in one column, so that on a phone the help screen shows them about life-size.
constexpr int kWidth = 420;
// Each home-screen session opens at this height, and fitToHome then makes it fit the home screen;
// the review shows that the tall start lets the screen lay out in full before it is measured.
constexpr int kTallHeight = 1100;
// Every shot in the "other screens" picture uses this one height, so its four panels come out
// equally tall before compose trims their blank bottoms.
constexpr int kScreenHeight = 820;
// 16 July 2024: 1 Daula, the Great feast, also a minor Mbattal day.
const QDate kDay(2024, 7, 16);

// Captions in the picture's language: English, Farsi, Arabic.
struct Words
{
    // The same caption in each language, picked by the session's language code.
    QString en, fa, ar;
    // Only the exact codes "en_US" and "fa_IR" select English and Farsi; any other code, "ar"
    // included, gets the Arabic text.
    QString in(QStringView lang) const
    {
        return lang == u"en_US" ? en : lang == u"fa_IR" ? fa : ar;
    }
};

// Null when the current page is not an OrvelCalendar. The pictures then return a null image, which
// save() reports as "cannot draw".
MyHomePage* homeOf(OrvelCalendarWindow& window)
{
    auto* root = qobject_cast<OrvelCalendar*>(window.pages()->currentWidget());
    return root ? root->home() : nullptr;
}

// Makes the window just tall enough for the home screen down to its legend and ticker, so that
// a dialog opened on it is sized and placed as on a phone of that height.
void fitToHome(Shots::Session& s, MyHomePage* home)
{
    OrvelCalendarWindow* w = s.window.get();
    // The legend's bottom edge in window coordinates, which is where the home screen's parts end.
    double bottom = Shots::rectIn(home->legend(), w).bottom();
    // When the ticker is shown, the window is cut to 8 pixels below the legend.
    if (home->ticker()->isVisible())
        w->resize(kWidth, qCeil(bottom) + 8);
    // The resize takes effect only after the event loop has run, so the scroll bar below reads the
    // new layout.
    Shots::settle();
    // Whatever still scrolls (the body ends below the last part) gets room too.
    if (const int more = home->body()->verticalScrollBar()->maximum(); more > 0) {
        // The scroll bar's maximum is the part of the body still out of view. Growing the window
        // by that much lets the grab show all of it.
        w->resize(kWidth, w->height() + more);
        // Settling again makes the rectangles measured afterwards, and the grab, match the final
        // size.
        Shots::settle();
    }
}

// Bounding box of a list of rectangles, used to put one ring around several widgets.
QRectF unite(const QList<QRectF>& rects)
{
    // Starts from a null rectangle, which united() ignores: one input rectangle comes back
    // unchanged, and an empty list gives a null rectangle.
    QRectF all;
    for (const QRectF& r : rects)
        all = all.united(r);
    return all;
}

// Draws one panel of the home screen, with rings on its controls, and returns a null image if the
// window has no home screen.
QImage homePicture(const QString& lang, QStringList* warnings)
{
    Shots::Session s(lang, kWidth, kTallHeight, kDay);
    MyHomePage* home = homeOf(*s.window);
    if (!home)
        return {};
    fitToHome(s, home);
    OrvelCalendarWindow* w = s.window.get();
    MonthTableWidget* table = home->tables().value(0);
    // cellRect() is relative to the table, so the cell is moved by the table's place in the
    // window. A table at (0, 200) with the cell at (60, 40), 60×50, gives (60, 240, 60×50).
    const int index = table->indexOfDate(kDay);
    const QRectF cellRect(Shots::rectIn(table, w).topLeft() + table->cellRect(index).topLeft(),
                          table->cellRect(index).size());
    // The order of this list sets the numbers 1 to 6. The arrows share one call-out with two
    // targets, so both arrows are ringed and carry the same number 4.
    QList<Callout> calls{
        {{Shots::rectIn(home->titleBar()->menuButton(), w)},
         Words{QStringLiteral("Menu: the other screens of the calendar"),
               QStringLiteral("منو: صفحه‌های دیگر تقویم"),
               QStringLiteral("القائمة: الصفحات الأخرى للتقويم")}
             .in(lang)},
        {{Shots::rectIn(home->titleBar()->languageButton(), w)},
         Words{QStringLiteral("Choose the language"), QStringLiteral("انتخاب زبان"),
               QStringLiteral("اختيار اللغة")}
             .in(lang)},
        {{Shots::rectIn(home->titleBar()->refreshButton(), w)},
         Words{QStringLiteral("Back to today's month"), QStringLiteral("بازگشت به ماه امروز"),
               QStringLiteral("العودة إلى الشهر الحالي")}
             .in(lang)},
        {{Shots::rectIn(table->leftArrow(), w), Shots::rectIn(table->rightArrow(), w)},
         Words{QStringLiteral("The previous or the next month (or swipe the table)"),
               QStringLiteral("ماه قبل یا بعد (یا جدول را به کنار بکشید)"),
               QStringLiteral("الشهر السابق أو التالي (أو اسحب الجدول)")}
             .in(lang)},
        // The formatter counts the non-joiner's bytes as width and would break these lines.
        // clang-format off
        {{cellRect},
         Words{QStringLiteral("Tap a day to select it; its items are listed below the table"),
               QStringLiteral("با زدن روی یک روز آن را انتخاب کنید؛ مناسبت‌های آن زیر جدول می‌آید"),
               QStringLiteral("اضغط على يوم لاختياره؛ تظهر مناسباته تحت الجدول")}
             .in(lang)},
        // clang-format on
        {{Shots::rectIn(home->legend(), w)},
         Words{QStringLiteral("What the icons of the days mean"),
               QStringLiteral("معنی نشانه‌های روزها"),
               QStringLiteral("معنى رموز الأيام")}
             .in(lang)},
    };
    // The ticker call-out is added only when the ticker is visible, so number 7 and its caption
    // appear only then.
    if (home->ticker()->isVisible()) {
        calls.append({{Shots::rectIn(home->ticker(), w)},
                      Words{QStringLiteral("The occasions of the coming month"),
                            QStringLiteral("مناسبت‌های ماه آینده"),
                            QStringLiteral("مناسبات الشهر القادم")}
                          .in(lang)});
    }
    // Taken after every target is measured, from the same window state, so the rings line up with
    // the shot.
    const QImage shot = Shots::grab(*w);
    // A single panel in one column; compose numbers the captions in the order of the list above.
    return Callouts::compose(
        Words{QStringLiteral("The calendar"), QStringLiteral("تقویم"), QStringLiteral("التقويم")}
            .in(lang),
        {Panel{shot, calls}}, 1, lang, warnings);
}

// Draws two panels of one window: the day selected with its list, then the same window after a
// long press on that day.
QImage dayPicture(const QString& lang, QStringList* warnings)
{
    Shots::Session s(lang, kWidth, kTallHeight, kDay);
    MyHomePage* home = homeOf(*s.window);
    if (!home)
        return {};
    fitToHome(s, home);
    OrvelCalendarWindow* w = s.window.get();
    MonthTableWidget* table = home->tables().value(0);
    const int index = table->indexOfDate(kDay);
    const QRectF tableRect = Shots::rectIn(table, w);
    const QRectF cell(tableRect.topLeft() + table->cellRect(index).topLeft(),
                      table->cellRect(index).size());
    const QRectF list = Shots::rectIn(home->eventsList(), w);
    // Grabbed before the long press, so the first panel shows no dialog.
    const QImage before = Shots::grab(*w);
    const QList<Callout> first{
        {{cell},
         Words{QStringLiteral("The selected day"), QStringLiteral("روز انتخاب‌شده"),
               QStringLiteral("اليوم المختار")}
             .in(lang)},
        {{list},
         Words{QStringLiteral("The day's items: its feasts and special days"),
               QStringLiteral(
                   "مناسبت‌های آن روز: اعیاد و روزهای ویژه"),
               QStringLiteral("مناسبات ذلك اليوم: الأعياد والأيام الخاصة")}
             .in(lang)},
    };

    // The long press opens the day's dialog, and settling lets it appear before the window's
    // children are searched.
    table->longPressCell(index);
    Shots::settle();
    QList<Callout> second;
    // Each visible dialog gets its own ring. If none is open, the second panel has no call-outs
    // and only the first two numbers appear.
    for (QDialog* dialog : w->findChildren<QDialog*>()) {
        if (!dialog->isVisible())
            continue;
        // The box comes from Shots::dialogPlace, given the window's and the dialog's sizes, and
        // not from the dialog's own geometry.
        const QRectF box(Shots::dialogPlace(w->size(), dialog->size()), dialog->size());
        second.append({{box},
                       Words{QStringLiteral("A long press (or a right click) on a day: what its "
                                            "feasts commemorate and what is kept on them"),
                             QStringLiteral("لمس طولانی روی یک روز (یا کلیک راست): شرح اعیاد آن "
                                            "روز و آداب آن"),
                             QStringLiteral("الضغط المطول على يوم (أو النقر بالزر الأيمن): شرح "
                                            "أعياد ذلك اليوم وآدابها")}
                           .in(lang)});
    }
    // Grabbed with the dialog open, so the second panel shows what its ring points at.
    const QImage after = Shots::grab(*w);
    // Numbers run on across panels: the first panel's call-outs are 1 and 2, the dialog's is 3.
    return Callouts::compose(Words{QStringLiteral("A day's occasions"),
                                   QStringLiteral("مناسبت‌های یک روز"),
                                   QStringLiteral("مناسبات يومٍ ما")}
                                 .in(lang),
                             {Panel{before, first}, Panel{after, second}}, 1, lang, warnings);
}

// Draws four panels, each from a fresh session: the open drawer, the holy days screen, the
// Melvashe screen and the calendar choice. If any screen fails to open, the whole picture is a
// null image.
QImage screensPicture(const QString& lang, QStringList* warnings)
{
    QList<Panel> panels;
    {
        Shots::Session s(lang, kWidth, kScreenHeight, kDay);
        MyHomePage* home = homeOf(*s.window);
        if (!home)
            return {};
        // The drawer must be open and settled before its entries have a place in the window to
        // ring.
        home->drawer()->open();
        Shots::settle();
        // The entries by what they are, so that an entry added or moved keeps its words.
        const QList<std::pair<QList<DrawerItem>, Words>> words{
            {{DrawerItem::Mulwasha},
             {QStringLiteral("Find a child's Melvashe and Talea"),
              QStringLiteral("پیدا کردن ملواشه و طالع فرزند"),
              QStringLiteral("اكتشاف ملواشة الطفل وطالعه")}},
            {{DrawerItem::HolyDays},
             {QStringLiteral("All occasions of a year"),
              QStringLiteral("همه مناسبت‌های یک سال"),
              QStringLiteral("كل مناسبات السنة")}},
            {{DrawerItem::ChooseCalendar},
             {QStringLiteral("Which calendars, in which order, side by side or one under another"),
              // clang-format off
              QStringLiteral("کدام تقویم‌ها، به چه ترتیبی، کنار هم یا زیر هم"),
              // clang-format on
              QStringLiteral("أي التقاويم، وبأي ترتيب، جنبًا إلى جنب أو بعضها تحت بعض")}},
            {{DrawerItem::Help},
             {QStringLiteral("These pictures and the keys"), QStringLiteral("همین تصاویر و کلیدها"),
              QStringLiteral("هذه الصور والمفاتيح")}},
            {{DrawerItem::YearGlance},
             {QStringLiteral("The twelve months of a year on one page"),
              QStringLiteral("دوازده ماه یک سال در یک صفحه"),
              QStringLiteral("أشهر السنة الاثنا عشر في صفحة واحدة")}},
            {{DrawerItem::About},
             {QStringLiteral("The version and the licence"), QStringLiteral("نسخه و پروانه"),
              QStringLiteral("الإصدار والرخصة")}},
            {{DrawerItem::GoToDate, DrawerItem::FindFeast},
             {QStringLiteral("Go to a date, or find an occasion by its name"),
              QStringLiteral("رفتن به یک تاریخ، یا یافتن مناسبتی با نامش"),
              QStringLiteral("الانتقال إلى تاريخ، أو البحث عن مناسبة باسمها")}},
            {{DrawerItem::SaveYear, DrawerItem::Print, DrawerItem::ExportPdf},
             {QStringLiteral("Save a year's occasions, print a month or a year, or save it as PDF"),
              // clang-format off
              QStringLiteral("ذخیره مناسبت‌های یک سال، چاپ یک ماه یا یک سال، یا ذخیره آن به PDF"),
              // clang-format on
              QStringLiteral("حفظ مناسبات سنة، طباعة شهر أو سنة، أو حفظها بصيغة PDF")}},
            {{DrawerItem::Reminders},
             {QStringLiteral("Reminders the evening before, on or off"),
              QStringLiteral("یادآوری از شب پیش، روشن یا خاموش"),
              QStringLiteral("التذكير في المساء السابق، تشغيلًا أو إيقافًا")}},
        };
        // Entries missing from the drawer are skipped. A group with none of its entries present
        // loses its call-out, and the later numbers move up by one.
        QList<Callout> calls;
        for (const auto& [ids, said] : words) {
            QList<QRectF> rects;
            for (DrawerItem id : ids) {
                // A group of several entries, such as save, print and PDF, becomes one ring around
                // all of them that are present.
                if (DrawerEntry* entry = home->drawer()->entry(id))
                    rects.append(Shots::rectIn(entry, s.window.get()));
            }
            if (!rects.isEmpty())
                calls.append({{unite(rects)}, said.in(lang)});
        }
        panels.append({Shots::grab(*s.window), calls});
    }
    {
        Shots::Session s(lang, kWidth, kScreenHeight, kDay);
        // A new session each time, so no state is left over from the drawer panel.
        s.window->openScreen(DrawerItem::HolyDays);
        Shots::settle();
        auto* page = qobject_cast<HolyDaysPage*>(s.window->pages()->currentWidget());
        if (!page)
            return {};
        // Fills in the year and an occasion kind, so the shot shows a filled-in form rather than
        // an empty one.
        page->yearField()->edit()->setText(QString::number(kDay.year()));
        Shots::pick(page->occasionDrop(), 0);
        OrvelCalendarWindow* w = s.window.get();
        // The year field and the occasion list get one ring together and share one caption.
        const QRectF input =
            unite({Shots::rectIn(page->yearField(), w), Shots::rectIn(page->occasionDrop(), w)});
        panels.append(
            {Shots::grab(*w),
             {{{input},
               Words{QStringLiteral("Type a year, choose its calendar and a kind of occasion"),
                     QStringLiteral("سالی را بنویسید و تقویم آن و نوع مناسبت را انتخاب کنید"),
                     QStringLiteral("اكتب سنة واختر تقويمها ونوع المناسبة")}
                   .in(lang)},
              {{Shots::rectIn(page->titleBar()->backButton(), w)},
               Words{QStringLiteral("Back to the calendar (also Alt+Left)"),
                     QStringLiteral("بازگشت به تقویم (یا Alt+Left)"),
                     QStringLiteral("العودة إلى التقويم (أو Alt+Left)")}
                   .in(lang)}}});
    }
    {
        Shots::Session s(lang, kWidth, kScreenHeight, kDay);
        s.window->openScreen(DrawerItem::Mulwasha);
        Shots::settle();
        auto* page = qobject_cast<MulwashaPage*>(s.window->pages()->currentWidget());
        if (!page)
            return {};
        // Sets the mother's Melvashe, the month, at/after and the hour, so the shot shows a filled
        // form next to the find button.
        Shots::pick(page->motherDrop(), 1);
        Shots::pick(page->monthDrop(), 4);
        Shots::pick(page->atAfterDrop(), 1);
        Shots::pick(page->hourDrop(), 1);
        OrvelCalendarWindow* w = s.window.get();
        panels.append(
            {Shots::grab(*w),
             {{{Shots::rectIn(page->helpButton(InLineHelp::mother), w)},
               Words{QStringLiteral("What each choice means"), QStringLiteral("توضیح هر انتخاب"),
                     QStringLiteral("شرح كل اختيار")}
                   .in(lang)},
              {{Shots::rectIn(page->findButton(), w)},
               Words{QStringLiteral("Choose the mother's Melvashe, the birth month and time, "
                                    "then find"),
                     QStringLiteral("ملواشه مادر، ماه و ساعت تولد را انتخاب کنید، سپس «پیدا کردن "
                                    "ملواشه» را بزنید"),
                     QStringLiteral("اختر ملواشة الأم وشهر الميلاد وساعته، ثم اضغط «اكتشف ملواشه»")}
                   .in(lang)}}});
    }
    {
        Shots::Session s(lang, kWidth, kScreenHeight, kDay);
        s.window->openScreen(DrawerItem::ChooseCalendar);
        Shots::settle();
        auto* page = qobject_cast<ChooseCalendarPage*>(s.window->pages()->currentWidget());
        if (!page)
            return {};
        OrvelCalendarWindow* w = s.window.get();
        // One ring from the first row's label down to the layout list covers all of the screen's
        // choices.
        const QRectF drops =
            unite({Shots::rectIn(page->rowLabel(0), w), Shots::rectIn(page->layoutDrop(), w)});
        panels.append(
            {Shots::grab(*w),
             {{{drops},
               Words{
                   QStringLiteral("Each choice applies at once and is remembered"),
                   QStringLiteral(
                       "هر انتخاب بی‌درنگ اعمال و ذخیره می‌شود"),
                   QStringLiteral("يُطبَّق كل اختيار فوراً ويُحفَظ")}
                   .in(lang)}}});
    }
    // The four panels in one column. Numbering follows the order of the panels, so the drawer's
    // call-outs come first.
    return Callouts::compose(Words{QStringLiteral("The other screens"),
                                   QStringLiteral("صفحه‌های دیگر"),
                                   QStringLiteral("الصفحات الأخرى")}
                                 .in(lang),
                             panels, 1, lang, warnings);
}

// Writes the picture; false when it could not be drawn or written, or when one of its numbers
// hides part of what the picture shows (each such number is named).
bool save(const QImage& image, const QStringList& warnings, const QString& path)
{
    // A null image from a failed screen and a failed write give the same message, and either makes
    // the result false.
    if (image.isNull() || !image.save(path)) {
        std::fprintf(stderr, "cannot draw %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    // Warnings are printed after the file is written. The file is kept, but any warning still
    // makes the result false, so the run ends with a failing exit code.
    for (const QString& w : warnings)
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(w));
    return warnings.isEmpty();
}
} // namespace

// Draws the three pictures in each of the three languages and writes them as help<Tag>13, 23 and
// 33.png.
bool HelpPictures::drawAll(const QString& dir)
{
    // The pictures show one calendar, so that the equivalent boxes appear too.
    UserSetting::setCalendar({CalendarId::Orvel});
    // Combined with &= so that a failed picture does not stop the rest from being drawn and
    // written.
    bool ok = true;
    const QList<std::pair<QString, QString>> langs{{QStringLiteral("en_US"), QStringLiteral("En")},
                                                   {QStringLiteral("fa_IR"), QStringLiteral("Fa")},
                                                   {QStringLiteral("ar"), QStringLiteral("Ar")}};
    for (const auto& [lang, tag] : langs) {
        const QString base = dir + QStringLiteral("/help") + tag;
        // One warning list per picture, so that each save reports only the numbers in its own
        // picture.
        QStringList home, day, screens;
        ok &= save(homePicture(lang, &home), home, base + QStringLiteral("13.png"));
        ok &= save(dayPicture(lang, &day), day, base + QStringLiteral("23.png"));
        ok &= save(screensPicture(lang, &screens), screens, base + QStringLiteral("33.png"));
    }
    return ok;
}
