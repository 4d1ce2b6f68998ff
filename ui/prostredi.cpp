#include "ui/prostredi.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QList>
#include <QTranslator>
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

QTranslator* cestina(QCoreApplication& app)
{
    auto* preklad = new QTranslator(&app);
    if (!preklad->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete preklad;
        return nullptr;
    }
    QCoreApplication::installTranslator(preklad);
    return preklad;
}

}  // namespace prostredi
