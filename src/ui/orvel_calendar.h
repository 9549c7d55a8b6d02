// The application window with its page stack, and the root screen OrvelCalendar.
#pragma once

#include "state/setter_getter.h"

#include <QLabel>
#include <QMainWindow>
#include <QStackedWidget>

class OrvelCalendarWindow;

// The start page until the month view exists: the start-up date in the three calendars, in the
// stored language.
class HomeScreen : public QWidget
{
    Q_OBJECT
public:
    HomeScreen(AppState& state, QWidget* parent = nullptr);
    // Runs an action on the state, then rebuilds the screen from it.
    void update(const std::function<void()>& action);

private:
    void rebuild();

    AppState& m_state;
    QLabel* m_title;
    QLabel* m_orvel;
    QLabel* m_shamsi;
    QLabel* m_greg;
};

// The root screen: each build links the shared state afresh, empties the month records, returns
// to the start-up date and shows English until the home screen has read the stored language.
class OrvelCalendar : public QWidget
{
    Q_OBJECT
public:
    OrvelCalendar(AppState& state, QWidget* parent = nullptr);
    HomeScreen* home() const { return m_home; }

private:
    HomeScreen* m_home;
};

// One window whose pages stack: opening a page never closes the one below.
class OrvelCalendarWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit OrvelCalendarWindow(AppState& state, QWidget* parent = nullptr);
    // Pushes a new root screen on top of the stack.
    OrvelCalendar* openRoot();
    QStackedWidget* pages() const { return m_pages; }

private:
    AppState& m_state;
    QStackedWidget* m_pages;
};
