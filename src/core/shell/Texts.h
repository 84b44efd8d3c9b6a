#pragma once

// The system's own captions and messages, each written once.
namespace qx740::texts {

inline constexpr char kInformation[] = "Information";
inline constexpr char kQuestion[] = "Question";
inline constexpr char kError[] = "Error";

inline constexpr char kQuitQuestion[] = "Exit the program?";
// Asked before the log is emptied; the question names what Yes really does.
inline constexpr char kClearQuestion[] = "Clear the recorded data?";
// Added to the quit and clear questions while logged rows are in no file; %n the count.
inline constexpr char kUnsavedRows[] = "%1 logged rows have not been saved to a file.";
inline constexpr char kUnsavedRow[] = "1 logged row has not been saved to a file.";
inline constexpr char kNumericalInputErrors[] = "Numerical input errors";
inline constexpr char kUsbSilence[] =
    "USB interface cable is securely connected, please check if the meter is ready.";

// Shown over the log grid while the record limit holds logging back; %1 is the limit.
inline constexpr char kRecordLimitReached[] =
    "Record limit reached (%1 rows): choose a larger limit in Record";

// Shown over the log grid (and once on the command line's standard error) while bytes arrive
// but make no frame; %1 is the port speed, %2 the frame family the port reads.
inline constexpr char kNoMeterFrames[] =
    "Bytes arrive, but no meter frames for 5 s: check the port speed (%1 bit/s) and the meter "
    "model (this port reads %2 frames).";

// The serial component's errors; the port's name goes before the first and between the
// two parts of the second.
inline constexpr char kPortHasBeenOpened[] = " has been opened!";
inline constexpr char kFailedToOpenPort[] = "Failed to open ";
inline constexpr char kFailedToOpenPortEnd[] = "!";

// The chart picture was written; %1 is the file name.
inline constexpr char kGraphicSaved[] = "Graphic has saved on %1";
inline constexpr char kBitmapsFilter[] = "Bitmaps (*.bmp)";
// The chart picture could not be written: %1 the file name, %2 the system's reason.
inline constexpr char kGraphicNotSaved[] = "The graphic could not be saved on %1: %2";
// A page size below 1 was typed: %1 the text, %2 the size that stays.
inline constexpr char kPageSizeRefused[] =
    "A page of the chart must hold at least 1 point, not %1. The page size stays %2.";

inline constexpr char kPass[] = "Pass";
inline constexpr char kFail[] = "Fail";

inline constexpr char kTitle417[] = "QX-740 Interface Program Ver:2.02";
inline constexpr char kTitle438[] = "RK438 Interface Program _Ver: 1.00";
inline constexpr char kTitle452[] = "RK452 USB Interface Program _Ver: 1.00";
inline constexpr char kTitle419[] = "RK419 Interface Program _Ver: 2.06";
inline constexpr char kTitle471[] = "RK471 USB Interface Program _Ver: 1.00";
inline constexpr char kTitleQX5190[] = "QX5190 USB Interface Program _Ver: 1.00";
inline constexpr char kTitle424[] = "RK424 Interface Program _Ver: 1.00";

// Log files.
inline constexpr char kSaveScussPrefix[] = "Saved the table to ";
inline constexpr char kSaveScussSuffix[] = ".";
inline constexpr char kCouldNotSave[] = "Could not save table to specified file: ";
inline constexpr char kFailedToLoad[] = "Failed to Load File!";
// Asked before an XML file replaces the rows of the log; %1 is the number of rows.
inline constexpr char kReplaceQuestion[] =
    "Replace the %1 rows of the log with the rows of the file?";
inline constexpr char kOpenHint[] = "Open old data files";
inline constexpr char kSaveHint[] = "Save data files";
inline constexpr char kPrintHint[] = "Print";
// The dialogs' filter: Excel File(*.xls)|*.xls|Txt File(*.txt)|*.txt, in Qt's notation, with
// the XML log the export also writes.
inline constexpr char kLogFileFilter[] =
    "Excel File(*.xls);;Txt File(*.txt);;XML data packet (*.xml)";
// The Open dialog lists every log first.
inline constexpr char kAnyLogFilter[] = "Log files (*.xls *.txt *.xml)";
// Asked before a text log's rows are appended to a log that has rows; %1 the count.
inline constexpr char kAppendQuestion[] = "Append the file's rows after the %1 rows in the log?";
inline constexpr char kDefaultExtension[] = "xls";
inline constexpr char kAutosave[] = "Autosave...";
inline constexpr char kAutosaveStopped[] = "Autosave stopped: could not write to ";

// The printed report.
inline constexpr char kReportTitle[] = "TEST DATA REPORT";
inline constexpr char kPrintDate[] = "Print Date:";
inline constexpr char kThePage[] = "The Page";
inline constexpr char kOf[] = "Of";

// The USB link.
inline constexpr char kUsbConnect[] = "USB Connect";
inline constexpr char kUsbCableProduct[] = "USB to Serial";
inline constexpr char kUsbNotConnected[] =
    "USB interface cable is not securely connected, please check and re-try.";
inline constexpr char kArrivalOf[] = "Arrival of ";
inline constexpr char kRemovalOf[] = "Removal of ";
// Filled with the system's error text and the code in upper-case hexadecimal.
inline constexpr char kReadError[] = "READ ERROR: %1 (%2)";
// Filled with the vendor and product ids, four upper-case hexadecimal digits at least.
inline constexpr char kDeviceVidPid[] = "Device VID=%1 PID=%2";
inline constexpr char kSerialSuffix[] = " (Serial=%1)";
// Ours: the cable went away while connected.
inline constexpr char kUsbCableRemoved[] =
    "The USB interface cable was removed. Plug it in again, then press \"USB Connect\".";
// Ours: reading the cable failed while connected; filled with the system's reason.
inline constexpr char kUsbReadFailed[] =
    "Reading the USB interface cable failed (%1), so no more readings arrive. Check the "
    "cable, then press \"USB Connect\" again.";
// Ours: the cable is there but this user may not open it. Filled with its device node.
inline constexpr char kUsbPermission[] =
    "The USB interface cable is present (%1) but this user may not open it for reading and "
    "writing. Install the udev rule that comes with the program "
    "(udev/60-qx740-usb-cable.rules, see the README), then unplug the cable and plug it in "
    "again.";
// Ours: the cable is there but opening it failed otherwise. Filled with node and reason.
inline constexpr char kUsbCannotOpen[] =
    "The USB interface cable is present (%1) but cannot be opened for reading and writing: %2";

} // namespace qx740::texts
