#include <QtTest>

#include "auspice/AuspiceCalculation.h"
#include "auspice/AuspiceInputs.h"
#include "auspice/AuspiceReckoning.h"
#include "coin/CoinEnvelope.h"
#include "dates/MonthPage.h"
#include "tests/dates/MonthPageFixture.h"
#include "marriage/MarriageReckoning.h"
#include "report/BranchColumn.h"
#include "report/Fonts.h"
#include "report/PageRenderer.h"
#include "report/PictureSet.h"

#include <QImage>
#include <QPainter>

using namespace Qt::StringLiterals;
using report::Item;
using report::ItemKind;
using report::Page;

namespace {

// The pages are measured as a 300 dpi printer lays them out, with the
// report fonts the program draws with.
constexpr int kDotsPerInch = 300;

// The ink of a text item: the item drawn alone, as the renderer draws it,
// onto a white image around its laid-out box; the bounds of the pixels it
// darkened (none for a text that draws nothing).
std::optional<QRectF> textInk(const Page &page, const Item &item, const QRectF &box)
{
    Page alone(page.unit(), page.marginsMm());
    alone.setLandscape(page.landscape());
    alone.setBandOffset(page.bandOffset());
    Item &copy = alone.addText(item.name, QPointF(), QString(), item.fontPointSize);
    copy = item;
    copy.transparent = true; // its white box is no ink

    const QRect area = box.toAlignedRect().adjusted(-40, -40, 40, 40);
    QImage image(area.size(), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(kDotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(kDotsPerInch / 0.0254));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.translate(-area.topLeft());
        report::PageRenderer::forPainter(alone, painter).render(painter, report::PictureSet());
    }
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(line[x]) < 224) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return std::nullopt;
    return QRectF(QPointF(left, top) + area.topLeft(), QSizeF(right - left + 1, bottom - top + 1));
}

// What an item shows on the sheet, in device pixels: a text's ink, and its
// whole box too where that box is painted white and hides what lies under
// it; a picture's box; a line's or a frame's strokes. A blank picture or
// an empty text shows nothing.
QList<QRectF> shownAreas(const Page &page, const Item &item, const report::PageRenderer &renderer,
                         QPainter &painter)
{
    const QRectF box = renderer.itemBounds(item, painter);
    switch (item.kind) {
    case ItemKind::Text: {
        QList<QRectF> areas;
        if (const std::optional<QRectF> ink = textInk(page, item, box))
            areas << *ink;
        if (!item.transparent && !item.caption.isEmpty())
            areas << box;
        return areas;
    }
    case ItemKind::Picture:
        if (item.pictureName.compare(report::blankPicture(), Qt::CaseInsensitive) == 0 || item.pictureName.isEmpty())
            return {};
        return {box};
    case ItemKind::Line: {
        const qreal pen = std::max<qreal>(1, renderer.penToDevice(item.penWidth));
        return {box.adjusted(-pen / 2, -pen / 2, pen / 2, pen / 2)};
    }
    case ItemKind::Rectangle:
    case ItemKind::Circle: {
        const qreal pen = std::max<qreal>(1, renderer.penToDevice(item.penWidth));
        return {QRectF(box.topLeft(), QSizeF(box.width(), pen)),
                QRectF(QPointF(box.left(), box.bottom() - pen), QSizeF(box.width(), pen)),
                QRectF(box.topLeft(), QSizeF(pen, box.height())),
                QRectF(QPointF(box.right() - pen, box.top()), QSizeF(pen, box.height()))};
    }
    }
    return {};
}

// The areas one item of the page shows.
QList<QRectF> shownAreasOf(const Page &page, const Item &item)
{
    QImage device(8, 8, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(kDotsPerInch / 0.0254));
    device.setDotsPerMeterY(qRound(kDotsPerInch / 0.0254));
    QPainter painter(&device);
    return shownAreas(page, item, report::PageRenderer::forPainter(page, painter), painter);
}

// The pairs of items whose shown areas overlap or touch, as "a / b".
QStringList meetingItems(const Page &page, const QSet<QString> &allowed)
{
    QImage device(8, 8, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(kDotsPerInch / 0.0254));
    device.setDotsPerMeterY(qRound(kDotsPerInch / 0.0254));
    QPainter painter(&device);
    const report::PageRenderer renderer = report::PageRenderer::forPainter(page, painter);
    struct Shown
    {
        const Item *item;
        QList<QRectF> areas;
    };
    QList<Shown> shown;
    for (const Item &item : page.items()) {
        if (item.visible)
            shown.append({&item, shownAreas(page, item, renderer, painter)});
    }
    QStringList meetings;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QString pair = shown[i].item->name + u" / "_s + shown[j].item->name;
            // Rules and frames meet each other where they draw a table.
            const auto isStroke = [](const Item *item) {
                return item->kind != ItemKind::Text && item->kind != ItemKind::Picture;
            };
            if (allowed.contains(pair) || (isStroke(shown[i].item) && isStroke(shown[j].item)))
                continue;
            bool meet = false;
            for (const QRectF &a : shown[i].areas) {
                // Touching counts: areas closer than a device pixel meet.
                const QRectF grown = a.adjusted(-0.5, -0.5, 0.5, 0.5);
                for (const QRectF &b : shown[j].areas)
                    meet = meet || grown.intersects(b);
            }
            if (meet)
                meetings << pair;
        }
    }
    return meetings;
}

} // namespace

class TestPageLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { report::installFontSubstitutes(); }

    // The ceremony page for several sites and persons: short and long
    // statuses, one or two persons, lists full and nearly empty.
    void auspice_data()
    {
        QTest::addColumn<QStringList>("degrees");
        QTest::addColumn<QString>("person1");
        QTest::addColumn<QString>("person2");
        QTest::addColumn<QString>("year");
        QTest::newRow("one person") << QStringList{u"45"_s, u"90"_s, u"120"_s} << u"01 = ชวด"_s << u"(ไม่มี)"_s
                                    << u"2569"_s;
        QTest::newRow("two persons") << QStringList{u"10"_s, u"10"_s, u"112.6"_s} << u"05 = มะโรง"_s
                                     << u"11 = จอ"_s << u"2567"_s;
        QTest::newRow("edge degrees") << QStringList{u"315"_s, u"135"_s, u"359.9"_s} << u"12 = กุน"_s
                                      << u"06 = มะเส็ง"_s << u"2599"_s;
    }

    void auspice()
    {
        QFETCH(QStringList, degrees);
        QFETCH(QString, person1);
        QFETCH(QString, person2);
        QFETCH(QString, year);
        auspice::AuspiceState s;
        QStringList years;
        for (int y = 2468; y <= 2599; ++y)
            years << QString::number(y);
        s.ComboBoxBudhaYearProcess = year;
        QVERIFY(auspice::ComboBoxBudhaYearProcessExit(s, years));
        for (zodiac::Direction d : zodiac::kDirections) {
            s.*zodiac::ViewOf(d).edit = degrees.at(static_cast<int>(d));
            QVERIFY(auspice::LeaveDirectionEdit(s, d));
        }
        s.ComboBoxperson1 = person1;
        s.ComboBoxperson2 = person2;
        const Page page = auspice::RunAuspiceReckoning(
            s, {QDate(2026, 12, 15), u"/"_s, u"TOVANE - Zuvuruv 2.88.0 (a long window title)"_s});
        const QStringList meetings = meetingItems(page, {});
        QVERIFY2(meetings.isEmpty(), qPrintable(meetings.join(u'\n')));
    }

    void wedding_data()
    {
        QTest::addColumn<QStringList>("couple"); // groom, bride, then the four parents' boxes
        QTest::newRow("no parents") << QStringList{u"2510"_s, u"2513"_s, {}, {}, {}, {}};
        QTest::newRow("eleven usable") << QStringList{u"2489"_s, u"2477"_s, {}, {}, {}, {}};
        QTest::newRow("all parents") << QStringList{u"2489"_s, u"2477"_s, u"03 = ขาล"_s, u"06 = มะเส็ง"_s,
                                                     u"09 = วอก"_s, u"12 = กุน"_s};
    }

    void wedding()
    {
        QFETCH(QStringList, couple);
        QStringList years;
        for (int y = 2443; y <= 2600; ++y)
            years << QString::number(y);
        marriage::MarriageState s;
        QVERIFY(marriage::YearBoxExit(s, marriage::Spouse::Groom, couple[0], years));
        QVERIFY(marriage::YearBoxExit(s, marriage::Spouse::Bride, couple[1], years));
        const marriage::Parent parents[] = {marriage::Parent::GroomFather, marriage::Parent::GroomMother,
                                            marriage::Parent::BrideFather, marriage::Parent::BrideMother};
        for (int i = 0; i < 4; ++i)
            QVERIFY(marriage::ParentBoxExit(s, parents[i], couple[2 + i]));
        const Page page = marriage::RunMarriageReckoning(
            s, {QDate(2024, 12, 14), u"/"_s, u"TOVANE - Zuvuruv 2.88.0 (a long window title)"_s});
        // The items stacked in the top-left corner lie beneath the logo on
        // purpose: drawn before it, and covered by it whole.
        const Item *logo = page.item(u"QRImageLogo"_s);
        QStringList beneath;
        for (const Item &item : page.items()) {
            if (&item == logo)
                break;
            if (logo->rect.contains(item.rect.topLeft()))
                beneath << item.name;
        }
        QVERIFY(beneath.size() >= 30);
        QSet<QString> beneathTheLogo;
        for (const QString &name : beneath) {
            beneathTheLogo << name + u" / QRImageLogo"_s;
            for (const QString &other : beneath)
                beneathTheLogo << name + u" / "_s + other;
        }
        const QRectF logoArea = shownAreasOf(page, *logo).value(0);
        for (const QString &name : beneath) {
            for (const QRectF &area : shownAreasOf(page, *page.item(name)))
                QVERIFY2(logoArea.contains(area), qPrintable(name + u" shows beside the logo"_s));
        }
        const QStringList meetings = meetingItems(page, beneathTheLogo);
        QVERIFY2(meetings.isEmpty(), qPrintable(meetings.join(u'\n')));
    }

    // The printed month of listed days, at its longest: every day listed,
    // every hour usable, long persons' text.
    void monthOfDates()
    {
        const Page page = dates::monthPage(datestest::allHours(), datestest::fullMonth(), 2025, 1, QDate(2024, 12, 14));
        const QStringList meetings = meetingItems(page, {});
        QVERIFY2(meetings.isEmpty(), qPrintable(meetings.join(u'\n')));
    }

    void envelope_data()
    {
        QTest::addColumn<bool>("upright");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("longTexts");
        for (bool upright : {false, true}) {
            for (bool centred : {false, true}) {
                for (bool longTexts : {false, true})
                    QTest::addRow("upright %d centred %d long %d", upright, centred, longTexts)
                        << upright << centred << longTexts;
            }
        }
    }

    void envelope()
    {
        QFETCH(bool, upright);
        QFETCH(bool, centred);
        QFETCH(bool, longTexts);
        coin::CoinState s;
        s.LabelRasibon = u"10"_s;
        s.LabelRasiLang = u"12"_s;
        s.LabelCoinDetail1 = longTexts ? u"มะเส็ง"_s : u"จอ"_s;
        s.LabelCoinDetail2 = u"2527"_s;
        s.LabelCoinDetail3 = u"22"_s;
        for (int k = 1; k <= 6; ++k) {
            s.*coin::SlotDate(k) = longTexts ? u"พฤ.21 กุมภาพันธ์ 2548"_s : u"จ.1 มีนาคม 2548"_s;
            s.*coin::SlotTime(k) = k >= 5 ? u"ทั้งวัน"_s : u"21:30-22:30 น."_s;
        }
        const Page page = coin::BuildCoinEnvelope(s, upright, centred);
        // The warning lies inside its frame, on purpose.
        const QStringList meetings = meetingItems(page, {u"QRLabelWarning / QRShapeWarning"_s});
        QVERIFY2(meetings.isEmpty(), qPrintable(meetings.join(u'\n')));
    }
};

QTEST_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
