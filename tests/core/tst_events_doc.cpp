// SPDX-License-Identifier: GPL-3.0-or-later
// Feast documents: the lookup by trimmed English event text, the layout every document shares,
// the dialog text of a day, and the Farsi and Arabic inline helps of the Mulwasha screen.
#include "calendars/day_entry.h"
#include "screens/my_functions.h"
#include "text/lang_text.h"
#include "text/local_number.h"
#include "text/orvel_equivalent.h"
#include "text/orvel_events_doc.h"

#include <QRegularExpression>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(DayEntry)

namespace {
const QString en = u"en_US"_s;
const QString fa = u"fa_IR"_s;
const QString ar = u"ar"_s;
const QString asterisks = u"***************"_s;

// The expected look of one document, written out independently of the code that builds it.
struct DocShape
{
    const char* name;
    QString heading;
    QList<int> lineCounts; // lines of each paragraph, in order
    int indent;
};

QList<int> ones(int n)
{
    return QList<int>(n, 1);
}

// Every document of every language, with its heading and paragraph shape.
QList<std::pair<DocShape, QString>> allDocuments()
{
    const auto find = [](const QString& key, const QString& code) {
        return OrvelEventsDoc::findEevent(key, code).value_or(QString());
    };
    const QList<int> mbattal{1, 1, 1, 2, 3, 1, 1, 4};
    const QList<int> kenshi{1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 1, 1};
    const QList<int> eidBig{1, 1, 1, 1, 1, 3, 3, 1, 1};
    return {
        {{"en minor", u"Minor Mbattal Day"_s, mbattal, 4}, OrvelEventsDoc::minorEn()},
        {{"en major", u"Major Mbattal Day"_s, mbattal, 4}, OrvelEventsDoc::majorEn()},
        {{"en panja", u"Parwanaiia (Panja) "_s, ones(8), 4},
         find(u"Parwanaiia (Panja) Feast - Day 1"_s, en)},
        {{"en yahya", u"Dehva ed Daima feast (Birth of John the Baptist)"_s, ones(3), 4},
         OrvelEventsDoc::yahyaEn()},
        {{"en kenshi", u"Kenshi-u-Zehli feast - Beginning of Kersa"_s, kenshi, 4},
         OrvelEventsDoc::kenshiEn()},
        {{"en eidBig", u"Dehva Raba feast (The Great feast) - Second day of Kersa"_s, eidBig, 4},
         OrvelEventsDoc::eidBigEn()},
        {{"en kersa", u"Dehva Raba feast - End of Kersa"_s, ones(3), 4}, OrvelEventsDoc::kersaEn()},
        {{"en sheshian", u"Dehva Sheshian feast"_s, {2, 2, 1}, 4},
         find(u"Dehva Sheshian feast - Day 1"_s, en)},
        {{"en alfil", u"The Fel festival"_s, ones(2), 4}, OrvelEventsDoc::alfilEn()},
        // The catalog text ends with a blank; the heading must not.
        {{"en eidSmall", u"The Dehva Honina feast (The small feast)"_s, {1, 2}, 4},
         OrvelEventsDoc::eidSmallEn()},
        {{"en ashoreh", u"The Ashorieh day (AbulHeris)"_s, ones(2), 4},
         OrvelEventsDoc::ashorehEn()},

        {{"fa minor", u"روز أمبطل سبک"_s, mbattal, 6}, OrvelEventsDoc::minorFa()},
        // Farsi puts the Hmyana rule in a paragraph of its own before the food rule.
        {{"fa major", u"روز أمبطل سنگین"_s, {1, 1, 1, 1, 2, 3, 1, 4}, 4},
         OrvelEventsDoc::majorFa()},
        {{"fa panja", u"پروانایا (پنجه)"_s, ones(8), 4},
         find(u"Parwanaiia (Panja) Feast - Day 1"_s, fa)},
        {{"fa yahya", u"(دهوا اد دیما (میلاد حضرت یحیی"_s, ones(3), 4}, OrvelEventsDoc::yahyaFa()},
        {{"fa kenshi", u"کنشو زهلی - شروع كراصا"_s, kenshi, 4}, OrvelEventsDoc::kenshiFa()},
        {{"fa eidBig", u"دهوا ربا (عید بزرگ) - روز دوم كراصا"_s, {1, 1, 1, 1, 1, 3, 2, 1, 1}, 4},
         OrvelEventsDoc::eidBigFa()},
        {{"fa kersa", u"دهوا ربا - پایان کراصا"_s, ones(4), 4}, OrvelEventsDoc::kersaFa()},
        {{"fa sheshian", u"عید شیشیان یا دهوا زوطا "_s, {2, 2, 1}, 4},
         find(u"Dehva Sheshian feast - Day 1"_s, fa)},
        {{"fa alfil", u"جشن فل"_s, ones(3), 4}, OrvelEventsDoc::alfilFa()},
        {{"fa eidSmall", u"(عید کوچک ) دهوا حنینا"_s, {1, 2}, 4}, OrvelEventsDoc::eidSmallFa()},
        {{"fa ashoreh", u"(عاشوریه (ابوالهریس"_s, {4}, 4}, OrvelEventsDoc::ashorehFa()},

        {{"ar minor", u"یوم مبطل خفیف"_s, mbattal, 6}, OrvelEventsDoc::minorAr()},
        {{"ar major", u"یوم مبطل ثقیل"_s, mbattal, 6}, OrvelEventsDoc::majorAr()},
        {{"ar panja", u"بروانایا (البنجه)"_s, ones(8), 4},
         find(u"Parwanaiia (Panja) Feast - Day 1"_s, ar)},
        {{"ar yahya", u"(دهوا اد دیما (میلاد نبی یحیی"_s, ones(3), 4}, OrvelEventsDoc::yahyaAr()},
        {{"ar kenshi", u"کنشو زهلی - بداية كراصا"_s, kenshi, 4}, OrvelEventsDoc::kenshiAr()},
        // The doubled blank inside the catalog text stays: only the ends are trimmed.
        {{"ar eidBig", u"دهوا ربا (عید الکبیر) -  كراصا یوم ثانی"_s, eidBig, 4},
         OrvelEventsDoc::eidBigAr()},
        {{"ar kersa", u"دهوا ربا - یوم الطلعه"_s, ones(3), 4}, OrvelEventsDoc::kersaAr()},
        {{"ar sheshian", u"عید شیشیان یا دهوا زوطا "_s, {2, 2, 1}, 4},
         find(u"Dehva Sheshian feast - Day 1"_s, ar)},
        {{"ar alfil", u"احتفال فل"_s, ones(2), 4}, OrvelEventsDoc::alfilAr()},
        {{"ar eidSmall", u"(العید الصغیر ) دهوا حنینا"_s, {1, 2}, 4}, OrvelEventsDoc::eidSmallAr()},
        {{"ar ashoreh", u"(عاشوریه (ابوالهریس"_s, ones(2), 4}, OrvelEventsDoc::ashorehAr()},
    };
}

// A document split into its parts; `problem` names the first departure from the layout.
struct ParsedDoc
{
    QStringList lines;
    QList<QStringList> paragraphs;
    QString problem;
};

ParsedDoc parse(const QString& doc)
{
    ParsedDoc parsed;
    parsed.lines = doc.split(u'\n');
    if (parsed.lines.size() < 3) {
        parsed.problem = u"fewer than three lines"_s;
        return parsed;
    }
    // Lines between the heading and the closing line: "" before each paragraph, then its lines.
    bool expectParagraph = false;
    for (qsizetype i = 2; i < parsed.lines.size() - 1; ++i) {
        const QString& line = parsed.lines.at(i);
        if (line.isEmpty()) {
            if (expectParagraph)
                parsed.problem = u"two empty lines in a row at line %1"_s.arg(i);
            parsed.paragraphs.append(QStringList());
            expectParagraph = true;
        } else if (parsed.paragraphs.isEmpty()) {
            parsed.problem = u"paragraph without a leading empty line at line %1"_s.arg(i);
        } else {
            parsed.paragraphs.last().append(line);
            expectParagraph = false;
        }
        if (!parsed.problem.isEmpty())
            return parsed;
    }
    if (expectParagraph)
        parsed.problem = u"empty line before the closing line"_s;
    return parsed;
}

bool isPersianDigit(QChar c)
{
    return c.unicode() >= 0x06F0 && c.unicode() <= 0x06F9;
}
bool isArabicIndicDigit(QChar c)
{
    return c.unicode() >= 0x0660 && c.unicode() <= 0x0669;
}
bool hasChar(const QString& text, bool (*pred)(QChar))
{
    return std::any_of(text.begin(), text.end(), pred);
}

QStringList asciiNumbers(const QString& text)
{
    QStringList numbers;
    static const QRegularExpression digits(u"[0-9]+"_s);
    for (const QRegularExpressionMatch& m : digits.globalMatch(text))
        numbers << m.captured();
    return numbers;
}
} // namespace

class TestEventsDoc : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- Lookup ----

    // Every key in every language, keys written out as the English event texts are shown
    // (trimmed); codes other than "fa_IR" and "ar", compared exactly, give English.
    void findsEveryKey_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("expected"); // empty where no public function exists

        struct Key
        {
            QString key;
            QString heading[3]; // en, fa, ar
            QString (*doc[3])();
        };
        using D = OrvelEventsDoc;
        const QString panja[3] = {u"Parwanaiia (Panja) "_s, u"پروانایا (پنجه)"_s,
                                  u"بروانایا (البنجه)"_s};
        const QString sheshian[3] = {u"Dehva Sheshian feast"_s, u"عید شیشیان یا دهوا زوطا "_s,
                                     u"عید شیشیان یا دهوا زوطا "_s};
        const QList<Key> keys{
            {u"Minor Mbattal Day"_s,
             {u"Minor Mbattal Day"_s, u"روز أمبطل سبک"_s, u"یوم مبطل خفیف"_s},
             {&D::minorEn, &D::minorFa, &D::minorAr}},
            {u"Major Mbattal Day"_s,
             {u"Major Mbattal Day"_s, u"روز أمبطل سنگین"_s, u"یوم مبطل ثقیل"_s},
             {&D::majorEn, &D::majorFa, &D::majorAr}},
            {u"Parwanaiia (Panja) Feast - Day 1"_s, {panja[0], panja[1], panja[2]}, {}},
            {u"Parwanaiia (Panja) Feast - Day 2"_s, {panja[0], panja[1], panja[2]}, {}},
            {u"Parwanaiia (Panja) Feast - Day 3"_s, {panja[0], panja[1], panja[2]}, {}},
            {u"Parwanaiia (Panja) Feast - Day 4"_s, {panja[0], panja[1], panja[2]}, {}},
            {u"Parwanaiia (Panja) Feast - Day 5"_s, {panja[0], panja[1], panja[2]}, {}},
            {u"Dehva ed Daima feast (Birth of John the Baptist)"_s,
             {u"Dehva ed Daima feast (Birth of John the Baptist)"_s,
              u"(دهوا اد دیما (میلاد حضرت یحیی"_s, u"(دهوا اد دیما (میلاد نبی یحیی"_s},
             {&D::yahyaEn, &D::yahyaFa, &D::yahyaAr}},
            {u"Kenshi-u-Zehli feast - Beginning of Kersa"_s,
             {u"Kenshi-u-Zehli feast - Beginning of Kersa"_s, u"کنشو زهلی - شروع كراصا"_s,
              u"کنشو زهلی - بداية كراصا"_s},
             {&D::kenshiEn, &D::kenshiFa, &D::kenshiAr}},
            {u"Dehva Raba feast (The Great feast) - Second day of Kersa"_s,
             {u"Dehva Raba feast (The Great feast) - Second day of Kersa"_s,
              u"دهوا ربا (عید بزرگ) - روز دوم كراصا"_s,
              u"دهوا ربا (عید الکبیر) -  كراصا یوم ثانی"_s},
             {&D::eidBigEn, &D::eidBigFa, &D::eidBigAr}},
            {u"Dehva Raba feast - End of Kersa"_s,
             {u"Dehva Raba feast - End of Kersa"_s, u"دهوا ربا - پایان کراصا"_s,
              u"دهوا ربا - یوم الطلعه"_s},
             {&D::kersaEn, &D::kersaFa, &D::kersaAr}},
            {u"Dehva Sheshian feast - Day 1"_s, {sheshian[0], sheshian[1], sheshian[2]}, {}},
            {u"Dehva Sheshian feast - Day 2"_s, {sheshian[0], sheshian[1], sheshian[2]}, {}},
            {u"The Fel festival"_s,
             {u"The Fel festival"_s, u"جشن فل"_s, u"احتفال فل"_s},
             {&D::alfilEn, &D::alfilFa, &D::alfilAr}},
            {u"The Dehva Honina feast (The small feast)"_s,
             {u"The Dehva Honina feast (The small feast)"_s, u"(عید کوچک ) دهوا حنینا"_s,
              u"(العید الصغیر ) دهوا حنینا"_s},
             {&D::eidSmallEn, &D::eidSmallFa, &D::eidSmallAr}},
            {u"The Ashorieh day (AbulHeris)"_s,
             {u"The Ashorieh day (AbulHeris)"_s, u"(عاشوریه (ابوالهریس"_s,
              u"(عاشوریه (ابوالهریس"_s},
             {&D::ashorehEn, &D::ashorehFa, &D::ashorehAr}},
        };
        QCOMPARE(keys.size(), 16);
        // Codes and the document language they select (0 en, 1 fa, 2 ar).
        const QList<std::pair<QString, int>> codes{
            {en, 0}, {fa, 1}, {ar, 2}, {u"de"_s, 0}, {QString(), 0}, {u"fa"_s, 0}, {u"AR"_s, 0}};
        for (const Key& k : keys) {
            for (const auto& [code, lang] : codes) {
                // Unusual codes once per key would be noise: one key carries them.
                if (lang == 0 && code != en && k.key != u"Minor Mbattal Day"_s)
                    continue;
                QTest::addRow("%s [%s]", qPrintable(k.key), qPrintable(code))
                    << k.key << code << k.heading[lang]
                    << (k.doc[lang] ? k.doc[lang]() : QString());
            }
        }
    }

    void findsEveryKey()
    {
        QFETCH(QString, key);
        QFETCH(QString, code);
        QFETCH(QString, heading);
        QFETCH(QString, expected);

        const std::optional<QString> doc = OrvelEventsDoc::findEevent(key, code);
        QVERIFY(doc.has_value());
        QCOMPARE(doc->section(u'\n', 1, 1), u"    "_s + heading);
        if (!expected.isEmpty())
            QCOMPARE(*doc, expected);
    }

    void missesEverythingElse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code");

        // Callers trim: the stored, padded catalog texts are not keys.
        QTest::newRow("padded Mbattal label") << u" Minor Mbattal Day "_s << en;
        QTest::newRow("eidSmall with its trailing blank")
            << u"The Dehva Honina feast (The small feast) "_s << en;
        QTest::newRow("leading blank") << u" The Fel festival"_s << fa;
        // Exact comparison: case matters.
        QTest::newRow("lower case") << u"minor mbattal day"_s << en;
        // First days of months and the generic label are not events of a day.
        QTest::newRow("first day of month") << u"First day of Orvelic Month"_s << ar;
        QTest::newRow("generic occasion label") << u"Religious Occasion"_s << en;
        // The fixed Panja heading is a heading, not a key; there is no sixth day.
        QTest::newRow("panja heading") << u"Parwanaiia (Panja)"_s << en;
        QTest::newRow("panja day 6") << u"Parwanaiia (Panja) Feast - Day 6"_s << en;
        // Keys are English whatever the document language.
        QTest::newRow("farsi event text") << u"دهوا ربا - پایان کراصا"_s << fa;
        QTest::newRow("empty") << QString() << en;
    }

    void missesEverythingElse()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        QCOMPARE(OrvelEventsDoc::findEevent(text, code), std::nullopt);
    }

    // All five Panja days share one document, as do both Sheshian days; the headings are the
    // fixed ones, not the name of the day.
    void multiDayFeastsShareOneDocument_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("panjaHeading");
        QTest::addColumn<QString>("sheshianHeading");
        QTest::newRow("en") << en << u"Parwanaiia (Panja) "_s << u"Dehva Sheshian feast"_s;
        QTest::newRow("fa") << fa << u"پروانایا (پنجه)"_s << u"عید شیشیان یا دهوا زوطا "_s;
        QTest::newRow("ar") << ar << u"بروانایا (البنجه)"_s << u"عید شیشیان یا دهوا زوطا "_s;
    }

    void multiDayFeastsShareOneDocument()
    {
        QFETCH(QString, code);
        QFETCH(QString, panjaHeading);
        QFETCH(QString, sheshianHeading);

        const auto docOf = [&](QStringView key, int position) {
            const std::optional<LangText> text = OrvelEqu::feastText(key, position);
            return text ? OrvelEventsDoc::findEevent(text->enUS.trimmed(), code) : std::nullopt;
        };
        const std::optional<QString> panja = docOf(u"banja", 0);
        QVERIFY(panja.has_value());
        QCOMPARE(panja->section(u'\n', 1, 1), u"    "_s + panjaHeading);
        for (int day = 1; day < 5; ++day)
            QCOMPARE(docOf(u"banja", day), panja);

        const std::optional<QString> sheshian = docOf(u"shoshian", 0);
        QVERIFY(sheshian.has_value());
        QCOMPARE(sheshian->section(u'\n', 1, 1), u"    "_s + sheshianHeading);
        QCOMPARE(docOf(u"shoshian", 1), sheshian);
        QVERIFY(*sheshian != *panja);
    }

    // ---- Layout ----

    void layout_data()
    {
        QTest::addColumn<QString>("doc");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QList<int>>("lineCounts");
        QTest::addColumn<int>("indent");
        for (const auto& [shape, doc] : allDocuments())
            QTest::newRow(shape.name) << doc << shape.heading << shape.lineCounts << shape.indent;
    }

    void layout()
    {
        QFETCH(QString, doc);
        QFETCH(QString, heading);
        QFETCH(QList<int>, lineCounts);
        QFETCH(int, indent);

        QVERIFY(!doc.contains(u'\t'));
        const ParsedDoc parsed = parse(doc);
        QVERIFY2(parsed.problem.isEmpty(), qPrintable(parsed.problem));
        QCOMPARE(parsed.lines.first(), QString());
        QCOMPARE(parsed.lines.at(1), u"    "_s + heading);
        QCOMPARE(parsed.lines.last(), u"    "_s);

        QList<int> actualCounts;
        for (const QStringList& paragraph : parsed.paragraphs)
            actualCounts << int(paragraph.size());
        QCOMPARE(actualCounts, lineCounts);

        // Punctuation and direction marks at the ends of Farsi and Arabic lines are checked
        // with the inline helps in tst_native_texts.
        const QString pad(indent, u' ');
        for (const QStringList& paragraph : parsed.paragraphs) {
            for (const QString& line : paragraph) {
                QVERIFY2(line.size() > indent && line.startsWith(pad) && !line.at(indent).isSpace(),
                         qPrintable(line));
                QVERIFY2(!line.back().isSpace(), qPrintable(line));
            }
        }
    }

    // ---- Digits ----

    // Numbers in Farsi documents are in Persian digits, in Arabic ones in Arabic-Indic digits;
    // the Farsi kenshi document keeps its one "36" in Latin digits.
    void localDigits_data()
    {
        QTest::addColumn<QString>("doc");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("asciiNumbers");
        QTest::addColumn<QStringList>("localNumbers"); // written in ASCII here, converted below

        for (const auto& [shape, doc] : allDocuments()) {
            const QByteArray name(shape.name);
            if (name.startsWith("en"))
                continue;
            const QString code = name.startsWith("fa") ? fa : ar;
            QStringList ascii;
            QStringList local;
            if (name.endsWith("minor") || name.endsWith("major"))
                local << u"45"_s;
            if (name.endsWith("kenshi") || name.endsWith("eidBig"))
                local << u"36"_s;
            if (name == "fa kenshi")
                ascii << u"36"_s;
            QTest::newRow(name) << doc << code << ascii << local;
        }
    }

    void localDigits()
    {
        QFETCH(QString, doc);
        QFETCH(QString, code);
        QFETCH(QStringList, asciiNumbers);
        QFETCH(QStringList, localNumbers);

        QCOMPARE(::asciiNumbers(doc), asciiNumbers);
        QVERIFY(!hasChar(doc, code == fa ? isArabicIndicDigit : isPersianDigit));
        for (const QString& number : localNumbers)
            QVERIFY2(doc.contains(LocalNum::convertEntoFaAr(number, code)), qPrintable(number));
    }

    // ---- The dialog text of a day ----

    void eventsDoc_data()
    {
        QTest::addColumn<DayEntry>("events");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("expected");

        const QString closing = u"\n\n"_s + asterisks + u"\n"_s;
        const LangText eidBig = OrvelEqu::feastText(u"eidBig").value();
        // The Great feast is also a minor Mbattal day: the feast, then the one-record list.
        const DayEntry greatFeast{eidBig, OrvelEqu::orvelLightMbattal()};
        QTest::newRow("great feast en")
            << greatFeast << en
            << OrvelEventsDoc::eidBigEn() + closing + OrvelEventsDoc::minorEn() + closing;
        QTest::newRow("great feast fa")
            << greatFeast << fa
            << OrvelEventsDoc::eidBigFa() + closing + OrvelEventsDoc::minorFa() + closing;
        QTest::newRow("great feast ar")
            << greatFeast << ar
            << OrvelEventsDoc::eidBigAr() + closing + OrvelEventsDoc::minorAr() + closing;
        QTest::newRow("great feast, unknown code")
            << greatFeast << u"de"_s
            << OrvelEventsDoc::eidBigEn() + closing + OrvelEventsDoc::minorEn() + closing;

        // The padded English texts are trimmed before the lookup.
        QTest::newRow("eidSmall, trailing blank in catalog")
            << DayEntry{OrvelEqu::feastText(u"eidSmall").value()} << ar
            << OrvelEventsDoc::eidSmallAr() + closing;
        QTest::newRow("major Mbattal alone")
            << DayEntry{OrvelEqu::orvelHeavyMbattal()} << fa << OrvelEventsDoc::majorFa() + closing;
        QTest::newRow("no events") << DayEntry{} << en << QString();

        // An item without a document still shows, under its own name, and does not stop the
        // items after it.
        QTest::newRow("item without a document")
            << DayEntry{OrvelEqu::orvelFirstMonth(), OrvelEqu::orvelHeavyMbattal()} << fa
            << u"\n    اول ماه اورفل\n    "_s + closing + OrvelEventsDoc::majorFa() + closing;
    }

    void eventsDoc()
    {
        QFETCH(DayEntry, events);
        QFETCH(QString, code);
        QFETCH(QString, expected);
        QCOMPARE(Functions::eventsDoc(events, code), expected);
    }

    // ---- Inline helps of the Mulwasha screen ----

    void inlineHelps_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("englishBody");
        QTest::addColumn<QStringList>("required");

        const auto body = [](auto entry, const QString& code) {
            return entry(code).value_or(QStringList{QString(), QString()}).at(1);
        };
        const auto local = [](const QStringList& ascii) {
            QStringList out;
            for (const QString& s : ascii)
                out << LocalNum::convertEntoFaAr(s, fa);
            return out;
        };
        const auto trimmedAll = [](const QStringList& texts) {
            QStringList out;
            for (const QString& s : texts)
                out << s.trimmed();
            return out;
        };

        for (const QString& code : {fa, ar}) {
            const QByteArray tag = code.toLatin1();
            // Month: both example dates as written, and the names the screen itself shows.
            const QStringList months =
                code == fa ? OrvelEqu::birthMonthNameFa() : OrvelEqu::birthMonthNameAr();
            QTest::addRow("month %s", tag.constData())
                << body(OrvelEqu::inLineHelpMonth, code) << body(OrvelEqu::inLineHelpMonth, en)
                << QStringList{u"( ۲۰ - ۱۰ - ۲۰۲۰ )"_s, u"( ۲۹ - ۰۱ - ۱۹۷۱)"_s,
                               OrvelEqu::convertDate(code).value().at(0).trimmed(),
                               months.at(1).trimmed(), months.at(4).trimmed()};
            // Mother: the examples in Farsi letters, "پث" between the parts.
            const QStringList mothers = OrvelEqu::femaleMulwashaFa();
            QTest::addRow("mother %s", tag.constData())
                << body(OrvelEqu::inLineHelpMother, code) << body(OrvelEqu::inLineHelpMother, en)
                << QStringList{mothers.at(7).trimmed() + u" پث "_s,
                               mothers.at(5).trimmed() + u" پث "_s};
            // Time: every time of the English help, and the options of the at/after selector.
            const BirthTimeSelector selector =
                code == fa ? OrvelEqu::birthTimeSelectorFa() : OrvelEqu::birthTimeSelectorAr();
            QTest::addRow("time %s", tag.constData())
                << body(OrvelEqu::inLineHelpTime, code) << body(OrvelEqu::inLineHelpTime, en)
                << local({u"6:00"_s, u"8:00"_s, u"10:00"_s, u"22:00"_s, u"6:01"_s, u"7:00"_s,
                          u"7:59"_s, u"8:01"_s, u"9:30"_s, u"9:59"_s}) +
                       trimmedAll(selector.atAfter);
        }
    }

    void inlineHelps()
    {
        QFETCH(QString, body);
        QFETCH(QString, englishBody);
        QFETCH(QStringList, required);

        QVERIFY(!body.trimmed().isEmpty());
        // Paragraph for paragraph with the English body.
        QCOMPARE(body.count(u"\n\n"_s), englishBody.count(u"\n\n"_s));
        // Times and dates are in Persian digits in both languages.
        QCOMPARE(asciiNumbers(body), QStringList());
        QVERIFY(!hasChar(body, isArabicIndicDigit));
        for (const QString& text : required)
            QVERIFY2(body.contains(text), qPrintable(text));
    }
};

QTEST_APPLESS_MAIN(TestEventsDoc)
#include "tst_events_doc.moc"
