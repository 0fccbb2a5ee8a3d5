// The preview window of a report: the page drawn by the same renderer as
// every other output, zoom, print on the application's printer and save as
// PDF.
//
// The preview draws on a printer of its own that writes PDF and never
// prints: the user's printer (the one the printer-setup dialog configures)
// keeps its settings, and the preview works on a machine without any
// printer. Page units become device pixels by resolution, so the preview
// shows the layout the printer gets.

#include "PreviewWindow.h"

#include "Output.h"
#include "Printing.h"
#include "common/ProgramInfo.h"
#include "gui/HandlerGuard.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace report {

struct PreviewWindow::Private
{
    std::optional<CheckedPage> page; // its pictures read when it was shown
    // Made with the window's contents when the first page is shown: a
    // printer object costs a talk to the print system.
    std::unique_ptr<QPrinter> previewPrinter;
    QPrintPreviewWidget *preview = nullptr;
    QVBoxLayout *layout = nullptr;
    bool placed = false;
    QString pdfName; // what "Save as PDF" proposes, when not the report's name
};

PreviewWindow::PreviewWindow(const QString &objectName, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , d(std::make_unique<Private>())
{
    setObjectName(objectName);
    setWindowTitle(u"Page Preview"_s);
    resize(820, 980);
}

void PreviewWindow::buildWindow()
{
    // Built when the first page is shown: a run that never previews does
    // not pay for the tool bar, the preview and its printer.
    auto *toolBar = new QToolBar(this);
    toolBar->setObjectName(u"previewToolBar"_s);

    // Each button says in Thai what it does; its tool tip adds its key.
    auto addAction = [this, toolBar](const QString &name, const QString &text, const QList<QKeySequence> &keys,
                                     auto slot) {
        QAction *action = toolBar->addAction(text);
        action->setObjectName(name);
        action->setShortcuts(keys);
        action->setToolTip(keys.isEmpty() ? text
                                          : u"%1 (%2)"_s.arg(text, keys.first().toString(QKeySequence::NativeText)));
        connect(action, &QAction::triggered, this, slot);
        // The buttons are reached with Tab as well as by their keys.
        if (QWidget *button = toolBar->widgetForAction(action))
            button->setFocusPolicy(Qt::TabFocus);
        return action;
    };
    addAction(u"actionZoomIn"_s, u"ขยาย"_s, {QKeySequence::ZoomIn, QKeySequence(u"Ctrl+="_s)},
              [this] { if (d->preview) d->preview->zoomIn(); });
    addAction(u"actionZoomOut"_s, u"ย่อ"_s, {QKeySequence::ZoomOut},
              [this] { if (d->preview) d->preview->zoomOut(); });
    addAction(u"actionFitWidth"_s, u"เต็มความกว้าง"_s, {QKeySequence(u"Ctrl+2"_s)},
              [this] { if (d->preview) d->preview->fitToWidth(); });
    addAction(u"actionFitPage"_s, u"ทั้งหน้า"_s, {QKeySequence(u"Ctrl+1"_s)},
              [this] { if (d->preview) d->preview->fitInView(); });
    toolBar->addSeparator();
    addAction(u"actionPrint"_s, u"พิมพ์…"_s, {QKeySequence::Print}, [this] {
        if (!d->page)
            return;
        // The dialog starts from the program's printer, but what is chosen
        // here is for this print only: the printer that direct prints use
        // is set up with Setup alone, so a file picked here never becomes
        // where a later print without a dialog silently goes.
        QPrinter printer(QPrinter::HighResolution);
        copyPrinterChoice(applicationPrinter(), printer);
        if (!readyForPrintDialog(printer)) {
            if (gui::confirm(this, noPrinterQuestion(u"ต้องการบันทึกหน้านี้เป็นแฟ้ม PDF แทนหรือไม่"_s)))
                savePdf();
            return;
        }
        QPrintDialog dialog(&printer, this);
        dialog.setObjectName(u"previewPrintDialog"_s);
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        if (dialog.exec() != QDialog::Accepted)
            return;
        if (const auto printed = printPage(*d->page, printer); !printed)
            gui::showError(this, printed.error());
        else if (const QString file = printFileOf(printer); !file.isEmpty())
            gui::notifyWritten(this, file);
    });
    addAction(u"actionSavePdf"_s, u"บันทึกเป็น PDF…"_s, {QKeySequence::Save}, [this] { savePdf(); });
    toolBar->addSeparator();
    addAction(u"actionClose"_s, u"ปิด"_s, {QKeySequence(Qt::Key_Escape), QKeySequence(u"Ctrl+W"_s)},
              [this] { close(); });

    d->layout = new QVBoxLayout(this);
    d->layout->setContentsMargins(0, 0, 0, 0);
    d->layout->setSpacing(0);
    d->layout->addWidget(toolBar);

    d->previewPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    d->previewPrinter->setOutputFormat(QPrinter::PdfFormat);
    d->previewPrinter->setFullPage(true);
    d->previewPrinter->setPageSize(QPageSize(QPageSize::A4));
    d->preview = new QPrintPreviewWidget(d->previewPrinter.get(), this);
    d->preview->setObjectName(u"previewPage"_s);
    d->preview->setViewMode(QPrintPreviewWidget::SinglePageView);
    connect(d->preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        if (!d->page)
            return;
        QPainter painter(printer);
        d->page->draw(painter);
    });
    d->layout->addWidget(d->preview);
}

PreviewWindow::~PreviewWindow() = default;

void PreviewWindow::setSuggestedPdfName(const QString &name)
{
    d->pdfName = name;
}

QString PreviewWindow::suggestedPdfName() const
{
    if (!d->pdfName.isEmpty())
        return d->pdfName;
    QString name = objectName();
    if (name.startsWith(u"FormPrint"_s))
        name.remove(0, 9);
    return (name.isEmpty() ? u"page"_s : name) + u".pdf"_s;
}

void PreviewWindow::savePdf()
{
    if (!d->page)
        return;
    const QString path = askPdfPath(this, suggestedPdfName());
    if (path.isEmpty())
        return;
    if (const auto written = writePdf(*d->page, path); !written)
        gui::showError(this, written.error());
    else
        gui::notifyWritten(this, path);
}

void PreviewWindow::placeOnScreen()
{
    // The whole window on the screen it opens on, centred: as tall as the
    // screen allows, an A4 page's width of it.
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // The window frame is known only once the desktop has framed the shown
    // window; until then a usual title bar and border are assumed.
    QMargins frame(4, 30, 4, 4);
    if (isVisible() && frameGeometry() != geometry())
        frame = QMargins(geometry().left() - frameGeometry().left(), geometry().top() - frameGeometry().top(),
                         frameGeometry().right() - geometry().right(),
                         frameGeometry().bottom() - geometry().bottom());
    const int height = qMax(200, area.height() - frame.top() - frame.bottom());
    const int width = qMin(area.width() - frame.left() - frame.right(), qMax(480, height * 5 / 6));
    resize(width, height);
    QRect outer(QPoint(0, 0), QSize(width + frame.left() + frame.right(), height + frame.top() + frame.bottom()));
    outer.moveCenter(area.center());
    move(outer.topLeft());
}

platform::Result<void> PreviewWindow::showPage(const Page &page)
{
    auto checked = CheckedPage::check(page);
    if (!checked)
        return platform::Result<void>::failureOf(checked);
    showCheckedPage(std::move(checked).value());
    return {};
}

void PreviewWindow::showCheckedPage(CheckedPage page)
{
    if (!d->preview)
        buildWindow();

    d->page = std::move(page);
    d->previewPrinter->setPageOrientation(d->page->page().orientation());
    d->preview->updatePreview();
    if (!d->placed) {
        d->placed = true;
        placeOnScreen();
        // Once shown, the real window frame is known: place it again.
        QTimer::singleShot(150, this, [this] { placeOnScreen(); });
    }
    show();
    raise();
    activateWindow();
    d->preview->fitToWidth();
}

const Page *PreviewWindow::page() const
{
    return d->page ? &d->page->page() : nullptr;
}

bool previewOrPrint(QWidget *parent, const Page &page, bool preview, PreviewWindow *window)
{
    auto checked = CheckedPage::check(page);
    if (!checked) {
        gui::showError(parent, checked.error());
        return false;
    }
    if (preview && window) {
        window->showCheckedPage(std::move(checked).value());
        return true;
    }

    // A print into a file that is already there replaces it only when the
    // user says so.
    QPrinter &printer = applicationPrinter();
    const QString file = printFileOf(printer);
    if (!file.isEmpty() && QFileInfo::exists(file)
        && !gui::confirm(parent, u"ไฟล์ \"%1\" มีอยู่แล้ว ต้องการพิมพ์ทับไฟล์เดิมหรือไม่ "
                                 u"(The file \"%1\" exists. Replace it?)"_s.arg(QDir::toNativeSeparators(file))))
        return false;
    if (const auto printed = printPage(*checked, printer); !printed) {
        gui::showError(parent, printed.error());
        return false;
    }
    if (!file.isEmpty())
        gui::notifyWritten(parent, file);
    return true;
}

} // namespace report
