#include "ui/TGroupBox.h"

#include <QPainter>

namespace {

const QColor STIN(128, 128, 128);
const QColor SVETLO(255, 255, 255);

}  // namespace

void TGroupBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QFontMetrics m(font());
    const int vyska = m.height();
    const int horni = vyska / 2 - 1;
    const int w = width() - 2;
    const int h = height() - horni - 2;
    p.setPen(SVETLO);
    p.drawRect(1, horni + 1, w, h);
    p.setPen(STIN);
    p.drawRect(0, horni, w, h);

    if (title().isEmpty())
        return;
    // The caption blots the line out behind it, with two pixels of room at each side.
    const QRect text(8, 0, m.horizontalAdvance(title()), vyska);
    p.fillRect(text.adjusted(-2, 0, 2, 0), palette().color(backgroundRole()));
    p.setPen(palette().color(foregroundRole()));
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, title());
}
