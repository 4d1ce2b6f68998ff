#pragma once
// An image component with its own picture: shows it unscaled at the top-left
// corner (a larger picture is cut off at the component's edges) and reports
// clicks. Drawing code works on `obraz` and then calls update().

#include <QImage>
#include <QWidget>

class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent = nullptr);

    QImage obraz;

    // Replaces the picture and repaints.
    void nastav(const QImage& novy);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool stisknuto_ = false;
};
