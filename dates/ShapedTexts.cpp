#include "ShapedTexts.h"

#include <QPainter>

namespace dates {

namespace {

// Far more than the window ever draws: 31 numbers, 7 weekdays, 60
// pillars, 24 month and year cells, 217 "weekday day" cells a font.
constexpr qsizetype kMostTextsInAFont = 4096;
constexpr size_t kMostFonts = 16;

} // namespace

ShapedTexts &ShapedTexts::shared()
{
    static ShapedTexts store;
    return store;
}

ShapedTexts::InFont &ShapedTexts::inFont(const QFont &font)
{
    for (InFont &in : m_fonts) {
        if (in.font == font)
            return in;
    }
    if (m_fonts.size() >= kMostFonts)
        m_fonts.clear();
    InFont &in = m_fonts.emplace_back();
    in.font = font;
    return in;
}

const QStaticText &ShapedTexts::laidOut(InFont &in, const QString &text)
{
    auto it = in.texts.find(text);
    if (it == in.texts.end()) {
        if (in.texts.size() >= kMostTextsInAFont)
            in.texts.clear();
        QStaticText laid(text);
        laid.setTextFormat(Qt::PlainText);
        laid.prepare(QTransform(), in.font);
        it = in.texts.insert(text, laid);
    }
    return it.value();
}

QSize ShapedTexts::size(const QString &text, const QFont &font)
{
    const QSizeF laid = laidOut(inFont(font), text).size();
    return {qCeil(laid.width()), qCeil(laid.height())};
}

void ShapedTexts::draw(QPainter &painter, const QRect &rect, Qt::Alignment alignment, const QString &text,
                       const QFont &font)
{
    InFont &in = inFont(font);
    const QStaticText &laid = laidOut(in, text);
    // The text's own size: a Thai text's line is as tall as the font that
    // draws its Thai letters, which may not be `font`'s first family.
    const QSizeF size = laid.size();
    const qreal width = size.width();
    qreal x = rect.left();
    if (alignment & Qt::AlignHCenter)
        x += (rect.width() - width) / 2;
    else if (alignment & Qt::AlignRight)
        x += rect.width() - width;
    qreal y = rect.top();
    if (alignment & Qt::AlignVCenter)
        y += (rect.height() - size.height()) / 2;
    else if (alignment & Qt::AlignBottom)
        y += rect.height() - size.height();
    painter.setFont(font);
    painter.drawStaticText(QPointF(qRound(x), qRound(y)), laid);
}

} // namespace dates
