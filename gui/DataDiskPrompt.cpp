/*
 * Puts a question box in front of the user and packs it, together with a pair of cursor callbacks,
 * into the struct that calendar loading calls back through.
 */
#include "DataDiskPrompt.h"

#include "MessageBoxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace gui {

bool askForDataDisk(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Question, QApplication::applicationName(), message,
                    QMessageBox::NoButton, parent);
    box.setObjectName(u"DataDiskPrompt"_s);
    QPushButton *ok = box.addButton(QMessageBox::Ok);
    // Closing the box without OK answers with this hidden button.
    QPushButton *giveUp = box.addButton(QMessageBox::Cancel);
    giveUp->hide();
    box.setEscapeButton(giveUp);
    box.setDefaultButton(ok);
    prepareMessageBox(box);
    box.exec();
    return box.clickedButton() == ok;
}

calendar::LoadInteraction calendarLoadInteraction(QWidget *parent)
{
    // The callbacks may outlive the widget; the pointer then turns null and the box opens without
    // a parent.
    QPointer<QWidget> owner = parent;
    calendar::LoadInteraction ui;
    ui.askForDataDisk = [owner](const QString &message) {
        return askForDataDisk(owner.data(), message);
    };
    // Qt stacks override cursors, so each beginBusy needs its own endBusy.
    ui.beginBusy = [] { QApplication::setOverrideCursor(Qt::WaitCursor); };
    ui.endBusy = [] { QApplication::restoreOverrideCursor(); };
    return ui;
}

} // namespace gui
