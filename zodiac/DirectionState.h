#pragma once
// The state of the direction reckoning: every text field that it reads or
// writes, each named as the auspice tab's field it stands for, with a table
// of all fields by name and a per-direction view so that one routine serves
// the back of the house, the prominent direction and the direction of work.

#include <QString>
#include <QStringView>

#include <array>

#include "zodiac/StateFields.h"

namespace zodiac {

struct DirectionState
{
    // Work fields of the direction reckoning.
    QString Label_degree;
    QString Label_zodiacbelow1;
    QString Label_zodiacbelow2;
    QString LabelUniversalElement;
    QString LabelRasriUniversalElement;

    // The year of the work: its stem, clash and evil branches, decline degree.
    QString LabelRasibonYearProcess;
    QString Labelchongyear;
    QString Labelevilyearmaster;
    QString Labelevilyearmeans;
    QString Labelevilyeartreasury;
    QString LabelTidTodToy;

    // Direction backofhome: typed degree, accepted degree ("0" at start), slot 1 and 2.
    QString Editaspectbackofhome;
    QString ComboBoxaspectbackofhome = QStringLiteral("0");
    QString Labelcodeaspectbackofhome1;
    QString Labelclashcodeaspectbackofhome1;
    QString Labelevilmastercodeaspectbackofhome1;
    QString Labelevilmeanscodeaspectbackofhome1;
    QString Labeleviltreasurycodeaspectbackofhome1;
    QString Labelcodeaspectbackofhome2;
    QString Labelclashcodeaspectbackofhome2;
    QString Labelevilmastercodeaspectbackofhome2;
    QString Labelevilmeanscodeaspectbackofhome2;
    QString Labeleviltreasurycodeaspectbackofhome2;
    QString Labelaspectbackofhomestatus;
    QString LabelTidTodToybackofhome;

    // Direction prominent: typed degree, accepted degree ("0" at start), slot 1 and 2.
    QString Editaspectprominent;
    QString ComboBoxaspectprominent = QStringLiteral("0");
    QString Labelcodeaspectprominent1;
    QString Labelclashcodeaspectprominent1;
    QString Labelevilmastercodeaspectprominent1;
    QString Labelevilmeanscodeaspectprominent1;
    QString Labeleviltreasurycodeaspectprominent1;
    QString Labelcodeaspectprominent2;
    QString Labelclashcodeaspectprominent2;
    QString Labelevilmastercodeaspectprominent2;
    QString Labelevilmeanscodeaspectprominent2;
    QString Labeleviltreasurycodeaspectprominent2;
    QString Labelaspectprominentstatus;
    QString LabelTidTodToyprominent;

    // Direction perform: typed degree, accepted degree ("0" at start), slot 1 and 2.
    QString Editaspectperform;
    QString ComboBoxaspectperform = QStringLiteral("0");
    QString Labelcodeaspectperform1;
    QString Labelclashcodeaspectperform1;
    QString Labelevilmastercodeaspectperform1;
    QString Labelevilmeanscodeaspectperform1;
    QString Labeleviltreasurycodeaspectperform1;
    QString Labelcodeaspectperform2;
    QString Labelclashcodeaspectperform2;
    QString Labelevilmastercodeaspectperform2;
    QString Labelevilmeanscodeaspectperform2;
    QString Labeleviltreasurycodeaspectperform2;
    QString Labelaspectperformstatus;
    QString LabelTidTodToyperform;

    // Clash branches of the two persons and of the year of the work.
    QString Labelclashcodeperson1;
    QString Labelclashcodeperson2;
    QString LabelclashcodeYearProcess;

    // Usable and forbidden branches; a slot holding its own name is free.
    QString Labelcanused1 = QStringLiteral("Labelcanused1");
    QString Labelcanused2 = QStringLiteral("Labelcanused2");
    QString Labelcanused3 = QStringLiteral("Labelcanused3");
    QString Labelcanused4 = QStringLiteral("Labelcanused4");
    QString Labelcanused5 = QStringLiteral("Labelcanused5");
    QString Labelcanused6 = QStringLiteral("Labelcanused6");
    QString Labelcanused7 = QStringLiteral("Labelcanused7");
    QString Labelcanused8 = QStringLiteral("Labelcanused8");
    QString Labelcanused9 = QStringLiteral("Labelcanused9");
    QString Labelcanused10 = QStringLiteral("Labelcanused10");
    QString Labelcanused11 = QStringLiteral("Labelcanused11");
    QString Labelcanused12 = QStringLiteral("Labelcanused12");
    QString Labelcannotused1 = QStringLiteral("Labelcannotused1");
    QString Labelcannotused2 = QStringLiteral("Labelcannotused2");
    QString Labelcannotused3 = QStringLiteral("Labelcannotused3");
    QString Labelcannotused4 = QStringLiteral("Labelcannotused4");
    QString Labelcannotused5 = QStringLiteral("Labelcannotused5");
    QString Labelcannotused6 = QStringLiteral("Labelcannotused6");
    QString Labelcannotused7 = QStringLiteral("Labelcannotused7");
    QString Labelcannotused8 = QStringLiteral("Labelcannotused8");
    QString Labelcannotused9 = QStringLiteral("Labelcannotused9");
    QString Labelcannotused10 = QStringLiteral("Labelcannotused10");
    QString Labelcannotused11 = QStringLiteral("Labelcannotused11");
    QString Labelcannotused12 = QStringLiteral("Labelcannotused12");

    // Every field above, in declaration order. A derived state extends it
    // with InheritFields (see StateFields.h).
    static const StateFieldTable<DirectionState> &fields();
};

enum class Direction { BackOfHome, Prominent, Perform };

// The three directions in the order in which the tab propagates and reckons them.
inline constexpr std::array<Direction, 3> kDirections = {
    Direction::BackOfHome, Direction::Prominent, Direction::Perform};

using DirectionMember = QString DirectionState::*;

// The branch of one slot of a direction and the branches derived from it.
struct DirectionSlot
{
    DirectionMember code;
    DirectionMember clash;
    DirectionMember evilMaster;
    DirectionMember evilMeans;
    DirectionMember evilTreasury;
};

// The fields of one direction.
struct DirectionView
{
    Direction direction;
    QStringView name;            // "backofhome", "prominent", "perform"
    DirectionMember edit;        // Editaspect…: the degree as typed
    DirectionMember degreeHolder; // ComboBoxaspect…: the accepted degree
    std::array<DirectionSlot, 2> slotFields; // slot 1, slot 2
    DirectionMember status;      // Labelaspect…status
    DirectionMember decline;     // LabelTidTodToy…: the decline flag
};

const DirectionView &ViewOf(Direction direction);

// Labelcanused1 … Labelcanused12 and Labelcannotused1 … Labelcannotused12,
// in slot order.
const std::array<StateField<DirectionState>, 12> &CanUsedSlots();
const std::array<StateField<DirectionState>, 12> &CannotUsedSlots();

} // namespace zodiac
