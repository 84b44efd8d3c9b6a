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

} // namespace qx740::texts
