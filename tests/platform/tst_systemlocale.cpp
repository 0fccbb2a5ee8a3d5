/*
 * Checks how platform::dateSeparatorOf() picks the separator out of a date format, with one table
 * row for each format and its expected result.
 */
#include <QtTest>

#include "platform/SystemLocale.h"

using namespace Qt::StringLiterals;

class TestSystemLocale : public QObject
{
    Q_OBJECT

private slots:
    void dateSeparator_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("separator");
        QTest::newRow("slash") << u"dd/MM/yyyy"_s << u"/"_s;
        QTest::newRow("point") << u"d.M.yy"_s << u"."_s;
        QTest::newRow("dash, year first") << u"yyyy-MM-dd"_s << u"-"_s;
        // Neither blanks nor quoted text count as a separator, so these formats, like an empty
        // one, give the slash.
        QTest::newRow("blanks only") << u"d M yyyy"_s << u"/"_s;
        QTest::newRow("quoted literal") << u"d 'de' MMMM"_s << u"/"_s;
        QTest::newRow("empty") << QString() << u"/"_s;
    }

    void dateSeparator()
    {
        QFETCH(QString, format);
        QFETCH(QString, separator);
        QCOMPARE(platform::dateSeparatorOf(format), separator);
    }
};

QTEST_MAIN(TestSystemLocale)
#include "tst_systemlocale.moc"
