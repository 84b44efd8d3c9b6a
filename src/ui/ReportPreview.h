#pragma once

#include "ReportPainter.h"

#include <QDialog>

#include <functional>

class QPrinter;
class QSpinBox;

namespace qx740 {

class ReportPageView;

// The report's print preview: the pages, page and zoom controls, printing with the choice of
// printer, and saving as PDF. The report is the log as it was when the preview opened.
class ReportPreview : public QDialog
{
    Q_OBJECT
public:
    ReportPreview(const ReportLayout& layout, QWidget* parent = nullptr);
    ~ReportPreview() override;

    ReportPageView* pages() const { return m_view; }
    // Prints every page on the chosen printer, with progress; false when stopped or failed.
    bool printTo(QPrinter& printer);
    // Writes the report as a PDF file; reports a failure in an "Error" message.
    bool savePdf(const QString& fileName);

private:
    using Progress = std::function<bool(int done, int total)>;
    // Runs work with a progress dialog that can stop it; reports its failure.
    bool withProgress(const QString& label,
                      const std::function<bool(const Progress&, QString*)>& work);
    void print();
    void askPdf();

    const ReportLayout& m_layout;
    ReportPainter m_painter;
    ReportPageView* m_view = nullptr;
    QSpinBox* m_page = nullptr;
};

} // namespace qx740
