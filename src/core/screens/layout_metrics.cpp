// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/layout_metrics.h"

#include "occasions/occasion_kind.h"

TableSize::TableSize(double width, QStringView lang)
{
    const bool wide = isWide(width);
    cellWidth = wide ? 100 : width / 7;
    cellMinHeight = wide ? 55 : 40;
    iconScale = wide ? 1.5 : 1;
    headerFontSize = wide ? 35 : 18;
    headerWidth = wide ? 470 : width / 7 * 4.5;
    dayNameFontSize = wide ? 20 : 16;
    cellMargin = wide ? 20 : 2;
    dayFontSize = wide ? 40 : (lang == LangCode::enUS ? 20 : 24);
    chevronSize = wide ? 50 : 25;
    equivalentFontSize = wide ? 40 : 20;
    sideMargin = wide ? (width - kWideThreshold) / 2 : 0;
    // Applied after the rest: only the narrowest windows (phones held upright) need it.
    if (width <= 320)
        dayNameFontSize = 10.6;
}

MainSize::MainSize(double width)
{
    const bool wide = isWide(width);
    appBarHeight = wide ? 80 : 40;
    iconSize = wide ? 50 : 25;
    textSize = wide ? 40 : 20;
    smallTextSize = wide ? 28 : 14;
    sideMargin = wide ? (width - kWideThreshold) / 2 : 0;
    scale = wide ? 2 : 1;
    eventIconScale = wide ? 2 : 1.5;
}

double SideBySideLayout::minimumWindowWidth(int tables)
{
    const int n = qBound(1, tables, 3);
    const double row = n * kMinTableWidth + (n - 1) * kGap + 2 * kMargin;
    return n == 1 ? row + kGap + kPanelWidth : row;
}

bool SideBySideLayout::fits(double width, int tables)
{
    return width >= minimumWindowWidth(tables);
}

namespace {
// One way to lay the row out: the width of each table and the height of its cells.
struct RowFit
{
    double tableWidth = 0;
    double cellHeight = 0;
};

// Six week rows under the title and weekday rows in `budget` pixels of height, each table no
// wider than `each`: the cells as tall as they may be and no taller than wide.
RowFit fitRow(double each, double budget, bool single, QStringView lang)
{
    const double widest =
        qBound(SideBySideLayout::kMinTableWidth, each, SideBySideLayout::kMaxTallTableWidth);
    const TableSize size(widest, lang);
    // The equivalent boxes of a single table stand under it: a chevron and their margins each.
    const double boxes = single ? 2 * (size.chevronSize + 16) : 0;
    const double tallest =
        (budget - boxes - SideBySideLayout::tableChrome(size)) / 6 - 2 * size.cellMargin;
    RowFit fit;
    // Wider than the old bound only where the cells can be as tall as wide.
    fit.tableWidth = qBound(SideBySideLayout::kMinTableWidth, each,
                            qMax(SideBySideLayout::kMaxTableWidth, qMin(widest, 7 * tallest)));
    fit.cellHeight = qMax(0.0, qMin(fit.tableWidth / 7, tallest));
    return fit;
}
} // namespace

double SideBySideLayout::tableChrome(const TableSize& size)
{
    // Gaps of 4 around the title row, the row as tall as a chevron with its padding (taller
    // than a line of the title's font at these sizes), then the weekday row.
    return 4 + (size.chevronSize + 8) + 4 + size.cellMinHeight;
}

SideBySideLayout::SideBySideLayout(double width, int tables, double height)
{
    const int n = qBound(1, tables, 3);
    const double inner = width - 2 * kMargin;
    // Beside: every table at least kBesideTableWidth wide next to a panel of kPanelWidth (one
    // table always stands beside its panel).
    const double besideEach = (inner - kPanelWidth - n * kGap) / n;
    const double belowEach = (inner - (n - 1) * kGap) / n;
    panelBeside = n == 1 || besideEach >= kBesideTableWidth;
    if (height > 0) {
        // The weekday names are the longest in Farsi; a cell's fonts do not depend on it.
        const QStringView lang = LangCode::faIR;
        const RowFit beside = fitRow(besideEach, height - 2 * kMargin, n == 1, lang);
        const RowFit below =
            fitRow(belowEach, height - kMargin - kGap - kPanelBelowHeight, n == 1, lang);
        // The panel goes below where the tables get larger cells for it (their area).
        if (panelBeside && n > 1 &&
            below.tableWidth * qMax(below.cellHeight, 1.0) >
                beside.tableWidth * qMax(beside.cellHeight, 1.0))
            panelBeside = false;
        const RowFit& fit = panelBeside ? beside : below;
        tableWidth =
            qMin(fit.tableWidth, panelBeside ? qMax(besideEach, kMinTableWidth) : belowEach);
        cellHeight = fit.cellHeight;
    } else {
        tableWidth = panelBeside ? qBound(kMinTableWidth, besideEach, kMaxTableWidth)
                                 : qMin(kMaxTableWidth, belowEach);
    }
    if (panelBeside) {
        panelWidth = inner - n * (tableWidth + kGap);
    } else {
        // Centred under the row, no wider than the stacked layout's column: the legend scales
        // its first line to its box, and a line of items across the whole screen is hard to
        // read.
        panelWidth = qMin(inner, kWideThreshold);
    }
    // The panel's items at the sizes of a window no wider than the wide threshold: the wide
    // sizes (40-pixel text) are made for a 700-wide column that fills the window's height.
    panelSizing = qMin(panelWidth, kWideThreshold);
}

namespace MyFontSize {
double cellWidth(double width)
{
    return isWide(width) ? 100 : width / 7;
}
double headerMonthYearWidth(double width)
{
    return isWide(width) ? 470 : cellWidth(width) * 4.5;
}
double s4020(double width)
{
    return isWide(width) ? 40 : 20;
}
double s2216(double width)
{
    return isWide(width) ? 22 : 16;
}
double s21(double width)
{
    return isWide(width) ? 2 : 1;
}
} // namespace MyFontSize

namespace MyAlignment {
std::optional<Qt::Alignment> textAlig(QStringView lang)
{
    if (lang == LangCode::enUS)
        return Qt::AlignLeft;
    if (lang == LangCode::faIR || lang == LangCode::ar)
        return Qt::AlignRight | Qt::AlignAbsolute;
    return std::nullopt;
}

bool readsRightToLeft(QStringView lang)
{
    return lang == LangCode::faIR || lang == LangCode::ar;
}
} // namespace MyAlignment

std::optional<quint32> MyColor::selection(QStringView key)
{
    if (key == u"header")
        return header;
    if (key == u"header2")
        return header2;
    if (key == u"minor")
        return minor;
    return std::nullopt;
}

EventIconKind iconKindOf(const LangText& item)
{
    switch (kindOf(item)) {
    case OccasionKind::Minor:
        return EventIconKind::Minor;
    case OccasionKind::Major:
        return EventIconKind::Major;
    case OccasionKind::Firsts:
        return EventIconKind::FirstMonth;
    case OccasionKind::Feasts:
        break;
    }
    return EventIconKind::Relig;
}

QList<EventIconKind> cellIconOrder(const QList<LangText>& items)
{
    QList<EventIconKind> kinds;
    for (const LangText& item : items)
        kinds.append(iconKindOf(item));
    switch (kinds.size()) {
    case 1:
        return kinds;
    case 2:
        return {kinds[1], kinds[0]};
    case 3:
        return {kinds[0], kinds[2], kinds[1]};
    default:
        return {};
    }
}

IconSpec MyIcon::forKind(EventIconKind kind) const
{
    switch (kind) {
    case EventIconKind::Minor:
        return minorEvent();
    case EventIconKind::Major:
        return majorEvent();
    case EventIconKind::FirstMonth:
        return firstMonthEvent();
    case EventIconKind::Family:
        return familyEvent();
    case EventIconKind::Relig:
        break;
    }
    return religEvent();
}
