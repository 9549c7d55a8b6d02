// SPDX-License-Identifier: GPL-3.0-or-later
// Save a year's calendar from the window: the file orvelcal ics writes, with alarms when a time
// is given; each refusal with its message, the dialog left open and no file touched.
#include "companion/ical_writer.h"
#include "dialogs/save_year_dialog.h"
#include "text/lang_text.h"

#include "widgets/toolkit_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {
QByteArray withoutStamps(QByteArray file)
{
    QList<QByteArray> lines = file.split('\n');
    lines.removeIf([](const QByteArray& line) { return line.startsWith("DTSTAMP:"); });
    return lines.join('\n');
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestSaveYearDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Farsi window, a Solar year, two kinds, an Arabic file with alarms at 19:30 typed with
    // Persian digits: the same bytes as the export of the same choice, replacing an older file.
    void savesTheExportedFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("1403.ics"));
        {
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old");
        }
        SaveYearDialog dialog(LangCode::faIR, QDate(2024, 7, 16), nullptr);
        dialog.show();
        // Ticking the Shamsi box turns the proposed year into the day's Shamsi year.
        QCOMPARE(dialog.yearField()->text(), QStringLiteral("۲۰۲۴"));
        dialog.solarBox()->setChecked(true);
        QCOMPARE(dialog.yearField()->text(), QStringLiteral("۱۴۰۳"));
        dialog.kindBoxes().at(int(OccasionKind::Firsts))->setChecked(false);
        dialog.kindBoxes().at(int(OccasionKind::Minor))->setChecked(false);
        dialog.languageBox()->setCurrentIndex(dialog.languageBox()->findData(LangCode::ar));
        dialog.remindField()->setText(QStringLiteral("۱۹:۳۰"));
        dialog.fileField()->setText(path);
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
        // Said under the fields; the dialog stays for another file, its last button now closes.
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.messageLabel()->isVisible());
        QCOMPARE(dialog.messageLabel()->text(), QStringLiteral("ذخیره شد."));
        QCOMPARE(dialog.closeButton()->text(), QStringLiteral("بستن"));
        const QByteArray expected = IcalWriter::write(
            YearCalendarExport::build(1403, true, {OccasionKind::Feasts, OccasionKind::Major},
                                      LangCode::ar, QTime(19, 30)),
            QDateTime::currentDateTime());
        const QByteArray written = readAll(path);
        QCOMPARE(withoutStamps(written), withoutStamps(expected));
        QVERIFY(written.contains("TRIGGER:-PT4H30M\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("1403.ics")});
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("noKind");
        QTest::addColumn<QString>("remind");
        QTest::addColumn<QString>("file"); // relative to a fresh folder; "-" for none
        QTest::addColumn<QString>("message");
        QTest::newRow("year outside the range") << "1920" << false << ""
                                                << "a.ics"
                                                << "Enter a year from 1921 to 2121.";
        QTest::newRow("year with letters") << "20x4" << false << ""
                                           << "a.ics"
                                           << "Enter a year from 1921 to 2121.";
        QTest::newRow("no kind") << "2024" << true << ""
                                 << "a.ics"
                                 << "Choose at least one kind of occasion.";
        QTest::newRow("bad time") << "2024" << false << "25:00"
                                  << "a.ics"
                                  << "Enter the time as HH:MM";
        QTest::newRow("no file") << "2024" << false << ""
                                 << "-"
                                 << "Choose the file to save to.";
        QTest::newRow("missing folder") << "2024" << false << "18:00"
                                        << "missing/a.ics"
                                        << "The file could not be written (";
    }
    void refusals()
    {
        QFETCH(QString, year);
        QFETCH(bool, noKind);
        QFETCH(QString, remind);
        QFETCH(QString, file);
        QFETCH(QString, message);
        QTemporaryDir dir;
        SaveYearDialog dialog(LangCode::enUS, QDate(2024, 7, 16), nullptr);
        dialog.show();
        dialog.yearField()->setText(year);
        if (noKind) {
            for (QCheckBox* box : dialog.kindBoxes())
                box->setChecked(false);
        }
        dialog.remindField()->setText(remind);
        dialog.fileField()->setText(file == u"-" ? QString() : dir.filePath(file));
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.messageLabel()->isVisible());
        QVERIFY2(dialog.messageLabel()->text().startsWith(message),
                 qPrintable(dialog.messageLabel()->text()));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // Enter in the year or the file field saves (it opened the file chooser: the default button
    // was set before the dialog owned it, and Choose… took its place).
    void enterSaves_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("year") << "year";
        QTest::newRow("file") << "file";
        QTest::newRow("time") << "time";
    }
    void enterSaves()
    {
        QFETCH(QString, field);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("2024.ics"));
        SaveYearDialog dialog(LangCode::enUS, QDate(2024, 7, 16), nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.fileField()->setText(path);
        QLineEdit* target = field == u"year"   ? dialog.yearField()
                            : field == u"file" ? dialog.fileField()
                                               : dialog.remindField();
        target->setFocus();
        // A file chooser opened by mistake would block here; it is closed and counted.
        bool chooserOpened = false;
        QTimer watch; // ends with the test, so it cannot close a later test's chooser
        watch.setInterval(50);
        QObject::connect(&watch, &QTimer::timeout, [&chooserOpened] {
            if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                chooserOpened = true;
                chooser->reject();
            }
        });
        watch.start();
        QTest::keyClick(target, Qt::Key_Return);
        QVERIFY(!chooserOpened);
        QCOMPARE(dialog.messageLabel()->text(), QStringLiteral("Saved."));
        QVERIFY(readAll(path).startsWith("BEGIN:VCALENDAR"));
    }

    // The refusal that asks for a file goes once a file is named; the time field says it may
    // stay empty; the fields have names for screen readers.
    void fieldsAnswerTheUser()
    {
        SaveYearDialog dialog(LangCode::ar, QDate(2024, 7, 16), nullptr);
        dialog.show();
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
        QCOMPARE(dialog.messageLabel()->text(), QStringLiteral("اختر الملف الذي يُحفظ فيه."));
        QVERIFY(dialog.messageLabel()->isVisible());
        dialog.fileField()->setText(QStringLiteral("/tmp/x.ics"));
        QVERIFY(!dialog.messageLabel()->isVisible());
        QCOMPARE(dialog.remindField()->placeholderText(), QStringLiteral("اختياري، مثلًا ١٨:٠٠"));
        QCOMPARE(dialog.yearField()->accessibleName(), QStringLiteral("السنة"));
        QCOMPARE(dialog.fileField()->accessibleName(), QStringLiteral("الملف"));
        QVERIFY(!dialog.remindField()->accessibleName().isEmpty());
        // A year typed by hand stays when the box is ticked; the proposed one follows the box
        // both ways.
        QCOMPARE(dialog.solarBox()->text(), QStringLiteral("الهجري الشمسي"));
        dialog.solarBox()->setChecked(true);
        QCOMPARE(dialog.yearField()->text(), QStringLiteral("١٤٠٣"));
        dialog.solarBox()->setChecked(false);
        QCOMPARE(dialog.yearField()->text(), QStringLiteral("٢٠٢٤"));
        dialog.yearField()->setText(QStringLiteral("٢٠٣٠"));
        dialog.solarBox()->setChecked(true);
        QCOMPARE(dialog.yearField()->text(), QStringLiteral("٢٠٣٠"));
    }

    // The toolkit's file chooser speaks the window's language and lays out in its direction,
    // and speaks English again once the window does. Qt's Farsi and Arabic catalogs do not turn
    // the rest of the application right to left: the window's rows are never mirrored.
    void fileChooserFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("translated");
        QTest::newRow("fa") << LangCode::faIR << true;
        QTest::newRow("ar") << LangCode::ar << true;
        QTest::newRow("en after them") << LangCode::enUS << false;
    }
    void fileChooserFollowsTheLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(bool, translated);
        ToolkitDialogs::followLanguage(lang);
        QCOMPARE(QWidget().layoutDirection(), Qt::LeftToRight);
        QWidget parent;
        parent.setLayoutDirection(translated ? Qt::RightToLeft : Qt::LeftToRight);
        Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
        QString cancel;
        // Looked for until it is up: exec() below returns once it is rejected.
        QTimer poll;
        poll.setInterval(20);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                poll.stop();
                direction = chooser->layoutDirection();
                cancel = chooser->labelText(QFileDialog::Reject);
                chooser->reject();
            }
        });
        poll.start();
        QCOMPARE(ToolkitDialogs::saveFileName(&parent, u"t"_s, u"/tmp/a.ics"_s, u"*.ics"_s),
                 QString());
        QCOMPARE(direction, parent.layoutDirection());
        QVERIFY(!cancel.isEmpty());
        QCOMPARE(cancel != QStringLiteral("Cancel") && cancel != QStringLiteral("&Cancel"),
                 translated);
    }
};

QTEST_MAIN(TestSaveYearDialog)
#include "tst_save_year_dialog.moc"
