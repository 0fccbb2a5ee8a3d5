/*
 * Strings the calculation and the page fill together on one state that the caller owns, with a
 * scope guard around the temporary change to the person texts.
 */
#include "AuspiceReckoning.h"

#include "AuspiceCalculation.h"

namespace auspice {

namespace {

// Puts the person lists' texts back when it goes out of scope.
class PersonListsRestore
{
public:
    explicit PersonListsRestore(AuspiceState &state)
        : m_state(state)
        , m_person1(state.ComboBoxperson1)
        , m_person2(state.ComboBoxperson2)
    {
    }
    ~PersonListsRestore()
    {
        m_state.ComboBoxperson1 = m_person1;
        m_state.ComboBoxperson2 = m_person2;
    }
    PersonListsRestore(const PersonListsRestore &) = delete;
    PersonListsRestore &operator=(const PersonListsRestore &) = delete;

private:
    AuspiceState &m_state;
    QString m_person1;
    QString m_person2;
};

} // namespace

report::Page BuildAuspicePage(const AuspiceState &state, const PrintContext &context)
{
    report::Page page = NewAuspicePage();
    FillAuspicePage(page, state, context);
    return page;
}

report::Page RunAuspiceReckoning(AuspiceState &state, const PrintContext &context)
{
    // Must come before the two assignments, because it copies the texts at construction. As a
    // local it is destroyed after the return value is built, so the page still reads the bare
    // names.
    const PersonListsRestore restore(state);
    state.ComboBoxperson1 = BarePersonText(state.ComboBoxperson1);
    state.ComboBoxperson2 = BarePersonText(state.ComboBoxperson2);
    CalculateAuspice(state, context.today);
    return BuildAuspicePage(state, context);
}

} // namespace auspice
