// The three documents of the Extra tab, as the program's folder holds them:
// Windows-874 text with CRLF line ends, the same text as their UTF-8
// sources, and a version history whose newest entry is this version.

#include <QtTest>

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QVersionNumber>

using namespace Qt::StringLiterals;

namespace {

const QString kProgramDir = QStringLiteral(ZUVURUV_PROGRAM_DIR);
const QString kSourceDir = QStringLiteral(ZUVURUV_DOCUMENT_SOURCE_DIR);

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestToolsDocuments : public QObject
{
    Q_OBJECT

private slots:
    void documents_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title"); // words that the first line holds
        QTest::newRow("version history") << u"Auspice_Version.txt"_s << u"Zuvuruv"_s;
        QTest::newRow("ceremonies") << u"Ceremony.txt"_s << u"พิธีเสริมมงคล และพิธีล้างปรับสภาพ"_s;
        QTest::newRow("companion program") << u"Tovane_Version.txt"_s << u"TOVANE"_s;
    }

    void documents()
    {
        QFETCH(QString, name);
        QFETCH(QString, title);

        const QByteArray bytes = readAll(kProgramDir + u'/' + name);
        QVERIFY2(!bytes.isEmpty(), qPrintable(name));
        QStringDecoder decoder("windows-874");
        const QString text = decoder.decode(bytes);
        QVERIFY(!decoder.hasError());

        // CRLF after every line, and no other line end.
        QVERIFY(text.endsWith(u"\r\n"_s));
        QCOMPARE(text.count(u'\n'), text.count(u"\r\n"_s));
        QCOMPARE(text.count(u'\r'), text.count(u"\r\n"_s));
        QVERIFY2(text.contains(QRegularExpression(u"[\\x{0E01}-\\x{0E5B}]"_s)), "the document is in Thai");

        // The bytes are the source's text in the code page.
        QStringDecoder utf8(QStringConverter::Utf8);
        QString source = utf8.decode(readAll(kSourceDir + u'/' + name));
        QVERIFY(!utf8.hasError());
        source.replace(u"\r\n"_s, u"\n"_s);
        QCOMPARE(QString(text).replace(u"\r\n"_s, u"\n"_s), source);

        QVERIFY2(text.section(u"\r\n"_s, 0, 0).contains(title), qPrintable(text.section(u"\r\n"_s, 0, 0)));
    }

    // The history lists its versions from the newest, this program's
    // version, down to the first published one.
    void versionHistory()
    {
        QStringDecoder decoder("windows-874");
        const QString text = decoder.decode(readAll(kProgramDir + u"/Auspice_Version.txt"_s));
        QList<QVersionNumber> versions;
        static const QRegularExpression heading(u"^รุ่น (\\d+\\.\\d+\\.\\d+)\\r?$"_s, QRegularExpression::MultilineOption);
        for (auto it = heading.globalMatch(text); it.hasNext();)
            versions << QVersionNumber::fromString(it.next().captured(1));
        QVERIFY(versions.size() >= 2);
        QCOMPARE(versions.first(), QVersionNumber::fromString(QStringLiteral(ZUVURUV_VERSION)));
        QCOMPARE(versions.last(), QVersionNumber(2, 5, 0));
        for (qsizetype i = 1; i < versions.size(); ++i)
            QVERIFY2(versions.at(i) < versions.at(i - 1), qPrintable(versions.at(i).toString()));
    }
};

QTEST_GUILESS_MAIN(TestToolsDocuments)
#include "tst_tools_documents.moc"
