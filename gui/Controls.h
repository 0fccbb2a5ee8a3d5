#pragma once
// Small constructors for the controls the tabs place at fixed positions.

#include <QRect>
#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace gui {

// An editable drop-down list that never adds what is typed to its items;
// its text starts empty. Leaving it is validated against its own items by
// the tab.
QComboBox *addListBox(QWidget *parent, const QString &name, const QStringList &items,
                      const QRect &geometry, const QString &hint = QString());

// Gives a panel a white background of its own.
void makeWhite(QWidget *panel);

} // namespace gui
