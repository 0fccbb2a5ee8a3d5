#pragma once
// The coin's six times as dates and hours: slots 1–4 a day and one hour
// (Thailand time), slots 5–6 a whole day. The slots' texts are read back
// ("พ.9 กุมภาพันธ์ 2548", "05:30-06:30 น." or "ทั้งวัน"); a slot still
// free, or a text that is no date, gives nothing.

#include "Ics.h"

namespace coin { struct CoinState; }

namespace dates {

struct CoinTime
{
    int slot = 0;                // 1–6
    QDate date;
    std::optional<QTime> start;  // none for a whole day
    int minutes = 0;             // the hour's length; 0 for a whole day
    QString dateText;
    QString timeText;
};

QList<CoinTime> coinTimes(const coin::CoinState &state);

// One event per time found: timed slots as events of their hour, whole-day
// slots as all-day events.
QList<IcsEvent> coinEvents(const coin::CoinState &state);

// A slot's date text ("พ.9 กุมภาพันธ์ 2548") as a date, or an invalid date.
QDate parseCoinDate(const QString &text);

} // namespace dates
