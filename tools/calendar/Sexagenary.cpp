#include "Sexagenary.h"

namespace tools::calendar {

namespace {

qint64 floorMod(qint64 value, qint64 modulus)
{
    const qint64 r = value % modulus;
    return r < 0 ? r + modulus : r;
}

// Julian Day Number of 1 January 2000 and its place in the cycle (戊午).
constexpr qint64 kAnchorDay = 2451545;
constexpr int kAnchorDayIndex = 54;

// 1984 is 甲子; its first solar month is 丙寅 (cycle index 2).
constexpr int kAnchorYear = 1984;
constexpr int kAnchorFirstMonthIndex = 2;

} // namespace

Pillar pillarAtCycleIndex(qint64 index)
{
    const int i = int(floorMod(index, 60));
    return Pillar{i % 10 + 1, i % 12 + 1};
}

int cycleIndexOf(const Pillar &pillar)
{
    if (pillar.stem < 1 || pillar.stem > 10 || pillar.branch < 1 || pillar.branch > 12)
        return -1;
    if ((pillar.stem - pillar.branch) % 2 != 0)
        return -1;
    for (int i = pillar.stem - 1; i < 60; i += 10) {
        if (i % 12 == pillar.branch - 1)
            return i;
    }
    return -1;
}

Pillar dayPillar(qint64 julianDayNumber)
{
    return pillarAtCycleIndex(kAnchorDayIndex + (julianDayNumber - kAnchorDay));
}

Pillar yearPillar(int lichunYear)
{
    return pillarAtCycleIndex(qint64(lichunYear) - kAnchorYear);
}

Pillar monthPillar(int lichunYear, int monthOfSolarYear)
{
    return pillarAtCycleIndex(kAnchorFirstMonthIndex + 12 * (qint64(lichunYear) - kAnchorYear) + monthOfSolarYear);
}

} // namespace tools::calendar
