/*
 * Parses the simulator's command line into a SimOptions. Each argument starting with -- takes the
 * next argument as its value, and numbers are checked against a range by toNumber. The first
 * problem ends the parse with a message in *error. --help or -h instead fills *help and also
 * returns no options, so a caller tells the two apart by which string was set. Combinations of
 * options are checked only after every argument has been read.
 */
#include "SimOptions.h"

namespace qx740::sim {

namespace {

const char* const kHelp =
    "Usage: qx740-sim [--script FILE] [--device DEVICE] [options]\n"
    "\n"
    "A QX-740 meter simulator. It writes frames in real time, paced at the meter's byte rate,\n"
    "to a new pseudo-terminal (its path is printed as the first line, for Connect > Port >\n"
    "Other... or qx740-cli --port) or to DEVICE (a null-modem loop to test a serial adapter).\n"
    "\n"
    "  --script FILE        send these readings, one frame each, then end (see qx740-sim(1)\n"
    "                       for the format); without it a realistic anemometer stream runs\n"
    "  --device DEVICE      write to this device instead of a pseudo-terminal\n"
    "  --family 415|452|411 the frame family (default 415)\n"
    "  --usb-reports FILE   instead, write the frames as the USB cable's input reports to\n"
    "                       FILE (- for standard output) in the format qx740-cli\n"
    "                       --replay-usb reads, at once, not in real time; the stream\n"
    "                       without a script needs --duration\n"
    "  --baud N             byte rate as N baud, ten bit times a byte (default 2400)\n"
    "  --period MS          one frame every MS milliseconds (default 500)\n"
    "  --glitch RATE        drop, duplicate or corrupt each byte with chance RATE (0 to 1)\n"
    "  --seed N             seed of the stream and the glitches (default: from the clock)\n"
    "  --duration SECONDS   stop after this long (default: until SIGINT/SIGTERM)\n"
    "  --start-after SECONDS  wait before the first frame (time to open the port)\n"
    "  --hold SECONDS       after the script, keep the line open this long (default 1)\n"
    "\n"
    "After the last scripted frame it prints \"end of script\".\n";

// Parses v as a double and accepts it only inside the closed range lo..hi; on refusal *out is left
// as it was, so a default survives a rejected --glitch.
bool toNumber(const QString& v, double lo, double hi, double* out)
{
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok || d < lo || d > hi)
        return false;
    *out = d;
    return true;
}

} // namespace

std::optional<SimOptions> parseSimArguments(const QStringList& args, QString* error, QString* help)
{
    SimOptions o;
    // Stores the message and yields nullopt, so each refusal is a single return statement.
    auto fail = [error](const QString& m) -> std::optional<SimOptions> {
        *error = m;
        return std::nullopt;
    };
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Checked before the value test, so --help with nothing after it still works; any
        // arguments after it are not read.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            *help = QString::fromLatin1(kHelp);
            return std::nullopt;
        }
        // An option in the last place has no value and is refused here, e.g. a trailing --seed; a
        // word without the leading -- is refused even when another argument follows it.
        if (i + 1 >= args.size() || !a.startsWith(QLatin1String("--")))
            return fail(
                QStringLiteral("unknown argument or missing value: %1 (see --help)").arg(a));
        // Advances i past the value, so the loop's own increment moves on to the next option.
        const QString v = args[++i];
        double d = 0;
        if (a == QLatin1String("--script")) {
            o.script = v;
        } else if (a == QLatin1String("--usb-reports")) {
            o.usbReports = v;
        } else if (a == QLatin1String("--device")) {
            o.device = v;
        } else if (a == QLatin1String("--family")) {
            if (v == QLatin1String("415"))
                o.family = FrameFamily::F415;
            else if (v == QLatin1String("452"))
                o.family = FrameFamily::F452;
            else if (v == QLatin1String("411"))
                o.family = FrameFamily::F411;
            else
                return fail(QStringLiteral("--family: expected 415, 452 or 411, not %1").arg(v));
        } else if (a == QLatin1String("--baud")) {
            if (!toNumber(v, 50, 4'000'000, &d))
                return fail(QStringLiteral("--baud: not a speed: %1").arg(v));
            // The conversion to int drops any fraction: --baud 2400.9 gives 2400.
            o.baud = int(d);
        } else if (a == QLatin1String("--period")) {
            if (!toNumber(v, 1, 3'600'000, &d))
                return fail(QStringLiteral("--period: not a number of milliseconds: %1").arg(v));
            o.periodMs = int(d);
        } else if (a == QLatin1String("--glitch")) {
            if (!toNumber(v, 0, 1, &o.glitch))
                return fail(QStringLiteral("--glitch: expected a rate from 0 to 1: %1").arg(v));
        } else if (a == QLatin1String("--seed")) {
            if (!toNumber(v, 0, 4294967295.0, &d))
                return fail(QStringLiteral("--seed: not a whole number: %1").arg(v));
            // The upper bound is the largest quint32, so the cast stays within its range.
            o.seed = quint32(d);
        } else if (a == QLatin1String("--duration") || a == QLatin1String("--start-after") ||
                   a == QLatin1String("--hold")) {
            // The three time options share one range and one message; a names the option in that
            // message.
            if (!toNumber(v, 0, 2'000'000, &d))
                return fail(QStringLiteral("%1: not a number of seconds: %2").arg(a, v));
            if (a == QLatin1String("--duration"))
                o.duration = d;
            else if (a == QLatin1String("--hold"))
                o.hold = d;
            else
                o.startAfter = d;
        } else {
            return fail(QStringLiteral("unknown argument: %1 (see --help)").arg(a));
        }
    }
    // Checked after the loop, so the order in which the options were given does not matter.
    if (!o.usbReports.isEmpty() && o.script.isEmpty() && !o.duration)
        return fail(QStringLiteral("--usb-reports without --script needs --duration"));
    if (!o.usbReports.isEmpty() && !o.device.isEmpty())
        return fail(QStringLiteral("give only one of --usb-reports and --device"));
    return o;
}

} // namespace qx740::sim
