#pragma once
// The Extra tab (tab sheet TabSheetHistory): printing notes, the three
// documents and the companion program's update.

#include <QWidget>

namespace shell {

class ExtraTab : public QWidget
{
    Q_OBJECT

public:
    explicit ExtraTab(QWidget *parent = nullptr);
};

} // namespace shell
