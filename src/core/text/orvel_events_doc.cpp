// SPDX-License-Identifier: GPL-3.0-or-later
// The feast and Mbattal documents: fixed paragraphs under a heading taken from the catalog, so a
// renamed event keeps its document heading in step with the rest of the interface.
#include "text/orvel_events_doc.h"

#include "text/orvel_equivalent.h"

#include <utility>

using namespace Qt::StringLiterals;

// A Farsi or Arabic line that ends with punctuation has a right-to-left mark (U+200F, written
// \u200f so it can be seen) after it. In the Unicode bidirectional algorithm (UAX #9, rules N1
// and N2) a full stop or comma between the last letter and the end of the line takes the
// paragraph's direction: in a left-to-right paragraph, which the dialog may use, the stop lands at
// the right, before the sentence. Between a letter and the mark it is right-to-left in either
// paragraph direction. Punctuation between letters inside a line needs nothing.
//
// Farsi words carry the zero-width non-joiner (U+200C) where Persian orthography keeps parts
// of a word apart without a space, as in these three:
//   می‌شود، شاخه‌های، تخم‌مرغ
// (the orthography guide of the Academy of Persian Language and Literature). It is typed as a
// Persian keyboard types it, so the texts read in the source as on screen; the text tests flag
// a plain space left where it belongs.

// The documents are text data laid out one line of the document per source line; the formatter
// would join those lines.
// clang-format off

namespace {
using Paragraph = QStringList;
using LangField = QString LangText::*;

// The event's catalog text in one language, trimmed: the catalog pads its texts for the lists
// and drop-downs, a heading needs none of that.
QString feastHeading(QStringView key, LangField lang, int position = 0)
{
    // The catalog lookup takes the position only for feasts listed over several days; the key must
    // name a feast the catalog holds, or no text comes back.
    const std::optional<LangText> text = OrvelEqu::feastText(key, position);
    // In debug builds an unknown key stops here. When Qt asserts are compiled out, the function
    // goes on and returns an empty heading instead.
    Q_ASSERT_X(text, "feastHeading", "a document names a feast the catalog does not have");
    // The member pointer picks the language field of the LangText, so one function serves all
    // three languages. Trimming turns a padded catalog text such as " Name " into "Name", which is
    // also what lets the English headings act as the trimmed lookup keys in findEevent.
    return text ? ((*text).*lang).trimmed() : QString();
}

// The Mbattal labels come as a OneRecordList rather than a feast key, so this only reads the
// record's field in the chosen language and trims it; no lookup is involved that could fail.
QString mbattalHeading(const OneRecordList& label, LangField lang)
{
    // Same member-pointer selection and trimming as feastHeading, so both kinds of heading compare
    // alike in findEevent.
    return (label.record.*lang).trimmed();
}

// The Mbattal paragraphs that read the same on minor and major days, shared so the two
// documents cannot drift apart. Indices follow the English order (0 = paragraph 1).

QList<Paragraph> mbattalCommonEn()
{
    // Six paragraphs, indices 0 to 5. The minor and major documents index them directly, so
    // adding, removing or reordering one shifts the paragraphs in both. A paragraph with several
    // strings becomes several indented lines in compose, with no blank line between them.
    return {
        {u"No religious ceremonies are held on this day: no baptism, no marriage, no slaughter."_s},
        {u"The slaughter of animals is not allowed."_s},
        {u"The memorial meal (Dokhranie) is not allowed for those who died more than 45 days ago."_s},
        {u"A Dokhranie within the first 45 days after the burial is allowed."_s,
         u"It is prepared with fish or with bird eggs, never with chicken eggs,"_s,
         u"and with meat only if it was slaughtered earlier and not kept past a major Mbattal day."_s},
        {u"The prayer ceremony (Rashameh and Borakheh) is held."_s},
        {u"Funerals are allowed; the Ghomashe and Maseghta rites for the dead are held later."_s,
         u"For a person who dies on this day, these rites are made for the body."_s,
         u"The Ghomashe is done in the first Panja one year after the death"_s,
         u"if the person wore black at the time of death; otherwise it is done 45 days after."_s},
    };
}

// Keeps the English positions 0 to 5 so the same indices select the same rule. majorFa uses only
// indices 0, 1, 2 and 5 of this list.
QList<Paragraph> mbattalCommonFa()
{
    // Continuation lines that stop mid-sentence without punctuation carry no mark; only the lines
    // ending in a stop do.
    return {
        {u"در این روز هیچ مراسم دینی مانند تعمید، ازدواج و ذبح حیوانات برگزار نمی‌شود.\u200f"_s},
        {u"ذبح حیوانات مجاز نیست.\u200f"_s},
        {u"برگزاری دخرانی (طعام یادبود) برای درگذشتگانی که بیش از ۴۵ روز از مرگشان گذشته است مجاز نیست.\u200f"_s},
        {u"برگزاری دخرانی در ۴۵ روز نخست پس از خاک‌سپاری مجاز است.\u200f"_s,
         u"این طعام با ماهی یا تخم پرندگان آماده می‌شود و هرگز با تخم‌مرغ آماده نمی‌شود"_s,
         u"و گوشت را تنها در صورتی می‌توان در آن به کار برد که پیش از این روز ذبح شده و تا پس از یک روز أمبطل سنگین نگه داشته نشده باشد.\u200f"_s},
        {u"مراسم نیایش (رشامه و براخه) برگزار می‌شود.\u200f"_s},
        {u"خاک‌سپاری مردگان مجاز است و مراسم قماشه و مسقثا برای درگذشتگان در روزی دیگر برگزار می‌شود.\u200f"_s,
         u"برای کسی که در این روز درگذرد این مراسم بر پیکر او انجام می‌شود.\u200f"_s,
         u"اگر درگذشته هنگام مرگ جامه سیاه بر تن داشته، قماشه در نخستین پنجه یک سال پس از مرگ او"_s,
         u"و در غیر این صورت ۴۵ روز پس از مرگ انجام می‌شود.\u200f"_s},
    };
}

// Arabic counterpart with the same six positions; both Arabic Mbattal documents use all six.
QList<Paragraph> mbattalCommonAr()
{
    // Each entry must keep its English index, because minorAr and majorAr pick paragraphs by
    // number, not by content.
    return {
        {u"لا تقام في هذا اليوم أي طقوس دينية كالتعميد والزواج وذبح الحيوانات.\u200f"_s},
        {u"لا يجوز ذبح الحيوانات.\u200f"_s},
        {u"لا تجوز إقامة الدخرانية (طعام الذكرى) لمن توفي قبل أكثر من ٤٥ يوماً.\u200f"_s},
        {u"تجوز إقامة الدخرانية خلال الـ ٤٥ يوماً الأولى بعد الدفن.\u200f"_s,
         u"وتُعدّ بالسمك أو ببيض الطيور ولا تُعدّ ببيض الدجاج أبداً،\u200f"_s,
         u"ولا يُستعمل فيها اللحم إلا إذا ذُبح قبل هذا اليوم ولم يُحفظ إلى ما بعد يوم مبطل ثقيل.\u200f"_s},
        {u"تقام صلاة الرشامة والبراخة.\u200f"_s},
        {u"يجوز دفن الموتى، وتقام طقوس القماشة والمسقثا للمتوفى في وقت لاحق.\u200f"_s,
         u"ومن توفي في هذا اليوم تقام له هذه الطقوس على جسده.\u200f"_s,
         u"وتُجرى القماشة في أول بنجه بعد سنة من الوفاة إذا كان المتوفى يرتدي السواد عند موته،\u200f"_s,
         u"وإلا فبعد ٤٥ يوماً من الوفاة.\u200f"_s},
    };
}

// The Kersa paragraphs: the eidBig documents repeat paragraphs 6 to 12 of the kenshi
// documents, because the seclusion that begins on the eve of kenshi runs through eidBig.

QList<Paragraph> kenshiParagraphsEn()
{
    // Twelve paragraphs, indices 0 to 11. eidBig takes indices 5 to 11 and kersa takes 11 then 2,
    // so inserting or moving a paragraph here changes those documents too.
    return {
        {u"This is the last day of the year."_s},
        {u"The house is cleaned."_s},
        {u"People in need are helped and visited."_s},
        {u"In the evening the Kersa begins: seclusion at home for two nights and one day (36 hours)."_s},
        {u"Baptism or Ghasil (Tamasha) is performed before the Kersa."_s},
        {u"The body is protected from harm and from impurity."_s},
        {u"The Yrdna (the river) is not touched."_s},
        {u"Plants and animals are not touched."_s},
        {u"Whoever bleeds or touches animals or plants during the 36 hours"_s,
         u"keeps apart from the family and from other people;"_s,
         u"so it is advised to stay at home with food and water prepared for the 36 hours."_s},
        {u"Such a person must be baptised with a new Rasteh on the day of Kenshi-u-Zehli"_s,
         u"unless they fast completely"_s,
         u"and perform Ghusl (Tamasha) after the Kersa."_s},
        {u"It is a time of prayer and of reflection on the past year."_s},
        {u"Ghusl (Tamasha) is performed after the Kersa."_s},
    };
}

// Same twelve positions as the English list. eidBigFa takes 5 to 8, 10 and 11 from it and writes
// its own text in place of index 9.
QList<Paragraph> kenshiParagraphsFa()
{
    // Index 3 here is the one the Farsi eidBig wording restates with Persian digits in its own
    // paragraph.
    return {
        {u"این روز آخرین روز سال است.\u200f"_s},
        {u"خانه را پاک و پاکیزه می‌کنند.\u200f"_s},
        {u"یاری رساندن به نیازمندان و دیدار از آنان سفارش شده است.\u200f"_s},
        // The approved Farsi text writes this one "36" in Latin digits; it is kept as written.
        {u"کراصا، یعنی ماندن در خانه به مدت دو شب و یک روز (36 ساعت)، از غروب این روز آغاز می‌شود.\u200f"_s},
        {u"پیش از کراصا تعمید یا غسل (طماشه) انجام می‌شود.\u200f"_s},
        {u"باید بدن را از آسیب و ناپاکی نگاه داشت.\u200f"_s},
        {u"نباید به یردنا (رود) دست زد.\u200f"_s},
        {u"نباید به گیاهان و جانوران دست زد.\u200f"_s},
        {u"هر کس در این ۳۶ ساعت خون‌ریزی کند یا به جانوران و گیاهان دست بزند"_s,
         u"باید از خانواده و دیگران دوری کند.\u200f"_s,
         u"پس سفارش می‌شود با آب و خوراکی که برای ۳۶ ساعت آماده شده است در خانه بمانند.\u200f"_s},
        {u"چنین کسی باید در روز کنشو زهلی با رسته نو تعمید داده شود"_s,
         u"مگر آن‌که روزه کامل بگیرد"_s,
         u"و پس از کراصا غسل (طماشه) به جا آورد.\u200f"_s},
        {u"این زمان به نیایش و اندیشیدن درباره سالی که گذشت می‌گذرد.\u200f"_s},
        {u"پس از کراصا غسل (طماشه) انجام می‌شود.\u200f"_s},
    };
}

// Arabic list with the English positions. eidBigAr and kersaAr index it exactly as the English
// documents do.
QList<Paragraph> kenshiParagraphsAr()
{
    // Entries are written in display order and must keep their index, as above.
    return {
        {u"هذا اليوم هو آخر أيام السنة.\u200f"_s},
        {u"تُنظَّف البيوت.\u200f"_s},
        {u"تُستحب مساعدة المحتاجين وزيارتهم.\u200f"_s},
        {u"تبدأ الكراصا مساء هذا اليوم، وهي البقاء في البيت ليلتين ويوماً (٣٦ ساعة) دون خروج.\u200f"_s},
        {u"يُجرى التعميد أو الغسل (الطماشة) قبل الكراصا.\u200f"_s},
        {u"تجب صيانة الجسد من الأذى والنجاسة.\u200f"_s},
        {u"لا يجوز لمس اليردنا (النهر) في هذه المدة.\u200f"_s},
        {u"لا يجوز لمس النباتات والحيوانات.\u200f"_s},
        {u"من نزف منه دم أو لمس حيواناً أو نباتاً خلال الـ ٣٦ ساعة"_s,
         u"يعتزل أهله وسائر الناس،\u200f"_s,
         u"لذلك يُنصح بالبقاء في البيت مع إعداد الطعام والماء لمدة ٣٦ ساعة.\u200f"_s},
        {u"ويجب أن يُعمَّد برستةٍ جديدة في يوم كنشو زهلي"_s,
         u"إلا إذا صام صوماً كاملاً"_s,
         u"وأدّى الغسل (الطماشة) بعد الكراصا.\u200f"_s},
        {u"والكراصا وقت للصلاة والتأمل في السنة الماضية.\u200f"_s},
        {u"يُؤدّى الغسل (الطماشة) بعد الكراصا.\u200f"_s},
    };
}

} // namespace

// Builds the text as lines joined by newlines: an empty line, the heading indented by four blanks,
// then for each paragraph an empty line followed by its lines, each indented by paragraphIndent,
// and last a line of four blanks. Example with heading "H", indent 2 and paragraphs {"a"} and
// {"b","c"}: "\n    H\n\n  a\n\n  b\n  c\n    ". An empty paragraph list gives "\n    H\n    ".
QString OrvelEventsDoc::compose(const QString& heading, const QList<QStringList>& paragraphs,
                                int paragraphIndent)
{
    // The heading indent is fixed at four blanks whatever paragraphIndent is, so the six-blank
    // documents have headings that stand out less than their bodies.
    const QString headingIndent(4, u' ');
    const QString indent(paragraphIndent, u' ');
    // The leading empty string makes every document begin with a newline before the heading.
    QStringList lines{QString(), headingIndent + heading};
    for (const QStringList& paragraph : paragraphs) {
        // Adding a blank line before each paragraph, not after, keeps a single blank line between
        // paragraphs and none before the closing line.
        lines << QString();
        for (const QString& line : paragraph)
            lines << indent + line;
    }
    // The closing line is four blanks rather than empty, so the text ends with "\n    " and not
    // with a bare newline.
    lines << headingIndent;
    // join adds no newline after the last element, so the four blanks are the final characters.
    return lines.join(u'\n');
}

// The language code only chooses which set of documents is returned. Matching always uses the
// English catalog texts, so the caller passes the English text of the event, already trimmed,
// whatever the interface language. Any code other than the Farsi and Arabic codes gets the English
// documents. The comparison is exact and case-sensitive. The first matching entry wins, and no
// match gives nullopt.
std::optional<QString> OrvelEventsDoc::findEevent(QStringView trimmedEnglishText, QStringView code)
{
    using Doc = QString (*)();
    // One function pointer per document, with the same field names in each language. The lookup
    // table below can therefore name docs.minor and so on without caring which language was
    // chosen.
    struct Docs
    {
        // These are taken as plain QString(*)() pointers, which works because the document
        // functions are static members taking no arguments.
        Doc minor, major, panja, yahya, kenshi, eidBig, kersa, sheshian, alfil, eidSmall, ashoreh;
    };
    // The Farsi code is tested first, then the Arabic code; everything else, including an unknown
    // code, falls through to English.
    const Docs docs = code == LangCode::faIR
        ? Docs{&minorFa, &majorFa, &panjaFa, &yahyaFa, &kenshiFa, &eidBigFa, &kersaFa,
               &sheshianFa, &alfilFa, &eidSmallFa, &ashorehFa}
        : code == LangCode::ar
        ? Docs{&minorAr, &majorAr, &panjaAr, &yahyaAr, &kenshiAr, &eidBigAr, &kersaAr,
               &sheshianAr, &alfilAr, &eidSmallAr, &ashorehAr}
        : Docs{&minorEn, &majorEn, &panjaEn, &yahyaEn, &kenshiEn, &eidBigEn, &kersaEn,
               &sheshianEn, &alfilEn, &eidSmallEn, &ashorehEn};

    // Keys come from the catalog, so the table follows any change of an English event text.
    const auto feastKey = [](QStringView key, int position = 0) {
        // Always reads the English field, so the table's keys are identical for every language and
        // only the returned document differs. For example, the Farsi code with the English yahya
        // text yields yahyaFa.
        return feastHeading(key, &LangText::enUS, position);
    };
    // Sixteen entries, rebuilt from the catalog on each call. All five banja positions lead to the
    // single panja document, and both shoshian positions lead to the sheshian one, so any day of
    // those feasts opens the same text. Every heading here is looked up on each call, so a feast
    // key missing from the catalog trips the assertion even when that entry is not the one asked
    // for.
    const std::pair<QString, Doc> table[] = {
        {mbattalHeading(OrvelEqu::orvelLightMbattal(), &LangText::enUS), docs.minor},
        {mbattalHeading(OrvelEqu::orvelHeavyMbattal(), &LangText::enUS), docs.major},
        {feastKey(u"banja", 0), docs.panja},
        {feastKey(u"banja", 1), docs.panja},
        {feastKey(u"banja", 2), docs.panja},
        {feastKey(u"banja", 3), docs.panja},
        {feastKey(u"banja", 4), docs.panja},
        {feastKey(u"yahya"), docs.yahya},
        {feastKey(u"kenshi"), docs.kenshi},
        {feastKey(u"eidBig"), docs.eidBig},
        {feastKey(u"kersa"), docs.kersa},
        {feastKey(u"shoshian", 0), docs.sheshian},
        {feastKey(u"shoshian", 1), docs.sheshian},
        {feastKey(u"alfil"), docs.alfil},
        {feastKey(u"eidSmall"), docs.eidSmall},
        {feastKey(u"ashoreh"), docs.ashoreh},
    };
    // A linear scan in table order. Only the matched entry's function is called, so just one
    // document is composed per call.
    for (const auto& [key, doc] : table) {
        // The stored keys are trimmed, so untrimmed input with padding never matches.
        if (key == trimmedEnglishText)
            return doc();
    }
    // Reached for any text that is not one of the sixteen headings, including a text in Farsi or
    // Arabic.
    return std::nullopt;
}

// ---- English ----

QString OrvelEventsDoc::minorEn()
{
    // Taken by value once, so each common[i] below indexes the same six-paragraph list.
    const QList<Paragraph> common = mbattalCommonEn();
    // Eight paragraphs: common 0 to 2, the food rule, common 3, the Hmyana rule, common 4 and
    // common 5. No indent is passed, so the paragraph indent is compose's default.
    return compose(mbattalHeading(OrvelEqu::orvelLightMbattal(), &LangText::enUS),
                   {common[0], common[1], common[2],
                    {u"Meat may be eaten if it was slaughtered earlier and not kept past a major Mbattal day;"_s,
                     u"fish, eggs and all bird eggs may be eaten as well."_s},
                    common[3],
                    {u"Fastening the Hmyana (the sacred girdle) is allowed."_s},
                    common[4], common[5]});
}

// Same layout and positions as minorEn. Only the food paragraph and the Hmyana paragraph differ,
// and both forbid where the minor ones allow.
QString OrvelEventsDoc::majorEn()
{
    const QList<Paragraph> common = mbattalCommonEn();
    // The heading comes from the heavy label, so this document's heading is also its key in
    // findEevent.
    return compose(mbattalHeading(OrvelEqu::orvelHeavyMbattal(), &LangText::enUS),
                   {common[0], common[1], common[2],
                    {u"Meat, fish, eggs and all bird eggs may not be eaten,"_s,
                     u"nor any food that has been prepared with them."_s},
                    common[3],
                    {u"Fastening the Hmyana (the sacred girdle) is not allowed."_s},
                    common[4], common[5]});
}

// The heading is a fixed literal with a trailing blank, not read from the catalog. It does not
// follow a change of the banja texts, and compose keeps the blank.
QString OrvelEventsDoc::panjaEn()
{
    // Eight single-line paragraphs with no shared pieces, so this text is independent of the Kersa
    // and Mbattal lists.
    return compose(u"Parwanaiia (Panja) "_s,
                   {{u"During the five days of Panja, day and night are equally holy."_s},
                    {u"Besides the fasting of the mouth, the fasting of the tongue, eyes, hands and feet is stressed."_s},
                    {u"Of the three daily prayers, only the morning prayer is said."_s},
                    {u"The slaughter of animals is allowed, even at night."_s},
                    {u"Meat not slaughtered in the Orvel way is to be avoided during these days."_s},
                    {u"Food prepared in the Orvel way (Nazif) is strongly recommended."_s},
                    {u"Baptism is strongly recommended."_s},
                    {u"Intercourse and pregnancy are not allowed during these days."_s}});
}

QString OrvelEventsDoc::yahyaEn()
{
    // Position 0 is the default, which is right for a feast listed as a single day.
    return compose(feastHeading(u"yahya", &LangText::enUS),
                   {{u"The baptism of infants is stressed on this day."_s},
                    {u"Meat not slaughtered in the Orvel way is to be avoided."_s},
                    {u"Food prepared in the Orvel way (Nazif) is strongly recommended."_s}});
}

QString OrvelEventsDoc::kenshiEn()
{
    // All twelve shared paragraphs in their list order, with nothing added.
    return compose(feastHeading(u"kenshi", &LangText::enUS), kenshiParagraphsEn());
}

QString OrvelEventsDoc::eidBigEn()
{
    // Only indices 5 to 11 are used. The first five describe the eve and do not apply on the first
    // day of the year.
    const QList<Paragraph> k = kenshiParagraphsEn();
    // Two paragraphs of its own followed by the seven shared ones, nine in all.
    return compose(feastHeading(u"eidBig", &LangText::enUS),
                   {{u"This is the first day of the year."_s},
                    {u"The Kersa seclusion at home goes on all day (two nights and one day, 36 hours)."_s},
                    k[5], k[6], k[7], k[8], k[9], k[10], k[11]});
}

QString OrvelEventsDoc::kersaEn()
{
    const QList<Paragraph> k = kenshiParagraphsEn();
    // Order matters here: the Kersa ends, then index 11 (the washing after the Kersa), then index
    // 2 (helping people in need).
    return compose(feastHeading(u"kersa", &LangText::enUS),
                   {{u"This day marks the end of the Kersa."_s}, k[11], k[2]});
}

QString OrvelEventsDoc::sheshianEn()
{
    // A literal heading like panjaEn, not taken from the shoshian catalog texts.
    return compose(u"Dehva Sheshian feast"_s,
                   {{u"The clergy (Ganzbra and Tarmida) gather willow branches"_s,
                     u"and weave a wreath (AkLila) of them."_s},
                    {u"Every Orvel household hangs the AkLila on its door,"_s,
                     u"a token of joy and love."_s},
                    {u"The AkLila received the day before is hung on or inside the door."_s}});
}

QString OrvelEventsDoc::alfilEn()
{
    // Two single-line paragraphs under the catalog's alfil heading.
    return compose(feastHeading(u"alfil", &LangText::enUS),
                   {{u"On this day the preparation of the earth for human life and the restraint of the wicked began."_s},
                    {u"A halva called Fel is made of dates mixed with sesame and shaped into balls."_s}});
}

QString OrvelEventsDoc::eidSmallEn()
{
    // The second paragraph spans two lines, which compose indents without a blank line between
    // them.
    return compose(feastHeading(u"eidSmall", &LangText::enUS),
                   {{u"On this day the earth was made ready for human life."_s},
                    {u"By Orvel custom a food called Hokhsa (Mris) is made of rice bread, sesame and dates,"_s,
                     u"and it is eaten with rice and yoghurt."_s}});
}

QString OrvelEventsDoc::ashorehEn()
{
    // Heading from the catalog, two single-line paragraphs.
    return compose(feastHeading(u"ashoreh", &LangText::enUS),
                   {{u"A historical religious day in memory of Noah's flood."_s},
                    {u"Food (Halim) is cooked in memory of the drowned, and the Lufani rite is performed."_s}});
}

// ---- Farsi ----

QString OrvelEventsDoc::minorFa()
{
    const QList<Paragraph> common = mbattalCommonFa();
    // Indented by six blanks, as in the approved Farsi text of this document.
    return compose(mbattalHeading(OrvelEqu::orvelLightMbattal(), &LangText::faIR),
                   {common[0], common[1], common[2],
                    {u"خوردن گوشت مجاز است اگر حیوان پیش از این روز ذبح شده و تا پس از یک روز أمبطل سنگین نگه داشته نشده باشد.\u200f"_s,
                     u"خوردن ماهی، تخم‌مرغ و تخم همه پرندگان نیز مجاز است.\u200f"_s},
                    common[3],
                    {u"بستن همیانا (کمربند مقدس) مجاز است.\u200f"_s},
                    common[4], common[5]},
                   6);
}

QString OrvelEventsDoc::majorFa()
{
    // Only indices 0, 1, 2 and 5 of the shared list are used. The food, Hmyana, Dokhrani and
    // prayer paragraphs are its own, making seven paragraphs. Unlike minorFa it passes no indent,
    // so it gets compose's default.
    const QList<Paragraph> common = mbattalCommonFa();
    // The Farsi text states the Hmyana rule before the food rule, and words the Dokhrani and
    // prayer rules for the major day itself.
    return compose(mbattalHeading(OrvelEqu::orvelHeavyMbattal(), &LangText::faIR),
                   {common[0], common[1], common[2],
                    {u"بستن همیانا (کمربند مقدس) در این روز مجاز نیست.\u200f"_s},
                    {u"خوردن گوشت، ماهی، تخم‌مرغ و تخم همه پرندگان مجاز نیست.\u200f"_s,
                     u"خوردن هر خوراکی که با آن‌ها پخته شده باشد نیز مجاز نیست.\u200f"_s},
                    {u"برگزاری دخرانی در ۴۵ روز نخست پس از خاک‌سپاری در روز أمبطل سنگین"_s,
                     u"تنها به این شرط مجاز است که همیانا بسته باشد"_s,
                     u"و در آن از گوشت، ماهی و تخم پرندگان استفاده نشود.\u200f"_s},
                    {u"در روز أمبطل سنگین مراسم براخه به تنهایی برگزار نمی‌شود و نیایشی کوتاه کافی است.\u200f"_s},
                    common[5]});
}

QString OrvelEventsDoc::panjaFa()
{
    // A literal heading, here without the trailing blank the English one has.
    return compose(u"پروانایا (پنجه)"_s,
                   {{u"در پنج روز پنجه شب و روز به یک اندازه مقدس است.\u200f"_s},
                    {u"افزون بر روزه دهان، روزه زبان و چشم و دست و پا مورد تأکید است.\u200f"_s},
                    {u"از سه نماز روزانه تنها نماز بامداد خوانده می‌شود.\u200f"_s},
                    {u"ذبح حیوانات حتی در شب نیز مجاز است.\u200f"_s},
                    {u"در این روزها باید از گوشتی که به روش اورفلی ذبح نشده است پرهیز کرد.\u200f"_s},
                    {u"خوردن خوراکی که به روش اورفلی (نظیف) آماده شده بسیار سفارش شده است.\u200f"_s},
                    {u"تعمید بسیار سفارش شده است.\u200f"_s},
                    {u"آمیزش و باردار شدن در این روزها مجاز نیست.\u200f"_s}});
}

QString OrvelEventsDoc::yahyaFa()
{
    // Catalog heading in Farsi, trimmed; three single-line paragraphs as in English and Arabic.
    return compose(feastHeading(u"yahya", &LangText::faIR),
                   {{u"تعمید نوزادان در این روز مورد تأکید است.\u200f"_s},
                    {u"باید از گوشتی که به روش اورفلی ذبح نشده است پرهیز کرد.\u200f"_s},
                    {u"خوردن خوراکی که به روش اورفلی (نظیف) آماده شده بسیار سفارش شده است.\u200f"_s}});
}

QString OrvelEventsDoc::kenshiFa()
{
    // All twelve Farsi shared paragraphs, in order.
    return compose(feastHeading(u"kenshi", &LangText::faIR), kenshiParagraphsFa());
}

QString OrvelEventsDoc::eidBigFa()
{
    const QList<Paragraph> k = kenshiParagraphsFa();
    // Nine paragraphs as in English, but the eighth is Farsi text of its own, written in place of
    // shared index 9.
    return compose(feastHeading(u"eidBig", &LangText::faIR),
                   {{u"این روز نخستین روز سال است.\u200f"_s},
                    {u"کراصا، یعنی ماندن در خانه به مدت دو شب و یک روز (۳۶ ساعت)، در سراسر این روز ادامه دارد.\u200f"_s},
                    k[5], k[6], k[7], k[8],
                    {u"هر کس در این ۳۶ ساعت ناپاک شود باید در روز کنشو زهلی با رسته نو تعمید داده شود"_s,
                     u"مگر آن‌که روزه کامل بگیرد و پس از پایان کراصا غسل (طماشه) به جا آورد.\u200f"_s},
                    k[10], k[11]});
}

QString OrvelEventsDoc::kersaFa()
{
    const QList<Paragraph> k = kenshiParagraphsFa();
    // Index 11 then index 2 as in English, plus a fourth paragraph that the English and Arabic
    // documents do not have.
    return compose(feastHeading(u"kersa", &LangText::faIR),
                   {{u"این روز پایان کراصا است.\u200f"_s}, k[11], k[2],
                    {u"دید و بازدید از یکدیگر مورد تأکید است.\u200f"_s}});
}

QString OrvelEventsDoc::sheshianFa()
{
    // The wreath bears the name the Arabic text gives it (الإكليلا): اکلیلا, not اکلیل.
    return compose(u"عید شیشیان یا دهوا زوطا "_s,
                   {{u"روحانیان (گنزبرا و ترمیدا) شاخه‌های بید را گرد می‌آورند و بر آن‌ها طماشه انجام می‌دهند"_s,
                     u"و بر هر شاخه دعا می‌خوانند و آن‌ها را مانند اکلیلایی به نام اکلیلای بید می‌بافند.\u200f"_s},
                    {u"آویختن آن بر در خانه واجب است"_s,
                     u"و نشانه شادی و محبت است.\u200f"_s},
                    {u"حلقه‌ها را از روز پیش بر روی در یا درون آن می‌گذارند.\u200f"_s}});
}

QString OrvelEventsDoc::alfilFa()
{
    // Three paragraphs against two in English and Arabic; the first is extra.
    return compose(feastHeading(u"alfil", &LangText::faIR),
                   {{u"این روز مصادف با نخستین روز ماه تورا است.\u200f"_s},
                    {u"آماده‌سازی زمین برای زندگی انسان و مهار بدکاران در این روز آغاز شد.\u200f"_s},
                    {u"حلوایی به نام فل از خرمای آمیخته با کنجد درست می‌کنند و به شکل گلوله درمی‌آورند.\u200f"_s}});
}

QString OrvelEventsDoc::eidSmallFa()
{
    // Two paragraphs matching the English structure.
    return compose(feastHeading(u"eidSmall", &LangText::faIR),
                   {{u"در این روز زمین برای زندگی انسان آماده شد.\u200f"_s},
                    {u"به رسم اورفلی خوراکی به نام هوخصا (مریس) از نان برنج و کنجد و خرما درست می‌کنند"_s,
                     u"و آن را با برنج و ماست می‌خورند.\u200f"_s}});
}

QString OrvelEventsDoc::ashorehFa()
{
    // A single four-line paragraph, where the English and Arabic versions have two paragraphs.
    return compose(feastHeading(u"ashoreh", &LangText::faIR),
                   {{u"این مناسبت یادآور طوفان حضرت نوح است.\u200f"_s,
                     u"مؤمنان برای پاسداشت آموزه‌ها و آیین‌های نیاکان خود"_s,
                     u"برای روان غرق‌شدگان طوفان آمرزش خواستند و از دانه‌هایی که در کشتی بود خوراک (حلیم) پختند"_s,
                     u"و مراسم لوفانی را به جا آوردند.\u200f"_s}});
}

// ---- Arabic ----
// Both Arabic Mbattal documents are indented by six blanks, as in the approved Arabic texts.

QString OrvelEventsDoc::minorAr()
{
    const QList<Paragraph> common = mbattalCommonAr();
    // Same eight-paragraph layout as minorEn, with a six-blank indent.
    return compose(mbattalHeading(OrvelEqu::orvelLightMbattal(), &LangText::ar),
                   {common[0], common[1], common[2],
                    {u"يجوز أكل اللحم إذا ذُبح قبل هذا اليوم ولم يُحفظ إلى ما بعد يوم مبطل ثقيل،\u200f"_s,
                     u"كما يجوز أكل السمك والبيض وبيض جميع الطيور.\u200f"_s},
                    common[3],
                    {u"يجوز شدّ الحزام المقدس (الهميانا) في هذا اليوم.\u200f"_s},
                    common[4], common[5]},
                   6);
}

QString OrvelEventsDoc::majorAr()
{
    const QList<Paragraph> common = mbattalCommonAr();
    // Mirrors majorEn position for position, unlike majorFa, and uses the six-blank indent.
    return compose(mbattalHeading(OrvelEqu::orvelHeavyMbattal(), &LangText::ar),
                   {common[0], common[1], common[2],
                    {u"لا يجوز أكل اللحم والسمك والبيض وبيض جميع الطيور،\u200f"_s,
                     u"ولا أي طعام أُعدّ بشيء منها.\u200f"_s},
                    common[3],
                    {u"لا يجوز شدّ الحزام المقدس (الهميانا) في هذا اليوم.\u200f"_s},
                    common[4], common[5]},
                   6);
}

QString OrvelEventsDoc::panjaAr()
{
    // A literal heading, independent of the catalog.
    return compose(u"بروانایا (البنجه)"_s,
                   {{u"الليل والنهار في أيام البنجه الخمسة متساويان في القداسة.\u200f"_s},
                    {u"يُشدَّد على صوم اللسان والعينين واليدين والقدمين إلى جانب صوم الفم.\u200f"_s},
                    {u"لا يُؤدّى من الصلوات اليومية الثلاث إلا صلاة الصبح.\u200f"_s},
                    {u"يجوز ذبح الحيوانات حتى في الليل.\u200f"_s},
                    {u"يُجتنب في هذه الأيام اللحم الذي لم يُذبح على الطريقة الأورفلية.\u200f"_s},
                    {u"يُوصى بشدة بالطعام المُعدّ على الطريقة الأورفلية، أي الطعام النظيف.\u200f"_s},
                    {u"يُوصى بشدة بالتعميد.\u200f"_s},
                    {u"لا تجوز المعاشرة الزوجية ولا الحمل في هذه الأيام.\u200f"_s}});
}

QString OrvelEventsDoc::yahyaAr()
{
    // Three paragraphs under the Arabic catalog heading.
    return compose(feastHeading(u"yahya", &LangText::ar),
                   {{u"يُشدَّد في هذا اليوم على تعميد الأطفال الرضّع.\u200f"_s},
                    {u"يُجتنب اللحم الذي لم يُذبح على الطريقة الأورفلية.\u200f"_s},
                    {u"يُوصى بشدة بالطعام المُعدّ على الطريقة الأورفلية، أي الطعام النظيف.\u200f"_s}});
}

QString OrvelEventsDoc::kenshiAr()
{
    // All twelve Arabic shared paragraphs.
    return compose(feastHeading(u"kenshi", &LangText::ar), kenshiParagraphsAr());
}

QString OrvelEventsDoc::eidBigAr()
{
    const QList<Paragraph> k = kenshiParagraphsAr();
    // Shared indices 5 to 11 unchanged, as in English.
    return compose(feastHeading(u"eidBig", &LangText::ar),
                   {{u"هذا اليوم هو أول أيام السنة.\u200f"_s},
                    {u"تستمر الكراصا طوال هذا اليوم، وهي البقاء في البيت ليلتين ويوماً (٣٦ ساعة).\u200f"_s},
                    k[5], k[6], k[7], k[8], k[9], k[10], k[11]});
}

QString OrvelEventsDoc::kersaAr()
{
    const QList<Paragraph> k = kenshiParagraphsAr();
    // Index 11 then index 2, three paragraphs as in English.
    return compose(feastHeading(u"kersa", &LangText::ar),
                   {{u"في هذا اليوم تنتهي الكراصا.\u200f"_s}, k[11], k[2]});
}

QString OrvelEventsDoc::sheshianAr()
{
    // The same literal heading as the Farsi document, not an Arabic catalog text.
    return compose(u"عید شیشیان یا دهوا زوطا "_s,
                   {{u"يجمع رجال الدين (الكنزبرا والترميدا) أغصان الصفصاف"_s,
                     u"وينسجون منها إكليلاً يسمى الإكليلا.\u200f"_s},
                    {u"تعلّق كل عائلة اورفلية الإكليلا على بابها،\u200f"_s,
                     u"علامةً للفرح والمحبة.\u200f"_s},
                    {u"يُعلَّق الإكليلا الذي استُلم في اليوم السابق على الباب أو داخله.\u200f"_s}});
}

QString OrvelEventsDoc::alfilAr()
{
    // Two paragraphs, as in English.
    return compose(feastHeading(u"alfil", &LangText::ar),
                   {{u"في هذا اليوم بدأ إعداد الأرض لحياة الإنسان وكبح الأشرار.\u200f"_s},
                    {u"تُصنع حلوى تسمى الفل من التمر المخلوط بالسمسم وتُشكَّل على هيئة كرات.\u200f"_s}});
}

QString OrvelEventsDoc::eidSmallAr()
{
    // The two-line second paragraph follows the English one.
    return compose(feastHeading(u"eidSmall", &LangText::ar),
                   {{u"في هذا اليوم هُيّئت الأرض لحياة الإنسان.\u200f"_s},
                    {u"ومن عادات الأورفل أن يُصنع طعام يسمى الهوخصا (المريس) من خبز الأرز والسمسم والتمر،\u200f"_s,
                     u"ويُؤكل مع الأرز واللبن الرائب.\u200f"_s}});
}

QString OrvelEventsDoc::ashorehAr()
{
    // Two single-line paragraphs under the catalog heading.
    return compose(feastHeading(u"ashoreh", &LangText::ar),
                   {{u"هو يوم ديني تاريخي يُحيي ذكرى طوفان النبي نوح.\u200f"_s},
                    {u"يُطبخ طعام الحليم ذكرى للغرقى، وتُقام طقوس اللوفاني.\u200f"_s}});
}

// clang-format on
