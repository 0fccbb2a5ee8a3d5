/*
 * Compares the Thai code page conversion, the line splitting and the bounded file reads of the
 * platform code with fixed bytes, with the system's own converter and with files made on the spot.
 * QtTest runs each private slot by itself; a slot whose name ends in _data fills a table, and the
 * slot of the same name without that ending runs once for each row and fetches the columns by
 * name. No state passes between the slots: those that need files make their own temporary folder,
 * which goes when they return.
 */
#include <QtTest>

#include "platform/CodePageText.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace Qt::StringLiterals;

class TestCodePageText : public QObject
{
    Q_OBJECT

private slots:
    void decodesThaiBytes()
    {
        // "ชวด" in Windows-874 is C7 BE... take it from the encoder and back.
        const QByteArray bytes = platform::encodeThai(u"ชวด ฉลู 2547"_s);
        // Three letters, a blank, three characters (the vowel sign below counts as one of its
        // own), a blank and four digits make 12.
        QCOMPARE(bytes.size(), 12); // one byte per character
        QCOMPARE(platform::decodeThai(bytes), u"ชวด ฉลู 2547"_s);
        // The euro sign is one byte in this code page, and a character the page does not have
        // becomes one question mark instead of being dropped.
        QCOMPARE(QByteArray(platform::encodeThai(u"€"_s)).toHex(), QByteArray("80"));
        QCOMPARE(platform::encodeThai(u"甲"_s), QByteArray("?"));
    }

    // The program's own code page gives the bytes the system's converter
    // (ICU's windows-874, where Qt has it) gives, both ways: every byte, and
    // every character of the first plane and one beyond it. Where Qt has no
    // such converter (Windows), a few fixed points stand for it.
    void sameAsTheSystemsConverter()
    {
        QStringDecoder decoder("windows-874");
        QStringEncoder encoder("windows-874");
        // Both directions must be there before the long comparison starts; with either one invalid
        // the fixed points decide alone.
        if (!decoder.isValid() || !encoder.isValid()) {
            // Byte 81 keeps its number as a control character, while the unassigned db and ff go
            // to private-use characters, so each byte still gives exactly one character.
            QCOMPARE(platform::decodeThai("\x80\x81\xa1\xdb\xfb\xff"), u"\u20ac\u0081\u0e01\uf8c1\u0e5b\uf8c8"_s);
            // The same characters lead back to the same bytes; only the last one, é, is outside
            // the page and ends as a question mark.
            QCOMPARE(platform::encodeThai(u"\u20ac\u0081\u0e01\uf8c1\u0e5b\u00e9"_s), QByteArray("\x80\x81\xa1\xdb\xfb?"));
            return;
        }
        for (int b = 0; b < 256; ++b) {
            // The view below points at this variable, so the byte needs an address of its own for
            // the length of the step.
            const char byte = char(b);
            QCOMPARE(platform::decodeThai(QByteArrayView(&byte, 1)), QString(decoder.decode(QByteArrayView(&byte, 1))));
        }
        for (char32_t c = 1; c < 0x10000; ++c) {
            // Half a surrogate pair is no character, and a stateful encoder could keep it back and
            // join it to the next call's text.
            if (QChar::isSurrogate(c))
                continue;
            const QString text = QString(QChar(char16_t(c)));
            const QByteArray expected = encoder.encode(text);
            // A plain comparison with QFAIL names the character that differs, for example U+0e01,
            // which the bytes alone would not tell.
            if (platform::encodeThai(text) != expected)
                QFAIL(qPrintable(u"U+%1"_s.arg(uint(c), 4, 16, QLatin1Char('0'))));
        }
        // Both characters beyond the first plane take two UTF-16 units each. The letters around
        // them show whether the replacement has the converter's length and leaves its neighbours
        // alone.
        const QString beyond = QString::fromUcs4(U"a\U0001F600b\U000E0001c");
        QCOMPARE(platform::encodeThai(beyond), QByteArray(encoder.encode(beyond)));
    }

    // Unassigned bytes never shift the columns of the text after them.
    void unassignedBytesKeepColumns_data()
    {
        QTest::addColumn<QByteArray>("bad");
        // The row is named after the byte in hex, such as "db", so a failure says which byte it
        // was.
        for (const char b : {'\xdb', '\xdc', '\xdd', '\xde', '\xfc', '\xfd', '\xfe', '\xff'})
            QTest::newRow(QByteArray(1, b).toHex().constData()) << QByteArray(1, b);
    }

    void unassignedBytesKeepColumns()
    {
        QFETCH(QByteArray, bad);
        // The bad byte stands at index 8, after eight good ones. The 5, a blank and ten x fill 9
        // to 20, so the four digits start at 21, but only if the bad byte became exactly one
        // character.
        const QByteArray line = QByteArray("2547 01 ") + bad + QByteArray("5 xxxxxxxxxx0509");
        const QString text = platform::decodeThai(line);
        QCOMPARE(text.size(), line.size());
        QCOMPARE(text.mid(21, 4), u"0509"_s);
    }

    void splitsLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines");
        // A line break ends a line and does not separate two, so no bytes give no lines, and a
        // final break adds no empty line after it.
        QTest::newRow("empty") << QByteArray() << QStringList();
        QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << QStringList{u"a"_s, u"b"_s};
        QTest::newRow("lf") << QByteArray("a\nb\n") << QStringList{u"a"_s, u"b"_s};
        // Both kinds of break may stand in one file. The break right after the first CRLF gives an
        // empty line, and the last line counts without a break of its own.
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
        // The byte version has to find the same number of lines as the decoded one, so that an
        // index into one list fits the other.
        QCOMPARE(platform::splitLineBytes(bytes).size(), lines.size());
    }

    void writesCrlfAndReadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"doc.txt"_s);
        const QStringList lines{u"บรรทัดแรก"_s, QString(), u"line 3"_s};
        QVERIFY(platform::writeTextLines(path, lines));
        QFile f(path);
        // Opened without the Text flag, so that Windows does not turn CRLF into LF before the
        // bytes are counted.
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray raw = f.readAll();
        QVERIFY(raw.endsWith("line 3\r\n"));
        // Three breaks for three lines, the last one included; equal counts of LF and CRLF mean
        // that no LF stands alone.
        QCOMPARE(raw.count('\n'), 3);
        QCOMPARE(raw.count("\r\n"), 3);
        QCOMPARE(platform::readTextLines(path).value(), lines);
    }

    void missingOrUnwritable()
    {
        QVERIFY(!platform::readTextLines(u"/nonexistent/folder/file.txt"_s).has_value());
        QVERIFY(!platform::writeTextLines(u"/nonexistent/folder/file.txt"_s, {u"x"_s}));
    }

    // A file is read whole only when it is a regular file within the
    // reader's bound; anything else says why, and nothing that never ends
    // (a device) or waits (a pipe without a writer) is read at all.
    void readsWholeFilesWithinTheirBound_data()
    {
        using Kind = platform::ReadFailure::Kind;
        QTest::addColumn<QString>("what");  // a name in the test folder, or an absolute path
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("kind");      // -1: read whole
        QTest::addColumn<QString>("english");
        QTest::newRow("within the bound") << u"ten"_s << qint64(10) << -1 << QString();
        QTest::newRow("empty") << u"empty"_s << qint64(10) << -1 << QString();
        // Ten bytes pass with a bound of 10 and fail with 9, so the bound itself is still allowed.
        QTest::newRow("one byte over the bound") << u"ten"_s << qint64(9) << int(Kind::TooLarge)
                                                 << u"it is larger than 9 bytes, more than such a file can be"_s;
        QTest::newRow("the data bound") << u"big"_s << platform::kDataFileLimit << int(Kind::TooLarge)
                                        << u"it is larger than 32 MB, more than such a file can be"_s;
        QTest::newRow("a folder") << u"folder"_s << qint64(10) << int(Kind::NotAFile)
                                  << u"it is not a regular file (a folder, a device or a pipe)"_s;
        QTest::newRow("missing") << u"missing"_s << qint64(10) << int(Kind::CannotOpen)
#ifdef Q_OS_WIN
                                 << u"it cannot be opened: File not found"_s;
#else
                                 << u"it cannot be opened: No such file or directory"_s;
#endif
#ifdef Q_OS_UNIX
        // The expected text is only the beginning of the message, as the comparison below uses
        // startsWith.
        QTest::newRow("/dev/zero") << u"/dev/zero"_s << platform::kDataFileLimit << int(Kind::NotAFile)
                                   << u"it is not a regular file"_s;
        QTest::newRow("a pipe without a writer") << u"fifo"_s << qint64(10) << int(Kind::NotAFile)
                                                 << u"it is not a regular file"_s;
#endif
    }

    void readsWholeFilesWithinTheirBound()
    {
        QFETCH(QString, what);
        QFETCH(qint64, limit);
        QFETCH(int, kind);
        QFETCH(QString, english);
        QTemporaryDir dir;
        // QVERIFY and QCOMPARE leave the function with a plain return, so this lambda has to
        // return nothing.
        const auto write = [&dir](const QString &name, const QByteArray &bytes) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(bytes), bytes.size());
        };
        write(u"ten"_s, "0123456789");
        write(u"empty"_s, QByteArray());
        {
            // One byte past the bound, as a sparse file: no disk space used.
            QFile big(dir.filePath(u"big"_s));
            QVERIFY(big.open(QIODevice::WriteOnly));
            // One byte more than the bound is the smallest size that must be refused. The block
            // closes the file before it is read.
            QVERIFY(big.resize(platform::kDataFileLimit + 1));
        }
        QVERIFY(QDir(dir.path()).mkdir(u"folder"_s));
#ifdef Q_OS_UNIX
        // Opening a pipe for reading normally waits for a writer, so a reader that opens before it
        // looks at the kind of file would hang here.
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(u"fifo"_s)).constData(), 0600), 0);
#endif
        // Only the device row has an absolute path; the other names belong to the files made
        // above.
        const QString path = what.startsWith(u'/') ? what : dir.filePath(what);
        const auto read = platform::readWholeFile(path, limit);
        if (kind < 0) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QByteArray whole = f.readAll();
            // std::get throws if the read gave a failure instead of bytes, so this line also
            // checks which of the two came back.
            QCOMPARE(std::get<QByteArray>(read), whole);
            QCOMPARE(platform::readFileBytes(path, limit).value(), whole);
            return;
        }
        const auto *failed = std::get_if<platform::ReadFailure>(&read);
        QVERIFY(failed);
        QCOMPARE(int(failed->kind), kind);
        // The system may add its own words after the fixed part, so only the start is compared;
        // the whole message is printed on a failure.
        QVERIFY2(failed->english().startsWith(english), qPrintable(failed->english()));
        QVERIFY(!failed->thai().isEmpty());
        // The short form gives no reason, but it must refuse the same files as the long one.
        QVERIFY(!platform::readFileBytes(path, limit));
    }
};

// Runs the slots with a QCoreApplication, so no display is needed. The class is declared in a
// source file, which is why its moc output is included below.
QTEST_GUILESS_MAIN(TestCodePageText)
#include "tst_codepagetext.moc"
