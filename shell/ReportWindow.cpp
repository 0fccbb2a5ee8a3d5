/*
 * Sets up a separate top-level window, even under a parent, which then owns it.
 */
#include "ReportWindow.h"

using namespace Qt::StringLiterals;

namespace shell {

ReportWindow::ReportWindow(const QString &name, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(name);
    setWindowTitle(u"Page Preview"_s);
}

} // namespace shell
