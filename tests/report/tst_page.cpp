/*
 * Checks the report page as a list of named items, without drawing anything. Each test builds its
 * own page, adds items through the add functions and reads the result back from the page, so the
 * tests share no state. The name is the key throughout: adding under a used name replaces that
 * item, the setters and moveItem() reach an item by it, and pictureNames() reflects the items as
 * they stand at the call.
 */
#include <QtTest>

#include "report/Page.h"

using namespace Qt::StringLiterals;

using report::Item;
using report::ItemKind;
using report::Page;

// The page model: named items added, replaced, looked up and changed by
// name, and the pictures a page needs.
class TestPage : public QObject
{
    Q_OBJECT

private slots:
    void addedItemsKeepWhatTheyWereGiven()
    {
        Page page(report::Unit::Millimetres, QMarginsF(5, 6, 7, 8));
        QCOMPARE(page.unit(), report::Unit::Millimetres);
        QCOMPARE(page.marginsMm(), QMarginsF(5, 6, 7, 8));

        page.addText(u"title"_s, QPointF(20, 3), u"ฤกษ์แต่งงาน"_s, 22, true, Qt::blue);
        page.addFixedText(u"status"_s, QRectF(2, 152, 128, 20), u"เป็นทิศอสูร"_s, 12, Qt::AlignHCenter);
        // The last argument is left out, so the item is stretched by default; number passes false
        // to switch that off.
        page.addPicture(u"sign"_s, QRectF(1, 2, 4.5, 4.2), u"B5.BMP"_s);
        page.addPicture(u"number"_s, QRectF(9, 2, 17, 17), u"N5.BMP"_s, false);
        page.addLine(u"rising"_s, QPointF(10, 20), QPointF(40, 5), 2);
        page.addRectangle(u"frame"_s, QRectF(32, 745, 66, 66), 3);
        page.addCircle(u"ring"_s, QRectF(81, 669, 40, 40));

        const QStringList order{u"title"_s, u"status"_s, u"sign"_s, u"number"_s,
                                u"rising"_s, u"frame"_s, u"ring"_s};
        QCOMPARE(int(page.items().size()), order.size());
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(page.items()[i].name, order[i]);

        const Item *title = page.item(u"title"_s);
        // item() gives null for an unknown name, so the pointer is checked before it is used.
        QVERIFY(title);
        QCOMPARE(title->kind, ItemKind::Text);
        QCOMPARE(title->rect.topLeft(), QPointF(20, 3));
        QVERIFY(title->autoSize);
        QCOMPARE(title->caption, u"ฤกษ์แต่งงาน"_s);
        QCOMPARE(title->fontPointSize, 22.0);
        QVERIFY(title->bold);
        QCOMPARE(title->colour, QColor(Qt::blue));
        QCOMPARE(title->fontFamily, u"CordiaUPC"_s);

        const Item *status = page.item(u"status"_s);
        QVERIFY(!status->autoSize);
        QCOMPARE(status->rect, QRectF(2, 152, 128, 20));
        QCOMPARE(status->alignment, Qt::Alignment(Qt::AlignHCenter));
        QVERIFY(!status->bold);
        QCOMPARE(status->colour, QColor(Qt::black));

        QCOMPARE(page.item(u"sign"_s)->kind, ItemKind::Picture);
        QVERIFY(page.item(u"sign"_s)->stretch);
        QVERIFY(!page.item(u"number"_s)->stretch);
        QCOMPARE(page.item(u"number"_s)->pictureName, u"N5.BMP"_s);

        // A line runs from the rect's top-left to its bottom-right corner,
        // also when it rises.
        const Item *rising = page.item(u"rising"_s);
        // The rectangle is not normalised: from (10, 20) to (40, 5) it has width 30 and height
        // -15, and the negative height is what records the rise.
        QCOMPARE(rising->kind, ItemKind::Line);
        QCOMPARE(rising->rect.topLeft(), QPointF(10, 20));
        QCOMPARE(rising->rect.bottomRight(), QPointF(40, 5));
        QCOMPARE(rising->penWidth, 2.0);

        QCOMPARE(page.item(u"frame"_s)->kind, ItemKind::Rectangle);
        QCOMPARE(page.item(u"frame"_s)->penWidth, 3.0);
        QCOMPARE(page.item(u"ring"_s)->kind, ItemKind::Circle);
        QCOMPARE(page.item(u"ring"_s)->rect, QRectF(81, 669, 40, 40));

        // Names are matched with their letter case, so Title does not find title.
        QVERIFY(!page.item(u"Title"_s));
        QVERIFY(!std::as_const(page).item(u"nothing"_s));
    }

    void addingANameAgainReplacesTheItemInPlace()
    {
        Page page;
        page.addText(u"a"_s, QPointF(1, 1), u"first"_s, 12, true, Qt::red);
        page.addText(u"b"_s, QPointF(2, 2), u"second"_s, 12);
        page.addPicture(u"c"_s, QRectF(0, 0, 16, 17), u"BS1.BMP"_s);

        // A picture under a name that was a text: a keeps index 0, ahead of b, and the count stays
        // 3.
        Item &replaced = page.addPicture(u"a"_s, QRectF(5, 6, 16, 17), u"BS2.BMP"_s);
        QCOMPARE(replaced.kind, ItemKind::Picture);

        QCOMPARE(int(page.items().size()), 3);
        QCOMPARE(page.items()[0].name, u"a"_s);
        QCOMPARE(page.items()[1].name, u"b"_s);
        const Item *a = page.item(u"a"_s);
        QCOMPARE(a->kind, ItemKind::Picture);
        QCOMPARE(a->rect, QRectF(5, 6, 16, 17));
        QCOMPARE(a->pictureName, u"BS2.BMP"_s);
        // Nothing of the earlier item survives.
        QVERIFY(a->caption.isEmpty());
        // addPicture() was given neither weight nor colour, so the bold and red of the first item
        // must give way to the defaults.
        QVERIFY(!a->bold);
        QCOMPARE(a->colour, QColor(Qt::black));
    }

    void changesByName()
    {
        Page page;
        page.addText(u"label"_s, QPointF(10, 20), u"ว่าง"_s, 12);
        page.addPicture(u"image"_s, QRectF(30, 40, 16, 17), u"os0.bmp"_s);
        page.addLine(u"line"_s, QPointF(10, 20), QPointF(5, 30));

        page.setCaption(u"label"_s, u"ชวด"_s);
        page.setColour(u"label"_s, Qt::red);
        page.setPicture(u"image"_s, u"BS1.BMP"_s);
        QCOMPARE(page.caption(u"label"_s), u"ชวด"_s);
        QCOMPARE(page.item(u"label"_s)->colour, QColor(Qt::red));
        QCOMPARE(page.picture(u"image"_s), u"BS1.BMP"_s);
        QCOMPARE(page.item(u"image"_s)->pictureName, u"BS1.BMP"_s);

        // Moving keeps the size, and a line keeps its direction.
        page.moveItem(u"image"_s, QPointF(100, 200));
        QCOMPARE(page.item(u"image"_s)->rect, QRectF(100, 200, 16, 17));
        page.moveItem(u"line"_s, QPointF(0, 0));
        QCOMPARE(page.item(u"line"_s)->rect.topLeft(), QPointF(0, 0));
        // The line went from (10, 20) to (5, 30), an offset of (-5, 10), which is added to the new
        // start (0, 0).
        QCOMPARE(page.item(u"line"_s)->rect.bottomRight(), QPointF(-5, 10));

        Item *label = page.item(u"label"_s);
        // The pointer leads to the page's own item, so a change through it shows in the next
        // lookup.
        label->wordWrap = true;
        QVERIFY(page.item(u"label"_s)->wordWrap);
    }

    void pictureNames_data()
    {
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QStringList>("names");
        // slot3 repeats slot1's BS3.BMP and is dropped, while os0.bmp and OS0.BMP differ in case
        // and both stay. The caption reading BS9.BMP is a text, and unset has an empty picture
        // name, so neither adds anything.
        QTest::newRow("every visible picture, in item order, each once")
            << QStringList() << QStringList{u"logo.bmp"_s, u"BS3.BMP"_s, u"os0.bmp"_s, u"OS0.BMP"_s};
        // Hiding slot2 takes out os0.bmp but not slot4's OS0.BMP.
        QTest::newRow("hidden items need no picture")
            << QStringList{u"logo"_s, u"slot2"_s}
            << QStringList{u"BS3.BMP"_s, u"OS0.BMP"_s};
    }

    void pictureNames()
    {
        QFETCH(QStringList, hidden);
        QFETCH(QStringList, names);
        Page page;
        page.addPicture(u"logo"_s, QRectF(0, 0, 109, 90), u"logo.bmp"_s, false);
        page.addText(u"caption"_s, QPointF(0, 0), u"BS9.BMP"_s, 12);
        page.addPicture(u"slot1"_s, QRectF(0, 0, 16, 17), u"BS3.BMP"_s);
        page.addPicture(u"slot2"_s, QRectF(0, 0, 16, 17), u"os0.bmp"_s);
        page.addPicture(u"slot3"_s, QRectF(0, 0, 16, 17), u"BS3.BMP"_s);
        page.addPicture(u"slot4"_s, QRectF(0, 0, 16, 17), u"OS0.BMP"_s);
        page.addPicture(u"unset"_s, QRectF(0, 0, 16, 17), QString());
        for (const QString &name : hidden)
            page.item(name)->visible = false;
        QCOMPARE(page.pictureNames(), names);
    }

    void pictureNamesFollowChanges()
    {
        Page page;
        page.addPicture(u"sign"_s, QRectF(0, 0, 16, 17), u"os0.bmp"_s);
        page.setPicture(u"sign"_s, u"BS7.BMP"_s);
        QCOMPARE(page.pictureNames(), QStringList{u"BS7.BMP"_s});
        // Replacing the picture by a text of the same name takes its file out of the list.
        page.addText(u"sign"_s, QPointF(0, 0), u"no longer a picture"_s, 12);
        QVERIFY(page.pictureNames().isEmpty());
    }
};

// No application object is created, so the tests here must keep to what works without one;
// measuring fonts or using QPixmap would need QTEST_MAIN.
QTEST_APPLESS_MAIN(TestPage)
#include "tst_page.moc"
