// The window as a user meets it: what the keyboard reaches, what the menus offer, the
// questions' defaults, and what the window says when logging or the port stops.
#include "Frames.h"
#include "LcdPanelWidget.h"
#include "LinkPicture.h"
#include "LogGrid.h"
#include "MeterFrames.h"
#include "TFCOMM.h"
#include "WindowPlacement.h"
#include "WindowTesting.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

using namespace qx740;
using namespace qx740::test;

namespace {

// The elements that lie beyond the client area.
const char* const kHiddenElements[] = {
    "BtCOM1", "BtCOM2", "BtCOM3", "BtCOM4", "BTCon",   "BtDiscon", "COMCon", "BtExit",
    "CONok",  "CONokN", "Setmax", "SetMin", "SetMaxB", "SetMinB",  "KD",     "oltext",
};

} // namespace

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
            // An item goes without a mnemonic only when every character of it is taken (the
            // record limits "50000" and "100000" after "1000", "5000" and "10000").
            if (mnemonicOf(a).isNull()) {
                for (QChar c : plain(a))
                    EXPECT_TRUE(!c.isLetterOrNumber() || letters.contains(c.toLower()));
            }
            if (captions.count(name)) {
                EXPECT_EQ(plain(a), captions[name]);
            }
            // No two items of a menu answer to the same key.
            if (!mnemonicOf(a).isNull()) {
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
    // A half-typed limit stays as it is while the keyboard visits the menu bar.
    auto* high = w.findChild<QLineEdit*>(QStringLiteral("T1HI"));
    high->setFocus();
    high->selectAll();
    QTest::keyClicks(high, QStringLiteral("-"));
    QTest::keyClick(high, Qt::Key_Alt, Qt::AltModifier);
    EXPECT_EQ(bar->activeAction(), bar->actions().first());
    EXPECT_EQ(high->text(), QStringLiteral("-"));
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
    EXPECT_EQ(asked, QStringList{QStringLiteral("Clear the recorded data?")});
    w.activateWindow(); // back from the question
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    asked = withMessageBoxes(QMessageBox::No,
                             [&] { QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier); });
    EXPECT_EQ(asked, QStringList{QStringLiteral("Exit the program?")});
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.session().log().size(), 1);

    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("Save1"))->shortcut(),
              QKeySequence(QKeySequence::Save));
    // Open and Print are in the Record menu too, not only toolbar pictures.
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("Open1"))->shortcut(),
              QKeySequence(QKeySequence::Open));
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("Print1"))->shortcut(),
              QKeySequence(QKeySequence::Print));
}

TEST(Window, QuitAndClearQuestionsCountTheRowsInNoFile)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    for (const char* v : {" 123", " 124", " 125"})
        w.session().H415RData(readingFrame(v, 2, "25").constData(), 14);
    QString detail;
    answeringMessageBoxes(
        [&](QMessageBox* box) {
            detail = box->informativeText();
            box->button(QMessageBox::No)->click();
        },
        [&] { w.RecordNewClick(); });
    EXPECT_EQ(detail, QStringLiteral("3 logged rows have not been saved to a file."));
    QTemporaryDir dir;
    answeringMessageBoxes([](QMessageBox* box) { box->buttons().constFirst()->click(); },
                          [&] { w.exportLog(dir.filePath(QStringLiteral("log.xls"))); });
    answeringMessageBoxes(
        [&](QMessageBox* box) {
            detail = box->informativeText();
            box->button(QMessageBox::No)->click();
        },
        [&] { w.BitBtn1Click(); });
    EXPECT_EQ(detail, QString()); // all saved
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

TEST(Window, EscapeFromAMenuGivesTheKeyboardBack)
{
    // Focus returning from a closed popup needs a real window system: the offscreen platform
    // never hands activation back. The suite runs this case under Xvfb as well.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server (runs in window_test_x11)";
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    activate(w);
    QMenuBar* bar = w.menuBar();
    auto* high = w.findChild<QLineEdit*>(QStringLiteral("T1HI"));
    for (Qt::Key open : {Qt::Key_C, Qt::Key_R}) {
        high->setFocus();
        high->setText(QStringLiteral("4"));
        high->end(false);
        QTest::keyClick(&w, open, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        // Typing goes on where it was, without a second Escape.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == high; }, 2000));
        EXPECT_EQ(bar->activeAction(), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
        EXPECT_EQ(high->text(), QStringLiteral("45"));
    }
}

TEST(Window, GridNoticeSaysWhyRowsStopped)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    auto* line = w.findChild<QLabel*>(QStringLiteral("GridNotice"));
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

TEST(Window, GridNoticeSaysWhenBytesArriveButNoMeterFrames)
{
    Pty pty;
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    auto* line = w.findChild<QLabel*>(QStringLiteral("GridNotice"));
    auto* grid = w.findChild<LogGrid*>(QStringLiteral("DBGrid1"));
    const QRect gridBounds = grid->geometry();
    connectTo(w, pty.path());
    ASSERT_TRUE(w.isConnected());

    // Frames of another meter model: the bytes come, no frame is made. The watchdog's ticks
    // are given here rather than waited for.
    const QByteArray noise = bytes411("30" + std::string(24, '1')).repeated(4);
    for (int tick = 0; tick < 2 * MeterSession::kNoFramesTicks && !line->isVisible(); ++tick) {
        if (tick % 5 == 0) {
            pty.write(noise);
            QTest::qWait(20); // read off the port
        }
        w.session().ConTimerTimer();
    }
    ASSERT_TRUE(line->isVisible());
    EXPECT_TRUE(line->text().startsWith(QStringLiteral("Bytes arrive, but no meter frames")));
    EXPECT_TRUE(line->text().contains(QStringLiteral("port speed")));
    // The whole notice shows, the grid gives it the room.
    EXPECT_GE(line->height(), line->heightForWidth(line->width()));
    EXPECT_EQ(grid->geometry().top(), line->geometry().bottom() + 1);
    EXPECT_EQ(grid->geometry().bottom(), gridBounds.bottom());

    // Frames of the right model end it (the first after the noise only resynchronises).
    pty.write(readingFrame(" 123", 2, "25").repeated(2));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !line->isVisible(); }, 5000));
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
    // One picture shows both phases: lit (Image1) and dark (Image2).
    auto* picture = w.findChild<LinkPicture*>(QStringLiteral("Image1"));
    ASSERT_NE(picture, nullptr);
    const QByteArray frame = readingFrame(" 123", 2, "25");
    for (const bool lose : {true, false}) {
        SCOPED_TRACE(lose ? "lost" : "closed");
        auto pty = std::make_unique<Pty>();
        connectTo(w, pty->path());
        ASSERT_TRUE(w.isConnected());
        pty->write(frame); // one frame (an odd number) lights the picture
        ASSERT_TRUE(QTest::qWaitFor([&] { return picture->isLit(); }, 3000));
        EXPECT_TRUE(picture->isVisible());
        withMessageBoxes(QMessageBox::Ok, [&] {
            if (lose) {
                pty.reset();
                EXPECT_TRUE(QTest::qWaitFor([&] { return !w.isConnected(); }, 3000));
            } else {
                w.findChild<QAction*>(QStringLiteral("STOP1"))->trigger();
            }
            QTest::qWait(50);
        });
        EXPECT_FALSE(picture->isLit());
        EXPECT_TRUE(picture->isVisible());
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

    // The window itself, on the screen it is given. On Wayland the compositor places it: the
    // window asks for no position (Qt would only remember one), and it still comes up.
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        EXPECT_FALSE(w.testAttribute(Qt::WA_Moved)) << w.pos().x() << "," << w.pos().y();
        w.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
        return;
    }
    EXPECT_TRUE(w.testAttribute(Qt::WA_Moved));
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(w.pos(), windowPlacement(available, w.frameGeometry().size()));
    EXPECT_GE(w.pos().x(), available.left());
    EXPECT_GE(w.pos().y(), available.top());
}

// A 1280 x 1024 screen at scale 2 leaves 640 x 512 for a window that needs more: it must sit
// at the top left, title bar and menu bar on the screen. The test runs itself again on such a
// screen (the offscreen platform reads the screen from a file).
TEST(Window, TooLargeForAScaledScreenItSitsAtTheTopLeft)
{
    if (qEnvironmentVariableIsSet("QX740_SMALL_SCREEN")) {
        const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
        ASSERT_EQ(available.size(), QSize(640, 512));
        TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
        w.show();
        ASSERT_GT(w.frameGeometry().height(), available.height());
        EXPECT_EQ(w.frameGeometry().topLeft(), available.topLeft());
        EXPECT_TRUE(available.contains(w.menuBar()->mapToGlobal(QPoint(0, 0))));
        return;
    }
    QTemporaryFile screens;
    ASSERT_TRUE(screens.open());
    screens.write(R"({"screens": [{"name": "small", "x": 0, "y": 0, "width": 1280,
                     "height": 1024, "logicalDpi": 96, "dpr": 1}]})");
    screens.flush();
    QProcess self;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"),
               QStringLiteral("offscreen:configfile=") + screens.fileName());
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    env.insert(QStringLiteral("QX740_SMALL_SCREEN"), QStringLiteral("1"));
    self.setProcessEnvironment(env);
    self.start(
        QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=Window.TooLargeForAScaledScreenItSitsAtTheTopLeft")});
    ASSERT_TRUE(self.waitForFinished(60000));
    const QByteArray out = self.readAllStandardOutput() + self.readAllStandardError();
    EXPECT_EQ(self.exitCode(), 0) << out.constData();
    EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.constData();
}

TEST(Window, ToolButtonsShowTheirPicturesAtEveryScaleAndGreyWhenDisabled)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    const char* const names[] = {"RecordNew", "OpenDataFiles", "saveas", "BtPrint", "BtSave",
                                 "BtFirst",   "BTPrevious",    "BtNext", "BTlast"};
    std::vector<QImage> seen;
    for (const char* name : names) {
        SCOPED_TRACE(name);
        auto* button = w.findChild<QToolButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr);
        const QIcon icon = button->icon();
        ASSERT_FALSE(icon.isNull());
        for (qreal ratio : {1.0, 2.0}) {
            const QImage image = icon.pixmap(QSize(16, 16), ratio).toImage();
            EXPECT_EQ(image.size(), QSize(16, 16) * ratio);
            int inked = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    inked += qAlpha(image.pixel(x, y)) > 128;
            // Something to see, and not a filled square.
            EXPECT_GT(inked, image.width() * image.height() / 10);
            EXPECT_LT(inked, image.width() * image.height() * 9 / 10);
        }
        const QImage normal = icon.pixmap(QSize(16, 16)).toImage();
        EXPECT_NE(icon.pixmap(QSize(16, 16), QIcon::Disabled).toImage(), normal);
        seen.push_back(normal);
    }
    // The two save buttons share a picture; every other picture is its own.
    for (std::size_t i = 0; i < seen.size(); ++i)
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            if (std::string_view(names[i]) != "saveas" || std::string_view(names[j]) != "BtSave") {
                EXPECT_NE(seen[i], seen[j]) << names[i] << " and " << names[j];
            }
        }
}

namespace {

// What the settings cover, as the window's controls and the session hold it.
struct Chosen
{
    int com;
    QString device, high, low;
    int maxRecords;
    bool repeat, interval;
    QString seconds;
    int pageSize;
    bool fill;
    bool operator==(const Chosen&) const = default;
};

Chosen chosen(TFCOMM& w)
{
    auto& p = w.session().policy();
    return {w.portChoice().comNumber(),
            w.portChoice().explicitDevice(),
            w.findChild<QLineEdit*>(QStringLiteral("T1HI"))->text(),
            w.findChild<QLineEdit*>(QStringLiteral("T1LO"))->text(),
            p.maxRecords(),
            p.repeat(),
            p.intervalEnabled(),
            p.intervalText(),
            w.session().chartControl().PageSize(),
            w.session().fill()};
}

} // namespace

TEST(Window, SettingsComeBackInTheNextRunAndNoneLeaveTheStartUpState)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("qx740.conf"));
    const Chosen startUp = chosen(*std::make_unique<TFCOMM>(ModelFlags::thisBuild(), "."));

    // No settings, and settings that are not valid any more: the start-up state, no message.
    {
        QSettings bad(file, QSettings::IniFormat);
        for (const char* key : {"limits/T1HI", "record/limit", "record/intervalSeconds",
                                "chart/pageSize", "port/com"})
            bad.setValue(QLatin1String(key), QStringLiteral("x1"));
    }
    for (const QString& f : {dir.filePath(QStringLiteral("none.conf")), file}) {
        TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
        QSettings s(f, QSettings::IniFormat);
        EXPECT_TRUE(withMessageBoxes(QMessageBox::Ok, [&] { w.restoreSettings(s); }).isEmpty());
        EXPECT_TRUE(chosen(w) == startUp) << f.toStdString();
    }

    // Chosen in a comma locale, brought back in a point locale.
    Chosen set;
    {
        TFCOMM w(ModelFlags::thisBuild(), QStringLiteral(","));
        w.portChoice().setExplicitDevice(QStringLiteral("/dev/ttyUSB3"));
        w.findChild<QLineEdit*>(QStringLiteral("T1HI"))->setText(QStringLiteral("4,5"));
        w.findChild<QLineEdit*>(QStringLiteral("T1LO"))->setText(QStringLiteral("-2,25"));
        w.findChild<QAction*>(QStringLiteral("N50001"))->trigger();
        w.findChild<QCheckBox*>(QStringLiteral("RepeatSet"))->setChecked(false);
        w.findChild<QLineEdit*>(QStringLiteral("RecordSITime"))->setText(QStringLiteral("7"));
        w.findChild<QCheckBox*>(QStringLiteral("RecordSI"))->setChecked(true);
        w.findChild<QLineEdit*>(QStringLiteral("Maxrecord"))->setText(QStringLiteral("250"));
        w.FillClick();
        set = chosen(w);
        QSettings s(file, QSettings::IniFormat);
        s.clear();
        w.saveSettings(s);
    }
    EXPECT_FALSE(set == startUp);
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    QSettings s(file, QSettings::IniFormat);
    w.restoreSettings(s);
    set.high = QStringLiteral("4.5");
    set.low = QStringLiteral("-2.25");
    EXPECT_TRUE(chosen(w) == set);
    EXPECT_EQ(w.session().limits().limitValue(LimitEdits::Which::High), 4.5);
    EXPECT_TRUE(w.findChild<QAction*>(QStringLiteral("N50001"))->isChecked());
    EXPECT_FALSE(w.findChild<QCheckBox*>(QStringLiteral("BtFill"))->isChecked());
}

TEST(Window, ScreenReadersGetNamesRolesAndTheReading)
{
    TFCOMM w(ModelFlags::thisBuild(), QStringLiteral("."));
    w.show();
    const struct
    {
        const char* object;
        const char* name; // nullptr: any non-empty name
        QAccessible::Role role;
    } controls[] = {
        {"T1HI", "Set High Limit", QAccessible::EditableText},
        {"T1LO", "Set Low Limit", QAccessible::EditableText},
        {"T1VALUE", "Measure Value", QAccessible::EditableText},
        {"USBCon", "USB Connect", QAccessible::CheckBox}, // a toggle
        {"BitBtn1", "Quit", QAccessible::Button},
        {"RepeatSet", "Repeat", QAccessible::CheckBox},
        {"BtFill", "Fill", QAccessible::CheckBox},
        {"BtFirst", "First", QAccessible::Button},
        {"BtNext", "Next", QAccessible::Button},
        {"OpenDataFiles", nullptr, QAccessible::Button},
        {"saveas", nullptr, QAccessible::Button},
        {"BtPrint", nullptr, QAccessible::Button},
        {"RecordNew", nullptr, QAccessible::Button},
        {"Maxrecord", "Points per page", QAccessible::EditableText},
        {"RecordSITime", "Sampling interval in seconds", QAccessible::EditableText},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.object);
        auto* widget = w.findChild<QWidget*>(QString::fromLatin1(c.object));
        ASSERT_NE(widget, nullptr);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
        ASSERT_NE(a, nullptr);
        if (c.name)
            EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(c.name));
        else
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty());
        EXPECT_EQ(a->role(), c.role);
    }
    // The grid is a table whose columns are named as on screen.
    auto* table = w.findChild<LogGrid*>(QStringLiteral("DBGrid1"))->view();
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(table);
    EXPECT_EQ(grid->role(), QAccessible::Table);
    EXPECT_EQ(grid->text(QAccessible::Name), QStringLiteral("Logged readings"));
    QAccessibleTableInterface* cells = grid->tableInterface();
    ASSERT_NE(cells, nullptr);
    QStringList columns;
    for (int c = 0; c < cells->columnCount(); ++c)
        columns << cells->columnDescription(c);
    EXPECT_EQ(columns.join(QLatin1Char(' ')), QStringLiteral("No time Value Unit Value2 Unit2"));

    // After a frame the LCD panel reads as the reading in words, the verdict as its word.
    auto* judge = w.findChild<QLabel*>(QStringLiteral("judge"));
    const QByteArray frame = readingFrame(" 123", 2, "25");
    w.session().H415RData(frame.constData(), frame.size());
    QAccessibleInterface* lcd =
        QAccessible::queryAccessibleInterface(w.findChild<LcdPanelWidget*>());
    ASSERT_NE(lcd, nullptr);
    // This test frame lights every symbol after its digits: X100 and °F are the units read.
    EXPECT_EQ(lcd->text(QAccessible::Name).toStdString(),
              "Main reading 1.23 x100, secondary -..25 °F");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(judge)->text(QAccessible::Name),
              QStringLiteral("Pass"));
}
