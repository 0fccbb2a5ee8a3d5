/*
 * Drives the marriage tab as a user would, with typed text, the Tab key and mouse clicks in a
 * shown window. Leaving a box or picking from its list moves the entry into the tab's state, and
 * the calculate button turns that state into a page in the preview window. The fixture supplies
 * what the tab needs from outside: year lists, preview window, date and caption. The last tests
 * compare the result with the command line's and take away one picture to see the failure
 * reported.
 */
#include <QtTest>

#include "tests/TabTestSupport.h"

#include "cli/Cli.h"
#include "cli/Command.h"
#include "gui/HandlerGuard.h"
#include "marriage/MarriageReckoning.h"
#include "marriage/MarriageTab.h"
#include "report/PreviewWindow.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using marriage::Parent;
using marriage::Spouse;

namespace {

// The macro has to expand to a string literal, since QStringLiteral accepts nothing else; it comes
// from the build settings.
const QString kProgramFolder = QStringLiteral(ZUVURUV_PROGRAM_DIR);

// The tab as start-up leaves it (groom and bride 2539), in a shown window.
struct TabFixture : tabtest::TabScene
{
    // The base class is constructed before this member, so the window passed here already exists.
    marriage::MarriageTab *tab = new marriage::MarriageTab(&window);
    report::PreviewWindow preview{u"FormPrintMarryAuspice"_s};

    explicit TabFixture(const QString &programFolder = kProgramFolder)
        : TabScene(programFolder)
    {
        QStringList years;
        for (int y = 2468; y <= 2599; ++y)
            years << QString::number(y);
        for (QComboBox *box : {tab->comboBoxYearBoy(), tab->comboBoxYearGirl()}) {
            box->addItems(years);
            box->setEditText(u"2539"_s);
        }
        tab->setReportWindow(&preview);
        // The fixed day must equal the one given to the command line further down, as both pages
        // are compared item by item.
        tab->setToday([] { return QDate(2024, 12, 14); });
        tab->setWindowCaption(u"TOVANE - Zuvuruv 2.88.0"_s);
        show(tab);
    }

    void type(QComboBox *box, const QString &text)
    {
        box->setFocus();
        // Selecting the old text makes the typed keys replace it; otherwise they would be inserted
        // into the 2539 already there.
        box->lineEdit()->selectAll();
        // Key clicks carry Latin-1 keys only; Thai text is put in whole.
        if (text.toLatin1() == text.toUtf8())
            QTest::keyClicks(box->lineEdit(), text);
        else
            box->lineEdit()->setText(text);
    }
};

} // namespace

class TestMarriageTab : public QObject
{
    Q_OBJECT

private slots:
    void listItemsShowWhole()
    {
        TabFixture f;
        tabtest::verifyListItemsShowWhole(f.tab);
    }

    // Text that is no entry keeps the focus and changes no holder; a year
    // picked from the list applies at once.
    void entryChecks()
    {
        TabFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        // Applies the 2539 in the box, so that the state holds stem 3 and branch 1 before the
        // wrong entries are tried.
        f.tab->ApplyBirthYear(Spouse::Groom);
        QComboBox *father = f.tab->parentBox(Parent::GroomFather);
        f.type(father, u"1"_s);
        QTest::keyClick(father, Qt::Key_Tab);
        // The event loop runs briefly before the check, so that focus changes still in the queue
        // are handled and do not arrive after it.
        QTest::qWait(20);
        QTRY_VERIFY(father->hasFocus());
        QCOMPARE(f.tab->state().ComboBoxPorYearBoy2, u"0"_s);
        f.type(father, u"05 = มะโรง"_s);
        QTest::keyClick(father, Qt::Key_Tab);
        QTRY_VERIFY(!father->hasFocus());
        QCOMPARE(f.tab->state().ComboBoxPorYearBoy2, u"5"_s);

        QComboBox *groom = f.tab->comboBoxYearBoy();
        // 251 is only the beginning of listed years such as 2510, and a partial match is no entry.
        f.type(groom, u"251"_s);
        QTest::keyClick(groom, Qt::Key_Tab);
        QTest::qWait(20);
        QTRY_VERIFY(groom->hasFocus());
        QCOMPARE(f.tab->state().ComboBoxYearBoy1, u"3"_s); // 2539 still
        QCOMPARE(f.tab->state().ComboBoxYearBoy2, u"1"_s);

        // Picking 2510 from the list: stem 4, branch 8, at once.
        groom->setCurrentIndex(groom->findText(u"2510"_s));
        // QComboBox sends activated only for a choice made by the user, not for setCurrentIndex,
        // so the test sends it itself.
        emit groom->activated(groom->currentIndex());
        QCOMPARE(f.tab->state().ComboBoxYearBoy1, u"4"_s);
        QCOMPARE(f.tab->state().ComboBoxYearBoy2, u"8"_s);
        QCOMPARE(f.tab->findChild<QLabel *>(u"Imageyearboy2"_s)->toolTip(), u"8"_s);
        QCOMPARE(f.tab->findChild<QLabel *>(u"LabelnameYearBoy"_s)->text(), u"มะแม"_s);
        QCOMPARE(f.errors, QStringList());
    }

    // "คำนวณฤกษ์" shows the page; the tab then holds what the command line
    // gives for the same inputs.
    void calculationShowsThePage()
    {
        TabFixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        f.type(f.tab->comboBoxYearBoy(), u"2489"_s);
        f.type(f.tab->comboBoxYearGirl(), u"2477"_s);
        // This box still has the focus when the button is clicked, so its entry must reach the
        // state by that click. Otherwise the fields would differ from the command line's, which is
        // given 12.
        f.type(f.tab->parentBox(Parent::BrideMother), u"12 = กุน"_s);
        QTest::mouseClick(f.tab->calculateButton(), Qt::LeftButton);
        QCOMPARE(f.errors, QStringList());
        QVERIFY(f.preview.isVisible());
        QVERIFY(f.preview.page());

        QString out, err;
        QTextStream outStream(&out), errStream(&err);
        cli::Environment env{kProgramFolder, QDir::tempPath(), QDate(2024, 12, 14), u"/"_s};
        const int status = cli::run({u"marriage"_s, u"--groom"_s, u"2489"_s, u"--bride"_s, u"2477"_s,
                                     u"--bride-mother"_s, u"12"_s, u"--json"_s},
                                    env, outStream, errStream);
        QVERIFY2(status == 0, qPrintable(err));
        const QJsonObject json = QJsonDocument::fromJson(out.toUtf8()).object();
        // Output that is not valid JSON would parse to an empty object, so it fails here instead
        // of passing unnoticed.
        QCOMPARE(json.value(u"fields"_s).toObject(), cli::stateFieldsJson(f.tab->state()));
        QCOMPARE(json.value(u"report"_s).toObject(),
                 cli::pageItemsJson(*f.preview.page()));
        f.preview.close();
    }

    // A picture that cannot be loaded: the error names it, nothing shows,
    // and the tab stays usable.
    void aMissingPictureStopsThePageOnly()
    {
        QTemporaryDir program;
        for (const QFileInfo &file : QDir(kProgramFolder).entryInfoList(QDir::Files)) {
            // compare returns 0 for equal names, so a nonzero result means any file but B12. Case
            // is ignored because the page asks for B12.BMP.
            if (file.fileName().compare(u"B12.bmp"_s, Qt::CaseInsensitive) && file.suffix().toLower() == u"bmp"_s)
                QFile::copy(file.filePath(), program.filePath(file.fileName()));
        }
        // The temporary folder is declared before the fixture and so outlives it; its files are
        // deleted when it goes out of scope.
        TabFixture f(program.path());
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        // Branch 12 is usable for this couple, so the page needs the picture that was left out of
        // the folder.
        f.type(f.tab->comboBoxYearBoy(), u"2510"_s);
        f.type(f.tab->comboBoxYearGirl(), u"2513"_s);
        QTest::mouseClick(f.tab->calculateButton(), Qt::LeftButton);
        QCOMPARE(f.errors.size(), 1);
        QVERIFY2(f.errors.first().contains(u"B12.BMP"_s, Qt::CaseInsensitive), qPrintable(f.errors.first()));
        QVERIFY(!f.preview.isVisible());
        QVERIFY(f.tab->calculateButton()->isEnabled());
    }
};

QTEST_MAIN(TestMarriageTab)
#include "tst_marriagetab.moc"
