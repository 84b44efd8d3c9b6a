/*
 * Runs the report's print preview dialog: a ReportPageView showing the pages, above it a bar with
 * print, PDF, page, zoom and close buttons. The page spin box counts from 1 and the view from 0,
 * and each keeps the other in step through its change signal. Printing and saving as PDF both run
 * through withProgress, which shows a cancellable progress dialog whose steps are pages and shows
 * an error box only when the work fails without being cancelled. The layout is held by reference
 * and the painter is built from it and the application palette, so the layout must outlive the
 * dialog.
 */
#include "ReportPreview.h"

#include "ReportPageView.h"
#include "shell/Texts.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace qx740 {

ReportPreview::ReportPreview(const ReportLayout& layout, QWidget* parent)
    : QDialog(parent), m_layout(layout), m_painter(layout, QApplication::palette())
{
    setObjectName(QStringLiteral("ReportPreview"));
    setWindowTitle(tr("Print Preview - %1").arg(texts::tr(texts::kReportTitle)));
    // The view draws through the dialog's own painter and knows the page count, which fixes the
    // index range the navigation buttons move in.
    m_view = new ReportPageView(m_painter, layout.pageCount(), this);

    auto* bar = new QHBoxLayout;
    // Every button is made with autoDefault off, so pressing Enter in the page spin box does not
    // click the focused or first button of the dialog.
    auto button = [&](const QString& text, const char* name) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    QPushButton* printButton = button(tr("&Print..."), "PreviewPrint");
    QPushButton* pdfButton = button(tr("Save as P&DF..."), "PreviewPdf");
    bar->addSpacing(16);
    QPushButton* first = button(tr("&First"), "PreviewFirst");
    QPushButton* previous = button(tr("P&revious"), "PreviewPrevious");
    m_page = new QSpinBox(this);
    m_page->setObjectName(QStringLiteral("PreviewPage"));
    // The spin box shows page numbers from 1 and its suffix names the total, e.g. "3 of 12" for
    // index 2 of a 12-page report.
    m_page->setRange(1, layout.pageCount());
    m_page->setSuffix(tr(" of %1").arg(layout.pageCount()));
    bar->addWidget(m_page);
    QPushButton* next = button(tr("&Next"), "PreviewNext");
    QPushButton* last = button(tr("&Last"), "PreviewLast");
    bar->addSpacing(16);
    QPushButton* zoomOut = button(tr("Zoom &out"), "PreviewZoomOut");
    QPushButton* zoomIn = button(tr("Zoom &in"), "PreviewZoomIn");
    QPushButton* fit = button(tr("Fit &width"), "PreviewFitWidth");
    bar->addStretch();
    QPushButton* close = button(tr("&Close"), "PreviewClose");

    auto* layoutBox = new QVBoxLayout(this);
    layoutBox->addLayout(bar);
    layoutBox->addWidget(m_view);

    connect(printButton, &QPushButton::clicked, this, &ReportPreview::print);
    connect(pdfButton, &QPushButton::clicked, this, &ReportPreview::askPdf);
    connect(first, &QPushButton::clicked, this, [this] { m_view->showPage(0); });
    // Previous and next step from the view's current index, not from the spin box, so they follow
    // the page even when it was changed another way.
    connect(previous, &QPushButton::clicked, this,
            [this] { m_view->showPage(m_view->currentPage() - 1); });
    connect(next, &QPushButton::clicked, this,
            [this] { m_view->showPage(m_view->currentPage() + 1); });
    connect(last, &QPushButton::clicked, this,
            [this] { m_view->showPage(m_layout.pageCount() - 1); });
    connect(zoomOut, &QPushButton::clicked, this,
            [this] { m_view->setZoom(m_view->zoom() / 1.25); });
    connect(zoomIn, &QPushButton::clicked, this,
            [this] { m_view->setZoom(m_view->zoom() * 1.25); });
    connect(fit, &QPushButton::clicked, m_view, &ReportPageView::fitWidth);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_page, &QSpinBox::valueChanged, this, [this](int page) {
        // Breaks the loop between the two signals: when the view moves to index 4 it sets the spin
        // box to 5, whose valueChanged then finds 5 - 1 equal to the current page and does not
        // call showPage again.
        if (m_view->currentPage() != page - 1)
            m_view->showPage(page - 1);
    });
    connect(m_view, &ReportPageView::currentPageChanged, this,
            [this](int index) { m_page->setValue(index + 1); });

    // A whole page in sight: most of the screen's height.
    const QRect screen =
        this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1024, 768);
    // The size is capped at 900 by 1000 pixels; without a screen the 1024 by 768 fallback gives
    // 900 by 768.
    resize(std::min(screen.width(), 900), std::min(screen.height(), 1000));
    m_view->setZoom(0.75);
}

ReportPreview::~ReportPreview() = default;

bool ReportPreview::withProgress(const QString& label,
                                 const std::function<bool(const Progress&, QString*)>& work)
{
    // The range runs from 0 to the page count, so the done value reported after each page moves
    // the bar directly.
    QProgressDialog progress(label, tr("Cancel"), 0, m_layout.pageCount(), this);
    progress.setObjectName(QStringLiteral("PrintProgress"));
    progress.setWindowModality(Qt::WindowModal);
    // The dialog stays hidden for work that ends within about 400 ms.
    progress.setMinimumDuration(400);
    QString error;
    const bool ok = work(
        [&progress](int done, int) {
            progress.setValue(done);
            // The window goes on decoding readings between two pages.
            QCoreApplication::processEvents();
            return !progress.wasCanceled();
        },
        &error);
    // A cancel also makes the work return false, but it is the user's choice, so no error box
    // follows it.
    if (!ok && !progress.wasCanceled())
        QMessageBox::critical(this, texts::tr(texts::kError), error);
    return ok;
}

bool ReportPreview::printTo(QPrinter& printer)
{
    // Full-page mode lets the painter's coordinates start at the paper's edge instead of inside
    // the printer's margins.
    printer.setFullPage(true);
    ReportPainter::preparePage(printer);
    return withProgress(tr("Printing..."), [&](const Progress& progress, QString* error) {
        if (m_painter.print(printer, error, progress))
            return true;
        *error = tr("The report could not be printed: %1").arg(*error);
        return false;
    });
}

void ReportPreview::print()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    // Cancelling the printer choice prints nothing and shows no progress.
    if (dialog.exec() != QDialog::Accepted)
        return;
    printTo(printer);
}

bool ReportPreview::savePdf(const QString& fileName)
{
    return withProgress(tr("Saving..."), [&](const Progress& progress, QString* error) {
        if (writeReportPdf(m_layout, fileName, error, progress))
            return true;
        *error = tr("Could not save the report to %1\n%2").arg(fileName, *error);
        return false;
    });
}

void ReportPreview::askPdf()
{
    QFileDialog dialog(this, tr("Save as PDF"), QString(), tr("PDF File(*.pdf)"));
    dialog.setObjectName(QStringLiteral("PdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without extension gets ".pdf" added.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // A rejected dialog or one with no selection saves nothing.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    savePdf(dialog.selectedFiles().constFirst());
}

} // namespace qx740
