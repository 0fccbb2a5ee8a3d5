/*
 * Builds the widgets a tab has in common with its siblings, each under the object name the caller
 * passes and at fixed pixel positions. The title panel goes into a layout that spans the tab; the
 * notice, check box and close button are placed by hand, outside that layout. Qt's parent
 * ownership deletes them all with the tab, so callers keep the returned pointers only to refer to
 * them.
 */
#include "TabChrome.h"

#include "Branding.h"
#include "Controls.h"
#include "LeaveValidation.h"
#include "common/ProgramInfo.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace gui {

namespace {

// Width of a tab's working area; controls sit at fixed positions in it.
constexpr int kTabWidth = 270;

QLabel *colouredLabel(QWidget *parent, const QString &name, const QString &text,
                      const QColor &colour)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    setTextColour(label, colour);
    return label;
}

} // namespace

QWidget *addTitlePanel(QWidget *tab, const TitlePanelNames &names)
{
    auto *panel = new QFrame(tab);
    panel->setObjectName(names.panel);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    gui::makeWhite(panel);
    panel->setFixedHeight(kTitlePanelHeight);
    // Aligned to the top: the panel spans the tab's whole width.
    auto *layout = new QVBoxLayout(tab);
    // A widget takes only one layout, so this runs once per tab. Zero margins let the panel touch
    // the edges, and the stretch takes the height left below it.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    layout->addStretch();

    auto *logo = new QLabel(panel);
    logo->setObjectName(names.logo);
    logo->setGeometry(3, 2, 91, 75);
    // Asks for 182 by 150 pixels, twice the label's size; the scaled contents shrink it to fit,
    // which leaves detail for dense displays.
    logo->setPixmap(logoPixmap(91 * 2, 75 * 2));
    logo->setScaledContents(true);

    auto *maker = colouredLabel(panel, names.maker, common::makerName(), QColor(0, 128, 0));
    QFont big = maker->font();
    big.setPixelSize(16);
    big.setBold(true);
    maker->setFont(big);
    maker->setGeometry(100, 8, kTabWidth - 100, 26);

    auto *rule = colouredLabel(panel, names.rule, u"_______________________"_s, Qt::red);
    rule->setGeometry(100, 30, kTabWidth - 100, 16);

    auto *web = colouredLabel(panel, names.web, common::makerWebAddress(), Qt::blue);
    web->setGeometry(100, 52, kTabWidth - 100, 18);
    return panel;
}

QLabel *addRightsNotice(QWidget *tab, const QString &name, const QString &text)
{
    auto *notice = colouredLabel(tab, name, text, Qt::blue);
    notice->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The right edge falls at 60 + 208 = 268, two pixels inside the working area.
    notice->setGeometry(60, 377, kTabWidth - 62, 16);
    return notice;
}

QCheckBox *addPagePreviewCheckBox(QWidget *tab, const QString &name)
{
    auto *box = new QCheckBox(u"Page Preview"_s, tab);
    box->setObjectName(name);
    box->setToolTip(u"ภาพก่อนพิมพ์"_s);
    box->setChecked(true);
    box->setGeometry(10, 351, 95, 17);
    return box;
}

QPushButton *addCloseButton(QWidget *tab, const QString &name)
{
    auto *button = new QPushButton(u"ออก"_s, tab);
    button->setObjectName(name);
    button->setToolTip(u"Exit"_s);
    button->setGeometry(184, 347, 75, 25);
    setLeaveExempt(button);
    return button;
}

} // namespace gui
