#include "ui/prostredi.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>
// Qt sets the scale before the screens are known, and has no public way to
// change it once they are: its own change of the global factor is private.
#include <QtGui/private/qhighdpiscaling_p.h>
#include <algorithm>
#include <cmath>

namespace prostredi {

namespace {

QByteArray cely(const QByteArray& cislo)
{
    bool ok = false;
    const double f = cislo.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(f) || f <= 0)
        return cislo;
    return QByteArray::number(std::max(1LL, std::llround(std::min(f, 1e6))));
}

void zaokrouhliPromennou(const char* jmeno)
{
    if (qEnvironmentVariableIsSet(jmeno))
        qputenv(jmeno, zaokrouhli(qgetenv(jmeno)));
}

}  // namespace

QByteArray zaokrouhli(const QByteArray& hodnota)
{
    QList<QByteArray> casti = hodnota.split(';');
    for (QByteArray& cast : casti) {
        const qsizetype rovnitko = cast.lastIndexOf('=');
        cast = cast.left(rovnitko + 1) + cely(cast.mid(rovnitko + 1));
    }
    return casti.join(';');
}

void celeMeritko()
{
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    zaokrouhliPromennou("QT_SCALE_FACTOR");
    zaokrouhliPromennou("QT_SCREEN_SCALE_FACTORS");
}

int meritko(int nejvyssi, const QSize& okno, const QSize& plocha)
{
    for (int k = nejvyssi; k > 1; --k)
        if (static_cast<qint64>(k) * okno.width() <= plocha.width() && static_cast<qint64>(k) * okno.height() <= plocha.height())
            return k;
    return 1;
}

void vejdiSe(const QSize& okno)
{
    const QScreen* obrazovka = QGuiApplication::primaryScreen();
    if (!obrazovka)
        return;
    // Qt's factor between its own pixels and the platform's: on Wayland the
    // compositor's scale comes on top and is not the program's to change.
    const qreal faktor = QHighDpiScaling::factor(obrazovka);
    const int nejvyssi = std::max(1, qRound(faktor));
    const int k = meritko(nejvyssi, okno, obrazovka->availableGeometry().size() * faktor);
    if (k == nejvyssi)
        return;
    // The global factor is the one Qt lets be changed; what the screen adds
    // of its own (the desktop's scale, a per-screen factor) is measured
    // without it and divided out.
    QHighDpiScaling::setGlobalFactor(1);
    QHighDpiScaling::setGlobalFactor(k / QHighDpiScaling::factor(obrazovka));
}

}  // namespace prostredi
