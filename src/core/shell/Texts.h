#pragma once

// The system's own captions and messages, each written once.
namespace qx740::texts {

inline constexpr char kInformation[] = "Information";
inline constexpr char kError[] = "Error";

inline constexpr char kQuitQuestion[] = "Are you ensure to exit the program?";
// Asked before the log is emptied; the question names what Yes really does.
inline constexpr char kClearQuestion[] = "Are you sure to clear the recorded data?";
inline constexpr char kNumericalInputErrors[] = "Numerical input errors";
inline constexpr char kUsbSilence[] =
    "USB interface cable is securely connected, please check if the meter is ready.";

inline constexpr char kPass[] = "Pass";
inline constexpr char kFail[] = "Fail";

inline constexpr char kTitle417[] = "QX-740 Interface Program Ver:2.02";
inline constexpr char kTitle438[] = "RK438 Interface Program _Ver: 1.00";
inline constexpr char kTitle452[] = "RK452 USB Interface Program _Ver: 1.00";
inline constexpr char kTitle419[] = "RK419 Interface Program _Ver: 2.06";
inline constexpr char kTitle471[] = "RK471 USB Interface Program _Ver: 1.00";
inline constexpr char kTitleQX5190[] = "QX5190 USB Interface Program _Ver: 1.00";
inline constexpr char kTitle424[] = "RK424 Interface Program _Ver: 1.00";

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
