// SPDX-License-Identifier: GPL-3.0-or-later
// The family dates: the list sorted by the next anniversary, the Add, Edit, Remove and Undo
// buttons, and a form under them for the date being added or edited. All by keyboard: Enter on
// a line edits it, Delete removes it (Undo puts it back), Insert adds one; in the form Enter
// saves and Escape closes it; elsewhere Escape leaves the screen. Mirrored in Farsi and Arabic.
#pragma once

#include "screens/family_dates_state.h"
#include "screens/sub_screen_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

class FamilyDatesPage : public SubScreenPage
{
    Q_OBJECT
public:
    // Reads the store at `storePath` (the user's by default).
    explicit FamilyDatesPage(AppState& app, const QString& storePath = FamilyStore::defaultPath(),
                             QWidget* parent = nullptr);

    FamilyDatesState& state() { return m_state; }
    QLabel* messageLabel() const { return m_message; }
    QListWidget* list() const { return m_list; }
    QPushButton* addButton() const { return m_add; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* removeButton() const { return m_remove; }
    QPushButton* undoButton() const { return m_undo; }
    QWidget* form() const { return m_form; }
    QLineEdit* nameField() const { return m_name; }
    QComboBox* kindBox() const { return m_kind; }
    QComboBox* calendarBox() const { return m_calendar; }
    QLineEdit* dayField() const { return m_day; }
    QComboBox* monthBox() const { return m_month; }
    QLineEdit* yearField() const { return m_year; }
    QComboBox* keepBox() const { return m_keep; }
    QLabel* formMessage() const { return m_formMessage; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* cancelButton() const { return m_cancel; }

    // Opens the form for a new date, or for the line in focus.
    void openNewForm();
    void openEditForm();
    void removeCurrent();

protected:
    void applyWidth(double width) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void render();
    void showForm(const FamilyForm& form);
    void closeForm();
    void fillMonths(CalendarId calendar);
    FamilyForm formValues() const;
    void trySave();
    qint64 currentId() const;

    FamilyDatesState m_state;
    QLabel* m_message;
    QListWidget* m_list;
    QLabel* m_empty;
    QPushButton* m_add;
    QPushButton* m_edit;
    QPushButton* m_remove;
    QPushButton* m_undo;
    QWidget* m_form;
    QLabel* m_formTitle;
    QLineEdit* m_name;
    QComboBox* m_kind;
    QComboBox* m_calendar;
    QLineEdit* m_day;
    QComboBox* m_month;
    QLabel* m_yearLabel;
    QLineEdit* m_year;
    QComboBox* m_keep;
    QLabel* m_formMessage;
    QPushButton* m_save;
    QPushButton* m_cancel;
    qint64 m_editing = 0;
    QDate m_formDate; // the day the form's date fields show, kept across a change of calendar
    CalendarId m_formGiven = CalendarId::Orvel; // the calendar the fields are in
};
