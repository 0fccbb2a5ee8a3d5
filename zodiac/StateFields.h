#pragma once
// Named text fields of a tab's state.
//
// A tab keeps its state as a plain struct of QString members named exactly
// as the fields of the main window they stand for (Labelcodeaspectperform1,
// Label_yarmzingbud, ...). Each such struct publishes a static table of
// (name, pointer to member), so that every field can be listed and read or
// written by its name: tests, diagnostics, a JSON dump.
//
//     struct AuspiceState : DirectionState {
//         QString Labelyearstar;
//         static const StateFieldTable<AuspiceState> &fields() {
//             static const auto table = InheritFields<AuspiceState>(
//                 DirectionState::fields(), {ZODIAC_STATE_FIELD(AuspiceState, Labelyearstar)});
//             return table;
//         }
//     };
//
// A derived state reuses its base's table through InheritFields, which turns
// the base's pointers to member into pointers to members of the derived type.

#include <QString>
#include <QStringView>

#include <initializer_list>
#include <vector>

namespace zodiac {

template <class State>
struct StateField
{
    QStringView name;
    QString State::*member;
};

template <class State>
using StateFieldTable = std::vector<StateField<State>>;

// A table entry whose name is the member's own name, spelled once.
#define ZODIAC_STATE_FIELD(State, member) \
    ::zodiac::StateField<State> { QStringView(u"" #member), &State::member }

// The base's fields first, then the derived type's own.
template <class Derived, class Base>
StateFieldTable<Derived> InheritFields(const StateFieldTable<Base> &base,
                                       std::initializer_list<StateField<Derived>> own)
{
    StateFieldTable<Derived> table;
    table.reserve(base.size() + own.size());
    for (const StateField<Base> &field : base)
        table.push_back({field.name, static_cast<QString Derived::*>(field.member)});
    table.insert(table.end(), own.begin(), own.end());
    return table;
}

// The field of that exact name, or nullptr.
template <class State>
QString *FieldByName(State &state, QStringView name)
{
    for (const StateField<State> &field : State::fields()) {
        if (field.name == name)
            return &(state.*field.member);
    }
    return nullptr;
}

template <class State>
const QString *FieldByName(const State &state, QStringView name)
{
    for (const StateField<State> &field : State::fields()) {
        if (field.name == name)
            return &(state.*field.member);
    }
    return nullptr;
}

} // namespace zodiac
