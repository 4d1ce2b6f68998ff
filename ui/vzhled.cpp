/*
 * Gives the windows their shared font, palette, designed sizes and screen placement. Each helper
 * acts only on the widget passed to it at the moment of the call, so a table window should be
 * styled after its labels exist.
 */
#include "ui/vzhled.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace okna {

QFont pismo()
{
    QFont pismo;
    pismo.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    pismo.setPixelSize(11);
    return pismo;
}

QSize klient(const QSize& vnejsi)
{
    // An outer 640 x 480, for example, leaves a client area of 632 x 453; vnejsi adds the same
    // amounts back.
    return vnejsi - QSize(8, 27);
}

QSize vnejsi(const QSize& klient)
{
    return klient + QSize(8, 27);
}

void nastavOkno(QWidget* okno)
{
    okno->setFont(pismo());
    QPalette p = okno->palette();
    // The background that autoFill paints then matches the button face colour.
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    okno->setPalette(p);
    okno->setAutoFillBackground(true);
}

void vzhledStolu(QWidget* okno)
{
    okno->setFont(pismo());
    QPalette barvy = okno->palette();
    barvy.setColor(QPalette::Window, QColor(0, 128, 0));
    barvy.setColor(QPalette::WindowText, Qt::black);
    okno->setPalette(barvy);
    okno->setAutoFillBackground(true);
    // Labels only ever widen to their caption's hint and keep their height; labels added later are
    // not grown.
    for (QLabel* popisek : okno->findChildren<QLabel*>())
        popisek->resize(std::max(popisek->width(), popisek->sizeHint().width()), popisek->height());
}

void rozbalovaci(QComboBox* seznam)
{
    // Only this style-sheet property makes such styles honour maxVisibleItems.
    seznam->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
    seznam->setMaxVisibleItems(8);
    // The list may have been made before the style sheet, when the style
    // still took the scroll bar away.
    seznam->view()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void doprostred(QWidget* okno)
{
    // A window not yet shown may have no screen, hence the primary one; with no screen at all, the
    // window stays put.
    QScreen* obrazovka = okno->screen() ? okno->screen() : QGuiApplication::primaryScreen();
    if (!obrazovka)
        return;
    QRect r(QPoint(), vnejsi(okno->size()));
    r.moveCenter(obrazovka->availableGeometry().center());
    okno->move(r.topLeft());
}

}  // namespace okna
