#pragma once

#include <QCoreApplication>
#include <QString>

// The system's own captions and messages, each written once.
namespace qx740::texts {

inline constexpr const char* kInformation = QT_TRANSLATE_NOOP("Texts", "Information");
inline constexpr const char* kQuestion = QT_TRANSLATE_NOOP("Texts", "Question");
inline constexpr const char* kError = QT_TRANSLATE_NOOP("Texts", "Error");

inline constexpr const char* kQuitQuestion = QT_TRANSLATE_NOOP("Texts", "Exit the program?");
// Asked before the log is emptied; the question names what Yes really does.
inline constexpr const char* kClearQuestion =
    QT_TRANSLATE_NOOP("Texts", "Clear the recorded data?");
// Added to the quit and clear questions while logged rows are in no file; %n the count.
inline constexpr const char* kUnsavedRows =
    QT_TRANSLATE_NOOP("Texts", "%1 logged rows have not been saved to a file.");
inline constexpr const char* kUnsavedRow =
    QT_TRANSLATE_NOOP("Texts", "1 logged row has not been saved to a file.");
inline constexpr const char* kNumericalInputErrors =
    QT_TRANSLATE_NOOP("Texts", "Numerical input errors");
inline constexpr const char* kUsbSilence = QT_TRANSLATE_NOOP(
    "Texts", "USB interface cable is securely connected, please check if the meter is ready.");

// Shown over the log grid while the record limit holds logging back; %1 is the limit.
inline constexpr const char* kRecordLimitReached =
    QT_TRANSLATE_NOOP("Texts", "Record limit reached (%1 rows): choose a larger limit in Record");

// Shown over the log grid (and once on the command line's standard error) while bytes arrive
// but make no frame; %1 is the port speed, %2 the frame family the port reads.
inline constexpr const char* kNoMeterFrames = QT_TRANSLATE_NOOP(
    "Texts",
    "Bytes arrive, but no meter frames for 5 s: check the port speed (%1 bit/s) and the meter "
    "model (this port reads %2 frames).");

// The serial component's errors; the port's name goes before the first and between the
// two parts of the second.
inline constexpr const char* kPortHasBeenOpened = QT_TRANSLATE_NOOP("Texts", " has been opened!");
inline constexpr const char* kFailedToOpenPort = QT_TRANSLATE_NOOP("Texts", "Failed to open ");
inline constexpr char kFailedToOpenPortEnd[] = "!";

// The chart picture was written; %1 is the file name.
inline constexpr const char* kGraphicSaved = QT_TRANSLATE_NOOP("Texts", "Graphic has saved on %1");
inline constexpr const char* kBitmapsFilter = QT_TRANSLATE_NOOP("Texts", "Bitmaps (*.bmp)");
// The chart picture could not be written: %1 the file name, %2 the system's reason.
inline constexpr const char* kGraphicNotSaved =
    QT_TRANSLATE_NOOP("Texts", "The graphic could not be saved on %1: %2");
// A page size below 1 was typed: %1 the text, %2 the size that stays.
inline constexpr const char* kPageSizeRefused = QT_TRANSLATE_NOOP(
    "Texts", "A page of the chart must hold at least 1 point, not %1. The page size stays %2.");

inline constexpr const char* kPass = QT_TRANSLATE_NOOP("Texts", "Pass");
inline constexpr const char* kFail = QT_TRANSLATE_NOOP("Texts", "Fail");

inline constexpr const char* kTitle417 =
    QT_TRANSLATE_NOOP("Texts", "QX-740 Interface Program Ver:2.02");
inline constexpr const char* kTitle438 =
    QT_TRANSLATE_NOOP("Texts", "RK438 Interface Program _Ver: 1.00");
inline constexpr const char* kTitle452 =
    QT_TRANSLATE_NOOP("Texts", "RK452 USB Interface Program _Ver: 1.00");
inline constexpr const char* kTitle419 =
    QT_TRANSLATE_NOOP("Texts", "RK419 Interface Program _Ver: 2.06");
inline constexpr const char* kTitle471 =
    QT_TRANSLATE_NOOP("Texts", "RK471 USB Interface Program _Ver: 1.00");
inline constexpr const char* kTitleQX5190 =
    QT_TRANSLATE_NOOP("Texts", "QX5190 USB Interface Program _Ver: 1.00");
inline constexpr const char* kTitle424 =
    QT_TRANSLATE_NOOP("Texts", "RK424 Interface Program _Ver: 1.00");

// Log files.
inline constexpr const char* kSaveScussPrefix = QT_TRANSLATE_NOOP("Texts", "Saved the table to ");
inline constexpr char kSaveScussSuffix[] = ".";
inline constexpr const char* kCouldNotSave =
    QT_TRANSLATE_NOOP("Texts", "Could not save table to specified file: ");
inline constexpr const char* kFailedToLoad = QT_TRANSLATE_NOOP("Texts", "Failed to Load File!");
// Asked before an XML file replaces the rows of the log; %1 is the number of rows.
inline constexpr const char* kReplaceQuestion =
    QT_TRANSLATE_NOOP("Texts", "Replace the %1 rows of the log with the rows of the file?");
inline constexpr const char* kOpenHint = QT_TRANSLATE_NOOP("Texts", "Open old data files");
inline constexpr const char* kSaveHint = QT_TRANSLATE_NOOP("Texts", "Save data files");
inline constexpr const char* kPrintHint = QT_TRANSLATE_NOOP("Texts", "Print");
// The dialogs' filter: Excel File(*.xls)|*.xls|Txt File(*.txt)|*.txt, in Qt's notation, with
// the XML log the export also writes.
inline constexpr const char* kLogFileFilter =
    QT_TRANSLATE_NOOP("Texts", "Excel File(*.xls);;Txt File(*.txt);;XML data packet (*.xml)");
// The Open dialog lists every log first.
inline constexpr const char* kAnyLogFilter =
    QT_TRANSLATE_NOOP("Texts", "Log files (*.xls *.txt *.xml)");
// Asked before a text log's rows are appended to a log that has rows; %1 the count.
inline constexpr const char* kAppendQuestion =
    QT_TRANSLATE_NOOP("Texts", "Append the file's rows after the %1 rows in the log?");
inline constexpr char kDefaultExtension[] = "xls";
inline constexpr const char* kAutosave = QT_TRANSLATE_NOOP("Texts", "Autosave...");
inline constexpr const char* kAutosaveStopped =
    QT_TRANSLATE_NOOP("Texts", "Autosave stopped: could not write to ");

// The printed report.
inline constexpr const char* kReportTitle = QT_TRANSLATE_NOOP("Texts", "TEST DATA REPORT");
inline constexpr const char* kPrintDate = QT_TRANSLATE_NOOP("Texts", "Print Date:");
inline constexpr const char* kThePage = QT_TRANSLATE_NOOP("Texts", "The Page");
inline constexpr const char* kOf = QT_TRANSLATE_NOOP("Texts", "Of");

// The USB link.
inline constexpr const char* kUsbConnect = QT_TRANSLATE_NOOP("Texts", "USB Connect");
inline constexpr char kUsbCableProduct[] = "USB to Serial";
inline constexpr const char* kUsbNotConnected = QT_TRANSLATE_NOOP(
    "Texts", "USB interface cable is not securely connected, please check and re-try.");
inline constexpr const char* kArrivalOf = QT_TRANSLATE_NOOP("Texts", "Arrival of ");
inline constexpr const char* kRemovalOf = QT_TRANSLATE_NOOP("Texts", "Removal of ");
// Filled with the system's error text and the code in upper-case hexadecimal.
inline constexpr const char* kReadError = QT_TRANSLATE_NOOP("Texts", "READ ERROR: %1 (%2)");
// Filled with the vendor and product ids, four upper-case hexadecimal digits at least.
inline constexpr const char* kDeviceVidPid = QT_TRANSLATE_NOOP("Texts", "Device VID=%1 PID=%2");
inline constexpr const char* kSerialSuffix = QT_TRANSLATE_NOOP("Texts", " (Serial=%1)");
// Ours: the cable went away while connected.
inline constexpr const char* kUsbCableRemoved = QT_TRANSLATE_NOOP(
    "Texts", "The USB interface cable was removed. Plug it in again, then press \"USB Connect\".");
// Ours: reading the cable failed while connected; filled with the system's reason.
inline constexpr const char* kUsbReadFailed = QT_TRANSLATE_NOOP(
    "Texts", "Reading the USB interface cable failed (%1), so no more readings arrive. Check the "
             "cable, then press \"USB Connect\" again.");
// Ours: the cable is there but this user may not open it. Filled with its device node.
inline constexpr const char* kUsbPermission = QT_TRANSLATE_NOOP(
    "Texts",
    "The USB interface cable is present (%1) but this user may not open it for reading and "
    "writing. Install the udev rule that comes with the program "
    "(udev/60-qx740-usb-cable.rules, see the README), then unplug the cable and plug it in "
    "again.");
// Ours: the cable is there but opening it failed otherwise. Filled with node and reason.
inline constexpr const char* kUsbCannotOpen = QT_TRANSLATE_NOOP(
    "Texts",
    "The USB interface cable is present (%1) but cannot be opened for reading and writing: %2");

// A text of this list in the user's language. The window installs the translations; the
// command-line tool does not, so its output never changes with the language.
inline QString tr(const char* text)
{
    return QCoreApplication::translate("Texts", text);
}

} // namespace qx740::texts
