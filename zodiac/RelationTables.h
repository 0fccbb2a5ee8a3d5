#pragma once
// Fixed relations between zodiac codes: clashes, evil branches, the marks of
// marriage reckoning and the first month star. (The marriage reckoning's
// usability tests read the marks it holds: marriage/MarriageMarks.h.)
//
// Each relation maps one code text to one code text through a constant
// table. Stem relations take "1" … "10", branch relations "1" … "12"
// (no leading zero), GetFirstMonthStar a Thai branch name. Any other input
// ("01", " 1", "0", "") matches no column, and the relation then writes the
// empty text, writes "0", or leaves the caller's text unchanged, as noted at
// each routine. Several relations share a table; they stay separate routines
// because each stands for its own mark.

#include <QString>


namespace zodiac {

// ---- Relations of a stem ("1" … "10"); outside: "" --------------------------

void GetTangeigjueningLang1(const QString &stem, QString &branch);
void GetTangeigjueningLang2(const QString &stem, QString &branch);
void GetNumNengKengCode(const QString &stem, QString &branch);
// Always the clash of GetNumNengKengCode.
void GetNumNengKengChongCode(const QString &stem, QString &branch);

// ---- Relations of a branch that give a different branch for every input -------

// The clash: n + 6, less 12 when above 12. Outside: "".
void GetClashCode(const QString &branch, QString &result);
// Same table as GetClashCode. Outside: "".
void GetAsoneJorSol1Code(const QString &branch, QString &result);
// Same table as GetClashCode, but "0" for any other input (a parent with no year).
void GetChongCodeOrZero(const QString &branch, QString &result);
// The branch itself. Outside: "".
void GetAsoneJorSol2Code(const QString &branch, QString &result);
// The marks ending in 2 are the clash of their partner ending in 1. Outside: "".
void GetAsoneJorBol1Code(const QString &branch, QString &result);
void GetAsoneJorBol2Code(const QString &branch, QString &result);
void GetKordPorMaJorSol1Code(const QString &branch, QString &result);
void GetKordPorMaJorSol2Code(const QString &branch, QString &result);
void GetKordPorMaJorBol1Code(const QString &branch, QString &result);
void GetKordPorMaJorBol2Code(const QString &branch, QString &result);
void GetDornLarp1Code(const QString &branch, QString &result);
void GetDornLarp2Code(const QString &branch, QString &result);
void GetDornChok1Code(const QString &branch, QString &result);
void GetDornChok2Code(const QString &branch, QString &result);
// Outside: unchanged.
void GetPoyovJorBolCode(const QString &branch, QString &result);

// ---- Relations of a branch that give one result per group of branches -------

// By triples {1,5,9} {3,7,11} {4,8,12} {2,6,10}. Outside: "".
void GetEvilYearMasterCode(const QString &branch, QString &result);
void GetEvilYearMeansCode(const QString &branch, QString &result);
void GetEvilYearTreasuryCode(const QString &branch, QString &result);
void GetTigerEatSonCode(const QString &branch, QString &result);
// By triples; outside: unchanged.
void GetPoyovJorSolCode(const QString &branch, QString &result);
void GetTisolsilJorBolCode(const QString &branch, QString &result);
void GetTisolsilJorSolCode(const QString &branch, QString &result);
// By seasons {12,1,2} {3,4,5} {6,7,8} {9,10,11}. Outside: "".
void GetEvilMasterCode(const QString &branch, QString &result);
void GetEvilMeansCode(const QString &branch, QString &result);
void GetEvilTreasuryCode(const QString &branch, QString &result);
void GetKozingCode(const QString &branch, QString &result);
void GetKozoungCode(const QString &branch, QString &result);
void GetGozingChildCode(const QString &branch, QString &result);
void GetGozingHingCode(const QString &branch, QString &result);
// By fours {1,4,7,10} {2,5,8,11} {3,6,9,12}. Outside: "".
void GetYarmZingBudCode(const QString &branch, QString &result);
void GetDernHorRangCode(const QString &branch, QString &result);

// ---- Relation of a branch name ------------------------------------------------

// Star "8", "5" or "2" of the first month of a year, from the year's Thai
// branch name. Outside (a code such as "10" too): "".
void GetFirstMonthStar(const QString &branchName, QString &star);

} // namespace zodiac
