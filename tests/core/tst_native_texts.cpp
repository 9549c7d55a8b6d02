// SPDX-License-Identifier: GPL-3.0-or-later
// Our own Farsi and Arabic texts, the feast documents and the inline helps of the Mulwasha
// screen, read as a native reader would: the right alphabet, Persian spacing with the zero-width
// non-joiner, one spelling per name, and punctuation that shows on the correct side of a line in
// a left-to-right and in a right-to-left paragraph alike. Catalog texts (document headings, the
// labels a help quotes) are fixed elsewhere and left out of the scans.
#include "text/about_text.h"
#include "text/lang_text.h"
#include "text/orvel_equivalent.h"
#include "text/orvel_events_doc.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
const QString en = u"en_US"_s;
const QString fa = u"fa_IR"_s;
const QString ar = u"ar"_s;

constexpr char16_t zwnj = 0x200C; // zero-width non-joiner
constexpr char16_t rlm = 0x200F;  // right-to-left mark

// One text of ours: a document without its empty first line and catalog heading, or a help body.
struct OurText
{
    QByteArray name;
    QString code;
    QString text;
};

using HelpEntry = std::optional<QStringList> (*)(QStringView);
const std::pair<const char*, HelpEntry> helps[] = {
    {"month", &OrvelEqu::inLineHelpMonth},
    {"mother", &OrvelEqu::inLineHelpMother},
    {"time", &OrvelEqu::inLineHelpTime},
};

QString helpBody(HelpEntry entry, const QString& code)
{
    return entry(code).value_or(QStringList{QString(), QString()}).at(1);
}

QList<OurText> ourTexts()
{
    // One English event text per document; the Panja and Sheshian days share theirs.
    const QStringList keys{
        OrvelEqu::orvelLightMbattal().record.enUS.trimmed(),
        OrvelEqu::orvelHeavyMbattal().record.enUS.trimmed(),
    };
    QStringList allKeys = keys;
    for (const char16_t* feast : {u"banja", u"yahya", u"kenshi", u"eidBig", u"kersa", u"shoshian",
                                  u"alfil", u"eidSmall", u"ashoreh"})
        allKeys << OrvelEqu::feastText(QStringView(feast)).value().enUS.trimmed();

    QList<OurText> texts;
    for (const QString& code : {fa, ar}) {
        const QByteArray lang = code == fa ? "fa" : "ar";
        for (const QString& key : allKeys) {
            const QString doc = OrvelEventsDoc::findEevent(key, code).value_or(QString());
            texts.append({lang + " doc " + key.toLatin1(), code, doc.section(u'\n', 2)});
        }
        for (const auto& [name, entry] : helps)
            texts.append({lang + " help " + name, code, helpBody(entry, code)});
        const AboutText about = AboutText::forCode(code, u"1.0.0"_s).value();
        texts.append({lang + " about", code, about.body});
    }
    return texts;
}

// The text with every «…» quotation removed: in our texts a quotation is a label that the
// screen shows (checked by quotedLabelsAreOnScreen), spelt as the catalog fixes it.
QString withoutQuotations(QString text)
{
    static const QRegularExpression quotation(u"«[^»]*»"_s);
    return text.replace(quotation, u" "_s);
}

// The words of `text` that contain one of `letters`, for a readable failure message.
QStringList wordsWith(const QString& text, const QString& letters)
{
    QStringList found;
    for (const QString& word : text.split(QRegularExpression(u"[\\s«»(),.:،]+"_s))) {
        if (std::any_of(word.begin(), word.end(), [&](QChar c) { return letters.contains(c); }))
            found << word;
    }
    return found;
}

// Matches of `pattern` in `text`, each with a little context.
QStringList matchesIn(const QString& text, const QRegularExpression& pattern)
{
    QStringList found;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text))
        found << text.mid(qMax(0, int(m.capturedStart()) - 12), m.capturedLength() + 24);
    return found;
}

bool isRightToLeft(QChar c)
{
    return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

// What is wrong with the marks at the ends of one line, or an empty text. A line that starts or
// ends with anything other than a right-to-left letter (a stop, comma, colon, list mark, digit
// or bracket) has a right-to-left mark at that end, so the bidirectional algorithm resolves the
// mark with the letters next to it instead of with the paragraph; a line that starts and ends
// with letters has none.
QString edgeProblem(const QString& line)
{
    const auto isPad = [](QChar c) { return c.isSpace() || c == QChar(rlm); };
    qsizetype first = 0;
    while (first < line.size() && isPad(line.at(first)))
        ++first;
    qsizetype last = line.size() - 1;
    while (last >= first && isPad(line.at(last)))
        --last;
    if (first > last)
        return QString();
    const QStringView lead = QStringView(line).first(first);
    const QStringView core = QStringView(line).sliced(first, last - first + 1);
    const QStringView trail = QStringView(line).sliced(last + 1);

    if (core.contains(QChar(rlm)))
        return u"a right-to-left mark inside the line"_s;
    if (lead.count(QChar(rlm)) > 1 || trail.count(QChar(rlm)) > 1)
        return u"more than one right-to-left mark at an end"_s;
    if (!trail.isEmpty() && trail.back() != QChar(rlm))
        return u"blanks after the last character"_s;

    const bool startsWithLetter = isRightToLeft(core.front());
    if (startsWithLetter == lead.contains(QChar(rlm)))
        return startsWithLetter
                   ? u"a right-to-left mark before a letter"_s
                   : u"no right-to-left mark before the opening '%1'"_s.arg(core.front());
    // A combining mark (a vowel sign, a shadda) takes the direction of the letter it sits on.
    qsizetype end = core.size() - 1;
    while (end > 0 && core.at(end).direction() == QChar::DirNSM)
        --end;
    const bool endsWithLetter = isRightToLeft(core.at(end));
    if (endsWithLetter == trail.contains(QChar(rlm)))
        return endsWithLetter ? u"a right-to-left mark after a letter"_s
                              : u"no right-to-left mark after the closing '%1'"_s.arg(core.back());
    return QString();
}

// The list mark ("-" or "*") that opens each paragraph of a help body, or "" where none does.
QStringList listMarks(const QString& body)
{
    QStringList marks;
    for (const QString& paragraph : body.split(u"\n\n"_s)) {
        QString start = paragraph;
        start.remove(QChar(rlm));
        start = start.trimmed();
        marks << (start.startsWith(u'-') || start.startsWith(u'*') ? start.first(1) : QString());
    }
    return marks;
}

void addOurTexts(const QString& onlyCode = QString())
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    for (const OurText& t : ourTexts()) {
        if (onlyCode.isEmpty() || t.code == onlyCode)
            QTest::newRow(t.name.constData()) << t.code << t.text;
    }
}
} // namespace

class TestNativeTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // ---- Letters ----

    // Farsi is written with Persian yeh and keheh; the Arabic forms (and the Arabic alef
    // maksura, which a Persian final yeh resembles) are a keyboard slip.
    void farsiLetters_data() { addOurTexts(fa); }
    void farsiLetters()
    {
        QFETCH(QString, text);
        const QStringList wrong = wordsWith(withoutQuotations(text), u"\u064A\u0643\u0649"_s);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u" | ")));
    }

    // Arabic is written with Arabic yeh and kaf. Persian letters appear only in the catalog's own
    // texts: the headings and the quoted labels, which the scan leaves out.
    void arabicLetters_data() { addOurTexts(ar); }
    void arabicLetters()
    {
        QFETCH(QString, text);
        const QStringList wrong = wordsWith(withoutQuotations(text), u"\u06CC\u06A9"_s);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u" | ")));
    }

    // ---- Persian spacing ----

    // The verbal prefixes می and نمی and the plural suffixes ها and های are joined to their word
    // with a zero-width non-joiner, never set off by a space (می‌شود, شاخه‌های).
    void farsiSpacing_data() { addOurTexts(fa); }
    void farsiSpacing()
    {
        QFETCH(QString, text);
        static const QRegularExpression prefix(u"(?<![\\p{L}\\p{M}\\x{200C}])ن?می (?=\\p{L})"_s);
        static const QRegularExpression plural(u"(?<= )ها(?:ی|یی)?(?![\\p{L}\\p{M}\\x{200C}])"_s);
        const QString words = withoutQuotations(text);
        const QStringList prefixes = matchesIn(words, prefix);
        QVERIFY2(prefixes.isEmpty(), qPrintable(prefixes.join(u" | ")));
        const QStringList plurals = matchesIn(words, plural);
        QVERIFY2(plurals.isEmpty(), qPrintable(plurals.join(u" | ")));
    }

    // A non-joiner does something only after a letter that would join the next one; anywhere
    // else (after ا or و, beside a blank, doubled) it is a slip that a spell checker would flag.
    // Arabic has no use for it.
    void nonJoinerPlacement_data() { addOurTexts(); }
    void nonJoinerPlacement()
    {
        QFETCH(QString, code);
        QFETCH(QString, text);
        if (code == ar) {
            QVERIFY(!text.contains(QChar(zwnj)));
            return;
        }
        for (qsizetype i = text.indexOf(QChar(zwnj)); i >= 0;
             i = text.indexOf(QChar(zwnj), i + 1)) {
            const QString context = text.mid(qMax<qsizetype>(0, i - 10), 20);
            QVERIFY2(i > 0 && i + 1 < text.size(), qPrintable(context));
            QVERIFY2(text.at(i - 1).joiningType() == QChar::Joining_Dual, qPrintable(context));
            QVERIFY2(text.at(i + 1).isLetter(), qPrintable(context));
        }
    }

    // ---- Punctuation and direction ----

    void marksAtLineEnds_data() { addOurTexts(); }
    void marksAtLineEnds()
    {
        QFETCH(QString, text);
        for (const QString& line : text.split(u'\n')) {
            const QString problem = edgeProblem(line);
            QVERIFY2(problem.isEmpty(), qPrintable(problem + u": "_s + line.trimmed()));
        }
    }

    // The ends of the rule itself, on small fixtures.
    void edgeRule_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("ok");
        const QString mark(QChar{rlm});
        QTest::newRow("letters at both ends") << u"    این روز"_s << true;
        QTest::newRow("stop with its mark") << u"    این روز."_s + mark << true;
        QTest::newRow("stop without a mark") << u"    این روز."_s << false;
        QTest::newRow("Arabic comma without a mark") << u"    هذا اليوم،"_s << false;
        QTest::newRow("mark after a letter") << u"    این روز"_s + mark << false;
        QTest::newRow("list mark, mark first") << mark + u"  * اگر"_s << true;
        QTest::newRow("list mark without a mark") << u"- اگر"_s << false;
        QTest::newRow("mark inside") << u"این"_s + mark + u" روز"_s << false;
        QTest::newRow("vowel sign at the end") << u"يوماً"_s << true;
        QTest::newRow("closing bracket") << u"    (نظیف)"_s << false;
        QTest::newRow("blank line") << u"    "_s << true;
    }
    void edgeRule()
    {
        QFETCH(QString, line);
        QFETCH(bool, ok);
        QCOMPARE(edgeProblem(line).isEmpty(), ok);
    }

    // Every paragraph ends with a full stop, or with a colon where examples follow; the phrase
    // that introduces an example always has its colon.
    void stops_data() { addOurTexts(); }
    void stops()
    {
        QFETCH(QString, text);
        for (QString paragraph : text.split(u"\n\n"_s)) {
            paragraph.remove(QChar(rlm));
            paragraph = paragraph.trimmed();
            if (paragraph.isEmpty())
                continue;
            QVERIFY2(paragraph.endsWith(u'.') || paragraph.endsWith(u':'), qPrintable(paragraph));
        }
        for (const QString& lead : {u"برای نمونه"_s, u"على سبيل المثال"_s}) {
            for (qsizetype i = text.indexOf(lead); i >= 0; i = text.indexOf(lead, i + 1))
                QVERIFY2(text.mid(i + lead.size(), 1) == u":"_s, qPrintable(text.mid(i, 40)));
        }
    }

    // The list marks of the English helps open the same paragraphs in Farsi and Arabic.
    void helpListMarks_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("englishBody");
        for (const auto& [name, entry] : helps) {
            for (const QString& code : {fa, ar})
                QTest::addRow("%s %s", name, qPrintable(code))
                    << helpBody(entry, code) << helpBody(entry, en);
        }
    }
    void helpListMarks()
    {
        QFETCH(QString, body);
        QFETCH(QString, englishBody);
        QVERIFY(listMarks(englishBody).contains(u"-"_s));
        QCOMPARE(listMarks(body), listMarks(englishBody));
    }

    // ---- Names and labels ----

    // A quoted label in a help is what the screen shows, letter for letter: an option of a list
    // (alone or with a birth time after it), the converter button, or a mother's Mulwasha written
    // with the Farsi name lists ("هوا سیمت پث یاسمنو"). A non-joiner or a respelling inside it
    // would send the reader looking for an option that is not there.
    void quotedLabelsAreOnScreen_data()
    {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("times");

        const auto trimmed = [](const QStringList& texts) {
            QStringList out;
            for (const QString& t : texts)
                out << t.trimmed();
            return out;
        };
        const QStringList names =
            trimmed(OrvelEqu::femaleMulwashaFa() + OrvelEqu::maleMulwashaFa());
        for (const QString& code : {fa, ar}) {
            const BirthTimeSelector selector =
                code == fa ? OrvelEqu::birthTimeSelectorFa() : OrvelEqu::birthTimeSelectorAr();
            const QStringList labels =
                trimmed((code == fa ? OrvelEqu::birthMonthNameFa() : OrvelEqu::birthMonthNameAr()) +
                        selector.atAfter + QStringList{selector.before} +
                        QStringList{OrvelEqu::convertDate(code).value().at(0)}) +
                names + QStringList{u"پث"_s};
            for (const auto& [name, entry] : helps)
                QTest::addRow("%s %s", name, qPrintable(code))
                    << helpBody(entry, code) << labels << names << trimmed(OrvelEqu::birthTimeFa());
        }
    }
    void quotedLabelsAreOnScreen()
    {
        QFETCH(QString, body);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, names);
        QFETCH(QStringList, times);

        static const QRegularExpression quotation(u"«([^»]*)»"_s);
        const QSet<QString> known(labels.begin(), labels.end());
        int count = 0;
        for (const QRegularExpressionMatch& m : quotation.globalMatch(body)) {
            const QString label = m.captured(1);
            ++count;
            if (known.contains(label))
                continue;
            // An option followed by a time: "بعداز ساعت ۶:۰۰".
            const qsizetype space = label.lastIndexOf(u' ');
            if (space > 0 && known.contains(label.first(space)) &&
                times.contains(label.sliced(space + 1)))
                continue;
            // A mother's Mulwasha: a name, "پث", the mother's mother's name.
            const QStringList parts = label.split(u" پث "_s);
            QVERIFY2(parts.size() == 2 && names.contains(parts.at(0)), qPrintable(label));
        }
        QVERIFY(count > 0);
    }

    // One spelling for each name within a language, matching the other language's form where a
    // name has one (همیانا as الهميانا, اکلیلا as الإكليلا). Each row names the spelling in use
    // and the variants that must not come back.
    void oneSpellingPerName_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("spelling");
        QTest::addColumn<QString>("variants");

        QTest::newRow("Hmyana fa") << fa << u"همیانا"_s << u"همیان(?!ا)"_s;
        QTest::newRow("Hmyana ar") << ar << u"الهميانا"_s << u"الهميان(?!ا)|همیان"_s;
        QTest::newRow("AkLila fa") << fa << u"اکلیلا"_s << u"اکلیل(?!ا)"_s;
        QTest::newRow("AkLila ar") << ar << u"الإكليلا"_s << u"الاكليلا|الأكليلا"_s;
        QTest::newRow("Kersa fa") << fa << u"کراصا"_s << u"كراصا|کرصا"_s;
        // The Arabic bodies write the feast's name in Arabic letters, never the Persian kaf and
        // yeh of the catalog's heading.
        QTest::newRow("Kenshi ar") << ar << u"كنشو زهلي"_s << u"کنشو|زهلی"_s;
        // The Arabic title of the mother help spells it with taa marbuta; so do our bodies.
        QTest::newRow("Mulwasha ar") << ar << u"ملواشة"_s << u"ملواشه"_s;
        // Orvel as an Arabic adjective takes the nisba ending.
        QTest::newRow("Orvel adjective ar")
            << ar << u"(?:التقويم|التاريخ) الاورفلي"_s << u"(?:التقويم|التاريخ) الاورفل(?!ي)"_s;
    }
    void oneSpellingPerName()
    {
        QFETCH(QString, code);
        QFETCH(QString, spelling);
        QFETCH(QString, variants);

        const QRegularExpression used(spelling);
        const QRegularExpression other(variants);
        bool seen = false;
        for (const OurText& t : ourTexts()) {
            if (t.code != code)
                continue;
            const QString words = withoutQuotations(t.text);
            seen = seen || words.contains(used);
            const QStringList found = matchesIn(words, other);
            QVERIFY2(found.isEmpty(),
                     qPrintable(QString::fromLatin1(t.name) + u": "_s + found.join(u" | ")));
        }
        QVERIFY(seen);
    }
};

QTEST_APPLESS_MAIN(TestNativeTexts)
#include "tst_native_texts.moc"
