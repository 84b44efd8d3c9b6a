#pragma once

#include "publish/MqttUrl.h"
#include "publish/RecordFormat.h"
#include "shell/ModelFlags.h"

#include <QString>
#include <QStringList>
#include <QTime>

#include <optional>

namespace qx740::cli {

// What the command line asks for.
struct CliOptions
{
    QString port;      // live serial device, or empty
    QString replay;    // replay file ("-" standard input), or empty
    bool usb = false;  // live USB interface cable
    QString replayUsb; // replay of input reports ("-" standard input), or empty
    bool demo = false; // the demo meter instead of a port
    QString recordRaw; // with --port or --usb: what arrived is also written here
    int baud = 0;      // 0: the build's speed
    std::optional<double> duration;
    std::optional<ReceiveHandler> assembler;
    QString high = QStringLiteral("6000");
    QString low = QStringLiteral("-6000");
    bool repeat = true;
    std::optional<QString> interval;
    std::optional<int> maxRecords;
    QTime startTime = QTime(0, 0);
    QDate startDate; // a replay's date, when --start-time gave one
    bool json = false;
    RecordFormat format = RecordFormat::Text; // how logged rows go to standard output
    QString meter;                            // the meter's name in records; empty: derived
    std::optional<MqttTarget> mqtt;           // publish every logged row to this broker
    bool mqttHomeAssistant = false;           // and Home Assistant discovery configs
    QStringList imports;                      // loaded into the log before the first byte, in order
    QString exportFile;                       // the whole log written here at the end
    QString autosaveFile;                     // every logged row appended here as it is logged
    QString reportFile;                       // the report written here as PDF at the end
    std::optional<QString> pageSize;          // the chart's page size, as typed into its edit
    QString chart;                            // picture of the chart to write at the end, or empty
};

// Parses arguments (without the program name). On failure returns nullopt and sets *error;
// for --help sets *help to the text to print.
std::optional<CliOptions> parseArguments(const QStringList& args, QString* error, QString* help);

QString helpText();

// The meter's name in records: --meter, or the device's file name, "demo", "usb", the replay
// file's name ("stdin" for standard input).
QString meterName(const CliOptions& o);

// An argument's value as an error message echoes it: control characters shown as "?" and cut
// to 40 characters (then "..."), so that the message stays one readable line.
QString shownArgument(const QString& value);

} // namespace qx740::cli
