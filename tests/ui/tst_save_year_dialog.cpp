// SPDX-License-Identifier: GPL-3.0-or-later
// Save a year's calendar from the window: the file orvelcal ics writes, with alarms when a time
// is given; each refusal with its message, the dialog left open and no file touched.
#include "companion/ical_writer.h"
#include "dialogs/save_year_dialog.h"
#include "text/lang_text.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
        SaveYearDialog dialog(LangCode::faIR, 2024, nullptr);
        dialog.show();
        dialog.yearField()->setText(QStringLiteral("۱۴۰۳"));
        dialog.solarBox()->setChecked(true);
        dialog.kindBoxes().at(int(OccasionKind::Firsts))->setChecked(false);
        dialog.kindBoxes().at(int(OccasionKind::Minor))->setChecked(false);
        dialog.languageBox()->setCurrentIndex(dialog.languageBox()->findData(LangCode::ar));
        dialog.remindField()->setText(QStringLiteral("۱۹:۳۰"));
        dialog.fileField()->setText(path);
        QTest::mouseClick(dialog.saveButton(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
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
                                                << "Write a year from 1921 to 2121.";
        QTest::newRow("year with letters") << "20x4" << false << ""
                                           << "a.ics"
                                           << "Write a year from 1921 to 2121.";
        QTest::newRow("no kind") << "2024" << true << ""
                                 << "a.ics"
                                 << "Choose at least one kind of occasion.";
        QTest::newRow("bad time") << "2024" << false << "25:00"
                                  << "a.ics"
                                  << "Write the time as HH:MM";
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
        SaveYearDialog dialog(LangCode::enUS, 2024, nullptr);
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
};

QTEST_MAIN(TestSaveYearDialog)
#include "tst_save_year_dialog.moc"
