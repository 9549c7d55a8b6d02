// SPDX-License-Identifier: GPL-3.0-or-later
// The holy-days screen's rules (see holy_days_state.h).
#include "screens/holy_days_state.h"

#include "occasions/form_ranges.h"
#include "screens/layout_metrics.h"
#include "text/orvel_equivalent.h"

namespace {
// The year as typed: 1 to 4 ASCII digits. The field enters Persian and Arabic-Indic digits as
// ASCII; any other text, or those digits reaching the rule some other way, is refused
// (QChar::isDigit would accept them).
std::optional<int> yearNumber(const QString& text)
{
    if (text.isEmpty() || text.size() > 4)
        return std::nullopt;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return text.toInt();
}
} // namespace

HolyDaysState::HolyDaysState(MulwashaLabel label, QObject* parent)
    : ScreenState(parent), label(std::move(label)), lang(this->label.code)
{
}

int HolyDaysState::minYear() const
{
    return calendar == SingingYear::geo ? FormRange::minGregorianYear : FormRange::minSolarYear;
}

int HolyDaysState::maxYear() const
{
    return calendar == SingingYear::geo ? FormRange::maxGregorianYear : FormRange::maxSolarYear;
}

std::optional<QString> HolyDaysState::validateYY(const QString& text)
{
    if (!text.isEmpty())
        lastYearText = text;
    const std::optional<int> year = yearNumber(lastYearText);
    if (year && *year >= minYear() && *year <= maxYear()) {
        acceptedYear = year;
        return std::nullopt;
    }
    return QString::number(minYear()) + u'-' + QString::number(maxYear());
}

std::optional<QString> HolyDaysState::validateYear(const QString& fieldText)
{
    const std::optional<QString> error = validateYY(fieldText);
    if (error) {
        lists = errorLines();
        return error;
    }
    const bool showingErrors = lists && std::holds_alternative<OccasionErrorLines>(*lists);
    if (!lists || showingErrors || *acceptedYear != shownYear) {
        shownYear = *acceptedYear;
        lists = calendar == SingingYear::geo
                    ? OrvelHolyDaysDisplay::createListEventsforYearGeo(shownYear, lang)
                    : OrvelHolyDaysDisplay::createListEventsforYearSol(shownYear, lang);
        ++m_listBuilds;
    }
    return std::nullopt;
}

OccasionErrorLines HolyDaysState::errorLines() const
{
    const QString& rules =
        calendar == SingingYear::geo ? label.alertConvertMsg.g : label.alertConvertMsg.s;
    return {{label.alertTtitle, OrvelEqu::selectOccasion(lang).value_or(QString()),
             rules.section(u'\n', 0, 0)}};
}

std::optional<ShownOccasionLines> HolyDaysState::shownLines() const
{
    if (!occasion || !lists)
        return std::nullopt;
    if (const auto* errors = std::get_if<OccasionErrorLines>(&*lists))
        return ShownOccasionLines{QStringList(errors->lines.begin(), errors->lines.end()), true};
    return ShownOccasionLines{std::get<OccasionLists>(*lists)[*occasion], false};
}

OccasionLineLayout HolyDaysState::lineLayout(const QString& line, QStringView lang)
{
    // UAX #9 isolates: LEFT-TO-RIGHT ISOLATE ... POP DIRECTIONAL ISOLATE. Each part is laid out
    // on its own and then placed as one neutral unit in the paragraph's direction.
    static constexpr QChar lri(0x2066);
    static constexpr QChar pdi(0x2069);
    const qsizetype space = line.indexOf(u' ');
    if (!MyAlignment::readsRightToLeft(lang) || space <= 0)
        return {line, false};
    const QString date = lri + line.left(space) + pdi;
    const QString name = lri + line.mid(space).trimmed() + pdi;
    const QString gap = QStringLiteral("  ");
    return {lang == LangCode::faIR ? name + gap + date : date + gap + name, true};
}
