#include "SolarTerms.h"

#include <swephexp.h>

#include <cmath>
#include <string>

namespace tools::calendar {

namespace {

constexpr int32 kEphemerisFlags = SEFLG_MOSEPH;

double sunLongitude(double julianDayUt)
{
    double position[6] = {};
    char error[AS_MAXCH] = {};
    const int32 used = swe_calc_ut(julianDayUt, SE_SUN, kEphemerisFlags, position, error);
    if (used < 0 || (used & SEFLG_MOSEPH) == 0)
        throw EphemerisError(std::string("sun position failed: ") + error);
    return position[0];
}

// The Julian Day (UT) at which Thailand's clocks read 00:00 on the date.
double localMidnightUt(int year, int month, int day)
{
    return swe_julday(year, month, day, 0.0, SE_GREG_CAL) - kThailandUtcOffsetMinutes / (24.0 * 60.0);
}

qint64 toLocalMinutes(double julianDayUt)
{
    // Julian Days begin at noon; shifting by half a day makes whole days
    // begin at midnight, so that floor(days) is the Julian Day Number.
    const double localDays = julianDayUt + 0.5 + kThailandUtcOffsetMinutes / (24.0 * 60.0);
    return std::llround(localDays * 24.0 * 60.0);
}

} // namespace

qint64 julianDayNumber(int year, int month, int day)
{
    return qint64(std::floor(swe_julday(year, month, day, 12.0, SE_GREG_CAL)));
}

std::vector<SolarTerm> computeSolarTerms(int firstYear, int lastYear)
{
    if (lastYear < firstYear)
        return {};

    const double start = localMidnightUt(firstYear, 1, 1);
    const double end = localMidnightUt(lastYear + 1, 1, 1);

    // The first multiple of 15 degrees that the Sun reaches after the start.
    int longitude = (int(std::floor(sunLongitude(start) / 15.0)) + 1) * 15 % 360;

    std::vector<SolarTerm> terms;
    terms.reserve(size_t(lastYear - firstYear + 1) * 24);
    double from = start;
    for (;;) {
        char error[AS_MAXCH] = {};
        const double instant = swe_solcross_ut(double(longitude), from, kEphemerisFlags, error);
        if (!(instant >= from))
            throw EphemerisError(std::string("solar term search failed: ") + error);
        // Terms lie 14 to 16 days apart; a larger step means a term was missed.
        if (instant - from > 20.0)
            throw EphemerisError("solar terms are not consecutive at longitude " + std::to_string(longitude));
        if (instant >= end)
            break;
        terms.push_back(SolarTerm{longitude, toLocalMinutes(instant)});
        from = instant + 1.0;
        longitude = (longitude + 15) % 360;
    }
    return terms;
}

} // namespace tools::calendar
