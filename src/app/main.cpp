// Orvel Calendar: reads the two remembered settings, then opens the calendar window.
#include "orvel_calendar_window.h"
#include "quit_signals.h"
#include "settings/user_set.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Orvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Orvel Calendar"));
    quitCleanlyOnSignals(app);

    // The start-up date is fixed here, before the first screen, and kept for the whole run.
    AppState state;
    // Both reads complete before the first screen is built, so it never lacks either value.
    UserSetting::getCalendar(state.calenderKind);
    UserSetting::getDefaultLanguage(state.lang);

    OrvelCalendarWindow window(state);
    window.show();
    return QApplication::exec();
}
