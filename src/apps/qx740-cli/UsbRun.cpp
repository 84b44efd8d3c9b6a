#include "UsbRun.h"

#include "LiveLoop.h"
#include "RawRecorder.h"
#include "RecordingHidBus.h"

#include "HidapiController.h"
#include "link/ScriptedHidBus.h"
#include "link/UsbLink.h"
#include "session/MeterSession.h"
#include "session/UsbReportReplay.h"
#include "shell/Texts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cstdio>

namespace qx740::cli {

namespace {

void writeErr(const QString& message)
{
    std::fprintf(stderr, "qx740-cli: %s\n", message.toLocal8Bit().constData());
}

} // namespace

int runUsbReplay(const CliOptions& o, const QString& decimalPoint, ChartSurface* chart,
                 const SessionSetup& setup, const SessionFinish& finish)
{
    QFile in;
    const bool opened = o.replayUsb == QLatin1String("-")
                            ? in.open(stdin, QIODevice::ReadOnly)
                            : (in.setFileName(o.replayUsb), in.open(QIODevice::ReadOnly));
    if (!opened) {
        writeErr(QStringLiteral("cannot read %1: %2").arg(o.replayUsb, in.errorString()));
        return 1;
    }
    UsbReportReplay clock(o.startTime);
    clock.setStartDate(o.startDate);
    MeterSession session(ModelFlags::thisBuild(), decimalPoint, clock, chart);
    if (!setup(session, [&clock] { return clock.elapsedSeconds(); }))
        return 2;
    // The recording stands in for the cable: one device, present from the start.
    const QString node = QStringLiteral("replay");
    ScriptedHidBus bus;
    bus.addPresent({QString::fromLatin1(texts::kUsbCableProduct), QString(), 0, 0, node});
    UsbLink link(session, bus);
    QObject::connect(&session, &MeterSession::usbSilence, &link, &UsbLink::usbSilence);
    bool gaveUp = false;
    QObject::connect(&link, &UsbLink::information, &link, [&gaveUp](const QString& m) {
        writeErr(m);
        gaveUp = true;
    });
    link.clickUsbCon(true);

    const QString name =
        o.replayUsb == QLatin1String("-") ? QStringLiteral("<stdin>") : o.replayUsb;
    // Line by line, so a long capture or a pipe never waits in memory; a line longer than
    // any report line could be is refused rather than gathered without end.
    constexpr qint64 kLongestLine = 64 * 1024;
    for (int lineNo = 1; !gaveUp; ++lineNo) {
        QByteArray line = in.readLine(kLongestLine + 2);
        if (line.isEmpty())
            break; // the end of the input (or a read error, which ends it as well)
        if (line.endsWith('\n'))
            line.chop(1);
        else if (line.size() > kLongestLine) {
            writeErr(QStringLiteral("%1:%2: the line is longer than %3 bytes")
                         .arg(name)
                         .arg(lineNo)
                         .arg(kLongestLine));
            finish(session); // what was logged before the bad line is still written
            return 1;
        }
        QByteArray data;
        QString why;
        switch (UsbReportReplay::parseLine(line, &data, &why)) {
        case UsbReportReplay::Line::Blank:
            break;
        case UsbReportReplay::Line::Malformed:
            writeErr(QStringLiteral("%1:%2: %3").arg(name).arg(lineNo).arg(why));
            finish(session); // what was logged before the bad line is still written
            return 1;
        case UsbReportReplay::Line::Report:
            clock.next(session, [&] { bus.sendReport(node, data); });
            break;
        }
    }
    return finish(session);
}

int runUsbLive(QCoreApplication& app, const CliOptions& o, const QString& decimalPoint,
               ChartSurface* chart, const SessionSetup& setup, const SessionFinish& finish)
{
    HidapiController hid;
    return runUsbLive(app, o, decimalPoint, chart, setup, finish, hid);
}

int runUsbLive(QCoreApplication& app, const CliOptions& o, const QString& decimalPoint,
               ChartSurface* chart, const SessionSetup& setup, const SessionFinish& finish,
               HidController& bus)
{
    // The capture first: a file that cannot be written leaves nothing on standard output.
    RawRecorder capture;
    QString error;
    if (!o.recordRaw.isEmpty() && !capture.open(o.recordRaw, &error)) {
        writeErr(error);
        return 1;
    }
    RecordingHidBus recordingBus(bus, capture);

    SystemClock clock;
    MeterSession session(ModelFlags::thisBuild(), decimalPoint, clock, chart);
    QElapsedTimer elapsed;
    elapsed.start();

    // The cable first: no header or row goes out for a run that cannot read a meter. Its
    // reports reach the session only once the event loop runs, after the setup below.
    UsbLink link(session, o.recordRaw.isEmpty() ? bus : recordingBus);
    QObject::connect(&session, &MeterSession::usbSilence, &link, &UsbLink::usbSilence);
    int status = 0;
    bool running = false;
    QObject::connect(&link, &UsbLink::information, &app, [&](const QString& m) {
        writeErr(m);
        status = 1;
        if (running)
            app.quit();
    });
    link.clickUsbCon(true);
    if (link.toggles().isDown(Toggle::USBCon)) {
        if (!setup(session, [&elapsed] { return double(elapsed.nsecsElapsed()) / 1e9; }))
            return 2;
        running = true;
        runLiveLoop(app, session, o.duration);
        status = std::max(status, finish(session));
    } else {
        status = 1; // no cable, or no access: already said why
    }
    if (!capture.close(&error)) {
        writeErr(error);
        status = 1;
    }
    return status;
}

} // namespace qx740::cli
