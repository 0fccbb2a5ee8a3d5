#pragma once
// The pictures of a page, from the program's folder (the current
// directory), by the names the page gives, without regard to letter case.
// Loading them is the check every output makes before it draws anything.
//
// Each picture file is decoded once in a run (again only when the file
// changes), and each picture is scaled once for each size a device needs:
// every item that shows it draws the same image, so a PDF embeds each
// distinct picture once.

#include <QHash>
#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

namespace report {

class Page;

class PictureSet
{
public:
    // Loads every picture of the page's visible picture items; stops at the
    // first that cannot be loaded (missing, or damaged: see
    // readWholePicture), which missing() then names and problem() explains.
    static PictureSet load(const Page &page);

    std::optional<QString> missing() const { return m_missing; }
    // The message for the picture that stopped the load.
    std::optional<QString> problem() const { return m_problem; }

    // The picture of that name, or a null image when it was not loaded.
    QImage picture(const QString &name) const;

    // The picture scaled to a size in device pixels (smoothly), the same
    // image object for every call with the same picture and size.
    QImage scaledPicture(const QString &name, const QSize &size) const;

    // The one colour of a picture that is nothing else (a blank cell's
    // picture), which a page paints as a plain area; nothing otherwise.
    std::optional<QColor> solidColour(const QString &name) const;

private:
    struct Entry
    {
        QString path;
        QImage image;
        std::optional<QRgb> solid;
    };
    QHash<QString, Entry> m_pictures; // by the name as the page gives it
    std::optional<QString> m_missing;
    std::optional<QString> m_problem;
};

} // namespace report
