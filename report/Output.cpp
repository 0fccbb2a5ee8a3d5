#include "Output.h"

#include "PageRenderer.h"
#include "PictureSet.h"
#include "common/ProgramInfo.h"
#include "platform/SafeFile.h"

#include <QDir>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QBuffer>

using namespace Qt::StringLiterals;

namespace report {

namespace {

// PDF pages are drawn at this resolution; pictures and text are sharp on
// any printer the file is later printed on.
constexpr int pdfDotsPerInch = 600;

QString cannotWriteMessage(const QString &path, const QString &reason)
{
    return u"ไม่สามารถบันทึกไฟล์ \"%1\" ได้ (Cannot write file \"%1\": %2)"_s.arg(
        QDir::toNativeSeparators(path), reason);
}

} // namespace

std::optional<QString> findMissingPicture(const Page &page)
{
    return PictureSet::load(page).missing();
}

void renderPage(const Page &page, QPainter &painter)
{
    PageRenderer::forPainter(page, painter).render(painter, PictureSet::load(page));
}

std::optional<QImage> renderImage(const Page &page, int dotsPerInch, QString *error)
{
    const PictureSet pictures = PictureSet::load(page);
    if (const auto missing = pictures.missing()) {
        if (error)
            *error = common::missingPictureMessage(*missing);
        return std::nullopt;
    }
    const QSizeF sheet = PageRenderer::sheetSizeMm(page);
    QImage image(qRound(sheet.width() / 25.4 * dotsPerInch), qRound(sheet.height() / 25.4 * dotsPerInch),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    PageRenderer::forPainter(page, painter).render(painter, pictures);
    painter.end();
    return image;
}

std::optional<QByteArray> renderPdf(const Page &page, QString *error)
{
    const PictureSet pictures = PictureSet::load(page);
    if (const auto missing = pictures.missing()) {
        if (error)
            *error = common::missingPictureMessage(*missing);
        return std::nullopt;
    }
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pdf);
        writer.setResolution(pdfDotsPerInch);
        // No margins: the page places its items itself.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), page.orientation(), QMarginsF()));
        writer.setCreator(common::programName());
        QPainter painter;
        if (!painter.begin(&writer)) {
            if (error)
                *error = u"ไม่สามารถสร้างหน้ารายงานได้ (The page could not be drawn)"_s;
            return std::nullopt;
        }
        PageRenderer::forPainter(page, painter).render(painter, pictures);
        painter.end();
    }
    pdf.close();
    return pdf.data();
}

std::optional<QString> writePdf(const Page &page, const QString &path)
{
    // The whole file is made in memory first; the safe writer then puts it
    // in place, or leaves the old file as it was.
    QString error;
    const std::optional<QByteArray> pdf = renderPdf(page, &error);
    if (!pdf)
        return error;
    if (const platform::WriteResult written = platform::writeFileSafely(path, *pdf); !written)
        return cannotWriteMessage(path, written.error());
    return std::nullopt;
}

} // namespace report
