#include "CoinDates.h"

#include "zodiac/ZodiacVocabulary.h"

using namespace Qt::StringLiterals;

namespace coin {

QTime HourStart(int branch)
{
    return QTime(23, 30).addSecs((branch - 1) * 2 * 3600);
}

QList<dates::IcsEvent> calendarEvents(const CoinRun &run, const CoinState &state)
{
    QList<dates::IcsEvent> events;
    QString giver;
    if (!state.LabelCoinDetail1.isEmpty())
        giver = u" – ผู้ให้ปี"_s + state.LabelCoinDetail1;
    if (!state.LabelCoinDetail2.isEmpty())
        giver += u" พ.ศ. "_s + state.LabelCoinDetail2;
    const auto two = [](int n) { return u"%1"_s.arg(n, 2, 10, QLatin1Char('0')); };
    for (int k = 1; k <= 6; ++k) {
        const std::optional<FoundTime> &found = run.found[size_t(k - 1)];
        if (!found)
            continue;
        dates::IcsEvent e;
        e.date = found->date;
        QString hour = u"ทั้งวัน"_s;
        if (found->hourBranch != 0) {
            e.start = HourStart(found->hourBranch);
            e.minutes = 60;
            zodiac::GetBranchHourSlot(found->hourBranch, hour);
        }
        e.summary = u"ฤกษ์รับเหรียญ %1"_s.arg(k) + giver;
        // The slot's own text, as the tab shows it and the envelope prints it.
        e.description = state.*SlotDate(k) + u' ' + (e.start ? u"เวลา "_s + hour : hour);
        // The same result gives the same UIDs: the pair, the start date, the
        // slot and its time.
        e.uid = dates::eventUid(u"coin;stem=%1;branch=%2;start=%3-%4-%5;slot=%6;date=%7;time=%8"_s.arg(
            two(run.stem), two(run.branch), QString::number(run.start.year() + 543), two(run.start.month()),
            two(run.start.day()))
                                    .arg(k)
                                    .arg(found->date.toString(Qt::ISODate), hour));
        events << e;
    }
    return events;
}

} // namespace coin
