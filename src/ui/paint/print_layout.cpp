// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint/print_layout.h"

#include "paint/material_icons.h"
#include "text/lang_text.h"
#include "text/local_number.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <variant>

namespace {
// Page coordinates are dots of 1/300 inch. Fonts take whole pixel sizes in them, which is fine
// enough for type (steps of 0.24 pt), and a painter scaled to the device's resolution draws
// them the same on a PDF file, a printer and the preview.
constexpr double kDotsPerInch = 300;
constexpr double kDotsPerPoint = kDotsPerInch / 72;

double pt(double points)
{
    return points * kDotsPerPoint;
}

// Sizes in points.
constexpr double kMargin = 36;         // half an inch all round
constexpr double kBand = 26;           // the title band at the top of each page
constexpr double kFooter = 16;         // the page number below the content
constexpr double kLegend = 40;         // the legend box of the month pages and the cover
constexpr double kGap = 10;            // between the blocks of a page
constexpr double kListFont = 9.5;      // occasion lines of a month page
constexpr double kYearFont = 10;       // occasion lines of a year's lists
constexpr double kMinListFont = 6;     // smallest type a month's list shrinks to
constexpr double kListShare = 0.42;    // of a month page's room, the most its list may take
constexpr double kHeadingScale = 0.85; // column headings against the lines' type
constexpr double kLinePitch = 1.4;     // lines of text, in ems
constexpr double kHalfCapital = 0.36;  // half the height of a capital letter, in ems

// The circle of a feast day: the religious-occasion icon's green, pale enough for black digits.
const QColor kFeastFill = QColor(0x55, 0x8B, 0x2F, 0x40);
const QColor kRule = QColor(0, 0, 0, 0x40);
const QColor kMuted = QColor(0, 0, 0, 0xA0);

QFont textFont(double points, bool bold = false)
{
    QFont f;
    // Noto Sans for Latin letters and digits, Noto Sans Arabic for the Persian and Arabic letters
    // and digits (the shapes the architecture asks for), DejaVu Sans where they are missing.
    f.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic"),
                   QStringLiteral("DejaVu Sans")});
    f.setPixelSize(qMax(1, qRound(pt(points))));
    f.setBold(bold);
    // Positions as the outlines give them: hinted advances of the screen would drift from
    // what the printer draws.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Catalog texts store Farsi and Arabic punctuation in display order for a left-to-right
// paragraph (titles and labels are drawn as the screens draw them); the occasions come in
// logical order (Occasion::textIn, so that a search in the PDF finds them as they are read),
// and texts composed here (a day and its month, a span of years, a page number) are in reading
// order too: those take the language's direction.
enum class Flow
{
    Catalog,
    Reading
};

// A laid-out text, drawn where it is needed (one layout can be drawn many times).
struct Laid
{
    std::shared_ptr<QTextLayout> layout;
    double width = 0;  // the widest line
    double height = 0; // all lines
};

class Texts
{
public:
    explicit Texts(bool rtl) : m_rtl(rtl) {}

    // `text` in `font` within `width` (one unbounded line when width <= 0 or !wrap), aligned
    // horizontally by `align` inside that width.
    Laid lay(const QString& text, const QFont& font, double width, Qt::Alignment align, Flow flow,
             bool wrap = false) const
    {
        auto layout = std::make_shared<QTextLayout>(forLayout(text), font);
        QTextOption option;
        option.setTextDirection(flow == Flow::Reading && m_rtl ? Qt::RightToLeft : Qt::LeftToRight);
        option.setAlignment((align & Qt::AlignHorizontal_Mask) | Qt::AlignAbsolute);
        option.setUseDesignMetrics(true);
        option.setWrapMode(wrap && width > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                             : QTextOption::NoWrap);
        layout->setTextOption(option);
        layout->setCacheEnabled(true);
        const double lineWidth = width > 0 ? width : 1e6;
        // Lines a fixed pitch apart, each baseline half a capital below the middle of its line:
        // the Farsi and Arabic font's own ascent and descent are far taller than its letters and
        // would space a mixed list unevenly.
        const double pitch = font.pixelSize() * kLinePitch;
        Laid laid;
        layout->beginLayout();
        while (true) {
            QTextLine line = layout->createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineWidth);
            const double baseline = laid.height + pitch / 2 + font.pixelSize() * kHalfCapital;
            line.setPosition(QPointF(0, baseline - line.ascent()));
            laid.height += pitch;
            laid.width = qMax(laid.width, line.naturalTextWidth());
        }
        layout->endLayout();
        // An unbounded line is placed by its natural width, so alignment is the caller's.
        if (width <= 0 && layout->lineCount() > 0) {
            layout->lineAt(0).setLineWidth(laid.width);
        }
        laid.layout = std::move(layout);
        return laid;
    }

    double width(const QString& text, const QFont& font, Flow flow) const
    {
        return lay(text, font, -1, Qt::AlignLeft, flow).width;
    }

    // Draws `text` in `box`: horizontally by `align` (left, right or centre, absolute), centred
    // vertically. Returns its height.
    double draw(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                Qt::Alignment align, Flow flow, bool wrap = false) const
    {
        const Laid laid = lay(text, font, box.width(), align, flow, wrap);
        laid.layout->draw(&painter, QPointF(box.left(), box.center().y() - laid.height / 2));
        return laid.height;
    }

    // A one-line text shrunk, if needed, to fit `width`.
    QFont fitted(const QString& text, QFont font, double width, Flow flow) const
    {
        const double natural = this->width(text, font, flow);
        if (natural > width && width > 0)
            font.setPixelSize(qMax(1, int(font.pixelSize() * width / natural)));
        return font;
    }

    // Short texts drawn many times (day numbers, weekday names): laid out once per font.
    const Laid& shared(const QString& text, const QFont& font) const
    {
        const QString key = QString::number(font.pixelSize()) + (font.bold() ? u'b' : u'r') + text;
        auto it = m_shared.find(key);
        if (it == m_shared.end())
            it = m_shared.insert(key, lay(text, font, -1, Qt::AlignLeft, Flow::Catalog));
        return *it;
    }

    void drawShared(QPainter& painter, QPointF centre, const QString& text, const QFont& font) const
    {
        const Laid& laid = shared(text, font);
        laid.layout->draw(&painter,
                          QPointF(centre.x() - laid.width / 2, centre.y() - laid.height / 2));
    }

private:
    static QString forLayout(QString text)
    {
        text.replace(u'\n', QChar::LineSeparator);
        return text;
    }

    bool m_rtl;
    mutable QHash<QString, Laid> m_shared;
};

EventIconKind iconOf(OccasionKind kind)
{
    switch (kind) {
    case OccasionKind::Firsts:
        return EventIconKind::FirstMonth;
    case OccasionKind::Minor:
        return EventIconKind::Minor;
    case OccasionKind::Major:
        return EventIconKind::Major;
    case OccasionKind::Feasts:
        break;
    }
    return EventIconKind::Relig;
}

// An icon of the icon font as filled outlines, centred on `centre` in a square of `side` dots
// (as the screens draw a glyph centred in its square).
void paintIcon(QPainter& painter, QPointF centre, double side, EventIconKind kind)
{
    const IconSpec icon = MyIcon(1).forKind(kind);
    static QHash<quint64, QPainterPath> outlines;
    const int size = qMax(1, qRound(side));
    const quint64 key = (quint64(icon.glyph.unicode()) << 32) | quint64(size);
    auto it = outlines.find(key);
    if (it == outlines.end()) {
        const QFont font = MaterialIcons::font(size);
        const QFontMetricsF metrics(font);
        const QString glyph(icon.glyph);
        QPainterPath path;
        path.addText(-metrics.horizontalAdvance(glyph) / 2, metrics.ascent() - metrics.height() / 2,
                     font, glyph);
        it = outlines.insert(key, path);
    }
    painter.save();
    painter.translate(centre);
    painter.fillPath(*it, QColor::fromRgba(icon.argb));
    painter.restore();
}

struct CoverPage
{
};
struct MonthPage
{
    int index = 0;
};
// A piece of the year's lists: a kind's heading (line < 0) or one of its lines.
struct ListRow
{
    OccasionKind kind = OccasionKind::Feasts;
    int line = -1;
};
struct ListPage
{
    QList<ListRow> rows;
};
using Page = std::variant<CoverPage, MonthPage, ListPage>;

// The columns of an occasion list: the icon, one date per shown calendar, the text.
struct Columns
{
    double icon = 0;
    QList<double> dates;
    double gap = 0;

    double fixed() const
    {
        double sum = icon;
        for (double d : dates)
            sum += d + gap;
        return sum + gap;
    }
};

class Pages
{
public:
    Pages(const PrintDocument& document, QSizeF paper)
        : m_doc(document), m_rtl(MyAlignment::readsRightToLeft(document.lang)),
          m_en(document.lang == LangCode::enUS), m_texts(m_rtl),
          m_paper(0, 0, paper.width() * kDotsPerPoint, paper.height() * kDotsPerPoint),
          m_content(m_paper.adjusted(pt(kMargin), pt(kMargin), -pt(kMargin), -pt(kMargin)))
    {
        if (m_doc.year)
            m_yearColumns = columnsFor(allYearLines(), textFont(kYearFont));
    }

    QList<Page> plan() const
    {
        QList<Page> pages;
        if (m_doc.year)
            pages.append(CoverPage{});
        for (int i = 0; i < m_doc.months.size(); ++i)
            pages.append(MonthPage{i});
        if (m_doc.year)
            planLists(pages);
        return pages;
    }

    void paint(QPainter& painter, const Page& page, int number, int count) const
    {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.fillRect(m_paper, Qt::white);
        paintBand(painter);
        if (count > 1)
            paintFooter(painter, number, count);
        if (std::holds_alternative<CoverPage>(page))
            paintCover(painter);
        else if (const auto* month = std::get_if<MonthPage>(&page))
            paintMonth(painter, m_doc.months.at(month->index));
        else
            paintLists(painter, std::get<ListPage>(page));
        painter.restore();
    }

private:
    // --- frame ----------------------------------------------------------------------------------

    // The part of the page below the band and above the footer.
    QRectF body() const { return m_content.adjusted(0, pt(kBand + kGap), 0, -pt(kFooter)); }

    Qt::Alignment start() const { return m_rtl ? Qt::AlignRight : Qt::AlignLeft; }
    Qt::Alignment end() const { return m_rtl ? Qt::AlignLeft : Qt::AlignRight; }

    void paintBand(QPainter& painter) const
    {
        const QRectF band(m_content.left(), m_content.top(), m_content.width(), pt(kBand));
        painter.fillRect(band, QColor::fromRgba(MyColor::header));
        const QRectF inner = band.adjusted(pt(8), 0, -pt(8), 0);
        painter.setPen(Qt::black);
        m_texts.draw(painter, inner, m_doc.title, textFont(13, true), start(), Flow::Catalog);
        if (!m_doc.running.isEmpty())
            m_texts.draw(painter, inner, m_doc.running, textFont(12), end(), Flow::Reading);
    }

    void paintFooter(QPainter& painter, int number, int count) const
    {
        const QRectF footer(m_content.left(), m_content.bottom() - pt(kFooter), m_content.width(),
                            pt(kFooter));
        const QString text =
            LocalNum::convertEntoFaAr(QStringLiteral("%1 / %2").arg(number).arg(count), m_doc.lang);
        painter.setPen(kMuted);
        m_texts.draw(painter, footer.adjusted(0, pt(4), 0, 0), text, textFont(8), Qt::AlignHCenter,
                     Flow::Reading);
    }

    // The legend of the month view: religious occasion and minor Mbattal day on the first line,
    // first day of an Orvel month and major Mbattal day on the second; each icon at the reading
    // start of its label.
    void paintLegend(QPainter& painter, const QRectF& box) const
    {
        painter.fillRect(box, QColor::fromRgba(MyColor::header2));
        const QFont font = textFont(9.5);
        const double side = pt(11);
        const double lineHeight = (box.height() - pt(6)) / 2;
        const EventIconKind kinds[4] = {EventIconKind::Relig, EventIconKind::Minor,
                                        EventIconKind::FirstMonth, EventIconKind::Major};
        const double half = (box.width() - pt(16)) / 2;
        for (int i = 0; i < 4; ++i) {
            const int line = i / 2;
            // The first pair at the reading start.
            const int slot = m_rtl ? 1 - i % 2 : i % 2;
            const QRectF cell(box.left() + pt(8) + slot * half,
                              box.top() + pt(3) + line * lineHeight, half, lineHeight);
            const QRectF iconBox =
                m_rtl ? QRectF(cell.right() - side, cell.top(), side, cell.height())
                      : QRectF(cell.left(), cell.top(), side, cell.height());
            paintIcon(painter, iconBox.center(), side, kinds[i]);
            const QRectF label = m_rtl ? cell.adjusted(0, 0, -side - pt(6), 0)
                                       : cell.adjusted(side + pt(6), 0, 0, 0);
            painter.setPen(Qt::black);
            const QString& text = m_doc.legend[std::size_t(i)];
            m_texts.draw(painter, label, text,
                         m_texts.fitted(text, font, label.width(), Flow::Catalog), start(),
                         Flow::Catalog);
        }
    }

    // --- month tables ---------------------------------------------------------------------------

    // One month table in `box`: the title row, the weekday row and six rows' room for the weeks
    // (so that the tables of a year line up from page to page), with the circles, numbers and
    // icons of the month view. Small tables (the cover's) leave the icons out.
    void paintTable(QPainter& painter, const QRectF& box, const PrintedTable& table,
                    bool icons) const
    {
        const double cellWidth = box.width() / 7;
        const double titleSize = qBound(8.0, box.height() / kDotsPerPoint * 0.07, 18.0);
        const double titleHeight = pt(titleSize * 1.9);
        const double dayNameSize = qBound(5.5, box.height() / kDotsPerPoint * 0.042, 11.0);
        const double dayNameHeight = pt(dayNameSize * 2);
        const double rowHeight =
            qMin((box.height() - titleHeight - dayNameHeight) / 6, cellWidth * 0.8);
        const double numberSize = qBound(5.0, rowHeight / kDotsPerPoint * 0.42, 22.0);

        painter.setPen(Qt::black);
        const QRectF titleBox(box.left(), box.top(), box.width(), titleHeight);
        m_texts.draw(painter, titleBox, table.title,
                     m_texts.fitted(table.title, textFont(titleSize), box.width(), Flow::Catalog),
                     Qt::AlignHCenter, Flow::Catalog);

        // Weekday names in the order of the week rows; full Farsi names shrink, never clip. On
        // the cover's small tables a name that would fill its column (and touch the next one)
        // gives way to the language's shorter form of all seven.
        const QFont dayName = textFont(dayNameSize, true);
        const QStringList* names = &table.weekdays;
        if (!icons) {
            const auto roomy = [&](const QStringList& form) {
                return std::all_of(form.begin(), form.end(), [&](const QString& name) {
                    return m_texts.shared(name, dayName).width <= cellWidth * 0.8;
                });
            };
            for (auto form = table.shorterWeekdays.begin();
                 !roomy(*names) && form != table.shorterWeekdays.end(); ++form)
                names = &*form;
        }
        for (int i = 0; i < 7; ++i) {
            const QString& name = names->value(i);
            const QRectF cell(box.left() + column(i) * cellWidth, titleBox.bottom(), cellWidth,
                              dayNameHeight);
            m_texts.drawShared(painter, cell.center(), name,
                               m_texts.fitted(name, dayName, cellWidth - pt(2), Flow::Catalog));
        }

        const QFont number = textFont(numberSize);
        const double numberHeight = m_texts.shared(QStringLiteral("0"), number).height;
        const double iconSide = icons ? pt(numberSize * 0.6) : 0;
        const double rowsTop = titleBox.bottom() + dayNameHeight;
        for (int i = 0; i < table.cells.size() && i < 42; ++i) {
            const PrintedCell& cell = table.cells.at(i);
            if (cell.dayText.isEmpty())
                continue;
            const QRectF slot(box.left() + column(i % 7) * cellWidth, rowsTop + (i / 7) * rowHeight,
                              cellWidth, rowHeight);
            const double diameter = qMin(slot.width(), slot.height()) * 0.94;
            if (cell.feast) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(kFeastFill);
                painter.drawEllipse(slot.center(), diameter / 2, diameter / 2);
            }
            const double content = numberHeight + (cell.icons.isEmpty() ? 0 : iconSide);
            const double top = slot.center().y() - content / 2;
            painter.setPen(Qt::black);
            m_texts.drawShared(painter, QPointF(slot.center().x(), top + numberHeight / 2),
                               cell.dayText, number);
            if (icons) {
                const double left = slot.center().x() - cell.icons.size() * iconSide / 2;
                for (int k = 0; k < cell.icons.size(); ++k)
                    paintIcon(
                        painter,
                        QPointF(left + (k + 0.5) * iconSide, top + numberHeight + iconSide / 2),
                        iconSide, cell.icons.at(k));
            }
        }
    }

    // The column of weekday `day` (0 Sunday): Sunday at the left in English, Saturday at the left
    // in Farsi and Arabic, as the month table lays them out.
    int column(int day) const { return m_en ? day : 6 - day; }

    // --- occasion lists -------------------------------------------------------------------------

    QList<PrintedOccasion> allYearLines() const
    {
        QList<PrintedOccasion> all;
        for (const QList<PrintedOccasion>& list : m_doc.year->lists)
            all.append(list);
        return all;
    }

    Columns columnsFor(const QList<PrintedOccasion>& lines, const QFont& font) const
    {
        Columns columns;
        columns.icon = font.pixelSize() * 1.3;
        columns.gap = font.pixelSize() * 0.8;
        columns.dates = QList<double>(m_doc.calendars.size(), 0.0);
        // Each column as wide as its heading (in the headings' smaller type) or its widest date.
        QFont heading = font;
        heading.setPixelSize(qMax(1, qRound(font.pixelSize() * kHeadingScale)));
        for (int c = 0; c < columns.dates.size(); ++c)
            columns.dates[c] = m_texts.width(m_doc.dateHeadings[std::size_t(m_doc.calendars.at(c))],
                                             heading, Flow::Catalog);
        for (const PrintedOccasion& line : lines) {
            for (int c = 0; c < line.dates.size() && c < columns.dates.size(); ++c)
                columns.dates[c] =
                    qMax(columns.dates[c], m_texts.width(line.dates.at(c), font, Flow::Reading));
        }
        return columns;
    }

    double textWidth(const Columns& columns, double width) const
    {
        return qMax(width / 4, width - columns.fixed());
    }

    double lineHeight(const PrintedOccasion& line, const Columns& columns, const QFont& font,
                      double width) const
    {
        const Laid text =
            m_texts.lay(line.text, font, textWidth(columns, width), start(), Flow::Reading, true);
        return text.height + font.pixelSize() * 0.25;
    }

    // One line from the reading start: the kind's icon, the dates (the first shown calendar's
    // first), the text. `first` is false when the line has the same date as the one before: its
    // dates are not repeated.
    void paintLine(QPainter& painter, const QRectF& box, const PrintedOccasion& line,
                   const Columns& columns, const QFont& font, bool first) const
    {
        double x = m_rtl ? box.right() : box.left();
        auto take = [&](double width) {
            const QRectF cell(m_rtl ? x - width : x, box.top(), width, box.height());
            x += m_rtl ? -(width + columns.gap) : width + columns.gap;
            return cell;
        };
        const QRectF icon = take(columns.icon);
        paintIcon(painter, icon.center(), font.pixelSize() * 1.15, iconOf(line.kind));
        for (int c = 0; c < columns.dates.size(); ++c) {
            const QRectF cell = take(columns.dates.at(c));
            if (first && c < line.dates.size()) {
                painter.setPen(c == 0 ? QColor(Qt::black) : kMuted);
                m_texts.draw(painter, cell, line.dates.at(c), font, start(), Flow::Reading);
            }
        }
        const double width = textWidth(columns, box.width());
        const QRectF text(m_rtl ? box.left() : box.right() - width, box.top(), width, box.height());
        painter.setPen(Qt::black);
        m_texts.draw(painter, text, line.text, font, start(), Flow::Reading, true);
    }

    // Column headings over the dates: each shown calendar's name.
    void paintHeadings(QPainter& painter, const QRectF& box, const Columns& columns,
                       const QFont& font) const
    {
        double x = m_rtl ? box.right() - columns.icon - columns.gap
                         : box.left() + columns.icon + columns.gap;
        painter.setPen(kMuted);
        for (int c = 0; c < columns.dates.size(); ++c) {
            const double width = columns.dates.at(c);
            const QRectF cell(m_rtl ? x - width : x, box.top(), width, box.height());
            const QString& name = m_doc.dateHeadings[std::size_t(m_doc.calendars.at(c))];
            m_texts.draw(painter, cell, name, m_texts.fitted(name, font, width, Flow::Catalog),
                         start(), Flow::Catalog);
            x += m_rtl ? -(width + columns.gap) : width + columns.gap;
        }
        painter.setPen(QPen(kRule, pt(0.5)));
        painter.drawLine(QPointF(box.left(), box.bottom()), QPointF(box.right(), box.bottom()));
    }

    // How a month's occasions are set: one column across the page or, when that would take too
    // much of it, two side by side (the first at the reading start), in the largest type from
    // kListFont down to kMinListFont that fits.
    struct ListPlan
    {
        double size = kListFont;
        int columns = 1;
        double columnWidth = 0;
        Columns dates;
        QList<double> heights;
        qsizetype split = 0; // the first line of the second column
        double height = 0;   // headings and the longer column
    };

    ListPlan planList(const QList<PrintedOccasion>& lines, double width, double room) const
    {
        ListPlan plan;
        if (lines.isEmpty())
            return plan;
        const double gutter = pt(16);
        // One column in the normal type, else two in the largest type that fits.
        QList<std::pair<int, double>> tries{{1, kListFont}};
        for (double size = kListFont; size >= kMinListFont; size -= 0.5)
            tries.append({2, size});
        for (const auto& [columns, size] : tries) {
            const QFont font = textFont(size);
            plan.size = size;
            plan.columns = columns;
            plan.columnWidth = columns == 1 ? width : (width - gutter) / 2;
            plan.dates = columnsFor(lines, font);
            plan.heights.clear();
            double total = 0;
            for (const PrintedOccasion& line : lines) {
                plan.heights.append(lineHeight(line, plan.dates, font, plan.columnWidth));
                total += plan.heights.last();
            }
            double longest = total;
            plan.split = lines.size();
            if (columns == 2) {
                // The second column starts at the first new day past half the height.
                double sum = 0;
                plan.split = 0;
                while (plan.split < lines.size() &&
                       (sum < total / 2 || (plan.split > 0 && lines.at(plan.split).date ==
                                                                  lines.at(plan.split - 1).date))) {
                    sum += plan.heights.at(plan.split);
                    ++plan.split;
                }
                longest = qMax(sum, total - sum);
            }
            plan.height = font.pixelSize() * 2.2 + longest;
            if (plan.height <= room)
                break;
        }
        return plan;
    }

    void paintList(QPainter& painter, const QRectF& box, const QList<PrintedOccasion>& lines,
                   const ListPlan& plan) const
    {
        const QFont font = textFont(plan.size);
        const double gutter = box.width() - plan.columns * plan.columnWidth;
        for (int column = 0; column < plan.columns; ++column) {
            const qsizetype from = column == 0 ? 0 : plan.split;
            const qsizetype to = column == 0 ? plan.split : lines.size();
            const int slot = m_rtl ? plan.columns - 1 - column : column;
            const double left = box.left() + slot * (plan.columnWidth + gutter);
            const QRectF heading(left, box.top(), plan.columnWidth, font.pixelSize() * 2.0);
            paintHeadings(painter, heading, plan.dates, textFont(plan.size * kHeadingScale));
            double y = heading.bottom() + font.pixelSize() * 0.2;
            for (qsizetype i = from; i < to; ++i) {
                const bool first = i == from || lines.at(i - 1).date != lines.at(i).date;
                paintLine(painter, QRectF(left, y, plan.columnWidth, plan.heights.at(i)),
                          lines.at(i), plan.dates, font, first);
                y += plan.heights.at(i);
            }
        }
    }

    // --- pages ----------------------------------------------------------------------------------

    // A month page: the first calendar's table across the page, the others side by side below
    // it, the month's occasions, the legend at the foot. The list takes the room it needs (its
    // type shrinks when a month is crowded); the tables share the rest.
    void paintMonth(QPainter& painter, const PrintedMonth& month) const
    {
        const QRectF area = body();
        const QRectF legend(area.left(), area.bottom() - pt(kLegend), area.width(), pt(kLegend));
        const double room = legend.top() - pt(kGap) - area.top();

        const ListPlan list = planList(month.occasions, area.width(), room * kListShare);
        const double listHeight = list.height;
        const QRectF tables(area.left(), area.top(), area.width(),
                            room - listHeight - (listHeight > 0 ? pt(kGap) : 0));

        const int others = int(month.tables.size()) - 1;
        const double primaryShare = others > 0 ? 0.58 : 1.0;
        const QRectF primary(tables.left(), tables.top(), tables.width(),
                             tables.height() * primaryShare);
        paintTable(painter, primary, month.tables.first(), true);
        if (others > 0) {
            const double top = primary.bottom() + pt(kGap);
            const double gap = pt(18);
            // One other table takes most of the width; two share it.
            const double width =
                others == 1 ? tables.width() * 0.62 : (tables.width() - gap) / others;
            const double span = others * width + (others - 1) * gap;
            for (int i = 0; i < others; ++i) {
                // The second shown calendar at the reading start.
                const int slot = m_rtl ? others - 1 - i : i;
                const QRectF box(tables.center().x() - span / 2 + slot * (width + gap), top, width,
                                 tables.bottom() - top);
                paintTable(painter, box, month.tables.at(i + 1), true);
            }
        }

        if (!month.occasions.isEmpty())
            paintList(painter,
                      QRectF(area.left(), tables.bottom() + pt(kGap), area.width(), listHeight),
                      month.occasions, list);
        paintLegend(painter, legend);
    }

    // The cover: the year in the three calendars (the printed one first and large), the twelve
    // months of the printed calendar at a glance with their feasts, and the legend.
    void paintCover(QPainter& painter) const
    {
        const QRectF area = body();
        double y = area.top() + pt(18);
        for (const PrintedYearLine& line : m_doc.year->cover) {
            const double size = line.primary ? 30 : 14;
            const QFont yearFont = textFont(size, line.primary);
            const QFont labelFont = textFont(size * 0.6);
            const double height = pt(size * 1.5);
            const double gap = pt(size * 0.35);
            const double years = m_texts.width(line.years, yearFont, Flow::Reading);
            const double label = m_texts.width(line.label, labelFont, Flow::Catalog);
            // "2024 Gregorian"; in Farsi and Arabic the name comes first from the right, which
            // puts the years at the left all the same.
            const double left = area.center().x() - (years + gap + label) / 2;
            painter.setPen(line.primary ? QColor(Qt::black) : kMuted);
            m_texts.draw(painter, QRectF(left, y, years, height), line.years, yearFont,
                         Qt::AlignLeft, Flow::Reading);
            m_texts.draw(painter, QRectF(left + years + gap, y, label, height), line.label,
                         labelFont, Qt::AlignLeft, Flow::Catalog);
            y += height;
        }

        // Twelve small tables, three across, in reading order.
        const QRectF legend(area.left(), area.bottom() - pt(kLegend), area.width(), pt(kLegend));
        const QRectF grid(area.left(), y + pt(18), area.width(),
                          legend.top() - pt(kGap) - y - pt(18));
        const double gapX = pt(14);
        const double gapY = pt(8);
        const double width = (grid.width() - 2 * gapX) / 3;
        const double height = (grid.height() - 3 * gapY) / 4;
        for (int i = 0; i < m_doc.months.size() && i < 12; ++i) {
            const int col = m_rtl ? 2 - i % 3 : i % 3;
            const QRectF box(grid.left() + col * (width + gapX),
                             grid.top() + (i / 3) * (height + gapY), width, height);
            paintTable(painter, box, m_doc.months.at(i).tables.first(), false);
        }
        paintLegend(painter, legend);
    }

    // A kind's heading on the year's lists: a band with its icon and title, then the headings
    // of the date columns.
    static constexpr double kTitleBand = 20;
    static constexpr double kColumnHeads = 13;
    double headingHeight() const { return pt(kGap + kTitleBand + kColumnHeads + 2); }

    // The year's lists, one kind after the other, flowing over as many pages as they need; a
    // kind's heading never stands alone at the foot of a page.
    void planLists(QList<Page>& pages) const
    {
        const QFont font = textFont(kYearFont);
        const double room = body().height();
        ListPage page;
        double used = 0;
        for (OccasionKind kind : kAllOccasionKinds) {
            const QList<PrintedOccasion>& lines = m_doc.year->lists[std::size_t(kind)];
            for (int i = -1; i < lines.size(); ++i) {
                double height =
                    i < 0 ? headingHeight()
                          : lineHeight(lines.at(i), m_yearColumns, font, m_content.width());
                // A heading goes with its first line.
                const double need =
                    i < 0 && !lines.isEmpty()
                        ? height + lineHeight(lines.first(), m_yearColumns, font, m_content.width())
                        : height;
                if (used + need > room && !page.rows.isEmpty()) {
                    pages.append(page);
                    page = ListPage{};
                    used = 0;
                }
                page.rows.append({kind, i});
                used += height;
            }
        }
        if (!page.rows.isEmpty())
            pages.append(page);
    }

    void paintLists(QPainter& painter, const ListPage& page) const
    {
        const QFont font = textFont(kYearFont);
        const QRectF area = body();
        double y = area.top();
        for (int r = 0; r < page.rows.size(); ++r) {
            const ListRow& row = page.rows.at(r);
            const QList<PrintedOccasion>& lines = m_doc.year->lists[std::size_t(row.kind)];
            if (row.line < 0) {
                const QRectF title(area.left(), y + pt(kGap), area.width(), pt(kTitleBand));
                painter.fillRect(title, QColor::fromRgba(MyColor::header2));
                const double side = pt(13);
                const QRectF inner = title.adjusted(pt(6), 0, -pt(6), 0);
                const QPointF iconAt(m_rtl ? inner.right() - side / 2 : inner.left() + side / 2,
                                     inner.center().y());
                paintIcon(painter, iconAt, side, iconOf(row.kind));
                painter.setPen(Qt::black);
                m_texts.draw(painter,
                             m_rtl ? inner.adjusted(0, 0, -side - pt(6), 0)
                                   : inner.adjusted(side + pt(6), 0, 0, 0),
                             m_doc.year->listTitles[std::size_t(row.kind)], textFont(11, true),
                             start(), Flow::Catalog);
                paintHeadings(painter,
                              QRectF(title.left(), title.bottom(), title.width(), pt(kColumnHeads)),
                              m_yearColumns, textFont(kYearFont * kHeadingScale));
                y += headingHeight();
                continue;
            }
            const PrintedOccasion& line = lines.at(row.line);
            const double height = lineHeight(line, m_yearColumns, font, area.width());
            const bool first = row.line == 0 || r == 0 || lines.at(row.line - 1).date != line.date;
            paintLine(painter, QRectF(area.left(), y, area.width(), height), line, m_yearColumns,
                      font, first);
            y += height;
        }
    }

    const PrintDocument& m_doc;
    bool m_rtl;
    bool m_en;
    Texts m_texts;
    QRectF m_paper;   // in dots
    QRectF m_content; // inside the margins
    Columns m_yearColumns;
};

QSizeF portraitPoints(const QPageSize& size)
{
    QSizeF points = size.size(QPageSize::Point);
    if (points.width() > points.height())
        points.transpose();
    return points;
}
} // namespace

QPageSize PrintLayout::pageSize(Paper paper)
{
    return QPageSize(paper == Paper::Letter ? QPageSize::Letter : QPageSize::A4);
}

int PrintLayout::pageCount(const PrintDocument& document, const QPageSize& size)
{
    return int(Pages(document, portraitPoints(size)).plan().size());
}

bool PrintLayout::paint(QPagedPaintDevice& device, const PrintDocument& document)
{
    const QPageLayout layout = device.pageLayout();
    const Pages pages(document, layout.fullRectPoints().size());
    const QList<Page> plan = pages.plan();
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter starts at the printable area's corner; the pages are drawn from the paper's.
    const QRectF paintRect = layout.paintRectPoints();
    const QRectF full = layout.fullRectPoints();
    const double scale = device.logicalDpiX() / kDotsPerInch;
    painter.scale(scale, scale);
    painter.translate((full.left() - paintRect.left()) * kDotsPerPoint,
                      (full.top() - paintRect.top()) * kDotsPerPoint);
    for (int i = 0; i < plan.size(); ++i) {
        if (i > 0 && !device.newPage())
            return false;
        pages.paint(painter, plan.at(i), i + 1, int(plan.size()));
    }
    return painter.end();
}

QString PrintLayout::documentTitle(const PrintDocument& document)
{
    QString what = document.running;
    if (what.isEmpty() && !document.months.isEmpty() && !document.months.first().tables.isEmpty())
        what = document.months.first().tables.first().title;
    return document.title + QStringLiteral(" – ") + what;
}

QByteArray PrintLayout::pdf(const PrintDocument& document, const QPageSize& size)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(size, QPageLayout::Portrait, QMarginsF()));
        writer.setResolution(int(kDotsPerInch));
        writer.setTitle(documentTitle(document));
        writer.setCreator(document.title);
        if (!paint(writer, document))
            return {};
    }
    return buffer.data();
}
