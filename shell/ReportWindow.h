#pragma once
// A report window: created hidden at start and kept until the end of the
// run; a tab's print button shows its page in it.

#include <QWidget>

namespace shell {

class ReportWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ReportWindow(const QString &name, QWidget *parent = nullptr);
};

} // namespace shell
