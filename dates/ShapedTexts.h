#pragma once
// Texts laid out once and drawn many times. Thai text costs a shaping
// pass (and a word-break pass) every time it is measured or drawn, and the
// dates window's grid and day list draw the same few texts over and over,
// in every month and every window: the days' numbers, the weekdays, the
// sixty pillars, the branch names, "ใช้ได้". Each text is laid out here
// once for each font it is drawn in, then measured and drawn from that
// layout. The set of such texts is small; a store that somehow outgrows
// its bound starts afresh. For the GUI thread only.

#include <QFont>
#include <QHash>
#include <QStaticText>

#include <vector>

class QPainter;

namespace dates {

class ShapedTexts
{
public:
    // The program's store, shared by every dates window.
    static ShapedTexts &shared();

    // The text's width and the height of its line in `font`.
    QSize size(const QString &text, const QFont &font);
    // Draws `text` in `font` with the painter's pen, one line aligned in
    // `rect` (horizontally left, centred or right; vertically top, centred
    // or bottom).
    void draw(QPainter &painter, const QRect &rect, Qt::Alignment alignment, const QString &text,
              const QFont &font);
    // Forgets every text (the benchmark's cold start).
    void clear() { m_fonts.clear(); }

private:
    struct InFont
    {
        QFont font;
        QHash<QString, QStaticText> texts;
    };
    InFont &inFont(const QFont &font);
    const QStaticText &laidOut(InFont &in, const QString &text);

    std::vector<InFont> m_fonts;
};

} // namespace dates
