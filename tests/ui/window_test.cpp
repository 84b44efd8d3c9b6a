// The real window, offscreen, fed through a pseudo-terminal as a meter would feed it.
#include "Frames.h"
#include "LcdPanelWidget.h"
#include "LogGrid.h"
#include "TFCOMM.h"
#include "WindowPlacement.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

using namespace qx740;
using namespace qx740::test;

namespace {

// A pseudo-terminal whose slave side the window opens as its serial port.
class Pty
{
public:
    Pty()
    {
        char name[128] = {};
        if (::openpty(&m_master, &m_slave, name, nullptr, nullptr) != 0)
            throw std::runtime_error("openpty");
        // A process the test starts must not hold the line open.
        ::fcntl(m_master, F_SETFD, FD_CLOEXEC);
        ::fcntl(m_slave, F_SETFD, FD_CLOEXEC);
        termios t{};
        ::tcgetattr(m_slave, &t);
        ::cfmakeraw(&t);
        ::tcsetattr(m_slave, TCSANOW, &t);
        m_path = QString::fromLocal8Bit(name);
    }
    ~Pty()
    {
        closeMaster();
        if (m_slave >= 0)
            ::close(m_slave);
    }
    const QString& path() const { return m_path; }
    void write(const QByteArray& bytes)
    {
        ASSERT_EQ(::write(m_master, bytes.constData(), size_t(bytes.size())), bytes.size());
    }
    void closeMaster()
    {
        if (m_master >= 0)
            ::close(m_master);
        m_master = -1;
    }
    // Our own slave descriptor keeps the line up until the window has its own.
    void closeSlave()
    {
        if (m_slave >= 0)
            ::close(m_slave);
        m_slave = -1;
    }

private:
    int m_master = -1, m_slave = -1;
    QString m_path;
};

QString text(QWidget& root, const char* name)
{
    QWidget* w = root.findChild<QWidget*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w ? w->property("text").toString() : QString();
}

// Runs fn while a watcher hands every message box that opens to answer; returns their texts.
QStringList answeringMessageBoxes(const std::function<void(QMessageBox*)>& answer,
                                  const std::function<void()>& fn)
{
    QStringList texts;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts << box->text();
            answer(box);
        }
    });
    watcher.start(10);
    fn();
    return texts;
}

// Runs fn while a watcher clicks button on every message box that opens; returns their texts.
QStringList withMessageBoxes(QMessageBox::StandardButton button, const std::function<void()>& fn)
{
    return answeringMessageBoxes([button](QMessageBox* box) { box->button(button)->click(); }, fn);
}

// The elements that lie beyond the client area.
const char* const kHiddenElements[] = {
    "BtCOM1", "BtCOM2", "BtCOM3", "BtCOM4", "BTCon",   "BtDiscon", "COMCon", "BtExit",
    "CONok",  "CONokN", "Setmax", "SetMin", "SetMaxB", "SetMinB",  "KD",     "oltext",
};

void activate(QWidget& w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

void connectTo(TFCOMM& w, const QString& device)
{
    w.portChoice().setExplicitDevice(device);
    w.findChild<QAction*>(QStringLiteral("START1"))->trigger();
}

} // namespace

TEST(Window, PtyBytesBecomeLcdCaptionsVerdictAndGridRows)
{
    Pty pty;
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    connectTo(w, pty.path());
    ASSERT_TRUE(w.isConnected());
    EXPECT_FALSE(w.findChild<QAction*>(QStringLiteral("START1"))->isEnabled());
    EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("STOP1"))->isEnabled());

    // Split in awkward places, as a serial line delivers it.
    const QByteArray stream = readingFrame(" 123", 2, "25") + readingFrame("4567", 0, "25") +
                              readingFrame(" 0L ", 0, "25");
    pty.write(stream.left(5));
    QTest::qWait(30);
    pty.write(stream.mid(5));

    auto* grid = w.findChild<LogGrid*>(QStringLiteral("DBGrid1"));
    ASSERT_NE(grid, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->rowCount() == 3; }, 5000));

    EXPECT_EQ(grid->cellText(0, 2), QStringLiteral("1.23"));
    EXPECT_EQ(grid->cellText(1, 2), QStringLiteral("4567"));
    EXPECT_EQ(grid->cellText(2, 2), QStringLiteral("0L"));
    EXPECT_EQ(grid->currentRow(), 2); // follows the newest row

    // The last frame on the panel: blank, 0, L, blank.
    EXPECT_EQ(text(w, "LcdDa"), QString());
    EXPECT_EQ(text(w, "LcdDb"), QStringLiteral("0"));
    EXPECT_EQ(text(w, "LcdDc"), QStringLiteral("@"));
    EXPECT_EQ(text(w, "T1VALUE"), QStringLiteral("0L"));
    EXPECT_EQ(text(w, "judge"), QStringLiteral("Fail"));
    EXPECT_EQ(w.findChild<QProgressBar*>(QStringLiteral("PBar2"))->value(), 40);

    w.findChild<QAction*>(QStringLiteral("STOP1"))->trigger();
    EXPECT_FALSE(w.isConnected());
    EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("STOP1"))->isChecked());
}

TEST(Window, WindowAndCliAgreeOnTheSameBytes)
{
    QByteArray stream;
    const char* const mains[] = {" 123", " 123", "1234", " 0L ", "  45", "9999"};
    for (int i = 0; i < 6; ++i)
        stream += readingFrame(mains[i], i % 3, i < 3 ? "25" : "38");
    stream.insert(20, char(0x55)); // a surplus byte spoils one frame

    Pty pty;
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.findChild<QCheckBox*>(QStringLiteral("RepeatSet"))->setChecked(false);
    w.findChild<QLineEdit*>(QStringLiteral("T1HI"))->setText(QStringLiteral("50"));
    connectTo(w, pty.path());
    ASSERT_TRUE(w.isConnected());
    pty.write(stream);

    QTemporaryFile capture;
    ASSERT_TRUE(capture.open());
    capture.write(stream);
    capture.flush();
    QProcess cli;
    cli.start(QStringLiteral(QX740_CLI),
              {QStringLiteral("--replay"), capture.fileName(), QStringLiteral("--no-repeat"),
               QStringLiteral("--high"), QStringLiteral("50")});
    ASSERT_TRUE(cli.waitForFinished(30000));
    QList<QByteArray> rows = cli.readAllStandardOutput().split('\n');
    rows.removeFirst(); // header
    rows.removeAll(QByteArray());
    ASSERT_FALSE(rows.isEmpty());

    auto* grid = w.findChild<LogGrid*>(QStringLiteral("DBGrid1"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->rowCount() == rows.size(); }, 5000));
    QTest::qWait(100); // nothing more arrives
    ASSERT_EQ(grid->rowCount(), rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        const QList<QByteArray> fields = rows[r].trimmed().split('\t');
        for (int c : {0, 2, 3, 4, 5}) {
            QString shown = grid->cellText(r, c);
            if (shown.trimmed().isEmpty())
                shown = QStringLiteral("NULL");
            EXPECT_EQ(shown, QString::fromUtf8(fields[c])) << "row " << r << " column " << c;
        }
    }
    EXPECT_EQ(text(w, "judge"), QStringLiteral("Fail")); // 9999 > 50
}

TEST(Window, PortErrorsAreReportedAndLeaveTheControlsDisconnected)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    QStringList messages = withMessageBoxes(
        QMessageBox::Ok, [&] { connectTo(w, QStringLiteral("/dev/no-such-serial-port")); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("/dev/no-such-serial-port")));
    EXPECT_FALSE(w.isConnected());
    EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("START1"))->isEnabled());

    // The far side vanishes mid-stream: one message, controls back to disconnected, no spin.
    auto pty = std::make_unique<Pty>();
    connectTo(w, pty->path());
    ASSERT_TRUE(w.isConnected());
    pty->write(readingFrame(" 123", 2, "25"));
    messages = withMessageBoxes(QMessageBox::Ok, [&] {
        QTest::qWait(50);
        pty.reset();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isConnected(); }, 3000));
        QTest::qWait(200);
    });
    EXPECT_FALSE(w.isConnected());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("/dev/pts/")));

    // A port that is there again connects.
    Pty again;
    connectTo(w, again.path());
    EXPECT_TRUE(w.isConnected());
}

TEST(Window, StartUpStateTitleAndExits)
{
    struct Case
    {
        ModelFlags flags;
        const char* title;
        int axisMax;
        const char* setmax;
    };
    const Case cases[] = {
        {ModelFlags::thisBuild(), "QX-740 Interface Program Ver:2.02", 4000, "3000"},
        {ModelFlags::none().set(ModelFlag::IFRK424), "RK424 Interface Program _Ver: 1.00", 6000,
         "6000"},
        {ModelFlags::none().set(ModelFlag::IF426), "", 4000, "3000"},
    };
    for (const Case& c : cases) {
        TFCOMM w(c.flags, QStringLiteral("."));
        const QString title = w.windowTitle();
        EXPECT_TRUE(title == QLatin1String(c.title) + QLatin1String("(x64)") ||
                    title == QLatin1String(c.title) + QLatin1String("(x86)"))
            << title.toStdString();
        EXPECT_EQ(w.session().valueAxisMaximum(), c.axisMax);
        EXPECT_EQ(text(w, "Setmax"), QLatin1String(c.setmax));
        EXPECT_EQ(w.centralWidget()->size(), QSize(754, 557));
        for (int i = 0; i < kModelFlagCount; ++i) {
            const auto flag = static_cast<ModelFlag>(i);
            auto* box = w.findChild<QCheckBox*>(ModelFlags::objectName(flag));
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->isChecked(), c.flags.isChecked(flag));
        }
    }

    // Closing with an empty log needs no answer; with rows it asks the Quit question.
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    EXPECT_TRUE(w.close());
    w.show();
    w.session().H415RData(readingFrame(" 123", 2, "25").constData(), 14);
    ASSERT_EQ(w.session().log().size(), 1);
    bool closed = true;
    QStringList asked = withMessageBoxes(QMessageBox::No, [&] { closed = w.close(); });
    EXPECT_FALSE(closed);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("Are you ensure to exit the program?"));
    EXPECT_EQ(w.session().log().size(), 1);

    // Record > New asks what it does, and No keeps the rows.
    asked = withMessageBoxes(QMessageBox::No, [&] { w.RecordNewClick(); });
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], QStringLiteral("Are you sure to clear the recorded data?"));
    EXPECT_EQ(w.session().log().size(), 1);

    // Both questions lose the log on Yes, so Enter and Escape answer No.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        const auto press = [key](QMessageBox* box) {
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::No));
            QTest::keyClick(box, key);
        };
        asked = answeringMessageBoxes(press, [&] { w.RecordNewClick(); });
        EXPECT_EQ(asked.size(), 1);
        EXPECT_EQ(w.session().log().size(), 1);
        asked = answeringMessageBoxes(press, [&] { w.BitBtn1Click(); });
        EXPECT_EQ(asked.size(), 1);
        EXPECT_TRUE(w.isVisible());
        asked = answeringMessageBoxes(press, [&] { closed = w.close(); });
        EXPECT_EQ(asked.size(), 1);
        EXPECT_FALSE(closed);
    }
    withMessageBoxes(QMessageBox::Yes, [&] { w.RecordNewClick(); });
    EXPECT_EQ(w.session().log().size(), 0);
}

TEST(Window, WheelMovesTheGridSelectionOneRowPerEvent)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    for (int i = 0; i < 20; ++i)
        w.session().H415RData(readingFrame(" 123", 2, "25").constData(), 14);
    auto* grid = w.findChild<LogGrid*>(QStringLiteral("DBGrid1"));
    ASSERT_EQ(grid->currentRow(), 19);

    struct Case
    {
        int delta;
        int expectedRow;
    };
    // Away from the user (positive) goes up one row whatever the distance; 0 or less down.
    const Case cases[] = {{120, 18}, {480, 17}, {-120, 18}, {0, 19}, {15, 18}};
    for (const Case& c : cases) {
        const QPointF pos(50, 50);
        QWheelEvent e(pos, grid->view()->viewport()->mapToGlobal(pos), QPoint(), QPoint(0, c.delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->view()->viewport(), &e);
        QApplication::processEvents();
        EXPECT_EQ(grid->currentRow(), c.expectedRow) << c.delta;
        // The selected row on screen is that row of the log.
        const QModelIndex shown = grid->view()->currentIndex();
        ASSERT_TRUE(shown.isValid());
        EXPECT_EQ(shown.siblingAtColumn(0).data().toString(), grid->cellText(c.expectedRow, 0));
    }
    // Over the scroll bar the wheel moves the current row as well, and only by one.
    const QPointF pos(5, 5);
    QWheelEvent e(pos, grid->scrollBar()->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid->scrollBar(), &e);
    QApplication::processEvents();
    EXPECT_EQ(grid->currentRow(), 17);

    // Keys move through the whole log; the window of rows on screen follows.
    grid->view()->setFocus();
    QTest::keyClick(grid->view(), Qt::Key_Home);
    EXPECT_EQ(grid->currentRow(), 0);
    EXPECT_EQ(grid->scrollBar()->value(), 0);
    QTest::keyClick(grid->view(), Qt::Key_PageDown);
    EXPECT_EQ(grid->currentRow(), grid->visibleRows());
    QTest::keyClick(grid->view(), Qt::Key_End);
    EXPECT_EQ(grid->currentRow(), 19);
    EXPECT_EQ(grid->scrollBar()->value(), 20 - grid->visibleRows());
}

TEST(Window, PortPanelsCycleAndTheToggleConnects)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    auto panel = [&](int n) { return w.findChild<QPushButton*>(QStringLiteral("BtCOM%1").arg(n)); };
    // The panels lie beyond the client area and take no clicks; their rules still run on
    // their signals, and their state is read back here.
    ASSERT_FALSE(panel(1)->isEnabled());
    // Each click on the shown panel shows the next; four clicks come back to "COM 1".
    const int expectedAfterClick[] = {2, 3, 4, 1};
    for (int step = 0; step < 4; ++step) {
        const int shown = step == 0 ? 1 : expectedAfterClick[step - 1];
        ASSERT_FALSE(panel(shown)->isHidden());
        emit panel(shown)->clicked();
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(panel(n)->isHidden(), n != expectedAfterClick[step]) << step << n;
        EXPECT_EQ(w.portChoice().comNumber(), expectedAfterClick[step]);
    }
    EXPECT_EQ(panel(1)->text(), QStringLiteral("COM 1"));

    Pty pty;
    w.portChoice().setExplicitDevice(pty.path());
    auto* toggle = w.findChild<QPushButton*>(QStringLiteral("COMCon"));
    auto press = [toggle] {
        toggle->toggle();
        emit toggle->clicked(toggle->isChecked());
    };
    QWidget* outside = panel(1)->parentWidget();
    press();
    EXPECT_TRUE(w.isConnected());
    EXPECT_FALSE(panel(1)->isEnabledTo(outside)); // no port change while connected
    EXPECT_TRUE(w.findChild<QWidget*>(QStringLiteral("BTCon"))->isHidden());
    EXPECT_FALSE(w.findChild<QWidget*>(QStringLiteral("BtDiscon"))->isHidden());
    press();
    EXPECT_FALSE(w.isConnected());
    EXPECT_TRUE(panel(1)->isEnabledTo(outside));
}

TEST(Window, LimitEditsFilterKeysAndRefuseWhatIsNotANumber)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* high = w.findChild<QLineEdit*>(QStringLiteral("T1HI"));
    auto* low = w.findChild<QLineEdit*>(QStringLiteral("T1LO"));
    high->setFocus();
    high->clear();
    QTest::keyClicks(high, QStringLiteral("12a.5x.3"));
    EXPECT_EQ(high->text(), QStringLiteral("12.53")); // letters and a second point dropped

    // A half-typed "-" is left alone, and leaving the edit restores the last accepted text.
    high->clear();
    QTest::keyClicks(high, QStringLiteral("-"));
    EXPECT_EQ(high->text(), QStringLiteral("-"));
    low->setFocus();
    EXPECT_EQ(high->text(), QStringLiteral("12.53"));

    // A pasted text that is not a number is refused with the message and taken back.
    QStringList messages = withMessageBoxes(QMessageBox::Ok, [&] {
        high->setText(QStringLiteral("1e2e3"));
        QTest::qWait(50);
    });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QStringLiteral("Numerical input errors"));
    EXPECT_EQ(high->text(), QStringLiteral("12.53"));
    messages = withMessageBoxes(QMessageBox::Ok, [&] {
        low->setText(QStringLiteral("-999999"));
        QTest::qWait(50);
    });
    EXPECT_EQ(messages.size(), 1);
    // Nothing had been typed into the low edit: its start-up text comes back.
    EXPECT_EQ(low->text(), QStringLiteral("-6000"));
}

TEST(Window, EmptiedLimitComesBackAndReadingsStayJudged)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    activate(w);
    auto* high = w.findChild<QLineEdit*>(QStringLiteral("T1HI"));
    auto* low = w.findChild<QLineEdit*>(QStringLiteral("T1LO"));
    w.session().H415RData(readingFrame(" 123", 2, "25").constData(), 14);
    ASSERT_EQ(text(w, "judge"), QStringLiteral("Pass"));

    // Emptying the low edit before any change and leaving it brings its start-up text back.
    low->setFocus();
    low->selectAll();
    QTest::keyClick(low, Qt::Key_Delete);
    EXPECT_EQ(low->text(), QString());
    high->setFocus();
    EXPECT_EQ(low->text(), QStringLiteral("-6000"));

    // So readings are still judged: 12.34 fails under a high limit of 10.
    high->selectAll();
    QTest::keyClicks(high, QStringLiteral("10"));
    w.session().H415RData(readingFrame("1234", 2, "25").constData(), 14);
    EXPECT_EQ(text(w, "T1VALUE"), QStringLiteral("12.34"));
    EXPECT_EQ(text(w, "judge"), QStringLiteral("Fail"));
}

TEST(Window, FullStopTypedInACommaLocaleEntersTheComma)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral(","));
    activate(w);
    auto* high = w.findChild<QLineEdit*>(QStringLiteral("T1HI"));
    high->setFocus();
    high->selectAll();
    const QStringList messages = withMessageBoxes(QMessageBox::Ok, [&] {
        QTest::keyClicks(high, QStringLiteral("12.3"));
        QTest::keyClicks(high, QStringLiteral(".,")); // a second separator, either way typed
        QTest::qWait(30);
    });
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(high->text(), QStringLiteral("12,3"));
    EXPECT_EQ(w.session().limits().lastAccepted(LimitEdits::Which::High), QStringLiteral("12,3"));

    w.session().H415RData(readingFrame("1234", 2, "25").constData(), 14);
    EXPECT_EQ(text(w, "T1VALUE"), QStringLiteral("12,34"));
    EXPECT_EQ(text(w, "judge"), QStringLiteral("Fail")); // 12,34 > 12,3
}

TEST(Window, RecordingControlsReachThePolicy)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    auto* interval = w.findChild<QLineEdit*>(QStringLiteral("RecordSITime"));
    interval->setFocus();
    interval->selectAll();
    QTest::keyClicks(interval, QStringLiteral("4x-"));
    EXPECT_EQ(interval->text(), QStringLiteral("4")); // digits only
    EXPECT_EQ(w.session().policy().sampleCountdown(), 4);
    w.findChild<QCheckBox*>(QStringLiteral("RecordSI"))->setChecked(true);
    EXPECT_TRUE(w.session().policy().intervalEnabled());

    for (int i = 0; i < int(std::size(kRecordLimits)); ++i) {
        w.findChild<QAction*>(QString::fromLatin1(kRecordLimits[i].objectName))->trigger();
        EXPECT_EQ(w.session().policy().maxRecords(), kRecordLimits[i].maxRecords);
        for (int k = 0; k < int(std::size(kRecordLimits)); ++k)
            EXPECT_EQ(w.findChild<QAction*>(QString::fromLatin1(kRecordLimits[k].objectName))
                          ->isChecked(),
                      k == i);
    }

    // The Fill box and the Graphic > Fill item stay in step and choose the curve.
    auto* fillBox = w.findChild<QCheckBox*>(QStringLiteral("BtFill"));
    auto* fillItem = w.findChild<QAction*>(QStringLiteral("Fill"));
    fillItem->trigger();
    EXPECT_FALSE(fillBox->isChecked());
    EXPECT_FALSE(fillItem->isChecked());
    EXPECT_EQ(w.session().activeSeries(), 1);
    fillBox->click();
    EXPECT_TRUE(fillItem->isChecked());
    EXPECT_EQ(w.session().activeSeries(), 0);
}

TEST(Window, GridKeepsTheNewestRowOnScreenWhateverItsSize)
{
    ReadingLogTable table;
    for (int i = 1; i <= 30; ++i)
        table.append({i, QStringLiteral("12:00:00"), QStringLiteral("1.23"), QString(), QString(),
                      QString()});
    LogGrid grid;
    grid.setModel(&table); // rows arrive before the grid has its size
    for (const QSize size : {QSize(398, 220), QSize(398, 120), QSize(398, 400)}) {
        grid.resize(size);
        grid.show();
        QApplication::processEvents();
        const QModelIndex shown = grid.view()->currentIndex();
        ASSERT_TRUE(shown.isValid()) << size.height();
        EXPECT_EQ(shown.siblingAtColumn(0).data().toString(), QStringLiteral("30"));
        EXPECT_TRUE(grid.view()->selectionModel()->isRowSelected(shown.row(), {}));
    }
}

TEST(Window, ProgramWithoutADisplaySaysHowToGoOn)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QX740_APP), {});
    ASSERT_TRUE(p.waitForFinished(10000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 1);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(err.count(QLatin1Char('\n')), 1) << err.toStdString();
    for (const char* hint : {"no display", "xvfb-run", "qx740-cli"})
        EXPECT_TRUE(err.contains(QLatin1String(hint))) << hint;
}

TEST(Window, FocusChainHoldsOnlyVisibleElementsInsideTheClientArea)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    activate(w);
    for (int i = 0; i < 3; ++i) // rows in the grid, which must not keep Tab to itself
        w.session().H415RData(readingFrame(" 123", 2, "25").constData(), 14);
    QWidget* area = w.centralWidget();
    const QRect client(QPoint(0, 0), area->size());
    auto placeOf = [area](QWidget* x) { return QRect(x->mapTo(area, QPoint(0, 0)), x->size()); };
    auto describe = [](QWidget* x) {
        return (x->objectName() + QLatin1Char(' ') + QLatin1String(x->metaObject()->className()))
            .toStdString();
    };

    // Whatever could take the focus by any means lies visibly inside the client area.
    for (QWidget* x : w.findChildren<QWidget*>()) {
        if (x->isWindow() || x->focusPolicy() == Qt::NoFocus || !x->isEnabled())
            continue;
        EXPECT_TRUE(x->isVisible()) << describe(x);
        EXPECT_TRUE(client.contains(placeOf(x))) << describe(x);
    }

    // The elements beyond it keep their state but can be neither reached nor used, not even
    // by accessibility tools.
    for (const char* name : kHiddenElements) {
        SCOPED_TRACE(name);
        auto* x = w.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(x, nullptr);
        EXPECT_FALSE(x->isVisible());
        EXPECT_FALSE(x->isEnabled());
        EXPECT_EQ(x->focusPolicy(), Qt::NoFocus);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(x);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->state().invisible);
        EXPECT_TRUE(a->state().disabled);
        EXPECT_FALSE(a->state().focusable);
    }

    // Tab walks the visible elements once round, in the order of the layout: the top row,
    // then the left column, then the right column, each from top to bottom and left to right.
    // Space on each stop must never reach a hidden element (it once exited without asking).
    w.findChild<QWidget*>(QStringLiteral("T1HI"))->setFocus();
    QList<QWidget*> stops;
    for (int i = 0; i < 100; ++i) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        if (stops.contains(f))
            break;
        stops << f;
        QTest::keyClick(f, Qt::Key_Tab);
    }
    // Round once: no element keeps Tab to itself (the grid moves between rows by arrows).
    EXPECT_EQ(QApplication::focusWidget(), stops.first());
    ASSERT_GE(stops.size(), 6);
    auto order = [&](QWidget* x) {
        const QRect r = placeOf(x);
        const int region = r.top() < 40 ? 0 : r.left() < 400 ? 1 : 2;
        return std::tuple{region, r.top(), r.left()};
    };
    const auto firstStop = std::min_element(stops.begin(), stops.end(),
                                            [&](auto* a, auto* b) { return order(a) < order(b); });
    std::rotate(stops.begin(), firstStop, stops.end());
    QStringList names;
    for (QWidget* x : stops)
        names << x->objectName();
    for (int i = 0; i < stops.size(); ++i) {
        SCOPED_TRACE(describe(stops[i]));
        EXPECT_TRUE(stops[i]->isVisible());
        EXPECT_TRUE(client.contains(placeOf(stops[i])));
        if (i > 0) {
            EXPECT_LT(order(stops[i - 1]), order(stops[i])) << names.join(' ').toStdString();
        }
    }
    for (const char* name : {"BitBtn1", "RepeatSet", "RecordSITime", "T1HI", "T1LO", "BtFill"})
        EXPECT_TRUE(names.contains(QLatin1String(name))) << names.join(' ').toStdString();
}

TEST(Window, EveryMenuAndItemHasAMnemonicAndTheKeysReachThem)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    activate(w);
    QMenuBar* bar = w.menuBar();
    auto mnemonicOf = [](const QAction* a) {
        const QString t = a->text();
        const qsizetype i = t.indexOf(QLatin1Char('&'));
        return i >= 0 && i + 1 < t.size() ? t.at(i + 1).toLower() : QChar();
    };
    auto plain = [](const QAction* a) { return QString(a->text()).remove(QLatin1Char('&')); };

    // The captions stay as they are; only the mark of the mnemonic is added.
    std::map<QString, QString> captions = {
        {"Connect1", "Connect"},  {"Graphic", "Graphic"}, {"Record1", "Record"},
        {"START1", "START"},      {"STOP1", "STOP"},      {"First", "First"},
        {"Previous", "Previous"}, {"Next", "Next"},       {"Last", "Last"},
        {"New", "New"},           {"Save", "Save"},       {"Fill", "Fill"},
        {"New1", "New"},          {"Save1", "Save"},
    };
    for (const RecordLimitChoice& c : kRecordLimits)
        captions[QString::fromLatin1(c.objectName)] = QString::fromLatin1(c.caption);
    std::function<void(const QList<QAction*>&)> check = [&](const QList<QAction*>& actions) {
        QString letters;
        for (QAction* a : actions) {
            if (a->isSeparator())
                continue;
            const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
            SCOPED_TRACE(plain(a).toStdString());
            EXPECT_FALSE(mnemonicOf(a).isNull());
            if (captions.count(name)) {
                EXPECT_EQ(plain(a), captions[name]);
            }
            if (mnemonicOf(a).isLetter()) { // the record limits' digits are necessarily shared
                EXPECT_FALSE(letters.contains(mnemonicOf(a)));
            }
            letters += mnemonicOf(a);
            if (a->menu()) {
                emit a->menu()->aboutToShow(); // the port list fills itself when it opens
                check(a->menu()->actions());
            }
        }
    };
    check(bar->actions());

    auto popup = [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); };
    auto closePopups = [&] {
        while (QMenu* m = popup())
            m->close();
    };
    auto* record = w.findChild<QMenu*>(QStringLiteral("Record1"));
    auto* connectMenu = w.findChild<QMenu*>(QStringLiteral("Connect1"));

    // Alt+letter opens a menu; the item's letter runs it.
    Pty pty;
    w.portChoice().setExplicitDevice(pty.path());
    QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup() == connectMenu; }, 2000));
    QTest::keyClick(popup(), Qt::Key_S);
    EXPECT_TRUE(w.isConnected());
    QTest::keyClick(&w, Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return popup() == connectMenu; }, 2000));
    QTest::keyClick(popup(), Qt::Key_T);
    EXPECT_FALSE(w.isConnected());

    // F10 opens the first menu; Alt pressed and released alone moves to the menu bar.
    QTest::keyClick(&w, Qt::Key_F10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup() == connectMenu; }, 2000));
    closePopups();
    QTest::keyClick(&w, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(bar->activeAction(), bar->actions().first());
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Right);
    QTest::keyClick(bar, Qt::Key_Down);
    EXPECT_TRUE(QTest::qWaitFor([&] { return popup() == record; }, 2000));
    closePopups();

    // Record > New by keys asks first; Ctrl+Q asks the Quit question.
    w.session().H415RData(readingFrame(" 123", 2, "25").constData(), 14);
    QStringList asked = withMessageBoxes(QMessageBox::No, [&] {
        QTest::keyClick(&w, Qt::Key_R, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup() == record; }, 2000));
        QTest::keyClick(popup(), Qt::Key_N);
    });
    EXPECT_EQ(asked, QStringList{QStringLiteral("Are you sure to clear the recorded data?")});
    w.activateWindow(); // back from the question
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    asked = withMessageBoxes(QMessageBox::No,
                             [&] { QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier); });
    EXPECT_EQ(asked, QStringList{QStringLiteral("Are you ensure to exit the program?")});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.session().log().size(), 1);

    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("Save1"))->shortcut(),
              QKeySequence(QKeySequence::Save));
}

TEST(Window, NoColumnShowsEveryRowNumberWhole)
{
    ReadingLogTable table;
    LogGrid grid;
    grid.setModel(&table);
    grid.resize(398, 220);
    grid.show();
    QTableView* view = grid.view();
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    auto fits = [&](int no) {
        const int room = view->columnWidth(0) - 2 * margin;
        return view->fontMetrics().horizontalAdvance(QString::number(no)) <= room;
    };
    for (int no : {1, 9999, 123456, 9999999, 10000000}) {
        SCOPED_TRACE(no);
        table.append({no, QStringLiteral("12:00:00"), QStringLiteral("1.23"), QString(), QString(),
                      QString()});
        EXPECT_TRUE(fits(no)) << view->columnWidth(0);
        if (no <= 9999) { // numbers that fit keep the designed width
            EXPECT_EQ(view->columnWidth(0), LogGrid::kNoColumnWidth);
        }
    }
    table.clear();
    EXPECT_EQ(view->columnWidth(0), LogGrid::kNoColumnWidth);
}

TEST(Window, RecordLimitLineSaysWhyRowsStopped)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    auto* line = w.findChild<QLabel*>(QStringLiteral("RecordLimitLine"));
    auto* grid = w.findChild<LogGrid*>(QStringLiteral("DBGrid1"));
    ASSERT_NE(line, nullptr);
    const QRect gridBounds = grid->geometry();
    EXPECT_FALSE(line->isVisible());

    w.findChild<QAction*>(QStringLiteral("N10001"))->trigger();
    const QByteArray frame = readingFrame(" 123", 2, "25");
    for (int i = 0; i < 1001; ++i)
        w.session().H415RData(frame.constData(), frame.size());
    ASSERT_EQ(w.session().log().size(), 1000);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(),
              QStringLiteral("Record limit reached (1000 rows): choose a larger limit in Record"));
    // The line sits over the grid and takes its place from it: no row hides under it.
    EXPECT_EQ(line->geometry().top(), gridBounds.top());
    EXPECT_EQ(grid->geometry().top(), line->geometry().bottom() + 1);
    EXPECT_EQ(grid->geometry().bottom(), gridBounds.bottom());
    EXPECT_EQ(grid->currentRow(), 999); // the newest row is still on screen

    // A larger limit lets logging resume and takes the line away; a clearing does too.
    w.findChild<QAction*>(QStringLiteral("N50001"))->trigger();
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(grid->geometry(), gridBounds);
    w.findChild<QAction*>(QStringLiteral("N10001"))->trigger();
    EXPECT_TRUE(line->isVisible());
    withMessageBoxes(QMessageBox::Yes, [&] { w.RecordNewClick(); });
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(grid->geometry(), gridBounds);
}

TEST(Window, PortHeldByAnotherProgramIsSaidToBeInUse)
{
    Pty pty;
    QProcess other;
    other.start(QStringLiteral(QX740_CLI), {QStringLiteral("--port"), pty.path()});
    // The tool prints its header once the port is open.
    ASSERT_TRUE(other.waitForReadyRead(10000)) << other.readAllStandardError().constData();

    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    const QStringList messages =
        withMessageBoxes(QMessageBox::Ok, [&] { connectTo(w, pty.path()); });
    other.terminate();
    other.waitForFinished(5000);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains(QStringLiteral("in use by another program")))
        << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(pty.path()));
    EXPECT_FALSE(messages[0].contains(QStringLiteral("ermission"))) << messages[0].toStdString();
    EXPECT_FALSE(w.isConnected());
}

TEST(Window, LinkPictureGoesDarkWhenThePortIsLostOrClosed)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    auto* lit = w.findChild<QWidget*>(QStringLiteral("Image1"));
    auto* dark = w.findChild<QWidget*>(QStringLiteral("Image2"));
    const QByteArray frame = readingFrame(" 123", 2, "25");
    for (const bool lose : {true, false}) {
        SCOPED_TRACE(lose ? "lost" : "closed");
        auto pty = std::make_unique<Pty>();
        connectTo(w, pty->path());
        ASSERT_TRUE(w.isConnected());
        pty->write(frame); // one frame (an odd number) lights the picture
        ASSERT_TRUE(QTest::qWaitFor([&] { return lit->isVisible(); }, 3000));
        EXPECT_FALSE(dark->isVisible());
        withMessageBoxes(QMessageBox::Ok, [&] {
            if (lose) {
                pty.reset();
                EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isConnected(); }, 3000));
            } else {
                w.findChild<QAction*>(QStringLiteral("STOP1"))->trigger();
            }
            QTest::qWait(50);
        });
        EXPECT_FALSE(lit->isVisible());
        EXPECT_TRUE(dark->isVisible());
        EXPECT_TRUE(w.session().panel().isShown(El::CONokN));
        EXPECT_FALSE(w.session().panel().isShown(El::CONok));
    }
}

TEST(Window, PlacementKeepsTitleAndMenuOnTheScreen)
{
    const struct
    {
        QRect available;
        QSize window;
        QPoint expected;
    } rows[] = {
        {{0, 0, 1920, 1080}, {764, 600}, {578, 240}},       // fits: centred
        {{0, 0, 640, 512}, {764, 600}, {0, 0}},             // 1280 x 1024 at scale 2: top left
        {{0, 32, 1280, 600}, {764, 700}, {258, 32}},        // too tall: under the top panel
        {{100, 0, 700, 1000}, {764, 600}, {100, 200}},      // too wide only: left edge
        {{-1280, 0, 1280, 1024}, {764, 600}, {-1022, 212}}, // a screen left of the first
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.available.width());
        EXPECT_EQ(windowPlacement(r.available, r.window), r.expected);
    }

    // The window itself, on the screen it is given.
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(w.pos(), windowPlacement(available, w.frameGeometry().size()));
    EXPECT_GE(w.pos().x(), available.left());
    EXPECT_GE(w.pos().y(), available.top());
}
