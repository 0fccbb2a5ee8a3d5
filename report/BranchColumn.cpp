/*
 * Adds and updates a branch slot purely through its item names. addBranchSlot must run first on a
 * page, since filling and clearing only change captions and picture names of items already there.
 */
#include "BranchColumn.h"

using namespace Qt::StringLiterals;

namespace report {

QString blankPicture()
{
    return u"os0.bmp"_s;
}

void addBranchSlot(Page &page, const BranchSlot &slot, const BranchSlotPlace &place)
{
    page.addPicture(slot.picture, place.picture, blankPicture());
    page.addPicture(slot.number, place.number, blankPicture(), false);
    page.addText(slot.mark, place.mark, QString(), place.markPointSize, true);
}

void fillBranchSlot(Page &page, const BranchSlot &slot, const QString &code)
{
    page.setCaption(slot.mark, u"/"_s);
    page.setPicture(slot.picture, u"BS"_s + code + u".BMP"_s);
    page.setPicture(slot.number, u"N"_s + code + u".BMP"_s);
}

// The items stay on the page, so the slot can be filled again.
void clearBranchSlot(Page &page, const BranchSlot &slot)
{
    page.setCaption(slot.mark, QString());
    page.setPicture(slot.picture, blankPicture());
    page.setPicture(slot.number, blankPicture());
}

} // namespace report
