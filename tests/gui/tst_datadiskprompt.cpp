/*
 * Drives the modal data disk prompt through its three ways of closing and compares the returned
 * answer, then checks that the load callbacks set and remove the wait cursor.
 */
#include <QtTest>

#include "gui/DataDiskPrompt.h"

#include <QMessageBox>
#include <QPushButton>

using namespace Qt::StringLiterals;

// OK searches again; any other way of closing the box gives up.
class TestDataDiskPrompt : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("retry");
        QTest::newRow("OK") << u"ok"_s << true;
        QTest::newRow("Escape") << u"escape"_s << false;
        QTest::newRow("window frame") << u"close"_s << false;
    }

    void answers()
    {
        QFETCH(QString, how);
        QFETCH(bool, retry);
        QString shown;
        int visibleButtons = 0;
        // Queued before the prompt opens, because the call below blocks until the box closes; the
        // box's own event loop runs this answer.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            // Text and button visibility are read while the box is still open, as its buttons no
            // longer count as visible once it closes.
            shown = box->text();
            for (QAbstractButton *b : box->buttons())
                visibleButtons += b->isVisible() ? 1 : 0;
            if (how == u"ok"_s)
                box->button(QMessageBox::Ok)->click();
            else if (how == u"escape"_s)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        QCOMPARE(gui::askForDataDisk(nullptr, u"กรุณาใส่แผ่นข้อมูล Calendar2.TXT"_s), retry);
        QCOMPARE(shown, u"กรุณาใส่แผ่นข้อมูล Calendar2.TXT"_s);
        QCOMPARE(visibleButtons, 1);
    }

    void busyCursorAroundALoad()
    {
        const calendar::LoadInteraction ui = gui::calendarLoadInteraction(nullptr);
        // No override cursor may exist beforehand, or the last check could not show that endBusy()
        // undid beginBusy().
        QVERIFY(!QApplication::overrideCursor());
        ui.beginBusy();
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        ui.endBusy();
        QVERIFY(!QApplication::overrideCursor());
    }
};

QTEST_MAIN(TestDataDiskPrompt)
#include "tst_datadiskprompt.moc"
