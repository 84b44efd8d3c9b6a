// The window's USB side over a scripted HID bus: "USB Connect" and its toggle group, the
// notices, the "USB devices..." dialog, and the same result as qx740-cli --replay-usb.
#include "LogGrid.h"
#include "TFCOMM.h"
#include "UsbDevicesDialog.h"
#include "UsbReports.h"
#include "WindowTesting.h"
#include "link/ScriptedHidBus.h"
#include "link/UsbLink.h"
#include "shell/Texts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace qx740;
using namespace qx740::test;

namespace {

// A window over a scripted bus that the test keeps a handle on.
struct UsbWindow
{
    UsbWindow()
    {
        auto owned = std::make_unique<ScriptedHidBus>();
        bus = owned.get();
        bus->addPresent(mouseInfo());
        bus->addPresent(cableInfo());
        window = std::make_unique<TFCOMM>(ModelFlags::thisBuild(), QStringLiteral("."), nullptr,
                                          std::move(owned));
    }
    QPushButton* button(const char* name) const
    {
        return window->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    void send(const QList<QByteArray>& reports) const
    {
        for (const QByteArray& r : reports)
            bus->sendReport(cableInfo().path, r);
    }

    ScriptedHidBus* bus = nullptr;
    std::unique_ptr<TFCOMM> window;
};

// Answers every message box that opens while it lives and keeps their texts. A timer does
// it, because a box runs its own event loop.
struct MessageWatcher
{
    MessageWatcher()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                texts << box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer.start(10);
    }
    // The text of the first box, once one has opened (empty after the time-out).
    QString first(int timeoutMs = 3000)
    {
        [[maybe_unused]] const bool opened =
            QTest::qWaitFor([this] { return !texts.isEmpty(); }, timeoutMs);
        return texts.value(0);
    }
    QStringList texts;
    QTimer timer;
};

QByteArray reportLines(const QList<QByteArray>& reports)
{
    QByteArray text;
    for (const QByteArray& r : reports)
        text += r.toHex(' ').toUpper() + '\n';
    return text;
}

// A scripted bus that counts how often the device list is made.
struct CountingBus : ScriptedHidBus
{
    std::vector<std::unique_ptr<HidDevice>> enumerate() override
    {
        ++enumerations;
        return ScriptedHidBus::enumerate();
    }
    int enumerations = 0;
};

} // namespace

// Listing the HID devices walks the machine's udev database, and the first frame shows nothing
// of the list: the window lists them right after that frame, and at once when the user needs
// the cable before then, configuring it once.
TEST(UsbWindow, DevicesAreListedAfterTheFirstFrameOrWhenFirstNeeded)
{
    auto makeBus = [](CountingBus*& bus) {
        auto owned = std::make_unique<CountingBus>();
        owned->addPresent(cableInfo());
        bus = owned.get();
        return owned;
    };
    {
        CountingBus* bus = nullptr;
        TFCOMM window(ModelFlags::thisBuild(), QStringLiteral("."), nullptr, makeBus(bus));
        EXPECT_EQ(bus->enumerations, 0);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(QTest::qWaitFor([bus] { return bus->enumerations == 1; }, 3000));
        QTest::qWait(20);
        EXPECT_EQ(bus->enumerations, 1);
    }
    {
        CountingBus* bus = nullptr;
        TFCOMM window(ModelFlags::thisBuild(), QStringLiteral("."), nullptr, makeBus(bus));
        auto* usbCon = window.findChild<QPushButton*>(QStringLiteral("USBCon"));
        usbCon->click(); // before any frame
        EXPECT_TRUE(usbCon->isChecked());
        EXPECT_TRUE(bus->isAttached(cableInfo().path));
        EXPECT_EQ(bus->featureReports(cableInfo().path).size(), 1);
        EXPECT_EQ(window.usbLink().history().size(), 1);
    }
}

TEST(UsbWindow, UsbConnectJoinsTheToggleGroupAndFeedsTheLog)
{
    UsbWindow w;
    w.window->show();
    QPushButton* usbCon = w.button("USBCon");
    QPushButton* comCon = w.button("COMCon");
    ASSERT_TRUE(usbCon && comCon);
    EXPECT_TRUE(usbCon->isEnabled());

    comCon->setChecked(true); // as if the serial link were connected through it
    usbCon->click();
    EXPECT_TRUE(usbCon->isChecked());
    EXPECT_FALSE(comCon->isChecked());
    EXPECT_TRUE(w.bus->isAttached(cableInfo().path));

    w.send(reportsOf(usbFrame(0, LcdBits().main("1234").second("  25"))) << kEmptyReport);
    auto* grid = w.window->findChild<LogGrid*>(QStringLiteral("DBGrid1"));
    ASSERT_EQ(grid->rowCount(), 1);
    EXPECT_EQ(grid->cellText(0, 2), QStringLiteral("1234"));
    if (const QByteArray dir = qgetenv("QX740_SHOTS"); !dir.isEmpty())
        w.window->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/issue9-window.png"));

    comCon->setChecked(true); // pressing the other releases this one; its handler does not run
    EXPECT_FALSE(usbCon->isChecked());
    EXPECT_TRUE(w.bus->isAttached(cableInfo().path));
    comCon->setChecked(false);

    // Pulled out while connected: released, and the user is told.
    usbCon->click();
    ASSERT_TRUE(usbCon->isChecked());
    MessageWatcher messages;
    w.bus->unplug(cableInfo().path);
    EXPECT_EQ(messages.first(), QString::fromLatin1(texts::kUsbCableRemoved));
    EXPECT_FALSE(usbCon->isChecked());
    EXPECT_EQ(grid->rowCount(), 1); // the reading logged before stays
}

TEST(UsbWindow, UsbConnectAndTheSerialSideStandAsideForEachOther)
{
    UsbWindow w;
    w.window->show();
    QPushButton* usbCon = w.button("USBCon");
    auto* start = w.window->findChild<QAction*>(QStringLiteral("START1"));
    // The demo (a serial meter) runs: the cable cannot be connected beside it.
    w.window->DemoMeterClick();
    EXPECT_FALSE(usbCon->isEnabled());
    w.window->BtDiscon1Click();
    EXPECT_TRUE(usbCon->isEnabled());
    EXPECT_TRUE(start->isEnabled());
    // The cable connected: START waits until it is released.
    usbCon->click();
    ASSERT_TRUE(usbCon->isChecked());
    EXPECT_FALSE(start->isEnabled());
    usbCon->click();
    EXPECT_TRUE(start->isEnabled());
}

TEST(UsbWindow, LongSilenceReleasesUsbConnectWithTheMessage)
{
    UsbWindow w;
    w.window->show();
    w.button("USBCon")->click();
    w.send(reportsOf(usbFrame(0, LcdBits().main("1234").second("  25"))) << kEmptyReport);
    MessageWatcher messages;
    for (int i = 0; i < 1000; ++i)
        w.send({kEmptyReport});
    // The watchdog acts on its third tick after the last frame.
    EXPECT_EQ(messages.first(), QString::fromLatin1(texts::kUsbSilence));
    EXPECT_FALSE(w.button("USBCon")->isChecked());
    EXPECT_FALSE(w.bus->isAttached(cableInfo().path));
}

TEST(UsbWindow, DevicesDialogShowsTheListTheCableAndTheEvents)
{
    UsbWindow w;
    w.window->show();
    // Plug events are logged from the moment the devices are listed, just after the first frame.
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.bus->checkedOut() > 0; }, 3000));
    w.bus->plug(
        {QString(), QStringLiteral("K-0042"), 0x0A1B, 0x00C3, QStringLiteral("/dev/hidraw5")});
    w.button("USBCon")->click();
    w.window->findChild<QAction*>(QStringLiteral("UsbDevices"))->trigger();
    auto* dialog = w.window->findChild<UsbDevicesDialog*>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));

    auto* devices = dialog->findChild<QTreeWidget*>(QStringLiteral("DevListBox"));
    ASSERT_EQ(devices->topLevelItemCount(), 3);
    EXPECT_EQ(devices->topLevelItem(0)->text(0), QStringLiteral("Optical Mouse"));
    EXPECT_EQ(devices->topLevelItem(1)->text(0), QStringLiteral("USB to Serial"));
    EXPECT_TRUE(devices->topLevelItem(1)->font(0).bold()); // the cable
    EXPECT_EQ(devices->topLevelItem(2)->text(0),
              QStringLiteral("Device VID=0A1B PID=00C3 (Serial=K-0042)"));
    EXPECT_EQ(devices->topLevelItem(1)->text(1), QStringLiteral("1234:5678"));
    EXPECT_TRUE(dialog->findChild<QLabel*>(QStringLiteral("CableStatus"))
                    ->text()
                    .contains(cableInfo().path));

    auto* history = dialog->findChild<QListWidget*>(QStringLiteral("HistoryListBox"));
    ASSERT_EQ(history->count(), 2);
    EXPECT_EQ(history->item(0)->text(),
              QStringLiteral("Arrival of Device VID=0A1B PID=00C3 (Serial=K-0042)"));
    EXPECT_EQ(history->item(1)->text(), QStringLiteral("80 25 00 00 03 00 00 00 00 "));
    EXPECT_EQ(history->currentRow(), 1);

    if (const QByteArray dir = qgetenv("QX740_SHOTS"); !dir.isEmpty())
        dialog->grab().save(QString::fromLocal8Bit(dir) +
                            QStringLiteral("/issue9-usb-devices.png"));

    dialog->findChild<QPushButton*>(QStringLiteral("ClearBtn"))->click();
    EXPECT_EQ(history->count(), 0);
    w.bus->unplug(QStringLiteral("/dev/hidraw5")); // the list follows while open
    EXPECT_EQ(devices->topLevelItemCount(), 2);
}

TEST(UsbWindow, WindowAndCliAgreeOnTheSameReports)
{
    // Frames of every family, split over reports in uneven ways, with a frame that is not
    // decoded (first byte 0x31) and one of an unknown type among them.
    QByteArray payload;
    const char* const mains[] = {" 123", "1234", " 0L ", "  45", "9999", " 123"};
    for (int i = 0; i < 6; ++i) {
        LcdBits bits = LcdBits().main(mains[i]).second(i < 3 ? "  25" : "  38");
        if (i % 3 == 1)
            bits.set(kMainField[1] + 3);
        payload += usbFrame(i == 4 ? 0xF : i % 2, bits);
        if (i == 2)
            payload += bytes({0x31, 0x30, 0x0D, 0x0A}) + usbFrame(2, bits);
    }
    QList<QByteArray> reports;
    for (qsizetype i = 0, k = 0; i < payload.size(); ++k) {
        const int chunk = 1 + int(k % 7);
        reports << report(payload.mid(i, chunk));
        i += chunk;
        if (k % 5 == 4)
            reports << kEmptyReport;
    }
    for (int i = 0; i < 12; ++i)
        reports << kEmptyReport;

    UsbWindow w;
    w.window->findChild<QCheckBox*>(QStringLiteral("RepeatSet"))->setChecked(false);
    w.window->findChild<QLineEdit*>(QStringLiteral("T1HI"))->setText(QStringLiteral("50"));
    w.button("USBCon")->click();
    w.send(reports);

    QTemporaryFile capture;
    ASSERT_TRUE(capture.open());
    capture.write(reportLines(reports));
    capture.flush();
    QProcess cli;
    cli.start(QStringLiteral(QX740_CLI),
              {QStringLiteral("--replay-usb"), capture.fileName(), QStringLiteral("--no-repeat"),
               QStringLiteral("--high"), QStringLiteral("50")});
    ASSERT_TRUE(cli.waitForFinished(30000));
    ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().constData();
    QList<QByteArray> rows = cli.readAllStandardOutput().split('\n');
    rows.removeFirst(); // header
    rows.removeAll(QByteArray());
    ASSERT_GE(rows.size(), 4);

    auto* grid = w.window->findChild<LogGrid*>(QStringLiteral("DBGrid1"));
    expectGridShowsCliRows(*grid, rows);
    EXPECT_EQ(w.window->findChild<QWidget*>(QStringLiteral("judge"))->property("text"),
              QStringLiteral("Fail"));
}
