#pragma once
// The dates window's labels, which spare the window the text layouts a
// QLabel repeats: a QLabel lays its text out again for each size question
// (a word-wrapped one three times for its preferred size alone) and again
// for each paint, and each layout of Thai text is a shaping and a
// word-break pass. Both stay QLabels to the code around them: text(),
// setText(), buddies and object names work as ever.

#include <QLabel>
#include <QTextLayout>

#include <memory>

namespace dates {

// One line of plain text (no mnemonic, no wrapping), measured and drawn
// from the shared store of laid-out texts (ShapedTexts): laid out once in
// the program's life.
class ShapedLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Plain text wrapped to the label's width (at Thai word breaks and
// spaces, anywhere in a word too long for a line), laid out once for each
// width it is asked about: its preferred size, its height at the width it
// is given and its paint share one layout.
class WrappedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WrappedLabel(QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Laid
    {
        QString text;
        QFont font;
        int width = -1;
        std::unique_ptr<QTextLayout> layout;
        int height = 0; // of all the lines
    };
    // The text laid out in lines of at most `width` pixels.
    const Laid &laidOut(int width) const;
    int extraWidth() const;
    int extraHeight() const;
    // An empty label keeps a line's room, as a QLabel does.
    int emptyHeight() const;

    // The preferred width's layout and the given width's.
    mutable Laid m_laid[2];
    mutable int m_older = 0;
};

} // namespace dates
