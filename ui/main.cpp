#include <QApplication>
#include <QIcon>

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Frndal"));
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/frndal.png")));

    // The main window first: its start-up runs before the others exist.
    Form1 = new TForm1;
    if (!Form1->spusteno())
        return 1;
    Form2 = new TForm2(Form1);
    Form3 = new TForm3(Form1);
    Form4 = new TForm4;
    Form5 = new TForm5;
    Form6 = new TForm6;
    Form1->show();
    return QApplication::exec();
}
