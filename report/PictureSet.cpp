/*
 * Resolves a page's picture names to files, decodes them through one cache shared by the whole
 * process, and answers lookups by name while the page is drawn. Loading copies each cached result
 * into the set, so plain and solid-colour lookups need no lock; a scaled form goes back to the
 * cache under the file's path. One mutex guards both cache tables and stays held while a file is
 * decoded or an image scaled, so threads wanting the same picture do not repeat the work.
 */
#include "PictureSet.h"

#include "Page.h"
#include "PictureFile.h"
#include "common/ProgramInfo.h"
#include "platform/SystemFolder.h"

#include <QMutex>

namespace report {

namespace {

// Decoded pictures by their file, and their scaled forms, for the run.
class PictureCache
{
public:
    static PictureCache &instance()
    {
        static PictureCache cache;
        return cache;
    }

    // The decoded picture of a file and, when every pixel has the same
    // colour, that colour; a null image and why when it is not there or
    // does not decode whole.
    struct Decoded
    {
        QImage image;
        std::optional<QRgb> solid;
        QString fault;
    };
    Decoded decoded(const QString &path)
    {
        // Taken before the file is read: if the file changes in between, the older stamp is kept
        // with the newer pixels, and the next call sees a mismatch and reads again.
        const std::optional<platform::FileStamp> stamp = platform::fileStamp(path);
        if (!stamp)
            return {};
        const QMutexLocker lock(&m_mutex);
        auto found = m_decoded.find(path);
        if (found != m_decoded.end() && found->stamp == *stamp)
            return {found->image, found->solid, QString()};
        const PictureRead read = readWholePicture(path);
        // A failure is not kept, so the next call tries the file again.
        if (!read.ok())
            return {QImage(), std::nullopt, read.fault};
        const QImage image = read.image;
        // A changed file drops the scaled forms of its old picture.
        for (auto it = m_scaled.begin(); it != m_scaled.end();)
            it = it.key().first == path ? m_scaled.erase(it) : std::next(it);
        const std::optional<QRgb> solid = solidColour(image);
        m_decoded.insert(path, {*stamp, image, solid});
        return {image, solid, QString()};
    }

    QImage scaled(const QString &path, const QImage &image, const QSize &size)
    {
        const QMutexLocker lock(&m_mutex);
        const auto key = std::pair{path, size};
        auto found = m_scaled.constFind(key);
        if (found != m_scaled.constEnd())
            return *found;
        const QImage result = image.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaled.insert(key, result);
        return result;
    }

private:
    struct Kept
    {
        platform::FileStamp stamp;
        QImage image;
        std::optional<QRgb> solid;
    };

    // Needs a picture that is not null, as it reads pixel (0, 0) first. The conversion gives every
    // format 32-bit pixels that can be compared as QRgb, alpha included, and the scan ends at the
    // first pixel that differs.
    static std::optional<QRgb> solidColour(const QImage &picture)
    {
        const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
        const QRgb first = image.pixel(0, 0);
        for (int y = 0; y < image.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if (line[x] != first)
                    return std::nullopt;
            }
        }
        return first;
    }
    QMutex m_mutex;
    QHash<QString, Kept> m_decoded;
    QHash<std::pair<QString, QSize>, QImage> m_scaled;
};

} // namespace

PictureSet PictureSet::load(const Page &page)
{
    PictureSet set;
    for (const QString &name : page.pictureNames()) {
        if (set.m_pictures.contains(name))
            continue;
        const QString path = platform::findProgramFile(name);
        // An empty path gives a null image without a fault, which is what selects the "missing"
        // message below instead of the "damaged" one.
        const PictureCache::Decoded picture = path.isEmpty() ? PictureCache::Decoded{}
                                                             : PictureCache::instance().decoded(path);
        if (picture.image.isNull()) {
            set.m_missing = name;
            set.m_problem = picture.fault.isEmpty() ? common::missingPictureMessage(name)
                                                    : common::damagedPictureMessage(name, picture.fault);
            // The set keeps the pictures loaded before this one; callers tell a failed load by
            // missing() or problem().
            return set;
        }
        set.m_pictures.insert(name, {path, picture.image, picture.solid});
    }
    return set;
}

QImage PictureSet::picture(const QString &name) const
{
    return m_pictures.value(name).image;
}

std::optional<QColor> PictureSet::solidColour(const QString &name) const
{
    const auto found = m_pictures.constFind(name);
    if (found == m_pictures.constEnd() || !found->solid)
        return std::nullopt;
    // fromRgba keeps the alpha, which QColor's constructor from a QRgb would drop.
    return QColor::fromRgba(*found->solid);
}

QImage PictureSet::scaledPicture(const QString &name, const QSize &size) const
{
    const auto found = m_pictures.constFind(name);
    if (found == m_pictures.constEnd())
        return QImage();
    // At its own size the decoded image serves as it is, with no second copy in the cache.
    if (found->image.size() == size)
        return found->image;
    return PictureCache::instance().scaled(found->path, found->image, size);
}

} // namespace report
