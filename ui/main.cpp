#include <QApplication>
#include <QIcon>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/jazyk.h"
#include "ui/konec.h"
#include "ui/prostredi.h"
#include "ui/radka.h"
#include "net/zprava.h"

int main(int argc, char** argv)
{
    // Czech for a Czech or Slovak locale, English for any other.
    const jazyk::Jazyk j = jazyk::systemovy();
    // --help, --version and a wrong command line answer on the terminal,
    // before anything needs a display.
    const radka::Preklad preklad = jazyk::prekladac(j, "radka");
    const radka::Volby volby = radka::rozeber({argv + 1, argv + argc}, preklad);
    if (const int kod = radka::odpovez(volby, preklad); kod >= 0)
        return kod;
    prostredi::celeMeritko();
    QApplication app(argc, argv);
    // The main window's outer size at factor 1, frame included.
    prostredi::vejdiSe(QSize(417, 436));
    jazyk::pouzij(app, j);
    QApplication::setApplicationName(QStringLiteral("Frndal"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/frndal.png")));
    // Wayland desktops match the window to its menu entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.frndal"));

    // The main window first: its start-up runs before the others exist.
    Form1 = new TForm1;
    if (!Form1->spusteno())
        return 1;
    // What writes killed in the middle left beside the settings file.
    Form1->ini->uklid();
    Form2 = new TForm2(Form1);
    Form3 = new TForm3(Form1);
    Form4 = new TForm4;
    Form5 = new TForm5;
    Form6 = new TForm6;
    Form7 = new TForm7;
    Form1->show();
    // Racing a friend straight from a shortcut: the window shows how the
    // finding goes (the code and the addresses to tell, or why it failed).
    if (volby.co == radka::Co::Hostit || volby.co == radka::Co::Pripojit) {
        Form7->show();
        const QString kod = QString::fromStdString(volby.kod.empty() ? net::novyKod() : volby.kod);
        if (volby.co == radka::Co::Hostit)
            Form7->hostuj(volby.port, kod);
        else
            Form7->pripoj(QString::fromStdString(volby.adresa), volby.port, kod);
    }
    // A logout or a shutdown stores the game under way as closing the window does.
    konec::zavriPriSignalu(Form1);
    return QApplication::exec();
}
