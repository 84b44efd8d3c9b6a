/*
 * Turns the command-line tool's argument list into CliOptions, and supplies the help text and the
 * name the records give the meter. parseArguments walks the list once: an option that takes a
 * value consumes the next argument, and each value is checked as it is read. The first bad value
 * or unknown argument ends the parse with a message. After the loop the combinations are checked:
 * the MQTT options, --json against --format, exactly one source, and the options that need a
 * particular source. meterName reads an accepted CliOptions to pick the records' name from the
 * chosen source.
 */
#include "CliOptions.h"

#include <QFileInfo>

#include "limits/NumberText.h"
#include "shell/QuotedInput.h"

#include <cmath>
#include <limits>

namespace qx740::cli {

// parseArguments hands this text out whole when it reaches --help or -h before any refused
// argument.
QString helpText()
{
    return QStringLiteral(
        "Usage: qx740-cli (--port DEVICE | --demo | --replay FILE | --usb | --replay-usb FILE)\n"
        "                 [options]\n"
        "\n"
        "Runs the QX-740 meter logic without a window: assembles the serial bytes into frames,\n"
        "decodes them, judges and logs the readings exactly as the window does.\n"
        "\n"
        "Source (one of):\n"
        "  --port DEVICE        read a live serial port (e.g. /dev/ttyUSB0) until SIGINT, SIGTERM\n"
        "                       or SIGHUP\n"
        "  --demo               the demo meter: a realistic anemometer stream (velocity in m/s\n"
        "                       and gusts, range changes, the air temperature in °C, now and\n"
        "                       then the humidity in %RH or an overload), two frames a second\n"
        "                       in real time, as the USB cable's reports carry them (the whole\n"
        "                       display, units included)\n"
        "  --duration SECONDS   with --port, --demo or --usb: stop after this many seconds\n"
        "  --record-raw FILE    with --port: also write every byte received to FILE, exactly\n"
        "                       as it arrived, for a bug report; --replay FILE decodes it to\n"
        "                       the same readings. With --usb: write every input report, in\n"
        "                       the --replay-usb format; --replay-usb FILE decodes it to the\n"
        "                       same readings. A replay runs on its virtual clock (below), at\n"
        "                       the byte or report rate, not the live run's pace, so its\n"
        "                       times and sampling gaps differ from the live run\n"
        "  --baud N             port speed for --port, and the byte timing of --replay\n"
        "                       (default: the build's speed, 2400)\n"
        "  --replay FILE        raw bytes as they came off the serial line; - for standard input\n"
        "  --usb                read the USB interface cable (the HID device \"USB to Serial\"),\n"
        "                       configured as \"USB Connect\" does, until SIGINT, SIGTERM\n"
        "                       or SIGHUP\n"
        "  --replay-usb FILE    input reports of the cable, one per line: the data bytes (report\n"
        "                       ID excluded) as two-digit hexadecimal numbers separated by\n"
        "                       blanks, e.g. \"02 30 33\"; blank lines are ignored; - for "
        "standard\n"
        "                       input. A malformed line stops the run (status 1) naming it\n"
        "\n"
        "  --assembler 415|452|411  the receive handler that gets the bytes (default 415)\n"
        "\n"
        "Recording policy (the window's defaults unless given):\n"
        "  --high TEXT          high limit text (default 6000)\n"
        "  --low TEXT           low limit text (default -6000)\n"
        "  --no-repeat          do not log a reading equal to the last logged one (\"Repeat\" "
        "off)\n"
        "  --interval N         log at most every N seconds (\"Sampling Interval\" on, text N);\n"
        "                       as if set before the readings began, so the first is logged\n"
        "  --max-records N      record limit (default 10000)\n"
        "\n"
        "Chart:\n"
        "  --page-size N        points per chart page (default 100), applied before the first\n"
        "                       byte as if typed into the page-size edit; below 1 is refused\n"
        "  --chart FILE         at the end of the run, write the chart as the window would show\n"
        "                       it then (its newest page), 353 x 356 pixels;\n"
        "                       FILE ends in .png, .svg or .bmp\n"
        "\n"
        "Time:\n"
        "  Live runs use the wall clock. A replay runs on an exact virtual clock that starts at\n"
        "  --start-time HH:MM:SS or YYYY-MM-DDTHH:MM:SS (default 00:00:00, today): byte i (from\n"
        "  0) arrives at (i+1)*10/baud s,\n"
        "  and the 100 ms link watchdog and 1000 ms sampling timer tick at their multiples,\n"
        "  ticks due at or before a byte firing first. Each byte is its own receive event.\n"
        "  In a USB replay report j (from 0) arrives at (j+1) ms, with the same ticks.\n"
        "  When the USB link gives up (long silence, cable removed), its message goes to standard\n"
        "  error and the run ends: a replay with status 0, a live run with status 1.\n"
        "\n"
        "Output:\n"
        "  default              the log as the text export writes it: the header line, then each\n"
        "                       row when it is logged (tab-separated, CR LF line ends)\n"
        "  --format text|csv|jsonl|influx\n"
        "                       how each logged row is written (default text, as above):\n"
        "                       csv: RFC 4180, header timestamp,no,value,unit,value2,unit2,judge;\n"
        "                       jsonl: one object a row with timestamp, no, value, number, unit,\n"
        "                       value2, unit2, judge, high, low, meter (null where nothing\n"
        "                       applies); influx: line protocol, measurement qx740, tags meter\n"
        "                       and unit, fields no, value, value2, judge, ns timestamps.\n"
        "                       Timestamps: ISO 8601 with milliseconds and the zone's offset;\n"
        "                       numbers with \".\" in any locale; units as read (m/s, °C)\n"
        "  --meter ID           the meter's name in the records (default: the device's file\n"
        "                       name, \"demo\", \"usb\", or the replay file's name)\n"
        "                       --export FILE.csv, .jsonl or .lp writes the whole log in that\n"
        "                       format at the end: each row's moment from its time of day on\n"
        "                       the run's date (null for rows whose date is not known), its\n"
        "                       verdict judged again against the limits\n"
        "  --mqtt URL           also publish each logged row, as the jsonl object, with QoS 1 to\n"
        "                       <prefix>/<meter>/reading; URL is mqtt://[user[:password]@]host\n"
        "                       [:port]/prefix or mqtts://... (TLS). <prefix>/<meter>/status\n"
        "                       is \"online\" (retained) while connected and \"offline\" by the\n"
        "                       last will or at the end. A broker that is away is no error:\n"
        "                       rows wait and are sent in order once it is back. At the end\n"
        "                       the run waits up to 5 s for the broker's acknowledgements;\n"
        "                       rows still not delivered are counted on standard error (status 1)\n"
        "  --mqtt-ca FILE       CA certificates for mqtts:// (default: the system's)\n"
        "  --mqtt-ha            also publish Home Assistant discovery configs (retained)\n"
        "  --json               instead, one JSON object per line after every decoder call:\n"
        "                       t, decoder, lcd, captions, shown, value, unit, value2, unit2,\n"
        "                       count, number, logged, no, bar, page, page_count,\n"
        "                       window ([first, last] record number shown), browsing\n"
        "\n"
        "Log files:\n"
        "  --import FILE        load FILE into the log before the first byte, as \"Open old data\n"
        "                       files\" does (repeatable, in order): FILE.xml replaces the rows,\n"
        "                       any other name is read as text and appended. A file that is\n"
        "                       not read whole prints \"Failed to Load File!\" with the line\n"
        "                       and the reason, and the run ends with status 1 before it\n"
        "                       writes anything (no export, report, chart or autosave)\n"
        "  --export FILE        at the end, write the whole log as Record > Save does: XML for\n"
        "                       names ending in .xml, tab-separated text otherwise (.xls added\n"
        "                       to a name without extension). With no source the run only\n"
        "                       converts: qx740-cli --import a.txt --export a.xml\n"
        "  --autosave FILE      append every logged row to FILE as it is logged (the header\n"
        "                       first when FILE is new or empty). An existing FILE must be a\n"
        "                       text log (an XML log or another file is refused); a last line\n"
        "                       without its line end gets one before the first row\n"
        "  --report FILE.pdf    at the end, write the TEST DATA REPORT of the log as PDF\n"
        "\n"
        "Files (--export, --report, --chart, --record-raw) are written to a temporary file\n"
        "beside FILE that replaces it only once complete and synced: a failure (a full disk)\n"
        "leaves an existing FILE as it was and names the system's reason. A FILE that is a\n"
        "device or a named pipe (/dev/stdout, a FIFO) is written directly, every write\n"
        "checked, and gets no extension.\n"
        "\n"
        "Errors go to standard error with a non-zero exit status (2: bad arguments, 1: "
        "failure).\n"
        "A failed write to standard output (disk full, output closed, a reader that went away\n"
        "as with | head) is said once on standard error; a replay is still read to its end and\n"
        "a live run stops, then the export, report and chart of every row logged are written\n"
        "and the run ends with status 1.\n");
}

// Every argument echoed back in an error message passes through quotedInput, so all messages show
// values the same way.
QString shownArgument(const QString& value)
{
    return quotedInput(value);
}

namespace {
// 2,000,000 s is 2,000,000,000 ms, which stays under the int maximum of 2,147,483,647 that the
// millisecond timers hold.
constexpr int kMaxDurationSeconds = 2'000'000;
// The longest path the system opens (PATH_MAX).
constexpr qsizetype kLongestValue = 4096;

// True only for a non-empty run of ASCII digits, so "+5", " 5", "" and digits of other scripts all
// fail.
bool isDigits(const QString& s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}
} // namespace

// Returns the options when the whole list is accepted. On refusal it returns no value with *error
// set, or with *help set for --help. Both pointers must be valid, since either may be written.
std::optional<CliOptions> parseArguments(const QStringList& args, QString* error, QString* help)
{
    // Starts from CliOptions' own defaults, and each accepted option overwrites one field.
    CliOptions o;
    // Sets the message and returns the empty optional, so each refusal is a single return
    // statement.
    auto fail = [error](const QString& m) -> std::optional<CliOptions> {
        *error = m;
        return std::nullopt;
    };
    // Needed because o.format alone cannot tell an explicit --format text from the default.
    bool formatGiven = false;
    // The CA file waits until the loop ends, so --mqtt-ca may come before or after --mqtt.
    QString mqttCa;
    // A single pass; i also advances inside value, so each loop step lands on an option name, not
    // on a value.
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        // Takes the next argument and moves i past it. A value that starts with "--" is still
        // taken as the value, so "--high --low" sets the high text to "--low".
        auto value = [&](QString* out) {
            if (i + 1 >= args.size())
                return false;
            *out = args[++i];
            return true;
        };
        QString v;
        // Returns at once: the arguments after it are not examined, and the combination checks
        // after the loop are skipped.
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            *help = helpText();
            return std::nullopt;
        } else if (a == QLatin1String("--json")) {
            o.json = true;
        } else if (a == QLatin1String("--usb")) {
            o.usb = true;
        } else if (a == QLatin1String("--replay-usb")) {
            // --replay-usb has its own branch, with the same three checks as the file options
            // below: a following argument, a non-empty name and the length bound.
            if (!value(&o.replayUsb))
                return fail(QStringLiteral("%1 needs a value").arg(a));
            if (o.replayUsb.isEmpty())
                return fail(QStringLiteral("%1 needs a file name").arg(a));
            if (o.replayUsb.size() > kLongestValue)
                return fail(QStringLiteral("%1: longer than %2 characters: %3")
                                .arg(a)
                                .arg(kLongestValue)
                                .arg(shownArgument(o.replayUsb)));
        } else if (a == QLatin1String("--demo")) {
            o.demo = true;
        } else if (a == QLatin1String("--mqtt-ha")) {
            o.mqttHomeAssistant = true;
        } else if (a == QLatin1String("--no-repeat")) {
            // Repeat stays on unless this appears; giving it more than once has the same effect.
            o.repeat = false;
        } else if (a == QLatin1String("--port") || a == QLatin1String("--replay") ||
                   a == QLatin1String("--baud") || a == QLatin1String("--duration") ||
                   a == QLatin1String("--assembler") || a == QLatin1String("--high") ||
                   a == QLatin1String("--low") || a == QLatin1String("--interval") ||
                   a == QLatin1String("--max-records") || a == QLatin1String("--start-time") ||
                   a == QLatin1String("--import") || a == QLatin1String("--export") ||
                   a == QLatin1String("--autosave") || a == QLatin1String("--report") ||
                   a == QLatin1String("--page-size") || a == QLatin1String("--chart") ||
                   a == QLatin1String("--record-raw") || a == QLatin1String("--format") ||
                   a == QLatin1String("--meter") || a == QLatin1String("--mqtt") ||
                   a == QLatin1String("--mqtt-ca")) {
            // Every option in this list needs a following argument, even those that accept an
            // empty one, such as --high.
            if (!value(&v))
                return fail(QStringLiteral("%1 needs a value").arg(a));
            // An empty value is refused here only for options that name a file; the others reach
            // their own checks with it.
            if (v.isEmpty() &&
                (a == QLatin1String("--import") || a == QLatin1String("--export") ||
                 a == QLatin1String("--autosave") || a == QLatin1String("--report") ||
                 a == QLatin1String("--record-raw") || a == QLatin1String("--replay") ||
                 a == QLatin1String("--chart")))
                return fail(QStringLiteral("%1 needs a file name").arg(a));
            // --port refuses an empty value with its own wording, because it names a device rather
            // than a file.
            if (v.isEmpty() && a == QLatin1String("--port"))
                return fail(QStringLiteral("--port needs a device name"));
            // No value of the tool's options comes near this; a file name longer than the
            // system takes would only be echoed back whole by the failure to open it.
            if (v.size() > kLongestValue)
                return fail(QStringLiteral("%1: longer than %2 characters: %3")
                                .arg(a)
                                .arg(kLongestValue)
                                .arg(shownArgument(v)));
            // A repeated option overwrites the earlier value, except --import, which collects each
            // file in order.
            if (a == QLatin1String("--port")) {
                o.port = v;
            } else if (a == QLatin1String("--record-raw")) {
                o.recordRaw = v;
            } else if (a == QLatin1String("--import")) {
                o.imports << v;
            } else if (a == QLatin1String("--export")) {
                o.exportFile = v;
            } else if (a == QLatin1String("--autosave")) {
                o.autosaveFile = v;
            } else if (a == QLatin1String("--report")) {
                o.reportFile = v;
            } else if (a == QLatin1String("--replay")) {
                o.replay = v;
            } else if (a == QLatin1String("--baud")) {
                // isDigits keeps out the signs and blanks that toInt would take. toInt returns 0
                // on overflow, so "99999999999" is refused along with "0".
                if (!isDigits(v) || v.toInt() <= 0)
                    return fail(QStringLiteral("--baud: not a positive whole number: %1")
                                    .arg(shownArgument(v)));
                o.baud = v.toInt();
            } else if (a == QLatin1String("--duration")) {
                bool ok = false;
                const double d = v.toDouble(&ok);
                // NaN and infinity read as numbers but are no length of time.
                if (!ok || !std::isfinite(d) || d < 0)
                    return fail(QStringLiteral("--duration: not a number of seconds: %1")
                                    .arg(shownArgument(v)));
                // Timers count milliseconds in an int; longer runs need no --duration.
                if (d > kMaxDurationSeconds)
                    return fail(QStringLiteral("--duration: at most %1 seconds (24 days); leave it "
                                               "out to log until stopped")
                                    .arg(kMaxDurationSeconds));
                o.duration = d;
            } else if (a == QLatin1String("--assembler")) {
                // Only the three exact texts are taken, so "0415" or " 415" are refused.
                if (v == QLatin1String("415"))
                    o.assembler = ReceiveHandler::H415RData;
                else if (v == QLatin1String("452"))
                    o.assembler = ReceiveHandler::H452RData;
                else if (v == QLatin1String("411"))
                    o.assembler = ReceiveHandler::CComm1ReceiveData;
                else
                    return fail(QStringLiteral("--assembler: expected 415, 452 or 411, not %1")
                                    .arg(shownArgument(v)));
            } else if (a == QLatin1String("--high")) {
                // The limit texts are stored as given, with no check in this parse.
                o.high = v;
            } else if (a == QLatin1String("--low")) {
                o.low = v;
            } else if (a == QLatin1String("--interval")) {
                // The interval edit takes digits only.
                // The interval edit takes digits only; the countdown holds an int.
                if (!isDigits(v) || !parseInteger(v))
                    return fail(QStringLiteral("--interval: not a whole number of seconds up to "
                                               "%1: %2")
                                    .arg(std::numeric_limits<int>::max())
                                    .arg(shownArgument(v)));
                // Reached only when the value is all digits and parseInteger accepts it. The text
                // is stored, not the parsed number.
                o.interval = v;
            } else if (a == QLatin1String("--max-records")) {
                // At most nine digits keeps toInt within int: 999,999,999 is the largest accepted,
                // and "0" passes too.
                if (!isDigits(v) || v.size() > 9)
                    return fail(QStringLiteral("--max-records: not a whole number: %1")
                                    .arg(shownArgument(v)));
                o.maxRecords = v.toInt();
            } else if (a == QLatin1String("--page-size")) {
                // Below 1 is refused when applied, by the same rule as the window's edit.
                const auto size = parseInteger(v);
                // A refusal is explained by notAnIntegerMessage, which gets the value in its shown
                // form so the message quotes it as the rest do.
                if (!size)
                    return fail(QStringLiteral("--page-size %1: %2")
                                    .arg(shownArgument(v), notAnIntegerMessage(shownArgument(v))));
                // A size that parses but is 0 or less is refused here rather than later.
                if (*size < 1)
                    return fail(QStringLiteral("--page-size %1: a page of the chart must hold at "
                                               "least 1 point")
                                    .arg(shownArgument(v)));
                // The text is stored as given and applied later, as if typed into the page-size
                // edit.
                o.pageSize = v;
            } else if (a == QLatin1String("--chart")) {
                // The extension check ignores case, so "chart.PNG" passes; the name itself is
                // stored unchanged.
                const QString lower = v.toLower();
                if (!lower.endsWith(QLatin1String(".png")) &&
                    !lower.endsWith(QLatin1String(".svg")) &&
                    !lower.endsWith(QLatin1String(".bmp")))
                    return fail(
                        QStringLiteral("--chart: the file name must end in .png, .svg or .bmp: %1")
                            .arg(shownArgument(v)));
                o.chart = v;
            } else if (a == QLatin1String("--start-time")) {
                // HH:MM:SS, or with the date first: 2026-12-12T08:00:00.
                const QDateTime dt =
                    QDateTime::fromString(v, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
                // The date-and-time form is tried first; when it fails, the time alone is read.
                // "08:00:00" gives that time and no date.
                const QTime t =
                    dt.isValid() ? dt.time() : QTime::fromString(v, QStringLiteral("HH:mm:ss"));
                if (!t.isValid())
                    return fail(QStringLiteral("--start-time: expected HH:MM:SS or "
                                               "YYYY-MM-DDTHH:MM:SS, not %1")
                                    .arg(shownArgument(v)));
                o.startTime = t;
                // A null QDate marks that only a time of day was given.
                o.startDate = dt.isValid() ? dt.date() : QDate();
            } else if (a == QLatin1String("--format")) {
                // fromName returns nothing for any name it does not know.
                const auto f = RecordFormats::fromName(v);
                if (!f)
                    return fail(QStringLiteral("--format: expected text, csv, jsonl or influx, "
                                               "not %1")
                                    .arg(shownArgument(v)));
                o.format = *f;
                // Set only by an accepted --format, for the --json check after the loop.
                formatGiven = true;
            } else if (a == QLatin1String("--mqtt")) {
                QString why;
                const auto target = parseMqttUrl(v, &why);
                if (!target)
                    return fail(QStringLiteral("--mqtt: ") + why);
                // A later --mqtt replaces the whole target but carries over the CA file of the
                // earlier one.
                const QString ca = o.mqtt ? o.mqtt->caFile : QString();
                o.mqtt = *target;
                o.mqtt->caFile = ca;
            } else if (a == QLatin1String("--mqtt-ca")) {
                if (v.isEmpty())
                    return fail(QStringLiteral("--mqtt-ca needs a file name"));
                // Only remembered here; it joins the target after the loop, once --mqtt is known
                // to be given.
                mqttCa = v;
            } else if (a == QLatin1String("--meter")) {
                // The name becomes an MQTT topic level (<prefix>/<meter>/reading). In MQTT, /
                // separates levels and + and # are wildcards, so all three are refused.
                if (v.isEmpty() || v.contains(QLatin1Char('/')) || v.contains(QLatin1Char('+')) ||
                    v.contains(QLatin1Char('#')) || v.size() > 64)
                    return fail(QStringLiteral("--meter: a name of 1 to 64 characters without "
                                               "/, + or #, not %1")
                                    .arg(shownArgument(v)));
                o.meter = v;
            }
        } else {
            // Anything not listed is refused, including a value given without its option and
            // single-dash forms other than -h.
            return fail(QStringLiteral("unknown argument: %1 (see --help)").arg(shownArgument(a)));
        }
    }
    // Checked after the loop, so the order of the options does not matter; --mqtt-ca or --mqtt-ha
    // without --mqtt is refused.
    if ((!mqttCa.isEmpty() || o.mqttHomeAssistant) && !o.mqtt)
        return fail(QStringLiteral("--mqtt-ca and --mqtt-ha need --mqtt URL"));
    if (o.mqtt && !mqttCa.isEmpty())
        o.mqtt->caFile = mqttCa;
    // Also after the loop, so --json and --format are refused together in either order.
    if (o.json && formatGiven)
        return fail(QStringLiteral("give --json (the decoder trace) or --format (the logged "
                                   "rows), not both"));
    // Counts the chosen sources: --demo with --replay f gives 2 and is refused, while the same
    // --port given twice counts once.
    const int sources = int(!o.port.isEmpty()) + int(!o.replay.isEmpty()) + int(o.demo) +
                        int(o.usb) + int(!o.replayUsb.isEmpty());
    if (sources > 1)
        return fail(QStringLiteral("give only one of --port DEVICE, --demo, --replay FILE, --usb "
                                   "and --replay-usb FILE"));
    // Without a source the run only converts the imported files.
    if (sources == 0 && o.exportFile.isEmpty() && o.reportFile.isEmpty())
        return fail(QStringLiteral("give one of --port DEVICE, --demo, --replay FILE, --usb and "
                                   "--replay-usb FILE (or --export or --report to convert files)"));
    // A run with no source and only --export or --report passes the check above, but --chart is
    // refused on it.
    if (!o.chart.isEmpty() && sources == 0)
        return fail(QStringLiteral("--chart needs a meter source (--port, --demo, --replay, --usb "
                                   "or --replay-usb): a converted file has no chart"));
    // --duration is refused with a replay or with no source; only --port, --demo and --usb take
    // it.
    if (o.duration && o.port.isEmpty() && !o.demo && !o.usb)
        return fail(QStringLiteral("--duration applies only to --port, --demo and --usb"));
    // Unlike --duration, --record-raw is refused with --demo as well.
    if (!o.recordRaw.isEmpty() && o.port.isEmpty() && !o.usb)
        return fail(QStringLiteral("--record-raw applies only to --port and --usb"));
    return o;
}

// Picks the records' name in this order: an explicit --meter, then demo or usb, then the file name
// of the port, replay or USB replay path, and "qx740" when there is no source.
QString meterName(const CliOptions& o)
{
    if (!o.meter.isEmpty())
        return o.meter;
    if (o.demo)
        return QStringLiteral("demo");
    if (o.usb)
        return QStringLiteral("usb");
    // Once parseArguments has accepted the list, at most one of the three is set, so this order
    // only picks the non-empty one.
    const QString source = !o.port.isEmpty()     ? o.port
                           : !o.replay.isEmpty() ? o.replay
                                                 : o.replayUsb;
    if (source.isEmpty())
        return QStringLiteral("qx740"); // only converting files
    // "-" means standard input for both replays, so the name is "stdin" rather than "-".
    if (source == QLatin1String("-"))
        return QStringLiteral("stdin");
    // fileName drops the directories, so "/dev/ttyUSB0" gives "ttyUSB0".
    return QFileInfo(source).fileName();
}

} // namespace qx740::cli
