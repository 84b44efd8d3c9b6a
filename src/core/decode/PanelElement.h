/*
 * Keeps one X-macro table of every panel element with its start caption, start visibility and
 * whether it counts among the display elements, and derives the El enumeration and its count from
 * that one list. Enumerators follow the table order, so an element's El value is also its index
 * into PanelModel's per-element arrays and its row for elementInfo. The table, the enum and
 * kElementCount stay in step because all come from the same expansion. PanelModel's constructor
 * walks every index below kElementCount, asks elementInfo for that row and seeds the element's
 * visibility and caption from it.
 */
#pragma once

#include <QString>

#include <array>

namespace qx740 {

// Every named element of the virtual LCD and its companions that the core sets or reads.
// X(name, start caption, shown at start, listed among the panel's display elements)
#define QX740_PANEL_ELEMENTS(X)                                                                    \
    X(LcdDa, "3", true, true)                                                                      \
    X(LcdDb, "0", true, true)                                                                      \
    X(LcdDc, "0", true, true)                                                                      \
    X(LcdDd, "0", true, true)                                                                      \
    X(LcdP1, "", false, true)                                                                      \
    X(LcdP2, "", false, true)                                                                      \
    X(LcdP3, "", false, true)                                                                      \
    X(LcdDa2, "9", true, true)                                                                     \
    X(LcdDb2, "9", true, true)                                                                     \
    X(LcdDc2, "9", true, true)                                                                     \
    X(LcdDd2, "9", true, true)                                                                     \
    X(LcdP12, "", false, true)                                                                     \
    X(LcdP22, "", false, true)                                                                     \
    X(LcdP32, "", false, true)                                                                     \
    X(LcdFH, "-", false, true)                                                                     \
    X(AVE, "AVE", false, true)                                                                     \
    X(V23, "", false, true)                                                                        \
    X(MAX, "MAX", false, true)                                                                     \
    X(PH, "PH", false, true)                                                                       \
    X(MIN, "MIN", false, true)                                                                     \
    X(READ, "", false, true)                                                                       \
    X(rec, "", false, true)                                                                        \
    X(NO, "NO.", false, true)                                                                      \
    X(usb, "USB", false, true)                                                                     \
    X(ESC, "ESC", false, true)                                                                     \
    X(NODATA, "NOdata", false, true)                                                               \
    X(power, "", false, true)                                                                      \
    X(VEL, "VEL", false, true)                                                                     \
    X(frame, "", false, true)                                                                      \
    X(t_p, "", false, true)                                                                        \
    X(FLOW, "FLOW", false, true)                                                                   \
    X(KEY, "KEY  IN", false, true)                                                                 \
    X(TEMP, "TEMP", false, true)                                                                   \
    X(loadNO, "LOAD NO", false, true)                                                              \
    X(LOAD, "LOAD", false, true)                                                                   \
    X(time_l, "", false, true)                                                                     \
    X(TIMER, "h:mm:s", false, true)                                                                \
    X(p_off, "", false, true)                                                                      \
    X(CFM, "CFM", false, true)                                                                     \
    X(CMM, "CMM", false, true)                                                                     \
    X(ms, "", false, true)                                                                         \
    X(knots, "KNOTS", false, true)                                                                 \
    X(ftmin, "", false, true)                                                                      \
    X(mph, "MPH", false, true)                                                                     \
    X(X1, "x1", false, true)                                                                       \
    X(Z0, "0", false, true)                                                                        \
    X(Z1, "0", false, true)                                                                        \
    X(kmh, "", false, true)                                                                        \
    X(LCDHold, "\"", false, true)                                                                  \
    X(c, "#", false, true)                                                                         \
    X(f, "?", false, true)                                                                         \
    X(RH, "", false, true)                                                                         \
    X(Label4, "^", true, true)                                                                     \
    X(Label5, ">", true, true)                                                                     \
    X(oltext, "OL !!", false, true)                                                                \
    X(Image1, "", false, true)                                                                     \
    X(Image2, "", true, true)                                                                      \
    X(Panel3, "", false, false)                                                                    \
    X(Label11, "MIN: ", true, false)                                                               \
    X(MinText, "00.00", true, false)                                                               \
    X(MinTextU, "m|s", true, false)                                                                \
    X(Label12, "MAX: ", true, false)                                                               \
    X(MaxText, "30.00", true, false)                                                               \
    X(MaxTextU, "m|s", true, false)                                                                \
    X(Setmax, "3000", true, false)                                                                 \
    X(SetMin, "-3000", true, false)                                                                \
    X(CONok, "", false, false)                                                                     \
    X(CONokN, "", true, false)                                                                     \
    X(T1VALUE, "0", true, false)                                                                   \
    X(judge, "", true, false)                                                                      \
    X(Bt10, "1", true, false)

// Identifies one panel element; the enumerator is the element's name.
enum class El {
// Keeps only the name column of each row and ends it with a comma, so the expansion becomes a
// plain enumerator list; the #undef right after stops the helper from reaching any later expansion
// of the table.
#define QX740_ENUM(name, caption, shown, listed) name,
    // Expands to LcdDa, LcdDb, … Bt10 in table order, giving LcdDa the value 0 and Bt10 the value
    // 70. Inserting a row shifts every later value, which is harmless only because the arrays
    // indexed by them are sized and seeded from this same table.
    QX740_PANEL_ELEMENTS(QX740_ENUM)
#undef QX740_ENUM
        Count
};

// Count sits after the 71 table rows, so it equals the number of elements, 71. PanelModel sizes
// m_shown, m_caption, m_held and m_heldOrder with this value, and its constructor loops up to it;
// Count must therefore stay the last enumerator.
inline constexpr int kElementCount = static_cast<int>(El::Count);

// Name, start caption and start visibility of one element.
struct ElementInfo
{
    // The enumerator's name as text, from the table's first column.
    const char* name;
    // PanelModel turns this into its first caption with QString::fromLatin1, so table captions
    // must be Latin-1. An empty entry gives an empty caption, as for LcdP1 or Image1. For example,
    // the main digits start as "3", "0", "0", "0" and the second digits each as "9".
    const char* startCaption;
    // Seeds PanelModel's visibility flag for the element at construction; later frames overwrite
    // it through setShown.
    bool startShown;
    // Of the 71 rows, the 14 from Panel3 through Bt10 carry false here; every earlier row carries
    // true.
    bool listed; // one of the panel's display elements, reported in the decoder trace
};

// Returned by reference, so the row outlives the call; PanelModel's constructor relies on this by
// holding the reference while it reads the caption and the flag. Callers pass values from 0 up to
// kElementCount - 1 cast to El.
const ElementInfo& elementInfo(El e);
// Returns the name as a QString rather than the raw const char* that ElementInfo holds.
QString elementName(El e);

} // namespace qx740
