#include "Labels.h"

#include "ShapedTexts.h"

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

const QTextLayout &WrappedLabel::laidOut(int width) const
{
    width = qMax(1, width);
    const QString shown = text();
    const QFont shownIn = font();
    for (const Laid &laid : m_laid) {
        if (laid.layout && laid.width == width && laid.text == shown && laid.font == shownIn)
            return *laid.layout;
    }
    Laid &laid = m_laid[m_older];
    m_older = 1 - m_older;
    laid.text = shown;
    laid.font = shownIn;
    laid.width = width;
    laid.layout = std::make_unique<QTextLayout>(shown, shownIn);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    laid.layout->setTextOption(option);
    laid.layout->setCacheEnabled(true);
    qreal y = 0;
    laid.layout->beginLayout();
    for (QTextLine line = laid.layout->createLine(); line.isValid(); line = laid.layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    laid.layout->endLayout();
    return *laid.layout;
}

int WrappedLabel::heightForWidth(int width) const
{
    if (text().isEmpty())
        return extraHeight();
    return qCeil(laidOut(width - extraWidth()).boundingRect().height()) + extraHeight();
}

QSize WrappedLabel::sizeHint() const
{
    if (text().isEmpty())
        return {extraWidth(), extraHeight()};
    // At most eighty characters a line, as a word-wrapped QLabel prefers;
    // a shorter text as wide as it is.
    const QFontMetrics metrics = fontMetrics();
    const QRectF laid = laidOut(metrics.averageCharWidth() * 80).boundingRect();
    return {qCeil(laid.width()) + extraWidth(), qCeil(laid.height()) + extraHeight()};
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
    const QTextLayout &laid = laidOut(inside.width());
    // Vertically as the alignment says (a label is centred by default).
    qreal top = inside.top();
    const qreal height = laid.boundingRect().height();
    if (alignment() & Qt::AlignVCenter)
        top += (inside.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += inside.height() - height;
    laid.draw(&painter, QPointF(inside.left(), top));
}

} // namespace dates
