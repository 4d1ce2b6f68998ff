#include "ui/TUpDown.h"

#include <QToolButton>
#include <algorithm>

TUpDown::TUpDown(QWidget* parent)
    : QWidget(parent), vlevo_(new QToolButton(this)), vpravo_(new QToolButton(this))
{
    for (QToolButton* b : {vlevo_, vpravo_}) {
        // Held down, an arrow keeps stepping, as up-down arrows do.
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    vlevo_->setArrowType(Qt::LeftArrow);
    vpravo_->setArrowType(Qt::RightArrow);
    connect(vlevo_, &QToolButton::clicked, this, [this] { krok(false); });
    connect(vpravo_, &QToolButton::clicked, this, [this] { krok(true); });
}

void TUpDown::setMin(int m)
{
    min_ = m;
    max_ = std::max(max_, min_);
    position_ = std::clamp(position_, min_, max_);
}

void TUpDown::setMax(int m)
{
    max_ = m;
    min_ = std::min(min_, max_);
    position_ = std::clamp(position_, min_, max_);
}

void TUpDown::setPosition(int p)
{
    position_ = std::clamp(p, min_, max_);
}

void TUpDown::krok(bool dalsi)
{
    const int nova = position_ + (dalsi ? 1 : -1);
    if (nova < min_ || nova > max_)
        return;
    position_ = nova;
    emit clicked(dalsi);
}

// The two arrows share the component side by side, whatever its size; a layout
// would not let them shrink below their size hints.
void TUpDown::resizeEvent(QResizeEvent*)
{
    const int pul = width() / 2;
    vlevo_->setGeometry(0, 0, pul, height());
    vpravo_->setGeometry(pul, 0, width() - pul, height());
}
