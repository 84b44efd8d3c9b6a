// The chart, its toolbar and their handlers: paging, page size, curve reset, picture, enlarging.
#include "TFCOMM.h"

#include "ChartPicture.h"
#include "LimitPanel.h"
#include "MagnifierPicture.h"
#include "ToolPicture.h"
#include "TrendChart.h"
#include "limits/NumberText.h"
#include "log/LogFileName.h"
#include "shell/Texts.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QtCharts/QChartView>

namespace qx740 {

namespace {
// Normal layout: the chart's top edge; the chart counts as enlarged when its top edge is at
// most kEnlargedBelow from the window's top.
constexpr int kEnlargedBelow = 50;
constexpr QPoint kToolsNormal(403, 159);
constexpr QPoint kToolsEnlarged(2, 2);
constexpr int kToolsHeight = 41;
constexpr int kEnlargedMargin = 2;
// The enlarged chart starts below the toolbar: over it, the toolbar hid the chart's frame.
constexpr int kEnlargedTop = kToolsEnlarged.y() + kToolsHeight + kEnlargedMargin;

template <typename W> W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QToolButton* chartButton(QWidget* parent, const char* name, const char* hint, QRect r)
{
    auto* b = named(new QToolButton(parent), name);
    b->setGeometry(r);
    b->setToolTip(TFCOMM::tr(hint));
    // A picture alone says nothing to a screen reader: it reads the hint.
    b->setAccessibleName(TFCOMM::tr(hint));
    b->setAutoRaise(true);
    return b;
}
} // namespace

void TFCOMM::buildChartArea(QWidget* area)
{
    MeterSession& s = *m_session;
    m_bitBtn1 = area->findChild<QWidget*>(QStringLiteral("BitBtn1"));

    m_chartTools = named(new QFrame(area), "TntPanel1");
    auto* tools = static_cast<QFrame*>(m_chartTools);
    tools->setGeometry(QRect(kToolsNormal, QSize(351, kToolsHeight)));
    tools->setFrameStyle(QFrame::Panel | QFrame::Raised);
    tools->setAutoFillBackground(true);

    auto* bevel = named(new QFrame(tools), "Bevel1");
    bevel->setGeometry(4, 8, 56, 28);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    m_fill = named(new QCheckBox(tr("Fill"), tools), "BtFill");
    m_fill->setGeometry(13, 12, 45, 20);
    m_fill->setToolTip(tr("Graphic Fill"));
    m_fill->setChecked(true);
    connect(m_fill, &QCheckBox::clicked, this, &TFCOMM::btFillClick);

    m_maxrecord = named(new QLineEdit(QStringLiteral("100"), tools), "Maxrecord");
    m_maxrecord->setAccessibleName(tr("Points per page"));
    m_maxrecord->setGeometry(64, 12, 65, 21);
    // Digits only, as the interval edit; nine at most, so the text always fits a whole number.
    m_maxrecord->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), this));
    connect(m_maxrecord, &QLineEdit::textChanged, this, &TFCOMM::MaxrecordChange);

    const struct
    {
        const char* name;
        const char* hint;
        QRect r;
        ToolPicture icon;
        void (TFCOMM::*handler)();
    } buttons[] = {
        {"BtSave", QT_TR_NOOP("Save"), {133, 12, 35, 21}, ToolPicture::Save, &TFCOMM::BtSaveClick},
        {"BtFirst",
         QT_TR_NOOP("First"),
         {168, 12, 25, 22},
         ToolPicture::SkipBackward,
         &TFCOMM::BtFirstClick},
        {"BTPrevious",
         QT_TR_NOOP("Previous"),
         {195, 12, 23, 22},
         ToolPicture::SeekBackward,
         &TFCOMM::BTPreviousClick},
        {"BtNext",
         QT_TR_NOOP("Next"),
         {267, 12, 23, 22},
         ToolPicture::SeekForward,
         &TFCOMM::BtNextClick},
        {"BTlast",
         QT_TR_NOOP("last"),
         {291, 12, 25, 22},
         ToolPicture::SkipForward,
         &TFCOMM::BTlastClick},
    };
    for (const auto& b : buttons) {
        QToolButton* button = chartButton(tools, b.name, b.hint, b.r);
        button->setIcon(toolIcon(b.icon));
        connect(button, &QToolButton::clicked, this, b.handler);
    }

    auto* bt10 = named(new QPushButton(tools), "Bt10");
    bt10->setGeometry(219, 12, 46, 22);
    bt10->setToolTip(tr("Page No."));
    bt10->setFlat(true);
    // A page display, not an action: it takes no keyboard stop.
    bt10->setFocusPolicy(Qt::NoFocus);
    QFont pageFont = bt10->font();
    pageFont.setPixelSize(11);
    bt10->setFont(pageFont);
    bt10->setStyleSheet(QStringLiteral("QPushButton { color: blue; }"));
    follow(El::Bt10, bt10, Shows::Caption);

    m_tbFd = chartButton(tools, "TbFd", QT_TR_NOOP("Graphic Enlarge"), {321, 14, 25, 25});
    m_tbSx = chartButton(tools, "TbSx", QT_TR_NOOP("Graphic Restore"), {324, 14, 25, 25});
    for (auto [button, plus] : {std::pair{m_tbFd, true}, std::pair{m_tbSx, false}}) {
        button->setIcon(QIcon(magnifierPicture(plus)));
        button->setIconSize(QSize(25, 25));
        connect(button, &QToolButton::clicked, this, &TFCOMM::TbFdClick);
    }
    // Only one magnifier is in use at a time; the other is hidden and inert, so neither the
    // keyboard nor accessibility tools can reach it.
    m_tbSx->hide();
    m_tbSx->setEnabled(false);

    m_trendChart->follow(&s);
    m_chartView = named(new QChartView(m_trendChart, area), "Chtshow");
    m_chartView->setGeometry(400, 200, TrendChart::kWidth, TrendChart::kHeight);
    m_chartView->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    m_chartView->setBackgroundBrush(QColor::fromRgb(TrendChart::kPanelRgb));
    m_chartView->setRenderHint(QPainter::Antialiasing);
    m_chartView->setRubberBand(QChartView::NoRubberBand);
    // A picture: no zooming, no panning, nothing to do by keys.
    m_chartView->setFocusPolicy(Qt::NoFocus);
    // The toolbar stays above the chart in both layouts.
    m_chartTools->raise();

    // The page-size delay runs once at start-up, as if the edit's text had just been typed.
    m_timer2.setParent(this);
    m_timer2.setObjectName(QStringLiteral("Timer2"));
    m_timer2.setSingleShot(true);
    m_timer2.setInterval(1000);
    connect(&m_timer2, &QTimer::timeout, this, &TFCOMM::Timer2Timer);
    m_timer2.start();
}

void TFCOMM::BtFirstClick()
{
    m_session->chartControl().ShowFirstPage();
    m_session->showCurrentPage();
}

void TFCOMM::BTPreviousClick()
{
    m_session->chartControl().ShowPreviousPage();
    m_session->showCurrentPage();
}

void TFCOMM::BtNextClick()
{
    m_session->chartControl().ShowNextPage();
    m_session->showCurrentPage();
}

void TFCOMM::BTlastClick()
{
    m_session->chartControl().ShowLastPage();
    m_session->showCurrentPage();
}

void TFCOMM::BtNewClick()
{
    m_session->chartReset();
}

void TFCOMM::MaxrecordChange()
{
    // Each keystroke restarts the delay, so only the final text is applied.
    m_timer2.start();
}

void TFCOMM::Timer2Timer()
{
    m_timer2.stop();
    const QString error = m_session->applyPageSizeText(m_maxrecord->text());
    if (error.isEmpty())
        return;
    // A refused size: the edit shows again the size that stays (an empty edit is left alone,
    // the user is still typing).
    if (parseInteger(m_maxrecord->text())) {
        const QSignalBlocker quiet(m_maxrecord);
        m_maxrecord->setText(QString::number(m_session->chartControl().PageSize()));
    }
    showError(error);
}

void TFCOMM::BtSaveClick()
{
    QFileDialog dialog(this, tr("Save"));
    dialog.setObjectName(QStringLiteral("SavePictureDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(
        {texts::tr(texts::kBitmapsFilter), tr("PNG pictures (*.png)"), tr("SVG drawings (*.svg)")});
    // The chosen filter decides the format of a name typed without extension; a typed
    // extension wins.
    dialog.setDefaultSuffix(LogFileName::suffixOfFilter(dialog.selectedNameFilter()));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(LogFileName::suffixOfFilter(filter));
    });
    if (!m_pictureFileName.isEmpty())
        dialog.selectFile(m_pictureFileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    m_pictureFileName = dialog.selectedFiles().constFirst();

    const QString error = writeChartPicture(*m_trendChart, m_pictureFileName);
    if (!error.isEmpty()) {
        QMessageBox::critical(this, texts::tr(texts::kError), error);
        return;
    }
    QMessageBox::information(this, texts::tr(texts::kInformation),
                             texts::tr(texts::kGraphicSaved).arg(m_pictureFileName));
}

void TFCOMM::TbFdClick()
{
    QWidget* area = centralWidget();
    if (m_chartView->y() > kEnlargedBelow) {
        m_tbSx->setEnabled(true);
        m_tbSx->show();
        m_tbFd->hide();
        m_tbFd->setEnabled(false);
        m_savedChartBounds = m_chartView->geometry();
        m_savedStacking.clear();
        for (QObject* child : area->children())
            if (auto* w = qobject_cast<QWidget*>(child))
                m_savedStacking << w;
        // Within the client area, so the whole chart with its border stays in sight.
        m_chartView->setGeometry(kEnlargedMargin, kEnlargedTop, area->width() - 2 * kEnlargedMargin,
                                 area->height() - kEnlargedTop - kEnlargedMargin);
        m_chartView->raise();
        m_limitPanel->hide();
        m_chartTools->move(kToolsEnlarged);
        m_chartTools->raise();
        if (m_bitBtn1)
            m_bitBtn1->hide();
    } else {
        m_tbFd->setEnabled(true);
        m_tbFd->show();
        m_tbSx->hide();
        m_tbSx->setEnabled(false);
        m_chartView->setGeometry(m_savedChartBounds);
        // Back to the stacking order of the normal layout.
        for (const QPointer<QWidget>& w : std::as_const(m_savedStacking))
            if (w)
                w->raise();
        m_limitPanel->show();
        m_chartTools->move(kToolsNormal);
        if (m_bitBtn1)
            m_bitBtn1->show();
    }
}

} // namespace qx740
