#pragma once
// Shared by the report tests: a temporary folder made the current directory
// (where pages find their pictures), pictures written into it, and the
// extents of what a page drew on an image.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <functional>

namespace reporttest {

class PictureFolder
{
public:
    PictureFolder()
        : m_previous(QDir::currentPath())
    {
        if (m_dir.isValid())
            QDir::setCurrent(m_dir.path());
    }
    ~PictureFolder() { QDir::setCurrent(m_previous); }
    PictureFolder(const PictureFolder &) = delete;
    PictureFolder &operator=(const PictureFolder &) = delete;

    bool isValid() const { return m_dir.isValid() && QDir::currentPath() == QDir(m_dir.path()).canonicalPath(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

// A picture in four solid quarters (top-left, top-right, bottom-left,
// bottom-right), recording the given resolution.
inline QImage quarters(int width, int height, int dotsPerInch, const QColor (&colours)[4])
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int quarter = (y < height / 2 ? 0 : 2) + (x < width / 2 ? 0 : 1);
            image.setPixel(x, y, colours[quarter].rgb());
        }
    }
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    return image;
}

// The smallest rectangle holding every pixel that passes the test (null
// when none does).
inline QRect extentOf(const QImage &image, const std::function<bool(QRgb)> &test)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (test(line[x]))
                extent |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

inline bool isInk(QRgb pixel)
{
    return (pixel & 0xffffff) != 0xffffff;
}

inline std::function<bool(QRgb)> isExactly(const QColor &colour)
{
    return [rgb = colour.rgb() & 0xffffff](QRgb pixel) { return (pixel & 0xffffff) == rgb; };
}

// Whether the pixel extent covers the fractional rectangle to within a
// pixel on every side.
inline bool coversWithinAPixel(const QRect &extent, const QRectF &expected)
{
    return !extent.isNull() && std::abs(extent.left() - expected.left()) <= 1
        && std::abs(extent.top() - expected.top()) <= 1
        && std::abs(extent.right() + 1 - expected.right()) <= 1
        && std::abs(extent.bottom() + 1 - expected.bottom()) <= 1;
}

} // namespace reporttest
