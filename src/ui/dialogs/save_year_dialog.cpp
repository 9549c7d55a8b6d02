// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/save_year_dialog.h"

#include "companion/calendar_names.h"
#include "companion/year_file.h"
#include "occasions/form_ranges.h"
#include "occasions/reminders.h"
#include "screens/date_dialog_texts.h"
#include "screens/layout_metrics.h"
#include "text/digit_input.h"
#include "text/orvel_equivalent.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
QString text(const LangText& t, const QString& lang)
{
    return t.lookup(lang).value_or(QString());
}
} // namespace

SaveYearDialog::SaveYearDialog(const QString& lang, int gregorianYear, QWidget* parent)
    : QDialog(parent), m_lang(lang), m_year(new QLineEdit), m_solar(new QCheckBox),
      m_language(new QComboBox), m_remind(new QLineEdit), m_file(new QLineEdit),
      m_message(new QLabel), m_save(new QPushButton)
{
    setWindowTitle(text(SaveYearTexts::title(), lang));
    setLayoutDirection(MyAlignment::readsRightToLeft(lang) ? Qt::RightToLeft : Qt::LeftToRight);

    m_year->setMaxLength(4);
    m_year->setText(CalendarNames::number(gregorianYear, lang));
    m_solar->setText(CalendarNames::shamsiLabel(lang));
    auto* yearRow = new QHBoxLayout;
    yearRow->addWidget(m_year, 1);
    yearRow->addWidget(m_solar);

    // The holy-days drop-down's items name the kinds: 1 feasts .. 4 major.
    const QStringList kindNames = OrvelEqu::orvelYearEvents(lang).value_or(QStringList());
    auto* kindColumn = new QVBoxLayout;
    for (OccasionKind kind : kAllOccasionKinds) {
        auto* box = new QCheckBox(kindNames.value(1 + int(kind)).trimmed());
        box->setChecked(true);
        m_kinds.append(box);
        kindColumn->addWidget(box);
    }

    m_language->addItem(QStringLiteral("English"), LangCode::enUS);
    m_language->addItem(QStringLiteral("فارسی"), LangCode::faIR);
    m_language->addItem(QStringLiteral("العربية"), LangCode::ar);
    m_language->setCurrentIndex(m_language->findData(lang));

    m_remind->setMaxLength(5);
    m_remind->setPlaceholderText(CalendarNames::digits(QStringLiteral("18:00"), lang));
    auto* fileRow = new QHBoxLayout;
    auto* choose = new QPushButton(text(SaveYearTexts::choose(), lang));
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
    m_message->setStyleSheet(QStringLiteral("color: #b00020"));
    m_message->hide();

    auto* buttons = new QDialogButtonBox;
    m_save->setText(text(SaveYearTexts::save(), lang));
    m_save->setDefault(true);
    buttons->addButton(m_save, QDialogButtonBox::AcceptRole);
    buttons->addButton(text(DateDialogTexts::cancel(), lang), QDialogButtonBox::RejectRole);
    connect(m_save, &QPushButton::clicked, this, &SaveYearDialog::trySave);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* column = new QVBoxLayout(this);
    column->addLayout(form);
    column->addWidget(m_message);
    column->addWidget(buttons);
}

void SaveYearDialog::chooseFile()
{
    const QString start =
        m_file->text().isEmpty()
            ? QDir::home().filePath(QStringLiteral("orvel-%1.ics").arg(asciiDigits(m_year->text())))
            : m_file->text();
    const QString path = QFileDialog::getSaveFileName(this, windowTitle(), start,
                                                      QStringLiteral("iCalendar (*.ics)"));
    if (!path.isEmpty())
        m_file->setText(path);
}

void SaveYearDialog::refuse(const QString& message)
{
    m_message->setText(message);
    m_message->show();
}

void SaveYearDialog::trySave()
{
    YearFileRequest request;
    request.solar = m_solar->isChecked();
    const int minYear = request.solar ? FormRange::minSolarYear : FormRange::minGregorianYear;
    const int maxYear = request.solar ? FormRange::maxSolarYear : FormRange::maxGregorianYear;
    const QString yearText = asciiDigits(m_year->text().trimmed());
    bool ok = yearText.size() == 4;
    for (const QChar c : yearText)
        ok = ok && c >= u'0' && c <= u'9';
    request.year = ok ? yearText.toInt() : 0;
    if (!ok || request.year < minYear || request.year > maxYear) {
        refuse(text(SaveYearTexts::badYear(), m_lang)
                   .arg(CalendarNames::number(minYear, m_lang),
                        CalendarNames::number(maxYear, m_lang)));
        return;
    }
    for (qsizetype i = 0; i < m_kinds.size(); ++i) {
        if (m_kinds.at(i)->isChecked())
            request.kinds.append(kAllOccasionKinds.at(std::size_t(i)));
    }
    if (request.kinds.isEmpty()) {
        refuse(text(SaveYearTexts::noKind(), m_lang));
        return;
    }
    request.code = m_language->currentData().toString();
    if (!m_remind->text().trimmed().isEmpty()) {
        request.remindAt = Reminders::parseTime(m_remind->text());
        if (!request.remindAt) {
            refuse(text(SaveYearTexts::badTime(), m_lang));
            return;
        }
    }
    const QString path = m_file->text().trimmed();
    if (path.isEmpty()) {
        refuse(text(SaveYearTexts::noFile(), m_lang));
        return;
    }
    if (const std::optional<QString> error =
            YearFile::save(path, request, QDateTime::currentDateTime())) {
        refuse(text(SaveYearTexts::cannotWrite(), m_lang).arg(*error));
        return;
    }
    m_message->hide();
    accept();
}
