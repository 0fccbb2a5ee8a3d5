#pragma once
// Checks that a state's field table is complete: every text member listed
// once, under a name of its own. A member left out of the table would be
// missing from every by-name listing (the JSON of zuvuruv-cli, the tests),
// so each state's tests run this.

#include <QtTest>

#include <QSet>

namespace statetest {

// nonTextBytes: the size of the state's members that are not texts (flags).
template<class State>
void verifyFieldTableIsComplete(size_t nonTextBytes = 0)
{
    const auto &table = State::fields();
    // As many entries as the state holds texts (padding after a flag is
    // smaller than a text).
    QCOMPARE(table.size(), (sizeof(State) - nonTextBytes) / sizeof(QString));

    QSet<QString> names;
    State state;
    int n = 0;
    for (const auto &field : table) {
        QVERIFY2(!names.contains(field.name.toString()), qPrintable(field.name.toString()));
        names.insert(field.name.toString());
        state.*field.member = QString::number(n++);
    }
    // Each entry reaches a member of its own.
    n = 0;
    for (const auto &field : table)
        QCOMPARE(state.*field.member, QString::number(n++));
}

} // namespace statetest
