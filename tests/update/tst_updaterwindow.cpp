#include <QtTest>

#include "UpdateScene.h"
#include "gui/HandlerGuard.h"
#include "platform/SafeFile.h"
#include "update/UpdaterWindow.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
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

    // One update per start, whether the desktop activates the window before
    // the run queued at the show, after it, or never; the window runs it
    // again once the user has left it and come back.
    void oneUpdatePerStart_data()
    {
        QTest::addColumn<QString>("activation");
        QTest::newRow("never") << u"never"_s;
        QTest::newRow("before the first-show run") << u"before"_s;
        QTest::newRow("after the first-show run") << u"after"_s;
    }

    void oneUpdatePerStart()
    {
        QFETCH(QString, activation);
        Scene s;
        update::UpdaterWindow window(s.medium);
        // A desktop that never activates the window: the activations are
        // held back until the test gives its own.
        struct HoldActivations : QObject
        {
            bool hold = true;
            bool eventFilter(QObject *, QEvent *e) override
            {
                return hold && e->type() == QEvent::WindowActivate;
            }
        } filter;
        window.installEventFilter(&filter);
        QEvent activate(QEvent::WindowActivate);
        const auto activateNow = [&] {
            filter.hold = false;
            QCoreApplication::sendEvent(&window, &activate);
            filter.hold = true;
        };

        window.show();
        if (activation == u"before"_s)
            activateNow();
        QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
        QTest::qWait(20);
        if (activation == u"after"_s)
            activateNow();
        QTest::qWait(20);
        QCOMPARE(window.updatesRun(), 1);
        QCOMPARE(window.labelStatus()->text(), u"Update Complete"_s);

        // Left and come back: the update runs again.
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&window, &deactivate);
        activateNow();
        QCOMPARE(window.updatesRun(), 2);
        activateNow();
        QCOMPARE(window.updatesRun(), 2);
    }

    // A copy that takes a while: the status says the update is working, the
    // cursor is busy and a bar shows how far it has come; afterwards the
    // outcome, the normal cursor and no bar.
    void aLongCopyShowsThatItWorks()
    {
        Scene s;
        QByteArray program(int(3.5 * update::kCopyChunk), 'p');
        put(s.medium + u'/' + update::mainProgramFileName(), program);
        update::UpdaterWindow window(s.medium);
        window.setProgressDelay(0);
        QList<int> values;
        QStringList statuses;
        bool busyAndShown = true;
        connect(window.progressBar(), &QProgressBar::valueChanged, this, [&](int value) {
            values << value;
            statuses << window.labelStatus()->text();
            busyAndShown = busyAndShown && window.progressBar()->isVisible() && QApplication::overrideCursor()
                           && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
        });
        window.show();
        QTRY_COMPARE(window.updatesRun(), 1);
        QVERIFY2(values.size() >= 4, qPrintable(QString::number(values.size())));
        QVERIFY(std::is_sorted(values.begin(), values.end()));
        QCOMPARE(values.last(), 1000);
        // The bar moves on while the program is written too, not only read.
        QVERIFY(std::any_of(values.begin(), values.end(), [](int v) { return v > 500 && v < 1000; }));
        QVERIFY(busyAndShown);
        QCOMPARE(statuses.last(), update::UpdaterWindow::workingText());
        QVERIFY(window.progressBar()->isHidden());
        QVERIFY(!QApplication::overrideCursor());
        QCOMPARE(window.labelStatus()->text(), u"Update Complete"_s);
        QCOMPARE(contents(s.program), program);
    }

    // A refused update keeps its status as worded and says why in a box:
    // the setting that names no folder, or the folder that cannot take the
    // new program.
    void aRefusedUpdateSaysWhy_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("cause");
        QTest::newRow("no folder in the settings") << u"setting"_s << u"ไม่ได้ระบุโฟลเดอร์ของโปรแกรม"_s;
        QTest::newRow("a full disk") << u"disk"_s << kDiskFull;
    }

    void aRefusedUpdateSaysWhy()
    {
        QFETCH(QString, fault);
        QFETCH(QString, cause);
        Scene s;
        if (fault == u"setting"_s)
            s.setCurrent(QString());
        else
            platform::setWriteFault([](platform::WriteStep step, int) { return step == platform::WriteStep::Write; });
        QStringList boxes;
        const gui::ErrorPresenter previous =
            gui::setErrorPresenter([&boxes](QWidget *, const QString &message) { boxes << message; });
        {
            update::UpdaterWindow window(s.medium);
            window.show();
            QTRY_VERIFY(window.updatesRun() >= 1);
            QCOMPARE(window.labelStatus()->text(), u"Application not Update"_s);
        }
        gui::setErrorPresenter(previous);
        platform::setWriteFault({});
        QCOMPARE(contents(s.program), QByteArray("old program"));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().startsWith(u"Application not Update\n"_s), qPrintable(boxes.first()));
        QVERIFY2(boxes.first().contains(cause), qPrintable(boxes.first()));
    }
};

QTEST_MAIN(TestUpdaterWindow)
#include "tst_updaterwindow.moc"
