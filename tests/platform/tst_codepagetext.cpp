#include <QtTest>

#include "platform/CodePageText.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

class TestCodePageText : public QObject
{
    Q_OBJECT

private slots:
    void decodesThaiBytes()
    {
        // "ชวด" in Windows-874 is C7 BE... take it from the encoder and back.
        const QByteArray bytes = platform::encodeThai(u"ชวด ฉลู 2547"_s);
        QCOMPARE(bytes.size(), 12); // one byte per character
        QCOMPARE(platform::decodeThai(bytes), u"ชวด ฉลู 2547"_s);
        QCOMPARE(QByteArray(platform::encodeThai(u"€"_s)).toHex(), QByteArray("80"));
        QCOMPARE(platform::encodeThai(u"甲"_s), QByteArray("?"));
    }

    // Unassigned bytes never shift the columns of the text after them.
    void unassignedBytesKeepColumns_data()
    {
        QTest::addColumn<QByteArray>("bad");
        for (const char b : {'\xdb', '\xdc', '\xdd', '\xde', '\xfc', '\xfd', '\xfe', '\xff'})
            QTest::newRow(QByteArray(1, b).toHex().constData()) << QByteArray(1, b);
    }

    void unassignedBytesKeepColumns()
    {
        QFETCH(QByteArray, bad);
        const QByteArray line = QByteArray("2547 01 ") + bad + QByteArray("5 xxxxxxxxxx0509");
        const QString text = platform::decodeThai(line);
        QCOMPARE(text.size(), line.size());
        QCOMPARE(text.mid(21, 4), u"0509"_s);
    }

    void splitsLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("lf") << QByteArray("a\nb\n") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("mixed, last unterminated")
            << QByteArray("a\r\n\nb\nc") << QStringList{u"a"_s, QString(), u"b"_s, u"c"_s};
        QTest::newRow("lone cr stays in the line") << QByteArray("a\rb\n") << QStringList{u"a\rb"_s};
        QTest::newRow("blank lines") << QByteArray("\r\n\r\n") << QStringList{QString(), QString()};
    }

    void splitsLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, lines);
        QCOMPARE(platform::decodeLines(bytes), lines);
        QCOMPARE(platform::splitLineBytes(bytes).size(), lines.size());
    }

    void writesCrlfAndReadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"doc.txt"_s);
        const QStringList lines{u"บรรทัดแรก"_s, QString(), u"line 3"_s};
        QVERIFY(platform::writeTextLines(path, lines));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray raw = f.readAll();
        QVERIFY(raw.endsWith("line 3\r\n"));
        QCOMPARE(raw.count('\n'), 3);
        QCOMPARE(raw.count("\r\n"), 3);
        QCOMPARE(platform::readTextLines(path).value(), lines);
    }

    void missingOrUnwritable()
    {
        QVERIFY(!platform::readTextLines(u"/nonexistent/folder/file.txt"_s).has_value());
        QVERIFY(!platform::writeTextLines(u"/nonexistent/folder/file.txt"_s, {u"x"_s}));
    }
};

QTEST_GUILESS_MAIN(TestCodePageText)
#include "tst_codepagetext.moc"
