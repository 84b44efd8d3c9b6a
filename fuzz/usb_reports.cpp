// A recording of the USB cable's input reports, as the command-line tool replays it: one
// report a line, through the scripted bus, the USB link, the reassembly and the decoders.
#include "SessionOutput.h"

#include "link/ScriptedHidBus.h"
#include "link/UsbLink.h"
#include "session/UsbReportReplay.h"
#include "shell/Texts.h"

using namespace qx740;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::initApplication();
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    UsbReportReplay clock(QTime(0, 0));
    MeterSession session(ModelFlags::thisBuild(), QStringLiteral("."), clock);
    fuzz::watchOutput(session, [&clock] { return clock.elapsedSeconds(); });
    const QString node = QStringLiteral("replay");
    ScriptedHidBus bus;
    bus.addPresent({QString::fromLatin1(texts::kUsbCableProduct), QString(), 0, 0, node});
    UsbLink link(session, bus);
    bool gaveUp = false;
    // Any information signal from the link counts as giving up, and the loop then stops feeding
    // reports.
    QObject::connect(&link, &UsbLink::information, &link, [&gaveUp] { gaveUp = true; });
    link.clickUsbCon(true);

    qsizetype start = 0;
    // Lines are cut at LF. A last line without one still counts, and a trailing LF adds no empty
    // line, since start then equals the size.
    while (start < text.size() && !gaveUp) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        QByteArray report;
        QString why;
        switch (UsbReportReplay::parseLine(QByteArrayView(text).sliced(start, end - start), &report,
                                           &why)) {
        case UsbReportReplay::Line::Blank:
            break;
        // The first malformed line ends the input, as a malformed line stops the tool's USB
        // replay.
        case UsbReportReplay::Line::Malformed:
            fuzz::check(!why.isEmpty(), "a malformed line says why");
            return 0;
        case UsbReportReplay::Line::Report:
            // Each report goes through the bus inside clock.next, so it reaches the link as the
            // replay's next report event.
            clock.next(session, [&] { bus.sendReport(node, report); });
            break;
        }
        start = end + 1;
    }
    // Checked once, after the last report or once the link has given up, whichever comes first.
    fuzz::check(session.usb().stateBytes() < 64 * 1024, "the reassembly stays small");
    return 0;
}
