#pragma once
// The state of the marriage tab, every field named as the hidden field it
// stands for: the texts of the six visible boxes, the stem and branch
// holders of the six persons (groom, bride and their parents), and the
// results of "คำนวณฤกษ์": the copies of the holders, the clashes and marks
// (MarriageMarks, which the usability tests read) and the five
// lists of usable branches. A parent's branch "0" means no year was given.

#include "MarriageMarks.h"
#include "zodiac/StateFields.h"

#include <QString>

namespace marriage {

// Twelve slots of one list: prefix1 … prefix12.
#define MARRIAGE_LIST_SLOTS(p) \
    QString p##1, p##2, p##3, p##4, p##5, p##6, p##7, p##8, p##9, p##10, p##11, p##12

struct MarriageState : MarriageMarks
{
    // The visible boxes, as the user left them.
    QString ComboBoxYearBoy;
    QString ComboBoxYearGirl;
    QString ComboBoxPorYearBoy;
    QString ComboBoxMaYearBoy;
    QString ComboBoxPorYearGirl;
    QString ComboBoxMaYearGirl;

    // The holders: stem (…1) and branch (…2) of each person.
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

    // Copies of the holders: bride, groom (child), their fathers and mothers.
    QString LabelRSB, LabelRSL;
    QString LabelRSBchild, LabelRSLchild;
    QString LabelRSBporchild, LabelRSLporchild;
    QString LabelRSBmachild, LabelRSLmachild;
    QString LabelRSBpor, LabelRSLpor;
    QString LabelRSBma, LabelRSLma;

    // The marks that exclude nothing (the others are in MarriageMarks).
    QString Label_dornlarp1, Label_dornlarp2;
    QString Label_dornchok1, Label_dornchok2;
    QString Label_numnengkeng;
    QString Label_gozingchild, Label_gozinghing;
    QString Label_tigereatson;

    // The lists of usable branches: base, hour, day, month, year.
    MARRIAGE_LIST_SLOTS(labelusedrasee);
    MARRIAGE_LIST_SLOTS(Labelusedraseeyam);
    MARRIAGE_LIST_SLOTS(Labelusedraseeone);
    MARRIAGE_LIST_SLOTS(Labelusedraseedeang);
    MARRIAGE_LIST_SLOTS(Labelusedraseepee);

    static const zodiac::StateFieldTable<MarriageState> &fields();
};

enum class Spouse { Groom, Bride };
enum class Parent { GroomFather, GroomMother, BrideFather, BrideMother };
enum class UsableList { Base, Hour, Day, Month, Year };

// The groom's or the bride's stem and branch holders, and visible box.
QString MarriageState::*StemHolder(Spouse spouse);
QString MarriageState::*BranchHolder(Spouse spouse);
QString MarriageState::*YearBox(Spouse spouse);

// A parent's visible box and branch holder.
QString MarriageState::*ParentBox(Parent parent);
QString MarriageState::*ParentBranchHolder(Parent parent);

// Slot k (1–12) of a list.
QString MarriageState::*ListSlot(UsableList list, int k);

// The groom's or the bride's stem and branch holders from a Buddhist year
// text. A text that is not a number throws zodiac::ConversionError and
// leaves the holders as they were.
void SetBirthYearCodes(MarriageState &state, Spouse spouse, const QString &buddhistYear);

} // namespace marriage
