#include "Output.h"

#include "Fonts.h"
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

CheckedPage::CheckedPage(const Page &page, PictureSet pictures)
    : m_page(page)
    , m_pictures(std::move(pictures))
{
}

platform::Result<CheckedPage> CheckedPage::check(const Page &page)
{
    PictureSet pictures = PictureSet::load(page);
    if (const auto problem = pictures.problem())
        return platform::Result<CheckedPage>::failure(*problem);
    // Without a font for its texts the page would come out as boxes.
    if (auto uncovered = checkFontsCover(page))
        return platform::Result<CheckedPage>::failure(*uncovered);
    return CheckedPage(page, std::move(pictures));
}

void CheckedPage::draw(QPainter &painter) const
{
    PageRenderer::forPainter(m_page, painter).render(painter, m_pictures);
}

QImage renderImage(const CheckedPage &page, int dotsPerInch)
{
    const QSizeF sheet = PageRenderer::sheetSizeMm(page.page());
    QImage image(qRound(sheet.width() / 25.4 * dotsPerInch), qRound(sheet.height() / 25.4 * dotsPerInch),
                   QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    page.draw(painter);
    painter.end();
    return image;
}

platform::Result<QByteArray> renderPdf(const CheckedPage &page)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(pdfDotsPerInch);
        // No margins: the page places its items itself.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), page.page().orientation(), QMarginsF()));
        writer.setCreator(common::programName());
        QPainter painter;
        if (!painter.begin(&writer))
            return platform::Result<QByteArray>::failure(
                u"ไม่สามารถสร้างหน้ารายงานได้ (The page could not be drawn)"_s);
        page.draw(painter);
        painter.end();
    }
    buffer.close();
    return buffer.data();
}

platform::Result<QByteArray> pdfOf(const Page &page)
{
    const platform::Result<CheckedPage> checked = CheckedPage::check(page);
    if (!checked)
        return platform::Result<QByteArray>::failureOf(checked);
    return renderPdf(*checked);
}

platform::Result<void> writePdf(const CheckedPage &page, const QString &path)
{
    // The whole file is made in memory first; the safe writer then puts it
    // in place, or leaves the old file as it was.
    const platform::Result<QByteArray> pdf = renderPdf(page);
    if (!pdf)
        return platform::Result<void>::failureOf(pdf);
    if (const platform::WriteResult written = platform::writeFileSafely(path, *pdf); !written)
        return platform::Result<void>::failure(cannotWriteMessage(path, written.error()));
    return {};
}

} // namespace report
