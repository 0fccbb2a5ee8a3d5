#include "ExtraTab.h"

using namespace Qt::StringLiterals;

namespace shell {

ExtraTab::ExtraTab(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"TabSheetHistory"_s);
}

} // namespace shell
