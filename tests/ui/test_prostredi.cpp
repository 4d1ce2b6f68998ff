// The desktop around the game: the scale rounded to a whole number, and Qt's
// own texts in Czech.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>
#include <memory>

#include "ui/prostredi.h"

namespace {

TEST(Prostredi, ScaleFactorsBecomeWholeNumbers)
{
    struct Pripad {
        QByteArray hodnota, vysledek;
    };
    const Pripad pripady[] = {
        {"1.25", "1"}, {"1.5", "2"}, {"1.75", "2"}, {"2", "2"}, {"2.5", "3"}, {"0.5", "1"}, {"0.3", "1"},
        {"eDP-1=1.25;HDMI-1=1.5", "eDP-1=1;HDMI-1=2"},
        {"1.5;1.25", "2;1"},
        // Nothing a number: left for Qt, which ignores it.
        {"", ""}, {"abc", "abc"}, {"eDP-1=x", "eDP-1=x"}, {"-2", "-2"}, {"nan", "nan"},
    };
    for (const Pripad& c : pripady)
        EXPECT_EQ(prostredi::zaokrouhli(c.hodnota), c.vysledek) << c.hodnota.constData();
}

TEST(Prostredi, QtsOwnTextsSpeakCzech)
{
    const QString soubor = QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_cs.qm");
    if (!QFileInfo::exists(soubor))
        GTEST_SKIP() << soubor.toStdString() << " is missing (package qt6-translations-l10n)";
    QTranslator* preklad = prostredi::cestina(*qApp);
    ASSERT_NE(preklad, nullptr);

    QLineEdit pole;
    std::unique_ptr<QMenu> nabidka(pole.createStandardContextMenu());
    QStringList texty;
    for (const QAction* a : nabidka->actions())
        texty << a->text().section(u'\t', 0, 0);   // without the shortcut
    // The number fields' arrows in the context menu come from the same file.
    const QString nahoru = QCoreApplication::translate("QAbstractSpinBox", "&Step up");

    QCoreApplication::removeTranslator(preklad);
    delete preklad;
    EXPECT_TRUE(texty.contains(QStringLiteral("&Kopírovat"))) << texty.join(u'|').toStdString();
    EXPECT_FALSE(texty.contains(QStringLiteral("&Copy")));
    EXPECT_NE(nahoru, QStringLiteral("&Step up"));
}

}  // namespace
