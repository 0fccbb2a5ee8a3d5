#pragma once
// The twenty-four solar terms: the instants at which the Sun's apparent
// geocentric ecliptic longitude reaches a multiple of 15 degrees.
//
// Instants come from the Swiss Ephemeris in its built-in Moshier mode (no
// data files), and are kept as whole minutes of Thailand time (UTC+7, the
// country's time throughout the calendar's range), rounded to the nearest
// minute. The calendar uses the rounded instant everywhere: the time that a
// day line shows and the day on which a pillar changes come from the same
// minute.

#include <QtGlobal>

#include <stdexcept>
#include <vector>

namespace tools::calendar {

constexpr int kThailandUtcOffsetMinutes = 7 * 60;

struct SolarTerm
{
    int longitude = 0;        // 0, 15, … 345 degrees; Lichun is 315
    qint64 localMinutes = 0;  // minutes of Thailand time since the start of Julian Day Number 0

    qint64 julianDayNumber() const { return localMinutes / (24 * 60); }
    int minuteOfDay() const { return int(localMinutes % (24 * 60)); }

    // The twelve "jie" that begin a solar month: 315 (Lichun), 345, 15, … 285.
    bool beginsMonth() const { return longitude % 30 == 15; }
    // For a month-beginning term: 0 for the 寅 month (Lichun) … 11 for the 丑
    // month (Xiaohan).
    int monthOfSolarYear() const { return ((longitude - 315 + 360) % 360) / 30; }
    bool isLichun() const { return longitude == 315; }
};

class EphemerisError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Every term whose instant lies from 1 January of firstYear to 31 December of
// lastYear (Christian years, Thailand time), in time order.
std::vector<SolarTerm> computeSolarTerms(int firstYear, int lastYear);

// Julian Day Number of a Gregorian date (proleptic; no Qt needed).
qint64 julianDayNumber(int year, int month, int day);

} // namespace tools::calendar
