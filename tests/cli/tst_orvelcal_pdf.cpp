// SPDX-License-Identifier: GPL-3.0-or-later
// orvelcal pdf as a reader of the file sees it: the PDF read back with poppler-utils (the text a
// search finds, the page count and size, the embedded fonts), a page rendered and compared with
// a committed picture, and the command's errors.
//
// The pictures in tests/cli/pdf/ are drawn again with ORVEL_UPDATE_PDF_PICTURES=1 in the
// environment (the test then writes them instead of comparing); look at them before committing.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
struct Result
{
    int status = -1;
    QByteArray out;
    QString err;
};

Result run(const QString& program, const QStringList& args)
{
    QProcess process;
    // Without --lang orvelcal takes the locale's language: the tests' own is English.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    process.setProcessEnvironment(env);
    process.start(program, args);
    if (!process.waitForFinished(120000))
        qFatal("%s did not finish", qPrintable(program));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), QString::fromUtf8(process.readAllStandardError())};
}

Result orvelcal(const QStringList& args)
{
    return run(QStringLiteral(ORVELCAL_PATH), args);
}

// Text as a comparison of PDF text should see it. pdftotext gives Farsi and Arabic letters in
// their shaped forms (presentation forms, which NFKC folds back), wraps right-to-left runs in
// embedding marks, and moves blanks and mirrored brackets around them; combining marks may
// come before the letter they sit on. What is left is the sequence of letters, digits and
// other marks.
QString folded(const QString& text)
{
    const QString compatible = text.normalized(QString::NormalizationForm_KC);
    QString out;
    for (QChar c : compatible) {
        const QChar::Category category = c.category();
        if (c.isSpace() || category == QChar::Mark_NonSpacing || category == QChar::Other_Format ||
            c == u'(' || c == u')')
            continue;
        out += c;
    }
    return out;
}

// The text of a PDF as pdftotext reads it: by the layout of the page, or with `raw` in the order
// it was drawn (a text wrapped over lines beside another column stays whole).
QString pdfText(const QString& pdf, int page = 0, bool raw = false)
{
    QStringList args;
    if (raw)
        args << u"-raw"_s;
    if (page > 0)
        args << u"-f"_s << QString::number(page) << u"-l"_s << QString::number(page);
    args << pdf << u"-"_s;
    return QString::fromUtf8(run(u"/usr/bin/pdftotext"_s, args).out);
}

QString pdfInfo(const QString& pdf, const QString& key)
{
    const QString info = QString::fromUtf8(run(u"/usr/bin/pdfinfo"_s, {pdf}).out);
    const QRegularExpression line(u"^"_s + key + u":\\s*(.*)$"_s,
                                  QRegularExpression::MultilineOption);
    return line.match(info).captured(1).trimmed();
}

QString pictureDir()
{
    return QStringLiteral(ORVEL_CLI_TEST_DIR) + u"/pdf"_s;
}

// Gray levels of two pictures of a page: the share of pixels that differ by more than a
// quarter of the scale (a moved or missing glyph), and the mean difference.
struct Difference
{
    double changed = 1;
    double mean = 255;
};

Difference compare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return {};
    const QImage x = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage y = b.convertToFormat(QImage::Format_Grayscale8);
    qint64 changed = 0;
    qint64 total = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int col = 0; col < x.width(); ++col) {
            const int d = std::abs(int(p[col]) - int(q[col]));
            total += d;
            changed += d > 64;
        }
    }
    const double pixels = double(x.width()) * x.height();
    return {changed / pixels, total / pixels};
}
} // namespace

class TestOrvelcalPdf : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString yearPdf(const QString& lang)
    {
        const QString path = m_dir.filePath(u"greg-2024-"_s + lang + u".pdf"_s);
        if (!QFile::exists(path)) {
            const Result r = orvelcal({u"pdf"_s, u"2024"_s, u"--calendar"_s, u"greg"_s, u"--lang"_s,
                                       lang, u"-o"_s, path});
            if (r.status != 0 || !r.out.isEmpty() || !r.err.isEmpty())
                qWarning("orvelcal pdf: status %d, %s", r.status, qPrintable(r.err));
        }
        return path;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // A year in each language, searched as a reader searches it: the months, the feasts, the
    // Mbattal days and the day numbers in the language's digits are there as text.
    void yearIsSearchableText_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("february");  // the title of page 3
        QTest::addColumn<QString>("leapDay");   // the 29th, on that page
        QTest::addColumn<QStringList>("words"); // anywhere in the year
        QTest::addColumn<int>("pages");
        QTest::newRow("en") << u"en_US"_s << u"February 2024"_s << u"29"_s
                            << QStringList{u"Orvel Calendar"_s,
                                           u"Dehva Raba feast - End of Kersa"_s,
                                           u"The Ashorieh day (AbulHeris)"_s,
                                           u"Major Mbattal Day"_s,
                                           u"First day of Orvelic Month"_s,
                                           u"Shombolta"_s,
                                           u"Ordibehesht"_s,
                                           u"445394"_s}
                            << 15;
        QTest::newRow("fa") << u"fa_IR"_s << u"فوریهٔ ۲۰۲۴"_s << u"۲۹"_s
                            << QStringList{u"تقویم اورفل"_s,     u"دهوا ربا - پایان کراصا"_s,
                                           u"روز أمبطل سنگین"_s, u"اول ماه اورفل"_s,
                                           u"شمبلتا"_s,          u"اردیبهشت"_s,
                                           u"۴۴۵۳۹۴"_s}
                            << 15;
        QTest::newRow("ar") << u"ar"_s << u"شباط ٢٠٢٤"_s << u"٢٩"_s
                            << QStringList{u"التقويم الأورفلي"_s, u"دهوا ربا - یوم الطلعه"_s,
                                           u"یوم مبطل ثقیل"_s,    u"رأس الشهر"_s,
                                           u"كانون الأول"_s,      u"٤٤٥٣٩٤"_s}
                            << 15;
    }
    void yearIsSearchableText()
    {
        QFETCH(QString, lang);
        QFETCH(QString, february);
        QFETCH(QString, leapDay);
        QFETCH(QStringList, words);
        QFETCH(int, pages);
        const QString pdf = yearPdf(lang);
        // Cover, twelve months, the lists.
        QCOMPARE(pdfInfo(pdf, u"Pages"_s).toInt(), pages);
        QVERIFY(pdfInfo(pdf, u"Page size"_s).startsWith(u"595 x 842"_s));
        const QString all = folded(pdfText(pdf));
        for (const QString& word : words)
            QVERIFY2(all.contains(folded(word)), qPrintable(word));
        const QString page3 = folded(pdfText(pdf, 3));
        QVERIFY2(page3.contains(folded(february)), qPrintable(february));
        QVERIFY(page3.contains(leapDay));
    }

    // Every font is embedded, Farsi and Arabic in a font made for them.
    void fontsAreEmbedded_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("arabicScript");
        QTest::newRow("en") << u"en_US"_s << false;
        QTest::newRow("fa") << u"fa_IR"_s << true;
        QTest::newRow("ar") << u"ar"_s << true;
    }
    void fontsAreEmbedded()
    {
        QFETCH(QString, lang);
        QFETCH(bool, arabicScript);
        const QStringList lines =
            QString::fromUtf8(run(u"/usr/bin/pdffonts"_s, {yearPdf(lang)}).out).split(u'\n');
        QStringList fonts;
        for (const QString& line : lines.mid(2)) {
            const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
            if (fields.size() < 7)
                continue;
            fonts << fields.first();
            // name, type (two words), encoding, emb, sub, uni, object, generation
            QCOMPARE(fields.at(fields.size() - 5), u"yes"_s);
        }
        QVERIFY(!fonts.isEmpty());
        QCOMPARE(fonts.join(u' ').contains(u"Arabic"_s), arabicScript);
        // The icons are outlines, not a font of their own.
        QVERIFY(!fonts.join(u' ').contains(u"Icons"_s));
    }

    void pagesAndPaper_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("size");
        QTest::newRow("month, A4") << QStringList{u"--month"_s, u"5"_s} << 1 << u"595 x 842"_s;
        QTest::newRow("month, Letter")
            << QStringList{u"--month"_s, u"5"_s, u"--paper"_s, u"letter"_s} << 1 << u"612 x 792"_s;
        QTest::newRow("Orvel year, Letter, Arabic")
            << QStringList{u"--paper"_s, u"letter"_s, u"--lang"_s, u"ar"_s} << 15 << u"612 x 792"_s;
        QTest::newRow("Shamsi year")
            << QStringList{u"--calendar"_s, u"shamsi"_s} << 15 << u"595 x 842"_s;
        QTest::newRow("lunar year")
            << QStringList{u"--calendar"_s, u"hijri"_s} << 15 << u"595 x 842"_s;
    }
    void pagesAndPaper()
    {
        QFETCH(QStringList, options);
        QFETCH(int, pages);
        QFETCH(QString, size);
        const bool shamsi = options.contains(u"shamsi"_s);
        const bool lunar = options.contains(u"hijri"_s);
        const QString path = m_dir.filePath(u"paper.pdf"_s);
        const QString year = shamsi ? u"1403"_s : lunar ? u"1446"_s : u"2024"_s;
        const Result r =
            orvelcal(QStringList{u"pdf"_s, year} + options + QStringList{u"-o"_s, path});
        QCOMPARE(r.status, 0);
        QCOMPARE(pdfInfo(path, u"Pages"_s).toInt(), pages);
        QVERIFY2(pdfInfo(path, u"Page size"_s).startsWith(size),
                 qPrintable(pdfInfo(path, u"Page size"_s)));
    }

    // The Orvel month 5 of 2024 is Daula: its title and its first day's feast on the page.
    void orvelMonthPage()
    {
        const QString path = m_dir.filePath(u"daula.pdf"_s);
        QCOMPARE(orvelcal({u"pdf"_s, u"2024"_s, u"--month"_s, u"5"_s, u"-o"_s, path}).status, 0);
        const QString text = folded(pdfText(path, 0, true));
        QVERIFY(text.contains(folded(u"Daula  2027 / 445394"_s)));
        QVERIFY(text.contains(folded(u"July 2024"_s)));
        QVERIFY(
            text.contains(folded(u"Dehva Raba feast (The Great feast) - Second day of Kersa"_s)));
        QCOMPARE(pdfInfo(path, u"Title"_s), u"Orvel Calendar – Daula  2027 / 445394"_s);
    }

    // The lunar month Muharram 1446 (8 July to 6 August 2024 by the tabular rule) with the
    // Orvel and Gregorian tables below it, and the Great feast of 16 July dated in all three.
    void lunarMonthPage()
    {
        const QString path = m_dir.filePath(u"muharram.pdf"_s);
        QCOMPARE(orvelcal({u"pdf"_s, u"1446"_s, u"--calendar"_s, u"hijri"_s, u"--month"_s, u"1"_s,
                           u"-o"_s, path})
                     .status,
                 0);
        const QString text = folded(pdfText(path, 0, true));
        QVERIFY2(text.contains(folded(u"Muharram  1446"_s)), qPrintable(text));
        QVERIFY(text.contains(folded(u"July 2024"_s)));
        QVERIFY(text.contains(folded(u"9 Muharram"_s)));
        QVERIFY(!text.contains(folded(u"Tir"_s)));
    }

    // A page drawn by poppler is the committed picture, within what font rendering may vary:
    // the July page of the Gregorian year in English and in Farsi (Saturday at the left, the
    // icons at the right of the lines).
    void pageLooksAsCommitted_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("picture");
        QTest::newRow("en") << u"en_US"_s << u"greg-2024-07-en.png"_s;
        QTest::newRow("fa") << u"fa_IR"_s << u"greg-2024-07-fa.png"_s;
    }
    void pageLooksAsCommitted()
    {
        QFETCH(QString, lang);
        QFETCH(QString, picture);
        const QString prefix = m_dir.filePath(u"page-"_s + lang);
        const Result r =
            run(u"/usr/bin/pdftoppm"_s, {u"-r"_s, u"50"_s, u"-gray"_s, u"-png"_s, u"-singlefile"_s,
                                         u"-f"_s, u"8"_s, u"-l"_s, u"8"_s, yearPdf(lang), prefix});
        QCOMPARE(r.status, 0);
        const QImage drawn(prefix + u".png"_s);
        QVERIFY(!drawn.isNull());
        const QString committed = pictureDir() + u'/' + picture;
        if (qEnvironmentVariableIsSet("ORVEL_UPDATE_PDF_PICTURES")) {
            QDir().mkpath(pictureDir());
            QVERIFY(drawn.save(committed));
            QSKIP("picture written");
        }
        const QImage expected(committed);
        QVERIFY2(!expected.isNull(), qPrintable(committed));
        const Difference d = compare(drawn, expected);
        QVERIFY2(
            d.changed < 0.002 && d.mean < 1.5,
            qPrintable(
                u"%1% of the pixels differ, by %2 on average"_s.arg(d.changed * 100).arg(d.mean)));
    }

    // The picture comparison itself notices a page that reads the other way round.
    void comparisonSeesAMirroredPage()
    {
        const QImage page(pictureDir() + u"/greg-2024-07-en.png"_s);
        QVERIFY(!page.isNull());
        QCOMPARE(compare(page, page).changed, 0.0);
        const Difference d = compare(page, page.mirrored(true, false));
        QVERIFY(d.changed > 0.002);
    }

    void toStandardOutput()
    {
        const Result r = orvelcal({u"pdf"_s, u"2024"_s, u"--month"_s, u"1"_s, u"-o"_s, u"-"_s});
        QCOMPARE(r.status, 0);
        QVERIFY(r.out.startsWith("%PDF-"));
        QVERIFY(r.err.isEmpty());
    }

    // Bad arguments: status 2, one line naming the argument, nothing written anywhere.
    void badArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no year") << QStringList{u"-o"_s, u"x.pdf"_s} << u"missing YEAR"_s;
        QTest::newRow("no file") << QStringList{u"2024"_s} << u"missing -o FILE"_s;
        QTest::newRow("empty file") << QStringList{u"2024"_s, u"-o"_s, u""_s} << u"-o ''"_s;
        QTest::newRow("year before the range")
            << QStringList{u"1920"_s, u"-o"_s, u"x.pdf"_s} << u"year '1920'"_s;
        QTest::newRow("Shamsi year as Gregorian")
            << QStringList{u"1403"_s, u"--calendar"_s, u"greg"_s, u"-o"_s, u"x.pdf"_s}
            << u"year '1403'"_s;
        QTest::newRow("Gregorian year as Shamsi")
            << QStringList{u"2024"_s, u"--calendar"_s, u"shamsi"_s, u"-o"_s, u"x.pdf"_s}
            << u"year '2024'"_s;
        QTest::newRow("month 13") << QStringList{u"2024"_s, u"--month"_s, u"13"_s, u"-o"_s, u"x"_s}
                                  << u"--month '13'"_s;
        QTest::newRow("month 0") << QStringList{u"2024"_s, u"--month"_s, u"0"_s, u"-o"_s, u"x"_s}
                                 << u"--month '0'"_s;
        QTest::newRow("month name")
            << QStringList{u"2024"_s, u"--month"_s, u"July"_s, u"-o"_s, u"x"_s}
            << u"--month 'July'"_s;
        QTest::newRow("paper") << QStringList{u"2024"_s, u"--paper"_s, u"A5"_s, u"-o"_s, u"x"_s}
                               << u"--paper 'A5'"_s;
        QTest::newRow("calendar") << QStringList{u"2024"_s, u"--calendar"_s, u"julian"_s, u"-o"_s,
                                                 u"x"_s}
                                  << u"--calendar 'julian'"_s;
        QTest::newRow("lunar year as Gregorian")
            << QStringList{u"2024"_s, u"--calendar"_s, u"hijri"_s, u"-o"_s, u"x.pdf"_s}
            << u"year '2024': expected a hijri year from 1339 to 1546"_s;
        QTest::newRow("language") << QStringList{u"2024"_s, u"--lang"_s, u"fr"_s, u"-o"_s, u"x"_s}
                                  << u"--lang 'fr'"_s;
        QTest::newRow("two years")
            << QStringList{u"2024"_s, u"2025"_s, u"-o"_s, u"x"_s} << u"'2025'"_s;
    }
    void badArguments()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const QString cwd = QDir::currentPath();
        QDir::setCurrent(m_dir.path());
        const Result r = orvelcal(QStringList{u"pdf"_s} + arguments);
        QDir::setCurrent(cwd);
        QCOMPARE(r.status, 2);
        QVERIFY(r.out.isEmpty());
        QVERIFY2(r.err.startsWith(u"orvelcal: pdf: "_s) && r.err.contains(message),
                 qPrintable(r.err));
        QCOMPARE(r.err.count(u'\n'), 1);
        QVERIFY(!QFile::exists(m_dir.filePath(u"x.pdf"_s)));
        QVERIFY(!QFile::exists(m_dir.filePath(u"x"_s)));
    }

    // A file that cannot be written: status 1, the old file left whole.
    void unwritableFile()
    {
        const Result missing = orvelcal({u"pdf"_s, u"2024"_s, u"--month"_s, u"1"_s, u"-o"_s,
                                         m_dir.filePath(u"no/such/dir/x.pdf"_s)});
        QCOMPARE(missing.status, 1);
        QVERIFY(missing.err.startsWith(u"orvelcal: pdf: cannot write"_s));

        const QString kept = m_dir.filePath(u"kept.pdf"_s);
        QFile old(kept);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        const Result locked = orvelcal({u"pdf"_s, u"2024"_s, u"--month"_s, u"1"_s, u"-o"_s, kept});
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (locked.status == 0)
            QSKIP("running as root: a read-only directory is writable");
        QCOMPARE(locked.status, 1);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
    }

    // orvelcal without its module (copied alone elsewhere) still runs its other commands and
    // says why it cannot make a PDF.
    void withoutTheModule()
    {
        const QString alone = m_dir.filePath(u"orvelcal"_s);
        QFile::remove(alone);
        QVERIFY(QFile::copy(QStringLiteral(ORVELCAL_PATH), alone));
        const Result table =
            run(alone, {u"table"_s, u"--from"_s, u"2024-07-16"_s, u"--to"_s, u"2024-07-16"_s});
        QCOMPARE(table.status, 0);
        const Result pdf =
            run(alone, {u"pdf"_s, u"2024"_s, u"-o"_s, m_dir.filePath(u"alone.pdf"_s)});
        QCOMPARE(pdf.status, 1);
        QVERIFY2(pdf.err.contains(u"cannot load the PDF module orvelcal-pdf.so"_s),
                 qPrintable(pdf.err));
        QVERIFY(!QFile::exists(m_dir.filePath(u"alone.pdf"_s)));
    }
};

QTEST_GUILESS_MAIN(TestOrvelcalPdf)
#include "tst_orvelcal_pdf.moc"
