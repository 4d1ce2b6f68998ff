// The desktop around the game: the scale rounded to a whole number.

#include <gtest/gtest.h>

#include <QApplication>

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

// The largest whole factor whose window fits the screen's available area.
TEST(Prostredi, TheScaleIsTheLargestWholeFactorWhoseWindowFits)
{
    const QSize okno(417, 436);   // the main window at factor 1
    struct Pripad {
        int nejvyssi;
        QSize plocha;
        int meritko;
    };
    const Pripad pripady[] = {
        {2, {1366, 768}, 1},    // a laptop at 1.5: the window would be 872 high
        {2, {1366, 728}, 1},    // the same less a panel
        {2, {1920, 1040}, 2},
        {2, {834, 872}, 2},     // just fits
        {2, {833, 872}, 1},
        {2, {834, 871}, 1},
        {3, {1920, 1080}, 2},
        {3, {2560, 1400}, 3},
        {4, {3840, 2160}, 4},
        {1, {3840, 2160}, 1},   // never above the desktop's own
        {3, {200, 200}, 1},     // nothing fits: 1 all the same
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(prostredi::meritko(p.nejvyssi, okno, p.plocha), p.meritko)
            << p.nejvyssi << " on " << p.plocha.width() << " x " << p.plocha.height();
}

}  // namespace
