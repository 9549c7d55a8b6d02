// SPDX-License-Identifier: GPL-3.0-or-later
// The Mulwasha rule (Talea and birth name), its label lists per language, the date-field
// validators and the birth-date converter.
#include "calendars/orvel_formate.h"
#include "screens/mulwasha_state.h"
#include "text/orvel_mulwasha.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

namespace {
// Tests the Mulwasha page state: how the mother, month, at/after and hour choices become a Talea
// and a name dialog, the per-language label lists, the year/month/day validators, and the
// birth-date converter. Each test builds a fresh state from a language bundle with stateFor, sets
// its choices with pick or by direct assignment, then calls defineMulwasha, a validator,
// validateAndConvert or printOrvelDate and compares the results. Each data-driven test pairs an
// X_data function with the function X, which reads the columns back with QFETCH. The language
// codes and the at/after index constants below are the only values the tests share.
const QString en = QStringLiteral("en_US");
const QString fa = QStringLiteral("fa_IR");
// Arabic is a bare language code with no region; forCode accepts it exactly as written, and the
// bundle test shows that "en" and "fa" are refused.
const QString ar = QStringLiteral("ar");

// Each call returns a new state, so no test inherits picks, stored numbers or result texts from
// another.
MyMulwashalPageState stateFor(const QString& lang)
{
    // value() throws for an unknown code, failing the test loudly; bundles are tested below.
    return MyMulwashalPageState(MulwashaLabel::forCode(lang).value());
}

// Positions of the at/after list + 1.
constexpr int at = 1;
// Tests store these in atAfterIndex; the at/after list has two entries, so 2 is the largest valid
// index.
constexpr int after = 2;

// Overwrites all five choices on every call. A loop that reuses one state therefore carries
// nothing over from the previous pass except fields this does not touch. Indices are 1-based:
// mother 1–13, month 1–17, at/after 1–2, time 1–12.
void pick(MyMulwashalPageState& s, bool male, int mother, int month, int atAfter, int time)
{
    s.gender = male ? SingingCharacter::male : SingingCharacter::female;
    s.motherIndex = mother;
    s.monthIndex = month;
    s.atAfterIndex = atAfter;
    s.timeIndex = time;
}
} // namespace

// QTest runs the private slots in order of declaration. For each slot X that has an X_data
// partner, X runs once per row.
class TestMulwasha : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- The rule ----

    // The published worked examples, English lists; the intermediate numbers are checked too
    // so that a failure names the step that went wrong.
    void workedExamples_data()
    {
        // sahm is the expected fimdSahmMonth result, talea is the value passed to
        // findChildMulwashNum, number is its expected result, and text is the whole dialog body.
        QTest::addColumn<bool>("male");
        QTest::addColumn<int>("mother");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("atAfter");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("sahm");
        QTest::addColumn<int>("talea");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");

        // Time index i is the two-hour slot starting at 6:00 + 2·(i − 1): 1 is 6:00, 7 is 18:00,
        // 12 is 4:00. These rows fit talea = time + sahm − 1, brought back into 1–12, and number =
        // talea − mother, brought back into 1–12. Here 1 + 2 − 1 = 2, then 2 − 2 = 0, which
        // becomes 12.
        QTest::newRow("boy Sharat Taura after 6:00")
            << true << 2 << 2 << after << 1 << 2 << 2 << 12
            << QStringLiteral("Talea: bull\n\nAdam Zahrone  _Bar_  Sharat");
        // Mother 1 with Talea 2 gives 2 − 1 = 1. For a boy, number 1 carries two names, so the
        // text lists both under the "Choose one:" header.
        QTest::newRow("boy Hawa Taura after 6:00: two names")
            << true << 1 << 2 << after << 1 << 2 << 2 << 1
            << QStringLiteral("Talea: bull\n\nChoose one:\nYahana  _Bar_  Hawa\nRam  _Bar_  Hawa");
        // For a girl, "at 8:00" is read as the slot before it (time 1), so the Talea is 1 + 5 − 1
        // = 5 and the number is 5 − 2 = 3.
        QTest::newRow("girl Sharat Aria at 8:00")
            << false << 2 << 5 << at << 2 << 5 << 5 << 3
            << QStringLiteral("Talea: Lion\n\nYasman  _Path_  Sharat");
        // After 8:00 keeps time 2: 2 + 5 − 1 = 6, and 6 − 2 = 4. The only difference from the row
        // above is the at/after choice.
        QTest::newRow("girl Sharat Aria after 8:00")
            << false << 2 << 5 << after << 2 << 5 << 6 << 4
            << QStringLiteral("Talea: Wheat\n\nModl-lal  _Path_  Sharat");
        // A boy's "at" is not shifted, so this matches the girl's "after" numbers. Only the name
        // list and the joining word change from _Path_ to _Bar_.
        QTest::newRow("boy Sharat Aria at 8:00")
            << true << 2 << 5 << at << 2 << 5 << 6 << 4
            << QStringLiteral("Talea: Wheat\n\nBayan  _Bar_  Sharat");
        // Month 9 (Panja day 3) gives sahm 6 before 18:00. Talea is 3 + 6 − 1 = 8, and mother 8
        // gives 0, which becomes 12: a girl's two-name number.
        QTest::newRow("girl Hawa Simet Panja 3 after 10:00: two names")
            << false << 8 << 9 << after << 3 << 6 << 8 << 12
            << QStringLiteral("Talea: Scorpio\n\nChoose one:\nMaliha  _Path_  Hawa Simet\n"
                              "Narges  _Path_  Hawa Simet");
        // From 18:00 on, Panja day 3 counts as sahm 7: 7 + 7 − 1 = 13 wraps to 1, and 1 − 8 = −7
        // becomes 5.
        QTest::newRow("girl Hawa Simet Panja 3 after 18:00")
            << false << 8 << 9 << after << 7 << 7 << 1 << 5
            << QStringLiteral("Talea: Sheep\n\nAnhar  _Path_  Hawa Simet");
        // Mother 13 (Narges) counts like 12. Sahm is 7 from the 18:00 split, but a girl's "at"
        // shifts the hour to 6: 6 + 7 − 1 = 12, and 12 − 12 gives 12.
        QTest::newRow("girl Narges Panja 3 at 18:00")
            << false << 13 << 9 << at << 7 << 7 << 12 << 12
            << QStringLiteral("Talea: Fish\n\nChoose one:\nMaliha  _Path_  Narges\n"
                              "Narges  _Path_  Narges");
        // Nuna (month 17) has sahm 12, and the 4:00 slot is time 12: 12 + 12 − 1 = 23 wraps to 11,
        // and 11 − 6 = 5.
        QTest::newRow("boy Mahnash Nuna at 4:00")
            << true << 6 << 17 << at << 12 << 12 << 11 << 5
            << QStringLiteral("Talea: Camel\n\nSam  _Bar_  Mahnash");
    }

    // The number is checked with the expected Talea, not a computed one. A wrong Talea therefore
    // fails only the text comparison, while a wrong number step fails its own line.
    void workedExamples()
    {
        QFETCH(bool, male);
        QFETCH(int, mother);
        QFETCH(int, month);
        QFETCH(int, atAfter);
        QFETCH(int, time);
        QFETCH(int, sahm);
        QFETCH(int, talea);
        QFETCH(int, number);
        QFETCH(QString, text);

        MyMulwashalPageState s = stateFor(en);
        pick(s, male, mother, month, atAfter, time);
        QCOMPARE(s.fimdSahmMonth(), sahm);
        QCOMPARE(s.findChildMulwashNum(talea), number);
        const DialogContent dialog = s.defineMulwasha();
        QCOMPARE(dialog.title,
                 male ? QStringLiteral("Male Melvashe") : QStringLiteral("Female Melvashe"));
        QCOMPARE(dialog.text, text);
    }

    // Farsi and Arabic use the Farsi name lists with their own Talea names and joining words
    // (which carry their own blanks); names are trimmed in the result, both the leading blank
    // of the Farsi male name at position 8 and the padding of the Farsi mother names.
    void otherLanguages_data()
    {
        // Title is compared exactly as the list holds it, blanks included. This shows that titles
        // are not trimmed, while names in the body are.
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("male");
        QTest::addColumn<int>("mother");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("atAfter");
        QTest::addColumn<int>("time");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");

        QTest::newRow("fa girl Sharat Aria after 8:00")
            << fa << false << 2 << 5 << after << 2 << QStringLiteral("  ملواشه مونث")
            << QStringLiteral("طالع : خوشه گندم\n\nمدلل   پث  شارت");
        QTest::newRow("ar girl Sharat Aria after 8:00")
            << ar << false << 2 << 5 << after << 2 << QStringLiteral(" ملواشه انثی")
            << QStringLiteral("طالع : سنبله\n\nمدلل   پث  شارت");
        // Embra after 22:00: Talea 9, number 9 - 1 = 8.
        QTest::newRow("fa boy Hawa Embra after 22:00, padded names")
            << fa << true << 1 << 1 << after << 9 << QStringLiteral(" ملواشه مذکر")
            << QStringLiteral("طالع : اسب\n\nامهتم یهانا   بر   هوا");
    }

    // Same flow as workedExamples, without the intermediate checks, since those do not depend on
    // the language.
    void otherLanguages()
    {
        QFETCH(QString, lang);
        QFETCH(bool, male);
        QFETCH(int, mother);
        QFETCH(int, month);
        QFETCH(int, atAfter);
        QFETCH(int, time);
        QFETCH(QString, title);
        QFETCH(QString, text);

        MyMulwashalPageState s = stateFor(lang);
        pick(s, male, mother, month, atAfter, time);
        const DialogContent dialog = s.defineMulwasha();
        QCOMPARE(dialog.title, title);
        QCOMPARE(dialog.text, text);
    }

    // The English mother "Hawa " carries a trailing blank in the list; the result trims it both
    // as the daughter's name (number 1) and as the mother's.
    void girlNamedHawaIsTrimmed()
    {
        // Mother 1 and the same Talea 2 as the first worked example give number 1. "Hawa" appears
        // twice, and both copies lose the list's trailing blank.
        MyMulwashalPageState s = stateFor(en);
        pick(s, false, 1, 2, after, 1); // Talea 2, number 1
        QCOMPARE(s.defineMulwasha().text, QStringLiteral("Talea: bull\n\nHawa  _Path_  Hawa"));
    }

    // Every combination of month and hour: at and after coincide for a boy; for a girl at an
    // hour is the period before it (at 6:00 is after 4:00), except on Panja day 3, whose split
    // at 18:00 always reads the hour as picked.
    void atAndAfter()
    {
        // One state is reused across all 17 × 12 combinations. pick resets every choice, so each
        // pass starts from the same kind of input.
        MyMulwashalPageState s = stateFor(en);
        for (int month = 1; month <= 17; ++month) {
            for (int time = 1; time <= 12; ++time) {
                // Used as the failure message, so a failed comparison names the month/time pair.
                const QByteArray where = QByteArray::number(month) + '/' + QByteArray::number(time);
                pick(s, true, 3, month, at, time);
                const DialogContent boyAt = s.defineMulwasha();
                // Only the at/after index changes. For a boy the whole dialog, title and text,
                // must stay the same.
                s.atAfterIndex = after;
                QVERIFY2(s.defineMulwasha() == boyAt, where.constData());

                pick(s, false, 3, month, at, time);
                const DialogContent girlAt = s.defineMulwasha();
                // The previous slot wraps from 1 (6:00) back to 12 (4:00). For a girl, "at time"
                // and "after time − 1" should give the same dialog.
                pick(s, false, 3, month, after, time == 1 ? 12 : time - 1);
                // Month 9 is skipped, because its 18:00 split reads the picked hour, so the two
                // choices can give different sahm values.
                if (month != 9)
                    QVERIFY2(s.defineMulwasha() == girlAt, where.constData());
            }
        }
        // Girl at 6:00 in Embra counts as time 12: Talea (12 + 1 - 1) = Fish.
        pick(s, false, 1, 1, at, 1);
        // Month 1 has sahm 1, and the shifted time is 12, as worked in the comment above.
        QVERIFY(s.defineMulwasha().text.startsWith(QStringLiteral("Talea: Fish\n\n")));
    }

    // Months 1–6 keep their own number as sahm. Panja days 1 and 2 stay at 6, and day 3 changes
    // from 6 to 7 at the 18:00 slot, with the night slot 12 on the later side. Days 4 and 5 and
    // Qaina give 7, and Nuna gives 12.
    void sahmMonth_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("time");
        QTest::addColumn<int>("sahm");

        QTest::newRow("Embra") << 1 << 4 << 1;
        QTest::newRow("Shombolta") << 6 << 4 << 6;
        QTest::newRow("Panja 1") << 7 << 10 << 6;
        QTest::newRow("Panja 2") << 8 << 10 << 6;
        QTest::newRow("Panja 3 at 6:00") << 9 << 1 << 6;
        QTest::newRow("Panja 3 at 16:00") << 9 << 6 << 6;
        QTest::newRow("Panja 3 at 18:00") << 9 << 7 << 7;
        QTest::newRow("Panja 3 at 4:00 (night)") << 9 << 12 << 7;
        QTest::newRow("Panja 4") << 10 << 1 << 7;
        QTest::newRow("Panja 5") << 11 << 1 << 7;
        QTest::newRow("Qaina") << 12 << 1 << 7;
        QTest::newRow("Nuna") << 17 << 1 << 12;
    }

    // Every row is a girl with "at", so these rows show that fimdSahmMonth uses the picked hour
    // and does not shift it back a slot.
    void sahmMonth()
    {
        QFETCH(int, month);
        QFETCH(int, time);
        QFETCH(int, sahm);
        MyMulwashalPageState s = stateFor(en);
        pick(s, false, 1, month, at, time);
        QCOMPARE(s.fimdSahmMonth(), sahm);
    }

    // A girl born exactly at 18:00 on Panja day 3: the split reads 18:00 (Qaina, 7) while the
    // Talea uses the adjusted 16:00 period (6): Talea 12, Fish.
    void panjaThreeGirlAtEighteen()
    {
        // Time 7 is the 18:00 slot, and month 9 is Panja day 3.
        MyMulwashalPageState s = stateFor(en);
        pick(s, false, 1, 9, at, 7);
        QCOMPARE(s.fimdSahmMonth(), 7);
        QVERIFY(s.defineMulwasha().text.startsWith(QStringLiteral("Talea: Fish\n\n")));
    }

    // Maliha and Narges are the two names of number 12: as mothers they give the same number,
    // and the results differ only in the mother's name.
    void malihaAndNargesAlike()
    {
        // Mothers 12 and 13 are swapped on the same choices. The number, and therefore the
        // daughter's names, must agree.
        MyMulwashalPageState s = stateFor(en);
        for (int month = 1; month <= 17; ++month) {
            for (int time = 1; time <= 12; ++time) {
                pick(s, false, 12, month, after, time);
                const QString maliha = s.defineMulwasha().text;
                // findChildTalea is static and takes the hour and the sahm. With "after" no shift
                // applies, so it gives the same Talea the dialog used.
                const int talea = MyMulwashalPageState::findChildTalea(time, s.fimdSahmMonth());
                const int number = s.findChildMulwashNum(talea);
                s.motherIndex = 13;
                QCOMPARE(s.findChildMulwashNum(talea), number);
                QString narges = s.defineMulwasha().text;
                // The two leading blanks match only the mother's name after the joining word. A
                // daughter's "Narges" at the start of a line follows a newline instead, so it is
                // left alone.
                QCOMPARE(narges.replace(QStringLiteral("  Narges"), QStringLiteral("  Maliha")),
                         maliha);
            }
        }
    }

    // Only girl 12 (Maliha, Narges) and boy 1 (Yahana, Ram) offer two names, first-listed first.
    void twoNamesOnlyForTheirNumbers()
    {
        // Mother 4 is used only to give each line a known ending. findChildMulwashName is called
        // directly with the number, with no Talea step.
        MyMulwashalPageState s = stateFor(en);
        s.motherIndex = 4;
        for (const bool male : {false, true}) {
            s.gender = male ? SingingCharacter::male : SingingCharacter::female;
            for (int num = 1; num <= 12; ++num) {
                const QString text = s.findChildMulwashName(num, s.label);
                const bool two = male ? num == 1 : num == 12;
                // A two-name result has a header line plus two name lines, which makes two
                // newlines. A one-name result has none.
                QCOMPARE(text.count(u'\n'), two ? 2 : 0);
                QVERIFY(text.endsWith(QStringLiteral("  Modl-lal")));
            }
        }
        s.gender = SingingCharacter::female;
        QCOMPARE(s.findChildMulwashName(12, s.label),
                 QStringLiteral("Choose one:\nMaliha  _Path_  Modl-lal\nNarges  _Path_  Modl-lal"));
        s.gender = SingingCharacter::male;
        QCOMPARE(s.findChildMulwashName(1, s.label),
                 QStringLiteral("Choose one:\nYahana  _Bar_  Modl-lal\nRam  _Bar_  Modl-lal"));
    }

    // The rule needs all four choices, the at/after choice even for a boy, for whom it changes
    // nothing; an index outside its list counts as not picked.
    void missingInput_data()
    {
        // The choices are optional. A row can leave a field unset or give an index outside its
        // list.
        QTest::addColumn<bool>("male");
        QTest::addColumn<std::optional<int>>("mother");
        QTest::addColumn<std::optional<int>>("month");
        QTest::addColumn<std::optional<int>>("atAfter");
        QTest::addColumn<std::optional<int>>("time");
        const std::optional<int> none;

        QTest::newRow("nothing picked") << false << none << none << none << none;
        QTest::newRow("no mother")
            << false << none << std::optional(2) << std::optional(1) << std::optional(1);
        QTest::newRow("no month") << false << std::optional(2) << none << std::optional(1)
                                  << std::optional(1);
        QTest::newRow("no time") << false << std::optional(2) << std::optional(2)
                                 << std::optional(1) << none;
        QTest::newRow("boy without at/after")
            << true << std::optional(2) << std::optional(2) << none << std::optional(1);
        // The mother list has 13 entries, so 14 is out of range. The same goes for month 0 below 1
        // and time 13 above 12.
        QTest::newRow("mother 14") << false << std::optional(14) << std::optional(2)
                                   << std::optional(1) << std::optional(1);
        QTest::newRow("month 0") << false << std::optional(2) << std::optional(0)
                                 << std::optional(1) << std::optional(1);
        // A boy with a valid at/after index, so the hour alone is what makes the row fail.
        QTest::newRow("time 13") << true << std::optional(2) << std::optional(2) << std::optional(2)
                                 << std::optional(13);
    }

    // Each row is checked in English and Farsi. The dialog title stays empty, and the text is that
    // language's error message.
    void missingInput()
    {
        QFETCH(bool, male);
        QFETCH(std::optional<int>, mother);
        QFETCH(std::optional<int>, month);
        QFETCH(std::optional<int>, atAfter);
        QFETCH(std::optional<int>, time);
        for (const QString& lang : {en, fa}) {
            MyMulwashalPageState s = stateFor(lang);
            s.gender = male ? SingingCharacter::male : SingingCharacter::female;
            s.motherIndex = mother;
            s.monthIndex = month;
            s.atAfterIndex = atAfter;
            s.timeIndex = time;
            const DialogContent dialog = s.defineMulwasha();
            QVERIFY(dialog.title.isEmpty());
            QCOMPARE(dialog.text, OrvelEqu::mulwashalError(lang).value());
        }
        // Pins the English message itself, so a change to the text shows up here and not only as a
        // mismatch between two calls.
        QCOMPARE(
            OrvelEqu::mulwashalError(en).value(),
            QStringLiteral("Error!!   Please select the Mother's Melvashe, Birth Month and Time"));
    }

    // ---- Label bundle and selectors ----

    // English and Farsi have their own columns; "ar" and every other code take the last one:
    // Farsi names and hours (Persian digits), Arabic months, at/after and Talea.
    void selectors_data()
    {
        // Each column is one entry read from one list; menu0 is the first entry of menuDropList.
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("male0");
        QTest::addColumn<QString>("mother0");
        QTest::addColumn<QString>("month6");
        QTest::addColumn<QString>("hour0");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("talea1");
        QTest::addColumn<QString>("menu0");

        // The lists are returned untrimmed, with the trailing blank of "Hawa ", the padding after
        // "Panja Day 1" and the blanks around "after". Month index 6 is month 7, Panja day 1, as
        // in sahmMonth_data.
        QTest::newRow("en_US") << en << QStringLiteral("Ram") << QStringLiteral("Hawa ")
                               << QStringLiteral("Panja Day 1    ") << QStringLiteral("6:00")
                               << QStringLiteral(" after ") << QStringLiteral("Sheep")
                               << QStringLiteral("Melvashe");
        QTest::newRow("fa_IR") << fa << QStringLiteral("رام")
                               << QStringLiteral("  هوا                     ")
                               << QStringLiteral("  پنجه روز اول") << QStringLiteral("۶:۰۰")
                               << QStringLiteral("بعداز ساعت") << QStringLiteral("گوسفند")
                               << QStringLiteral("              ملواشه");
        // "ar", "de_DE" and the empty code all give the same values. The list functions accept any
        // code, while forCode accepts only three (see bundle).
        for (const QString& other : {ar, QStringLiteral("de_DE"), QString()}) {
            QTest::newRow(qPrintable(QStringLiteral("other: '%1'").arg(other)))
                << other << QStringLiteral("رام") << QStringLiteral("  هوا                     ")
                << QStringLiteral("  پنجه اليوم الأول") << QStringLiteral("۶:۰۰")
                << QStringLiteral("بعد الساعة") << QStringLiteral("خروف")
                << QStringLiteral("        ملواشه");
        }
    }

    // Sizes: 13 male names, 13 mothers, 17 months, 12 hour slots, 2 at/after entries, 14 Talea
    // entries and 4 menu items.
    void selectors()
    {
        QFETCH(QString, code);
        QFETCH(QString, male0);
        QFETCH(QString, mother0);
        QFETCH(QString, month6);
        QFETCH(QString, hour0);
        QFETCH(QString, after);
        QFETCH(QString, talea1);
        QFETCH(QString, menu0);
        using L = MulwashaLabel::Lists;

        const QStringList male = L::maleMulwashaName(code);
        const QStringList mother = L::motherMulwasha(code);
        const QStringList months = L::birthMonthName(code);
        const QStringList hours = L::birthTimeName(code);
        const BirthTimeSelector selector = L::birthTimeSelectorName(code);
        const QStringList talea = L::childTaleaName(code);
        const QStringList menu = L::menuDropList(code);

        QCOMPARE(male.size(), 13);
        QCOMPARE(mother.size(), 13);
        QCOMPARE(months.size(), 17);
        QCOMPARE(hours.size(), 12);
        QCOMPARE(selector.atAfter.size(), 2);
        QCOMPARE(talea.size(), 14);
        QCOMPARE(menu.size(), 4);

        QCOMPARE(male.at(0), male0);
        QCOMPARE(mother.at(0), mother0);
        QCOMPARE(months.at(6), month6);
        QCOMPARE(hours.at(0), hour0);
        QCOMPARE(selector.atAfter.at(1), after);
        QCOMPARE(talea.at(1), talea1);
        QCOMPARE(menu.at(0), menu0);
        // Talea index 0 is a placeholder, so the names of Talea 1–12 sit at their own index.
        QCOMPARE(talea.at(0), QStringLiteral("----"));
    }

    // Spot checks across the Arabic lists at the positions the rule computes with.
    void arabicLists()
    {
        using L = MulwashaLabel::Lists;
        // Index 8 of the male list keeps its leading blank here; otherLanguages checks that the
        // result trims it.
        QCOMPARE(L::maleMulwashaName(ar).at(8), QStringLiteral(" امهتم یهانا"));
        // Index 12 is the thirteenth mother, the one counted like mother 12 by the rule, with
        // padding on both sides.
        QCOMPARE(L::motherMulwasha(ar).at(12), QStringLiteral("  نرگس  "));
        // Index 9 is slot 10 and index 11 is slot 12: 6 + 2·9 = 24 and 6 + 2·11 = 28, that is
        // 4:00.
        QCOMPARE(L::birthTimeName(ar).at(9), QStringLiteral("۲۴:۰۰"));
        QCOMPARE(L::birthTimeName(ar).at(11), QStringLiteral("۴:۰۰"));
        // Index 8 is month 9, the day with the 18:00 split, and index 16 is month 17, Nuna.
        QCOMPARE(L::birthMonthName(ar).at(8), QStringLiteral("  پنجه اليوم الثالث"));
        QCOMPARE(L::birthMonthName(ar).at(16), QStringLiteral("  نونا"));
        const BirthTimeSelector selector = L::birthTimeSelectorName(ar);
        QCOMPARE(selector.atAfter.at(0), QStringLiteral("الساعة"));
        // The selector has a separate "before" text next to its two at/after entries.
        QCOMPARE(selector.before, QStringLiteral("  قبل الساعة   "));
        QCOMPARE(L::childTaleaName(ar).at(12), QStringLiteral("سمك"));
        // Index 13 is the prefix the Arabic result text starts with; the names occupy indices
        // 1–12.
        QCOMPARE(L::childTaleaName(ar).at(13), QStringLiteral("طالع : "));
    }

    // A bundle exists only for the three codes; for them it holds that language's texts and
    // the lists of its selectors.
    void bundle()
    {
        // Only exact codes are accepted: a bare "en" or "fa" does not fall back to the
        // region-qualified code.
        for (const QString& unknown :
             {QStringLiteral("de_DE"), QStringLiteral("en"), QStringLiteral("fa"), QString()})
            QVERIFY2(!MulwashaLabel::forCode(unknown).has_value(), qPrintable(unknown));

        // Each bundle field must equal what the Lists functions and OrvelEqu give for the same
        // code, so the page and the selectors cannot drift apart.
        for (const QString& code : {en, fa, ar}) {
            const std::optional<MulwashaLabel> label = MulwashaLabel::forCode(code);
            QVERIFY(label.has_value());
            QCOMPARE(label->code, code);
            QCOMPARE(label->title, OrvelEqu::mulwashaTitle(code).value());
            QCOMPARE(label->boyGirl.size(), 5);
            QCOMPARE(label->dateLabel.size(), 3);
            QCOMPARE(label->convertDateLabel.size(), 3);
            QCOMPARE(label->birthMonthName, MulwashaLabel::Lists::birthMonthName(code));
            QCOMPARE(label->motherMulwasha, MulwashaLabel::Lists::motherMulwasha(code));
            QCOMPARE(label->maleMulwashaName, MulwashaLabel::Lists::maleMulwashaName(code));
            QCOMPARE(label->childTaleaName, MulwashaLabel::Lists::childTaleaName(code));
            QCOMPARE(label->birthTimeName, MulwashaLabel::Lists::birthTimeName(code));
            QCOMPARE(label->birthTimeSelectorName,
                     MulwashaLabel::Lists::birthTimeSelectorName(code));
            QCOMPARE(label->alertConvertMsg, OrvelEqu::alertConvertMsg(code).value());
        }
        const MulwashaLabel english = MulwashaLabel::forCode(en).value();
        // Order of entries: the male and female joining words, the male and female dialog titles,
        // then the two-name header.
        QCOMPARE(english.boyGirl,
                 QStringList({QStringLiteral("_Bar_"), QStringLiteral("_Path_"),
                              QStringLiteral("Male Melvashe"), QStringLiteral("Female Melvashe"),
                              QStringLiteral("Choose one:")}));
        QCOMPARE(english.backBtn, QStringLiteral("<< Back to Calendar"));
        QCOMPARE(english.findBut, QStringLiteral("  Find Melvashe  "));
    }

    // ---- Date validators ----

    void validators_data()
    {
        // Rows with an empty error are valid, and stored is checked only on those rows.
        QTest::addColumn<bool>("solar");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error"); // empty: valid
        QTest::addColumn<int>("stored");    // the number stored when valid

        const QString y = QStringLiteral("year");
        const QString m = QStringLiteral("month");
        const QString d = QStringLiteral("day");
        const QString gRange = QStringLiteral("1921-2121");
        const QString sRange = QStringLiteral("1300-1500");
        const QString mRange = QStringLiteral("1-12");
        const QString dRange = QStringLiteral("1-31");

        // The Gregorian range 1921–2121 includes both ends, as the 1921 and 2121 rows show.
        QTest::newRow("geo 1920") << false << y << QStringLiteral("1920") << gRange << 0;
        QTest::newRow("geo 1921") << false << y << QStringLiteral("1921") << QString() << 1921;
        QTest::newRow("geo 2121") << false << y << QStringLiteral("2121") << QString() << 2121;
        QTest::newRow("geo 2122") << false << y << QStringLiteral("2122") << gRange << 0;
        // 1400 lies in the solar range, but is rejected here because the range follows
        // birthCalendar.
        QTest::newRow("geo 1400") << false << y << QStringLiteral("1400") << gRange << 0;
        QTest::newRow("sol 1920") << true << y << QStringLiteral("1920") << sRange << 0;
        QTest::newRow("sol 1299") << true << y << QStringLiteral("1299") << sRange << 0;
        QTest::newRow("sol 1300") << true << y << QStringLiteral("1300") << QString() << 1300;
        QTest::newRow("sol 1500") << true << y << QStringLiteral("1500") << QString() << 1500;
        QTest::newRow("sol 1501") << true << y << QStringLiteral("1501") << sRange << 0;
        // The error is the same range text for empty input, a fifth digit, a letter, non-ASCII
        // digits or a leading blank. Only plain ASCII digits are accepted.
        QTest::newRow("year empty") << false << y << QString() << gRange << 0;
        QTest::newRow("year five digits") << false << y << QStringLiteral("02024") << gRange << 0;
        QTest::newRow("year letter") << false << y << QStringLiteral("20a4") << gRange << 0;
        QTest::newRow("year Persian digits") << false << y << QStringLiteral("۲۰۲۴") << gRange << 0;
        QTest::newRow("sol year Arabic-Indic digits")
            << true << y << QStringLiteral("١٤٠٠") << sRange << 0;
        QTest::newRow("year with blank") << false << y << QStringLiteral(" 2024") << gRange << 0;

        QTest::newRow("month 0") << false << m << QStringLiteral("0") << mRange << 0;
        QTest::newRow("month 13") << false << m << QStringLiteral("13") << mRange << 0;
        // One or two digits are accepted, with a leading zero allowed. "001", a sign and a decimal
        // point are rejected.
        QTest::newRow("month 01") << false << m << QStringLiteral("01") << QString() << 1;
        QTest::newRow("month 12") << false << m << QStringLiteral("12") << QString() << 12;
        QTest::newRow("month empty") << false << m << QString() << mRange << 0;
        QTest::newRow("month -1") << false << m << QStringLiteral("-1") << mRange << 0;
        QTest::newRow("month +5") << false << m << QStringLiteral("+5") << mRange << 0;
        QTest::newRow("month 001") << false << m << QStringLiteral("001") << mRange << 0;

        QTest::newRow("day 00") << false << d << QStringLiteral("00") << dRange << 0;
        QTest::newRow("day 32") << false << d << QStringLiteral("32") << dRange << 0;
        QTest::newRow("day 1") << false << d << QStringLiteral("1") << QString() << 1;
        // Day 31 is valid whatever the month; days past a month's end are handled by the
        // converter, not here.
        QTest::newRow("day 31") << true << d << QStringLiteral("31") << QString() << 31;
        QTest::newRow("day empty") << false << d << QString() << dRange << 0;
        QTest::newRow("day 3.") << false << d << QStringLiteral("3.") << dRange << 0;
    }

    // target points at the stored field the chosen validator writes. A fresh state starts with it
    // unset, so a failed check must leave it unset.
    void validators()
    {
        QFETCH(bool, solar);
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, error);
        QFETCH(int, stored);

        MyMulwashalPageState s = stateFor(en);
        s.birthCalendar = solar ? SingingYear::sol : SingingYear::geo;
        std::optional<QString> result;
        std::optional<int>* target = nullptr;
        if (field == QStringLiteral("year")) {
            result = s.validateYY(text);
            target = &s.year;
        } else if (field == QStringLiteral("month")) {
            result = s.validateMM(text);
            target = &s.month;
        } else {
            result = s.validateDD(text);
            target = &s.day;
        }
        if (error.isEmpty()) {
            QCOMPARE(result, std::nullopt);
            QCOMPARE(*target, std::optional(stored));
        } else {
            QCOMPARE(result, std::optional(error));
            QCOMPARE(*target, std::nullopt);
        }
    }

    // An invalid field keeps the number stored by the last valid one.
    void invalidKeepsStoredNumber()
    {
        // The fresh state accepts 2024, so its default calendar uses the Gregorian range. The
        // later failures must not clear the stored 2024 or 7.
        MyMulwashalPageState s = stateFor(en);
        QCOMPARE(s.validateYY(QStringLiteral("2024")), std::nullopt);
        QCOMPARE(s.validateMM(QStringLiteral("7")), std::nullopt);
        QVERIFY(s.validateYY(QStringLiteral("1920")).has_value());
        QVERIFY(s.validateMM(QStringLiteral("x")).has_value());
        QCOMPARE(s.year, std::optional(2024));
        QCOMPARE(s.month, std::optional(7));
    }

    // ---- Converter ----

    void jalaliRunOn_data()
    {
        // The Persian months run 31 days for 1–6, 30 days for 7–11, and 29 or 30 days for Esfand.
        // A day past the end runs on into the next month or year.
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("d");
        QTest::addColumn<JalaliDate>("expected");

        QTest::newRow("31 Shahrivar stays") << 1400 << 6 << 31 << JalaliDate{1400, 6, 31};
        QTest::newRow("31 Mehr is 1 Aban") << 1399 << 7 << 31 << JalaliDate{1399, 8, 1};
        QTest::newRow("30 Esfand of a leap year") << 1399 << 12 << 30 << JalaliDate{1399, 12, 30};
        // 1400 is a common year, so Esfand ends at 29 and the 30th becomes 1401/1/1.
        QTest::newRow("30 Esfand of a common year") << 1400 << 12 << 30 << JalaliDate{1401, 1, 1};
        QTest::newRow("31 Esfand of a common year") << 1400 << 12 << 31 << JalaliDate{1401, 1, 2};
        QTest::newRow("31 Esfand of a leap year") << 1399 << 12 << 31 << JalaliDate{1400, 1, 1};
        // The result may leave the validator's 1300–1500 range; jalaliDate itself does not clamp.
        QTest::newRow("31 Esfand 1500") << 1500 << 12 << 31 << JalaliDate{1501, 1, 2};
    }

    void jalaliRunOn()
    {
        QFETCH(int, y);
        QFETCH(int, m);
        QFETCH(int, d);
        QFETCH(JalaliDate, expected);
        const JalaliDate j = MyMulwashalPageState::jalaliDate(y, m, d);
        QCOMPARE(j.year, expected.year);
        QCOMPARE(j.month, expected.month);
        QCOMPARE(j.day, expected.day);
    }

    // Typed dates in either calendar, including days past the month's end that run on.
    void convert_data()
    {
        // gregText is "yyyy/ MM/ dd, weekday". shamsiText gives the Persian weekday first, then
        // day, month and year, each field followed by " ,".
        QTest::addColumn<bool>("solar");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("d");
        QTest::addColumn<QDate>("gregorian");
        QTest::addColumn<QString>("gregText");
        QTest::addColumn<QString>("shamsiText");

        // 2021 is not a leap year, so February has 28 days: 31 − 28 = 3 March.
        QTest::newRow("geo 2021/2/31 is 3 March")
            << false << QStringLiteral("2021") << QStringLiteral("2") << QStringLiteral("31")
            << QDate(2021, 3, 3) << QStringLiteral("2021/ 03/ 03, Wed")
            << QStringLiteral("چهار شنبه ,13 ,12 ,1399");
        // 2024 is a leap year with 29 February days, so the 30th is 1 March.
        QTest::newRow("geo 2024/02/30 is 1 March (leap)")
            << false << QStringLiteral("2024") << QStringLiteral("02") << QStringLiteral("30")
            << QDate(2024, 3, 1) << QStringLiteral("2024/ 03/ 01, Fri")
            << QStringLiteral("جمعه ,11 ,12 ,1402");
        QTest::newRow("geo 2023/4/31 is 1 May")
            << false << QStringLiteral("2023") << QStringLiteral("4") << QStringLiteral("31")
            << QDate(2023, 5, 1) << QStringLiteral("2023/ 05/ 01, Mon")
            << QStringLiteral("دو شنبه ,11 ,2 ,1402");
        QTest::newRow("sol 1399/12/30 (leap)")
            << true << QStringLiteral("1399") << QStringLiteral("12") << QStringLiteral("30")
            << QDate(2021, 3, 20) << QStringLiteral("2021/ 03/ 20, Sat")
            << QStringLiteral("شنبه ,30 ,12 ,1399");
        // Esfand 1400 has 29 days, so the 30th is 1 Farvardin 1401, which falls on 21 March 2022.
        QTest::newRow("sol 1400/12/30 is 1 Farvardin 1401")
            << true << QStringLiteral("1400") << QStringLiteral("12") << QStringLiteral("30")
            << QDate(2022, 3, 21) << QStringLiteral("2022/ 03/ 21, Mon")
            << QStringLiteral("دو شنبه ,1 ,1 ,1401");
        QTest::newRow("sol 1399/7/31 is 1 Aban")
            << true << QStringLiteral("1399") << QStringLiteral("7") << QStringLiteral("31")
            << QDate(2020, 10, 22) << QStringLiteral("2020/ 10/ 22, Thu")
            << QStringLiteral("پنج شنبه ,1 ,8 ,1399");
        // The lowest solar year maps to 1921, the lowest Gregorian year the validator allows.
        QTest::newRow("sol 1300/1/1")
            << true << QStringLiteral("1300") << QStringLiteral("1") << QStringLiteral("1")
            << QDate(1921, 3, 21) << QStringLiteral("1921/ 03/ 21, Mon")
            << QStringLiteral("دو شنبه ,1 ,1 ,1300");
    }

    // The expected Orvel text is built from the Gregorian result, so this test checks the
    // conversion to Gregorian, not the Orvel text format.
    void convert()
    {
        QFETCH(bool, solar);
        QFETCH(QString, y);
        QFETCH(QString, m);
        QFETCH(QString, d);
        QFETCH(QDate, gregorian);
        QFETCH(QString, gregText);
        QFETCH(QString, shamsiText);

        MyMulwashalPageState s = stateFor(en);
        s.birthCalendar = solar ? SingingYear::sol : SingingYear::geo;
        const DateFormCheck check = s.validateAndConvert(y, m, d);
        QVERIFY(!check.dialog.has_value());
        QCOMPARE(s.orvelText, OrvelFormatedDateBuilder::fullOrvelDay(gregorian, en));
        QCOMPARE(s.gregText, gregText);
        QCOMPARE(s.shamsiText, shamsiText);
    }

    // The published example: 16 July 2024 typed as a Gregorian date in English.
    void workedConversion()
    {
        // Before any conversion, both parts of the Orvel display are empty.
        MyMulwashalPageState s = stateFor(en);
        QCOMPARE(s.orvelDisplay().first, QString());
        QCOMPARE(s.orvelDisplay().second, QString());
        // The state emits ScreenState::changed; the spy counts redraw requests.
        QSignalSpy redraws(&s, &ScreenState::changed);

        const DateFormCheck check =
            s.validateAndConvert(QStringLiteral("2024"), QStringLiteral("7"), QStringLiteral("16"));
        // A valid date sets no field error and produces no dialog, and it emits one change.
        QVERIFY(!check.yearError && !check.monthError && !check.dayError && !check.dialog);
        QCOMPARE(redraws.count(), 1);
        QCOMPARE(s.orvelText, QStringLiteral("( 445394 Adam) (2027 Yahyaiee), 1, Daula ( دولا ) "));
        // The display pair splits orvelText: first the day and month (with its own spacing),
        // second the year part.
        QCOMPARE(s.orvelDisplay().first, QStringLiteral(" 1,   Daula ( دولا ) "));
        QCOMPARE(s.orvelDisplay().second, QStringLiteral("( 445394 Adam) (2027 Yahyaiee)"));
        QCOMPARE(s.gregText, QStringLiteral("2024/ 07/ 16, Tue"));
        QCOMPARE(s.shamsiText, QStringLiteral("سه شنبه ,26 ,4 ,1403"));
        QCOMPARE(s.shamsiDisplay(), QStringLiteral("Tuesday, Day 26, Month 4, Year 1403"));
    }

    // The Gregorian line follows the locale: Arabic puts the weekday first, the others last.
    // Displayed Orvel and Shamsi lines carry the language's digits.
    void languagesOfTheResult_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("weekdayFirst");
        QTest::addColumn<QString>("shamsiDisplay");
        QTest::addColumn<QString>("adamYear");

        // English names the weekday in English and labels the parts.
        QTest::newRow("en_US") << en << false
                               << QStringLiteral("Tuesday, Day 26, Month 4, Year 1403")
                               << QStringLiteral("445394");
        QTest::newRow("fa_IR") << fa << false << QStringLiteral("سه شنبه ,۲۶ ,۴ ,۱۴۰۳")
                               << QStringLiteral("۴۴۵۳۹۴");
        QTest::newRow("ar") << ar << true << QStringLiteral("سه شنبه ,٢٦ ,٤ ,١٤٠٣")
                            << QStringLiteral("٤٤٥٣٩٤");
    }

    // Every language converts the same Gregorian date; only the text layout and the digits are
    // compared.
    void languagesOfTheResult()
    {
        QFETCH(QString, lang);
        QFETCH(bool, weekdayFirst);
        QFETCH(QString, shamsiDisplay);
        QFETCH(QString, adamYear);

        MyMulwashalPageState s = stateFor(lang);
        QVERIFY(!s.validateAndConvert(QStringLiteral("2024"), QStringLiteral("07"),
                                      QStringLiteral("16"))
                     .dialog);
        // QLocale numbers weekdays from 1 for Monday, so 2 is the Tuesday of 16 July 2024.
        const QString tuesday = QLocale(lang).dayName(2, QLocale::ShortFormat);
        QVERIFY(!tuesday.isEmpty());
        if (weekdayFirst)
            QVERIFY2(s.gregText.startsWith(tuesday + u','), qPrintable(s.gregText));
        else
            QVERIFY2(s.gregText.endsWith(u' ' + tuesday), qPrintable(s.gregText));
        // The stored Shamsi text is the same in every language, with ASCII digits. Only
        // shamsiDisplay changes the digits or spells the parts out.
        QCOMPARE(s.shamsiText, QStringLiteral("سه شنبه ,26 ,4 ,1403"));
        QCOMPARE(s.shamsiDisplay(), shamsiDisplay);
        QVERIFY(s.orvelDisplay().second.contains(adamYear));
        QVERIFY(!s.orvelDisplay().first.isEmpty());
    }

    // A failed field shows its error and the date-error dialog of the chosen calendar; the
    // results of the previous conversion stay as they were and nothing is redrawn.
    void invalidDateKeepsResults_data()
    {
        QTest::addColumn<bool>("solar");
        QTest::addColumn<QString>("y");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("d");

        // Each row makes one field fail under its calendar: 1920 is outside 1921–2121, and 2024 is
        // outside 1300–1500.
        QTest::newRow("geo year 1920")
            << false << QStringLiteral("1920") << QStringLiteral("1") << QStringLiteral("1");
        QTest::newRow("sol year 2024")
            << true << QStringLiteral("2024") << QStringLiteral("1") << QStringLiteral("1");
        QTest::newRow("geo month 13")
            << false << QStringLiteral("2024") << QStringLiteral("13") << QStringLiteral("1");
        QTest::newRow("sol day empty")
            << true << QStringLiteral("1400") << QStringLiteral("1") << QString();
    }

    // A valid conversion first fills the three texts, so there is something that must survive the
    // failing call.
    void invalidDateKeepsResults()
    {
        QFETCH(bool, solar);
        QFETCH(QString, y);
        QFETCH(QString, m);
        QFETCH(QString, d);

        MyMulwashalPageState s = stateFor(en);
        QSignalSpy redraws(&s, &ScreenState::changed);
        QVERIFY(
            !s.validateAndConvert(QStringLiteral("2024"), QStringLiteral("7"), QStringLiteral("16"))
                 .dialog);
        const QString orvel = s.orvelText;
        const QString greg = s.gregText;
        const QString shamsi = s.shamsiText;

        // The calendar is switched only after the first conversion, so each row's failure comes
        // from its own calendar's range.
        s.birthCalendar = solar ? SingingYear::sol : SingingYear::geo;
        const DateFormCheck check = s.validateAndConvert(y, m, d);
        QVERIFY(check.dialog.has_value());
        QCOMPARE(check.dialog->title, QStringLiteral(" Error!!   Please correct the date "));
        const AlertConvertMsg rules = OrvelEqu::alertConvertMsg(en).value();
        // The dialog text is the rule for the chosen calendar: s for the solar rules, g for the
        // Gregorian ones.
        QCOMPARE(check.dialog->text, solar ? rules.s : rules.g);
        QVERIFY(check.yearError || check.monthError || check.dayError);
        // The single change counted came from the first, valid conversion; the failing call emits
        // nothing.
        QCOMPARE(redraws.count(), 1);
        QCOMPARE(s.orvelText, orvel);
        QCOMPARE(s.gregText, greg);
        QCOMPARE(s.shamsiText, shamsi);
    }

    // Every failing field reports at once, not only the first.
    void allFieldErrorsReported()
    {
        // Farsi with the solar calendar: year, month and day all fail in one call.
        MyMulwashalPageState s = stateFor(fa);
        s.birthCalendar = SingingYear::sol;
        const DateFormCheck check =
            s.validateAndConvert(QStringLiteral("1920"), QStringLiteral("0"), QStringLiteral("32"));
        // Field errors are plain ASCII range texts in every language; only the dialog comes from
        // the language's messages.
        QCOMPARE(check.yearError, std::optional(QStringLiteral("1300-1500")));
        QCOMPARE(check.monthError, std::optional(QStringLiteral("1-12")));
        QCOMPARE(check.dayError, std::optional(QStringLiteral("1-31")));
        QVERIFY(check.dialog.has_value());
        QCOMPARE(check.dialog->text, OrvelEqu::alertConvertMsg(fa).value().s);
        QVERIFY(s.orvelText.isEmpty());
    }

    // A direct call without stored numbers, or with a year outside the chosen calendar's range
    // (stored under the other calendar), changes nothing.
    void printWithoutValidNumbers()
    {
        // A fresh state has no stored numbers, so printOrvelDate leaves all three texts empty.
        MyMulwashalPageState s = stateFor(en);
        s.printOrvelDate();
        QVERIFY(s.orvelText.isEmpty() && s.gregText.isEmpty() && s.shamsiText.isEmpty());
        // Numbers are assigned directly, bypassing the validators. 2024 is outside the solar
        // 1300–1500 range, so printing still produces nothing.
        s.year = 2024;
        s.month = 7;
        s.day = 16;
        s.birthCalendar = SingingYear::sol;
        s.printOrvelDate();
        QVERIFY(s.orvelText.isEmpty() && s.gregText.isEmpty() && s.shamsiText.isEmpty());
    }
};

// Builds a main with a non-GUI application object. The moc include is needed because the Q_OBJECT
// class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestMulwasha)
#include "tst_mulwasha.moc"
