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
#include "PageRenderer.h"
#include "PictureSet.h"
#include "Printing.h"
#include "common/ProgramInfo.h"
#include "gui/HandlerGuard.h"

#include <QAction>
#include <QFileDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace report {

struct PreviewWindow::Private
{
    std::optional<Page> page;
    PictureSet pictures;           // read when the page was shown
    QPrinter previewPrinter{QPrinter::HighResolution};
    QPrintPreviewWidget *preview = nullptr;
};

PreviewWindow::PreviewWindow(const QString &objectName, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , d(new Private)
{
    setObjectName(objectName);
    setWindowTitle(u"Page Preview"_s);

    d->previewPrinter.setOutputFormat(QPrinter::PdfFormat);
    d->previewPrinter.setFullPage(true);
    d->previewPrinter.setPageSize(QPageSize(QPageSize::A4));

    auto *toolBar = new QToolBar(this);
    toolBar->setObjectName(u"previewToolBar"_s);
    d->preview = new QPrintPreviewWidget(&d->previewPrinter, this);
    d->preview->setObjectName(u"previewPage"_s);
    d->preview->setViewMode(QPrintPreviewWidget::SinglePageView);

    auto addAction = [this, toolBar](const QString &name, const QString &text, const QString &hint,
                                     auto slot) {
        QAction *action = toolBar->addAction(text);
        action->setObjectName(name);
        action->setToolTip(hint);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    addAction(u"actionZoomIn"_s, u"Zoom In"_s, u"ขยาย"_s, [this] { d->preview->zoomIn(); });
    addAction(u"actionZoomOut"_s, u"Zoom Out"_s, u"ย่อ"_s, [this] { d->preview->zoomOut(); });
    addAction(u"actionFitWidth"_s, u"Page Width"_s, u"เต็มความกว้าง"_s, [this] { d->preview->fitToWidth(); });
    addAction(u"actionFitPage"_s, u"Whole Page"_s, u"ทั้งหน้า"_s, [this] { d->preview->fitInView(); });
    toolBar->addSeparator();
    addAction(u"actionPrint"_s, u"Print…"_s, u"พิมพ์"_s, [this] {
        if (!d->page)
            return;
        QPrinter &printer = applicationPrinter();
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        if (const auto error = printPage(*d->page, printer))
            gui::showError(this, *error);
    });
    addAction(u"actionSavePdf"_s, u"Save as PDF…"_s, u"บันทึกเป็น PDF"_s, [this] {
        if (!d->page)
            return;
        const QString path = QFileDialog::getSaveFileName(this, u"Save as PDF"_s, QString(),
                                                          u"PDF (*.pdf)"_s);
        if (path.isEmpty())
            return;
        if (const auto error = writePdf(*d->page, path))
            gui::showError(this, *error);
    });
    toolBar->addSeparator();
    addAction(u"actionClose"_s, u"Close"_s, u"ปิด"_s, [this] { close(); });

    connect(d->preview, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
        if (!d->page)
            return;
        QPainter painter(printer);
        PageRenderer::forPainter(*d->page, painter).render(painter, d->pictures);
    });

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(d->preview);
    resize(820, 980);
}

PreviewWindow::~PreviewWindow()
{
    delete d;
}

std::optional<QString> PreviewWindow::showPage(const Page &page)
{
    PictureSet pictures = PictureSet::load(page);
    if (const auto missing = pictures.missing())
        return common::missingPictureMessage(*missing);

    d->page = page;
    d->pictures = std::move(pictures);
    d->previewPrinter.setPageOrientation(page.orientation());
    d->preview->updatePreview();
    show();
    raise();
    activateWindow();
    d->preview->fitToWidth();
    return std::nullopt;
}

const Page *PreviewWindow::page() const
{
    return d->page ? &*d->page : nullptr;
}

bool previewOrPrint(QWidget *parent, const Page &page, bool preview, PreviewWindow *window)
{
    const std::optional<QString> error = preview && window ? window->showPage(page)
                                                           : printPage(page, applicationPrinter());
    if (error)
        gui::showError(parent, *error);
    return !error;
}

} // namespace report
