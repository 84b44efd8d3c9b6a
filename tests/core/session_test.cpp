// The session on a virtual clock: bytes arrive at the line's pace and the one-second and
// 100 ms timers tick between them, so time-dependent behaviour can be replayed exactly.
#include "MeterFrames.h"
#include "session/Clock.h"
#include "session/DecodeTrace.h"
#include "session/VirtualClockReplay.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace qx740;
using namespace qx740::test;

namespace {

// Half a second of line time at 2400 baud (120 bytes): one frame, then filler that ends with
// a byte of high digit E so that the filler never joins the next frame.
QByteArray halfSecond(std::string_view main)
{
    QByteArray b = bytes415(LcdBits().main(main).second("   5").hex(14));
    b += QByteArray(105, char(0x00));
    b += char(0xE0);
    return b;
}

TEST(VirtualClockReplay, SamplingIntervalSpacesLoggedRowsByItsSeconds)
{
    VirtualClockReplay clock(2400, QTime(10, 0, 0));
    MeterSession s(ModelFlags::thisBuild(), QStringLiteral("."), clock);
    s.policy().setIntervalEnabled(true);
    s.policy().intervalTextChanged(QStringLiteral("3"));
    s.TrecordTimer(); // three ticks before the replay begins let the first frame through
    s.TrecordTimer();
    s.TrecordTimer();

    QByteArray tenSeconds;
    for (int i = 0; i < 20; ++i)
        tenSeconds += halfSecond(" 123");
    clock.feed(s, tenSeconds);

    // Frames end at 0.058 s, 0.558 s, ...; the countdown of 3 lets one through every 3 s.
    std::vector<QString> times;
    for (qsizetype i = 0; i < s.log().size(); ++i)
        times.push_back(s.log().store().row(i).time);
    EXPECT_EQ(times, (std::vector<QString>{"10:00:00", "10:00:03", "10:00:06", "10:00:09"}));
    EXPECT_DOUBLE_EQ(clock.elapsedSeconds(), 10.0);
}

TEST(VirtualClockReplay, WatchdogTicksBetweenBytesAndFeedsContinueTheTimeline)
{
    VirtualClockReplay clock(2400, QTime(23, 59, 59));
    MeterSession s(ModelFlags::thisBuild(), QStringLiteral("."), clock);
    DecoderCalls calls(s);

    const QByteArray frame = bytes452("A000000000"); // 11 bytes: lights the link picture
    s.setReceiveHandler(ReceiveHandler::H452RData);
    clock.feed(s, frame);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_TRUE(s.panel().isShown(El::CONok));

    // 0.25 s later: two watchdog ticks since the frame, not yet silent.
    clock.feed(s, QByteArray(60 - 11, char(0x00)));
    EXPECT_TRUE(s.panel().isShown(El::CONok));
    // The third tick after the frame, at 0.3 s, shows the silent link.
    clock.feed(s, QByteArray(12, char(0x00)));
    EXPECT_FALSE(s.panel().isShown(El::CONok));
    EXPECT_DOUBLE_EQ(clock.elapsedSeconds(), 72.0 / 240);

    clock.feed(s, QByteArray(240, char(0x00)));
    EXPECT_EQ(clock.timeOfDay(), QTime(0, 0, 0)); // the clock runs past midnight
}

TEST(VirtualClockReplay, BytesThatMakeNoFrameForFiveSecondsAreSaidOnce)
{
    // 411 frames on a port that reads 415 frames: bytes come, but no frame.
    QByteArray noise;
    while (noise.size() < 2400)
        noise += bytes411("30" + std::string(24, '1'));
    noise.truncate(2400); // 10 s at 2400 baud
    const QByteArray frames = QByteArray().append(halfSecond(" 123")).repeated(20);
    struct Case
    {
        const char* name;
        QByteArray stream;
        std::vector<bool> changes; // the notice's changes, in order, silence included
    } cases[] = {
        {"frames", frames, {}},
        {"noise", noise, {true, false}}, // the silence after it takes the notice away
        {"4 s of noise, then frames", noise.left(960) + frames, {}},
        {"noise, then a frame", noise + frames.left(120), {true, false}},
        // A burst that ends long before 5 s have passed says nothing.
        {"a short burst, then silence", noise.left(240), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VirtualClockReplay clock(2400, QTime(8, 0));
        MeterSession s(ModelFlags::thisBuild(), QStringLiteral("."), clock);
        s.setReceiveHandler(ReceiveHandler::H415RData);
        std::vector<bool> changes;
        QObject::connect(&s, &MeterSession::noMeterFramesChanged, &s,
                         [&](bool on) { changes.push_back(on); });
        clock.feed(s, c.stream);
        for (int i = 0; i < 80; ++i) // 8 s of silence: the watchdog ticks on
            s.ConTimerTimer();
        EXPECT_EQ(changes, c.changes);
        EXPECT_FALSE(s.noMeterFrames());
    }

    // What the notice says: the speed and the frames the port reads.
    VirtualClockReplay clock(2400, QTime(8, 0));
    MeterSession s(ModelFlags::thisBuild(), QStringLiteral("."), clock);
    s.setReceiveHandler(ReceiveHandler::H415RData);
    clock.feed(s, noise);
    ASSERT_TRUE(s.noMeterFrames());
    EXPECT_EQ(s.noMeterFramesNotice(),
              QStringLiteral("Bytes arrive, but no meter frames for 5 s: check the port speed "
                             "(2400 bit/s) and the meter model (this port reads 415 frames)."));
    EXPECT_TRUE(s.noMeterFramesNotice(9600).contains(QStringLiteral("9600 bit/s")));
    s.linkClosed();
    EXPECT_FALSE(s.noMeterFrames());
}

TEST(DecodeTrace, LineDescribesWhatTheDecoderLeftBehind)
{
    ManualClock clock;
    MeterSession s(ModelFlags::thisBuild(), QStringLiteral("."), clock);
    QByteArray line;
    QObject::connect(&s, &MeterSession::decoderCalled,
                     [&](Decoder d) { line = decodeTraceLine(s, d, 1.5); });
    send(s, bytes415(LcdBits().main(" 123").second("   5").set(28).hex(14)));

    ASSERT_TRUE(line.endsWith('\n'));
    const QJsonObject o = QJsonDocument::fromJson(line).object();
    EXPECT_EQ(o.value("decoder").toString(), QStringLiteral("415"));
    EXPECT_EQ(o.value("t").toDouble(), 1.5);
    EXPECT_EQ(o.value("lcd").toString(), QString::fromStdString(s.lcdHex()));
    EXPECT_EQ(o.value("value").toString(), QStringLiteral("1.23"));
    EXPECT_EQ(o.value("value2").toString(), QStringLiteral("5"));
    EXPECT_EQ(o.value("count").toDouble(), 123);
    EXPECT_EQ(o.value("number").toDouble(), 1.23);
    EXPECT_TRUE(o.value("logged").toBool());
    EXPECT_EQ(o.value("no").toInt(), 1);
    EXPECT_EQ(o.value("bar").toInt(), 1);
    EXPECT_EQ(o.value("captions").toObject().value("LcdDb").toString(), QStringLiteral("1"));
    const QJsonArray shown = o.value("shown").toArray();
    EXPECT_TRUE(shown.contains(QStringLiteral("LcdP2")));
    EXPECT_FALSE(shown.contains(QStringLiteral("LcdP1")));
    EXPECT_FALSE(shown.contains(QStringLiteral("T1VALUE"))); // only the LCD's own elements

    send(s, bytes415("00000000000000")); // blank: decoded, but nothing logged
    EXPECT_FALSE(QJsonDocument::fromJson(line).object().value("logged").toBool());
    EXPECT_TRUE(QJsonDocument::fromJson(line).object().value("no").isNull());
}

// The line is written by hand; it must be what QJsonDocument writes for the same object, so
// parsing it and writing it again with Qt gives the same bytes. The odd decimal point puts a
// quote and a character outside ASCII into the texts.
TEST(DecodeTrace, LineIsByteForByteWhatQtWouldWrite)
{
    for (const QString& point : {QStringLiteral("."), QStringLiteral("\"\u066B\t")}) {
        ManualClock clock;
        MeterSession s(ModelFlags::thisBuild(), point, clock);
        std::vector<QByteArray> lines;
        QObject::connect(&s, &MeterSession::decoderCalled, [&](Decoder d) {
            lines.push_back(decodeTraceLine(s, d, 0.058333333333333334 * double(lines.size())));
        });
        send(s, bytes415(LcdBits().main(" 123").second("   5").set(28).hex(14)));
        send(s, bytes415(LcdBits().main("9999").second("  -5").set(36).set(87).hex(14)));
        send(s, bytes415("00000000000000"));
        ASSERT_EQ(lines.size(), 3u);
        for (const QByteArray& line : lines) {
            const QJsonDocument doc = QJsonDocument::fromJson(line);
            ASSERT_TRUE(doc.isObject()) << line.toStdString();
            EXPECT_EQ(doc.toJson(QJsonDocument::Compact) + '\n', line);
        }
    }
}

TEST(DecodeTrace, NumbersAreWrittenAsQtWritesThem)
{
    const double cases[] = {0.0,
                            -0.0,
                            1.5,
                            -2.25,
                            123.0,
                            0.1,
                            1.0 / 3.0,
                            1e15,
                            1e300,
                            -1e-300,
                            9007199254740992.0,
                            9007199254740994.0,
                            qInf(),
                            -qInf(),
                            qQNaN(),
                            4000.0};
    for (double d : cases) {
        QByteArray mine;
        appendJsonNumber(mine, d);
        const QByteArray qt = QJsonDocument(QJsonArray{d}).toJson(QJsonDocument::Compact);
        EXPECT_EQ(mine, qt.mid(1, qt.size() - 2)) << d;
    }
}

} // namespace

// The system clock's moment carries the zone's offset and agrees with Qt's own, though it asks
// the zone only once a second.
TEST(SystemClock, NowIsTheLocalMomentWithTheZonesOffset)
{
    const QByteArray oldZone = qgetenv("TZ");
    // A POSIX rule one hour east of UTC: it needs no zone files.
    qputenv("TZ", "CET-1");
    ::tzset();
    const SystemClock clock;
    for (int i = 0; i < 3; ++i) {
        const QDateTime ours = clock.now();
        const QDateTime qts = QDateTime::currentDateTime();
        EXPECT_EQ(ours.offsetFromUtc(), 3600);
        EXPECT_LE(std::abs(qts.toMSecsSinceEpoch() - ours.toMSecsSinceEpoch()), 50);
        EXPECT_EQ(ours.toString(Qt::ISODate).left(13), qts.toString(Qt::ISODate).left(13));
    }
    if (oldZone.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldZone);
    ::tzset();
}
