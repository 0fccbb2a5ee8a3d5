#pragma once
// The pictures of a page, read once from the program's folder (the current
// directory), by the names the page gives, without regard to letter case.
// Loading them is the check every output makes before it draws anything.

#include <QHash>
#include <QImage>
#include <QString>

#include <optional>

namespace report {

class Page;

class PictureSet
{
public:
    // Loads every picture of the page's visible picture items; stops at the
    // first that cannot be loaded, which missing() then names.
    static PictureSet load(const Page &page);

    std::optional<QString> missing() const { return m_missing; }

    // The picture of that name, or a null image when it was not loaded.
    QImage picture(const QString &name) const { return m_pictures.value(name); }

private:
    QHash<QString, QImage> m_pictures; // by the name as the page gives it
    std::optional<QString> m_missing;
};

} // namespace report
