#include "ReportPainter.h"

#include "log/TargetFile.h"
#include "shell/Texts.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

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
    const double pointScale = dotsPerMm * 25.4 / dpi;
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
        if (t.centred) {
            const QRectF band(
                x, y, (ReportLayout::kPageWidthMm - 2 * ReportLayout::kMarginMm) * dotsPerMm,
                6.6 * dotsPerMm);
            p.drawText(band, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, t.text);
            continue;
        }
        if (t.flows)
            x = std::max(x, flowRight + 1.0 * dotsPerMm);
        const QFontMetricsF fm(font, p.device());
        p.drawText(QPointF(x, y + fm.ascent()), t.text);
        flowRight = x + fm.horizontalAdvance(t.text);
    }
    p.restore();
}

void ReportPainter::preparePage(QPagedPaintDevice& device)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter));
}

bool ReportPainter::print(QPagedPaintDevice& device, QString* error,
                          const std::function<bool(int, int)>& progress) const
{
    QPainter p;
    if (!p.begin(&device)) {
        *error = QStringLiteral("the printer cannot be painted on");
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
        p.save();
        p.translate(-paint.left(), -paint.top());
        paintPage(p, i, dotsPerMm);
        p.restore();
        if (progress && !progress(i + 1, pages)) {
            p.end();
            *error = QStringLiteral("printing was stopped");
            return false;
        }
    }
    if (!p.end()) {
        *error = QStringLiteral("the pages could not be finished");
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
        pdf.setResolution(600);
        pdf.setTitle(QLatin1String(texts::kReportTitle));
        ReportPainter::preparePage(pdf);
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
