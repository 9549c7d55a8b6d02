// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the help pictures of the application from its own widgets, offscreen, in each language;
// and review shots of the drawer's screens at a narrow and a wide width with their dialogs and
// error lines, for looking at them.
//
//   help_pictures pictures DIR   writes DIR/help{En,Fa,Ar}{13,23,33}.png, and fails naming any
//                                call-out number that hides part of its shot
//   help_pictures screens DIR    writes DIR/<screen>-<lang>-<width>[-<state>].png
//   help_pictures screenshot DIR writes DIR/month-view.png, the software centres' screenshot
//
// Run it with QT_QPA_PLATFORM=offscreen. The pictures are drawn at twice the logical size
// (QT_SCALE_FACTOR=2 is set unless given), so they stay sharp when the help screen enlarges them.
#include "pictures.h"
#include "screens/choose_calendar_page.h"
#include "screens/help_page.h"
#include "screens/holy_days_page.h"
#include "screens/mulwasha_page.h"
#include "settings/user_set.h"
#include "shots.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <cstdio>

namespace {
const QStringList kLangs{QStringLiteral("en_US"), QStringLiteral("fa_IR"), QStringLiteral("ar")};

QString shortLang(const QString& lang)
{
    return lang == u"en_US"   ? QStringLiteral("en")
           : lang == u"fa_IR" ? QStringLiteral("fa")
                              : QStringLiteral("ar");
}

bool save(const QImage& image, const QString& path)
{
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

template <typename Page> Page* open(Shots::Session& s, DrawerItem item)
{
    s.window->openScreen(item);
    Shots::settle();
    return qobject_cast<Page*>(s.window->pages()->currentWidget());
}

// Every screen of the drawer, in each language, narrow and wide, with dialogs and errors.
bool reviewShots(const QString& dir)
{
    bool ok = true;
    for (const QString& lang : kLangs) {
        for (int width : {360, 1100}) {
            const QString tag = shortLang(lang) + u'-' + QString::number(width);
            const auto name = [&](const QString& screen, const QString& state) {
                return dir + u'/' + screen + u'-' + tag +
                       (state.isEmpty() ? QString() : u'-' + state) + QStringLiteral(".png");
            };
            {
                Shots::Session s(lang, width, 1500, QDate(2024, 7, 16));
                auto* page = open<HolyDaysPage>(s, DrawerItem::HolyDays);
                ok &= save(Shots::grab(*s.window), name(QStringLiteral("holy"), QString()));
                page->yearField()->edit()->setText(QStringLiteral("2024"));
                Shots::pick(page->occasionDrop(), 0);
                ok &= save(Shots::grab(*s.window),
                           name(QStringLiteral("holy"), QStringLiteral("list")));
                page->solarChoice()->button()->click();
                Shots::settle();
                ok &= save(Shots::grab(*s.window),
                           name(QStringLiteral("holy"), QStringLiteral("error")));
            }
            {
                Shots::Session s(lang, width, 2000, QDate(2024, 7, 16));
                auto* page = open<MulwashaPage>(s, DrawerItem::Mulwasha);
                ok &= save(Shots::grab(*s.window), name(QStringLiteral("mulwasha"), QString()));
                page->findButton()->click();
                ok &= save(Shots::grab(*s.window),
                           name(QStringLiteral("mulwasha"), QStringLiteral("missing")));
                Shots::closeDialogs(*s.window);
                Shots::pick(page->motherDrop(), 7);
                Shots::pick(page->monthDrop(), 8);
                Shots::pick(page->atAfterDrop(), 1);
                Shots::pick(page->hourDrop(), 8);
                page->findButton()->click();
                ok &= save(Shots::grab(*s.window),
                           name(QStringLiteral("mulwasha"), QStringLiteral("result")));
                Shots::closeDialogs(*s.window);
                page->yearField()->edit()->setText(QStringLiteral("2024"));
                page->monthField()->edit()->setText(QStringLiteral("7"));
                page->dayField()->edit()->setText(QStringLiteral("16"));
                page->convertButton()->click();
                ok &= save(Shots::grab(*s.window),
                           name(QStringLiteral("mulwasha"), QStringLiteral("converted")));
                page->yearField()->edit()->setText(QStringLiteral("1800"));
                page->dayField()->edit()->setText(QStringLiteral("32"));
                page->convertButton()->click();
                ok &= save(Shots::grab(*s.window),
                           name(QStringLiteral("mulwasha"), QStringLiteral("dateerror")));
                Shots::closeDialogs(*s.window);
                page->helpButton(InLineHelp::month)->click();
                ok &= save(Shots::grab(*s.window),
                           name(QStringLiteral("mulwasha"), QStringLiteral("help")));
            }
            {
                Shots::Session s(lang, width, 900);
                open<ChooseCalendarPage>(s, DrawerItem::ChooseCalendar);
                ok &= save(Shots::grab(*s.window), name(QStringLiteral("choose"), QString()));
            }
            {
                Shots::Session s(lang, width, 1400);
                open<HelpPage>(s, DrawerItem::Help);
                ok &= save(Shots::grab(*s.window), name(QStringLiteral("help"), QString()));
            }
            {
                Shots::Session s(lang, width, 900);
                s.window->openScreen(DrawerItem::About);
                ok &= save(Shots::grab(*s.window), name(QStringLiteral("about"), QString()));
            }
        }
    }
    return ok;
}
// The screenshot software centres show (AppStream): the month view of one day with feasts and
// a Mbattal day, in English, Farsi and Arabic side by side, each as tall as its screen.
bool softwareCentreShot(const QString& dir)
{
    UserSetting::setCalendar({CalendarId::Orvel});
    QList<QImage> shots;
    for (const QString& lang : kLangs) {
        Shots::Session s(lang, 420, 770, QDate(2024, 7, 16));
        shots.append(Shots::grab(*s.window));
    }
    constexpr int kGap = 24;
    QImage all(shots.size() * (shots.first().width() + kGap) + kGap,
               shots.first().height() + 2 * kGap, QImage::Format_ARGB32);
    all.fill(QColor(0x5D, 0x40, 0x37));
    QPainter painter(&all);
    int x = kGap;
    for (const QImage& shot : shots) {
        painter.drawImage(x, kGap, shot);
        x += shot.width() + kGap;
    }
    painter.end();
    return save(all, dir + QStringLiteral("/month-view.png"));
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR") && argc > 1 &&
        QByteArray(argv[1]) == "pictures")
        qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() != 3 ||
        (args.at(1) != u"pictures" && args.at(1) != u"screens" && args.at(1) != u"screenshot")) {
        std::fprintf(stderr, "usage: help_pictures pictures|screens|screenshot DIR\n");
        return 2;
    }
    Shots::useScratchSettings();
    const QString dir = args.at(2);
    QDir().mkpath(dir);
    const bool ok = args.at(1) == u"pictures"     ? HelpPictures::drawAll(dir)
                    : args.at(1) == u"screenshot" ? softwareCentreShot(dir)
                                                  : reviewShots(dir);
    return ok ? 0 : 1;
}
