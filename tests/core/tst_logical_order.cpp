// SPDX-License-Identifier: GPL-3.0-or-later
// Catalog texts in logical order for text that leaves the window: the forms a reader of Farsi
// or Arabic reads, the rest of a line kept, and every occasion text that is exported reading
// in order.
#include "text/lang_text.h"
#include "text/logical_order.h"
#include "text/orvel_equivalent.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
QString feast(const QString& key, const QString& code)
{
    return OrvelEqu::feastText(key)->lookup(code)->trimmed();
}

QString chooseOne(const QString& code)
{
    return OrvelEqu::boyGirl(code)->value(4).trimmed();
}

// Every "(" is closed, and closed after it opens.
bool bracketsPaired(const QString& text)
{
    int depth = 0;
    for (const QChar c : text) {
        if (c == u'(')
            ++depth;
        else if (c == u')' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// The characters of a text other than blanks, sorted, with ")" counted as "(": equal for two
// texts that differ only in order, spacing and which way a bracket faces (a bracket that a
// left-to-right paragraph shows as "(" at the left end closes the text for a right-to-left
// reader).
QString letters(QString text)
{
    text.remove(u' ').replace(u')', u'(');
    std::sort(text.begin(), text.end());
    return text;
}
} // namespace

class TestLogicalOrder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void logicalForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const QString fa = LangCode::faIR;
        const QString ar = LangCode::ar;
        // Read off the window, right to left (the catalog's own texts are pinned in
        // tst_catalog).
        QTest::newRow("yahya fa") << feast(u"yahya"_s, fa) << u"دهوا اد دیما (میلاد حضرت یحیی)"_s;
        QTest::newRow("yahya ar") << feast(u"yahya"_s, ar) << u"دهوا اد دیما (میلاد نبی یحیی)"_s;
        QTest::newRow("eidSmall fa") << feast(u"eidSmall"_s, fa) << u"دهوا حنینا (عید کوچک)"_s;
        QTest::newRow("eidSmall ar") << feast(u"eidSmall"_s, ar) << u"دهوا حنینا (العید الصغیر)"_s;
        QTest::newRow("ashoreh fa") << feast(u"ashoreh"_s, fa) << u"عاشوریه (ابوالهریس)"_s;
        QTest::newRow("ashoreh ar") << feast(u"ashoreh"_s, ar) << u"عاشوریه (ابوالهریس)"_s;
        QTest::newRow("choose one fa") << chooseOne(fa) << u"یکی را انتخاب کن:"_s;
        QTest::newRow("choose one ar") << chooseOne(ar) << u"اختر واحدة:"_s;
        // Texts already in logical order, and English, are left as they are.
        QTest::newRow("eidBig fa") << feast(u"eidBig"_s, fa) << feast(u"eidBig"_s, fa);
        QTest::newRow("panja ar") << OrvelEqu::feastText(u"banja"_s, 2)->ar
                                  << OrvelEqu::feastText(u"banja"_s, 2)->ar;
        QTest::newRow("English") << feast(u"ashoreh"_s, LangCode::enUS)
                                 << u"The Ashorieh day (AbulHeris)"_s;
        // Inside a composed text only the catalog text moves: a line of the holy-days list
        // with its date and padding, and the Mulwasha result with two names.
        QTest::newRow("list line")
            << u"۱۴۰۳/۰۹/۲۳  (عاشوریه (ابوالهریس "_s << u"۱۴۰۳/۰۹/۲۳  عاشوریه (ابوالهریس) "_s;
        QTest::newRow("Mulwasha result")
            << u"طالع : سمك\n\n:اختر واحدة\nملیحه   پث  نرگس\nنرگس   پث  نرگس"_s
            << u"طالع : سمك\n\nاختر واحدة:\nملیحه   پث  نرگس\nنرگس   پث  نرگس"_s;
        QTest::newRow("padded") << u" (دهوا اد دیما (میلاد حضرت یحیی  "_s
                                << u" دهوا اد دیما (میلاد حضرت یحیی)  "_s;
    }
    void logicalForm()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(LogicalOrder::of(text), expected);
    }

    // The table moves brackets and colons and changes no letter; a logical form holds no
    // catalog form, so a text passed twice stays as it was after the first time.
    void onlyTheOrderChanges()
    {
        QVERIFY(!LogicalOrder::table().isEmpty());
        for (const LogicalOrder::Reordering& entry : LogicalOrder::table()) {
            QVERIFY2(!entry.catalog.isEmpty(), qPrintable(entry.logical));
            QVERIFY(entry.catalog != entry.logical);
            QCOMPARE(letters(entry.logical), letters(entry.catalog));
            QCOMPARE(LogicalOrder::of(entry.logical), entry.logical);
            for (const LogicalOrder::Reordering& other : LogicalOrder::table())
                QVERIFY(!entry.logical.contains(other.catalog));
        }
    }

    // Every text an occasion or a kind is exported with reads in order once it has been
    // through the table: its brackets open before they close, and no colon or other closing
    // punctuation comes first. A catalog text with the display-order trait that the table
    // misses fails here.
    void everyExportedTextReadsInOrder_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("fa_IR") << LangCode::faIR;
        QTest::newRow("ar") << LangCode::ar;
    }
    void everyExportedTextReadsInOrder()
    {
        QFETCH(QString, code);
        QStringList texts;
        for (const FeastEntry& entry : OrvelEqu::orvelFeast()) {
            if (const auto* one = std::get_if<LangText>(&entry.value))
                texts.append(*one->lookup(code));
            else
                for (const LangText& day : std::get<QList<LangText>>(entry.value))
                    texts.append(*day.lookup(code));
        }
        for (const OneRecordList& label :
             {OrvelEqu::orvelLightMbattal(), OrvelEqu::orvelHeavyMbattal(),
              OrvelEqu::orvelFirstMonth()})
            texts.append(*label.record.lookup(code));
        texts.append(*OrvelEqu::orvelYearEvents(code));
        texts.append(*OrvelEqu::boyGirl(code));
        QCOMPARE(texts.size(), 14 + 3 + 5 + 5); // feast days, labels, kinds, Mulwasha words
        for (const QString& text : std::as_const(texts)) {
            const QString exported = LogicalOrder::of(text.trimmed());
            QVERIFY2(bracketsPaired(exported), qPrintable(exported));
            QVERIFY2(!exported.isEmpty() && !u":،.!؟)"_s.contains(exported.front()),
                     qPrintable(exported));
        }
    }
};

QTEST_GUILESS_MAIN(TestLogicalOrder)
#include "tst_logical_order.moc"
