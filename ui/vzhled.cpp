#include "ui/vzhled.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <algorithm>

QFont pismoOken()
{
    QFont pismo;
    pismo.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    pismo.setPixelSize(11);
    return pismo;
}

void vzhledStolu(QWidget* okno)
{
    okno->setFont(pismoOken());
    QPalette barvy = okno->palette();
    barvy.setColor(QPalette::Window, QColor(0, 128, 0));
    barvy.setColor(QPalette::WindowText, Qt::black);
    okno->setPalette(barvy);
    okno->setAutoFillBackground(true);
    for (QLabel* popisek : okno->findChildren<QLabel*>())
        popisek->resize(std::max(popisek->width(), popisek->sizeHint().width()), popisek->height());
}
