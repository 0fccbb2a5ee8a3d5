#include <QtTest>

#include <QPrintDialog>

#include "ReportFixture.h"
#include "common/ProgramInfo.h"
#include "gui/HandlerGuard.h"
#include "platform/SafeFile.h"
#include "report/Output.h"
#include "report/PictureFile.h"
#include "report/PreviewWindow.h"
#include "report/Printing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QToolBar>

using namespace Qt::StringLiterals;

using report::Page;

namespace {

const QColor quarterColours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int pageObjects(const QByteArray &pdf)
{
    return int(QString::fromLatin1(pdf).count(QRegularExpression(u"/Type\\s*/Page\\b"_s)));
}

// The MediaBox of a PDF's page, in points.
QSizeF mediaBox(const QByteArray &pdf)
{
    const auto match = QRegularExpression(u"/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)\\s*\\]"_s)
                           .match(QString::fromLatin1(pdf));
    return match.hasMatch() ? QSizeF(match.captured(1).toDouble(), match.captured(2).toDouble()) : QSizeF();
}

bool isA4(QSizeF points, bool landscape)
{
    const QSizeF a4 = landscape ? QSizeF(842, 595) : QSizeF(595, 842);
    return std::abs(points.width() - a4.width()) < 1 && std::abs(points.height() - a4.height()) < 1;
}

// A page with a rectangle, a text and a picture that is there.
Page samplePage()
{
    Page page;
    page.addRectangle(u"frame"_s, QRectF(0, 0, 200, 100), 2);
    page.addText(u"title"_s, QPointF(10, 10), u"ฤกษ์ยาม"_s, 22, true);
    page.addPicture(u"sign"_s, QRectF(50, 50, 16, 17), u"sign.bmp"_s);
    return page;
}

// The page checked, then put out: the message of whichever step failed, or
// nothing.
std::optional<QString> writeChecked(const Page &page, const QString &path)
{
    const auto checked = report::CheckedPage::check(page);
    if (!checked)
        return checked.error();
    const auto written = report::writePdf(*checked, path);
    return written ? std::nullopt : std::optional<QString>(written.error());
}

std::optional<QString> printChecked(const Page &page, QPrinter &printer)
{
    const auto checked = report::CheckedPage::check(page);
    if (!checked)
        return checked.error();
    const auto printed = report::printPage(*checked, printer);
    return printed ? std::nullopt : std::optional<QString>(printed.error());
}

std::optional<QString> renderChecked(const Page &page, int dotsPerInch, QImage &image)
{
    const auto checked = report::CheckedPage::check(page);
    if (!checked)
        return checked.error();
    image = report::renderImage(*checked, dotsPerInch);
    return std::nullopt;
}

// True where the system's print dialog cannot be shown: Windows without a
// printer installed (as under Wine here).
bool noPrintDialogHere()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    return !report::readyForPrintDialog(printer);
}

} // namespace

// Putting pages out: every output refuses a page whose picture cannot be
// loaded, PDF files and printing, and the preview window.
class TestReportOutput : public QObject
{
    Q_OBJECT

    std::unique_ptr<reporttest::PictureFolder> m_folder;

    QString path(const QString &name) const { return m_folder->filePath(name); }

private slots:
    void init()
    {
        m_folder = std::make_unique<reporttest::PictureFolder>();
        QVERIFY(m_folder->isValid());
        QVERIFY(reporttest::quarters(16, 16, 96, quarterColours).save(path(u"Sign.BMP"_s), "BMP"));
        QFile broken(path(u"broken.bmp"_s));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("BM not really a bitmap");
    }

    void cleanup() { m_folder.reset(); }

    void missingPictureMessageNamesTheFile()
    {
        QCOMPARE(common::missingPictureMessage(u"B12.BMP"_s),
                 u"ไม่สามารถเปิดไฟล์ภาพ \"B12.BMP\" ได้ (Cannot open file \"B12.BMP\")"_s);
    }

    void checkNamesTheFirstMissingPicture_data()
    {
        QTest::addColumn<QStringList>("pictures"); // "-" before a name hides its item
        QTest::addColumn<QString>("missing");      // empty: none; "!" before a name: there but damaged
        QTest::newRow("all there, any letter case") << QStringList{u"sign.bmp"_s, u"SIGN.bmp"_s} << QString();
        QTest::newRow("absent") << QStringList{u"sign.bmp"_s, u"B12.BMP"_s} << u"B12.BMP"_s;
        QTest::newRow("the first that fails")
            << QStringList{u"sign.bmp"_s, u"O3.BMP"_s, u"B12.BMP"_s} << u"O3.BMP"_s;
        QTest::newRow("not a picture") << QStringList{u"Broken.BMP"_s, u"B12.BMP"_s} << u"!Broken.BMP"_s;
        QTest::newRow("a hidden item needs no file") << QStringList{u"-B12.BMP"_s, u"sign.bmp"_s} << QString();
        QTest::newRow("an item without a picture needs no file") << QStringList{QString()} << QString();
        QTest::newRow("a folder is not a picture") << QStringList{u"sub"_s} << u"sub"_s;
    }

    void checkNamesTheFirstMissingPicture()
    {
        QFETCH(QStringList, pictures);
        QFETCH(QString, missing);
        QVERIFY(QDir(m_folder->filePath(QString())).mkpath(u"sub"_s));
        Page page;
        for (int i = 0; i < pictures.size(); ++i) {
            const bool hidden = pictures[i].startsWith(u'-');
            report::Item &item = page.addPicture(u"p%1"_s.arg(i), QRectF(0, 0, 16, 17),
                                                 hidden ? pictures[i].mid(1) : pictures[i]);
            item.visible = !hidden;
        }
        const auto checked = report::CheckedPage::check(page);
        const QString *found = checked ? nullptr : &checked.error();
        if (missing.startsWith(u'!')) {
            QVERIFY(found);
            const QString damaged = common::damagedPictureMessage(missing.mid(1), QString());
            QVERIFY2(found->startsWith(damaged.chopped(1)), qPrintable(*found));
            return;
        }
        QCOMPARE(found ? *found : QString(), missing.isEmpty() ? QString() : common::missingPictureMessage(missing));
    }

    // A picture cut short anywhere is damaged, however much of it a
    // decoder would show; the whole file reads. Cut from a picture the
    // build ships and from one made here.
    void aPictureCutShortIsDamaged_data()
    {
        QTest::addColumn<QString>("picture"); // in the program's folder, or "Sign.BMP" made here
        QTest::addColumn<qsizetype>("cut");   // bytes cut off its end
        const QString shipped = QStringLiteral(ZUVURUV_PROGRAM_DIR) + u"/BS1.bmp"_s;
        const qsizetype size = QFileInfo(shipped).size();
        for (const qsizetype length : {qsizetype(0), qsizetype(1), qsizetype(14), qsizetype(54), qsizetype(100),
                                       qsizetype(1000), size / 2, size - 1000, size - 1})
            QTest::addRow("BS1.bmp cut to %lld bytes", qlonglong(length)) << shipped << size - length;
        QTest::newRow("BS1.bmp whole") << shipped << qsizetype(0);
        QTest::newRow("a picture made here cut by a byte") << u"Sign.BMP"_s << qsizetype(1);
        QTest::newRow("a picture made here whole") << u"Sign.BMP"_s << qsizetype(0);
    }

    void aPictureCutShortIsDamaged()
    {
        QFETCH(QString, picture);
        QFETCH(qsizetype, cut);
        QFile file(QDir::isAbsolutePath(picture) ? picture : path(picture));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray whole = file.readAll();
        QVERIFY(whole.size() > 100);
        const QByteArray bytes = whole.first(whole.size() - cut);
        const report::PictureRead read = report::decodeWholePicture(bytes);
        if (cut == 0) {
            QVERIFY2(read.ok(), qPrintable(read.fault));
            QCOMPARE(read.image, QImage::fromData(whole));
            return;
        }
        QVERIFY(!read.ok());
        QVERIFY(read.image.isNull());
        QVERIFY(!read.fault.isEmpty());
        // Through the file and a page's check alike.
        QFile damaged(path(u"cut.bmp"_s));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(bytes);
        damaged.close();
        QCOMPARE(report::readWholePicture(path(u"cut.bmp"_s)).fault, read.fault);
        Page page;
        page.addPicture(u"p"_s, QRectF(0, 0, 16, 17), u"cut.bmp"_s);
        const auto checked = report::CheckedPage::check(page);
        QCOMPARE(checked.error(), common::damagedPictureMessage(u"cut.bmp"_s, read.fault));
    }

    void everyOutputRefusesAPageWithAMissingPicture()
    {
        Page page = samplePage();
        page.addPicture(u"absent"_s, QRectF(0, 0, 16, 17), u"B12.BMP"_s);
        const QString message = common::missingPictureMessage(u"B12.BMP"_s);

        QImage image;
        QCOMPARE(renderChecked(page, 96, image), std::optional<QString>(message));
        QVERIFY(image.isNull());
        const auto pdf = report::pdfOf(page);
        QVERIFY(!pdf);
        QCOMPARE(pdf.error(), message);

        const QString newPdf = path(u"new.pdf"_s);
        QCOMPARE(writeChecked(page, newPdf), std::optional<QString>(message));
        QVERIFY(!QFile::exists(newPdf));

        const QString oldPdf = path(u"old.pdf"_s);
        {
            QFile old(oldPdf);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("earlier");
        }
        QCOMPARE(writeChecked(page, oldPdf), std::optional<QString>(message));
        QCOMPARE(contents(oldPdf), QByteArray("earlier"));

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path(u"printed.pdf"_s));
        QCOMPARE(printChecked(page, printer), std::optional<QString>(message));
        QVERIFY(!QFile::exists(path(u"printed.pdf"_s)));
        QVERIFY(!printer.fullPage());

        report::PreviewWindow window(u"FormPrintAuspice"_s);
        QCOMPARE(window.showPage(page).error(), message);
        QVERIFY(!window.isVisible());
        QVERIFY(!window.page());

        // The step the tabs end with says so, and asks nothing first: not
        // even whether to replace the program's print file.
        QStringList shown, asked;
        const auto previousError = gui::setErrorPresenter([&shown](QWidget *, const QString &m) { shown << m; });
        const auto previousQuestion = gui::setQuestionPresenter([&asked](QWidget *, const QString &m) {
            asked << m;
            return true;
        });
        QPrinter &programs = report::applicationPrinter();
        programs.setOutputFormat(QPrinter::PdfFormat);
        programs.setOutputFileName(oldPdf);
        QVERIFY(!report::previewOrPrint(nullptr, page, false, nullptr));
        QVERIFY(!report::previewOrPrint(nullptr, page, true, &window));
        gui::setQuestionPresenter(previousQuestion);
        gui::setErrorPresenter(previousError);
        QCOMPARE(shown, (QStringList{message, message}));
        QCOMPARE(asked, QStringList());
        QCOMPARE(contents(oldPdf), QByteArray("earlier"));
        QVERIFY(!window.isVisible());

        // With the picture there, the same page goes out.
        QVERIFY(QFile::copy(path(u"Sign.BMP"_s), path(u"b12.bmp"_s)));
        QCOMPARE(renderChecked(page, 96, image), std::nullopt);
        QVERIFY(window.showPage(page));
        QVERIFY(window.isVisible());
    }

    void writePdfWritesOneA4Page_data()
    {
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("replacing");
        QTest::newRow("portrait, new file") << false << false;
        QTest::newRow("landscape, replacing a file") << true << true;
    }

    void writePdfWritesOneA4Page()
    {
        QFETCH(bool, landscape);
        QFETCH(bool, replacing);
        const QString pdf = path(u"page.pdf"_s);
        if (replacing) {
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("earlier");
        }
        Page page = samplePage();
        page.setLandscape(landscape);
        QCOMPARE(writeChecked(page, pdf), std::nullopt);
        const QByteArray written = contents(pdf);
        QVERIFY(written.startsWith("%PDF-"));
        QCOMPARE(pageObjects(written), 1);
        QVERIFY2(isA4(mediaBox(written), landscape), qPrintable(QString::number(mediaBox(written).width())));
        QCOMPARE(QDir(m_folder->filePath(QString())).entryList({u"page.pdf*"_s}, QDir::Files),
                 QStringList{u"page.pdf"_s}); // no leftovers beside it
    }

    void writePdfReportsAFileItCannotWrite()
    {
        const QString pdf = path(u"no-such-folder/page.pdf"_s);
        const std::optional<QString> error = writeChecked(samplePage(), pdf);
        QVERIFY(error);
        QVERIFY2(error->contains(QDir::toNativeSeparators(pdf)), qPrintable(*error));
        QVERIFY(!QFile::exists(pdf));
    }

    // Pictures go into a PDF without lossy compression, and a blank cell's
    // picture (one colour only) is a plain area of its colour, no picture.
    void picturesAreLosslessAndBlankCellsPlain()
    {
        QImage blank(136, 136, QImage::Format_RGB32);
        blank.fill(Qt::white);
        QVERIFY(blank.save(path(u"os0.bmp"_s), "BMP"));
        Page page = samplePage();
        page.addPicture(u"blank"_s, QRectF(100, 50, 17, 17), u"os0.bmp"_s);
        page.addPicture(u"blank2"_s, QRectF(130, 50, 33, 34), u"os0.bmp"_s);
        const QString pdf = path(u"lossless.pdf"_s);
        QCOMPARE(writeChecked(page, pdf), std::nullopt);
        const QString written = QString::fromLatin1(contents(pdf));
        QCOMPARE(written.count(QRegularExpression(u"/Subtype\\s*/Image\\b"_s)), 1);
        QVERIFY(!written.contains(u"DCTDecode"_s));
    }

    // Each distinct picture is embedded once, however many items show it,
    // however its name is spelt and at whatever size (a small picture goes
    // in as it is); a picture file changed between two outputs shows its
    // new drawing.
    void eachPictureIsEmbeddedOnceAndFollowsItsFile()
    {
        Page page;
        for (int i = 0; i < 40; ++i)
            page.addPicture(u"same%1"_s.arg(i), QRectF(10 + 20 * (i % 10), 10 + 20 * (i / 10), 16, 17),
                            i % 2 ? u"SIGN.bmp"_s : u"sign.BMP"_s);
        page.addPicture(u"other"_s, QRectF(300, 10, 32, 34), u"sign.bmp"_s);
        const QString pdf = path(u"pictures.pdf"_s);
        QCOMPARE(writeChecked(page, pdf), std::nullopt);
        const QString written = QString::fromLatin1(contents(pdf));
        QCOMPARE(written.count(QRegularExpression(u"/Subtype\\s*/Image\\b"_s)), 1);

        const auto redPixels = [](const QImage &image) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x)
                    n += image.pixel(x, y) == qRgb(255, 0, 0);
            }
            return n;
        };
        QImage before;
        QCOMPARE(renderChecked(page, 96, before), std::nullopt);
        QVERIFY(redPixels(before) > 40 * 8 * 8 / 2);
        QTest::qWait(10); // a later modification time
        QVERIFY(reporttest::quarters(16, 16, 96, {Qt::black, Qt::black, Qt::black, Qt::black})
                    .save(path(u"Sign.BMP"_s), "BMP"));
        QImage after;
        QCOMPARE(renderChecked(page, 96, after), std::nullopt);
        QCOMPARE(redPixels(after), 0);
    }

    // A picture larger than the PDF needs is scaled for the item's size,
    // not for its rounded place: items of one size wherever they lie share
    // one embedded picture.
    void itemsOfOneSizeShareOneScaledPicture()
    {
        QVERIFY(reporttest::quarters(400, 400, 96, {Qt::red, Qt::green, Qt::blue, Qt::black})
                    .save(path(u"large.bmp"_s), "BMP"));
        Page page;
        for (int i = 0; i < 10; ++i)
            page.addPicture(u"large%1"_s.arg(i), QRectF(10.37 + 20.29 * i, 10.41 + 7.13 * i, 16.3, 17.1),
                            u"large.bmp"_s);
        const QString pdf = path(u"large.pdf"_s);
        QCOMPARE(writeChecked(page, pdf), std::nullopt);
        const QString written = QString::fromLatin1(contents(pdf));
        QCOMPARE(written.count(QRegularExpression(u"/Subtype\\s*/Image\\b"_s)), 1);
    }

    // A PDF that cannot be written whole (a full disk) leaves the earlier
    // file as it was and says so.
    void aPdfThatCannotBeWrittenWholeKeepsTheOldFile()
    {
        const QString pdf = path(u"page.pdf"_s);
        QVERIFY(!writeChecked(samplePage(), pdf));
        const QByteArray old = contents(pdf);
        platform::setWriteFault([](platform::WriteStep step, int count) {
            return step == platform::WriteStep::Write && count == 0;
        });
        Page other = samplePage();
        other.setCaption(u"title"_s, u"อีกหน้า"_s);
        const std::optional<QString> error = writeChecked(other, pdf);
        platform::setWriteFault({});
        QVERIFY(error);
#ifdef Q_OS_WIN
        const QString diskFull = u"Disk full"_s; // the system's words
#else
        const QString diskFull = u"No space left on device"_s;
#endif
        QVERIFY2(error->contains(diskFull), qPrintable(*error));
        QCOMPARE(contents(pdf), old);
        QCOMPARE(QDir(m_folder->filePath(QString())).entryList({u"*page.pdf*"_s}, QDir::Files | QDir::Hidden),
                 QStringList{u"page.pdf"_s});
    }

#ifdef Q_OS_UNIX
    void aPdfOntoADeviceOrThroughALinkReplacesNeither()
    {
        QVERIFY(!writeChecked(samplePage(), u"/dev/null"_s));
        QVERIFY(QFileInfo(u"/dev/null"_s).exists() && !QFileInfo(u"/dev/null"_s).isFile());
        QVERIFY(QFile::link(path(u"kept.pdf"_s), path(u"link.pdf"_s)));
        QVERIFY(!writeChecked(samplePage(), path(u"link.pdf"_s)));
        QVERIFY(QFileInfo(path(u"link.pdf"_s)).isSymLink());
        QVERIFY(contents(path(u"kept.pdf"_s)).startsWith("%PDF-"));
    }
#endif

    void printPageUsesTheWholeA4SheetAndRestoresThePrinter()
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path(u"printed.pdf"_s));
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        printer.setFullPage(false);
        const QPageLayout before = printer.pageLayout();

        Page page = samplePage();
        page.setLandscape(true);
        QCOMPARE(printChecked(page, printer), std::nullopt);

        const QByteArray printed = contents(path(u"printed.pdf"_s));
        QVERIFY(printed.startsWith("%PDF-"));
        QCOMPARE(pageObjects(printed), 1);
        QVERIFY(isA4(mediaBox(printed), true));

        QVERIFY(!printer.fullPage());
        QVERIFY(printer.pageLayout().isEquivalentTo(before));
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Portrait);
    }

    void printPageReportsAPrinterThatCannotStart_data()
    {
        QTest::addColumn<QString>("outputFile"); // relative to the temporary folder
        QTest::addColumn<QString>("named");
        QTest::newRow("a file it cannot create")
            << u"no-such-folder/printed.pdf"_s << u"no-such-folder"_s;
        QTest::newRow("no printer at all") << QString() << u"No printer"_s;
    }

    void printPageReportsAPrinterThatCannotStart()
    {
        QFETCH(QString, outputFile);
        QFETCH(QString, named);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(outputFile.isEmpty() ? QString() : path(outputFile));
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        const std::optional<QString> error = printChecked(samplePage(), printer);
        QVERIFY(error);
        QVERIFY2(error->contains(named), qPrintable(*error));
        QVERIFY(!printer.fullPage());

        // The printer is idle again: the next print goes where the user
        // now points it, without a word on standard error.
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setOutputFileName(path(u"next.pdf"_s));
        QCOMPARE(printer.outputFileName(), path(u"next.pdf"_s));
        QCOMPARE(printChecked(samplePage(), printer), std::nullopt);
        QVERIFY(contents(path(u"next.pdf"_s)).startsWith("%PDF-"));
        QCOMPARE(printer.pageLayout().pageSize().id(), QPageSize::Letter);
    }

    // The step every report handler ends with: preview or print, and the
    // error through the one error presenter.
    void previewOrPrintShowsItsErrors()
    {
        QStringList shown, told;
        const gui::ErrorPresenter previous =
            gui::setErrorPresenter([&shown](QWidget *, const QString &m) { shown << m; });
        const gui::NoticePresenter previousNotice =
            gui::setNoticePresenter([&told](QWidget *, const QString &m) { told << m; });
        report::PreviewWindow window(u"FormPrintAuspice"_s);
        Page missing = samplePage();
        missing.setPicture(u"sign"_s, u"B12.BMP"_s);
        QVERIFY(!report::previewOrPrint(nullptr, missing, true, &window));
        QCOMPARE(shown, QStringList{common::missingPictureMessage(u"B12.BMP"_s)});
        QVERIFY(!window.isVisible());

        // No printer at all: said once; the same printer then set to a file
        // prints there.
        QPrinter &printer = report::applicationPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString());
        QVERIFY(!report::previewOrPrint(nullptr, samplePage(), false, &window));
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown.last().contains(u"No printer"_s));
        shown.removeLast();
        printer.setOutputFileName(path(u"direct.pdf"_s));
        QCOMPARE(printer.outputFileName(), path(u"direct.pdf"_s));
        QVERIFY(told.isEmpty());
        QVERIFY(report::previewOrPrint(nullptr, samplePage(), false, &window));
        QVERIFY(contents(path(u"direct.pdf"_s)).startsWith("%PDF-"));
        // The user is told where the file went, with its whole path.
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains(QDir::toNativeSeparators(path(u"direct.pdf"_s))), qPrintable(told.first()));
        QVERIFY(!window.isVisible());
        QVERIFY(report::previewOrPrint(nullptr, samplePage(), true, &window));
        QVERIFY(window.isVisible());
        QCOMPARE(shown.size(), 1);

        // A second direct print into the same file asks first; declined, the
        // file stays as it was.
        QStringList asked;
        bool answer = false;
        const gui::QuestionPresenter previousQuestion = gui::setQuestionPresenter(
            [&](QWidget *, const QString &m) { asked << m; return answer; });
        QVERIFY(QFile::resize(path(u"direct.pdf"_s), 7));
        QVERIFY(!report::previewOrPrint(nullptr, samplePage(), false, &window));
        QCOMPARE(asked.size(), 1);
        QVERIFY(asked.first().contains(u"direct.pdf"_s));
        QCOMPARE(QFileInfo(path(u"direct.pdf"_s)).size(), 7);
        answer = true;
        QVERIFY(report::previewOrPrint(nullptr, samplePage(), false, &window));
        QCOMPARE(asked.size(), 2);
        QVERIFY(QFileInfo(path(u"direct.pdf"_s)).size() > 7);
        QCOMPARE(shown.size(), 1);
        // Declined, nothing was said to be written.
        QCOMPARE(told.size(), 2);
        gui::setQuestionPresenter(previousQuestion);
        gui::setNoticePresenter(previousNotice);
        gui::setErrorPresenter(previous);
    }

    // The preview's Print dialog starts from the program's printer but
    // works on a copy: what is chosen there is for that print only, and a
    // later direct print still goes where Setup pointed it.
    void previewPrintLeavesTheProgramsPrinter()
    {
        QPrinter &printer = report::applicationPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path(u"setup.pdf"_s));
        report::PreviewWindow window(u"FormPrintAuspice"_s);
        QVERIFY(window.showPage(samplePage()));
        if (noPrintDialogHere()) {
            // No printer for the system's dialog: the question, declined,
            // prints and writes nothing.
            QString asked;
            const auto previous = gui::setQuestionPresenter([&asked](QWidget *, const QString &message) {
                asked = message;
                return false;
            });
            window.findChild<QAction *>(u"actionPrint"_s)->trigger();
            gui::setQuestionPresenter(previous);
            QVERIFY2(asked.startsWith(u"ไม่พบเครื่องพิมพ์ในเครื่องนี้"_s), qPrintable(asked));
            QCOMPARE(printer.outputFileName(), path(u"setup.pdf"_s));
            QVERIFY(!QFileInfo::exists(path(u"setup.pdf"_s)));
            window.close();
            return;
        }
        QPrinter *seen = nullptr;
        QString startFile;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            seen = dialog->printer();
            startFile = seen->outputFileName();
            seen->setOutputFileName(path(u"chosen-in-preview.pdf"_s));
            dialog->reject();
        });
        window.findChild<QAction *>(u"actionPrint"_s)->trigger();
        QVERIFY(seen && seen != &printer);
        QCOMPARE(startFile, path(u"setup.pdf"_s));
        QCOMPARE(printer.outputFileName(), path(u"setup.pdf"_s));
        window.close();
    }

    // Without a printer the system's dialog can show, the preview's Print
    // offers the page as a PDF file, and the set-up a PDF file for the
    // prints: either is written where the user chose, and only when the
    // user agreed.
    void withoutAPrinterAPdfIsOffered()
    {
        if (!noPrintDialogHere())
            QSKIP("this system's print dialog works without a printer");
        const auto previousQuestion = gui::setQuestionPresenter([](QWidget *, const QString &) { return true; });
        QStringList suggested;
        const auto previousPath = report::setPdfPathQuestion([&](QWidget *, const QString &name) {
            suggested << name;
            return path(u"ที่เลือก %1.pdf"_s.arg(suggested.size()));
        });
        QStringList written;
        const auto previousNotice = gui::setNoticePresenter([&written](QWidget *, const QString &message) {
            written << message;
        });

        report::PreviewWindow window(u"FormPrintAuspice"_s);
        QVERIFY(window.showPage(samplePage()));
        window.findChild<QAction *>(u"actionPrint"_s)->trigger();
        QCOMPARE(suggested, QStringList{u"Auspice.pdf"_s});
        QVERIFY(QFileInfo(path(u"ที่เลือก 1.pdf"_s)).size() > 1000);
        QCOMPARE(written.size(), 1);
        window.close();

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        QVERIFY(report::setUpPrinter(nullptr, printer, u"PrinterSetupDialogAuspice"_s));
        QCOMPARE(printer.outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(printer.outputFileName(), path(u"ที่เลือก 2.pdf"_s));
        QVERIFY(!QFileInfo::exists(path(u"ที่เลือก 2.pdf"_s)));
        QCOMPARE(printChecked(samplePage(), printer), std::nullopt);
        QVERIFY(QFileInfo(path(u"ที่เลือก 2.pdf"_s)).size() > 1000);

        gui::setNoticePresenter(previousNotice);
        report::setPdfPathQuestion(previousPath);
        gui::setQuestionPresenter(previousQuestion);
    }

    // The set-up confirms with OK and prints nothing.
    void setUpPrinterConfirmsWithOk()
    {
        if (noPrintDialogHere())
            QSKIP("no printer: the set-up offers a PDF file (withoutAPrinterAPdfIsOffered)");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path(u"chosen.pdf"_s));
        QString okText;
        QTimer::singleShot(0, [&okText] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QCOMPARE(dialog->objectName(), u"PrinterSetupDialogAuspice"_s);
            QCOMPARE(dialog->windowTitle(), u"Printer Setup"_s);
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            QVERIFY(buttons);
            okText = buttons->button(QDialogButtonBox::Ok)->text();
            dialog->reject();
        });
        QVERIFY(!report::setUpPrinter(nullptr, printer, u"PrinterSetupDialogAuspice"_s));
        QCOMPARE(okText, u"ตกลง"_s);
        QVERIFY(!QFileInfo::exists(path(u"chosen.pdf"_s)));
    }

    // The preview fits the screen whatever its size, closes with Escape and
    // Ctrl+W, and proposes a PDF name in the documents folder.
    void previewWindowFitsTheScreen()
    {
        report::PreviewWindow window(u"FormPrintAuspiceCoin"_s);
        QVERIFY(window.showPage(samplePage()));
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(10);
        const QRect area = window.screen()->availableGeometry();
        QVERIFY2(area.contains(window.frameGeometry()),
                 qPrintable(u"%1 in %2"_s.arg(QDebug::toString(window.frameGeometry()), QDebug::toString(area))));
        QVERIFY(qAbs(window.frameGeometry().center().x() - area.center().x()) <= 8);
        QVERIFY(window.height() > area.height() * 3 / 4);
        QCOMPARE(window.suggestedPdfName(), u"AuspiceCoin.pdf"_s);

        for (const QKeySequence &key : {QKeySequence(Qt::Key_Escape), QKeySequence(u"Ctrl+W"_s)}) {
            QVERIFY(window.showPage(samplePage()));
            QVERIFY(QTest::qWaitForWindowActive(&window));
            QTest::keySequence(&window, key);
            QVERIFY2(!window.isVisible(), qPrintable(key.toString()));
        }

        // Every button of the tool bar takes the focus from the keyboard.
        const auto *toolBar = window.findChild<QToolBar *>(u"previewToolBar"_s);
        for (QAction *action : toolBar->actions()) {
            if (!action->isSeparator())
                QCOMPARE(toolBar->widgetForAction(action)->focusPolicy(), Qt::TabFocus);
        }

        // Save as PDF starts in the documents folder with the name proposed.
        QString folder, file;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            folder = dialog->directory().absolutePath();
            file = dialog->selectedFiles().value(0);
            QCOMPARE(dialog->defaultSuffix(), u"pdf"_s);
            dialog->reject();
        });
        QVERIFY(window.showPage(samplePage()));
        window.findChild<QAction *>(u"actionSavePdf"_s)->trigger();
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QCOMPARE(folder, QFileInfo(documents).isDir() ? QDir(documents).absolutePath() : QDir::homePath());
        QCOMPARE(QFileInfo(file).fileName(), u"AuspiceCoin.pdf"_s);
    }

    void previewWindow()
    {
        QWidget owner;
        report::PreviewWindow window(u"FormPrintMarryAuspice"_s, &owner);
        QCOMPARE(window.objectName(), u"FormPrintMarryAuspice"_s);
        QCOMPARE(window.windowTitle(), u"Page Preview"_s);
        QVERIFY(window.isWindow());
        QVERIFY(window.isHidden());
        QVERIFY(!window.page());

        Page page = samplePage();
        page.setLandscape(true);
        QVERIFY(window.showPage(page));
        QVERIFY(window.isVisible());

        // The window keeps its own copy of the page.
        page.setCaption(u"title"_s, u"changed"_s);
        QVERIFY(window.page());
        QCOMPARE(window.page()->caption(u"title"_s), u"ฤกษ์ยาม"_s);
        QVERIFY(window.page()->landscape());

        auto *preview = window.findChild<QPrintPreviewWidget *>();
        QVERIFY(preview);
        QCOMPARE(preview->pageCount(), 1);
        QCOMPARE(preview->orientation(), QPageLayout::Landscape);

        // A later page replaces the earlier one.
        Page second;
        second.addText(u"only"_s, QPointF(0, 0), u"ทอ"_s, 12);
        QVERIFY(window.showPage(second));
        QCOMPARE(window.page()->items().size(), std::size_t(1));
        QCOMPARE(preview->orientation(), QPageLayout::Portrait);
    }
};

QTEST_MAIN(TestReportOutput)
#include "tst_reportoutput.moc"
