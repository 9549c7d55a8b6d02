// SPDX-License-Identifier: GPL-3.0-or-later
// The Mulwasha screen driven as a user drives it: the choices and the result or missing-input
// dialog, the second time line, the date form with its errors and dialog, and the converter.
#include "isolated_settings.h"
#include "screens/mulwasha_page.h"
#include "sub_screen_fixture.h"
#include "text/orvel_equivalent.h"

#include <QSettings>

namespace {
// Picks the rule's four drop-downs by position (counted from 0).
void pickAll(MulwashaPage* page, int mother, int month, int atAfter, int hour)
{
    choose(page->motherDrop(), mother);
    choose(page->monthDrop(), month);
    choose(page->atAfterDrop(), atAfter);
    choose(page->hourDrop(), hour);
}

void typeDate(MulwashaPage* page, const QString& y, const QString& m, const QString& d)
{
    for (auto [field, text] : {std::pair{page->yearField(), y}, std::pair{page->monthField(), m},
                               std::pair{page->dayField(), d}}) {
        field->edit()->clear();
        QTest::keyClicks(field->edit(), text);
    }
}

QStringList resultTexts(const MulwashaPage* page)
{
    QStringList out;
    for (const TextLabel* l : page->resultLabels())
        out.append(l->text());
    return out;
}
} // namespace

class TestMulwashaPage : public QObject
{
    Q_OBJECT
    IsolatedSettings m_config;

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_config.install(QStringLiteral("Orvel Mulwasha Test"))); }
    void init() { QSettings().clear(); }

    // Find before every choice is made: the missing-input dialog, larger than the base text;
    // the choices already made stay. Escape closes it.
    void missingChoice()
    {
        SubScreen s(QStringLiteral("en_US"));
        auto* page = s.open<MulwashaPage>(DrawerItem::Mulwasha);
        QVERIFY(page);
        choose(page->motherDrop(), 1);
        QTest::mouseClick(page->findButton(), Qt::LeftButton);
        MessageDialog* dialog = s.dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QString());
        QCOMPARE(
            dialog->text(),
            QStringLiteral("Error!!   Please select the Mother's Melvashe, Birth Month and Time"));
        QCOMPARE(dialog->fontSize(), 40.0); // base 30 on a wide window, + 10
        QCOMPARE(dialog->okButton()->text(), QStringLiteral("OK"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QTRY_VERIFY(!s.dialog());
        QCOMPARE(page->motherDrop()->shownText(), QStringLiteral("Sharat"));
        QCOMPARE(page->state().motherIndex, 2);
    }

    // Worked examples picked on the screen; the result dialog's title and text.
    void workedExamples_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("male");
        QTest::addColumn<QList<int>>("picks"); // mother, month, at/after, hour positions
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");

        QTest::newRow("girl at 8:00") << QStringLiteral("en_US") << false << QList<int>{1, 4, 0, 1}
                                      << QStringLiteral("Female Melvashe")
                                      << QStringLiteral("Talea: Lion\n\nYasman  _Path_  Sharat");
        QTest::newRow("boy Hawa: two names")
            << QStringLiteral("en_US") << true << QList<int>{0, 1, 1, 0}
            << QStringLiteral("Male Melvashe")
            << QStringLiteral("Talea: bull\n\nChoose one:\nYahana  _Bar_  Hawa\nRam  _Bar_  Hawa");
        QTest::newRow("Farsi girl after 8:00")
            << QStringLiteral("fa_IR") << false << QList<int>{1, 4, 1, 1}
            << QStringLiteral("  ملواشه مونث")
            << QStringLiteral("طالع : خوشه گندم\n\nمدلل   پث  شارت");
    }
    void workedExamples()
    {
        QFETCH(QString, lang);
        QFETCH(bool, male);
        QFETCH(QList<int>, picks);
        QFETCH(QString, title);
        QFETCH(QString, text);
        SubScreen s(lang);
        auto* page = s.open<MulwashaPage>(DrawerItem::Mulwasha);
        if (male)
            QTest::mouseClick(page->maleChoice()->button(), Qt::LeftButton);
        pickAll(page, picks.at(0), picks.at(1), picks.at(2), picks.at(3));
        page->findButton()->setFocus();
        QTest::keyClick(page->findButton(), Qt::Key_Return); // Enter activates the button
        MessageDialog* dialog = s.dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), title);
        QCOMPARE(dialog->text(), text);
        // The whole text can be read: the dialog is tall enough or scrolls.
        QVERIFY(dialog->textLabel()->height() >=
                dialog->textLabel()->heightForWidth(dialog->textLabel()->width()));
        QTest::keyClick(dialog->okButton(), Qt::Key_Return);
        QTRY_VERIFY(!s.dialog());
        QCOMPARE(page->state().gender, male ? SingingCharacter::male : SingingCharacter::female);
    }

    // After an hour with "after", a second line names the end of the two-hour period.
    void secondTimeLine_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("hour");
        QTest::addColumn<QString>("end");
        QTest::newRow("22:00") << QStringLiteral("en_US") << 8 << QStringLiteral(" 24:00  ");
        QTest::newRow("24:00") << QStringLiteral("en_US") << 9 << QStringLiteral(" 2:00  ");
        QTest::newRow("Farsi 4:00") << QStringLiteral("fa_IR") << 11 << QStringLiteral(" ۶:۰۰  ");
        QTest::newRow("Arabic 22:00") << QStringLiteral("ar") << 8 << QStringLiteral(" ٢٤:٠٠  ");
    }
    void secondTimeLine()
    {
        QFETCH(QString, lang);
        QFETCH(int, hour);
        QFETCH(QString, end);
        SubScreen s(lang);
        auto* page = s.open<MulwashaPage>(DrawerItem::Mulwasha);
        QVERIFY(!page->secondTimeLine()->isVisibleTo(page));
        choose(page->atAfterDrop(), 1);
        QVERIFY(!page->secondTimeLine()->isVisibleTo(page)); // no hour yet
        choose(page->hourDrop(), hour);
        QVERIFY(page->secondTimeLine()->isVisibleTo(page));
        QCOMPARE(page->endCard()->text(), end);
        QVERIFY(page->timeLabel()->text().startsWith(u'\n'));
        choose(page->atAfterDrop(), 0); // at the hour
        QVERIFY(!page->secondTimeLine()->isVisibleTo(page));
        QVERIFY(!page->timeLabel()->text().startsWith(u'\n'));
    }

    // The date fields hold ASCII digits: Persian and Arabic-Indic digits, as a Farsi or Arabic
    // keyboard types them, are entered as ASCII in every language; other keys are refused.
    void dateFieldsTakeEasternDigits_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("year");
        QTest::newRow("Persian digits, Farsi")
            << QStringLiteral("fa_IR") << QStringLiteral("۱۴۰۳") << QStringLiteral("1403");
        QTest::newRow("Arabic-Indic digits, Arabic")
            << QStringLiteral("ar") << QStringLiteral("١٤٠٣") << QStringLiteral("1403");
        QTest::newRow("Arabic-Indic digits, English")
            << QStringLiteral("en_US") << QStringLiteral("٢٠٢٤") << QStringLiteral("2024");
        QTest::newRow("mixed with a letter, English")
            << QStringLiteral("en_US") << QStringLiteral("1۴0x3") << QStringLiteral("1403");
        QTest::newRow("a fifth digit, Farsi")
            << QStringLiteral("fa_IR") << QStringLiteral("۱۴۰۳۹") << QStringLiteral("1403");
    }
    void dateFieldsTakeEasternDigits()
    {
        QFETCH(QString, lang);
        QFETCH(QString, typed);
        QFETCH(QString, year);
        SubScreen s(lang);
        auto* page = s.open<MulwashaPage>(DrawerItem::Mulwasha);
        typeText(page->yearField()->edit(), typed);
        typeText(page->monthField()->edit(), typed);
        QCOMPARE(page->yearField()->text(), year);
        QCOMPARE(page->monthField()->text(), year.left(2));
    }

    // A date typed on a Farsi keyboard converts as the same date typed in ASCII digits.
    void convertPersianTypedDate()
    {
        SubScreen s(QStringLiteral("fa_IR"));
        auto* page = s.open<MulwashaPage>(DrawerItem::Mulwasha);
        typeText(page->yearField()->edit(), QStringLiteral("۲۰۲۴"));
        typeText(page->monthField()->edit(), QStringLiteral("۷"));
        typeText(page->dayField()->edit(), QStringLiteral("۱۶"));
        QTest::mouseClick(page->convertButton(), Qt::LeftButton);
        QVERIFY(!s.dialog());
        QCOMPARE(page->state().year, 2024);
        QCOMPARE(page->state().month, 7);
        QCOMPARE(page->state().day, 16);
        QCOMPARE(page->state().shamsiText, QStringLiteral("سه شنبه ,26 ,4 ,1403"));
    }

    // A good date fills the result column; a bad one shows the field errors and the date
    // dialog and keeps the earlier results.
    void convertAndBadDate()
    {
        SubScreen s(QStringLiteral("en_US"));
        auto* page = s.open<MulwashaPage>(DrawerItem::Mulwasha);
        typeDate(page, QStringLiteral("2024"), QStringLiteral("7"), QStringLiteral("16"));
        QTest::mouseClick(page->convertButton(), Qt::LeftButton);
        QVERIFY(!s.dialog());
        const QStringList results = resultTexts(page);
        QCOMPARE(results.at(1), QStringLiteral(" 1,   Daula ( دولا ) "));
        QCOMPARE(results.at(2), QStringLiteral("( 445394 Adam) (2027 Yahyaiee)"));
        QCOMPARE(results.at(4), QStringLiteral("2024/ 07/ 16, Tue"));
        QCOMPARE(results.at(6), QStringLiteral("Tuesday, Day 26, Month 4, Year 1403"));

        typeDate(page, QStringLiteral("1920"), QStringLiteral("12"), QStringLiteral("32"));
        QTest::mouseClick(page->convertButton(), Qt::LeftButton);
        QCOMPARE(page->yearField()->error(), QStringLiteral("1921-2121"));
        QCOMPARE(page->monthField()->error(), QString());
        QCOMPARE(page->dayField()->error(), QStringLiteral("1-31"));
        MessageDialog* dialog = s.dialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->title(), QStringLiteral(" Error!!   Please correct the date "));
        QVERIFY(dialog->text().startsWith(u" Year format YYYY between 1921 to 2121."));
        QCOMPARE(resultTexts(page), results);
        dialog->okButton()->click();
        QTRY_VERIFY(!s.dialog());

        // Under Solar the same year has the Solar range, and an empty month is an error too.
        QTest::mouseClick(page->solarChoice()->button(), Qt::LeftButton);
        QCOMPARE(resultTexts(page), results); // switching keeps the results
        typeDate(page, QStringLiteral("1920"), QString(), QStringLiteral("1"));
        QTest::mouseClick(page->convertButton(), Qt::LeftButton);
        QCOMPARE(page->yearField()->error(), QStringLiteral("1300-1500"));
        QCOMPARE(page->monthField()->error(), QStringLiteral("1-12"));
        QCOMPARE(page->dayField()->error(), QString());
        QVERIFY(s.dialog()->text().startsWith(u" Year format YYYY between 1300 to 1500."));
        s.dialog()->close();

        // 30 Esfand of a common year runs on into 1 Farvardin 1401, a Monday.
        typeDate(page, QStringLiteral("1400"), QStringLiteral("12"), QStringLiteral("30"));
        QTest::mouseClick(page->convertButton(), Qt::LeftButton);
        QCOMPARE(page->yearField()->error(), QString());
        QCOMPARE(resultTexts(page).at(6), QStringLiteral("Monday, Day 1, Month 1, Year 1401"));
    }

    // On a phone the results are below the window's edge: Convert brings them into view, from
    // the Orvel caption down to the Shamsi line.
    void convertScrollsResultsIntoView_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::newRow("en_US") << QStringLiteral("en_US");
        QTest::newRow("fa_IR") << QStringLiteral("fa_IR");
    }
    void convertScrollsResultsIntoView()
    {
        QFETCH(QString, lang);
        SubScreen s(lang, 360);
        s.window->resize(360, 640);
        auto* page = s.open<MulwashaPage>(DrawerItem::Mulwasha);
        QCoreApplication::processEvents();
        const QList<TextLabel*> results = page->resultLabels();
        const auto inView = [](const QWidget* w) {
            return w->visibleRegion().boundingRect() == w->rect();
        };
        QVERIFY(!inView(results.last()));
        typeDate(page, QStringLiteral("2024"), QStringLiteral("7"), QStringLiteral("16"));
        page->convertButton()->setFocus();
        QTest::keyClick(page->convertButton(), Qt::Key_Space);
        QVERIFY(!s.dialog());
        QTRY_VERIFY(inView(results.last()));
        QVERIFY(inView(results.first()));
    }

    // The date fields stay on one line when one of them shows an error under it.
    void fieldsStayInLineWithAnError_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<int>("width");
        QTest::newRow("en 360") << QStringLiteral("en_US") << 360;
        QTest::newRow("ar 360") << QStringLiteral("ar") << 360;
        QTest::newRow("fa 1100") << QStringLiteral("fa_IR") << 1100;
    }
    void fieldsStayInLineWithAnError()
    {
        QFETCH(QString, lang);
        QFETCH(int, width);
        SubScreen s(lang, width);
        auto* page = s.open<MulwashaPage>(DrawerItem::Mulwasha);
        const auto lineTops = [page] {
            QList<int> tops;
            for (DigitField* f : {page->yearField(), page->monthField(), page->dayField()})
                tops.append(f->edit()->mapTo(page, QPoint(0, 0)).y());
            return tops;
        };
        QTRY_VERIFY(page->isVisible());
        QTest::qWait(50); // the layout settles (the time row fits its texts once it has a width)
        const QList<int> before = lineTops();
        typeDate(page, QStringLiteral("1800"), QStringLiteral("7"), QStringLiteral("16"));
        QTest::mouseClick(page->convertButton(), Qt::LeftButton);
        QVERIFY(s.dialog());
        s.dialog()->close();
        QCoreApplication::processEvents();
        QVERIFY(!page->yearField()->error().isEmpty());
        QCOMPARE(page->monthField()->error(), QString());
        const QList<int> after = lineTops();
        QCOMPARE(after.at(1), after.at(0));
        QCOMPARE(after.at(2), after.at(0));
        QCOMPARE(after, before);
    }

    // Each row's help icon shows that row's help at the base size.
    void inlineHelp_data()
    {
        QTest::addColumn<int>("which");
        QTest::newRow("mother") << int(InLineHelp::mother);
        QTest::newRow("month") << int(InLineHelp::month);
        QTest::newRow("time") << int(InLineHelp::time);
    }
    void inlineHelp()
    {
        QFETCH(int, which);
        SubScreen s(QStringLiteral("ar"), 360);
        auto* page = s.open<MulwashaPage>(DrawerItem::Mulwasha);
        QTest::mouseClick(page->helpButton(InLineHelp(which)), Qt::LeftButton);
        const QStringList help =
            which == int(InLineHelp::mother)  ? *OrvelEqu::inLineHelpMother(u"ar")
            : which == int(InLineHelp::month) ? *OrvelEqu::inLineHelpMonth(u"ar")
                                              : *OrvelEqu::inLineHelpTime(u"ar");
        QVERIFY(s.dialog());
        QCOMPARE(s.dialog()->title(), help.at(0));
        QCOMPARE(s.dialog()->text(), help.at(1));
        QCOMPARE(s.dialog()->fontSize(), 20.0);
        QCOMPARE(s.dialog()->okButton()->text(), QStringLiteral("موافق"));
        QVERIFY(s.dialog()->width() <= 360);
    }

    // A window exactly 700 wide gets the narrow sizes.
    void sizesByWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("base");
        QTest::addColumn<int>("dropText");
        QTest::newRow("700") << 700 << 20.0 << 25;
        QTest::newRow("701") << 701 << 30.0 << 35;
    }
    void sizesByWidth()
    {
        QFETCH(int, width);
        QFETCH(double, base);
        QFETCH(int, dropText);
        SubScreen s(QStringLiteral("en_US"), width);
        auto* page = s.open<MulwashaPage>(DrawerItem::Mulwasha);
        QCOMPARE(page->baseFontSize(), base);
        QCOMPARE(page->motherDrop()->font().pixelSize(), dropText);
    }
};

QTEST_MAIN(TestMulwashaPage)
#include "tst_mulwasha_page.moc"
