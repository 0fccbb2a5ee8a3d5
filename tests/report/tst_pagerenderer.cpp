#include <QtTest>

#include "ReportFixture.h"
#include "report/Fonts.h"
#include "report/Output.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>

using namespace Qt::StringLiterals;

using report::Page;
using report::Unit;
using reporttest::coversWithinAPixel;
using reporttest::extentOf;
using reporttest::isExactly;
using reporttest::isInk;

Q_DECLARE_METATYPE(report::Unit)

namespace {

constexpr QMarginsF noMargins(0, 0, 0, 0);
const QColor quarterColours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

QImage render(const Page &page, int dotsPerInch)
{
    const auto checked = report::CheckedPage::check(page);
    if (!checked) {
        qWarning("%s", qPrintable(checked.error()));
        return QImage();
    }
    return report::renderImage(*checked, dotsPerInch);
}

} // namespace

// Drawing pages on images: page units to device pixels for both units and
// any resolution, pictures stretched or at their own size, text placed,
// aligned, wrapped and coloured, and the stand-ins for the report fonts.
class TestPageRenderer : public QObject
{
    Q_OBJECT

private slots:
    void imageIsTheWholeSheet_data()
    {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QSize>("size");
        // A4 is 210 × 297 mm: 8.27 × 11.69 inches.
        QTest::newRow("96 dpi portrait") << 96 << false << QSize(794, 1123);
        QTest::newRow("192 dpi portrait") << 192 << false << QSize(1587, 2245);
        QTest::newRow("96 dpi landscape") << 96 << true << QSize(1123, 794);
    }

    void imageIsTheWholeSheet()
    {
        QFETCH(int, dpi);
        QFETCH(bool, landscape);
        QFETCH(QSize, size);
        Page page;
        page.setLandscape(landscape);
        const QImage image = render(page, dpi);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.logicalDpiX(), dpi);
        QVERIFY(extentOf(image, isInk).isNull()); // an empty page is white
    }

    void shapesLandOnTheirDevicePixels_data()
    {
        QTest::addColumn<Unit>("unit");
        QTest::addColumn<QMarginsF>("margins");
        QTest::addColumn<QPointF>("offset");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("shape"); // box, bar or line
        QTest::addColumn<QRectF>("rect");      // page units; a line from top-left to bottom-right
        QTest::addColumn<qreal>("width");      // of a line, in page units
        QTest::addColumn<QRectF>("expected");  // device pixels

        const QMarginsF tenMm(10, 10, 10, 10); // 37.795 px at 96 dpi
        QTest::newRow("pixels from the 10 mm margins, 96 dpi")
            << Unit::Pixels96 << tenMm << QPointF() << false << 96 << u"box"_s
            << QRectF(20, 30, 40, 10) << 0.0 << QRectF(57.80, 67.80, 40, 10);
        QTest::newRow("pixels from the 10 mm margins, 192 dpi")
            << Unit::Pixels96 << tenMm << QPointF() << false << 192 << u"box"_s
            << QRectF(20, 30, 40, 10) << 0.0 << QRectF(115.59, 135.59, 80, 20);
        QTest::newRow("pixels, other margins and a band offset")
            << Unit::Pixels96 << QMarginsF(25.4, 12.7, 0, 0) << QPointF(5, -3) << false << 96 << u"box"_s
            << QRectF(20, 30, 40, 10) << 0.0 << QRectF(121, 75, 40, 10);
        QTest::newRow("millimetres from the sheet's corner, 96 dpi")
            << Unit::Millimetres << tenMm << QPointF() << false << 96 << u"box"_s
            << QRectF(20, 30, 10, 5) << 0.0 << QRectF(75.59, 113.39, 37.80, 18.90);
        QTest::newRow("millimetres from the sheet's corner, 192 dpi")
            << Unit::Millimetres << tenMm << QPointF() << false << 192 << u"box"_s
            << QRectF(20, 30, 10, 5) << 0.0 << QRectF(151.18, 226.77, 75.59, 37.80);
        QTest::newRow("millimetres with a band offset")
            << Unit::Millimetres << tenMm << QPointF(5, 5) << false << 96 << u"box"_s
            << QRectF(20, 30, 10, 5) << 0.0 << QRectF(94.49, 132.28, 37.80, 18.90);
        QTest::newRow("millimetres on a landscape sheet")
            << Unit::Millimetres << tenMm << QPointF() << true << 96 << u"box"_s
            << QRectF(250, 20, 10, 10) << 0.0 << QRectF(944.88, 75.59, 37.80, 37.80);
        QTest::newRow("bar across its rect, 192 dpi")
            << Unit::Pixels96 << tenMm << QPointF() << false << 192 << u"bar"_s
            << QRectF(QPointF(10, 50), QPointF(110, 57)) << 1.0 << QRectF(95.59, 175.59, 200, 14);
        QTest::newRow("line 4 units wide, centred on its course")
            << Unit::Pixels96 << tenMm << QPointF() << false << 96 << u"line"_s
            << QRectF(QPointF(10, 50), QPointF(110, 50)) << 4.0 << QRectF(47.80, 85.80, 100, 4);
        QTest::newRow("vertical line 2 mm wide at 192 dpi")
            << Unit::Millimetres << tenMm << QPointF() << false << 192 << u"line"_s
            << QRectF(QPointF(50, 20), QPointF(50, 60)) << 2.0 << QRectF(370.39, 151.18, 15.12, 302.36);
    }

    void shapesLandOnTheirDevicePixels()
    {
        QFETCH(Unit, unit);
        QFETCH(QMarginsF, margins);
        QFETCH(QPointF, offset);
        QFETCH(bool, landscape);
        QFETCH(int, dpi);
        QFETCH(QString, shape);
        QFETCH(QRectF, rect);
        QFETCH(qreal, width);
        QFETCH(QRectF, expected);

        Page page(unit, margins);
        page.setBandOffset(offset);
        page.setLandscape(landscape);
        const QColor colour(0, 0, 200);
        if (shape == u"box"_s) {
            report::Item &box = page.addRectangle(u"box"_s, rect, 0);
            box.filled = true;
            box.fillColour = colour;
        } else {
            report::Item &line = page.addLine(u"line"_s, rect.topLeft(), rect.bottomRight(), width);
            line.filled = shape == u"bar"_s;
            line.fillColour = colour;
            line.penColour = colour;
        }
        const QImage image = render(page, dpi);
        const QRect solid = extentOf(image, isExactly(colour));
        QVERIFY2(coversWithinAPixel(solid, expected),
                 qPrintable(u"drawn at %1,%2 %3x%4"_s.arg(solid.x()).arg(solid.y()).arg(solid.width()).arg(solid.height())));
        // Nothing else is drawn: antialiasing reaches at most one pixel out.
        QVERIFY(expected.adjusted(-1.5, -1.5, 1.5, 1.5).contains(QRectF(extentOf(image, isInk))));
    }

    void outlinesStayInsideTheirBox()
    {
        Page page(Unit::Pixels96, noMargins);
        page.addRectangle(u"frame"_s, QRectF(10, 10, 60, 40), 4).penColour = Qt::blue;
        page.addCircle(u"ring"_s, QRectF(100, 10, 40, 40), 2).penColour = Qt::red;
        const QImage image = render(page, 192);
        QVERIFY(coversWithinAPixel(extentOf(image, isExactly(Qt::blue)), QRectF(20, 20, 120, 80)));
        const QRect ring = extentOf(image, [](QRgb p) { return qRed(p) > 200 && qGreen(p) < 150; });
        QVERIFY(coversWithinAPixel(ring, QRectF(200, 20, 80, 80)));
        // The frame is hollow, the ring too.
        QCOMPARE(QColor(image.pixel(80, 60)), QColor(Qt::white));
        QCOMPARE(QColor(image.pixel(240, 60)), QColor(Qt::white));
    }

    void pictures_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<int>("pictureDpi");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<QRectF>("box");      // page units (pixels at 96 per inch)
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QRectF>("expected"); // device pixels

        QTest::newRow("stretched into its box, 96 dpi")
            << QSize(8, 8) << 96 << true << QRectF(10, 10, 40, 20) << 96 << QRectF(10, 10, 40, 20);
        QTest::newRow("stretched into its box, 192 dpi")
            << QSize(8, 8) << 96 << true << QRectF(10, 10, 40, 20) << 192 << QRectF(20, 20, 80, 40);
        QTest::newRow("own size recorded at 192 dpi, on 96 dpi")
            << QSize(16, 8) << 192 << false << QRectF(10, 10, 50, 50) << 96 << QRectF(10, 10, 8, 4);
        QTest::newRow("own size recorded at 192 dpi, on 192 dpi")
            << QSize(16, 8) << 192 << false << QRectF(10, 10, 50, 50) << 192 << QRectF(20, 20, 16, 8);
        QTest::newRow("eight times its box at 768 dpi keeps the box")
            << QSize(136, 136) << 768 << false << QRectF(10, 10, 17, 17) << 96 << QRectF(10, 10, 17, 17);
        QTest::newRow("eight times its box at 768 dpi, on 192 dpi")
            << QSize(136, 136) << 768 << false << QRectF(10, 10, 17, 17) << 192 << QRectF(20, 20, 34, 34);
    }

    void pictures()
    {
        QFETCH(QSize, pixels);
        QFETCH(int, pictureDpi);
        QFETCH(bool, stretch);
        QFETCH(QRectF, box);
        QFETCH(int, dpi);
        QFETCH(QRectF, expected);

        reporttest::PictureFolder folder;
        QVERIFY(folder.isValid());
        const QImage picture = reporttest::quarters(pixels.width(), pixels.height(), pictureDpi, quarterColours);
        QVERIFY(picture.save(folder.filePath(u"Quarters.BMP"_s), "BMP"));

        Page page(Unit::Pixels96, noMargins);
        page.addPicture(u"picture"_s, box, u"quarters.bmp"_s, stretch);
        const QImage image = render(page, dpi);
        QVERIFY(!image.isNull());
        QVERIFY(coversWithinAPixel(extentOf(image, isInk), expected));
        // Each quarter of the picture fills its quarter of the drawn area.
        const qreal qx = expected.width() / 4, qy = expected.height() / 4;
        const QPointF centres[4] = {{qx, qy}, {3 * qx, qy}, {qx, 3 * qy}, {3 * qx, 3 * qy}};
        for (int i = 0; i < 4; ++i) {
            const QPointF at = expected.topLeft() + centres[i];
            QCOMPARE(QColor(image.pixel(at.toPoint())), quarterColours[i]);
        }
    }

    void alignmentInAFixedBox_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("dpi");
        QTest::newRow("left, 96 dpi") << int(Qt::AlignLeft) << 96;
        QTest::newRow("centre, 96 dpi") << int(Qt::AlignHCenter) << 96;
        QTest::newRow("right, 96 dpi") << int(Qt::AlignRight) << 96;
        QTest::newRow("centre, 192 dpi") << int(Qt::AlignHCenter) << 192;
        QTest::newRow("right, 192 dpi") << int(Qt::AlignRight) << 192;
    }

    void alignmentInAFixedBox()
    {
        QFETCH(int, alignment);
        QFETCH(int, dpi);
        const qreal scale = dpi / 96.0;
        const QRectF box(100, 100, 300, 40);
        Page page(Unit::Pixels96, noMargins);
        page.addFixedText(u"label"_s, box, u"ทดสอบ Align"_s, 14, Qt::Alignment(alignment));
        const QImage image = render(page, dpi);
        const QRect ink = extentOf(image, isInk);
        QVERIFY(!ink.isNull());
        const QRectF device(box.topLeft() * scale, box.size() * scale);
        QVERIFY(ink.width() < device.width() / 2);
        QVERIFY(ink.left() >= device.left() && ink.right() < device.right());
        QVERIFY(ink.top() >= device.top());
        const qreal slack = 3 * scale; // side bearings
        if (alignment == Qt::AlignLeft)
            QVERIFY2(ink.left() - device.left() <= slack, qPrintable(QString::number(ink.left())));
        else if (alignment == Qt::AlignRight)
            QVERIFY2(device.right() - (ink.right() + 1) <= slack, qPrintable(QString::number(ink.right())));
        else
            QVERIFY2(std::abs(QRectF(ink).center().x() - device.center().x()) <= slack,
                     qPrintable(QString::number(ink.center().x())));
    }

    void autoSizedTextStartsAtItsCorner()
    {
        const QMarginsF tenMm(10, 10, 10, 10);
        Page page(Unit::Pixels96, tenMm);
        page.addText(u"label"_s, QPointF(100, 200), u"ทิศหลังบ้าน"_s, 14);
        const QImage image = render(page, 192);
        const QRect ink = extentOf(image, isInk);
        const QPointF corner = QPointF(75.59, 75.59) + QPointF(100, 200) * 2;
        QVERIFY(ink.left() >= corner.x() - 1 && ink.left() <= corner.x() + 6);
        QVERIFY(ink.top() >= corner.y() && ink.top() <= corner.y() + 40);
    }

    void wordWrapKeepsTextInsideItsWidth_data()
    {
        QTest::addColumn<bool>("wrap");
        QTest::newRow("wrapped") << true;
        QTest::newRow("one line") << false;
    }

    void wordWrapKeepsTextInsideItsWidth()
    {
        QFETCH(bool, wrap);
        const QString caption = u"หนึ่ง สอง สาม สี่ ห้า หก เจ็ด แปด"_s;
        Page page(Unit::Pixels96, noMargins);
        page.addFixedText(u"line"_s, QRectF(50, 50, 300, 20), caption, 14, Qt::AlignLeft);
        page.addFixedText(u"status"_s, QRectF(50, 200, 60, 20), caption, 14, Qt::AlignLeft).wordWrap = wrap;
        const QImage image = render(page, 96);
        const QRect oneLine = extentOf(image.copy(0, 0, 794, 150), isInk);
        const QRect status = extentOf(image.copy(0, 150, 794, 800), isInk);
        QVERIFY(oneLine.width() > 60);
        if (wrap) {
            QVERIFY(status.right() < 50 + 60 + 1);
            QVERIFY(status.height() > 2 * oneLine.height());
        } else {
            QCOMPARE(status.width(), oneLine.width());
            QCOMPARE(status.height(), oneLine.height());
        }
    }

    void textColour()
    {
        const QColor blue(0, 0, 255);
        Page page(Unit::Pixels96, noMargins);
        page.addText(u"notice"_s, QPointF(20, 20), u"ไม่มี *** ให้ใช้ฤกษ์ 4 ทิศ"_s, 22, true, blue);
        const QImage image = render(page, 192);
        QVERIFY(extentOf(image, isExactly(blue)).width() > 100);
        const QRect notBlue = extentOf(image, [](QRgb p) {
            return isInk(p) && (qRed(p) > qBlue(p) || qGreen(p) > qBlue(p));
        });
        QVERIFY(notBlue.isNull());
    }

    void backgroundWhiteUnlessTransparent_data()
    {
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<QColor>("behindTheText");
        QTest::newRow("transparent") << true << QColor(Qt::green);
        QTest::newRow("white background") << false << QColor(Qt::white);
    }

    void backgroundWhiteUnlessTransparent()
    {
        QFETCH(bool, transparent);
        QFETCH(QColor, behindTheText);
        Page page(Unit::Pixels96, noMargins);
        report::Item &field = page.addRectangle(u"field"_s, QRectF(0, 0, 400, 200), 0);
        field.filled = true;
        field.fillColour = Qt::green;
        page.addFixedText(u"label"_s, QRectF(50, 50, 200, 30), u"ก"_s, 12, Qt::AlignLeft)
            .transparent = transparent;
        const QImage image = render(page, 96);
        QCOMPARE(QColor(image.pixel(240, 60)), behindTheText); // in the box, right of the text
        QCOMPARE(QColor(image.pixel(300, 60)), QColor(Qt::green)); // beside the box
    }

    void pointSizesAreTruePoints()
    {
        // 36 pt is half an inch: 48 px at 96 dpi, 96 px at 192 dpi.
        Page page(Unit::Pixels96, noMargins);
        page.addText(u"star"_s, QPointF(10, 10), u"H"_s, 36).fontFamily = u"Verdana"_s;
        const QRect at96 = extentOf(render(page, 96), isInk);
        const QRect at192 = extentOf(render(page, 192), isInk);
        QFont font(u"DejaVu Sans"_s);
        font.setPixelSize(48);
        const qreal capHeight = QFontMetricsF(font).capHeight();
        QVERIFY2(std::abs(at96.height() - capHeight) <= 2, qPrintable(QString::number(at96.height())));
        QVERIFY2(std::abs(at192.height() - 2 * at96.height()) <= 2, qPrintable(QString::number(at192.height())));
    }

    void reportFontsFallBackToInstalledFonts_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("writingSystem");
        QTest::addColumn<QString>("text");
        QTest::newRow("CordiaUPC") << u"CordiaUPC"_s << int(QFontDatabase::Thai)
                                   << u"ฤกษ์ยามระบบธาตุแท้ / ธาตุจักรวาล ระดับเบื้องต้น 05/03/2567"_s;
        QTest::newRow("Verdana") << u"Verdana"_s << int(QFontDatabase::Latin) << u"* 0123456789"_s;
    }

    void reportFontsFallBackToInstalledFonts()
    {
        QFETCH(QString, family);
        QFETCH(int, writingSystem);
        QFETCH(QString, text);
        report::installFontSubstitutes();
        const QString resolved = QFontInfo(QFont(family)).family();
        QVERIFY2(QFontDatabase::writingSystems(resolved).contains(QFontDatabase::WritingSystem(writingSystem)),
                 qPrintable(resolved));
        QCOMPARE(QFontInfo(report::reportFont(family, 14)).family(), resolved);
        // Every letter of a report text is in the font drawn.
        const QFontMetricsF metrics(report::reportFont(family, 14));
        for (const char32_t letter : text.toUcs4())
            QVERIFY2(metrics.inFontUcs4(letter), qPrintable(QString::number(letter, 16)));
    }

    void thaiHeadingsFitTheirPlaces()
    {
        // The auspice page's title between the logo and the band's right
        // edge, and its longest row heading left of the first column line
        // at 130 units, with the fonts the pages name.
        Page page(Unit::Pixels96, noMargins);
        page.addText(u"title"_s, QPointF(203, 21), u"ฤกษ์ยามระบบธาตุแท้ / ธาตุจักรวาล ระดับเบื้องต้น"_s, 22, true);
        page.addText(u"row"_s, QPointF(15, 425), u"ปีที่ดำเนินการ"_s, 14);
        const QImage image = render(page, 96);
        const QRect title = extentOf(image.copy(0, 0, 794, 100), isInk);
        const QRect row = extentOf(image.copy(0, 400, 794, 100), isInk);
        QVERIFY2(title.right() < 718, qPrintable(QString::number(title.right())));
        QVERIFY(title.width() > 300); // drawn, at a readable size
        QVERIFY2(row.right() < 130, qPrintable(QString::number(row.right())));
        QVERIFY(row.width() > 50);
    }
};

QTEST_MAIN(TestPageRenderer)
#include "tst_pagerenderer.moc"
