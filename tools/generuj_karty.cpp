// Writes the game's default card pictures into a program folder:
//   frndal_karty SLOZKA
//     SLOZKA/Averzy/<set>/<card code>.bmp and F.bmp for every face set,
//     SLOZKA/Reverzy/<back>.bmp for every back;
// or the emblem and the program icon kept with the sources:
//   frndal_karty --znak ZNAK.jpg --ikona IKONA.png
// or the icons of the desktop's icon theme:
//   frndal_karty --ikony SLOZKA
//     SLOZKA/<size>x<size>/apps/frndal.png and SLOZKA/scalable/apps/frndal.svg

#include "ikony.h"
#include "licove.h"
#include "rubove.h"
#include "znak.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>

#include <cstdio>

namespace {

bool uloz(const QImage& obraz, const QString& soubor, const char* format, int kvalita = -1)
{
    if (!obraz.isNull() && obraz.save(soubor, format, kvalita))
        return true;
    std::fprintf(stderr, "frndal_karty: cannot write %s\n", qPrintable(QDir::toNativeSeparators(soubor)));
    return false;
}

bool vytvorSlozku(const QString& slozka)
{
    if (QDir().mkpath(slozka))
        return true;
    std::fprintf(stderr, "frndal_karty: cannot create %s\n", qPrintable(QDir::toNativeSeparators(slozka)));
    return false;
}

bool generujKarty(const QString& program)
{
    const QDir koren(program);
    for (const QString& sada : karty::jmenaSad()) {
        const QString slozka = koren.filePath(QStringLiteral("Averzy/") + sada);
        if (!vytvorSlozku(slozka))
            return false;
        QStringList kody = karty::kodyKaret();
        kody << QStringLiteral("F");
        for (const QString& kod : kody)
            if (!uloz(karty::licovaStrana(sada, kod), slozka + QLatin1Char('/') + kod + ".bmp", "BMP"))
                return false;
    }
    const QString reverzy = koren.filePath(QStringLiteral("Reverzy"));
    if (!vytvorSlozku(reverzy))
        return false;
    for (const QString& jmeno : karty::jmenaRubu())
        if (!uloz(karty::rub(jmeno), reverzy + QLatin1Char('/') + jmeno + ".bmp", "BMP"))
            return false;
    return true;
}

bool generujIkony(const QString& cil)
{
    const QDir koren(cil);
    for (int velikost : karty::velikostiIkon()) {
        const QString slozka = koren.filePath(QStringLiteral("%1x%1/apps").arg(velikost));
        if (!vytvorSlozku(slozka) ||
            !uloz(karty::ikona(velikost), slozka + QStringLiteral("/frndal.png"), "PNG"))
            return false;
    }
    const QString slozka = koren.filePath(QStringLiteral("scalable/apps"));
    if (!vytvorSlozku(slozka))
        return false;
    QFile svg(slozka + QStringLiteral("/frndal.svg"));
    if (svg.open(QIODevice::WriteOnly) && svg.write(karty::ikonaSvg()) >= 0 && svg.flush())
        return true;
    std::fprintf(stderr, "frndal_karty: cannot write %s\n", qPrintable(QDir::toNativeSeparators(svg.fileName())));
    return false;
}

void navod()
{
    std::fprintf(stderr,
                 "usage: frndal_karty PROGRAM_FOLDER\n"
                 "       frndal_karty [--znak EMBLEM.jpg] [--ikona ICON.png] [--ikony ICON_FOLDER]\n");
}

}  // namespace

int main(int argc, char** argv)
{
    // Only for the image-format plugins (JPEG); nothing here needs a display
    // or a font, as all lettering is drawn as our own strokes.
    QCoreApplication app(argc, argv);
    const QStringList argumenty = app.arguments().mid(1);

    if (argumenty.size() == 1 && !argumenty[0].startsWith(QLatin1String("--")))
        return generujKarty(argumenty[0]) ? 0 : 1;

    if (argumenty.isEmpty() || argumenty.size() % 2 != 0) {
        navod();
        return 2;
    }
    for (int i = 0; i < argumenty.size(); i += 2) {
        const QString& volba = argumenty[i];
        const QString& soubor = argumenty[i + 1];
        if (volba == QLatin1String("--znak")) {
            if (!uloz(karty::znak(), soubor, "JPG", 95))
                return 1;
        } else if (volba == QLatin1String("--ikona")) {
            if (!uloz(karty::ikona(64), soubor, "PNG"))
                return 1;
        } else if (volba == QLatin1String("--ikony")) {
            if (!generujIkony(soubor))
                return 1;
        } else {
            navod();
            return 2;
        }
    }
    return 0;
}
