#pragma once
// The state of the marriage tab: the stem and branch holders of the six
// persons (groom, bride and their parents), named as the hidden fields they
// stand for. A parent's branch "0" means no year was given.

#include "zodiac/StateFields.h"

#include <QString>

namespace marriage {

struct MarriageState
{
    QString ComboBoxYearBoy1 = QStringLiteral("1");
    QString ComboBoxYearBoy2 = QStringLiteral("1");
    QString ComboBoxYearGirl1 = QStringLiteral("1");
    QString ComboBoxYearGirl2 = QStringLiteral("1");
    QString ComboBoxPorYearBoy1 = QStringLiteral("1");
    QString ComboBoxPorYearBoy2 = QStringLiteral("0");
    QString ComboBoxMaYearBoy1 = QStringLiteral("1");
    QString ComboBoxMaYearBoy2 = QStringLiteral("0");
    QString ComboBoxPorYearGirl1 = QStringLiteral("1");
    QString ComboBoxPorYearGirl2 = QStringLiteral("0");
    QString ComboBoxMaYearGirl1 = QStringLiteral("1");
    QString ComboBoxMaYearGirl2 = QStringLiteral("0");

    static const zodiac::StateFieldTable<MarriageState> &fields();
};

enum class Spouse { Groom, Bride };

// The groom's or the bride's stem and branch holders.
QString MarriageState::*StemHolder(Spouse spouse);
QString MarriageState::*BranchHolder(Spouse spouse);

// The groom's or the bride's stem and branch holders from a Buddhist year
// text. A text that is not a number throws zodiac::ConversionError and
// leaves the holders as they were.
void SetBirthYearCodes(MarriageState &state, Spouse spouse, const QString &buddhistYear);

} // namespace marriage
