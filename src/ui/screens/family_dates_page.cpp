// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/family_dates_page.h"

#include "companion/calendar_names.h"
#include "family/family_texts.h"
#include "screens/date_dialog_texts.h"
#include "screens/family_dates_texts.h"
#include "screens/layout_metrics.h"
#include "screens/sub_screen_metrics.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>

namespace {
// Returns the entry for lang, or the enUS text when lookup gives no value for that language.
QString text(const LangText& t, QStringView lang)
{
    return t.lookup(lang).value_or(t.enUS);
}

// The calendars offered in both the given and keep boxes, in this order; each id is stored as the
// item's data, and showForm and formValues find items by that data, not by their position.
constexpr CalendarId kFamilyCalendars[] = {CalendarId::Orvel, CalendarId::Shamsi, CalendarId::Greg};

// Adds one item per calendar, with its name in lang as the text and the id as int data.
void fillCalendars(QComboBox* box, QStringView lang)
{
    for (CalendarId id : kFamilyCalendars)
        box->addItem(CalendarNames::calendarName(id, lang), int(id));
}

// A button that Enter presses too, as Space does: the screen is run by keyboard.
QPushButton* button(const QString& label)
{
    auto* b = new QPushButton(label);
    b->setAutoDefault(true);
    return b;
}

// Makes a label that wraps, can be selected by mouse and starts hidden; callers show it only once
// it has text.
QLabel* messageLine()
{
    auto* label = new QLabel;
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->hide();
    return label;
}
} // namespace

// The initialiser list builds every widget; the body then styles, wires and lays them out. lang()
// works here because SubScreenPage is built first, from app.lang.name or enUS.
FamilyDatesPage::FamilyDatesPage(AppState& app, const QString& storePath, QWidget* parent)
    : SubScreenPage(app.lang.name.value_or(LangCode::enUS), parent),
      m_state(app, storePath, lang(), app.clock()), m_message(messageLine()),
      m_list(new QListWidget), m_empty(new QLabel),
      m_add(button(text(FamilyDatesTexts::add(), lang()))),
      m_edit(button(text(FamilyDatesTexts::edit(), lang()))),
      m_remove(button(text(FamilyDatesTexts::remove(), lang()))),
      m_undo(button(text(FamilyDatesTexts::undo(), lang()))), m_form(new QWidget),
      m_formTitle(new QLabel), m_name(new QLineEdit), m_kind(new QComboBox),
      m_calendar(new QComboBox), m_day(new QLineEdit), m_month(new QComboBox),
      m_yearLabel(new QLabel), m_year(new QLineEdit), m_keep(new QComboBox),
      m_formMessage(messageLine()), m_save(button(text(FamilyDatesTexts::save(), lang()))),
      m_cancel(button(text(DateDialogTexts::cancel(), lang())))
{
    // The same title goes to the title bar and to the window.
    const QString title = FamilyTexts::title(lang());
    titleBar()->setTitle(title);
    setWindowTitle(title);
    // Laid out by the toolkit: mirrored for the right-to-left languages, as the dialogs are.
    setLayoutDirection(m_state.readsRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    // The reading start: the page's direction mirrors it, as it mirrors the layouts.
    const Qt::Alignment align = Qt::AlignLeading;

    // Both message labels start in the fault style; render clears it on m_message while Undo can
    // take back a removal.
    m_message->setStyleSheet(QStringLiteral("color: #b00020"));
    m_message->setAlignment(align);
    m_formMessage->setStyleSheet(QStringLiteral("color: #b00020"));
    m_formMessage->setAlignment(align);
    m_empty->setWordWrap(true);
    m_empty->setAlignment(align);
    m_empty->setText(text(FamilyDatesTexts::empty(), lang()));

    m_list->setAccessibleName(text(FamilyDatesTexts::list(), lang()));
    m_list->setWordWrap(true);
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // One date is four lines: a gap and alternate shades tell where the next begins.
    m_list->setSpacing(3);
    m_list->setAlternatingRowColors(true);
    // The filter lets eventFilter turn Delete and Insert on the list into remove and add.
    m_list->installEventFilter(this);
    // Activating a row opens it in the form, as Edit does.
    connect(m_list, &QListWidget::itemActivated, this, [this] { openEditForm(); });
    // Keeps Edit and Remove in step with the selection between renders: each needs a row (row is
    // -1 on an empty list) and a usable store.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        m_edit->setEnabled(row >= 0 && m_state.storeUsable());
        m_remove->setEnabled(row >= 0 && m_state.storeUsable());
    });

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_add, m_edit, m_remove, m_undo})
        buttons->addWidget(b);
    buttons->addStretch(1);
    connect(m_add, &QPushButton::clicked, this, &FamilyDatesPage::openNewForm);
    connect(m_edit, &QPushButton::clicked, this, &FamilyDatesPage::openEditForm);
    connect(m_remove, &QPushButton::clicked, this, &FamilyDatesPage::removeCurrent);
    // Undo goes through m_state; focus returns to the list so the keyboard user carries on there.
    connect(m_undo, &QPushButton::clicked, this, [this] {
        m_state.undo();
        m_list->setFocus();
    });

    // The form: named for screen readers as its labels name it.
    for (FamilyKind kind : kAllFamilyKinds)
        m_kind->addItem(FamilyTexts::kindName(kind, lang()), int(kind));
    // m_keep gets the same calendar choices as m_calendar, with the same ids as data.
    fillCalendars(m_calendar, lang());
    fillCalendars(m_keep, lang());
    // Longer input is cut off while typing; whether the digits make a date is left to m_state.
    m_day->setMaxLength(2);
    m_year->setMaxLength(4);
    // These accessible names are also the form's row labels below, so the screen reader and the
    // eye get the same words.
    m_name->setAccessibleName(text(FamilyDatesTexts::name(), lang()));
    m_kind->setAccessibleName(text(FamilyDatesTexts::kind(), lang()));
    m_calendar->setAccessibleName(text(FamilyDatesTexts::givenIn(), lang()));
    m_day->setAccessibleName(text(DateDialogTexts::day(), lang()));
    m_month->setAccessibleName(text(DateDialogTexts::month(), lang()));
    m_keep->setAccessibleName(text(FamilyDatesTexts::keep(), lang()));
    m_formTitle->setAlignment(align);
    QFont bold = m_formTitle->font();
    bold.setBold(true);
    m_formTitle->setFont(bold);
    // The year row uses m_yearLabel instead of a fixed text, because fillMonths rewrites it for
    // each calendar.
    auto* fields = new QFormLayout;
    fields->addRow(m_name->accessibleName(), m_name);
    fields->addRow(m_kind->accessibleName(), m_kind);
    fields->addRow(m_calendar->accessibleName(), m_calendar);
    fields->addRow(m_day->accessibleName(), m_day);
    fields->addRow(m_month->accessibleName(), m_month);
    fields->addRow(m_yearLabel, m_year);
    fields->addRow(m_keep->accessibleName(), m_keep);
    auto* formButtons = new QHBoxLayout;
    formButtons->addStretch(1);
    formButtons->addWidget(m_save);
    formButtons->addWidget(m_cancel);
    auto* formColumn = new QVBoxLayout(m_form);
    formColumn->setContentsMargins(0, 12, 0, 0);
    formColumn->addWidget(m_formTitle);
    formColumn->addLayout(fields);
    formColumn->addWidget(m_formMessage);
    formColumn->addLayout(formButtons);
    // Hidden until showForm opens it.
    m_form->hide();
    connect(m_save, &QPushButton::clicked, this, &FamilyDatesPage::trySave);
    connect(m_cancel, &QPushButton::clicked, this, &FamilyDatesPage::closeForm);
    connect(m_calendar, &QComboBox::activated, this, [this] {
        // The same day in the calendar chosen now, when the fields held one; else the day they
        // showed last.
        FamilyForm values = formValues();
        // The box already shows the new calendar while the fields still hold the old one, so they
        // are read as m_formGiven. If dateOf returns its string alternative instead of a date,
        // m_formDate keeps the last good day. showDateIn then writes that day's parts in the new
        // calendar back into values.
        values.given = m_formGiven;
        const std::variant<QDate, QString> typed = m_state.dateOf(values);
        if (const QDate* day = std::get_if<QDate>(&typed))
            m_formDate = *day;
        const CalendarId to = CalendarId(m_calendar->currentData().toInt());
        m_formGiven = to;
        // fillMonths must run before the month index is set, since it clears the box and refills
        // it with 13 or 12 entries.
        fillMonths(to);
        FamilyDatesState::showDateIn(values, to, m_formDate);
        m_day->setText(CalendarNames::number(values.day.toInt(), lang()));
        // The month number minus one is the box index: month "1" selects entry 0.
        m_month->setCurrentIndex(values.month.toInt() - 1);
        m_year->setText(CalendarNames::number(values.year.toInt(), lang()));
        // A refusal of the old fields no longer applies to the rewritten ones.
        m_formMessage->hide();
    });
    // Enter in any text field saves, as Save does.
    for (QLineEdit* field : {m_name, m_day, m_year})
        connect(field, &QLineEdit::returnPressed, this, &FamilyDatesPage::trySave);
    // eventFilter acts only on keys sent to m_list; events for m_form pass on to
    // SubScreenPage::eventFilter.
    m_form->installEventFilter(this);

    // The buttons and the form above the list, so that both stay in view however long it is.
    column()->addWidget(m_message);
    column()->addLayout(buttons);
    column()->addWidget(m_form);
    column()->addWidget(m_empty);
    // Only the list has stretch 1, so any spare height goes to it.
    column()->addWidget(m_list, 1);

    // Tab runs from the back arrow to the buttons, the form fields, Save and Cancel, then the
    // list; while the form is hidden its widgets cannot take focus and are passed over.
    setTabOrder(titleBar()->backButton(), m_add);
    setTabOrder(m_add, m_edit);
    setTabOrder(m_edit, m_remove);
    setTabOrder(m_remove, m_undo);
    setTabOrder(m_undo, m_name);
    setTabOrder(m_name, m_kind);
    setTabOrder(m_kind, m_calendar);
    setTabOrder(m_calendar, m_day);
    setTabOrder(m_day, m_month);
    setTabOrder(m_month, m_year);
    setTabOrder(m_year, m_keep);
    setTabOrder(m_keep, m_save);
    setTabOrder(m_save, m_cancel);
    setTabOrder(m_cancel, m_list);

    // Every change in m_state rebuilds the page. render also runs once here, so the list and
    // buttons are right before the page is first shown.
    connect(&m_state, &ScreenState::changed, this, &FamilyDatesPage::render);
    render();
    // Focus entering the page goes to Add when the store is usable and holds no dates; otherwise
    // it goes to the list.
    setFocusProxy(m_state.storeUsable() && m_list->count() == 0 ? static_cast<QWidget*>(m_add)
                                                                : m_list);
    layOutForWidth();
}

// Returns the selected row's id from its UserRole data, or 0 when no row is selected;
// removeCurrent treats 0 as no row.
qint64 FamilyDatesPage::currentId() const
{
    const QListWidgetItem* item = m_list->currentItem();
    return item ? item->data(Qt::UserRole).toLongLong() : 0;
}

void FamilyDatesPage::render()
{
    // Read before clear, so that the same date, found by id, can be selected again after the
    // rebuild.
    const qint64 current = currentId();
    // Blocking the list's signals keeps clear and setCurrentRow from running the currentRowChanged
    // handler partway through; the buttons are set at the end of render instead.
    const QSignalBlocker block(m_list);
    m_list->clear();
    // A middle dot would read as the Persian and Arabic zero: those languages take their comma.
    const QString separator =
        m_state.readsRightToLeft() ? QStringLiteral("، ") : QStringLiteral(" · ");
    int currentRow = -1;
    for (const FamilyRow& row : m_state.rows()) {
        // An item has up to four lines: the name; the kind with the anniversary; the dates; the
        // days to go. A row with no anniversary and no dates gets three lines: name, kind and days
        // to go.
        QStringList second{row.kind};
        if (!row.anniversary.isEmpty())
            second.append(row.anniversary);
        QStringList lines{row.date.name, second.join(separator)};
        if (!row.dates.isEmpty())
            lines.append(row.dates.join(separator));
        lines.append(row.daysToGo);
        auto* item = new QListWidgetItem(lines.join(u'\n'));
        // The id lets currentId and the reselection find the date; the spoken text stands in for
        // the multi-line text with screen readers.
        item->setData(Qt::UserRole, row.date.id);
        item->setData(Qt::AccessibleTextRole, row.spoken);
        item->setTextAlignment(Qt::AlignLeading | Qt::AlignVCenter);
        m_list->addItem(item);
        if (row.date.id == current)
            currentRow = m_list->count() - 1;
    }
    // If the previously selected date is gone, or nothing was selected, the first row is selected;
    // an empty list keeps -1, which clears the selection.
    if (currentRow < 0 && m_list->count() > 0)
        currentRow = 0;
    m_list->setCurrentRow(currentRow);
    const bool usable = m_state.storeUsable();
    m_list->setVisible(m_list->count() > 0);
    // The empty note appears only with a usable store; an unusable one shows storeProblem in
    // m_message instead.
    m_empty->setVisible(usable && m_list->count() == 0);
    // What the store did, above the list (a refused name or date is said under the form).
    const QString message = usable ? m_state.message() : m_state.storeProblem();
    m_message->setText(message);
    m_message->setAccessibleName(message);
    m_message->setVisible(!message.isEmpty());
    // A removal that Undo can take back is news, not a fault.
    m_message->setStyleSheet(usable && m_state.canUndo() ? QString()
                                                         : QStringLiteral("color: #b00020"));
    // All four buttons follow the store: nothing is enabled while it is unusable.
    m_add->setEnabled(usable);
    m_edit->setEnabled(usable && currentRow >= 0);
    m_remove->setEnabled(usable && currentRow >= 0);
    m_undo->setEnabled(usable && m_state.canUndo());
}

// Orvel has 13 months and the other calendars 12. Each entry is the month's number in lang's
// digits, two spaces, then the trimmed name. The index is always the month number minus one, which
// showForm and formValues rely on.
void FamilyDatesPage::fillMonths(CalendarId calendar)
{
    m_month->clear();
    const int months = calendar == CalendarId::Orvel ? 13 : 12;
    for (int m = 1; m <= months; ++m) {
        const QString name = calendar == CalendarId::Orvel ? CalendarNames::orvelMonth(m, lang())
                             : calendar == CalendarId::Shamsi
                                 ? CalendarNames::shamsiMonth(m, lang())
                                 : CalendarNames::gregorianMonthAlone(m, lang());
        m_month->addItem(CalendarNames::number(m, lang()) + QStringLiteral("  ") + name.trimmed());
    }
    // The year label and its accessible name depend on the calendar: yahyaYear for Orvel, year for
    // the others.
    m_yearLabel->setText(
        text(calendar == CalendarId::Orvel ? DateDialogTexts::yahyaYear() : DateDialogTexts::year(),
             lang()));
    m_year->setAccessibleName(m_yearLabel->text());
}

void FamilyDatesPage::showForm(const FamilyForm& form)
{
    // m_editing is 0 for a new date; formValues sends it back to save as the form's id.
    m_editing = form.id;
    m_formTitle->setText(
        text(form.id ? FamilyDatesTexts::edit() : FamilyDatesTexts::add(), lang()));
    m_name->setText(form.name);
    // findData matches the stored int ids; with no match the index becomes -1 and the box shows no
    // item.
    m_kind->setCurrentIndex(m_kind->findData(int(form.kind)));
    m_calendar->setCurrentIndex(m_calendar->findData(int(form.given)));
    m_keep->setCurrentIndex(m_keep->findData(int(form.keep)));
    // The months are filled before the month index is set, because the number of entries depends
    // on the calendar.
    fillMonths(form.given);
    // Numbers are shown in lang's digits; text that toInt cannot read becomes 0.
    m_day->setText(CalendarNames::number(form.day.toInt(), lang()));
    m_month->setCurrentIndex(form.month.toInt() - 1);
    m_year->setText(CalendarNames::number(form.year.toInt(), lang()));
    // A date stored by orvelcal may lie outside what the form takes; its fields show it still,
    // and saving says why it cannot be kept so.
    const std::variant<QDate, QString> shown = m_state.dateOf(form);
    const QDate* day = std::get_if<QDate>(&shown);
    // When the fields make no date, a later calendar switch starts from today.
    m_formDate = day ? *day : QDate::currentDate();
    m_formGiven = form.given;
    m_formMessage->hide();
    m_form->show();
    // The name gets focus with its text selected, so typing replaces it.
    m_name->setFocus();
    m_name->selectAll();
    scrollIntoView(m_form, m_form);
}

// Clearing m_editing means removeCurrent no longer sees an open edit, and a later form starts with
// a fresh id.
void FamilyDatesPage::closeForm()
{
    m_form->hide();
    m_formMessage->hide();
    m_editing = 0;
    m_list->setFocus();
}

// Both open paths do nothing while the store is unusable, whichever key or button called them.
void FamilyDatesPage::openNewForm()
{
    if (m_state.storeUsable())
        showForm(m_state.newForm());
}

void FamilyDatesPage::openEditForm()
{
    if (!m_state.storeUsable())
        return;
    // formFor gives no form for an id it does not know, including 0 when no row is selected; then
    // nothing opens.
    if (const std::optional<FamilyForm> form = m_state.formFor(currentId()))
        showForm(*form);
}

void FamilyDatesPage::removeCurrent()
{
    const qint64 id = currentId();
    // Does nothing with no selection or an unusable store.
    if (id == 0 || !m_state.storeUsable())
        return;
    // If the form is open on this date, it is closed first, so it does not stay open on a date
    // that has left the list.
    if (m_editing == id)
        closeForm();
    m_state.remove(id);
    m_list->setFocus();
}

// Reads the fields as raw text, unchecked. The month is the box index plus one, so the first entry
// gives "1". The id is m_editing, 0 for a new date.
FamilyForm FamilyDatesPage::formValues() const
{
    FamilyForm form;
    form.id = m_editing;
    form.name = m_name->text();
    form.kind = FamilyKind(m_kind->currentData().toInt());
    form.given = CalendarId(m_calendar->currentData().toInt());
    form.day = m_day->text();
    form.month = QString::number(m_month->currentIndex() + 1);
    form.year = m_year->text();
    form.keep = CalendarId(m_keep->currentData().toInt());
    return form;
}

void FamilyDatesPage::trySave()
{
    // On success the form closes as closeForm would, and focus goes back to the list.
    if (m_state.save(formValues())) {
        m_form->hide();
        m_formMessage->hide();
        m_editing = 0;
        m_list->setFocus();
        return;
    }
    // The form stays open, with the message under its fields.
    const QString message = m_state.refusal().isEmpty() ? m_state.message() : m_state.refusal();
    m_formMessage->setText(message);
    m_formMessage->setAccessibleName(message);
    m_formMessage->show();
}

void FamilyDatesPage::applyWidth(double width)
{
    // The column is capped at size.maxWidth, with 8 on each side.
    const FamilyDatesSize size(width);
    setColumnBounds(qRound(size.maxWidth), 8);
    titleBar()->setSizes(size.titleBarHeight, size.backArrowSize, size.titleSize);
    // Two sizes: textSize for messages, buttons and labels, and nameSize for the list and the
    // input fields.
    QFont f = font();
    f.setPixelSize(qRound(size.textSize));
    for (QWidget* w :
         std::initializer_list<QWidget*>{m_message, m_empty, m_add, m_edit, m_remove, m_undo,
                                         m_formMessage, m_save, m_cancel, m_yearLabel})
        w->setFont(f);
    QFont big = font();
    big.setPixelSize(qRound(size.nameSize));
    for (QWidget* w : std::initializer_list<QWidget*>{m_list, m_name, m_kind, m_calendar, m_day,
                                                      m_month, m_year, m_keep})
        w->setFont(big);
    // The form's row labels, which QFormLayout made from the accessible names, take the smaller
    // size; the title and the message are skipped because they are set on their own.
    for (QLabel* label : m_form->findChildren<QLabel*>()) {
        if (label != m_formTitle && label != m_formMessage)
            label->setFont(f);
    }
    big.setBold(true);
    m_formTitle->setFont(big);
    // The minimum is 14 times nameSize: at a nameSize of 20 the list is at least 280 pixels high.
    m_list->setMinimumHeight(qRound(4 * 3.5 * size.nameSize));
    column()->invalidate();
}

// Delete and Insert without modifiers on the list remove the selected date or open a new form, and
// are consumed. All other keys and watched objects go on to SubScreenPage::eventFilter.
bool FamilyDatesPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (watched == m_list && key->modifiers() == Qt::NoModifier) {
            if (key->key() == Qt::Key_Delete) {
                removeCurrent();
                return true;
            }
            if (key->key() == Qt::Key_Insert) {
                openNewForm();
                return true;
            }
        }
    }
    return SubScreenPage::eventFilter(watched, event);
}

void FamilyDatesPage::keyPressEvent(QKeyEvent* event)
{
    // Escape in the form closes the form; the next one leaves the screen.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier &&
        m_form->isVisible()) {
        event->accept();
        closeForm();
        return;
    }
    // Insert opens a new form from anywhere on the page, not only from the list.
    if (event->key() == Qt::Key_Insert && event->modifiers() == Qt::NoModifier) {
        event->accept();
        openNewForm();
        return;
    }
    // Ctrl+Z puts the last removed date back.
    if (event->matches(QKeySequence::Undo) && m_state.canUndo()) {
        event->accept();
        m_state.undo();
        m_list->setFocus();
        return;
    }
    // Everything else, including Escape while the form is hidden, goes to SubScreenPage.
    SubScreenPage::keyPressEvent(event);
}
