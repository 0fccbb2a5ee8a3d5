#include "Controls.h"

#include <QComboBox>
#include <QPalette>
#include <QWidget>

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

void makeWhite(QWidget *panel)
{
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
}

} // namespace gui
