#pragma once
// The state of the coin tab: the chosen stem and branch, the giver's
// details, the start date, the six result slots and the search's working
// fields, each named as the field or control it stands for, all texts.

#include "zodiac/StateFields.h"

#include <QString>

namespace coin {

struct CoinState
{
    // The chosen pair: "01" … "10" and "01" … "12", or the design captions
    // while nothing is chosen.
    QString LabelRasibon = QStringLiteral("ราศีบน");
    QString LabelRasiLang = QStringLiteral("ราศีล่าง");

    // The giver: branch name, birth year, age.
    QString LabelCoinDetail1;
    QString LabelCoinDetail2;
    QString LabelCoinDetail3;

    // The start date as the three boxes hold it.
    QString ComboBoxDD;
    QString ComboBoxMM;
    QString ComboBoxYY;

    // The six slots: date and time.
    QString LabelAuspiceCoin1 = QStringLiteral("วันที่");
    QString LabelAuspiceCoin2 = QStringLiteral("วันที่");
    QString LabelAuspiceCoin3 = QStringLiteral("วันที่");
    QString LabelAuspiceCoin4 = QStringLiteral("วันที่");
    QString LabelAuspiceCoin5 = QStringLiteral("วันที่");
    QString LabelAuspiceCoin6 = QStringLiteral("วันที่");
    QString LabelAuspiceTimeCoin1 = QStringLiteral("เวลา");
    QString LabelAuspiceTimeCoin2 = QStringLiteral("เวลา");
    QString LabelAuspiceTimeCoin3 = QStringLiteral("เวลา");
    QString LabelAuspiceTimeCoin4 = QStringLiteral("เวลา");
    QString LabelAuspiceTimeCoin5 = QStringLiteral("เวลา");
    QString LabelAuspiceTimeCoin6 = QStringLiteral("เวลา");

    // The note beside the slots when the search ended before all six were
    // filled (the data ended, the start day is not in it, its file could
    // not be read); empty otherwise.
    QString LabelCoinDataEnd;

    // ButtonCalAuspiceCoin and ButtonPrintAuspiceCoin: enabled while a
    // valid pair is chosen.
    bool pairReady = false;

    // The last search stopped on damaged calendar data: it found nothing
    // to show, and neither the envelope nor the calendar file is put out.
    bool searchFailed = false;

    static const zodiac::StateFieldTable<CoinState> &fields();
};

// The date and time fields of slot k (1–6).
QString CoinState::*SlotDate(int k);
QString CoinState::*SlotTime(int k);

} // namespace coin
