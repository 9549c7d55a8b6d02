// SPDX-License-Identifier: GPL-3.0-or-later
#include "indicator/panel_indicator.h"

#include "calendars/calendar_registry.h"
#include "calendars/solar_hijri.h"
#include "family/family_store.h"
#include "screens/indicator_texts.h"
#include "screens/reminder_texts.h"
#include "settings/reminder_autostart.h"
#include "settings/settings_service.h"
#include "settings/user_set.h"
#include "text/lang_text.h"

#include <QAction>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QSystemTrayIcon>

namespace {
// The sizes panels ask for: 16 and 22 (small panels), 24, 32 and 48 (tall or high-density
// panels); 64 for hosts that scale down rather than up.
constexpr int kIconSizes[] = {16, 22, 24, 32, 48, 64};
// The application icon's colours: the leather brown of its cover and the red of its ribbon.
constexpr QRgb kCover = 0xFF4E342E;
constexpr QRgb kRibbon = 0xFFC62828;

QString textOf(const LangText& text, QStringView code)
{
    return text.lookup(code).value_or(QString());
}

// The calendars the window shows, from the same store and with the same default.
QList<CalendarId> shownCalendars(const SettingsService& settings)
{
    CalenderKind kind;
    const QString system = UserSetting::_systemLocale();
    if (const std::unique_ptr<QSettings> store = UserSetting::openStore(settings.path()))
        UserSetting::getCalendar(kind, *store, system);
    return kind.display.value_or(UserSetting::defaultCalendar(system));
}
} // namespace

PanelIndicator::PanelIndicator(SettingsService& settings, const CalendarRegistry& calendars,
                               std::function<QString()> language, QObject* parent)
    : QObject(parent), m_settings(settings), m_calendars(calendars),
      m_languageOf(std::move(language)), m_clock([] { return QDateTime::currentDateTime(); }),
      m_menu(std::make_unique<QMenu>()), m_tray(std::make_unique<QSystemTrayIcon>())
{
    m_midnight.setSingleShot(true);
    // A second late is soon enough for a date, and lets the system batch the wake-up.
    m_midnight.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_midnight, &QTimer::timeout, this, &PanelIndicator::refresh);
    m_tray->setContextMenu(m_menu.get());
    // A click (or the host's Activate) opens the window; the menu has the rest.
    connect(m_tray.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
                    Q_EMIT openRequested();
            });
    // What another place changed meanwhile (the language, the drawer's reminders switch) is
    // read when the menu opens, not polled.
    connect(m_menu.get(), &QMenu::aboutToShow, this, [this] {
        if (currentLanguage() != m_language)
            refresh();
        else if (m_reminders)
            m_reminders->setChecked(m_settings.reminders().on);
    });
    refresh();
}

PanelIndicator::~PanelIndicator()
{
    // The icon leaves the panel before the menu it refers to goes.
    m_tray.reset();
}

bool PanelIndicator::hostPresent()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void PanelIndicator::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
    refresh();
}

void PanelIndicator::show()
{
    m_tray->show();
}

QString PanelIndicator::currentLanguage() const
{
    const QString code =
        m_languageOf ? m_languageOf() : m_settings.language().value_or(LangCode::enUS);
    return LangCode::isKnown(code) ? code : LangCode::enUS;
}

void PanelIndicator::refresh()
{
    QDate today = m_clock().date();
    // Beyond the supported dates (a clock set absurdly) the nearest day is shown rather than
    // a wrong one computed from no date.
    today = std::clamp(today, JalaliDate::firstGregorian(), JalaliDate::lastGregorian());
    m_language = currentLanguage();
    // The family dates as stored now: read once a day (and at a language switch), never written.
    const FamilyStore family(FamilyStore::defaultPath(), FamilyStore::Mode::ReadOnly);
    m_day = IndicatorDay::of(today, m_language, shownCalendars(m_settings), m_calendars,
                             family.isOpen() ? family.all() : QList<FamilyDate>{});
    // Drawing six pictures once a day is nothing; a host re-reads the icon only when it changes.
    if (m_iconNumber != m_day.dayNumber) {
        m_iconNumber = m_day.dayNumber;
        m_tray->setIcon(iconFor(m_iconNumber));
    }
    m_tray->setToolTip(m_day.toolTip);
    buildMenu();
    armMidnight();
}

void PanelIndicator::checkDay()
{
    if (m_clock().date() != m_day.date)
        refresh();
    else
        armMidnight();
}

void PanelIndicator::armMidnight()
{
    // From the wall clock each time: a timer armed before a suspend or a clock change would
    // count time that did not pass, and local midnight moves with daylight saving.
    const QDateTime now = m_clock();
    const QDateTime midnight(now.date().addDays(1), QTime(0, 0));
    const qint64 ms = now.msecsTo(midnight);
    // A second after midnight, so the day read then is surely the new one.
    m_midnight.start(int(std::clamp<qint64>(ms, 0, 25 * 3600 * 1000)) + 1000);
}

int PanelIndicator::untilMidnight() const
{
    return m_midnight.isActive() ? m_midnight.remainingTime() : -1;
}

void PanelIndicator::buildMenu()
{
    const QString code = m_language;
    m_menu->clear();
    m_menu->setLayoutDirection(code == LangCode::enUS ? Qt::LeftToRight : Qt::RightToLeft);
    connect(m_menu->addAction(textOf(IndicatorTexts::open(), code)), &QAction::triggered, this,
            &PanelIndicator::openRequested);
    m_menu->addSeparator();

    const auto addDay = [this, code](const IndicatorDay::Line& heading,
                                     const QList<IndicatorDay::Line>& lines) {
        QAction* title = m_menu->addAction(heading.text);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        const QDate day = heading.day;
        connect(title, &QAction::triggered, this, [this, day] { Q_EMIT dayRequested(day); });
        if (lines.isEmpty()) {
            m_menu->addAction(textOf(IndicatorTexts::noOccasion(), code))->setEnabled(false);
            return;
        }
        for (const IndicatorDay::Line& line : lines) {
            connect(m_menu->addAction(line.text), &QAction::triggered, this,
                    [this, day] { Q_EMIT dayRequested(day); });
        }
    };
    addDay(m_day.todayHeading, m_day.today);
    if (JalaliDate::supports(m_day.tomorrowHeading.day))
        addDay(m_day.tomorrowHeading, m_day.tomorrow);
    if (m_day.nextFeast || m_day.nextFamily)
        m_menu->addSeparator();
    for (const std::optional<IndicatorDay::Line>& next : {m_day.nextFeast, m_day.nextFamily}) {
        if (!next)
            continue;
        const QDate day = next->day;
        connect(m_menu->addAction(next->text), &QAction::triggered, this,
                [this, day] { Q_EMIT dayRequested(day); });
    }
    m_menu->addSeparator();
    m_reminders = m_menu->addAction(textOf(ReminderTexts::title(), code));
    m_reminders->setCheckable(true);
    m_reminders->setChecked(m_settings.reminders().on);
    connect(m_reminders, &QAction::triggered, this, &PanelIndicator::switchReminders);
    m_menu->addSeparator();
    connect(m_menu->addAction(textOf(IndicatorTexts::quit(), code)), &QAction::triggered, this,
            &PanelIndicator::quitRequested);
}

void PanelIndicator::switchReminders(bool on)
{
    // What the drawer's switch stores: on with the time and kinds last chosen (the window's
    // dialog chooses them; they are the defaults until it has), and the autostart entry with it.
    bool stored;
    if (on) {
        const ReminderChoice choice = m_settings.reminders();
        stored = !m_settings.turnRemindersOn(
            choice.at, choice.kinds,
            ReminderAutostart::program(QCoreApplication::applicationDirPath()), choice.family);
    } else {
        stored = m_settings.turnRemindersOff();
    }
    const bool nowOn = m_settings.reminders().on;
    m_reminders->setChecked(nowOn);
    if (stored)
        Q_EMIT remindersSwitched(nowOn);
    else
        Q_EMIT choiceNotRemembered();
}

QImage PanelIndicator::drawDay(const QString& number, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // A page of a desk calendar: the cover's brown with the ribbon's red along its top, the
    // number in white over the rest. Edges on whole pixels, so that 16 pixels stay sharp.
    const int radius = std::max(2, size / 8);
    const int ribbon = std::max(2, size / 7);
    painter.setRenderHint(QPainter::Antialiasing, size >= 24);
    QPainterPath page;
    page.addRoundedRect(QRectF(0, 0, size, size), radius, radius);
    painter.setClipPath(page);
    painter.fillRect(QRect(0, 0, size, size), QColor::fromRgba(kCover));
    painter.fillRect(QRect(0, 0, size, ribbon), QColor::fromRgba(kRibbon));
    painter.setClipping(false);

    // The largest bold face whose digits fit the page below the ribbon, a little inside its
    // edges (a pixel at 16, four at 64).
    const int margin = std::max(1, size / 16);
    const QRect area(margin, ribbon, size - 2 * margin, size - ribbon);
    QFont font;
    font.setBold(true);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    int pixels = area.height();
    for (; pixels > 6; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetrics metrics(font);
        const QRect ink = metrics.tightBoundingRect(number);
        if (ink.width() <= area.width() && ink.height() <= area.height() - 1)
            break;
    }
    font.setPixelSize(pixels);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // Centred on the digits' ink rather than the font's line box, which leaves room for
    // accents and descenders digits do not have.
    const QRect ink = QFontMetrics(font).tightBoundingRect(number);
    const int x = area.left() + (area.width() - ink.width()) / 2 - ink.left();
    const int y = area.top() + (area.height() - ink.height()) / 2 - ink.top();
    painter.drawText(QPoint(x, y), number);
    return image;
}

QIcon PanelIndicator::iconFor(const QString& number)
{
    QIcon icon;
    for (int size : kIconSizes)
        icon.addPixmap(QPixmap::fromImage(drawDay(number, size)));
    return icon;
}
