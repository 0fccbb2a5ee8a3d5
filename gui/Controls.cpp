#include "Controls.h"

#include <QComboBox>

namespace gui {

QComboBox *addListBox(QWidget *parent, const QString &name, const QStringList &items,
                      const QRect &geometry, const QString &hint)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setToolTip(hint);
    box->setGeometry(geometry);
    return box;
}

} // namespace gui
