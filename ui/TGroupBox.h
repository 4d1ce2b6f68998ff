#pragma once
// A group box drawn the classic way: an etched frame, a dark line with a light
// one inside it, whose top edge runs through the middle of the caption, and
// the caption set into that edge 8 pixels from the left. Its controls keep
// their places measured from the box's outer corner.

#include <QGroupBox>

class TGroupBox : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* e) override;
};
