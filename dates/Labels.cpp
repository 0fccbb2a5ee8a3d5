#include "Labels.h"

#include "ShapedTexts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextOption>

namespace dates {

QSize ShapedLabel::sizeHint() const
{
    const QSize shown = ShapedTexts::shared().size(text(), font());
    const QMargins around = contentsMargins();
    return {shown.width() + around.left() + around.right() + 2 * margin(),
            shown.height() + around.top() + around.bottom() + 2 * margin()};
}

QSize ShapedLabel::minimumSizeHint() const
{
    return sizeHint();
}

void ShapedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    ShapedTexts::shared().draw(painter, contentsRect().adjusted(margin(), margin(), -margin(), -margin()),
                               alignment(), text(), font());
}

WrappedLabel::WrappedLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

int WrappedLabel::extraWidth() const
{
    const QMargins around = contentsMargins();
    return around.left() + around.right() + 2 * margin();
}

int WrappedLabel::extraHeight() const
{
    const QMargins around = contentsMargins();
    return around.top() + around.bottom() + 2 * margin();
}

int WrappedLabel::emptyHeight() const
{
    return qCeil(QFontMetricsF(font()).height());
}

const WrappedLabel::Laid &WrappedLabel::laidOut(int width) const
{
    width = qMax(1, width);
    const QString shown = text();
    const QFont shownIn = font();
    for (const Laid &laid : m_laid) {
        if (laid.layout && laid.width == width && laid.text == shown && laid.font == shownIn)
            return laid;
    }
    Laid &laid = m_laid[m_older];
    m_older = 1 - m_older;
    laid.text = shown;
    laid.font = shownIn;
    laid.width = width;
    // A line break in the text breaks the line, as in a QLabel.
    QString lines = shown;
    lines.replace(u'\n', QChar::LineSeparator);
    laid.layout = std::make_unique<QTextLayout>(lines, shownIn);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    laid.layout->setTextOption(option);
    laid.layout->setCacheEnabled(true);
    // Lines spaced as a QLabel spaces them: the font's leading between
    // two lines.
    const qreal leading = QFontMetricsF(shownIn).leading();
    qreal y = 0;
    laid.layout->beginLayout();
    for (QTextLine line = laid.layout->createLine(); line.isValid(); line = laid.layout->createLine()) {
        line.setLineWidth(width);
        if (line.lineNumber() > 0)
            y = qCeil(y + leading); // each line on a whole pixel
        line.setPosition(QPointF(0, y));
        y += line.ascent() + line.descent(); // not rounded, as a QLabel adds them
    }
    laid.layout->endLayout();
    laid.height = qCeil(y);
    return laid;
}

int WrappedLabel::heightForWidth(int width) const
{
    if (text().isEmpty())
        return emptyHeight() + extraHeight();
    return laidOut(width - extraWidth()).height + extraHeight();
}

QSize WrappedLabel::sizeHint() const
{
    if (text().isEmpty())
        return {extraWidth(), emptyHeight() + extraHeight()};
    // At most eighty characters a line, as a word-wrapped QLabel prefers;
    // a shorter text as wide as it is.
    const QFontMetrics metrics = fontMetrics();
    const Laid &laid = laidOut(metrics.averageCharWidth() * 80);
    return {qCeil(laid.layout->boundingRect().width()) + extraWidth(), laid.height + extraHeight()};
}

QSize WrappedLabel::minimumSizeHint() const
{
    // Narrow: the label grows downwards instead (heightForWidth).
    const QFontMetrics metrics = fontMetrics();
    return {metrics.averageCharWidth() * 12 + extraWidth(), metrics.height() + extraHeight()};
}

void WrappedLabel::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    const QRect inside = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Laid &laid = laidOut(inside.width());
    // Vertically as the alignment says (a label is centred by default).
    qreal top = inside.top();
    if (alignment() & Qt::AlignVCenter)
        top += (inside.height() - laid.height) / 2.0;
    else if (alignment() & Qt::AlignBottom)
        top += inside.height() - laid.height;
    laid.layout->draw(&painter, QPointF(inside.left(), top));
}

} // namespace dates
