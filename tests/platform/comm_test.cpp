// The program's own serial component on real pseudo-terminals: open, line settings, errors,
// property changes, closing and hang-ups.
#include "PtyPair.h"

#include "LineSpeed.h"
#include "PortNames.h"
#include "TCComm.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryFile>
#include <QThread>

#include <gtest/gtest.h>

#include <termios.h>

using namespace qx740;
using namespace qx740::test;

namespace {

// What a component did, in order: "opened", "closed", "data:<bytes>".
struct EventLog
{
    explicit EventLog(TCComm& comm)
    {
        comm.OnOpened = [this, &comm](TCComm* sender) {
            EXPECT_EQ(sender, &comm);
            events << QStringLiteral("opened");
        };
        comm.OnClosed = [this, &comm](TCComm* sender) {
            EXPECT_EQ(sender, &comm);
            events << QStringLiteral("closed");
        };
        comm.OnReceiveData = [this](const char* buffer, quint32 length) {
            EXPECT_EQ(buffer[length], '\0');
            bytes.append(buffer, qsizetype(length));
            events << QStringLiteral("data");
        };
    }
    QStringList events;
    QByteArray bytes;
};

// Opens the component on the pseudo-terminal; the test fails if it raises.
void openOn(TCComm& comm, const PtyPair& pty)
{
    try {
        comm.setCommPort(pty.name);
    } catch (const CommError& e) {
        FAIL() << e.what();
    }
}

// The message of the error the call raises, or "(none)".
QString errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const CommError& e) {
        return e.message();
    }
    return QStringLiteral("(none)");
}

int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot).size());
}

bool isExclusive(const PtyPair& pty)
{
    int held = 0;
    ::ioctl(pty.terminal, TIOCGEXCL, &held);
    return held != 0;
}

} // namespace

TEST(TCComm, StartsClosedWithItsDefaults)
{
    TCComm comm;
    EXPECT_FALSE(comm.connected());
    EXPECT_EQ(comm.commPort(), QStringLiteral("COM1"));
    EXPECT_EQ(comm.baudRate(), TBaudrate::CBR_9600);
    EXPECT_EQ(comm.byteSize(), TByteSize::_8);
    EXPECT_EQ(comm.stopBits(), TStopBits::_1);
    EXPECT_EQ(comm.parity(), TParity::Non);
    EXPECT_EQ(comm.property("CommPort").toString(), QStringLiteral("COM1"));
    // Closing a closed component does nothing and tells nobody.
    EventLog log(comm);
    comm.ClosePort();
    EXPECT_TRUE(log.events.isEmpty());
}

TEST(TCComm, OpensExclusivelyAndDeliversOnTheGuiThread)
{
    PtyPair pty;
    TCComm comm;
    EventLog log(comm);
    comm.OnReceiveData = [&](const char* buffer, quint32 length) {
        EXPECT_EQ(QThread::currentThread(), QCoreApplication::instance()->thread());
        log.bytes.append(buffer, qsizetype(length));
    };
    openOn(comm, pty);
    EXPECT_TRUE(comm.connected());
    EXPECT_EQ(log.events, QStringList{QStringLiteral("opened")});
    EXPECT_TRUE(isExclusive(pty));

    pty.send("hello\r\n");
    ASSERT_TRUE(waitFor([&] { return log.bytes.size() == 7; }));
    EXPECT_EQ(log.bytes, "hello\r\n");

    comm.ClosePort();
    EXPECT_FALSE(comm.connected());
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("opened"), QStringLiteral("closed")}));
    EXPECT_FALSE(isExclusive(pty)) << "the port must be free for the next program";
}

// The line settings as the terminal reports them. A pseudo-terminal always keeps 8 data bits
// without parity enabled and has no modem lines, so byte size, parity enable and DTR/RTS are
// checked on the settings the component computes, the rest on the terminal itself.
TEST(TCComm, LineSettingsReadBackFromTheTerminal)
{
    struct Case
    {
        TByteSize size;
        TParity parity;
        TStopBits stop;
        TBaudrate rate;
        tcflag_t csize;
        tcflag_t parityFlags; // of PARENB | PARODD | CMSPAR
        bool twoStopBits;
        int bitsPerSecond;
    };
    const Case cases[] = {
        {TByteSize::_8, TParity::Non, TStopBits::_1, TBaudrate::CBR_2400, CS8, 0, false, 2400},
        {TByteSize::_7, TParity::Even, TStopBits::_2, TBaudrate::CBR_19200, CS7, PARENB, true,
         19200},
        {TByteSize::_6, TParity::Odd, TStopBits::_1_5, TBaudrate::CBR_110, CS6, PARENB | PARODD,
         true, 110},
        {TByteSize::_5, TParity::Mark, TStopBits::_1, TBaudrate::CBR_14400, CS5,
         PARENB | PARODD | CMSPAR, false, 14400},
        {TByteSize::_8, TParity::Space, TStopBits::_2, TBaudrate::CBR_256000, CS8, PARENB | CMSPAR,
         true, 256000},
        {TByteSize::_8, TParity::Non, TStopBits::_1, TBaudrate::CBR_128000, CS8, 0, false, 128000},
        {TByteSize::_8, TParity::Non, TStopBits::_1, TBaudrate::CBR_56000, CS8, 0, false, 56000},
        {TByteSize::_8, TParity::Non, TStopBits::_1, TBaudrate::CBR_115200, CS8, 0, false, 115200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bitsPerSecond);
        PtyPair pty;
        // Start from a cooked terminal with flow control, as a port may be left by others.
        termios before{};
        ::tcgetattr(pty.terminal, &before);
        before.c_iflag |= IXON | IXOFF | ICRNL | IGNPAR | INPCK;
        before.c_cflag |= CRTSCTS;
        ::tcsetattr(pty.terminal, TCSANOW, &before);

        TCComm comm;
        comm.setByteSize(c.size);
        comm.setParity(c.parity);
        comm.setStopBits(c.stop);
        comm.setBaudRate(c.rate);
        openOn(comm, pty);

        termios t{};
        ASSERT_EQ(::tcgetattr(pty.terminal, &t), 0);
        // Raw binary input, no flow control, the modem lines ignored.
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
        EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP), 0u);
        // No parity checking: a character with an error is passed on, neither dropped nor
        // marked.
        EXPECT_EQ(t.c_iflag & (INPCK | IGNPAR | PARMRK), 0u);
        EXPECT_EQ(t.c_oflag & OPOST, 0u);
        EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
        EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD | HUPCL), CLOCAL | CREAD | HUPCL);
        // The 100 ms read interval; a blocking read waits for its first byte.
        EXPECT_EQ(t.c_cc[VTIME], 1);
        EXPECT_EQ(t.c_cc[VMIN], 1);
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStopBits);
        EXPECT_EQ(t.c_cflag & (PARODD | CMSPAR), c.parityFlags & (PARODD | CMSPAR));
        EXPECT_EQ(lineSpeed(pty.terminal), c.bitsPerSecond);

        const termios computed = lineSettings(before, c.size, c.parity, c.stop);
        EXPECT_EQ(computed.c_cflag & CSIZE, c.csize);
        EXPECT_EQ(computed.c_cflag & (PARENB | PARODD | CMSPAR), c.parityFlags);
    }
}

TEST(TCComm, ErrorsNameThePortAndLeaveTheComponentUsable)
{
    PtyPair pty;
    TCComm comm;
    EventLog log(comm);
    // A missing port: the error, nothing opened, and the same open tried again normally.
    const QString missing = QStringLiteral("/dev/qx740-no-such-port");
    EXPECT_EQ(errorOf([&] { comm.setCommPort(missing); }),
              QStringLiteral("Failed to open /dev/qx740-no-such-port!"));
    EXPECT_FALSE(comm.connected());
    EXPECT_EQ(errorOf([&] { comm.OpenPort(); }),
              QStringLiteral("Failed to open /dev/qx740-no-such-port!"));
    // A file that is no terminal is no port either.
    QTemporaryFile plain;
    ASSERT_TRUE(plain.open());
    EXPECT_EQ(errorOf([&] { comm.setCommPort(plain.fileName()); }),
              QStringLiteral("Failed to open %1!").arg(plain.fileName()));
    EXPECT_TRUE(log.events.isEmpty());

    // A later open that works.
    openOn(comm, pty);
    EXPECT_TRUE(comm.connected());
    // Opening again: refused, the open port untouched and still delivering.
    EXPECT_EQ(errorOf([&] { comm.OpenPort(); }), pty.name + QStringLiteral(" has been opened!"));
    EXPECT_TRUE(comm.connected());
    // Another component (or program) cannot take the port meanwhile, even as the superuser.
    TCComm other;
    EXPECT_EQ(errorOf([&] { other.setCommPort(pty.name); }),
              QStringLiteral("Failed to open %1!").arg(pty.name));
    EXPECT_FALSE(other.connected());
    pty.send("x");
    ASSERT_TRUE(waitFor([&] { return log.bytes == "x"; }));
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("opened"), QStringLiteral("data")}));

    // Once closed, the other component may have it.
    comm.ClosePort();
    other.OpenPort();
    EXPECT_TRUE(other.connected());
}

TEST(TCComm, ComNamesMapToThePresentPortsInNameOrder)
{
    const QStringList present{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB0")};
    int asked = 0;
    const auto ports = [&] {
        ++asked;
        return present;
    };
    struct Case
    {
        const char* name;
        const char* device;
    };
    const Case cases[] = {
        {"COM1", "/dev/ttyS0"},
        {"COM2", "/dev/ttyUSB0"},
        {"COM3", ""},
        {"com2", "/dev/ttyUSB0"},
        {"COM5", "COM5"},
        {"COM12", "COM12"},
        {"/dev/pts/7", "/dev/pts/7"},
        {"/dev/serial/by-id/x", "/dev/serial/by-id/x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(devicePathOf(QString::fromLatin1(c.name), ports), QString::fromLatin1(c.device))
            << c.name;
    EXPECT_EQ(asked, 4) << "the machine's ports are looked up for COM1 to COM4 only";

    // A COM number with no port present fails by its own name.
    TCComm comm;
    const QString missing = QStringLiteral("COM%1").arg(presentSerialPorts().size() + 1);
    if (presentSerialPorts().size() < 4) {
        EXPECT_EQ(errorOf([&] { comm.setCommPort(missing); }),
                  QStringLiteral("Failed to open %1!").arg(missing));
    }
}

TEST(TCComm, SettingCommPortOpensOnlyOnAChange)
{
    PtyPair first, second;
    TCComm comm;
    EventLog log(comm);
    // The current name: nothing happens, not even an open.
    comm.setCommPort(QStringLiteral("COM1"));
    EXPECT_FALSE(comm.connected());
    EXPECT_TRUE(log.events.isEmpty());

    openOn(comm, first);
    comm.setCommPort(first.name);
    EXPECT_EQ(log.events, QStringList{QStringLiteral("opened")});

    // Another name: closed, then the new one opened; the first port is free again.
    openOn(comm, second);
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("opened"), QStringLiteral("closed"),
                                       QStringLiteral("opened")}));
    EXPECT_FALSE(isExclusive(first));
    EXPECT_TRUE(isExclusive(second));
    first.send("old");
    second.send("new");
    ASSERT_TRUE(waitFor([&] { return log.bytes.size() >= 3; }));
    EXPECT_EQ(log.bytes, "new");

    // A name change of a closed component opens it too.
    comm.ClosePort();
    log.events.clear();
    openOn(comm, first);
    EXPECT_EQ(log.events, QStringList{QStringLiteral("opened")});
}

TEST(TCComm, BaudRateChangesApplyWhileOpenAndAreStoredWhileClosed)
{
    PtyPair pty;
    TCComm comm;
    comm.setBaudRate(TBaudrate::CBR_2400);
    const int untouched = lineSpeed(pty.terminal);
    comm.setBaudRate(TBaudrate::CBR_4800);
    EXPECT_EQ(lineSpeed(pty.terminal), untouched);
    openOn(comm, pty);
    EXPECT_EQ(lineSpeed(pty.terminal), 4800);
    comm.setBaudRate(TBaudrate::CBR_57600);
    EXPECT_EQ(lineSpeed(pty.terminal), 57600);
    comm.setStopBits(TStopBits::_2);
    termios t{};
    ::tcgetattr(pty.terminal, &t);
    EXPECT_NE(t.c_cflag & CSTOPB, 0u);

    // Ordinals outside the list mean 9600, applied at once.
    for (const int ordinal : {15, 200, -1}) {
        comm.setBaudRate(TBaudrate::CBR_110);
        comm.setBaudRate(TBaudrate(ordinal));
        EXPECT_EQ(lineSpeed(pty.terminal), 9600) << ordinal;
    }
    comm.ClosePort();
    comm.setBaudRate(TBaudrate::CBR_115200);
    EXPECT_EQ(lineSpeed(pty.terminal), 9600);
}

// A batch the reader has read but the GUI thread has not yet taken is delivered by the close
// itself, before OnClosed, without waiting for the reader to give up.
TEST(TCComm, CloseAndDestroyServeAHandOverInProgress)
{
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroy" : "close");
        PtyPair pty;
        const int descriptors = openDescriptors();
        auto comm = std::make_unique<TCComm>();
        EventLog log(*comm);
        openOn(*comm, pty);
        pty.send("pending");
        ASSERT_TRUE(waitUntilRead(pty));
        EXPECT_TRUE(log.bytes.isEmpty()) << "the event loop has not run";

        QElapsedTimer t;
        t.start();
        if (destroy)
            comm.reset();
        else
            comm->ClosePort();
        EXPECT_LT(t.elapsed(), 500) << "stopping must not wait for a reader stuck in hand-over";
        EXPECT_EQ(log.bytes, "pending");
        const QStringList expected =
            destroy ? QStringList{QStringLiteral("opened"), QStringLiteral("data")}
                    : QStringList{QStringLiteral("opened"), QStringLiteral("data"),
                                  QStringLiteral("closed")};
        EXPECT_EQ(log.events, expected);
        // Destroying an open component closes the port and its stop event.
        comm.reset();
        EXPECT_EQ(openDescriptors(), descriptors);
        EXPECT_FALSE(isExclusive(pty));
        // The queued call of the served batch finds nothing left to do.
        waitFor([] { return false; }, 50);
        EXPECT_EQ(log.bytes, "pending");
    }
}

TEST(TCComm, TheHandlerMayCloseThePort)
{
    PtyPair pty;
    TCComm comm;
    EventLog log(comm);
    comm.OnReceiveData = [&](const char* buffer, quint32 length) {
        log.bytes.append(buffer, qsizetype(length));
        comm.ClosePort();
    };
    openOn(comm, pty);
    pty.send("first");
    ASSERT_TRUE(waitFor([&] { return !comm.connected(); }));
    EXPECT_EQ(log.bytes, "first");
    EXPECT_EQ(log.events, (QStringList{QStringLiteral("opened"), QStringLiteral("closed")}));
    // Reopened, it works as before.
    comm.OpenPort();
    pty.send("second");
    ASSERT_TRUE(waitFor([&] { return !comm.connected(); }));
    EXPECT_EQ(log.bytes, "firstsecond");
}

// A handler that throws neither wedges the reader nor leaves the port half closed.
TEST(TCComm, AHandlerThatThrowsLeavesTheComponentSound)
{
    PtyPair pty;
    TCComm comm;
    QByteArray got;
    comm.OnReceiveData = [&](const char* buffer, quint32 length) {
        got.append(buffer, qsizetype(length));
        if (got.startsWith("bad"))
            throw std::runtime_error("handler failed");
    };
    openOn(comm, pty);
    pty.send("bad");
    ASSERT_TRUE(waitUntilRead(pty));
    EXPECT_THROW(comm.ClosePort(), std::runtime_error);
    EXPECT_FALSE(comm.connected());
    EXPECT_FALSE(isExclusive(pty));

    got.clear();
    comm.OpenPort();
    pty.send("good");
    ASSERT_TRUE(waitFor([&] { return got == "good"; }));
}

// The far side goes away in the middle of a stream: what arrived is delivered in order, the
// reader ends once, OnClosed is called once, and the component can open again later.
TEST(TCComm, HangUpMidStreamClosesOnce)
{
    PtyPair pty;
    TCComm comm;
    EventLog log(comm);
    openOn(comm, pty);
    QByteArray sent;
    for (int i = 0; i < 2000; ++i)
        sent += QByteArray::number(i) + ',';
    pty.send(sent.left(3000));
    ASSERT_TRUE(waitFor([&] { return log.bytes.size() >= 100; }));
    pty.closeMaster();
    ASSERT_TRUE(waitFor([&] { return !comm.connected(); }));
    EXPECT_EQ(log.events.count(QStringLiteral("closed")), 1);
    EXPECT_EQ(log.events.last(), QStringLiteral("closed"));
    EXPECT_TRUE(sent.startsWith(log.bytes));
    EXPECT_GE(log.bytes.size(), 100);
    // Nothing more comes: no second close, no spinning reader left behind.
    waitFor([] { return false; }, 100);
    EXPECT_EQ(log.events.count(QStringLiteral("closed")), 1);
    EXPECT_FALSE(comm.connected());

    PtyPair again;
    openOn(comm, again);
    again.send("back");
    ASSERT_TRUE(waitFor([&] { return log.bytes.endsWith("back"); }));
}
