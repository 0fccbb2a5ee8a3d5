// The picture set in the program's folder: every name that the program
// loads, in every letter case in which it asks for it, finds exactly one
// file without regard to case, and that file is a real picture of the right
// shape, drawn large enough to print sharp in its box.

#include <QtTest>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QMultiHash>

using namespace Qt::StringLiterals;

namespace {

const QString kProgramDir = QStringLiteral(ZUVURUV_PROGRAM_DIR);

// Boxes in units of 96 per inch, as the program shows the pictures.
constexpr QSize kSign(17, 17);
constexpr QSize kElement(26, 26);
constexpr QSize kPlacement(63, 70);
constexpr QSize kLogo(109, 90);
constexpr QSize kSmall(17, 16);
constexpr QSize kTool(16, 16);
constexpr QSize kButton(32, 32);

// The virtue table of the marriage page: for each month (by branch, from
// the 寅 month on), its heavenly virtue and its monthly virtue.
const QString kVirtueMonths = u"寅卯辰巳午未申酉戌亥子丑"_s;
const QString kVirtueHeavenly = u"丁申壬辛亥甲癸寅丙乙巳庚"_s;
const QString kVirtueMonthly = u"丙甲壬庚丙甲壬庚丙甲壬庚"_s;

qreal inkShare(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    qint64 ink = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            ink += qGray(row[x]) < 235 ? 1 : 0;
    }
    return qreal(ink) / (qreal(rgb.width()) * rgb.height());
}

} // namespace

class TestToolsPictures : public QObject
{
    Q_OBJECT

    QMultiHash<QString, QString> m_files; // lower-case name → file name

    QImage load(const QString &name)
    {
        const QStringList matches = m_files.values(name.toLower());
        if (matches.size() != 1)
            return {};
        QImageReader reader(kProgramDir + u'/' + matches.first());
        return reader.read();
    }

private slots:
    void initTestCase()
    {
        const QStringList files = QDir(kProgramDir).entryList(QDir::Files);
        for (const QString &file : files)
            m_files.insert(file.toLower(), file);
        QVERIFY(!m_files.isEmpty());
    }

    // Each row: a name as the program writes it, the picture's box, and
    // whether the picture is meant to be blank.
    void namesResolve_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<bool>("blank");
        const auto row = [](const QString &name, QSize box, bool blank = false) {
            QTest::newRow(qPrintable(name)) << name << box << blank;
        };

        for (int n = 1; n <= 10; ++n) {
            row(u"O%1.BMP"_s.arg(n), kSign);
            row(u"OS%1.bmp"_s.arg(n), kSign);
            row(u"glyph_stem%1.bmp"_s.arg(n), kSmall);
        }
        for (int n = 1; n <= 12; ++n) {
            row(u"B%1.BMP"_s.arg(n), kSign);
            row(u"B%1.bmp"_s.arg(n), kSign);
            row(u"N%1.BMP"_s.arg(n), kSign);
            row(u"N%1.bmp"_s.arg(n), kSign);
            row(u"BS%1.BMP"_s.arg(n), kSign);
            row(u"BS%1.bmp"_s.arg(n), kSign);
            row(u"glyph_branch%1.bmp"_s.arg(n), kSmall);
            row(u"virtue_month%1.bmp"_s.arg(n), kSmall);
            row(u"virtue_tiande%1.bmp"_s.arg(n), kSmall);
            row(u"virtue_yuede%1.bmp"_s.arg(n), kSmall);
        }
        for (const QString &blank : {u"OS0.bmp"_s, u"OS0.BMP"_s, u"os0.bmp"_s, u"BS0.bmp"_s, u"BS0.BMP"_s})
            row(blank, kSign, true);
        for (const QString &corner : {u"C45.bmp"_s, u"C135.bmp"_s, u"C225.bmp"_s, u"C315.bmp"_s})
            row(corner, kSign);
        for (const QString &element : {u"ground.bmp"_s, u"gold.bmp"_s, u"water.bmp"_s, u"wood.bmp"_s, u"fire.bmp"_s})
            row(element, kElement);
        for (const QString &mark : {u"ok.BMP"_s, u"no.BMP"_s, u"OK.BMP"_s, u"tick.bmp"_s, u"cross.bmp"_s})
            row(mark, kSign);
        for (int n = 1; n <= 4; ++n)
            row(u"portrait%1.bmp"_s.arg(n), kPlacement);
        row(u"logo.bmp"_s, kLogo);
        row(u"glyph_printer.bmp"_s, kTool);
        for (const QString &glyph : {u"glyph_history.bmp"_s, u"glyph_ceremony.bmp"_s, u"glyph_tovane.bmp"_s,
                                     u"glyph_update.bmp"_s})
            row(glyph, kButton);
    }

    void namesResolve()
    {
        QFETCH(QString, name);
        QFETCH(QSize, box);
        QFETCH(bool, blank);

        const QStringList matches = m_files.values(name.toLower());
        QVERIFY2(matches.size() == 1, qPrintable(u"%1 files match"_s.arg(matches.size())));
        QVERIFY2(matches.first().endsWith(u".bmp"_s), "a picture file ends in .bmp");

        QImageReader reader(kProgramDir + u'/' + matches.first());
        QCOMPARE(reader.format(), QByteArray("bmp"));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));

        // Drawn at four times its box or more, in the box's proportions,
        // and carrying the resolution that makes its natural size the box.
        QVERIFY(image.width() >= 4 * box.width());
        QCOMPARE(image.width() * box.height(), image.height() * box.width());
        const qreal unitsWide = image.width() / (image.dotsPerMeterX() * 0.0254 / 96.0);
        QVERIFY2(qAbs(unitsWide - box.width()) < 0.5, qPrintable(QString::number(unitsWide)));

        const qreal ink = inkShare(image);
        if (blank) {
            QCOMPARE(ink, 0.0);
            QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
        } else {
            QVERIFY2(ink > 0.04 && ink < 0.9, qPrintable(u"ink covers %1"_s.arg(ink)));
        }
    }

    // Pictures of different codes differ from each other.
    void familiesAreDistinct_data()
    {
        QTest::addColumn<QStringList>("names");
        const auto family = [](const char *tag, const QString &pattern, int first, int last) {
            QStringList names;
            for (int n = first; n <= last; ++n)
                names << pattern.arg(n);
            QTest::newRow(tag) << names;
        };
        family("stems", u"O%1.bmp"_s, 1, 10);
        family("branches", u"B%1.bmp"_s, 1, 12);
        family("numbers", u"N%1.bmp"_s, 1, 12);
        family("small stems", u"OS%1.bmp"_s, 0, 10);
        family("small branches", u"BS%1.bmp"_s, 0, 12);
        family("stem glyphs", u"glyph_stem%1.bmp"_s, 1, 10);
        family("branch glyphs", u"glyph_branch%1.bmp"_s, 1, 12);
        family("placements", u"portrait%1.bmp"_s, 1, 4);
        QTest::newRow("corners") << QStringList{u"C45.bmp"_s, u"C135.bmp"_s, u"C225.bmp"_s, u"C315.bmp"_s};
        QTest::newRow("elements") << QStringList{u"ground.bmp"_s, u"gold.bmp"_s, u"water.bmp"_s, u"wood.bmp"_s,
                                                 u"fire.bmp"_s};
        QTest::newRow("marks") << QStringList{u"ok.bmp"_s, u"no.bmp"_s, u"tick.bmp"_s, u"cross.bmp"_s};
    }

    void familiesAreDistinct()
    {
        QFETCH(QStringList, names);
        QList<QImage> images;
        for (const QString &name : names) {
            images << load(name);
            QVERIFY2(!images.last().isNull(), qPrintable(name));
        }
        for (qsizetype i = 0; i < images.size(); ++i) {
            for (qsizetype j = i + 1; j < images.size(); ++j)
                QVERIFY2(images.at(i) != images.at(j), qPrintable(names.at(i) + u" = "_s + names.at(j)));
        }
    }

    // The 36 character pictures of the virtue table are drawn alike: two of
    // them are the same picture exactly when they show the same character,
    // which checks every cell against the table.
    void virtueTableCharacters()
    {
        QStringList names;
        QString characters;
        for (int row = 1; row <= 12; ++row) {
            names << u"virtue_month%1.bmp"_s.arg(row) << u"virtue_tiande%1.bmp"_s.arg(row)
                  << u"virtue_yuede%1.bmp"_s.arg(row);
            characters += kVirtueMonths.at(row - 1);
            characters += kVirtueHeavenly.at(row - 1);
            characters += kVirtueMonthly.at(row - 1);
        }
        QList<QImage> images;
        for (const QString &name : std::as_const(names)) {
            images << load(name);
            QVERIFY2(!images.last().isNull(), qPrintable(name));
        }
        for (qsizetype i = 0; i < images.size(); ++i) {
            for (qsizetype j = i + 1; j < images.size(); ++j) {
                const bool sameCharacter = characters.at(i) == characters.at(j);
                QVERIFY2((images.at(i) == images.at(j)) == sameCharacter,
                         qPrintable(names.at(i) + u" and "_s + names.at(j)));
            }
        }
    }

    // No two files of the folder differ only in letter case, so a lookup
    // that ignores case never has to choose.
    void namesAreUnambiguous()
    {
        for (const QString &key : m_files.uniqueKeys())
            QVERIFY2(m_files.count(key) == 1, qPrintable(m_files.values(key).join(u", "_s)));
    }
};

QTEST_MAIN(TestToolsPictures)
#include "tst_tools_pictures.moc"
