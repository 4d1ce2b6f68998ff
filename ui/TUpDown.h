#pragma once
// A pair of arrow buttons, left and right, stepping a position within a range.
// It reports a click only when its own position really changed, so a click at
// either end of the range does nothing; the position never wraps around.

#include <QWidget>

class QToolButton;

class TUpDown : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int min READ min WRITE setMin)
    Q_PROPERTY(int max READ max WRITE setMax)
    Q_PROPERTY(int position READ position WRITE setPosition)
public:
    explicit TUpDown(QWidget* parent = nullptr);

    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    void setMin(int m);
    void setMax(int m);
    // Brought into the range; reports nothing.
    void setPosition(int p);

    // The right arrow (dalsi) or the left one.
    QToolButton* tlacitko(bool dalsi) const { return dalsi ? vpravo_ : vlevo_; }

signals:
    // An arrow moved the position: the right one (dalsi) up, the left one down.
    void clicked(bool dalsi);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void krok(bool dalsi);

    QToolButton* vlevo_;
    QToolButton* vpravo_;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};
