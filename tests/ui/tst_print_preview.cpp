// SPDX-License-Identifier: GPL-3.0-or-later
// Printing from the month view as a user reaches it: the drawer's last two entries and Ctrl+P open
// the print preview of the shown month, which switches to its year and to US Letter, and exports
// the pages as a PDF file.
#include "dialogs/print_preview.h"
#include "home/drawer_entry.h"
#include "home/drawer_panel.h"
#include "home/my_home_page.h"
#include "isolated_settings.h"
#include "orvel_calendar.h"
#include "orvel_calendar_window.h"
#include "settings/user_set.h"
#include "widgets/message_dialog.h"

#include <QComboBox>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
struct Screen
{
    AppState state;
    std::unique_ptr<OrvelCalendarWindow> window;

    Screen(QDate startup, const QString& lang, const QList<CalendarId>& calendars)
        : state(QDateTime(startup, QTime(10, 0)))
    {
        UserSetting::setLanguage(lang);
        state.calenderKind.display = calendars;
        state.clock = [startup] { return startup; };
        window = std::make_unique<OrvelCalendarWindow>(state);
        window->resize(800, 900);
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            qWarning("window not exposed");
    }

    MyHomePage* home() const
    {
        return qobject_cast<OrvelCalendar*>(window->pages()->currentWidget())->home();
    }
    PrintPreview* preview() const { return home()->findChild<PrintPreview*>(); }
};

QByteArray fileStart(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(5) : QByteArray();
}
} // namespace

class TestPrintPreview : public QObject
{
    Q_OBJECT
    IsolatedSettings m_config;
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_config.install(u"Orvel Print Test"_s));
        QVERIFY(m_dir.isValid());
    }
    void init() { QSettings().clear(); }
    void cleanup()
    {
        PrintPreview::setFileChooser(nullptr);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->close();
        }
    }

    // The drawer ends with the two entries, in the screen's language; each opens the preview, and
    // neither pushes a page.
    void drawerEntries_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("print");
        QTest::addColumn<QString>("exportPdf");
        QTest::newRow("en") << u"en_US"_s << u"Print…"_s << u"Export PDF…"_s;
        QTest::newRow("fa") << u"fa_IR"_s << u"چاپ…\u200F"_s
                            << u"ذخیره به‌صورت پی‌دی‌اف…\u200F"_s;
        QTest::newRow("ar") << u"ar"_s << u"طباعة…\u200F"_s << u"تصدير بصيغة بي دي إف…\u200F"_s;
    }
    void drawerEntries()
    {
        QFETCH(QString, lang);
        QFETCH(QString, print);
        QFETCH(QString, exportPdf);
        Screen s(QDate(2024, 7, 16), lang, {CalendarId::Orvel, CalendarId::Greg});
        DrawerPanel* drawer = s.home()->drawer();
        const QList<DrawerEntry*> entries = drawer->items();
        QCOMPARE(entries.size(), DrawerActions::table().size());
        DrawerEntry* printEntry = drawer->entry(DrawerItem::Print);
        DrawerEntry* exportEntry = drawer->entry(DrawerItem::ExportPdf);
        QCOMPARE(printEntry->text(), print);
        QCOMPARE(exportEntry->text(), exportPdf);

        drawer->open();
        // The last two entries, inside the panel.
        QVERIFY(exportEntry->geometry().top() > printEntry->geometry().bottom());
        QVERIFY(drawer->rect().contains(exportEntry->geometry()));
        QTest::mouseClick(exportEntry, Qt::LeftButton);
        QVERIFY(!drawer->isOpen());
        PrintPreview* preview = s.preview();
        QVERIFY(preview);
        QVERIFY(preview->isVisible());
        QVERIFY(preview->exportButton()->isDefault());
        QCOMPARE(preview->exportButton()->text(), exportPdf);
        // Laid out in the reading direction (mirrored in Farsi and Arabic), and the page is
        // named for screen readers.
        QCOMPARE(preview->layoutDirection(), lang == u"en_US" ? Qt::LeftToRight : Qt::RightToLeft);
        QVERIFY(!preview->previewWidget()->accessibleName().isEmpty());
        // The month view's page: the shown month in the shown calendars and language.
        QCOMPARE(preview->scope(), PrintPreview::Scope::Month);
        QCOMPARE(preview->document()->lang, lang);
        QCOMPARE(preview->document()->calendars,
                 (QList<CalendarId>{CalendarId::Orvel, CalendarId::Greg}));
        QCOMPARE(preview->document()->months.first().date, QDate(2024, 7, 16));
        QCOMPARE(s.window->pages()->count(), 1);
        preview->close();
        drawer->open();
        QTest::mouseClick(printEntry, Qt::LeftButton);
        QTRY_VERIFY(s.preview() && s.preview()->printButton()->isDefault());
    }

    void ctrlPOpensThePreview()
    {
        Screen s(QDate(2024, 3, 15), u"en_US"_s, {CalendarId::Greg});
        QVERIFY(!s.preview());
        QTest::keyClick(s.window.get(), Qt::Key_P, Qt::ControlModifier);
        PrintPreview* preview = s.preview();
        QVERIFY(preview);
        QVERIFY(preview->printButton()->isDefault());
        QCOMPARE(preview->document()->months.first().date, QDate(2024, 3, 1));
    }

    // The scope and the paper change what the preview shows.
    void scopeAndPaper()
    {
        Screen s(QDate(2024, 7, 16), u"en_US"_s,
                 {CalendarId::Shamsi, CalendarId::Orvel, CalendarId::Greg});
        PrintPreview* preview = s.home()->openPrintPreview();
        QCOMPARE(preview->pageCount(), 1);
        QTRY_COMPARE(preview->previewWidget()->pageCount(), 1);

        // The year is the first shown calendar's: Shamsi 1403.
        preview->scopeBox()->setCurrentIndex(1);
        QCOMPARE(preview->scope(), PrintPreview::Scope::Year);
        QVERIFY(preview->document()->year);
        QCOMPARE(preview->document()->months.first().date, QDate(2024, 3, 20));
        QCOMPARE(preview->pageCount(), 15);
        QTRY_COMPARE(preview->previewWidget()->pageCount(), 15);

        preview->paperBox()->setCurrentIndex(1);
        QCOMPARE(preview->paper(), Paper::Letter);
        QTRY_COMPARE(preview->previewWidget()->pageCount(), preview->pageCount());
    }

    // Export writes the chosen file whole; a cancelled choice writes nothing; a file that cannot
    // be written is a message and the old file stays.
    void exportPdf()
    {
        Screen s(QDate(2024, 7, 16), u"fa_IR"_s, {CalendarId::Orvel});
        PrintPreview* preview = s.home()->openPrintPreview(true);
        QString proposed;
        QString title;
        const QString chosen = m_dir.filePath(u"daula"_s);
        PrintPreview::setFileChooser([&](QWidget*, const QString& t, const QString& p) {
            title = t;
            proposed = p;
            return chosen;
        });
        QTest::mouseClick(preview->exportButton(), Qt::LeftButton);
        QCOMPARE(title, u"ذخیره به‌صورت پی‌دی‌اف"_s);
        QVERIFY2(proposed.endsWith(u"/orvel-calendar-orvel-2024-07.pdf"_s), qPrintable(proposed));
        // The name given without its extension gets it.
        QCOMPARE(fileStart(chosen + u".pdf"_s), QByteArray("%PDF-"));

        PrintPreview::setFileChooser(
            [](QWidget*, const QString&, const QString&) { return QString(); });
        QFile::remove(chosen + u".pdf"_s);
        QTest::mouseClick(preview->exportButton(), Qt::LeftButton);
        QVERIFY(!QFile::exists(chosen + u".pdf"_s));

        QVERIFY(!preview->exportTo(m_dir.filePath(u"no/such/folder/x.pdf"_s)));
        auto* message = preview->findChild<MessageDialog*>();
        QVERIFY(message);
        QCOMPARE(message->title(), u"پرونده نوشته نشد"_s);
        QVERIFY(message->text().contains(u"x.pdf"_s));
    }

    // A year whose months leave the supported dates prints its month only.
    void yearOutsideTheSupportedDates()
    {
        Screen s(QDate(622, 6, 1), u"en_US"_s, {CalendarId::Greg});
        PrintPreview* preview = s.home()->openPrintPreview();
        QVERIFY(preview->document());
        preview->setScope(PrintPreview::Scope::Year);
        QCOMPARE(preview->scope(), PrintPreview::Scope::Month);
    }
};

QTEST_MAIN(TestPrintPreview)
#include "tst_print_preview.moc"
