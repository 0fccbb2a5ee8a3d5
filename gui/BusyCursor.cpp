/*
 * Pushes one wait cursor onto Qt's override stack and pops it once, so nested scopes balance.
 */
#include "BusyCursor.h"

#include <QApplication>

namespace gui {

BusyCursor::BusyCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

BusyCursor::~BusyCursor()
{
    done();
}

void BusyCursor::done()
{
    if (m_shown)
        QApplication::restoreOverrideCursor();
    m_shown = false;
}

} // namespace gui
