#pragma once

#include "sim/FrameEncoder.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qx740::sim {

// What the simulator's command line asks for.
struct SimOptions
{
    QString script;     // readings to send once each, or empty for the live stream
    QString device;     // write here instead of a new pseudo-terminal
    QString usbReports; // write the frames as USB input reports here ("-": stdout)
    FrameFamily family = FrameFamily::F415;
    int baud = 2400;                // byte rate: ten bit times per byte
    int periodMs = 500;             // one frame every this many milliseconds
    double glitch = 0.0;            // chance per byte of a drop, a duplicate or a corruption
    quint32 seed = 0;               // 0: from the clock
    std::optional<double> duration; // stop after this many seconds
    double startAfter = 0.0;        // wait this long before the first frame
    double hold = 1.0;              // after a script: keep the line open this long
};

// Parses arguments (without the program name); nullopt with *error, or with *help for --help.
std::optional<SimOptions> parseSimArguments(const QStringList& args, QString* error, QString* help);

} // namespace qx740::sim
