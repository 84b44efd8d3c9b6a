#pragma once

#include "report/ReportLayout.h"

#include <QPalette>
#include <QString>

#include <functional>

class QPainter;
class QPagedPaintDevice;

namespace qx740 {

// Paints pages of the report laid out by ReportLayout.
class ReportPainter
{
public:
    // palette: where the window text and tooltip text colours come from.
    explicit ReportPainter(const ReportLayout& layout, const QPalette& palette = QPalette());

    // Paints page `index` with the paper's top left corner at the painter's origin, at
    // `dotsPerMm` painter units per millimetre, on a white sheet.
    void paintPage(QPainter& painter, int index, double dotsPerMm) const;

    // Prints every page on `device` (A4 portrait, no margins of its own: the layout keeps
    // them). `progress` is called after each page with the pages done; returning false stops.
    // False with *error set when the device cannot be painted on or printing was stopped.
    bool print(QPagedPaintDevice& device, QString* error,
               const std::function<bool(int done, int total)>& progress = {}) const;

    // Sets up the device for the report: A4 portrait without margins.
    static void preparePage(QPagedPaintDevice& device);

private:
    // The trend of the whole log on the summary page.
    void paintChart(QPainter& p, double dotsPerMm, double pointScale) const;

    const ReportLayout& m_layout;
    QPalette m_palette;
};

// Writes the report to a PDF file through a temporary file that replaces the target only when
// complete; false with *error set on failure. `progress` as for ReportPainter::print.
bool writeReportPdf(const ReportLayout& layout, const QString& fileName, QString* error,
                    const std::function<bool(int done, int total)>& progress = {});

} // namespace qx740
