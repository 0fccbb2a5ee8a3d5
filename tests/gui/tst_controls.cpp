#include <QtTest>

#include "gui/Controls.h"
#include "gui/MessageBoxes.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

class TestControls : public QObject
{
    Q_OBJECT

private slots:
    // Up and Down step one item from the item the text names, whatever
    // item was current before the text was set or typed.
    void arrowsStepFromTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("after");
        QTest::newRow("down from a set text") << u"2539"_s << int(Qt::Key_Down) << u"2540"_s;
        QTest::newRow("up from a set text") << u"2539"_s << int(Qt::Key_Up) << u"2538"_s;
        QTest::newRow("down at the last item") << u"2600"_s << int(Qt::Key_Down) << u"2600"_s;
        QTest::newRow("up at the first item") << u"2469"_s << int(Qt::Key_Up) << u"2469"_s;
    }

    void arrowsStepFromTheText()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, after);
        QWidget window;
        QStringList years;
        for (int y = 2469; y <= 2600; ++y)
            years << QString::number(y);
        QComboBox *box = gui::addListBox(&window, u"ComboBoxYear"_s, years, QRect(10, 10, 80, 22));
        box->setCurrentIndex(3); // an earlier choice
        box->setEditText(text);
        window.show();
        box->setFocus();
        QTest::keyClick(box, Qt::Key(key));
        QCOMPARE(box->currentText(), after);
    }

    // The drop-down is wide enough for its widest item, whatever the box's
    // own width.
    void theDropDownShowsItemsWhole()
    {
        QWidget window;
        const QStringList items{u"(ไม่มี)"_s, u"05 = มะโรง"_s, u"07 = มะเมีย"_s, u"06 = มะเส็ง"_s};
        QComboBox *box = gui::addListBox(&window, u"ComboBoxParent"_s, items, QRect(10, 10, 40, 22));
        window.show();
        box->showPopup();
        int widest = 0;
        for (const QString &item : items)
            widest = qMax(widest, box->view()->fontMetrics().horizontalAdvance(item));
        QVERIFY2(box->view()->viewport()->width() >= widest,
                 qPrintable(u"%1 < %2"_s.arg(box->view()->viewport()->width()).arg(widest)));
        box->hidePopup();
    }

    // A message box is at least as wide as its title needs.
    void aMessageBoxShowsItsTitle()
    {
        QApplication::setApplicationName(u"TOVANE - Zuvuruv"_s);
        QMessageBox box(QMessageBox::Critical, QString(), u"x"_s, QMessageBox::Ok);
        gui::prepareMessageBox(box);
        QCOMPARE(box.windowTitle(), u"TOVANE - Zuvuruv"_s);
        box.show();
        QVERIFY2(box.width() >= gui::titleWidth(box.windowTitle()),
                 qPrintable(u"%1 < %2"_s.arg(box.width()).arg(gui::titleWidth(box.windowTitle()))));
        box.close();
    }
};

QTEST_MAIN(TestControls)
#include "tst_controls.moc"
