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

std::variant<CheckedPage, QString> CheckedPage::check(const Page &page)
{
    PictureSet pictures = PictureSet::load(page);
    if (const auto problem = pictures.problem())
        return *problem;
    // Without a font for its texts the page would come out as boxes.
    if (auto uncovered = checkFontsCover(page))
        return *uncovered;
    return CheckedPage(page, std::move(pictures));
}

void CheckedPage::draw(QPainter &painter) const
{
    PageRenderer::forPainter(m_page, painter).render(painter, m_pictures);
}

std::optional<QString> renderImage(const Page &page, int dotsPerInch, QImage &image)
{
    const auto checked = CheckedPage::check(page);
    if (const auto *error = std::get_if<QString>(&checked))
        return *error;
    const QSizeF sheet = PageRenderer::sheetSizeMm(page);
    image = QImage(qRound(sheet.width() / 25.4 * dotsPerInch), qRound(sheet.height() / 25.4 * dotsPerInch),
                   QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    QPainter painter(&image);
    std::get<CheckedPage>(checked).draw(painter);
    painter.end();
    return std::nullopt;
}

std::optional<QString> renderPdf(const Page &page, QByteArray &pdf)
{
    const auto checked = CheckedPage::check(page);
    if (const auto *error = std::get_if<QString>(&checked))
        return *error;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(pdfDotsPerInch);
        // No margins: the page places its items itself.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), page.orientation(), QMarginsF()));
        writer.setCreator(common::programName());
        QPainter painter;
        if (!painter.begin(&writer))
            return u"ไม่สามารถสร้างหน้ารายงานได้ (The page could not be drawn)"_s;
        std::get<CheckedPage>(checked).draw(painter);
        painter.end();
    }
    buffer.close();
    pdf = buffer.data();
    return std::nullopt;
}

std::optional<QString> writePdf(const Page &page, const QString &path)
{
    // The whole file is made in memory first; the safe writer then puts it
    // in place, or leaves the old file as it was.
    QByteArray pdf;
    if (const auto error = renderPdf(page, pdf))
        return error;
    if (const platform::WriteResult written = platform::writeFileSafely(path, pdf); !written)
        return cannotWriteMessage(path, written.error());
    return std::nullopt;
}

} // namespace report
