/*
 * Runs handlers through the guard and records the messages it would show. A replacement presenter
 * appends each message to a list instead of opening a box, so a test can compare the list with
 * what the handler left behind. The presenter is shared state, swapped in before each test and put
 * back after it.
 */
#include <QtTest>

#include "gui/HandlerGuard.h"
#include "zodiac/Conversion.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// A handler that meets a text that is not a number stops there; the guard
// shows the conversion message and the window stays usable with what the
// handler had written before it stopped.
class TestHandlerGuard : public QObject
{
    Q_OBJECT

    QStringList m_shown;
    gui::ErrorPresenter m_previous;

private slots:
    // Qt Test calls this before every data row as well, so messages never carry over from one row
    // to the next.
    void init()
    {
        m_shown.clear();
        m_previous = gui::setErrorPresenter(
            [this](QWidget *, const QString &message) { m_shown << message; });
    }

    // The installed presenter captures this object, so the previous one has to return even when a
    // test fails.
    void cleanup() { gui::setErrorPresenter(m_previous); }

    void handlerMeetsNonNumber_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("result");
        QTest::newRow("number") << u"41"_s << QStringList() << u"42"_s;
        QTest::newRow("trailing letter")
            << u"1x"_s << QStringList{u"'1x' is not a valid integer value"_s} << u"started"_s;
        QTest::newRow("empty")
            << QString() << QStringList{u"'' is not a valid integer value"_s} << u"started"_s;
        // U+0661 is a decimal digit in Unicode, yet the conversion refuses it.
        QTest::newRow("arabic-indic digit")
            << u"\u0661"_s << QStringList{u"'\u0661' is not a valid integer value"_s}
            << u"started"_s;
    }

    void handlerMeetsNonNumber()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QString, result);

        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        auto *label = new QLabel(&window);
        auto *button = new QPushButton(u"go"_s, &window);
        layout->addWidget(label);
        layout->addWidget(button);
        int runs = 0;
        QObject::connect(button, &QPushButton::clicked, &window,
                         gui::guarded(&window, [&] {
                             ++runs;
                             label->setText(u"started"_s);
                             // For "41" the label ends as 42. For "1x" the conversion stops the
                             // handler before this second setText, so "started" remains.
                             label->setText(QString::number(zodiac::StrToInt(typed) + 1));
                         }));
        window.show();

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(m_shown, shown);
        QCOMPARE(label->text(), result);

        // The window is still usable: the same handler runs again.
        QTest::mouseClick(button, Qt::LeftButton);
        // The count rises before the conversion, so it reaches 2 for refused text too. Messages
        // double with it: one becomes two, none stays none.
        QCOMPARE(runs, 2);
        QCOMPARE(m_shown.size(), shown.size() * 2);
    }

    void otherExceptionsAreShownToo()
    {
        // The return value tells whether the body ran to its end, and the message shown is the
        // exception's own text. An empty body gives true.
        const bool completed = gui::runGuarded(nullptr, [] { throw std::runtime_error("disk full"); });
        QVERIFY(!completed);
        QCOMPARE(m_shown, QStringList{u"disk full"_s});
        QVERIFY(gui::runGuarded(nullptr, [] {}));
    }
};

QTEST_MAIN(TestHandlerGuard)
#include "tst_handlerguard.moc"
