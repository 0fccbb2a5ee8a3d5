#pragma once
// The ceremony and house auspice: from the accepted inputs, the branch
// codes of the persons, the year and the three directions with their clash
// and evil branches, the twelve branches sorted into usable and forbidden,
// and the flying stars of the year and of four months.

#include "AuspiceState.h"

#include <QDate>
#include <QList>
#include <QStringList>

namespace auspice {

// The bare branch name of a person list's text: the name after " = " of one
// of the twelve items; any other text ("(ไม่มี)", "") unchanged.
QString BarePersonText(const QString &listText);

// The calculation proper, on the persons' bare texts (the person fields of
// the state hold them while it runs). `today` gives the month of the stars.
void CalculateAuspice(AuspiceState &state, const QDate &today);

// The year star from the year text and the month (1–12): "1" … "9".
QString YearStar(const QString &buddhistYear, int month);

// The month stars and the numbers of the three months after `month`.
void SetMonthStars(AuspiceState &state, int month);

// The nine year-star cells of the page: its item, the palace's degree and
// the grid cell, in the order the stars fly through them.
struct YearStarCell
{
    QString item;
    QString palace;
    int column;
    int row;
};
const QList<YearStarCell> &YearStarCells();

// The star of each cell, from the year star in the first.
QStringList YearStarsOfCells(const QString &yearStar);

// The palace of the cell the first star 5 lands in (Labelwarning5), or
// the empty text when no cell gets a 5.
QString Star5Palace(const QString &yearStar);

} // namespace auspice
