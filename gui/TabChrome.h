#pragma once
// The controls that the reckoning tabs share in form: the white title panel
// with the logo, the maker's name, a red rule and the web address; the blue
// rights notice at the lower right; the "Page Preview" check box at the
// lower left and the close button "ออก".

#include <QString>

class QCheckBox;
class QLabel;
class QPushButton;
class QWidget;

namespace gui {

// Names of the title panel's controls on one tab.
struct TitlePanelNames
{
    QString panel;
    QString logo;
    QString maker;
    QString rule;
    QString web;
};

// Height of the title panel; the tab's own controls start below it.
constexpr int kTitlePanelHeight = 81;

QWidget *addTitlePanel(QWidget *tab, const TitlePanelNames &names);

QLabel *addRightsNotice(QWidget *tab, const QString &name, const QString &text);

QCheckBox *addPagePreviewCheckBox(QWidget *tab, const QString &name);

QPushButton *addCloseButton(QWidget *tab, const QString &name);

} // namespace gui
