/*
 * Paints a ReportLayout with any QPainter at a given number of units per millimetre, and drives a
 * paged device or a PDF file through every page. paintPage turns each text's millimetre position
 * into painter units and scales point sizes so they measure right on paper, then adds the chart on
 * the summary page. print shifts the origin past any margin the device keeps, paints the pages in
 * order, and reports progress after each page, which may stop it. writeReportPdf prints at 600 dpi
 * into a TargetFile that replaces the target only on commit.
 */
#include "ReportPainter.h"

#include "log/TargetFile.h"
#include "shell/Texts.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>

#include <cmath>

namespace qx740 {

ReportPainter::ReportPainter(const ReportLayout& layout, const QPalette& palette)
    : m_layout(layout), m_palette(palette)
{
}

void ReportPainter::paintPage(QPainter& p, int index, double dotsPerMm) const
{
    p.save();
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(QRectF(0, 0, ReportLayout::kPageWidthMm * dotsPerMm,
                      ReportLayout::kPageHeightMm * dotsPerMm),
               Qt::white);
    // Point sizes are meant on paper: scale them to the painter's units, whatever the device's
    // own resolution is.
    const double dpi = p.device()->logicalDpiY();
    // e.g. a 600 dpi device drawn at 600/25.4 units a millimetre gives a scale of 1; a 96 dpi
    // screen drawn at 4 units a millimetre gives 4 × 25.4 / 96 ≈ 1.06.
    const double pointScale = dotsPerMm * 25.4 / dpi;
    // The right edge of the last text drawn, where a flowing text may have to start.
    double flowRight = 0;
    for (const ReportText& t : m_layout.page(index)) {
        const ReportTypeface face = ReportLayout::typeface(t.font);
        QFont font(QString::fromLatin1(face.family));
        font.setPointSizeF(face.points * pointScale);
        font.setBold(face.bold);
        font.setUnderline(face.underline);
        p.setFont(font);
        switch (face.colour) {
        case ReportColour::WindowText:
            p.setPen(m_palette.color(QPalette::WindowText));
            break;
        case ReportColour::Blue:
            p.setPen(Qt::blue);
            break;
        case ReportColour::ToolTipText:
            p.setPen(m_palette.color(QPalette::ToolTipText));
            break;
        }
        double x = t.xMm * dotsPerMm;
        const double y = t.yMm * dotsPerMm;
        // A centred text is centred in a band 6.6 mm high that spans the page width less both
        // margins from its x, and it leaves flowRight unchanged.
        if (t.centred) {
            const QRectF band(
                x, y, (ReportLayout::kPageWidthMm - 2 * ReportLayout::kMarginMm) * dotsPerMm,
                6.6 * dotsPerMm);
            p.drawText(band, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, t.text);
            continue;
        }
        // A flowing text starts 1 mm past the previous text when that lies further right; e.g. a
        // text ending at 50 mm pushes one placed at 40 mm to 51 mm.
        if (t.flows)
            x = std::max(x, flowRight + 1.0 * dotsPerMm);
        const QFontMetricsF fm(font, p.device());
        // drawText at a point places the baseline, so the ascent is added to make yMm the top of
        // the text.
        p.drawText(QPointF(x, y + fm.ascent()), t.text);
        flowRight = x + fm.horizontalAdvance(t.text);
    }
    if (m_layout.isSummaryPage(index))
        paintChart(p, dotsPerMm, pointScale);
    p.restore();
}

void ReportPainter::paintChart(QPainter& p, double dotsPerMm, double pointScale) const
{
    // About two columns a millimetre: finer than the eye reads on paper.
    const ReportChart c = m_layout.chart(320);
    const QRectF box(c.mm.left() * dotsPerMm, c.mm.top() * dotsPerMm, c.mm.width() * dotsPerMm,
                     c.mm.height() * dotsPerMm);
    const double lo = c.axis.minimum, hi = c.axis.maximum;
    // Maps lo to the bottom of the box and hi to its top; e.g. with lo 0 and hi 10, the value 2.5
    // sits a quarter of the height above the bottom.
    auto yOf = [&](double v) { return box.bottom() - (v - lo) / (hi - lo) * box.height(); };
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(7 * pointScale);
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    p.setPen(QPen(QColor(200, 200, 200), 0));
    // The small tolerance keeps the gridline at hi even when repeated additions of step land just
    // above it.
    for (double v = lo; v <= hi + c.axis.step * 1e-6; v += c.axis.step) {
        const double y = yOf(v);
        p.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
        int decimals = 0;
        // Counts how often step is multiplied by 10 before it is whole, at most 6: a step of 0.25
        // becomes 2.5, then 25, so labels get 2 decimals.
        for (double s = c.axis.step; decimals < 6 && std::fabs(s - std::round(s)) > 1e-9; s *= 10)
            ++decimals;
        const QString label = QString::number(v, 'f', decimals);
        // Labels are black; the grey pen is set again for the next gridline.
        p.setPen(Qt::black);
        p.drawText(QPointF(box.left() - fm.horizontalAdvance(label) - 1.5 * dotsPerMm,
                           y + fm.ascent() / 2 - 1),
                   label);
        p.setPen(QPen(QColor(200, 200, 200), 0));
    }
    p.setPen(QPen(Qt::black, 0.2 * dotsPerMm));
    p.drawRect(box);
    p.setPen(Qt::black);
    const QString first = QStringLiteral("1");
    // The last reading's number, at least 1 so the right-hand label is still "1" for an empty log.
    const QString last = QString::number(std::max<qsizetype>(1, c.points));
    p.drawText(QPointF(box.left(), box.bottom() + fm.ascent() + 1 * dotsPerMm), first);
    p.drawText(QPointF(box.right() - fm.horizontalAdvance(last),
                       box.bottom() + fm.ascent() + 1 * dotsPerMm),
               last);
    const QString xTitle = QCoreApplication::translate("qx740::ReportPainter", "Reading");
    p.drawText(QPointF(box.center().x() - fm.horizontalAdvance(xTitle) / 2,
                       box.bottom() + fm.ascent() + 1 * dotsPerMm),
               xTitle);

    // The limits in the colour of a failed judgement, where they fall inside the axis.
    p.setPen(QPen(QColor(255, 0, 0), 0.3 * dotsPerMm, Qt::DashLine));
    // Each limit is optional, and one outside [lo, hi] would be drawn outside the box, so it is
    // skipped.
    for (const std::optional<double>& limit : {c.high, c.low}) {
        if (limit && *limit >= lo && *limit <= hi)
            p.drawLine(QPointF(box.left(), yOf(*limit)), QPointF(box.right(), yOf(*limit)));
    }
    if (c.columns.empty())
        return;
    // Each column from its lowest to its highest value, joined to the next one: one reading
    // a column draws the curve itself, many draw its envelope.
    p.setPen(QPen(QColor(0, 128, 255), 0.3 * dotsPerMm));
    const double width = box.width() / double(c.columns.size());
    QPointF previous;
    for (std::size_t i = 0; i < c.columns.size(); ++i) {
        // A single column sits in the middle; otherwise each sits in the middle of its share, e.g.
        // four columns over 80 mm at 10, 30, 50 and 70 mm.
        const double x =
            c.columns.size() == 1 ? box.center().x() : box.left() + width * (double(i) + 0.5);
        const QPointF top(x, yOf(c.columns[i].high)), bottom(x, yOf(c.columns[i].low));
        // A column whose low equals its high would be a zero-length line, so only the join to its
        // neighbour is drawn.
        if (top != bottom)
            p.drawLine(top, bottom);
        const QPointF mid(x, (top.y() + bottom.y()) / 2);
        if (i > 0)
            p.drawLine(previous, mid);
        previous = mid;
    }
}

void ReportPainter::preparePage(QPagedPaintDevice& device)
{
    // Without margins the layout's millimetre positions are measured from the paper's corner.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

bool ReportPainter::print(QPagedPaintDevice& device, QString* error,
                          const std::function<bool(int, int)>& progress) const
{
    QPainter p;
    // error must point to a string: every failure path writes to it.
    if (!p.begin(&device)) {
        *error =
            QCoreApplication::translate("qx740::ReportPainter", "the printer cannot be painted on");
        return false;
    }
    // The paintable area starts at the paper's corner when there are no margins; otherwise
    // shift back by the margin the device keeps.
    const QRectF paint = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const double dotsPerMm = device.logicalDpiX() / 25.4;
    const int pages = m_layout.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            device.newPage();
        // Saving and restoring around each page keeps the margin translation from adding up from
        // page to page.
        p.save();
        p.translate(-paint.left(), -paint.top());
        paintPage(p, i, dotsPerMm);
        p.restore();
        // Called once per page with 1-based counts, e.g. (1, 3), (2, 3), (3, 3); on false the
        // painter is ended before returning.
        if (progress && !progress(i + 1, pages)) {
            p.end();
            *error = QCoreApplication::translate("qx740::ReportPainter", "printing was stopped");
            return false;
        }
    }
    if (!p.end()) {
        *error =
            QCoreApplication::translate("qx740::ReportPainter", "the pages could not be finished");
        return false;
    }
    return true;
}

bool writeReportPdf(const ReportLayout& layout, const QString& fileName, QString* error,
                    const std::function<bool(int, int)>& progress)
{
    // Written to a temporary file that replaces the target only when complete.
    TargetFile file(fileName);
    if (!file.open()) {
        *error = file.errorString();
        return false;
    }
    {
        QPdfWriter pdf(&file.device());
        // At 600 dpi, print uses 600/25.4 ≈ 23.6 units a millimetre and point sizes keep their
        // scale of 1.
        pdf.setResolution(600);
        pdf.setTitle(texts::tr(texts::kReportTitle));
        ReportPainter::preparePage(pdf);
        // print has already set *error; returning here skips the commit.
        if (!ReportPainter(layout).print(pdf, error, progress))
            return false;
    }
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace qx740
