// The USB cable link: report reassembly and dispatch, the device list, the toggle group, the
// watchdog release, and plugging and unplugging, all over a scripted HID bus.
#include "UsbReports.h"
#include "link/ScriptedHidBus.h"
#include "link/UsbLink.h"
#include "session/UsbReportReplay.h"
#include "shell/Texts.h"

#include <gtest/gtest.h>

using namespace qx740;
using namespace qx740::test;

namespace {

// Fixture that feeds raw HID reports straight into one session's HidDeviceData, while DecoderCalls
// records which decoder each taken frame reached and the hex text it was given. The clock is
// declared first so it already exists when the session is built from it.
class Reassembly : public ::testing::Test
{
protected:
    void send(const QByteArray& r)
    {
        // The report goes in as unsigned bytes with its full length. Its first byte is the count
        // byte, and only the low four bits of that byte count the payload bytes after it.
        session.HidDeviceData(reinterpret_cast<const unsigned char*>(r.constData()), r.size());
    }
    // Order matters: the assembler joins payload bytes in arrival order and takes a frame only
    // when an empty report arrives.
    void send(const QList<QByteArray>& rs)
    {
        for (const QByteArray& r : rs)
            send(r);
    }

    ManualClock clock;
    MeterSession session{ModelFlags::thisBuild(), QStringLiteral("."), clock};
    // Declared after the session it observes, since members are built in declaration order.
    DecoderCalls calls{session};
};

// A frame split over two reports is held whole, CR LF included, until an empty report takes it.
// UsbHex keeps two hex digits per byte.
TEST_F(Reassembly, PayloadSplitOverReportsIsTakenAtTheNextEmptyReport)
{
    send(report(bytes({0x30, 0x33})));
    send(report(bytes({0x31, 0x32, 0x0D, 0x0A})));
    EXPECT_EQ(calls.size(), 0u); // a frame is never taken when its CR LF arrives
    EXPECT_EQ(session.usb().UsbHex(), "303331320D0A");
    EXPECT_TRUE(session.usb().UsbFrameOpen());

    send(kEmptyReport);
    ASSERT_EQ(calls.decoders, std::vector<Decoder>{Decoder::D452});
    // The decoder gets the low hex digit of each byte: 30→0, 33→3, 31→1, 32→2, 0D→D, 0A→A. The
    // type digit 3 chose the 452 decoder.
    EXPECT_EQ(calls.frames[0], "0312DA");
    EXPECT_EQ(session.usb().UsbHex(), "");
    EXPECT_FALSE(session.usb().UsbFrameOpen());
    // Once the decoder has run, lcdHex is cleared again.
    EXPECT_TRUE(session.lcdHex().empty());
}

// The whole payload goes out in five-byte reports, none of them empty, so nothing can be decoded
// before the empty reports below.
TEST_F(Reassembly, FrameTypeChoosesTheDecoderAndEachEmptyReportTakesOneFrame)
{
    const LcdBits display = LcdBits().main(" 123").second("  25");
    QByteArray payload;
    // These types reach their decoders as follows: 0 and 1 go to 415, 3 to 452 and 0xF to 411.
    // Types 2 and 0xC reach no decoder, but each still uses up one empty report.
    for (int type : {0, 1, 3, 0xF, 2, 0xC})
        payload += usbFrame(type, display);
    // A frame that does not start with 0x30 is dropped up to its CR LF.
    payload += bytes({0x31, 0x30, 0x0D, 0x0A});
    payload += usbFrame(1, display);
    send(reportsOf(payload, 5));
    EXPECT_EQ(calls.size(), 0u);

    std::vector<std::size_t> callsAfterEachEmpty;
    for (int i = 0; i < 9; ++i) {
        send(kEmptyReport);
        callsAfterEachEmpty.push_back(calls.size());
        EXPECT_TRUE(session.lcdHex().empty());
    }
    // Empty reports 1 to 4 take the frames of types 0, 1, 3 and F. Reports 5 and 6 take types 2
    // and C without a call. Report 7 drops the frame that starts with 0x31. Report 8 decodes the
    // last type 1 frame, and report 9 finds nothing left.
    EXPECT_EQ(callsAfterEachEmpty, (std::vector<std::size_t>{1, 2, 3, 4, 4, 4, 4, 5, 5}));
    EXPECT_EQ(calls.decoders, (std::vector<Decoder>{Decoder::D415, Decoder::D415, Decoder::D452,
                                                    Decoder::D411, Decoder::D415}));
    // LcdHex holds one digit per byte, CR and LF included.
    EXPECT_EQ(calls.frames[0].size(), 34u);
    // The frame opens with "00", from 0x30 and type 0, and its 34 digits are 32 display bytes plus
    // CR LF.
    EXPECT_EQ(calls.frames[0].substr(0, 2), "00");
    EXPECT_EQ(calls.frames[0].substr(32), "DA");
    // The main display " 123" reads as "123", without its leading blank.
    EXPECT_EQ(session.state().ReadingValue, QStringLiteral("123"));
    EXPECT_EQ(session.log().size(), 4); // 415 three times and 411; 452 logs nothing
    EXPECT_FALSE(session.usb().UsbFrameOpen());
}

// Checks which count bytes open a frame and how IdleReportCount moves on payload and on empty
// reports.
TEST_F(Reassembly, CountNibbleAndIdleCounting)
{
    struct Case
    {
        int countByte;
        bool carriesPayload;
    };
    // The low four bits count; 10 to 15 read as an empty report; the high four bits are unused.
    const Case cases[] = {{0x00, false}, {0x01, true}, {0x09, true}, {0x0A, false},
                          {0x0F, false}, {0xF2, true}, {0x50, false}};
    // Each case gets a fresh session, so a frame opened by one case cannot carry into the next.
    // For example, 0xF2 has a low nibble of 2, so two payload bytes open a frame and the count
    // resets.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.countByte);
        MeterSession s(ModelFlags::thisBuild(), QStringLiteral("."), clock);
        // Starting at 5 rather than 0 tells a reset (0) apart from an idle report (6).
        s.IdleReportCount = 5;
        QByteArray r = bytes({c.countByte, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38});
        s.HidDeviceData(reinterpret_cast<const unsigned char*>(r.constData()), r.size());
        EXPECT_EQ(s.usb().UsbFrameOpen(), c.carriesPayload);
        EXPECT_EQ(s.IdleReportCount, c.carriesPayload ? 0 : 6);
    }
    // A count larger than the report holds takes what is there.
    send(bytes({0x09, 0x30, 0x31}));
    // Count 9, but only two bytes follow. Both are taken, and the frame stays open.
    EXPECT_EQ(session.usb().UsbHex(), "3031");

    // Empty reports count only while no frame is open; the first payload restarts the count.
    send(report(bytes({0x0D, 0x0A})));
    send(kEmptyReport); // takes the frame "30310D0A" (type 1): decoded
    EXPECT_EQ(calls.size(), 1u);
    // The empty report that took the frame is not counted, because a frame was still open when it
    // arrived.
    EXPECT_EQ(session.IdleReportCount, 0);
    for (int i = 0; i < 4; ++i)
        send(kEmptyReport);
    // With no frame open, each of the four empty reports counts once.
    EXPECT_EQ(session.IdleReportCount, 4);
    send(report(bytes({0x30})));
    // A single payload byte is enough to restart the count.
    EXPECT_EQ(session.IdleReportCount, 0);
}

// While PrintPreviewActive is set, an empty report still takes a frame off the buffer, but it is
// discarded undecoded and unlogged.
TEST_F(Reassembly, PreviewConsumesFramesWithoutDecodingThem)
{
    const QByteArray frame = usbFrame(0, LcdBits().main(" 123").second("  25"));
    session.PrintPreviewActive = true;
    send(reportsOf(frame + frame));
    send(kEmptyReport);
    EXPECT_EQ(calls.size(), 0u);
    // Nothing reached a decoder, so lcdHex never filled.
    EXPECT_TRUE(session.lcdHex().empty());
    session.PrintPreviewActive = false;
    send(kEmptyReport); // the second frame, after the preview closed
    EXPECT_EQ(calls.size(), 1u);
    // The log holds only the frame decoded after the preview closed.
    EXPECT_EQ(session.log().size(), 1);
}

// Sends about a megabyte of payload in seven-byte reports, with no empty report, to check the open
// frame's text stays bounded.
TEST_F(Reassembly, EndlessPayloadWithoutCrLfStaysSmallAndItsFrameStillDecodes)
{
    const QByteArray frame = usbFrame(0, LcdBits().main("4567").second("  25"));
    // The frame's head, then a megabyte without CR LF (its texts hold no "0D0A"), then the
    // frame's CR LF, a byte 0xD0 and 0xA3 (whose texts "D0A3" joined to a "0" would end a
    // frame), and a normal frame.
    QByteArray stream = frame.left(32) + QByteArray(1 << 20, char(0x55)) + bytes({0x0D, 0x0A});
    stream += bytes({0x30, 0x30, 0xD0, 0xA3});
    // Seven bytes per report gives roughly 150,000 reports before the empty one.
    for (qsizetype i = 0; i < stream.size(); i += 7) {
        send(report(stream.mid(i, 7)));
        if (i % 7000 == 0) {
            // Checked every thousandth report. The open text stays within kOpenLimit plus a small
            // margin instead of growing with the megabyte.
            ASSERT_LE(session.usb().UsbHex().size(), UsbReportAssembler::kOpenLimit + 20);
        }
    }
    send(kEmptyReport);
    // The flood and its CR LF make up a single frame, and only one decoder call results.
    ASSERT_EQ(calls.size(), 1u);
    // The head, the low digits of the first 32 bytes: all that any decoder reads.
    std::string head;
    for (char b : frame.left(32))
        head.push_back(hexDigit(unsigned(b)));
    // The flood bytes are absent from the decoded text. Only the 32-byte head survives.
    EXPECT_EQ(calls.frames[0], head);
    EXPECT_EQ(session.state().ReadingValue, QStringLiteral("4567"));
    // "3030D0A3": the "0D0A" across byte boundaries ends the next frame, as the text search says.
    send(kEmptyReport);
    // The search for "0D0A" finds it starting inside 0x30's text and ending inside 0xA3's.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls.frames[1], "000");
    // The frame takes 30 30 D0, whose low digits are "000". The text after the match, "3", stays
    // as the start of the next open frame.
    EXPECT_EQ(session.usb().UsbHex(), "3");
}

// ---- the link over a scripted bus ----

class Link : public ::testing::Test
{
protected:
    // Every information message the link emits is collected in told, so tests can check exactly
    // what the user was told.
    Link()
    {
        QObject::connect(&link, &UsbLink::information, [this](const QString& t) { told << t; });
    }
    // Reports are delivered through the bus to the device at path, as a real cable would deliver
    // them.
    void send(const QString& path, const QList<QByteArray>& rs)
    {
        for (const QByteArray& r : rs)
            bus.sendReport(path, r);
    }
    QStringList listed() const
    {
        QStringList l;
        for (int i = 0; i < link.deviceCount(); ++i)
            l << link.deviceText(i);
        return l;
    }

    // The declaration order here is relied on: clock before session, session before link. The
    // silence connection comes after both, since it joins the session's watchdog signal to the
    // link.
    ManualClock clock;
    MeterSession session{ModelFlags::thisBuild(), QStringLiteral("."), clock};
    DecoderCalls calls{session};
    ScriptedHidBus bus;
    UsbLink link{session, bus};
    QMetaObject::Connection silence =
        QObject::connect(&session, &MeterSession::usbSilence, &link, &UsbLink::usbSilence);
    QStringList told;
    // The default cable path, used by the tests that plug cableInfo() without naming a node.
    const QString cable = cableInfo().path;
    const QByteArray frame = usbFrame(0, LcdBits().main(" 123").second("  25"));
};

// A display name is the product string if there is one, otherwise the VID and PID as four
// upper-case hex digits. A serial number is appended in parentheses when present.
TEST_F(Link, DisplayNamesAndTheCableIsTheLastExactMatch)
{
    struct Case
    {
        HidDeviceInfo info;
        const char* name;
    };
    const Case cases[] = {
        {{QStringLiteral("USB to Serial"), {}, 1, 2, {}}, "USB to Serial"},
        {{{}, {}, 0x0A1B, 0x00C3, {}}, "Device VID=0A1B PID=00C3"},
        {{{}, QStringLiteral("A1"), 0xFFFF, 0x1, {}}, "Device VID=FFFF PID=0001 (Serial=A1)"},
        {{QStringLiteral("USB to Serial"), QStringLiteral("007"), 1, 2, {}},
         "USB to Serial (Serial=007)"},
    };
    // Names come from the static HidDisplayName, so no bus is needed for these cases.
    for (const Case& c : cases)
        EXPECT_EQ(UsbLink::HidDisplayName(c.info), QString::fromLatin1(c.name));

    EXPECT_EQ(link.selectedIndex(), -1);
    bus.addPresent(cableInfo(QStringLiteral("/dev/hidraw1")));
    bus.addPresent(mouseInfo());
    bus.addPresent(cableInfo(QStringLiteral("/dev/hidraw2")));
    bus.addPresent({QStringLiteral("USB to Serial"), QStringLiteral("9"), 1, 2,
                    QStringLiteral("/dev/hidraw4")});
    bus.addPresent({QStringLiteral("USB to Serial2"), {}, 1, 2, QStringLiteral("/dev/hidraw5")});
    link.HidCtlDeviceChange();
    EXPECT_EQ(listed(), (QStringList{"USB to Serial", "Optical Mouse", "USB to Serial",
                                     "USB to Serial (Serial=9)", "USB to Serial2"}));
    // The selection lands on index 2, the later of the two plain cable entries. Neither the entry
    // with a serial nor the one with another name is chosen.
    EXPECT_EQ(link.selectedIndex(), 2);
    // Five device objects are handed out, one per listed device.
    EXPECT_EQ(bus.checkedOut(), 5);
    link.HidCtlDeviceChange(); // the old objects are given back
    // A rescan returns the previous objects before it takes new ones, so the count stays at five
    // rather than ten.
    EXPECT_EQ(bus.checkedOut(), 5);
    EXPECT_TRUE(link.history().isEmpty()); // no arrivals for what was there at start
}

// Setting a button down releases whichever other button was down. The release is emitted before
// the new press.
TEST_F(Link, ToggleGroupKeepsAtMostOneDown)
{
    ToggleGroup g;
    std::vector<std::pair<Toggle, bool>> changes;
    QObject::connect(&g, &ToggleGroup::changed,
                     [&](Toggle t, bool down) { changes.emplace_back(t, down); });
    g.setDown(Toggle::COMCon, true);
    g.setDown(Toggle::USBCon, true);
    EXPECT_FALSE(g.isDown(Toggle::COMCon));
    g.setDown(Toggle::ReadBtn, true);
    EXPECT_FALSE(g.isDown(Toggle::USBCon));
    g.setDown(Toggle::ReadBtn, false); // a second click releases
    // Releasing a button that is already up emits nothing, which is why only one false appears for
    // ReadBtn.
    g.setDown(Toggle::ReadBtn, false);
    EXPECT_EQ(changes, (std::vector<std::pair<Toggle, bool>>{{Toggle::COMCon, true},
                                                             {Toggle::COMCon, false},
                                                             {Toggle::USBCon, true},
                                                             {Toggle::USBCon, false},
                                                             {Toggle::ReadBtn, true},
                                                             {Toggle::ReadBtn, false}}));
}

// Pressing USB connect releases COM connect, sends one feature report to configure the cable,
// attaches the cable, and selects it.
TEST_F(Link, ConnectConfiguresTheCableAttachesAndDisconnectDetaches)
{
    bus.plug(cableInfo());
    EXPECT_EQ(link.history(), QStringList{"Arrival of USB to Serial"});
    link.toggles().setDown(Toggle::COMCon, true);
    link.clickUsbCon(true);
    EXPECT_FALSE(link.toggles().isDown(Toggle::COMCon));
    EXPECT_TRUE(link.toggles().isDown(Toggle::USBCon));
    EXPECT_EQ(bus.featureReports(cable), QList<QByteArray>{UsbLink::cableConfiguration()});
    EXPECT_EQ(UsbLink::cableConfiguration().toHex(' '), "00 80 25 00 00 03 00 00 00 00");
    // History logs the configuration without its leading byte, each byte followed by a space.
    EXPECT_EQ(link.history().last(), QStringLiteral("80 25 00 00 03 00 00 00 00 "));
    EXPECT_TRUE(bus.isAttached(cable));
    // The cable is the only listed device, so it is the one selected.
    EXPECT_EQ(link.SelectedHidDevice(), &link.device(0));

    send(cable, reportsOf(frame));
    send(cable, {kEmptyReport});
    EXPECT_EQ(calls.size(), 1u);

    link.clickUsbCon(false);
    EXPECT_FALSE(bus.isAttached(cable));
    // Releasing the button detaches the cable and sends the configuration a second time.
    EXPECT_EQ(bus.featureReports(cable).size(), 2); // sent again on release
    EXPECT_TRUE(told.isEmpty());

    bus.sendReadError(cable, 5, QStringLiteral("Input/output error")); // nobody listens now
    // ReadBtn also attaches the cable. A read error reported while attached this way is logged
    // with its code in hex.
    link.toggles().setDown(Toggle::ReadBtn, true);
    link.ReadBtnClick();
    EXPECT_TRUE(bus.isAttached(cable));
    bus.sendReadError(cable, 0x1F, QStringLiteral("Broken pipe"));
    EXPECT_EQ(link.history().last(), QStringLiteral("READ ERROR: Broken pipe (1F)"));
    link.ClearBtnClick();
    // ClearBtn empties the whole history, including the arrival line.
    EXPECT_TRUE(link.history().isEmpty());
}

// While USB connect is down, a read error is logged, releases the button, detaches the cable, and
// produces exactly one message naming the error.
TEST_F(Link, AReadErrorWhileConnectedReleasesUsbConnectAndSaysWhy)
{
    bus.plug(cableInfo());
    link.clickUsbCon(true);
    ASSERT_TRUE(link.toggles().isDown(Toggle::USBCon));
    // The code is shown in hex in parentheses, as with 1F above.
    bus.sendReadError(cable, 5, QStringLiteral("Input/output error"));
    EXPECT_EQ(link.history().last(), QStringLiteral("READ ERROR: Input/output error (5)"));
    EXPECT_FALSE(link.toggles().isDown(Toggle::USBCon));
    EXPECT_FALSE(bus.isAttached(cable));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("Input/output error"))) << told[0].toStdString();

    // The user can connect again, and the readings flow.
    told.clear();
    // The earlier release leaves nothing behind that blocks a fresh connect.
    link.clickUsbCon(true);
    EXPECT_TRUE(link.toggles().isDown(Toggle::USBCon));
    EXPECT_TRUE(bus.isAttached(cable));
    send(cable, reportsOf(frame));
    send(cable, {kEmptyReport});
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(told.isEmpty());
}

// Each of the three failing connects releases the button and emits a single message. Only the
// message text differs between them.
TEST_F(Link, ConnectWithoutCableOrWithoutAccessTellsTheUserAndReleases)
{
    link.clickUsbCon(true);
    EXPECT_FALSE(link.toggles().isDown(Toggle::USBCon));
    EXPECT_EQ(told, QStringList{QString::fromLatin1(texts::kUsbNotConnected)});

    told.clear();
    // When the bus is scripted to refuse this open, the message points to the udev rules file and
    // names the node path.
    bus.plug(cableInfo(), {false, true});
    link.clickUsbCon(true);
    EXPECT_FALSE(link.toggles().isDown(Toggle::USBCon));
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("udev/60-qx740-usb-cable.rules")))
        << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(cable));

    told.clear();
    bus.unplug(cable);
    // The cable is unplugged first so only one cable sits at that path. With this script the
    // message carries the I/O error text instead.
    bus.plug(cableInfo(), {false, false});
    link.clickUsbCon(true);
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("Input/output error"))) << told[0].toStdString();
}

// With no model flags, the button stays down and the configuration is still sent once, but no
// cable is attached to read from.
TEST_F(Link, ModelFlagsWithoutUsbDataLeaveTheButtonDownButAttachNothing)
{
    MeterSession other(ModelFlags::none(), QStringLiteral("."), clock);
    bus.addPresent(cableInfo());
    UsbLink l(other, bus);
    l.clickUsbCon(true);
    EXPECT_TRUE(l.toggles().isDown(Toggle::USBCon));
    EXPECT_FALSE(bus.isAttached(cable));
    // One feature report, for the connect; nothing has been released yet.
    EXPECT_EQ(bus.featureReports(cable).size(), 1);
}

// After a decoded frame, empty reports are counted while no frame is open, and ConTimerTimer ticks
// reach the link through the silence connection.
TEST_F(Link, LongSilenceReleasesTheButtonDetachesAndTellsTheUser)
{
    bus.plug(cableInfo());
    link.clickUsbCon(true);
    send(cable, reportsOf(frame));
    send(cable, {kEmptyReport});
    ASSERT_EQ(calls.size(), 1u);
    // 999 empty reports and the watchdog's third tick: not yet.
    for (int i = 0; i < 999; ++i)
        bus.sendReport(cable, kEmptyReport);
    // 999 counted empty reports and three ticks leave the button down.
    for (int i = 0; i < 3; ++i)
        session.ConTimerTimer();
    EXPECT_TRUE(link.toggles().isDown(Toggle::USBCon));
    // This is the thousandth counted empty report.
    bus.sendReport(cable, kEmptyReport);
    for (int i = 0; i < 3; ++i)
        session.ConTimerTimer();
    // Three more ticks after it release the button.
    EXPECT_FALSE(link.toggles().isDown(Toggle::USBCon));
    EXPECT_FALSE(bus.isAttached(cable));
    EXPECT_EQ(told, QStringList{QString::fromLatin1(texts::kUsbSilence)});
    // The release also resets the idle count.
    EXPECT_EQ(session.IdleReportCount, 0);
}

// Another device arriving or leaving is only logged. The connected cable is neither released nor
// reconfigured.
TEST_F(Link, PluggingAnotherDeviceKeepsTheDataFlowing)
{
    bus.plug(cableInfo());
    link.clickUsbCon(true);
    bus.plug(mouseInfo());
    bus.unplug(mouseInfo().path);
    // The first two history entries are the cable's arrival and its configuration bytes.
    EXPECT_EQ(link.history().mid(2),
              (QStringList{"Arrival of Optical Mouse", "Removal of Optical Mouse"}));
    EXPECT_TRUE(link.toggles().isDown(Toggle::USBCon));
    EXPECT_TRUE(bus.isAttached(cable));
    // The count of one shows the mouse's arrival and removal did not reconfigure the cable.
    EXPECT_EQ(bus.featureReports(cable).size(), 1); // the cable kept its configuration
    send(cable, reportsOf(frame));
    send(cable, {kEmptyReport});
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(told.isEmpty());
}

// Removing the connected cable releases the button, tells the user once, logs the removal, and
// clears the selection.
TEST_F(Link, RemovingTheCableReleasesTheButtonAndSaysSo)
{
    bus.plug(mouseInfo());
    bus.plug(cableInfo());
    link.clickUsbCon(true);
    bus.unplug(cable);
    EXPECT_FALSE(link.toggles().isDown(Toggle::USBCon));
    EXPECT_EQ(told, QStringList{QString::fromLatin1(texts::kUsbCableRemoved)});
    EXPECT_EQ(link.history().last(), QStringLiteral("Removal of USB to Serial"));
    // After the cable is removed, no device is left selected.
    EXPECT_EQ(link.SelectedHidDevice(), nullptr);

    // Unplugged while released: nothing to say.
    told.clear();
    bus.plug(cableInfo());
    bus.unplug(cable);
    EXPECT_TRUE(told.isEmpty());

    // A cable that comes back at another node while connected is configured anew.
    bus.plug(cableInfo());
    // Connecting first means the cable that appears at hidraw7 is handled while connected.
    link.clickUsbCon(true);
    bus.plug(cableInfo(QStringLiteral("/dev/hidraw7")));
    EXPECT_TRUE(bus.isAttached(QStringLiteral("/dev/hidraw7")));
    EXPECT_EQ(bus.featureReports(QStringLiteral("/dev/hidraw7")).size(), 1);
}

// ---- replay ----

TEST(UsbReportReplay, LinesParseStrictly)
{
    // A replay line is hex byte pairs separated by whitespace, in either case, with a trailing CR
    // tolerated. A line of only whitespace is blank.
    struct Case
    {
        const char* line;
        UsbReportReplay::Line kind;
        QByteArray data;
    };
    // Unspaced digits, a lone digit, non-hex characters and comma separators are all malformed.
    const Case cases[] = {
        {"02 30 33", UsbReportReplay::Line::Report, bytes({0x02, 0x30, 0x33})},
        {"  0a\tFf  \r", UsbReportReplay::Line::Report, bytes({0x0A, 0xFF})},
        {"", UsbReportReplay::Line::Blank, {}},
        {" \t\r", UsbReportReplay::Line::Blank, {}},
        {"023033", UsbReportReplay::Line::Malformed, {}},
        {"02 3", UsbReportReplay::Line::Malformed, {}},
        {"02 xz", UsbReportReplay::Line::Malformed, {}},
        {"02,30", UsbReportReplay::Line::Malformed, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        QByteArray data;
        QString why;
        EXPECT_EQ(UsbReportReplay::parseLine(QByteArrayView(c.line), &data, &why), c.kind);
        // Data is compared only for report lines. A malformed line must also give a non-empty
        // reason.
        if (c.kind == UsbReportReplay::Line::Report) {
            EXPECT_EQ(data, c.data);
        }
        if (c.kind == UsbReportReplay::Line::Malformed) {
            EXPECT_FALSE(why.isEmpty());
        }
    }
}

TEST(UsbReportReplay, TicksDueAtOrBeforeAReportFireFirst)
{
    // The replay serves as the session's clock. Each next call delivers one report, a millisecond
    // after the last, once any tick due at or before that moment has fired; the callback then
    // samples the state.
    UsbReportReplay clock(QTime(12, 0, 0));
    MeterSession s(ModelFlags::thisBuild(), QStringLiteral("."), clock);
    std::vector<int> idleTicksSeen;
    for (int j = 0; j < 300; ++j)
        clock.next(s, [&] { idleTicksSeen.push_back(s.state().FrameIdleTicks); });
    // Report 99 arrives at 100 ms, after the first tick; report 199 after the second; the third
    // tick (300 ms) shows silence and restarts the count before report 299.
    EXPECT_EQ(idleTicksSeen[98], 0);
    EXPECT_EQ(idleTicksSeen[99], 1);
    EXPECT_EQ(idleTicksSeen[199], 2);
    EXPECT_EQ(idleTicksSeen[299], 0);
    // 300 reports at one millisecond each make 0.3 seconds.
    EXPECT_DOUBLE_EQ(clock.elapsedSeconds(), 0.3);
    for (int j = 300; j < 1000; ++j)
        clock.next(s, [] {});
    // After 1000 reports, one second has passed since the 12:00:00 start.
    EXPECT_EQ(clock.timeOfDay(), QTime(12, 0, 1));
}

} // namespace
