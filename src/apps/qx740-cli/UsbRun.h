#pragma once

#include "CliOptions.h"

#include <functional>

class QCoreApplication;

namespace qx740 {
class MeterSession;
}

namespace qx740::cli {

// Applies the options to a new session and wires its output; seconds gives the time of the
// current event. Returns false when an option was refused (already reported).
using SessionSetup =
    std::function<bool(qx740::MeterSession& session, std::function<double()> seconds)>;

// --replay-usb: recorded input reports through the same link as "USB Connect" on a virtual
// clock. Returns the exit status.
int runUsbReplay(const CliOptions& o, const QString& decimalPoint, const SessionSetup& setup);

// --usb: the machine's USB interface cable, until a signal, --duration, or the link gives up.
int runUsbLive(QCoreApplication& app, const CliOptions& o, const QString& decimalPoint,
               const SessionSetup& setup);

} // namespace qx740::cli
