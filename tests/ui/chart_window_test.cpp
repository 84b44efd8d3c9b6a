// The trend chart in the window, offscreen: what the curves hold and draw, the toolbar and
// Graphic menu, the page-size edit, the picture and the enlarged layout.
#include "ChartPicture.h"
#include "Frames.h"
#include "ScreenGrab.h"
#include "TFCOMM.h"
#include "TrendChart.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

#include <gtest/gtest.h>

#include <functional>

using namespace qx740;
using namespace qx740::test;

namespace {

// Logs readings through the session as the decoder does; count main digits, no point.
void logReadings(TFCOMM& w, int count, int value)
{
    char digits[12];
    std::snprintf(digits, sizeof digits, "%4d", value);
    const QByteArray frame = readingFrame(digits, 0, "25");
    w.session().policy().setRepeat(true);
    for (int i = 0; i < count; ++i)
        w.session().H415RData(frame.constData(), frame.size());
}

QString pageShown(TFCOMM& w)
{
    return w.findChild<QPushButton*>(QStringLiteral("Bt10"))->text();
}

void click(TFCOMM& w, const char* name)
{
    w.findChild<QToolButton*>(QString::fromLatin1(name))->click();
}

// Runs fn while a watcher handles every modal dialog that opens: a file dialog gets `file`
// (or is cancelled when file is empty), a message box is answered OK. Returns the messages.
QStringList withDialogs(const QString& file, const std::function<void()>& fn)
{
    QStringList messages;
    QTimer watcher;
    bool offered = false; // a name the dialog refuses is not offered again
    int steady = 0;       // ticks the typed name has stayed in the name field
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (file.isEmpty() || offered) {
                dialog->reject();
                return;
            }
            // Typed into the name field, as a user would; the dialog may still fill in the
            // name it offers while it reads the folder, so the name must stay a few ticks.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name->text() != file) {
                name->setText(file);
                steady = 0;
            } else if (++steady == 3) {
                offered = true;
                // Queued: the dialog may ask something itself, and this watcher must be free
                // to see it.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            messages << box->windowTitle() + QStringLiteral(": ") + box->text();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->reject();
        }
    });
    watcher.start(10);
    fn();
    return messages;
}

TEST(ChartWindow, CurvesHoldOnlyThePageOfTheActiveCurve)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    TrendChart& chart = w.trendChart();
    logReadings(w, 200, 1000);
    logReadings(w, 50, 2000);
    QApplication::processEvents(); // the series follow once the event loop turns

    EXPECT_EQ(pageShown(w), QStringLiteral("3"));
    EXPECT_EQ(chart.bottomAxis()->min(), 201);
    EXPECT_EQ(chart.bottomAxis()->max(), 300);
    const QList<QPointF>& area = chart.page(0);
    ASSERT_EQ(area.size(), 50);
    EXPECT_EQ(area.at(0), QPointF(201, 2000));
    EXPECT_EQ(chart.page(1).size(), 0); // the line curve is not shown
    EXPECT_TRUE(chart.isCurveShown(0));
    EXPECT_FALSE(chart.isCurveShown(1));

    // Unchecking Fill shows the line curve with the same page; the menu follows the box.
    w.findChild<QCheckBox*>(QStringLiteral("BtFill"))->click();
    QApplication::processEvents();
    EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("Fill"))->isChecked());
    EXPECT_FALSE(chart.isCurveShown(0));
    EXPECT_TRUE(chart.isCurveShown(1));
    EXPECT_EQ(chart.page(1).size(), 50);
    EXPECT_EQ(area.size(), 0);
    w.findChild<QAction*>(QStringLiteral("Fill"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(w.findChild<QCheckBox*>(QStringLiteral("BtFill"))->isChecked());
    EXPECT_TRUE(chart.isCurveShown(0));
    EXPECT_EQ(area.size(), 50);

    // Graphic > New on page 3: both curves back to their placeholder, and the chart on page
    // 1, following the readings to come.
    w.findChild<QAction*>(QStringLiteral("New"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(chart.pointCount(0), 1);
    EXPECT_EQ(chart.pointCount(1), 1);
    EXPECT_EQ(area.size(), 0);
    EXPECT_EQ(chart.bottomAxis()->min(), 1);
    EXPECT_EQ(pageShown(w), QStringLiteral("1"));
}

// A reading redraws only the stretch of the curve it adds: what is on the screen must be what
// drawing the whole chart again gives, reading after reading, as the value axis widens, as a
// new page begins, and for the line curve too.
TEST(ChartWindow, CurveDrawnPointByPointLooksAsDrawnWhole)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    QApplication::processEvents();
    auto* view = w.findChild<QChartView*>(QStringLiteral("Chtshow"));
    for (int i = 0; i < 130; ++i) {
        if (i == 115) // the line curve from here on
            w.findChild<QCheckBox*>(QStringLiteral("BtFill"))->click();
        // Steps up and down of different sizes; the range grows over the first readings.
        logReadings(w, 1, 1000 + (i * 379) % (40 + 20 * std::min(i, 30)));
        // The chart syncs, lays out again when the axis' title changes, then draws.
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
        const QImage shown = shownOnScreen(*view);
        view->viewport()->repaint();
        ASSERT_EQ(shown, shownOnScreen(*view)) << "after reading " << i + 1;
    }
}

TEST(ChartWindow, ButtonsAndMenuBrowseAndThePageDisplayFollows)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    TrendChart& chart = w.trendChart();
    logReadings(w, 250, 1000);
    const struct
    {
        const char* control; // a toolbar button, or a Graphic menu item
        bool menu;
        const char* page;
        double windowMinimum;
        bool browsing;
    } steps[] = {
        {"BtFirst", false, "1", 1, true},
        {"BTPrevious", false, "1", 1, true}, // on page 1: nothing
        {"Next", true, "2", 101, true},
        {"BtNext", false, "3", 201, false}, // the last page: following again
        {"BtNext", false, "3", 201, false},
        {"Previous", true, "2", 101, true},
        {"First", true, "1", 1, true},
        {"Last", true, "3", 201, false},
        {"BTPrevious", false, "2", 101, true},
        {"BTlast", false, "3", 201, false},
    };
    for (const auto& st : steps) {
        SCOPED_TRACE(st.control);
        if (st.menu)
            w.findChild<QAction*>(QString::fromLatin1(st.control))->trigger();
        else
            click(w, st.control);
        QApplication::processEvents();
        EXPECT_EQ(pageShown(w), QLatin1String(st.page));
        EXPECT_EQ(chart.bottomAxis()->min(), st.windowMinimum);
        EXPECT_EQ(w.session().chartControl().Browsing(), st.browsing);
        EXPECT_EQ(chart.page(0).at(0).x(), st.windowMinimum);
    }

    // While browsing, new readings are counted but the window stays.
    click(w, "BtFirst");
    logReadings(w, 100, 1000);
    QApplication::processEvents();
    EXPECT_EQ(chart.bottomAxis()->min(), 1);
    EXPECT_EQ(w.session().chartControl().PageCount(), 4);
    EXPECT_EQ(pageShown(w), QStringLiteral("1"));
}

TEST(ChartWindow, PageSizeEditAppliesItsTextASecondAfterTheLastKeystroke)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    logReadings(w, 250, 1000);
    auto* edit = w.findChild<QLineEdit*>(QStringLiteral("Maxrecord"));
    auto* timer2 = w.findChild<QTimer*>(QStringLiteral("Timer2"));
    ASSERT_NE(timer2, nullptr);
    EXPECT_TRUE(timer2->isActive()); // runs once at start-up
    EXPECT_TRUE(timer2->isSingleShot());
    EXPECT_EQ(timer2->interval(), 1000);
    w.Timer2Timer();
    EXPECT_FALSE(timer2->isActive());

    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("5x0"));
    EXPECT_EQ(edit->text(), QStringLiteral("50")); // digits only
    EXPECT_TRUE(timer2->isActive());
    EXPECT_EQ(w.session().chartControl().PageSize(), 100); // not before the delay
    w.Timer2Timer();
    EXPECT_EQ(w.session().chartControl().PageSize(), 50);
    EXPECT_EQ(pageShown(w), QStringLiteral("5"));
    EXPECT_EQ(w.trendChart().bottomMinimum(), 201);
    EXPECT_EQ(w.trendChart().bottomMaximum(), 250);

    // A size of 0 is refused, and the edit shows the size that stays; an empty edit reports
    // the failed conversion and is left for the user to finish.
    const struct
    {
        const char* typed;
        const char* message;
        const char* textAfter;
    } rows[] = {
        {"0",
         "Error: A page of the chart must hold at least 1 point, not 0. The page size "
         "stays 50.",
         "50"},
        {"", "Error: '' is not a valid integer value", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.typed);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromLatin1(r.typed));
        const QStringList messages = withDialogs(QString(), [&] { w.Timer2Timer(); });
        EXPECT_EQ(messages, QStringList{QString::fromLatin1(r.message)});
        EXPECT_EQ(edit->text(), QLatin1String(r.textAfter));
        EXPECT_EQ(w.session().chartControl().PageSize(), 50);
        EXPECT_FALSE(timer2->isActive());
    }
}

// The colour of the picture in the middle of the plotted points of the window at the value y.
QRgb colourAt(TrendChart& chart, const QImage& picture, double y)
{
    const ChartPoints::Span span = chart.points().windowSpan(0);
    const double middle = span.first + (span.count - 1) / 2.0;
    const QPointF at = chart.position(QPointF(middle, y));
    return picture.pixel(at.toPoint());
}

TEST(ChartWindow, PictureShowsThePageOnScreenAtTheChartsSize)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    logReadings(w, 100, 3000); // page 1
    logReadings(w, 150, 1000); // pages 2 and 3
    QTemporaryDir dir;
    const QRgb fill = qRgb(255, 255, 128);

    // The value axis fits the page shown (the limits of 6000 and -6000 lie far from it), and
    // the area is filled from the axis' lower end up to the curve, not above it.
    const struct
    {
        const char* name;
        const char* control;
        const char* file;
        double value;     // of every reading on the page
        double low, high; // the axis shows at least this
        double widest;    // and is at most this wide
    } rows[] = {
        {"newest page", nullptr, "newest.png", 1000, 1000, 1000, 500},
        {"page 1 while browsing", "BtFirst", "first.bmp", 3000, 3000, 3000, 1000},
        {"full scale", "FullScale", "full.png", 3000, -4000, 4000, 8000},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        if (r.control && QByteArray(r.control) == "FullScale")
            w.findChild<QAction*>(QStringLiteral("FullScale"))->trigger();
        else if (r.control)
            click(w, r.control);
        const QString file = dir.filePath(QString::fromLatin1(r.file));
        ASSERT_EQ(writeChartPicture(w.trendChart(), file), QString());
        const QImage picture(file);
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(TrendChart::kWidth, TrendChart::kHeight));
        const QValueAxis* axis = w.trendChart().valueAxis();
        EXPECT_LE(axis->min(), r.low);
        EXPECT_GE(axis->max(), r.high);
        EXPECT_LE(axis->max() - axis->min(), r.widest);
        EXPECT_EQ(colourAt(w.trendChart(), picture, (axis->min() + r.value) / 2), fill);
        EXPECT_NE(colourAt(w.trendChart(), picture, (axis->max() + r.value) / 2), fill);
    }

    // SVG by its extension.
    const QString svg = dir.filePath(QStringLiteral("chart.svg"));
    ASSERT_EQ(writeChartPicture(w.trendChart(), svg), QString());
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svgFile.readAll().contains("<svg"));

    // The enlarged layout writes the larger picture.
    w.TbFdClick();
    const QSize enlarged = w.findChild<QChartView*>(QStringLiteral("Chtshow"))->size();
    ASSERT_EQ(writeChartPicture(w.trendChart(), dir.filePath(QStringLiteral("big.png"))),
              QString());
    EXPECT_EQ(QImage(dir.filePath(QStringLiteral("big.png"))).size(), enlarged);
}

TEST(ChartWindow, SaveAsksForAFileAndTellsWhatBecameOfIt)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    logReadings(w, 30, 1500);
    QTemporaryDir dir;

    // Cancelled: nothing written, nothing said.
    EXPECT_TRUE(withDialogs(QString(), [&] { click(w, "BtSave"); }).isEmpty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // A name without extension becomes a bitmap file.
    const QString typed = dir.filePath(QStringLiteral("chart"));
    const QString written = typed + QStringLiteral(".bmp");
    EXPECT_EQ(withDialogs(typed, [&] { click(w, "BtSave"); }),
              QStringList{QStringLiteral("Information: Graphic has saved on ") + written});
    QFile bmp(written);
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    EXPECT_TRUE(bmp.read(2) == "BM");

    // The menu item does the same; a file that cannot be written is named with the reason.
    // (/proc takes no new files, not even from root. A fresh window, so that the dialog is not
    // still filling in the previous name while the test types.)
    TFCOMM fresh(ModelFlags::thisBuild(), QStringLiteral("."));
    fresh.show();
    const QString bad = QStringLiteral("/proc/chart.png");
    const QStringList messages =
        withDialogs(bad, [&] { fresh.findChild<QAction*>(QStringLiteral("Save"))->trigger(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Error: "))) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(bad)) << messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(bad));

    // Without the dialog, the reason is the system's own words.
    EXPECT_EQ(writeChartPicture(w.trendChart(), dir.filePath(QStringLiteral("missing/c.png"))),
              QStringLiteral("The graphic could not be saved on %1: No such file or directory")
                  .arg(dir.filePath(QStringLiteral("missing/c.png"))));
}

TEST(ChartWindow, EnlargeAndRestoreReturnEveryElementToItsPlace)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    QWidget* area = w.centralWidget();
    // Every widget of the window with its place and visibility, then the stacking order of
    // the client area, bottom to top.
    auto places = [&] {
        std::string list;
        for (QWidget* child : area->findChildren<QWidget*>()) {
            const QRect g = child->geometry();
            list += QStringLiteral("%1 %2,%3 %4x%5%6\n")
                        .arg(child->objectName())
                        .arg(g.x())
                        .arg(g.y())
                        .arg(g.width())
                        .arg(g.height())
                        .arg(child->isHidden() ? QStringLiteral(" hidden") : QString())
                        .toStdString();
        }
        for (QObject* child : area->children())
            if (child->isWidgetType())
                list += child->objectName().toStdString() + " / ";
        return list;
    };
    logReadings(w, 120, 1000);
    auto* chart = w.findChild<QWidget*>(QStringLiteral("Chtshow"));
    auto* tools = w.findChild<QWidget*>(QStringLiteral("TntPanel1"));
    auto* fd = w.findChild<QToolButton*>(QStringLiteral("TbFd"));
    auto* sx = w.findChild<QToolButton*>(QStringLiteral("TbSx"));
    const std::string before = places();
    EXPECT_EQ(chart->geometry(), QRect(400, 200, 353, 356));
    EXPECT_EQ(tools->pos(), QPoint(403, 159));
    EXPECT_FALSE(fd->isHidden());
    EXPECT_TRUE(sx->isHidden());

    fd->click();
    EXPECT_EQ(chart->geometry(), QRect(2, 45, area->width() - 4, area->height() - 47));
    EXPECT_EQ(tools->pos(), QPoint(2, 2));
    EXPECT_FALSE(tools->geometry().intersects(chart->geometry())); // nothing of the chart hidden
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("Panel4"))->isHidden());
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("BitBtn1"))->isHidden());
    EXPECT_TRUE(fd->isHidden());
    EXPECT_FALSE(sx->isHidden());
    // The chart lies over the panel and the grid, the toolbar over the chart.
    const QObjectList stack = area->children();
    EXPECT_LT(stack.indexOf(w.findChild<QWidget*>(QStringLiteral("DBGrid1"))),
              stack.indexOf(chart));
    EXPECT_LT(stack.indexOf(chart), stack.indexOf(tools));

    // The toolbar works in the enlarged layout.
    click(w, "BtFirst");
    EXPECT_EQ(pageShown(w), QStringLiteral("1"));

    sx->click();
    EXPECT_EQ(places(), before);
}

} // namespace
