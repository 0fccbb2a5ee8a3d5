/*
 * Builds the coin envelope page from a filled-in state and checks where its elements lie, that
 * they fit the sheet, and what texts and picture files they carry. The page depends on the state
 * plus two switches, upright and centred, so the layout tests vary the switches while the state
 * stays the same. The fitting test measures each item with the page renderer on an image that
 * stands in for the paper, and compares bounds, not pixels.
 */
#include <QtTest>

#include "coin/CoinEnvelope.h"
#include "report/PageRenderer.h"

#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;
using coin::CoinState;

namespace {

// Slots 1 to 3 get a date and a time, slots 4 to 6 only their numbered captions. The times of
// slots 4 to 6 keep their default text, which textsAndPictures relies on when it expects the bare
// word for time in the last line.
CoinState chosen()
{
    CoinState s;
    s.LabelRasibon = u"10"_s;
    s.LabelRasiLang = u"12"_s;
    s.LabelCoinDetail1 = u"ชวด"_s;
    s.LabelCoinDetail2 = u"2527"_s;
    s.LabelCoinDetail3 = u"22"_s;
    for (int k = 1; k <= 3; ++k) {
        s.*coin::SlotDate(k) = u"พ.9 กุมภาพันธ์ 2548"_s;
        s.*coin::SlotTime(k) = u"07:30-08:30 น."_s;
    }
    s.LabelAuspiceCoin4 = u"ฤกษ์ 4"_s;
    s.LabelAuspiceCoin5 = u"ฤกษ์ 5"_s;
    s.LabelAuspiceCoin6 = u"ฤกษ์ 6"_s;
    return s;
}

} // namespace

class TestCoinEnvelope : public QObject
{
    Q_OBJECT

private slots:
    void placements_data()
    {
        QTest::addColumn<bool>("upright");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QPointF>("at");
        QTest::newRow("neither: a slot") << false << false << u"QRLabelLine4"_s << QPointF(107, 48);
        QTest::newRow("neither: the warning") << false << false << u"QRLabelWarning"_s << QPointF(148, 270);
        QTest::newRow("centred: line 1") << false << true << u"QRLabelLine1"_s << QPointF(102, 4);
        QTest::newRow("upright: line 1") << true << false << u"QRLabelLine1"_s << QPointF(542, 4);
        QTest::newRow("both: line 1") << true << true << u"QRLabelLine1"_s << QPointF(542, 223);
        QTest::newRow("both: the logo") << true << true << u"QRImageLogoAuspiceCoin"_s << QPointF(924, 220);
    }

    void placements()
    {
        QFETCH(bool, upright);
        QFETCH(bool, centred);
        QFETCH(QString, item);
        QFETCH(QPointF, at);
        const report::Page page = coin::BuildCoinEnvelope(chosen(), upright, centred);
        QCOMPARE(page.item(item)->rect.topLeft(), at);
        QCOMPARE(page.landscape(), upright);
    }

    // Every element of every placement lies on the printable part of its
    // sheet (inside the margins).
    void everyElementFitsThePaper_data()
    {
        QTest::addColumn<bool>("upright");
        QTest::addColumn<bool>("centred");
        for (bool upright : {false, true}) {
            for (bool centred : {false, true})
                QTest::addRow("upright %d centred %d", upright, centred) << upright << centred;
        }
    }

    void everyElementFitsThePaper()
    {
        QFETCH(bool, upright);
        QFETCH(bool, centred);
        const report::Page page = coin::BuildCoinEnvelope(chosen(), upright, centred);
        const QSizeF sheet = report::PageRenderer::sheetSizeMm(page);
        // The image has the sheet's size at 96 dots per inch: a width of 210 mm would give 210 /
        // 25.4 * 96 = 793.7, rounded to 794 pixels. The dots per metre set below must agree,
        // because font sizes in points are turned into pixels by the image's resolution.
        QImage image(qRound(sheet.width() / 25.4 * 96), qRound(sheet.height() / 25.4 * 96), QImage::Format_RGB32);
        image.setDotsPerMeterX(qRound(96 / 0.0254));
        image.setDotsPerMeterY(qRound(96 / 0.0254));
        QPainter painter(&image);
        const report::PageRenderer renderer = report::PageRenderer::forPainter(page, painter);
        // 10 mm on each side, about 37.8 pixels.
        const qreal margin = 10 / 25.4 * 96;
        const QRectF printable = QRectF(QPointF(0, 0), QSizeF(image.size())).adjusted(margin, margin, -margin, -margin);
        for (const report::Item &item : page.items()) {
            const QRectF bounds = renderer.itemBounds(item, painter);
            // Half a pixel of slack absorbs the rounding of the image size.
            const QRectF inside = printable.adjusted(-0.5, -0.5, 0.5, 0.5);
            QVERIFY2(bounds.left() >= inside.left() && bounds.right() <= inside.right()
                         && bounds.top() >= inside.top() && bounds.bottom() <= inside.bottom(),
                     qPrintable(item.name + u" reaches "_s + QString::number(bounds.right())));
        }
    }

    void textsAndPictures()
    {
        const report::Page page = coin::BuildCoinEnvelope(chosen(), false, false);
        // The upper sign 10 and the lower sign 12 go into the file names as they stand in the two
        // labels.
        QCOMPARE(page.picture(u"QRImageRasiBon"_s), u"OS10.bmp"_s);
        QCOMPARE(page.picture(u"QRImageRasiLang"_s), u"BS12.bmp"_s);
        QCOMPARE(page.picture(u"QRImageRasiBonNumber"_s), u"N10.bmp"_s);
        QCOMPARE(page.picture(u"QRImageRasiLangNumber"_s), u"N12.bmp"_s);
        QCOMPARE(page.caption(u"QRLabelLine2"_s),
                 u"2. ผู้มอบเกิดปีชวด อายุ 22 ปี  เกิดระหว่าง 6 ก.พ. พ.ศ. 2527 ถึง 1 ก.พ. พ.ศ. ถัดไป"_s);
        QCOMPARE(page.caption(u"QRLabelLine1"_s),
                 u"1. ชื่อผู้รับ "_s + QString(65, u'.') + u" รับเหรียญ "_s);
        QCOMPARE(page.caption(u"QRLabelLine6"_s), u"พ.9 กุมภาพันธ์ 2548"_s);
        QCOMPARE(page.caption(u"QRLabelLine7"_s), u"ฤกษ์ 4"_s);
        QCOMPARE(page.caption(u"QRLabelLine8"_s), u"ฤกษ์ 5"_s);
        QCOMPARE(page.caption(u"QRLabelLine9"_s), u"ฤกษ์ 6"_s);
        QCOMPARE(page.caption(u"QRLabelLineTime9"_s), u"เวลา"_s);
        QCOMPARE(page.caption(u"QRLabelLine10"_s).size(), 88);
        QVERIFY(page.caption(u"QRLabelLine11"_s).startsWith(u"    เกิดปี ชวด ๆๆๆ"_s));
    }
};

// Measuring text with a painter needs a GUI application object, so the guiless main would not do
// here.
QTEST_MAIN(TestCoinEnvelope)
#include "tst_coinenvelope.moc"
