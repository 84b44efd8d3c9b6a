#include "AnemometerStream.h"

#include <algorithm>
#include <cmath>

namespace qx740 {

namespace {

// Velocity the turbulence pulls back to, and how fast (per second).
constexpr double kMeanVelocity = 4.0;
constexpr double kPull = 0.08;
constexpr double kTurbulence = 0.35;
// Gusts start at this rate (per second) and fade with this time constant (seconds).
constexpr double kGustRate = 0.06;
constexpr double kGustFade = 3.0;
// Overloads (a blast beyond the meter's range) start at this rate and last this long.
constexpr double kOverloadRate = 1.0 / 150.0;
constexpr double kOverloadSeconds = 2.0;
// The humidity shows in this part of every cycle of the secondary display (seconds).
constexpr double kSecondaryCycle = 30.0;
constexpr double kHumidityFrom = 24.0;
// Air flow through a duct of this area shows in this part of every cycle (seconds).
constexpr double kFlowCycle = 90.0;
constexpr double kFlowFrom = 70.0;
constexpr double kDuctArea = 2.5; // square metres

// Four digits right-aligned with the point after `decimals` from the right; point 1..3 or 0.
struct Shown
{
    char digits[5];
    int point;
};

Shown fixed(double value, int decimals)
{
    Shown s{};
    const int scaled =
        int(std::min(9999L, std::lround(std::max(0.0, value) * std::pow(10.0, decimals))));
    const char* figures = "0123456789";
    int rest = scaled;
    for (int i = 3; i >= 0; --i, rest /= 10)
        s.digits[i] = rest > 0 || i == 3 ? figures[rest % 10] : ' ';
    s.digits[4] = '\0';
    // Leading zeros up to the digit before the point, as the meter shows "0.45".
    for (int i = 3 - decimals; i < 4; ++i)
        if (s.digits[i] == ' ')
            s.digits[i] = '0';
    s.point = decimals > 0 ? 4 - decimals : 0;
    return s;
}

} // namespace

AnemometerStream::AnemometerStream(quint32 seed) : m_rng(seed)
{
}

void AnemometerStream::advance(double seconds)
{
    if (seconds <= 0)
        return;
    m_time += seconds;
    m_velocity += kPull * (kMeanVelocity - m_velocity) * seconds +
                  kTurbulence * std::sqrt(seconds) * normal();
    m_velocity = std::clamp(m_velocity, 0.3, 25.0);
    m_gust *= std::exp(-seconds / kGustFade);
    if (uniform() < kGustRate * seconds)
        m_gust += 3.0 + 6.0 * uniform();
    m_temperature +=
        0.04 * std::sqrt(seconds) * normal() + 0.001 * (kMeanTemperature - m_temperature);
    m_temperature = std::clamp(m_temperature, 10.0, 19.4);
    m_humidity += 0.1 * std::sqrt(seconds) * normal() + 0.002 * (46.0 - m_humidity);
    m_humidity = std::clamp(m_humidity, 5.0, 95.0);
    m_overloadLeft = std::max(0.0, m_overloadLeft - seconds);
    if (m_overloadLeft == 0.0 && uniform() < kOverloadRate * seconds)
        m_overloadLeft = kOverloadSeconds;
}

LcdImage AnemometerStream::display(FrameFamily family) const
{
    if (family != FrameFamily::F415)
        return display();
    LcdImage image;
    if (m_overloadLeft > 0.0) {
        image.main(" 0L ");
    } else {
        const double velocity = m_velocity + m_gust;
        const Shown s = fixed(velocity, velocity < 9.995 ? 2 : 1);
        image.main(s.digits).mainPoint(s.point);
    }
    // Whole degrees from 10 to 19: secondary digit 3 is a "1", whose lower segments are all
    // dark, so the digits the receiver fills in stay blank and no symbol lights.
    return image.second(fixed(m_temperature, 0).digits);
}

LcdImage AnemometerStream::display() const
{
    LcdImage image;
    const double velocity = m_velocity + m_gust;
    const bool flow = std::fmod(m_time, kFlowCycle) >= kFlowFrom;
    if (m_overloadLeft > 0.0) {
        image.main(" 0L ").set(symbol::MetresPerSecond);
    } else if (flow) {
        // CMM with one decimal; past 999.9 the meter divides by ten and lights X10.
        const double cmm = velocity * kDuctArea * 60.0;
        const bool x10 = cmm > 999.9;
        const Shown s = fixed(x10 ? cmm / 10.0 : cmm, 1);
        image.main(s.digits).mainPoint(s.point).set(symbol::Cmm);
        if (x10)
            image.set(symbol::X10);
    } else {
        // Two decimals below 10 m/s, one above: the point moves and a new range starts.
        const Shown s = fixed(velocity, velocity < 9.995 ? 2 : 1);
        image.main(s.digits).mainPoint(s.point).set(symbol::MetresPerSecond);
    }
    const bool humidity = std::fmod(m_time, kSecondaryCycle) >= kHumidityFrom;
    const Shown s2 = fixed(humidity ? m_humidity : m_temperature, 1);
    image.second(s2.digits).secondPoint(s2.point);
    if (humidity)
        image.set(symbol::RelHumidity);
    else
        image.set(symbol::Temp).set(symbol::Celsius);
    return image;
}

} // namespace qx740
