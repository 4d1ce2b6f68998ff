#include "settings/zamek.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace ini {

namespace {

// The lock file as this copy may open it: for writing where it may, else for
// reading, which flock takes as well (a lock file another user made).
int otevri(const std::string& soubor)
{
    const int priznaky = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(soubor.c_str(), O_RDWR | priznaky, 0666);
    if (fd < 0 && errno == EACCES)
        fd = ::open(soubor.c_str(), O_RDONLY | priznaky, 0666);
    return fd;
}

}  // namespace

Zamek::Zamek(const std::string& cesta, std::chrono::milliseconds cekani) : soubor_(cesta + ".lock")
{
    using namespace std::chrono;
    const auto konec = steady_clock::now() + cekani;
    milliseconds pauza{1};
    // Each round either takes the lock, finds the lock file replaced (a
    // holder gave it back and removed it), or waits; the time bounds the rounds.
    for (;;) {
        const int fd = otevri(soubor_);
        if (fd < 0)
            return;
        struct stat otevreny {};
        if (::fstat(fd, &otevreny) != 0 || !S_ISREG(otevreny.st_mode)) {
            ::close(fd);
            return;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            struct stat pojmenovany {};
            if (::stat(soubor_.c_str(), &pojmenovany) == 0 && pojmenovany.st_dev == otevreny.st_dev
                && pojmenovany.st_ino == otevreny.st_ino) {
                fd_ = fd;
                return;
            }
            ::close(fd);
        } else {
            const int chyba = errno;
            if (chyba == ENOLCK || chyba == EOPNOTSUPP || chyba == ENOSYS || chyba == EINVAL) {
                // A file system that keeps no locks (NFS without its lock
                // service): writes go on as they did before there was a lock.
                fd_ = fd;
                return;
            }
            ::close(fd);
            if (chyba != EWOULDBLOCK && chyba != EINTR)
                return;
            const auto ted = steady_clock::now();
            if (ted >= konec)
                return;
            std::this_thread::sleep_for(std::min<steady_clock::duration>(pauza, konec - ted));
            pauza = std::min(pauza * 2, milliseconds{50});
        }
        if (steady_clock::now() > konec)
            return;
    }
}

Zamek::~Zamek()
{
    if (fd_ < 0)
        return;
    // Removed while still held: a copy waiting on this file then finds it
    // gone and makes a new one.
    ::unlink(soubor_.c_str());
    ::close(fd_);
}

}  // namespace ini
