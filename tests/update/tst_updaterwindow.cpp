#include <QtTest>

#include "UpdateScene.h"
#include "update/UpdaterWindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace updatetest;

class TestUpdaterWindow : public QObject
{
    Q_OBJECT

private slots:
    void theWindowUpdatesWhenShownAndCloses()
    {
        Scene s;
        update::UpdaterWindow window(s.medium);
        QCOMPARE(window.windowTitle(), u"Update TOVANE Zuvuruv"_s);
        QCOMPARE(window.size(), QSize(319, 179));
        QCOMPARE(window.labelStatus()->text(), u"TOVANE Zuvuruv"_s);
        auto *notes = window.findChild<QPlainTextEdit *>(u"MemoUpdate"_s);
        QVERIFY(notes && notes->isReadOnly());
        QVERIFY(notes->toPlainText().startsWith(u"2.88.0"_s));
        QVERIFY(notes->toPlainText().contains(u"\n2.5.0\n"_s));

        window.show();
        QTRY_VERIFY(window.updatesRun() >= 1);
        QCOMPARE(window.labelStatus()->text(), u"Update Complete"_s);
        QCOMPARE(contents(s.program), QByteArray("new program"));

        // Each activation runs it again.
        const int before = window.updatesRun();
        window.FormActivate();
        QCOMPARE(window.updatesRun(), before + 1);

        QTest::mouseClick(window.closeButton(), Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }

    void aRefusedUpdateSaysSo()
    {
        Scene s;
        s.setCurrent(QString());
        update::UpdaterWindow window(s.medium);
        window.show();
        QTRY_VERIFY(window.updatesRun() >= 1);
        QCOMPARE(window.labelStatus()->text(), u"Application not Update"_s);
        QCOMPARE(contents(s.program), QByteArray("old program"));
    }
};

QTEST_MAIN(TestUpdaterWindow)
#include "tst_updaterwindow.moc"
