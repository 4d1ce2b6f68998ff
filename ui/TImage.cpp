#include "ui/TImage.h"

#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget* parent) : QWidget(parent)
{
    // The picture covers the whole component; nothing behind it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void TImage::nastav(const QImage& novy)
{
    obraz = novy;
    update();
}

void TImage::paintEvent(QPaintEvent*)
{
    if (obraz.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, obraz);
}

// A click is a press and a release of the left button over the component.
void TImage::mousePressEvent(QMouseEvent* e)
{
    stisknuto_ = e->button() == Qt::LeftButton;
}

void TImage::mouseReleaseEvent(QMouseEvent* e)
{
    const bool klik = stisknuto_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    stisknuto_ = false;
    if (klik)
        emit clicked();
}
