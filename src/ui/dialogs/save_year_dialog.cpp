// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/save_year_dialog.h"

#include "calendars/solar_hijri.h"
#include "companion/calendar_names.h"
#include "companion/year_file.h"
#include "occasions/form_ranges.h"
#include "occasions/reminders.h"
#include "screens/date_dialog_texts.h"
#include "screens/layout_metrics.h"
#include "text/local_number.h"
#include "text/orvel_equivalent.h"
#include "widgets/toolkit_dialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Returns the catalog's text for `lang`, or an empty string when the catalog has none for that
// language.
QString text(const LangText& t, const QString& lang)
{
    return t.lookup(lang).value_or(QString());
}
} // namespace

SaveYearDialog::SaveYearDialog(const QString& lang, QDate date, QWidget* parent)
    : QDialog(parent), m_lang(lang), m_date(date), m_year(new QLineEdit), m_solar(new QCheckBox),
      m_language(new QComboBox), m_remind(new QLineEdit), m_file(new QLineEdit),
      m_message(new QLabel), m_save(new QPushButton)
{
    setWindowTitle(text(SaveYearTexts::title(), lang));
    setLayoutDirection(MyAlignment::readsRightToLeft(lang) ? Qt::RightToLeft : Qt::LeftToRight);

    // Four characters, because trySave accepts exactly four digits.
    m_year->setMaxLength(4);
    // The proposal starts as the date's Gregorian year with the solar box unticked.
    m_year->setText(CalendarNames::number(date.year(), lang));
    m_year->setAccessibleName(text(SaveYearTexts::year(), lang));
    m_solar->setText(CalendarNames::calendarName(CalendarId::Shamsi, lang));
    connect(m_solar, &QCheckBox::toggled, this, &SaveYearDialog::switchYear);
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(m_year, 1);
    yearRow->addWidget(m_solar);

    auto* kindColumn = new QVBoxLayout;
    // All kinds start ticked; box i stands for kAllOccasionKinds[i], which trySave relies on.
    for (OccasionKind kind : kAllOccasionKinds) {
        auto* box = new QCheckBox(occasionKindLabel(kind, lang));
        box->setChecked(true);
        m_kinds.append(box);
        kindColumn->addWidget(box);
    }

    // Each item carries its language code as data; when `lang` is not among the codes, findData
    // gives -1, the selection is cleared and the saved request's code is empty.
    for (const LangCode::Named& language : LangCode::named)
        m_language->addItem(language.name, language.code);
    m_language->setCurrentIndex(m_language->findData(lang));

    // Five characters hold HH:mm.
    m_remind->setMaxLength(5);
    // Empty writes no alarm: the field says so before anything is typed.
    m_remind->setPlaceholderText(
        text(SaveYearTexts::optionalTime(), lang).arg(CalendarNames::digits(u"18:00"_s, lang)));
    m_remind->setAccessibleName(text(SaveYearTexts::remind(), lang));
    // The placeholder vanishes once text is typed, so it is also given as the accessible
    // description.
    m_remind->setAccessibleDescription(m_remind->placeholderText());
    m_file->setAccessibleName(text(SaveYearTexts::file(), lang));
    // A file named again answers the refusal that asked for one.
    connect(m_file, &QLineEdit::textChanged, this, [this](const QString& path) {
        // Only the missing-file message is hidden, recognised by its text; any other refusal stays
        // shown.
        if (!path.trimmed().isEmpty() && m_message->text() == text(SaveYearTexts::noFile(), m_lang))
            m_message->hide();
    });
    auto* fileRow = new QHBoxLayout;
    auto* choose = new QPushButton(text(SaveYearTexts::choose(), lang));
    // Enter in a field saves; only a click (or Space on it) chooses a file.
    choose->setAutoDefault(false);
    fileRow->addWidget(m_file, 1);
    fileRow->addWidget(choose);
    connect(choose, &QPushButton::clicked, this, &SaveYearDialog::chooseFile);

    auto* form = new QFormLayout;
    form->addRow(text(SaveYearTexts::year(), lang), yearRow);
    form->addRow(text(SaveYearTexts::kinds(), lang), kindColumn);
    form->addRow(text(SaveYearTexts::language(), lang), m_language);
    form->addRow(text(SaveYearTexts::remind(), lang), m_remind);
    form->addRow(text(SaveYearTexts::file(), lang), fileRow);

    m_message->setWordWrap(true);
    m_message->hide();

    auto* buttons = new QDialogButtonBox;
    m_save->setText(text(SaveYearTexts::save(), lang));
    buttons->addButton(m_save, QDialogButtonBox::AcceptRole);
    // Kept so a successful save can relabel it from cancel to close.
    m_close =
        buttons->addButton(text(DateDialogTexts::cancel(), lang), QDialogButtonBox::RejectRole);
    // Not auto-default, so Enter never presses the cancel button.
    m_close->setAutoDefault(false);
    connect(m_save, &QPushButton::clicked, this, &SaveYearDialog::trySave);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(m_message);
    column->addWidget(buttons);
    // Only now that the button is the dialog's does the dialog take it as its default: set
    // before, Enter in a field pressed the first button of the form (Choose…).
    m_save->setDefault(true);
}

void SaveYearDialog::switchYear(bool solar)
{
    // The year in the field follows the box while it is the one the dialog proposed or the box
    // set: the day's Shamsi year, or its Gregorian year again. A year typed by hand stays.
    const std::optional<JalaliDate> shamsi = JalaliDate::fromGregorian(m_date);
    // A date with no Shamsi equivalent leaves the field untouched.
    if (!shamsi)
        return;
    const QString gregorian = CalendarNames::number(m_date.year(), m_lang);
    const QString solarYear = CalendarNames::number(shamsi->year, m_lang);
    // Ticking replaces the year only if the field still shows the Gregorian year, and unticking
    // only if it shows the Shamsi one; for 2024-03-25, "2024" becomes "1403" when ticked, while a
    // typed "2030" stays.
    if (m_year->text().trimmed() == (solar ? gregorian : solarYear))
        m_year->setText(solar ? solarYear : gregorian);
}

void SaveYearDialog::chooseFile()
{
    // An empty field proposes orvel-<year>.ics in the home folder, with the year in ASCII digits;
    // otherwise the path already typed is proposed again.
    const QString start =
        m_file->text().isEmpty()
            ? QDir::home().filePath(
                  QStringLiteral("orvel-%1.ics").arg(LocalNum::typedToAscii(m_year->text())))
            : m_file->text();
    const QString path = ToolkitDialogs::saveFileName(this, windowTitle(), start,
                                                      QStringLiteral("iCalendar (*.ics)"));
    // A cancelled chooser returns an empty path and leaves the field as it was.
    if (!path.isEmpty())
        m_file->setText(path);
}

void SaveYearDialog::refuse(const QString& message)
{
    // The red is set on every refusal because a success message clears the style.
    m_message->setStyleSheet(QStringLiteral("color: #b00020"));
    m_message->setText(message);
    m_message->show();
}

void SaveYearDialog::trySave()
{
    YearFileRequest request;
    request.solar = m_solar->isChecked();
    // The allowed range depends on the box: "1403" is checked against the solar bounds only while
    // it is ticked.
    const int minYear = request.solar ? FormRange::minSolarYear : FormRange::minGregorianYear;
    const int maxYear = request.solar ? FormRange::maxSolarYear : FormRange::maxGregorianYear;
    const QString yearText = LocalNum::typedToAscii(m_year->text().trimmed());
    // After conversion to ASCII, exactly four digits must remain: "203" or "20a4" fails here
    // before any range check.
    bool ok = yearText.size() == 4;
    for (const QChar c : yearText)
        ok = ok && c >= u'0' && c <= u'9';
    // A rejected text gives year 0, and the refusal below returns before that value is used.
    request.year = ok ? yearText.toInt() : 0;
    if (!ok || request.year < minYear || request.year > maxYear) {
        refuse(text(SaveYearTexts::badYear(), m_lang)
                   .arg(CalendarNames::number(minYear, m_lang),
                        CalendarNames::number(maxYear, m_lang)));
        return;
    }
    // Box i maps to kAllOccasionKinds[i]; an all-unticked column is refused.
    for (qsizetype i = 0; i < m_kinds.size(); ++i) {
        if (m_kinds.at(i)->isChecked())
            request.kinds.append(kAllOccasionKinds.at(std::size_t(i)));
    }
    if (request.kinds.isEmpty()) {
        refuse(text(SaveYearTexts::noKind(), m_lang));
        return;
    }
    request.code = m_language->currentData().toString();
    // An empty reminder field leaves remindAt unset (no alarm), while non-empty text that does not
    // parse is refused.
    if (!m_remind->text().trimmed().isEmpty()) {
        request.remindAt = Reminders::parseTime(m_remind->text());
        if (!request.remindAt) {
            refuse(text(SaveYearTexts::badTime(), m_lang));
            return;
        }
    }
    // Checked last, so year, kinds and time errors are reported before a missing file.
    const QString path = m_file->text().trimmed();
    if (path.isEmpty()) {
        refuse(text(SaveYearTexts::noFile(), m_lang));
        return;
    }
    // YearFile::save returns an error text on failure and no value on success; the error is placed
    // into the message.
    if (const std::optional<QString> error =
            YearFile::save(path, request, QDateTime::currentDateTime())) {
        refuse(text(SaveYearTexts::cannotWrite(), m_lang).arg(*error));
        return;
    }
    // The dialog stays for another year or language; it says the file is there, and its
    // last button now closes rather than cancels.
    m_message->setStyleSheet(QString());
    m_message->setText(text(SaveYearTexts::saved(), m_lang));
    m_message->show();
    m_close->setText(text(SaveYearTexts::close(), m_lang));
    // The signal carries the trimmed path that was written.
    Q_EMIT saved(path);
}
