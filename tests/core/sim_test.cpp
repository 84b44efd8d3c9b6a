// The frame encoder, the realistic anemometer stream and scripted streams, each read back
// through the real assemblers and decoders.
#include "MeterFrames.h"
#include "sim/AnemometerStream.h"
#include "sim/ScriptedStream.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <set>

using namespace qx740;
using namespace qx740::test;

namespace {

struct Receiver
{
    void send(const LcdImage& image, FrameFamily family)
    {
        const QByteArray b = FrameEncoder::encode(image, family);
        switch (family) {
        case FrameFamily::F415:
            session.H415RData(b.constData(), b.size());
            break;
        case FrameFamily::F452:
            session.H452RData(b.constData(), b.size());
            break;
        case FrameFamily::F411:
            session.CComm1ReceiveData(b.constData(), b.size());
            break;
        }
    }
    const ReadingState& st() const { return session.state(); }

    ManualClock clock;
    MeterSession session{ModelFlags::thisBuild(), QStringLiteral("."), clock};
    DecoderCalls calls{session};
};

TEST(FrameEncoder, EachFamilyReachesItsDecoderWithWhatItsFrameCarries)
{
    const LcdImage image =
        LcdImage().main(" 347").mainPoint(2).second(" 214").secondPoint(3).setAll(
            {symbol::MetresPerSecond, symbol::Celsius});
    Receiver r;
    // The 411 frame carries every bit up to the velocity unit.
    r.send(image, FrameFamily::F411);
    r.send(image, FrameFamily::F452);
    // The short 415 frame carries the main display and the two right secondary digits.
    r.send(image, FrameFamily::F415);
    ASSERT_EQ(r.calls.decoders,
              (std::vector<Decoder>{Decoder::D411, Decoder::D452, Decoder::D415}));
    EXPECT_EQ(r.calls.frames[0], image.hex(26).replace(1, 1, "F") + "DA");
    EXPECT_EQ(r.calls.frames[1], image.hex(10).replace(0, 1, "A") + "D");
    EXPECT_EQ(r.calls.frames[2], image.hex(14));
    EXPECT_EQ(r.st().ReadingValue, QStringLiteral("3.47"));
    EXPECT_EQ(r.st().ReadingValue2, QStringLiteral("1.4"));

    Receiver full;
    full.send(image, FrameFamily::F411);
    EXPECT_EQ(full.st().ReadingValue, QStringLiteral("3.47"));
    EXPECT_EQ(full.st().ReadingValue2, QStringLiteral("21.4"));
    EXPECT_EQ(full.st().ReadingUnit, QStringLiteral("m|s"));
    EXPECT_EQ(full.st().ReadingUnit2, QStringLiteral("#"));
    EXPECT_EQ(FrameEncoder::encode(image, FrameFamily::F411).size(),
              FrameEncoder::bytesPerFrame(FrameFamily::F411));
}

TEST(FrameEncoder, UsbFrameCarriesTheFullDisplayInReportsOfSevenBytes)
{
    const LcdImage image =
        LcdImage().main(" 347").mainPoint(2).second(" 214").setAll({symbol::MetresPerSecond});
    const QByteArray frame = FrameEncoder::encodeUsb(image, FrameFamily::F415);
    ASSERT_EQ(frame.size(), 32);
    EXPECT_EQ(frame.left(2), QByteArray("00"));
    EXPECT_TRUE(frame.endsWith("\r\n"));
    std::string digits;
    for (char c : frame)
        digits.push_back("0123456789ABCDEF"[c & 0xF]);
    EXPECT_EQ(digits.substr(2, 28), image.hex(30).substr(2));
    EXPECT_EQ(FrameEncoder::encodeUsb(image, FrameFamily::F452)[1], '3');
    EXPECT_EQ(FrameEncoder::encodeUsb(image, FrameFamily::F411).size(), 28);

    const QList<QByteArray> reports = FrameEncoder::usbReports(frame);
    ASSERT_EQ(reports.size(), 6); // 7 + 7 + 7 + 7 + 4 payload bytes, then the empty one
    QByteArray payload;
    for (const QByteArray& r : reports) {
        ASSERT_EQ(r.size(), FrameEncoder::kUsbReportSize);
        payload += r.mid(1, r[0]);
    }
    EXPECT_EQ(payload, frame);
    EXPECT_EQ(reports.back(), QByteArray(FrameEncoder::kUsbReportSize, '\0'));
}

TEST(AnemometerStream, SameSeedSameDisplaysAndEveryFeatureAppears)
{
    AnemometerStream a(7), b(7), c(8);
    bool differs = false;
    Receiver r;
    std::set<QString> units, units2;
    std::set<int> points;
    int overloads = 0, frames = 0;
    for (int i = 0; i < 2 * 900; ++i) { // a quarter of an hour at two frames a second
        a.advance(0.5);
        b.advance(0.5);
        c.advance(0.5);
        ASSERT_EQ(a.display(), b.display());
        differs = differs || !(a.display() == c.display());
        r.send(a.display(), FrameFamily::F411);
        ++frames;
        units.insert(r.st().ReadingUnit);
        units2.insert(r.st().ReadingUnit2);
        points.insert(r.st().PrevPointPos);
        if (r.st().ReadingValue == QStringLiteral("0L"))
            ++overloads;
        else
            ASSERT_FALSE(r.st().ReadingValue.isEmpty()) << i;
    }
    EXPECT_TRUE(differs);
    EXPECT_EQ(r.calls.size(), std::size_t(frames));
    EXPECT_EQ(units, (std::set<QString>{QStringLiteral("m|s"), QStringLiteral("CMM")}));
    EXPECT_EQ(units2, (std::set<QString>{QStringLiteral("#"), QStringLiteral("%RH")}));
    EXPECT_TRUE(points.count(2) && points.count(3)) << "the point moves at 10 m/s";
    EXPECT_GT(overloads, 0);
}

// Everything a decoded frame leaves for the user: the reading texts and every panel element.
QStringList shownBy(const MeterSession& s)
{
    const ReadingState& st = s.state();
    QStringList shown{st.ReadingValue, st.ReadingUnit, st.ReadingValue2, st.ReadingUnit2};
    for (int e = 0; e < kElementCount; ++e)
        shown << QStringLiteral("%1 %2 %3")
                     .arg(elementName(El(e)))
                     .arg(s.panel().isShown(El(e)))
                     .arg(s.panel().caption(El(e)));
    return shown;
}

// The whole display handed to the same 415 decoder, as the USB cable carries it: what the
// meter meant to show.
void sendWhole(MeterSession& s, const LcdImage& image)
{
    for (const QByteArray& r :
         FrameEncoder::usbReports(FrameEncoder::encodeUsb(image, FrameFamily::F415)))
        s.HidDeviceData(reinterpret_cast<const unsigned char*>(r.constData()), r.size());
}

TEST(AnemometerStream, ShortSerialFrameShowsExactlyWhatTheDemoMeant)
{
    // The whole display does not survive the 14-byte frame: the receiver fills the rest of it
    // with the last frame digit, so a temperature with its unit arrives as another display.
    {
        const LcdImage whole =
            LcdImage().main(" 445").mainPoint(2).second(" 214").secondPoint(3).setAll(
                {symbol::MetresPerSecond, symbol::Temp, symbol::Celsius});
        Receiver serial, meant;
        serial.send(whole, FrameFamily::F415);
        sendWhole(meant.session, whole);
        ASSERT_EQ(meant.st().ReadingValue2, QStringLiteral("21.4"));
        EXPECT_NE(shownBy(serial.session), shownBy(meant.session));
    }

    // The stream kept to that frame: each of a quarter of an hour of frames, through the serial
    // path, shows what the same display shows when it arrives whole.
    AnemometerStream stream(11);
    Receiver serial, meant;
    std::set<int> points;
    std::set<QString> temperatures;
    int overloads = 0;
    for (int i = 0; i < 2 * 900; ++i) {
        stream.advance(0.5);
        const LcdImage shown = stream.display(FrameFamily::F415);
        serial.send(shown, FrameFamily::F415);
        sendWhole(meant.session, shown);
        ASSERT_EQ(shownBy(serial.session), shownBy(meant.session)) << "frame " << i;
        ASSERT_EQ(serial.st().ReadingUnit, QString());
        ASSERT_EQ(serial.st().ReadingUnit2, QString());
        ASSERT_TRUE(QRegularExpression(QStringLiteral("^1[0-9]$"))
                        .match(serial.st().ReadingValue2)
                        .hasMatch())
            << serial.st().ReadingValue2.toStdString();
        temperatures.insert(serial.st().ReadingValue2);
        points.insert(serial.st().PrevPointPos);
        overloads += serial.st().ReadingValue == QStringLiteral("0L");
    }
    // Every frame reached the log's decision: none was rejected or blank.
    EXPECT_EQ(serial.calls.size(), std::size_t(2 * 900));
    EXPECT_EQ(serial.session.log().size(), meant.session.log().size());
    EXPECT_GT(serial.session.log().size(), 100);
    EXPECT_TRUE(points.count(2) && points.count(3)) << "the point moves at 10 m/s";
    EXPECT_GT(overloads, 0);
    EXPECT_GT(temperatures.size(), std::size_t(1)) << "the temperature drifts";
}

TEST(AnemometerStream, MultiplierFollowsTheFlow)
{
    // The X10 bit does not travel in any serial frame; it is read from the display itself.
    AnemometerStream s(3);
    bool x10 = false, plain = false;
    for (int i = 0; i < 2 * 3600; ++i) {
        s.advance(0.5);
        const LcdImage d = s.display();
        if (d.isSet(symbol::Cmm))
            (d.isSet(symbol::X10) ? x10 : plain) = true;
    }
    EXPECT_TRUE(x10);
    EXPECT_TRUE(plain);
}

TEST(ScriptedStream, LinesBecomeDisplaysAndBadLinesNameTheirNumber)
{
    QString error;
    const auto script = ScriptedStream::parse(QStringLiteral("# a comment\n"
                                                             "3.47 21.4 m/s C\n"
                                                             "\n"
                                                             "  0L  _  \n"
                                                             "1234 -5 CMM X10 %RH\n"),
                                              &error);
    ASSERT_TRUE(script) << error.toStdString();
    ASSERT_EQ(script->displays().size(), 3u);
    EXPECT_EQ(script->displays()[0],
              LcdImage().main(" 347").mainPoint(2).second(" 214").secondPoint(3).setAll(
                  {symbol::MetresPerSecond, symbol::Celsius}));
    EXPECT_EQ(script->displays()[1], LcdImage().main("  0L"));
    EXPECT_EQ(script->displays()[2],
              LcdImage().main("1234").second("  -5").setAll({symbol::Cmm, symbol::X10, 94}));

    const struct
    {
        const char* text;
        const char* error;
    } bad[] = {
        {"1\n12345", "line 2: \"12345\" needs one to four digits"},
        {"1.2.3", "line 1: \"1.2.3\" has two decimal points"},
        {"12. 3", "line 1: \"12.\" has its point at an end"},
        {"1 2 3", "line 1: unknown symbol \"3\""},
        {"1 2 m/h", "line 1: unknown symbol \"m/h\""},
        {"m/s", "line 1: no main display"},
        {"12A", "line 1: the display cannot show \"12A\""},
    };
    for (const auto& c : bad) {
        EXPECT_FALSE(ScriptedStream::parse(QString::fromLatin1(c.text), &error)) << c.text;
        EXPECT_EQ(error, QString::fromLatin1(c.error));
    }
}

} // namespace
