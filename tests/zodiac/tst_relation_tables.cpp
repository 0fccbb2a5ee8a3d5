/*
 * Checks the relation functions of the zodiac library, which take a stem number, branch number or
 * branch name as text and write a branch code or star as text. One table lists the relations with
 * their kind of input and their behaviour for unmatched input, and it feeds the two broad tests,
 * on rejected input and on the range of results. The remaining tests pin down values: arithmetic
 * rules, pairs tied together by the clash, results shared by groups of branches, and single listed
 * cases. Almost every call goes through a helper that fills the output with a marker first, so a
 * relation that writes nothing can be told from one that writes an empty string. The tests share
 * no changing state and can run in any order.
 */
#include <QtTest>

#include "zodiac/Conversion.h"
#include "zodiac/RelationTables.h"
#include "zodiac/ZodiacVocabulary.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace {

using Relation = void (*)(const QString &, QString &);

// Decides which valid inputs are generated: stems are "1" to "10", branches "1" to "12", and
// branch names are the entries of zodiac::BranchNames(). The text "11" is therefore valid for a
// branch relation but outside the table of a stem relation.
enum class Input { Stem, Branch, BranchName };
// What the output holds after an input that matches nothing: an empty string, the text "0", or
// whatever the caller had in it before the call.
enum class Outside { Empty, Zero, Unchanged };

// A relation added to the table is covered by outsideInputs and resultsAreCodes at once; rules
// about its exact values still need rows of their own.
struct RelationCase
{
    const char *name;
    Relation relation;
    Input input;
    Outside outside;
};

// The row name is made from the function's own identifier, so name and pointer cannot drift apart.
// The parameter input differs only in case from the enum Input: in Input::input just the part
// after the colons is replaced.
#define REL(f, input, outside) RelationCase{#f, &zodiac::f, Input::input, Outside::outside}

// Every relation with the kind of input it takes and what it writes for an
// input outside its table.
const std::vector<RelationCase> &allRelations()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for the data functions that loop over it.
    static const std::vector<RelationCase> relations = {
        REL(GetTangeigjueningLang1, Stem, Empty),
        REL(GetTangeigjueningLang2, Stem, Empty),
        REL(GetNumNengKengCode, Stem, Empty),
        REL(GetNumNengKengChongCode, Stem, Empty),
        REL(GetClashCode, Branch, Empty),
        REL(GetAsoneJorSol1Code, Branch, Empty),
        REL(GetChongCodeOrZero, Branch, Zero),
        REL(GetAsoneJorSol2Code, Branch, Empty),
        REL(GetAsoneJorBol1Code, Branch, Empty),
        REL(GetAsoneJorBol2Code, Branch, Empty),
        REL(GetKordPorMaJorSol1Code, Branch, Empty),
        REL(GetKordPorMaJorSol2Code, Branch, Empty),
        REL(GetKordPorMaJorBol1Code, Branch, Empty),
        REL(GetKordPorMaJorBol2Code, Branch, Empty),
        REL(GetDornLarp1Code, Branch, Empty),
        REL(GetDornLarp2Code, Branch, Empty),
        REL(GetDornChok1Code, Branch, Empty),
        REL(GetDornChok2Code, Branch, Empty),
        REL(GetPoyovJorBolCode, Branch, Unchanged),
        REL(GetEvilYearMasterCode, Branch, Empty),
        REL(GetEvilYearMeansCode, Branch, Empty),
        REL(GetEvilYearTreasuryCode, Branch, Empty),
        REL(GetEvilMasterCode, Branch, Empty),
        REL(GetEvilMeansCode, Branch, Empty),
        REL(GetEvilTreasuryCode, Branch, Empty),
        REL(GetKozingCode, Branch, Empty),
        REL(GetKozoungCode, Branch, Empty),
        REL(GetGozingChildCode, Branch, Empty),
        REL(GetGozingHingCode, Branch, Empty),
        REL(GetYarmZingBudCode, Branch, Empty),
        REL(GetDernHorRangCode, Branch, Empty),
        REL(GetTigerEatSonCode, Branch, Empty),
        REL(GetPoyovJorSolCode, Branch, Unchanged),
        REL(GetTisolsilJorBolCode, Branch, Unchanged),
        REL(GetTisolsilJorSolCode, Branch, Unchanged),
        REL(GetFirstMonthStar, BranchName, Empty),
    };
    return relations;
}

// Must differ from every text a relation can write, or an unchanged output would look like a
// result.
const QString kUntouched = u"untouched"_s;

// The marker goes in before the call. A relation that clears its output gives an empty string
// here, while one that returns without writing gives back the marker.
QString apply(Relation relation, const QString &input)
{
    QString result = kUntouched;
    relation(input, result);
    return result;
}

// Plain decimal without padding or sign, which is the only number form the relations are expected
// to match.
QString code(int n)
{
    return QString::number(n);
}

// The clash: n + 6, less 12 when above 12.
int clashOf(int n)
{
    // 6 gives 12, since 12 is not above 12, while 7 would give 13 and so becomes 1. The result
    // stays in 1 to 12 for every n in that range, and applying the rule twice gives n again.
    return n + 6 > 12 ? n - 6 : n + 6;
}

// The order matters to nobody here except as the order of checking; callers rely on the list
// holding the complete set of accepted texts for that kind.
QStringList validInputs(Input input)
{
    QStringList list;
    switch (input) {
    case Input::Stem:
        for (int n = 1; n <= 10; ++n)
            list << code(n);
        break;
    case Input::Branch:
        for (int n = 1; n <= 12; ++n)
            list << code(n);
        break;
    case Input::BranchName:
        list = zodiac::BranchNames();
        break;
    }
    return list;
}

} // namespace

// Lets the function pointer type be a test data column that QFETCH can read back. The macro
// specializes a Qt template, so it has to stand at global scope, after the unnamed namespace is
// closed.
Q_DECLARE_METATYPE(Relation)

class TestRelationTables : public QObject
{
    Q_OBJECT

private slots:
    // Inputs that match no column, and the forms of every valid input that
    // are not written as the system writes codes: each input text matches at
    // most one column, and only in its exact form.
    void outsideInputs_data()
    {
        QTest::addColumn<Relation>("relation");
        // The enum travels as an int and is cast back in the test, which spares it a metatype
        // declaration of its own.
        QTest::addColumn<int>("outside");
        QTest::addColumn<QString>("input");
        for (const RelationCase &r : allRelations()) {
            // A null string, zero, a negative number, a non-number and two padded forms of 1. None
            // of them may match, whichever kind of input the relation takes.
            QStringList inputs = {QString(), u"0"_s, u"-1"_s, u"x"_s, u"01"_s, u" 1"_s};
            // The first number past the end of the range: 11 for stems, 13 for branches. Branch
            // name relations get 13 too, where it is just another text that is no name.
            inputs << (r.input == Input::Stem ? u"11"_s : u"13"_s);
            for (const QString &valid : validInputs(r.input)) {
                // For branch 12 this adds "012", " 12", "12 " and "+12". Integer parsing would
                // read "012" and "+12" as 12, so a relation changed to parse its input instead of
                // comparing text would fail on these rows.
                inputs << u"0"_s + valid << u" "_s + valid << valid + u" "_s << u"+"_s + valid;
            }
            // A relation keyed by name must not accept the branch's number, nor a text that
            // combines number and name.
            if (r.input == Input::BranchName)
                inputs << u"1"_s << u"10"_s << u"01 = ชวด"_s;
            for (const QString &input : inputs) {
                QTest::addRow("%s '%s'", r.name, qPrintable(input))
                    << r.relation << int(r.outside) << input;
            }
        }
    }

    void outsideInputs()
    {
        QFETCH(Relation, relation);
        QFETCH(int, outside);
        QFETCH(QString, input);
        // QString compares a null and an empty string as equal, so the Empty case accepts either.
        // For Unchanged the marker set by apply must have survived the call.
        const QString expected = Outside(outside) == Outside::Empty  ? QString()
                                 : Outside(outside) == Outside::Zero ? u"0"_s
                                                                     : kUntouched;
        QCOMPARE(apply(relation, input), expected);
    }

    // Every listed input gives a branch code ("1" … "12"), the first month
    // star one of "8", "5", "2".
    void resultsAreCodes_data()
    {
        QTest::addColumn<Relation>("relation");
        QTest::addColumn<int>("input");
        // One row per relation; the test itself walks through the inputs, so a failure is reported
        // under the relation's name.
        for (const RelationCase &r : allRelations())
            QTest::addRow("%s", r.name) << r.relation << int(r.input);
    }

    void resultsAreCodes()
    {
        QFETCH(Relation, relation);
        QFETCH(int, input);
        // The ranges differ because a first month star is one of three numbers, while the other
        // relations, including those that take a stem, end in a branch code.
        const QStringList allowed = Input(input) == Input::BranchName
                                        ? QStringList{u"8"_s, u"5"_s, u"2"_s}
                                        : validInputs(Input::Branch);
        for (const QString &in : validInputs(Input(input))) {
            // An input missing from a relation's table would come out as "", "0" or the marker,
            // and none of these is in the allowed list. This complements outsideInputs: together
            // they fix which texts match and which do not.
            const QString out = apply(relation, in);
            QVERIFY2(allowed.contains(out), qPrintable(in + u" -> "_s + out));
        }
    }

    void clashRule_data()
    {
        QTest::addColumn<Relation>("relation");
        // A value streamed into a row must have exactly the type of its column, hence the explicit
        // conversion to Relation.
        QTest::newRow("GetClashCode") << Relation(&zodiac::GetClashCode);
        QTest::newRow("GetAsoneJorSol1Code") << Relation(&zodiac::GetAsoneJorSol1Code);
        QTest::newRow("GetChongCodeOrZero") << Relation(&zodiac::GetChongCodeOrZero);
    }

    void clashRule()
    {
        QFETCH(Relation, relation);
        // Compares against clashOf, which is computed here, independently of the library.
        // clashPairs can then use GetClashCode itself as its reference.
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(apply(relation, code(n)), code(clashOf(n)));
    }

    // Each mark numbered 2 is the clash of its partner numbered 1 (the
    // bride's demon pair the other way round); the child sign's clash is the
    // clash of the child sign.
    void clashPairs_data()
    {
        QTest::addColumn<Relation>("first");
        QTest::addColumn<Relation>("second");
        // Number of inputs to walk through: 12 for relations on branches, 10 for the pair that
        // takes a stem.
        QTest::addColumn<int>("count");
        QTest::newRow("AsoneJorBol") << Relation(&zodiac::GetAsoneJorBol1Code)
                                     << Relation(&zodiac::GetAsoneJorBol2Code) << 12;
        QTest::newRow("KordPorMaJorSol") << Relation(&zodiac::GetKordPorMaJorSol1Code)
                                         << Relation(&zodiac::GetKordPorMaJorSol2Code) << 12;
        QTest::newRow("KordPorMaJorBol") << Relation(&zodiac::GetKordPorMaJorBol1Code)
                                         << Relation(&zodiac::GetKordPorMaJorBol2Code) << 12;
        QTest::newRow("DornLarp") << Relation(&zodiac::GetDornLarp1Code)
                                  << Relation(&zodiac::GetDornLarp2Code) << 12;
        QTest::newRow("DornChok") << Relation(&zodiac::GetDornChok1Code)
                                  << Relation(&zodiac::GetDornChok2Code) << 12;
        // The first column holds the mark whose clash is taken. GetAsoneJorSol2Code returns the
        // branch itself, so GetAsoneJorSol1Code has to be the clash of the input.
        QTest::newRow("AsoneJorSol, other way") << Relation(&zodiac::GetAsoneJorSol2Code)
                                                << Relation(&zodiac::GetAsoneJorSol1Code) << 12;
        QTest::newRow("NumNengKeng") << Relation(&zodiac::GetNumNengKengCode)
                                     << Relation(&zodiac::GetNumNengKengChongCode) << 10;
    }

    void clashPairs()
    {
        QFETCH(Relation, first);
        QFETCH(Relation, second);
        QFETCH(int, count);
        for (int n = 1; n <= count; ++n) {
            QString clashOfFirst;
            // The result of the first relation is fed on as a branch code, even when the input was
            // a stem. For stem 1 the first relation gives 11, whose clash is 5, and the second
            // must give 5 as well.
            zodiac::GetClashCode(apply(first, code(n)), clashOfFirst);
            QCOMPARE(apply(second, code(n)), clashOfFirst);
        }
    }

    void bride2IsTheBranchItself()
    {
        for (int n = 1; n <= 12; ++n)
            QCOMPARE(apply(&zodiac::GetAsoneJorSol2Code, code(n)), code(n));
    }

    // The relations that give a different branch for every input: odd
    // branches step forward and even branches back by the same distance.
    void oneBranchPerInput_data()
    {
        QTest::addColumn<Relation>("relation");
        QTest::addColumn<int>("step"); // odd n → n + step, even n → n − step (mod 12)
        // With step 6, forward and back meet at the same branch, so the odd and even rule agrees
        // with the plain clash.
        QTest::newRow("GetClashCode") << Relation(&zodiac::GetClashCode) << 6;
        QTest::newRow("GetAsoneJorBol1Code") << Relation(&zodiac::GetAsoneJorBol1Code) << 5;
        QTest::newRow("GetKordPorMaJorSol1Code") << Relation(&zodiac::GetKordPorMaJorSol1Code) << 4;
        QTest::newRow("GetKordPorMaJorBol1Code") << Relation(&zodiac::GetKordPorMaJorBol1Code) << 3;
        QTest::newRow("GetDornLarp1Code") << Relation(&zodiac::GetDornLarp1Code) << 2;
        QTest::newRow("GetDornChok1Code") << Relation(&zodiac::GetDornChok1Code) << 1;
        QTest::newRow("GetAsoneJorSol2Code") << Relation(&zodiac::GetAsoneJorSol2Code) << 0;
    }

    void oneBranchPerInput()
    {
        QFETCH(Relation, relation);
        QFETCH(int, step);
        QSet<QString> results;
        for (int n = 1; n <= 12; ++n) {
            const int shift = n % 2 ? step : -step;
            // Works on 0 to 11 and returns to 1 to 12 at the end. With step 5, branch 1 gives (0 +
            // 5 + 24) % 12 + 1 = 6 and branch 2 gives (1 - 5 + 24) % 12 + 1 = 9. The 24 keeps the
            // sum positive, because % in C++ yields a negative remainder for a negative left side;
            // branch 2 with step 6 would otherwise start from -5.
            QCOMPARE(apply(relation, code(n)), code((n - 1 + shift + 24) % 12 + 1));
            results.insert(apply(relation, code(n)));
        }
        // Twelve inputs with twelve distinct results mean that no branch is given twice.
        QCOMPARE(results.size(), 12);
    }

    // This relation does not follow the step rule above: 1 goes forward 3 to 4, but 3, also odd,
    // goes back 3 to 12. Distinctness is therefore checked by itself, with a few listed values. A
    // single unmatched input would still leave twelve distinct texts, the marker being one;
    // resultsAreCodes catches that case.
    void poyovJorBolIsOneBranchPerInput()
    {
        QSet<QString> results;
        for (int n = 1; n <= 12; ++n)
            results.insert(apply(&zodiac::GetPoyovJorBolCode, code(n)));
        QCOMPARE(results.size(), 12);
        QCOMPARE(apply(&zodiac::GetPoyovJorBolCode, u"1"_s), u"4"_s);
        QCOMPARE(apply(&zodiac::GetPoyovJorBolCode, u"3"_s), u"12"_s);
        QCOMPARE(apply(&zodiac::GetPoyovJorBolCode, u"12"_s), u"9"_s);
    }

    // The relations that give one result per group of branches, with the
    // results in the order of the groups.
    void groups_data()
    {
        QTest::addColumn<Relation>("relation");
        QTest::addColumn<QList<QList<int>>>("groups");
        QTest::addColumn<QList<int>>("results");
        // Three ways to split the twelve branches: members 4 apart, three in a row starting at 12,
        // and members 3 apart. The order of the groups is tied to the result lists below, where
        // entry g belongs to group g.
        const QList<QList<int>> triples = {{1, 5, 9}, {3, 7, 11}, {4, 8, 12}, {2, 6, 10}};
        const QList<QList<int>> seasons = {{12, 1, 2}, {3, 4, 5}, {6, 7, 8}, {9, 10, 11}};
        const QList<QList<int>> fours = {{1, 4, 7, 10}, {2, 5, 8, 11}, {3, 6, 9, 12}};
        // Seasons: the first branch of the next season, the last of the one before.
        const QList<int> nextSeasonFirst = {3, 6, 9, 12};
        // For the season 12, 1, 2 the one before is 9, 10, 11, so the first entry is 11.
        const QList<int> seasonBeforeLast = {11, 2, 5, 8};

        // In this row and the next two the results of each group are neighbours: for 1, 5, 9 the
        // means is 6, the master 7 and the treasury 8, and for 3, 7, 11 they are 12, 1 and 2,
        // wrapping past 12.
        QTest::newRow("GetEvilYearMasterCode") << Relation(&zodiac::GetEvilYearMasterCode) << triples << QList<int>{7, 1, 10, 4};
        QTest::newRow("GetEvilYearMeansCode") << Relation(&zodiac::GetEvilYearMeansCode) << triples << QList<int>{6, 12, 9, 3};
        QTest::newRow("GetEvilYearTreasuryCode") << Relation(&zodiac::GetEvilYearTreasuryCode) << triples << QList<int>{8, 2, 11, 5};
        QTest::newRow("GetTigerEatSonCode") << Relation(&zodiac::GetTigerEatSonCode) << triples << QList<int>{11, 5, 2, 8};
        QTest::newRow("GetPoyovJorSolCode") << Relation(&zodiac::GetPoyovJorSolCode) << triples << QList<int>{8, 5, 3, 6};
        QTest::newRow("GetTisolsilJorBolCode") << Relation(&zodiac::GetTisolsilJorBolCode) << triples << QList<int>{3, 6, 4, 8};
        QTest::newRow("GetTisolsilJorSolCode") << Relation(&zodiac::GetTisolsilJorSolCode) << triples << QList<int>{2, 9, 10, 11};
        // The master is the clash of the season's middle branch: 12, 1, 2 has 1 in the middle and
        // gives 7. The means and treasury of the same season lie 4 before and 4 after it, here 3
        // and 11.
        QTest::newRow("GetEvilMasterCode") << Relation(&zodiac::GetEvilMasterCode) << seasons << QList<int>{7, 10, 1, 4};
        QTest::newRow("GetEvilMeansCode") << Relation(&zodiac::GetEvilMeansCode) << seasons << nextSeasonFirst;
        QTest::newRow("GetKozingCode") << Relation(&zodiac::GetKozingCode) << seasons << nextSeasonFirst;
        QTest::newRow("GetGozingChildCode") << Relation(&zodiac::GetGozingChildCode) << seasons << nextSeasonFirst;
        QTest::newRow("GetEvilTreasuryCode") << Relation(&zodiac::GetEvilTreasuryCode) << seasons << seasonBeforeLast;
        QTest::newRow("GetKozoungCode") << Relation(&zodiac::GetKozoungCode) << seasons << seasonBeforeLast;
        QTest::newRow("GetGozingHingCode") << Relation(&zodiac::GetGozingHingCode) << seasons << seasonBeforeLast;
        QTest::newRow("GetYarmZingBudCode") << Relation(&zodiac::GetYarmZingBudCode) << fours << QList<int>{2, 4, 9};
        QTest::newRow("GetDernHorRangCode") << Relation(&zodiac::GetDernHorRangCode) << fours << QList<int>{2, 4, 9};
    }

    void groups()
    {
        QFETCH(Relation, relation);
        QFETCH(QList<QList<int>>, groups);
        QFETCH(QList<int>, results);
        // Has to come before the loop, which indexes results by group number. QCOMPARE returns
        // from the test on failure, so a short list is never read past its end.
        QCOMPARE(groups.size(), results.size());
        QSet<int> covered;
        for (qsizetype g = 0; g < groups.size(); ++g) {
            for (int n : groups[g]) {
                covered.insert(n);
                QCOMPARE(apply(relation, code(n)), code(results[g]));
            }
        }
        // Each split has twelve entries in total, so covering twelve different branches also
        // proves that none is listed in two groups.
        QCOMPARE(covered.size(), 12);
    }

    void stemRelations()
    {
        // The child sign by stem, as listed for the first and last stems.
        QCOMPARE(apply(&zodiac::GetNumNengKengCode, u"1"_s), u"11"_s);
        QCOMPARE(apply(&zodiac::GetNumNengKengCode, u"10"_s), u"9"_s);
        QCOMPARE(apply(&zodiac::GetNumNengKengChongCode, u"1"_s), u"5"_s);
        QCOMPARE(apply(&zodiac::GetTangeigjueningLang1, u"11"_s), QString());
        // Nobleman branches of a stem: the two lie symmetric about 5 (mod 12).
        for (int stem = 1; stem <= 10; ++stem) {
            const int a = zodiac::StrToInt(apply(&zodiac::GetTangeigjueningLang1, code(stem)));
            const int b = zodiac::StrToInt(apply(&zodiac::GetTangeigjueningLang2, code(stem)));
            // With both branches in 1 to 12 the sum can only be 10 or 22. Stem 1 gives 2 + 8 = 10;
            // stem 3 has 10 as its first branch, so its second must be 12.
            QCOMPARE((a + b) % 12, 10);
        }
        QCOMPARE(apply(&zodiac::GetTangeigjueningLang1, u"1"_s), u"2"_s);
        QCOMPARE(apply(&zodiac::GetTangeigjueningLang2, u"1"_s), u"8"_s);
        QCOMPARE(apply(&zodiac::GetTangeigjueningLang1, u"3"_s), u"10"_s);
        QCOMPARE(apply(&zodiac::GetTangeigjueningLang2, u"10"_s), u"6"_s);
    }

    void firstMonthStar()
    {
        // "8", "5", "2" repeating in the order of the branches.
        const QStringList &names = zodiac::BranchNames();
        // The index counts from 0, so the names at 0, 1 and 2 give 8, 5 and 2, and index 3 starts
        // again with 8. The single name checked after the loop expects 8, so it must sit at an
        // index divisible by 3.
        for (qsizetype i = 0; i < names.size(); ++i)
            QCOMPARE(apply(&zodiac::GetFirstMonthStar, names[i]), code(8 - 3 * int(i % 3)));
        QCOMPARE(apply(&zodiac::GetFirstMonthStar, u"ระกา"_s), u"8"_s);
        QCOMPARE(apply(&zodiac::GetFirstMonthStar, u"10"_s), QString());
    }

    void listedEdgeCases_data()
    {
        QTest::addColumn<Relation>("relation");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("result");
        QTest::newRow("clash of 6") << Relation(&zodiac::GetClashCode) << u"6"_s << u"12"_s;
        QTest::newRow("clash of 12") << Relation(&zodiac::GetClashCode) << u"12"_s << u"6"_s;
        QTest::newRow("clash of 0") << Relation(&zodiac::GetClashCode) << u"0"_s << QString();
        QTest::newRow("clash of empty") << Relation(&zodiac::GetClashCode) << QString() << QString();
        // Here "0" stands for no year and is passed through as "0", whereas GetClashCode turns the
        // same input into an empty string.
        QTest::newRow("chong of no year") << Relation(&zodiac::GetChongCodeOrZero) << u"0"_s << u"0"_s;
        QTest::newRow("chong of 7") << Relation(&zodiac::GetChongCodeOrZero) << u"7"_s << u"1"_s;
        QTest::newRow("poyov of 0") << Relation(&zodiac::GetPoyovJorBolCode) << u"0"_s << kUntouched;
    }

    void listedEdgeCases()
    {
        QFETCH(Relation, relation);
        QFETCH(QString, input);
        QFETCH(QString, result);
        QCOMPARE(apply(relation, input), result);
    }

    // Calls the relation directly instead of through apply, whose marker would hide this case. For
    // a caller with a new string, leaving the output alone looks the same as clearing it; the
    // difference shows only when a string is reused.
    void poyovLeavesFreshOutputEmpty()
    {
        QString fresh;
        zodiac::GetPoyovJorBolCode(u"0"_s, fresh);
        QVERIFY(fresh.isEmpty());
    }
};

// Supplies main with a core application and no GUI, which is enough for functions that work on
// text. The moc output is included after it because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_GUILESS_MAIN(TestRelationTables)
#include "tst_relation_tables.moc"
