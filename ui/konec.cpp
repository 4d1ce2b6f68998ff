#include "ui/konec.h"

#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace konec {

namespace {

int trubka[2] = {-1, -1};

// Only what is safe in a signal handler: one write, errno kept. A full pipe
// already holds a byte that closes the window.
void priSignalu(int)
{
    const int chyba = errno;
    const char c = 1;
    (void)!::write(trubka[1], &c, 1);
    errno = chyba;
}

}  // namespace

void zavriPriSignalu(QWidget* okno)
{
    if (trubka[0] < 0 && ::pipe2(trubka, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* hlidac = new QSocketNotifier(trubka[0], QSocketNotifier::Read, okno);
    QObject::connect(hlidac, &QSocketNotifier::activated, okno, [okno] {
        char buf[64];
        while (::read(trubka[0], buf, sizeof buf) > 0) {
        }
        okno->close();
    });
    for (const int signal : {SIGTERM, SIGHUP}) {
        struct sigaction pred {};
        if (::sigaction(signal, nullptr, &pred) != 0 || pred.sa_handler == SIG_IGN)
            continue;
        struct sigaction sa {};
        sa.sa_handler = priSignalu;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART | SA_RESETHAND;
        ::sigaction(signal, &sa, nullptr);
    }
}

}  // namespace konec
