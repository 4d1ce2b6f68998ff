#include "ui/graf.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

#include "settings/nastaveni.h"
#include "ui/vzhled.h"

namespace graf {

void kresli(QImage& obraz, const std::deque<game::Partie>& hry, int hodit)
{
    obraz.fill(POZADI);
    QPainter p(&obraz);
    QFont pismo = okna::pismo();
    p.setFont(pismo);
    const int popisek = p.fontMetrics().horizontalAdvance(QStringLiteral("5000 ms")) + 6;
    const QRect pole(popisek, 6, obraz.width() - popisek - 6, obraz.height() - 12);
    // The key takes one line along the top of the frame; the scale starts
    // below it, so that neither a point nor the delay's line runs through it.
    const int klic = p.fontMetrics().height() + 2;
    const QRect data(pole.left(), pole.top() + klic, pole.width(), pole.height() - klic);

    // The scale reaches past both the slowest game and the delay, in whole
    // quarter-seconds, so that neither sits on the frame; counted in 64 bits,
    // as a hand-edited file may hold any figure. A delay beyond the settings
    // dialog's, which only such a file gives, would squeeze every game onto
    // the bottom line: it counts as the dialog's longest and its line runs
    // along the top of the scale, its figure in the key.
    qint64 nejvic = std::clamp(hodit, 0, nastaveni::HODIT.nejvice);
    for (const game::Partie& h : hry)
        nejvic = std::max<qint64>(nejvic, h.median);
    const qint64 rozsah = (nejvic + nejvic / 10) / 250 * 250 + 250;
    auto y = [&](qint64 ms) { return data.bottom() - static_cast<int>(std::clamp<qint64>(ms, 0, rozsah) * data.height() / rozsah); };

    p.setPen(Qt::black);
    p.drawRect(pole);
    p.setPen(Qt::white);
    p.drawText(QRect(0, data.top() - 6, popisek - 4, 13), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("%1 ms").arg(rozsah));
    p.drawText(QRect(0, pole.bottom() - 7, popisek - 4, 13), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));

    p.setPen(QPen(CARA, 1));
    p.drawLine(pole.left() + 1, y(hodit), pole.right() - 1, y(hodit));

    // The key.
    const QString bod = QCoreApplication::translate("graf", "● medián hry");
    const int radek = pole.top() + 1 + p.fontMetrics().ascent();
    p.setPen(BOD);
    p.drawText(pole.left() + 6, radek, bod);
    p.setPen(CARA);
    p.drawText(pole.left() + 6 + p.fontMetrics().horizontalAdvance(bod) + 12, radek,
               QCoreApplication::translate("graf", "— počítač %1 ms").arg(hodit));

    // Places for all the games kept, so that a new game steps in from the right.
    const int mist = static_cast<int>(game::Souhrn::POSLEDNICH);
    const int prvni = mist - static_cast<int>(hry.size());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(BOD);
    for (std::size_t i = 0; i < hry.size(); ++i) {
        if (hry[i].median < 0)
            continue;
        const int x = pole.left() + (2 * (prvni + static_cast<int>(i)) + 1) * pole.width() / (2 * mist);
        p.drawEllipse(QPoint(x, y(hry[i].median)), 2, 2);
    }
}

}  // namespace graf
