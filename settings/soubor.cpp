#include "settings/soubor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ini {

namespace {

class Popisovac {
public:
    explicit Popisovac(int fd) : fd_(fd) {}
    ~Popisovac() { if (fd_ >= 0) ::close(fd_); }
    Popisovac(const Popisovac&) = delete;
    Popisovac& operator=(const Popisovac&) = delete;
    int fd() const { return fd_; }
    // close() reports late write errors (on NFS, for example), so it is checked.
    bool zavri() { int fd = fd_; fd_ = -1; return ::close(fd) == 0; }

private:
    int fd_;
};

// Reads a regular file whole; `neexistuje` tells a missing file apart.
std::optional<std::string> nacti(const std::string& cesta, bool& neexistuje)
{
    neexistuje = false;
    // O_NONBLOCK: opening a pipe put in the file's place must not wait for a writer.
    Popisovac f(::open(cesta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (f.fd() < 0) {
        neexistuje = errno == ENOENT;
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(f.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    std::string obsah;
    obsah.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(f.fd(), buf, sizeof buf);
        if (n == 0) return obsah;
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        obsah.append(buf, static_cast<size_t>(n));
    }
}

bool zapisVse(int fd, std::string_view data)
{
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

std::string slozkaSouboru(const std::string& cesta)
{
    size_t lomitko = cesta.rfind('/');
    if (lomitko == std::string::npos) return ".";
    if (lomitko == 0) return "/";
    return cesta.substr(0, lomitko);
}

// The file a rewrite really replaces: `cesta` itself, or, when it is a symbolic
// link, the end of its chain of links, each relative link read from the folder
// it lies in. Replacing the link itself would turn it into a plain file and
// leave the file it led to stale. A link to nothing gives the missing file it
// names, which the rewrite then creates like any missing settings file.
// Nothing for a loop, or a chain longer than the system itself follows.
std::optional<std::string> konecOdkazu(std::string cesta)
{
    for (int odkazu = 0; odkazu <= 40; ++odkazu) {
        struct stat st {};
        if (::lstat(cesta.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return cesta;
        char buf[4096];
        ssize_t n = ::readlink(cesta.c_str(), buf, sizeof buf);
        if (n <= 0 || static_cast<size_t>(n) >= sizeof buf) return std::nullopt;
        std::string cil(buf, static_cast<size_t>(n));
        if (cil[0] == '/') {
            cesta = cil;
        } else {
            const std::string slozka = slozkaSouboru(cesta);
            cesta = (slozka == "/" ? slozka : slozka + "/") + cil;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> precti(const std::string& cesta)
{
    bool neexistuje;
    return nacti(cesta, neexistuje);
}

std::optional<std::string> prectiProZapis(const std::string& cesta)
{
    struct stat st {};
    if (::stat(cesta.c_str(), &st) != 0) {
        if (errno == ENOENT) return std::string();
        return std::nullopt;
    }
    if (!S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR) || ::access(cesta.c_str(), W_OK) != 0)
        return std::nullopt;
    bool neexistuje;
    std::optional<std::string> obsah = nacti(cesta, neexistuje);
    if (!obsah && neexistuje) return std::string();  // removed in the meantime
    return obsah;
}

bool nahrad(const std::string& soubor, std::string_view obsah)
{
    const std::optional<std::string> konec = konecOdkazu(soubor);
    if (!konec) return false;
    const std::string& cesta = *konec;

    struct stat st {};
    bool existuje = ::stat(cesta.c_str(), &st) == 0;
    if (!existuje && errno != ENOENT) return false;
    if (existuje && !S_ISREG(st.st_mode)) return false;

    // A fresh name beside the file; O_EXCL keeps a leftover of an earlier crash
    // from being reused. A new file gets 0666 less the umask, like any other.
    std::string docasny;
    int fd = -1;
    for (int pokus = 0; pokus < 100 && fd < 0; ++pokus) {
        docasny = cesta + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(pokus);
        fd = ::open(docasny.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;

    Popisovac f(fd);
    bool ok = (!existuje || ::fchmod(f.fd(), st.st_mode & 07777) == 0) && zapisVse(f.fd(), obsah) &&
              ::fsync(f.fd()) == 0;
    ok = f.zavri() && ok;
    if (!ok || ::rename(docasny.c_str(), cesta.c_str()) != 0) {
        ::unlink(docasny.c_str());
        return false;
    }

    // The rename itself reaches the disk with the folder; the file is already
    // whole either way, so a folder that cannot be synced is no failure.
    Popisovac slozka(::open(slozkaSouboru(cesta).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (slozka.fd() >= 0) ::fsync(slozka.fd());
    return true;
}

}  // namespace ini
