// SIGTERM and SIGHUP close the main window from the event loop, as its close
// button would, and a signal the program was started to ignore stays ignored.

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWidget>
#include <csignal>
#include <cstring>
#include <thread>

#include "ui/konec.h"

namespace {

class Okno : public QWidget {
public:
    int zavreno = 0;

protected:
    void closeEvent(QCloseEvent* e) override
    {
        ++zavreno;
        QWidget::closeEvent(e);
    }
};

// Lets events run until the window closed, at most two seconds.
void cekej(const Okno& okno)
{
    QElapsedTimer hodiny;
    hodiny.start();
    for (int i = 0; i < 2000 && okno.zavreno == 0 && hodiny.elapsed() < 2000; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

TEST(Konec, TheEndOfASessionClosesTheWindow)
{
    struct Pripad { int signal; bool ignorovan; int zavreno; };
    const Pripad pripady[] = {
        {SIGTERM, false, 1},
        {SIGHUP, false, 1},
        {SIGHUP, true, 0},   // started by nohup
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(::strsignal(p.signal) + std::string(p.ignorovan ? ", ignored" : ""));
        struct sigaction puvodni {};
        ::sigaction(p.signal, nullptr, &puvodni);
        std::signal(p.signal, p.ignorovan ? SIG_IGN : SIG_DFL);
        {
            Okno okno;
            okno.show();
            konec::zavriPriSignalu(&okno);
            ::raise(p.signal);
            cekej(okno);
            EXPECT_EQ(okno.zavreno, p.zavreno);
            // The handler served once: the next signal would end the program.
            struct sigaction ted {};
            ::sigaction(p.signal, nullptr, &ted);
            EXPECT_EQ(ted.sa_handler, p.ignorovan ? SIG_IGN : SIG_DFL);
        }
        ::sigaction(p.signal, &puvodni, nullptr);
    }
}

}  // namespace
