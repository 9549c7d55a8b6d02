#include "orvel_calendar.h"

#include "calendars/orvel_date.h"
#include "calendars/solar_hijri.h"
#include "settings/user_set.h"
#include "text/local_number.h"
#include "text/orvel_equivalent.h"

#include <QLocale>
#include <QVBoxLayout>

namespace {
QLabel* makeLine(QWidget* parent, int pointSize)
{
    auto* label = new QLabel(parent);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}
} // namespace

HomeScreen::HomeScreen(AppState& state, QWidget* parent)
    : QWidget(parent), m_state(state), m_title(makeLine(this, 20)), m_orvel(makeLine(this, 16)),
      m_shamsi(makeLine(this, 14)), m_greg(makeLine(this, 14))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(m_title);
    layout->addWidget(m_orvel);
    layout->addWidget(m_shamsi);
    layout->addWidget(m_greg);
    layout->addStretch(1);
    rebuild();
    // The language read arrives as a state change that rebuilds the screen.
    UserSetting::getLanguage([this](const std::function<void()>& action) { update(action); },
                             m_state.lang);
}

void HomeScreen::update(const std::function<void()>& action)
{
    action();
    rebuild();
}

void HomeScreen::rebuild()
{
    const QString code = m_state.lang.name.value_or(LangCode::enUS);
    const QDate date = m_state.selected.date.value_or(m_state.selectedDay);
    const bool english = code == LangCode::enUS;
    const Qt::Alignment align = OrvelEqu::myAlignment(code).value_or(Qt::AlignLeft);
    const auto digits = [&](const QString& text) { return LocalNum::convertEntoFaAr(text, code); };

    m_title->setText(OrvelEqu::calendarTitle().lookup(code).value_or(QString()).trimmed());

    const OrvelDateBuilder orvel(date);
    const QStringList eras = OrvelEqu::yearLabel(code).value_or(QStringList());
    // English puts the Adam era at position 0; Farsi and Arabic put the Yahya era there.
    const QString adamLabel = eras.value(english ? 0 : 1);
    const QString yahyaLabel = eras.value(english ? 1 : 0);
    const QString month = english ? orvel.monthEn.trimmed() : orvel.monthFaAr;
    m_orvel->setText(digits(QStringLiteral("%1 %2\n%3 %4   %5 %6")
                                .arg(QString::number(orvel.day), month, yahyaLabel,
                                     QString::number(orvel.yahyaYear), adamLabel,
                                     QString::number(orvel.adamYear))));

    if (const auto shamsi = JalaliDate::fromGregorian(date)) {
        const QString name = english ? OrvelEqu::jalaliMonth(shamsi->month) : shamsi->monthName();
        m_shamsi->setText(digits(QStringLiteral("%1 %2 %3   %4")
                                     .arg(QString::number(shamsi->day), name,
                                          QString::number(shamsi->year), eras.value(3))));
    }

    QString gregMonth = QLocale(QLocale::English, QLocale::UnitedStates).monthName(date.month());
    if (code == LangCode::ar)
        gregMonth = OrvelEqu::changeMonthFormate(gregMonth).value_or(gregMonth).trimmed();
    else if (code == LangCode::faIR)
        gregMonth = QLocale(QLocale::Persian, QLocale::Iran).monthName(date.month());
    m_greg->setText(digits(QStringLiteral("%1 %2 %3   %4")
                               .arg(QString::number(date.day()), gregMonth,
                                    QString::number(date.year()), eras.value(2))));

    for (QLabel* label : {m_title, m_orvel, m_shamsi, m_greg})
        label->setAlignment(align | Qt::AlignAbsolute);
}

OrvelCalendar::OrvelCalendar(AppState& state, QWidget* parent) : QWidget(parent)
{
    state.resetForRootBuild();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_home = new HomeScreen(state, this);
    layout->addWidget(m_home);
}

OrvelCalendarWindow::OrvelCalendarWindow(AppState& state, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_pages(new QStackedWidget(this))
{
    setWindowTitle(QStringLiteral("Orvel Calendar"));
    setCentralWidget(m_pages);
    resize(1100, 800);
    openRoot();
}

OrvelCalendar* OrvelCalendarWindow::openRoot()
{
    auto* root = new OrvelCalendar(m_state, m_pages);
    m_pages->addWidget(root);
    m_pages->setCurrentWidget(root);
    return root;
}
