// SPDX-License-Identifier: GPL-3.0-or-later
// Date and year parsing in each calendar, where orvelcal takes them: Gregorian dates
// (YYYY-MM-DD) and months (YYYY-MM), Shamsi dates (date --shamsi), the years of the Gregorian
// and Solar Hijri forms, and the Orvel birth months of the Mulwasha rule (by name or number).
// The input is one byte that picks the parser and then the text, as bytes of an argument.
// Checked: what is accepted is inside its range and reads back as the very text given (the
// canonical spelling is the only one accepted), and the Shamsi date printed for an accepted
// Shamsi text is that text.
#include "calendars/solar_hijri.h"
#include "cli.h"
#include "fuzz_support.h"
#include "occasions/form_ranges.h"
#include "text/orvel_equivalent.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {
struct Run
{
    int status = -1;
    QByteArray out;
};

Run orvelcal(const QStringList& args)
{
    static Fuzz::MemoryFile outFile("stdout");
    static Fuzz::MemoryFile errFile("stderr");
    outFile.rewind();
    errFile.rewind();
    Run run;
    {
        Output out(outFile.fd());
        Output err(errFile.fd());
        const QDateTime now(QDate(2024, 7, 16), QTime(10, 0));
        Context context{out,
                        now.date(),
                        now,
                        false,
                        QStringLiteral("en_US"),
                        nullptr,
                        nullptr,
                        0,
                        QStringLiteral(":memory:")};
        run.status = runOrvelcal(args, context, err);
    }
    run.out = outFile.written();
    return run;
}

QJsonObject json(const Run& run)
{
    return QJsonDocument::fromJson(run.out).object();
}

void gregorianDate(const QString& text)
{
    try {
        const QDate date = Cli::gregorianDate(QString(), text);
        FUZZ_CHECK(JalaliDate::supports(date), "%s", Fuzz::shown(text));
        FUZZ_CHECK(date.toString(Qt::ISODate) == text, "%s", Fuzz::shown(text));
    } catch (const UsageError&) {
    }
}

void formYear(const QString& text, bool solar)
{
    try {
        const int year = Cli::formYear(text, solar);
        const int low = solar ? FormRange::minSolarYear : FormRange::minGregorianYear;
        const int high = solar ? FormRange::maxSolarYear : FormRange::maxGregorianYear;
        FUZZ_CHECK(year >= low && year <= high && QString::number(year) == text, "%s -> %d",
                   Fuzz::shown(text), year);
    } catch (const UsageError&) {
    }
}

void shamsiDate(const QString& text)
{
    const Run run = orvelcal({u"date"_qs, u"--shamsi"_qs, text, u"--json"_qs});
    if (run.status != 0)
        return;
    const QJsonObject shamsi = json(run).value(u"shamsi").toObject();
    FUZZ_CHECK(shamsi.value(u"date").toString() == text, "%s printed as %s", Fuzz::shown(text),
               Fuzz::shown(shamsi.value(u"date").toString()));
    const int year = shamsi.value(u"year").toInt();
    FUZZ_CHECK(year >= FormRange::minSolarYear && year <= FormRange::maxSolarYear, "%d", year);
}

void month(const QString& text)
{
    const Run run = orvelcal({u"month"_qs, text, u"--calendar"_qs, u"greg"_qs});
    if (run.status != 0)
        return;
    const QDate first = QDate::fromString(text.left(7) + u"-01"_qs, Qt::ISODate);
    FUZZ_CHECK(first.isValid() && (text.size() == 7 || text.size() == 10), "%s", Fuzz::shown(text));
    FUZZ_CHECK(first.toString(u"yyyy-MM") == text.left(7), "%s", Fuzz::shown(text));
    if (text.size() == 10)
        FUZZ_CHECK(QDate::fromString(text, Qt::ISODate).toString(Qt::ISODate) == text, "%s",
                   Fuzz::shown(text));
}

void orvelMonth(const QString& text)
{
    const Run run = orvelcal({u"mulwasha"_qs, u"--gender"_qs, u"male"_qs, u"--mother"_qs, u"1"_qs,
                              u"--month"_qs, text, u"--time"_qs, u"6:00"_qs, u"--at"_qs});
    if (run.status != 0)
        return;
    // A number 1..17 in ASCII digits, or a name of the list in any letter case, with or without
    // the accent of Ṣelmi.
    const std::optional<int> number = Cli::number(text, 2);
    if (number) {
        FUZZ_CHECK(*number >= 1 && *number <= 17, "%s", Fuzz::shown(text));
        return;
    }
    const auto plain = [](QString name) {
        name = name.normalized(QString::NormalizationForm_D);
        name.removeIf([](QChar c) { return c.category() == QChar::Mark_NonSpacing; });
        return name.toCaseFolded();
    };
    bool named = false;
    for (const QString& name : OrvelEqu::birthMonthNameEn())
        named = named || plain(name.trimmed()) == plain(text);
    FUZZ_CHECK(named, "%s", Fuzz::shown(text));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 256)
        return 0;
    const QString text = Cli::decodeArgument(
        QByteArrayView(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1));
    switch (data[0] % 7) {
    case 0:
        gregorianDate(text);
        break;
    case 1:
        formYear(text, false);
        break;
    case 2:
        formYear(text, true);
        break;
    case 3:
        shamsiDate(text);
        break;
    case 4:
        month(text);
        break;
    case 5:
        orvelMonth(text);
        break;
    case 6:
        // The bytes of a file name come back as they were given.
        FUZZ_CHECK(Cli::encodeArgument(text) ==
                       QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1),
                   "an argument changed on its way in");
        break;
    }
    return 0;
}
