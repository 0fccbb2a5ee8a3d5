/*
 * Holds the fixed text lists and converts between names, codes, years and compass degrees. Each
 * list is a static inside its function, built on the first call and returned by reference, so no
 * start-up order matters and the combo lists can build on the name lists. An entry's position is
 * its code minus one, and the lookups depend on that. Numeric routines parse their texts first,
 * calculate, and write the result last.
 */
#include "ZodiacVocabulary.h"

#include "Conversion.h"
#include "DecimalNumber.h"

using namespace Qt::StringLiterals;

namespace zodiac {

const QStringList &BranchNames()
{
    static const QStringList names = {
        u"ชวด"_s, u"ฉลู"_s, u"ขาล"_s, u"เถาะ"_s, u"มะโรง"_s, u"มะเส็ง"_s,
        u"มะเมีย"_s, u"มะแม"_s, u"วอก"_s, u"ระกา"_s, u"จอ"_s, u"กุน"_s,
    };
    return names;
}

const QStringList &BranchComboItems()
{
    static const QStringList items = [] {
        QStringList list;
        const QStringList &names = BranchNames();
        // The number is padded to two digits, so the code part of an item ("01") matches CodeIndex
        // only after StripLeadingZero has made it "1".
        for (int i = 0; i < names.size(); ++i)
            list << u"%1 = %2"_s.arg(i + 1, 2, 10, QChar(u'0')).arg(names[i]);
        return list;
    }();
    return items;
}

const QStringList &BranchChineseReadings()
{
    static const QStringList readings = {
        u"จื้อ"_s, u"ทิ่ว"_s, u"เอี๊ยง"_s, u"เบ้า"_s, u"ซิ้ง"_s, u"จี๋"_s,
        u"โง่ว"_s, u"บี่"_s, u"ซิม"_s, u"อิ๊ว"_s, u"สุก"_s, u"ไห"_s,
    };
    return readings;
}

const QStringList &BranchHourSlots()
{
    // The slots start two hours apart but last one hour, so a time such as 01:00 lies in none of
    // them. The first one runs across midnight.
    static const QStringList hourSlots = {
        u"23:30-00:30 น."_s, u"01:30-02:30 น."_s, u"03:30-04:30 น."_s,
        u"05:30-06:30 น."_s, u"07:30-08:30 น."_s, u"09:30-10:30 น."_s,
        u"11:30-12:30 น."_s, u"13:30-14:30 น."_s, u"15:30-16:30 น."_s,
        u"17:30-18:30 น."_s, u"19:30-20:30 น."_s, u"21:30-22:30 น."_s,
    };
    return hourSlots;
}

const QStringList &StemChineseReadings()
{
    static const QStringList readings = {
        u"กะ"_s, u"อิก"_s, u"เปี้ย"_s, u"เต็ง"_s, u"โบ่ว"_s,
        u"กี้"_s, u"แก"_s, u"ซิง"_s, u"ยิ้ม"_s, u"กุ่ย"_s,
    };
    return readings;
}

const QStringList &MonthNames()
{
    static const QStringList names = {
        u"มกราคม"_s, u"กุมภาพันธ์"_s, u"มีนาคม"_s, u"เมษายน"_s,
        u"พฤษภาคม"_s, u"มิถุนายน"_s, u"กรกฎาคม"_s, u"สิงหาคม"_s,
        u"กันยายน"_s, u"ตุลาคม"_s, u"พฤศจิกายน"_s, u"ธันวาคม"_s,
    };
    return names;
}

const QStringList &WeekdayAbbreviations()
{
    // An invalid QDate has dayOfWeek() 0, which would give index -1, so a date must be valid
    // before it is used to index this list.
    static const QStringList names = {u"จ."_s, u"อ."_s, u"พ."_s, u"พฤ."_s, u"ศ."_s, u"ส."_s, u"อา."_s};
    return names;
}

const QStringList &WeekdayNames()
{
    static const QStringList names = {u"จันทร์"_s, u"อังคาร"_s, u"พุธ"_s, u"พฤหัสบดี"_s,
                                      u"ศุกร์"_s,  u"เสาร์"_s,  u"อาทิตย์"_s};
    return names;
}

const QStringList &MonthComboItems()
{
    static const QStringList items = [] {
        QStringList list;
        const QStringList &names = MonthNames();
        for (int i = 0; i < names.size(); ++i)
            list << u"%1 = %2"_s.arg(i + 1, 2, 10, QChar(u'0')).arg(names[i]);
        return list;
    }();
    return items;
}

const QStringList &ElementNames()
{
    static const QStringList names = {u"ดิน"_s, u"ทอง"_s, u"น้ำ"_s, u"ไฟ"_s, u"ไม้"_s};
    return names;
}

const QStringList &ElementPictureNames()
{
    // Matched to ElementNames by position only; an entry added or moved in one list must be added
    // or moved in the other.
    static const QStringList names = {
        u"ground.bmp"_s, u"gold.bmp"_s, u"water.bmp"_s, u"fire.bmp"_s, u"wood.bmp"_s,
    };
    return names;
}

bool IsSixtyYearPair(int stem, int branch)
{
    // Stem and branch both advance by one each year and both cycle lengths are even, so their
    // parities stay equal. The range tests are still needed: (0, 0) has equal parity too.
    return stem >= 1 && stem <= 10 && branch >= 1 && branch <= 12 && stem % 2 == branch % 2;
}

int SixtyYearCyclePosition(int stem, int branch)
{
    if (!IsSixtyYearPair(stem, branch))
        return 0;
    // Year k of the cycle (k = 0 … 59) has stem k mod 10 + 1 and branch
    // k mod 12 + 1; a pair of equal parity occurs exactly once.
    for (int k = 0; k < 60; ++k) {
        // For stem 3 and branch 5 the first k that fits both is 52 (52 mod 10 = 2, 52 mod 12 = 4),
        // which is place 53.
        if (k % 10 + 1 == stem && k % 12 + 1 == branch)
            return k + 1;
    }
    return 0;
}

int CodeIndex(QStringView code, int count)
{
    // The empty test must come first, because front() needs at least one character. Two characters
    // at most keep value below 100, so it cannot overflow; a count above 99 would not be fully
    // reachable.
    if (code.isEmpty() || code.size() > 2 || code.front() == u'0')
        return 0;
    int value = 0;
    for (QChar c : code) {
        if (c < u'0' || c > u'9')
            return 0;
        value = value * 10 + (c.unicode() - u'0');
    }
    // With the leading zero refused above, value is at least 1 here, so 0 can stand for "no code"
    // without ambiguity.
    return value <= count ? value : 0;
}

void BranchNameToCode(const QString &name, QString &code)
{
    const qsizetype i = BranchNames().indexOf(name);
    code = i < 0 ? QString() : IntToStr(i + 1);
}

void CodeToBranchName(const QString &code, QString &name)
{
    const int i = CodeIndex(code, 12);
    name = i == 0 ? QString() : BranchNames().at(i - 1);
}

void MonthCodeToName(const QString &month, QString &name)
{
    // Months are always written with two digits: "01" … "12".
    for (int i = 1; i <= 12; ++i) {
        // Compares against the padded text instead of parsing, so "1" and "001" do not match and
        // name keeps its old value.
        if (month == u"%1"_s.arg(i, 2, 10, QChar(u'0'))) {
            name = MonthNames().at(i - 1);
            return;
        }
    }
}

void GetBranchHourSlot(int branch, QString &slot)
{
    if (branch >= 1 && branch <= 12)
        slot = BranchHourSlots().at(branch - 1);
}

void StripLeadingZero(const QString &text, QString &result)
{
    result = text.startsWith(u'0') ? text.mid(1, 1) : text;
}

void NextStar(const QString &star, QString &next)
{
    // Widened before adding, so the largest int does not overflow. Only one 9 is taken off: 9
    // becomes 10 and then 1, but 18 would give 10, so the star should be 1 … 9.
    const long long m = static_cast<long long>(StrToInt(star)) + 1;
    next = IntToStr(m > 9 ? m - 9 : m);
}

namespace {

const DecimalNumber &FullCircle()
{
    static const DecimalNumber circle = DecimalNumber::fromTenths(3600);
    return circle;
}

DecimalNumber DegreeOrZero(const QString &degree)
{
    // Only the starting degree has this default; AddDegree and SubtractDegree pass step to
    // fromText as it is.
    return degree.isEmpty() ? DecimalNumber() : DecimalNumber::fromText(degree);
}

} // namespace

void AddDegree(const QString &degree, const QString &step, QString &result)
{
    DecimalNumber sum = DegreeOrZero(degree) + DecimalNumber::fromText(step);
    // A sum of exactly 360 becomes 0. One turn at most is taken off, so degree and step must add
    // up to less than 720 for the result to stay below 360.
    if (sum >= FullCircle())
        sum = sum - FullCircle();
    result = sum.toText();
}

void SubtractDegree(const QString &degree, const QString &step, QString &result)
{
    DecimalNumber difference = DegreeOrZero(degree) - DecimalNumber::fromText(step);
    if (difference < DecimalNumber())
        difference = difference + FullCircle();
    result = difference.toText();
}

bool FindYearOfBorn(const QString &stem, const QString &branch, const QString &reference,
                    QString &year)
{
    // All three texts are parsed before year is touched, so a conversion error leaves the caller's
    // text as it was.
    const int s = StrToInt(stem);
    const int b = StrToInt(branch);
    const long long ref = StrToInt(reference);

    const int position = SixtyYearCyclePosition(s, b);
    if (position == 0) {
        year = QString();
        return false;
    }
    // The pair recurs every 60 years from its first year in the cycle that
    // starts in 2467. Take the first recurrence whose distance to the
    // reference year is below 69.
    const long long first = 2467 + position - 1;
    // For pair (1, 1) and reference 2567, first is 2467 and excess 31, so cycles is 1 and the year
    // 2527, 40 years back.
    const long long excess = ref - first - 69; // need 60 * j > excess
    // An excess of 0 means a distance of exactly 69 and already needs one more cycle. Negative
    // values are handled apart because division truncates towards zero: -30 / 60 + 1 would be 1
    // and skip the first year.
    const long long cycles = excess < 0 ? 0 : excess / 60 + 1;
    year = IntToStr(first + 60 * cycles);
    return true;
}

void CurrentBuddhistYear(const QDate &today, QString &year)
{
    const int y = today.year();
    // A system calendar that is already Buddhist reports years from 2400 on.
    year = IntToStr(y >= 2400 ? y : y + 543);
}

void CurrentBuddhistYear(QString &year)
{
    CurrentBuddhistYear(QDate::currentDate(), year);
}

void BuddhistYearToStemCode(const QString &buddhistYear, QString &stem)
{
    long long v = static_cast<long long>(StrToInt(buddhistYear)) - 2436;
    // Subtracting 1 before the remainder and adding it after keeps the range 1 … 10: v = 20 gives
    // 10, not 0. Year 2467 gives v = 31 and stem 1, the start of the cycle used by FindYearOfBorn.
    if (v > 10)
        v = (v - 1) % 10 + 1;
    stem = IntToStr(v);
}

void BuddhistYearToBranchCode(const QString &buddhistYear, QString &branch)
{
    long long v = static_cast<long long>(StrToInt(buddhistYear)) - 2442;
    // Same reduction over twelve: 2467 gives v = 25 and branch 1. Values of 0 or less pass
    // through, and CodeIndex later rejects their texts for the leading "0" or the minus sign.
    if (v > 12)
        v = (v - 1) % 12 + 1;
    branch = IntToStr(v);
}

} // namespace zodiac
