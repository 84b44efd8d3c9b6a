/*
 * Renders a TrendChart into a file through a TargetFile, choosing SVG or a raster encoder by the
 * file name's lowercased ending. The chart draws itself through drawTo, onto either a
 * QSvgGenerator or a white RGB32 QImage, over the same target rectangle. Every failure returns a
 * translated message built by failure(); only a committed file returns an empty string.
 */
#include "ChartPicture.h"

#include "TrendChart.h"
#include "log/TargetFile.h"
#include "shell/Texts.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

namespace qx740 {

namespace {
QString failure(const QString& fileName, const QString& reason)
{
    return texts::tr(texts::kGraphicNotSaved).arg(fileName, reason);
}
} // namespace

QString writeChartPicture(TrendChart& chart, const QString& fileName)
{
    // A chart with an empty size falls back to TrendChart's fixed width and height, so the picture
    // always has pixels.
    QSize size = chart.size().toSize();
    if (size.isEmpty())
        size = QSize(TrendChart::kWidth, TrendChart::kHeight);
    const QRectF target(QPointF(0, 0), QSizeF(size));
    // Lowercased once, so that ".PNG" or ".Svg" pick the same format as their lowercase forms.
    const QString lower = fileName.toLower();

    // Replaces the target only when complete; a device is written directly.
    TargetFile file(fileName);
    if (!file.open())
        return failure(fileName, file.errorString());

    if (lower.endsWith(QLatin1String(".svg"))) {
        QSvgGenerator svg;
        svg.setOutputDevice(&file.device());
        svg.setSize(size);
        svg.setViewBox(target);
        svg.setTitle(QStringLiteral("QX-740 trend chart"));
        QPainter painter(&svg);
        painter.fillRect(target, Qt::white);
        chart.drawTo(painter, target);
        painter.end();
    } else {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        chart.drawTo(painter, target);
        painter.end();
        // Encoded in memory first: the encoder then never meets a failing disk (the PNG
        // library would print its own complaint), and the write is checked here alone.
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        // Any name not ending in ".png", including one with no ending at all, is encoded as a
        // bitmap.
        QImageWriter writer(&buffer, lower.endsWith(QLatin1String(".png")) ? "png" : "bmp");
        if (!writer.write(image)) {
            file.cancel();
            return failure(fileName, writer.errorString());
        }
        // A partial write counts as a failure just as an error does. The reason is read before
        // cancel(), so the message carries the write's own error.
        if (file.device().write(encoded) != encoded.size()) {
            const QString reason = file.errorString();
            file.cancel();
            return failure(fileName, reason);
        }
    }
    // Commit is the step where the finished picture replaces the target, and its failure is
    // reported like any other.
    if (!file.commit())
        return failure(fileName, file.errorString());
    return {};
}

} // namespace qx740
