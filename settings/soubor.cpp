#include "settings/soubor.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "settings/zamek.h"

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

std::string jmenoSouboru(const std::string& cesta)
{
    const size_t lomitko = cesta.rfind('/');
    return lomitko == std::string::npos ? cesta : cesta.substr(lomitko + 1);
}

// A temporary file's name: the file's own, ".tmp", the writing process's id,
// "-" and the attempt (0 .. 99).
constexpr int POKUSU = 100;
const std::string_view PRIPONA = ".tmp";

std::string docasne(const std::string& cesta, pid_t pid, int pokus)
{
    return cesta + std::string(PRIPONA) + std::to_string(pid) + "-" + std::to_string(pokus);
}

// A whole number of decimal digits as std::to_string writes it: no sign, no
// leading zero.
template <class T>
std::optional<T> cisla(std::string_view s)
{
    T n{};
    if (s.empty() || (s[0] == '0' && s.size() > 1) || s[0] < '0' || s[0] > '9')
        return std::nullopt;
    const auto [konec, chyba] = std::from_chars(s.data(), s.data() + s.size(), n);
    if (chyba != std::errc() || konec != s.data() + s.size())
        return std::nullopt;
    return n;
}

// The writing process of the temporary file `jmeno` of file `soubor` (both
// names without folders); nothing for any other name.
std::optional<pid_t> pidDocasneho(std::string_view jmeno, std::string_view soubor)
{
    if (jmeno.substr(0, soubor.size()) != soubor)
        return std::nullopt;
    jmeno.remove_prefix(soubor.size());
    if (jmeno.substr(0, PRIPONA.size()) != PRIPONA)
        return std::nullopt;
    jmeno.remove_prefix(PRIPONA.size());
    const size_t pomlcka = jmeno.find('-');
    if (pomlcka == std::string_view::npos)
        return std::nullopt;
    const std::optional<pid_t> pid = cisla<pid_t>(jmeno.substr(0, pomlcka));
    const std::optional<int> pokus = cisla<int>(jmeno.substr(pomlcka + 1));
    if (!pid || *pid <= 0 || !pokus || *pokus >= POKUSU)
        return std::nullopt;
    return pid;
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
    for (int pokus = 0; pokus < POKUSU && fd < 0; ++pokus) {
        docasny = docasne(cesta, ::getpid(), pokus);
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

bool prepis(const std::string& soubor,
            const std::function<std::optional<std::string>(const std::string& obsah)>& zmena)
{
    const std::optional<std::string> konec = konecOdkazu(soubor);
    if (!konec) return false;
    const Zamek zamek(*konec, CEKANI_NA_ZAMEK);
    if (!zamek.zamceno()) return false;
    const std::optional<std::string> obsah = prectiProZapis(*konec);
    if (!obsah) return false;
    const std::optional<std::string> novy = zmena(*obsah);
    // Nothing changed, nothing to write: a large file costs no rewrite.
    if (!novy || *novy == *obsah) return true;
    return nahrad(*konec, *novy);
}

void uklid(const std::string& soubor)
{
    const std::optional<std::string> konec = konecOdkazu(soubor);
    if (!konec) return;
    const Zamek zamek(*konec, std::chrono::milliseconds(0));
    if (!zamek.zamceno()) return;
    const std::string jmeno = jmenoSouboru(*konec);
    DIR* slozka = ::opendir(slozkaSouboru(*konec).c_str());
    if (!slozka) return;
    while (const dirent* e = ::readdir(slozka)) {
        const std::optional<pid_t> pid = pidDocasneho(e->d_name, jmeno);
        if (!pid) continue;
        // This copy writes nothing while it holds the lock: a file of its own
        // id is an earlier process's that had the same id.
        const bool bezi = *pid != ::getpid() && (::kill(*pid, 0) == 0 || errno != ESRCH);
        struct stat st {};
        if (bezi || ::fstatat(::dirfd(slozka), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            continue;
        ::unlinkat(::dirfd(slozka), e->d_name, 0);
    }
    ::closedir(slozka);
}

}  // namespace ini
