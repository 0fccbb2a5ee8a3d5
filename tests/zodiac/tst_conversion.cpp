/*
 * Pins down which texts StrToInt and StrToFloat accept and what they throw for the rest. Each
 * table row gives a text, whether it is valid and the expected value; the test then compares
 * either the value or the message of the ConversionError.
 */
#include <QtTest>

#include "zodiac/Conversion.h"

using namespace Qt::StringLiterals;
using zodiac::ConversionError;

class TestConversion : public QObject
{
    Q_OBJECT

private slots:
    void integers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << u"12"_s << true << 12;
        QTest::newRow("leading zeros") << u"007"_s << true << 7;
        // Blanks are accepted before the number but not after it, and a tab does not count as a
        // blank; rows below cover both.
        QTest::newRow("leading blanks") << u"  5"_s << true << 5;
        QTest::newRow("plus sign") << u"+3"_s << true << 3;
        QTest::newRow("negative") << u"-11"_s << true << -11;
        QTest::newRow("int max") << u"2147483647"_s << true << 2147483647;
        // The literal 2147483648 does not fit an int, so the minus is applied to a long long and
        // the result is narrowed, which yields the smallest int.
        QTest::newRow("int min") << u"-2147483648"_s << true << int(-2147483648LL);
        QTest::newRow("empty") << QString() << false << 0;
        QTest::newRow("blank only") << u"  "_s << false << 0;
        QTest::newRow("sign only") << u"-"_s << false << 0;
        QTest::newRow("trailing letter") << u"1x"_s << false << 0;
        QTest::newRow("trailing blank") << u"5 "_s << false << 0;
        QTest::newRow("decimal") << u"1.5"_s << false << 0;
        // QChar::isDigit accepts digits of other scripts too, so a check built on it would let
        // these three rows through.
        QTest::newRow("arabic-indic digit") << u"\u0661"_s << false << 0;
        QTest::newRow("thai digit") << u"\u0E51"_s << false << 0;
        QTest::newRow("fullwidth digit") << u"\uFF11"_s << false << 0;
        QTest::newRow("exponent") << u"1e5"_s << false << 0;
        QTest::newRow("hex") << u"0x10"_s << false << 0;
        // One above the int maximum, so it must be refused and not wrapped to a negative number.
        QTest::newRow("overflow") << u"2147483648"_s << false << 0;
        QTest::newRow("huge") << u"99999999999999999999999"_s << false << 0;
        QTest::newRow("tab") << u"\t5"_s << false << 0;
    }

    void integers()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(int, value);
        if (valid) {
            QCOMPARE(zodiac::StrToInt(text), value);
        } else {
            try {
                // A return without an exception runs into QFAIL. Only ConversionError is caught,
                // so an exception of another type also fails the test.
                zodiac::StrToInt(text);
                QFAIL("accepted a text that is not a whole number");
            } catch (const ConversionError &e) {
                // The message quotes the text unchanged, with its blanks.
                QCOMPARE(e.message(), u"'%1' is not a valid integer value"_s.arg(text));
            }
        }
    }

    void decimals_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << u"45"_s << true << 45.0;
        QTest::newRow("tenth") << u"359.9"_s << true << 359.9;
        QTest::newRow("leading blanks") << u" 7.5"_s << true << 7.5;
        QTest::newRow("negative") << u"-0.5"_s << true << -0.5;
        // Either side of the point may be missing, but not both: ".5" and "5." are valid, "." is
        // not.
        QTest::newRow("no whole part") << u".5"_s << true << 0.5;
        QTest::newRow("no fraction digits") << u"5."_s << true << 5.0;
        QTest::newRow("empty") << QString() << false << 0.0;
        QTest::newRow("point only") << u"."_s << false << 0.0;
        QTest::newRow("two points") << u"1.2.3"_s << false << 0.0;
        QTest::newRow("comma") << u"1,5"_s << false << 0.0;
        QTest::newRow("exponent") << u"1e2"_s << false << 0.0;
        QTest::newRow("trailing letter") << u"12a"_s << false << 0.0;
        QTest::newRow("arabic-indic digit") << u"\u0661"_s << false << 0.0;
        QTest::newRow("inf") << u"inf"_s << false << 0.0;
        QTest::newRow("nan") << u"nan"_s << false << 0.0;
    }

    void decimals()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        if (valid) {
            // QCOMPARE compares doubles with a small relative tolerance, so the last bits of 359.9
            // do not matter.
            QCOMPARE(zodiac::StrToFloat(text), value);
        } else {
            try {
                zodiac::StrToFloat(text);
                QFAIL("accepted a text that is not a decimal number");
            } catch (const ConversionError &e) {
                QCOMPARE(e.message(), u"'%1' is not a valid floating point value"_s.arg(text));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestConversion)
#include "tst_conversion.moc"
