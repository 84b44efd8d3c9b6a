#pragma once

#include "FrameEncoder.h"
#include "LcdImage.h"

#include <QString>

#include <random>

namespace qx740 {

// A realistic anemometer display, for the demo meter and the simulator: air velocity in m/s
// drifting and gusting, the temperature of the (cool) air in degrees Celsius on the secondary
// display and now and then the relative humidity, a spell of air flow in CMM whose multiplier
// follows the gusts, the decimal point moving when the velocity passes 10 m/s, and an
// occasional overload. The same seed and the same steps give the same displays.
class AnemometerStream
{
public:
    explicit AnemometerStream(quint32 seed);

    // Moves the weather on by `seconds` (one frame period, typically).
    void advance(double seconds);
    // What the whole display shows now, as the USB cable and the CR LF frame carry it.
    LcdImage display() const;
    // What the display shows now, kept to what one frame of `family` carries intact. The
    // 14-byte frame holds the main display and only the two right secondary digits; the
    // receiver fills everything after them (the two left secondary digits, their points and
    // every symbol) with copies of the last frame digit, the lower segments of secondary digit
    // 3. Over it the meter therefore shows the velocity and the air temperature in whole
    // degrees (10 to 19, whose "1" has no lower segments) and lights no symbol: no symbol
    // could be lit without a dozen others, nor any unit without the X100 or X10 multiplier.
    LcdImage display(FrameFamily family) const;

    // The air temperature drifts around this (degrees Celsius), and stays within 10 to 19.4.
    static constexpr double kMeanTemperature = 15.6;

private:
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_rng); }
    double normal() { return std::normal_distribution<double>(0.0, 1.0)(m_rng); }

    std::mt19937 m_rng;
    double m_time = 0.0;                     // seconds since the start
    double m_velocity = 3.2;                 // m/s, without the gust
    double m_gust = 0.0;                     // m/s added by the current gust, decaying
    double m_temperature = kMeanTemperature; // degrees Celsius
    double m_humidity = 46.0;                // %RH
    double m_overloadLeft = 0.0;             // seconds of overload still to show
};

} // namespace qx740
