#include <QtTest>

#include "gui/HandlerGuard.h"
#include "gui/LeaveValidation.h"
#include "zodiac/Conversion.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// A form with two validated edits, an ordinary button and a close-style
// button: the edit accepts only a whole number; the combo only its items.
struct Form
{
    QWidget window;
    QLineEdit *edit = new QLineEdit(&window);
    QLineEdit *other = new QLineEdit(&window);
    QComboBox *combo = new QComboBox(&window);
    QPushButton *button = new QPushButton(u"calculate"_s, &window);
    QPushButton *close = new QPushButton(u"close"_s, &window);
    int clicks = 0;
    int closeClicks = 0;
    QStringList leaves;

    explicit Form(bool activate = true)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        layout->addWidget(combo);
        layout->addWidget(button);
        layout->addWidget(close);
        combo->setEditable(true);
        combo->addItems({u"01 = ชวด"_s, u"02 = ฉลู"_s});
        gui::setLeaveExempt(close);
        gui::onLeave(edit, [this] {
            leaves << edit->text();
            zodiac::StrToInt(edit->text()); // a non-number refuses through the guard
            return true;
        });
        gui::onLeave(other, [this] { return !other->text().isEmpty(); });
        gui::onLeave(combo, [this] { return combo->findText(combo->currentText()) >= 0; });
        QObject::connect(button, &QPushButton::clicked, &window, [this] { ++clicks; });
        QObject::connect(close, &QPushButton::clicked, &window, [this] { ++closeClicks; });
        window.show();
        QApplication::setActiveWindow(activate ? &window : nullptr);
    }
};

class TestLeaveValidation : public QObject
{
    Q_OBJECT

    gui::ErrorPresenter m_previous;
    QStringList m_errors;

private slots:
    void init()
    {
        m_errors.clear();
        m_previous = gui::setErrorPresenter(
            [this](QWidget *, const QString &message) { m_errors << message; });
    }
    void cleanup() { gui::setErrorPresenter(m_previous); }

    void clickOnButton_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("valid") << u"12"_s << true;
        QTest::newRow("invalid") << u"1x"_s << false;
    }

    // A refused leave puts the focus back and the click that caused it does
    // nothing; an accepted one lets the click through.
    void clickOnButton()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Form f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.edit->setFocus();
        QTRY_VERIFY(f.edit->hasFocus());
        QTest::keyClicks(f.edit, typed);

        QTest::mouseClick(f.button, Qt::LeftButton);
        QCOMPARE(f.leaves, QStringList{typed});
        QTRY_COMPARE(f.edit->hasFocus(), !accepted);
        QCOMPARE(f.clicks, accepted ? 1 : 0);
        QCOMPARE(m_errors.size(), accepted ? 0 : 1);

        // The swallowed click leaves nothing armed: once the text is valid,
        // the next click goes through.
        f.edit->setText(u"3"_s);
        QTest::mouseClick(f.button, Qt::LeftButton);
        QCOMPARE(f.clicks, accepted ? 2 : 1);
    }

    void tabKeyIsRefusedToo()
    {
        Form f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.other->setFocus();
        QTRY_VERIFY(f.other->hasFocus());
        QTest::keyClick(f.other, Qt::Key_Tab);
        QTRY_VERIFY(f.other->hasFocus());
        QTest::keyClicks(f.other, u"x"_s);
        QTest::keyClick(f.other, Qt::Key_Tab);
        QTRY_VERIFY(f.combo->hasFocus());
    }

    void comboIsValidatedOnLeave()
    {
        Form f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.combo->setFocus();
        QTRY_VERIFY(f.combo->hasFocus());
        f.combo->setEditText(u"01 = ชวด "_s); // trailing blank: not an item
        QTest::mouseClick(f.button, Qt::LeftButton);
        QTRY_VERIFY(f.combo->hasFocus());
        QCOMPARE(f.clicks, 0);
        f.combo->setEditText(u"02 = ฉลู"_s);
        QTest::mouseClick(f.button, Qt::LeftButton);
        QCOMPARE(f.clicks, 1);
    }

    // Without a window manager the window may never become active; a focus
    // move inside it is a leave all the same: by Tab, by a click and from
    // code.
    void inactiveWindowLeaves_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        for (const QString &how : {u"tab"_s, u"click"_s, u"code"_s}) {
            QTest::addRow("%s, valid", qPrintable(how)) << how << u"45"_s << true;
            QTest::addRow("%s, invalid", qPrintable(how)) << how << u"4x"_s << false;
        }
    }

    void inactiveWindowLeaves()
    {
        QFETCH(QString, how);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        Form f(false);
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        QApplication::setActiveWindow(nullptr);
        QVERIFY(!f.window.isActiveWindow());
        f.edit->setFocus();
        QCOMPARE(f.window.focusWidget(), f.edit);
        QTest::keyClicks(f.edit, typed);

        bool moved = true;
        if (how == u"tab"_s)
            QTest::keyClick(f.edit, Qt::Key_Tab);
        else if (how == u"click"_s)
            QTest::mouseClick(f.button, Qt::LeftButton);
        else
            moved = gui::moveFocusTo(f.other);
        QCOMPARE(f.leaves, QStringList{typed});
        QCOMPARE(m_errors.size(), accepted ? 0 : 1);
        if (how == u"code"_s)
            QCOMPARE(moved, accepted);
        QCOMPARE(f.clicks, how == u"click"_s && accepted ? 1 : 0);
        QTRY_COMPARE(f.window.focusWidget() == f.edit, !accepted);
        QVERIFY(!f.window.isActiveWindow());
    }

    // The close button always works, even from an invalid control.
    void exemptButtonIsNeverHeld()
    {
        Form f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.edit->setFocus();
        QTRY_VERIFY(f.edit->hasFocus());
        QTest::keyClicks(f.edit, u"abc"_s);
        QTest::mouseClick(f.close, Qt::LeftButton);
        QCOMPARE(f.closeClicks, 1);
    }

    // A step button moves the focus from code first; a refusal stops it.
    void moveFocusToReportsRefusal()
    {
        Form f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.edit->setFocus();
        QTRY_VERIFY(f.edit->hasFocus());
        QTest::keyClicks(f.edit, u"1x"_s);
        QVERIFY(!gui::moveFocusTo(f.other));
        QTRY_VERIFY(f.edit->hasFocus());

        // Two invalid controls never bounce the focus between them: the
        // edit was left once, and the empty target was never validated.
        QTest::qWait(50);
        QVERIFY(f.edit->hasFocus());
        QCOMPARE(f.leaves, QStringList{u"1x"_s});
        QCOMPARE(m_errors.size(), 1);

        f.edit->setText(u"5"_s);
        QVERIFY(gui::moveFocusTo(f.other));
        QVERIFY(f.other->hasFocus());
    }
};

QTEST_MAIN(TestLeaveValidation)
#include "tst_leavevalidation.moc"
