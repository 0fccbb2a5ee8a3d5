#pragma once
// Page pieces that the zodiac pages share: the blank picture of an empty
// cell, and a branch slot: the branch's picture, a mark "/" and the picture
// of its number, three named items side by side.

#include "Page.h"

#include <QPointF>
#include <QRectF>
#include <QString>

namespace report {

// The picture an empty cell shows (a blank bitmap of the picture set).
QString blankPicture(); // "os0.bmp"

// The names of a branch slot's three items.
struct BranchSlot
{
    QString picture; // the branch, stretched into its box
    QString number;  // the branch's number, at its own size
    QString mark;    // the text "/" between them while the slot is filled
};

// Where a branch slot's items lie, in the page's unit.
struct BranchSlotPlace
{
    QRectF picture;
    QRectF number;
    QPointF mark;
    qreal markPointSize;
};

// Adds the three items, blank and without a mark.
void addBranchSlot(Page &page, const BranchSlot &slot, const BranchSlotPlace &place);

// Shows a branch code ("1" … "12"): "BS<code>.BMP", "/", "N<code>.BMP".
void fillBranchSlot(Page &page, const BranchSlot &slot, const QString &code);

// Blank pictures and no mark.
void clearBranchSlot(Page &page, const BranchSlot &slot);

} // namespace report
