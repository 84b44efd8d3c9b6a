#pragma once

#include "LcdImage.h"

#include <QString>

#include <random>

namespace qx740 {

// A realistic anemometer display, for the demo meter and the simulator: air velocity in m/s
// drifting and gusting, the temperature in degrees Celsius on the secondary display and now
// and then the relative humidity, a spell of air flow in CMM whose multiplier follows the
// gusts, the decimal point moving when the velocity passes 10 m/s, and an occasional overload.
// The same seed and the same steps give the same displays.
class AnemometerStream
{
public:
    explicit AnemometerStream(quint32 seed);

    // Moves the weather on by `seconds` (one frame period, typically).
    void advance(double seconds);
    // What the display shows now.
    LcdImage display() const;

private:
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(m_rng); }
    double normal() { return std::normal_distribution<double>(0.0, 1.0)(m_rng); }

    std::mt19937 m_rng;
    double m_time = 0.0;         // seconds since the start
    double m_velocity = 3.2;     // m/s, without the gust
    double m_gust = 0.0;         // m/s added by the current gust, decaying
    double m_temperature = 21.4; // degrees Celsius
    double m_humidity = 46.0;    // %RH
    double m_overloadLeft = 0.0; // seconds of overload still to show
};

} // namespace qx740
