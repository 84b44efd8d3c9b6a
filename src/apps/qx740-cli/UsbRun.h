#pragma once

#include "CliOptions.h"

#include <functional>

class QCoreApplication;

namespace qx740 {
class ChartSurface;
class HidController;
class MeterSession;
} // namespace qx740

namespace qx740::cli {

// Applies the options to a new session and wires its output; seconds gives the time of the
// current event. Returns false when an option was refused (already reported).
using SessionSetup =
    std::function<bool(qx740::MeterSession& session, std::function<double()> seconds)>;

// Writes what the run leaves behind (export, report, chart) once it has ended; the exit
// status that adds (0 or 1).
using SessionFinish = std::function<int(qx740::MeterSession& session)>;

// --replay-usb: recorded input reports through the same link as "USB Connect" on a virtual
// clock; chart (may be null) is the session's chart. The recording is read to its end even
// when the output fails, so that the files written at the end hold every row. Returns the
// exit status.
int runUsbReplay(const CliOptions& o, const QString& decimalPoint, ChartSurface* chart,
                 const SessionSetup& setup, const SessionFinish& finish);

// --usb: the machine's USB interface cable, until a signal, --duration, or the link gives up.
// The cable is connected before anything is written: without it the run prints nothing.
// With --record-raw every input report is also written to that file, in the --replay-usb
// format.
int runUsbLive(QCoreApplication& app, const CliOptions& o, const QString& decimalPoint,
               ChartSurface* chart, const SessionSetup& setup, const SessionFinish& finish);
// The same on the given HID bus instead of the machine's.
int runUsbLive(QCoreApplication& app, const CliOptions& o, const QString& decimalPoint,
               ChartSurface* chart, const SessionSetup& setup, const SessionFinish& finish,
               qx740::HidController& bus);

} // namespace qx740::cli
