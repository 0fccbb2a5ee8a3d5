#pragma once
// Small constructors for the controls the tabs place at fixed positions.

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

class QColor;
class QComboBox;
class QLabel;
class QWidget;

namespace gui {

// A label of its text's own size at a fixed place.
QLabel *addLabel(QWidget *parent, const QString &name, const QString &text, const QPoint &at);

// A picture control: an empty label whose picture is stretched into its box.
QLabel *addPicture(QWidget *parent, const QString &name, const QRect &geometry);

// An editable drop-down list that never adds what is typed to its items
// and never completes it (what was typed is what the tab checks); its text
// starts empty; its drop-down opens on the item equal to its text. Leaving
// it is validated against its own items by the tab.
QComboBox *addListBox(QWidget *parent, const QString &name, const QStringList &items,
                      const QRect &geometry, const QString &hint = QString());

// The items of a list box, in their order (what its exit check compares
// the typed text with).
QStringList listItems(const QComboBox *box);

// Gives a label (or any widget) a text colour of its own.
void setTextColour(QWidget *widget, const QColor &colour);

// Shows a text in a word-wrapped label of fixed size, in the label's own
// font when it fits, else in the largest smaller size (down to 6 points)
// in which it does: where the system cannot break Thai words (Qt on
// Windows breaks them only at spaces), a note may need a line more than
// its room has.
void setFittedText(QLabel *label, const QString &text);

// The program family's window font: "MS Sans Serif" 8 pt, and where it is
// not installed the Thai-capable sans serifs that stand in for it (Tahoma,
// Loma, Garuda, Noto Sans Thai, DejaVu Sans), those installed in that order.
void useWindowFont();

// Gives a panel a white background of its own.
void makeWhite(QWidget *panel);

} // namespace gui
