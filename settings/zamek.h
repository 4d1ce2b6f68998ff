#pragma once
// One read–change–write of the settings file at a time, across every copy of
// the game: without it, two copies that each read the file, change their own
// keys and write it back lose each other's keys.

#include <chrono>
#include <string>

namespace ini {

// How long a write waits for another copy's write to end before it fails:
// far longer than any real write takes, short enough not to hang the window.
inline constexpr std::chrono::milliseconds CEKANI_NA_ZAMEK{5000};

// An exclusive lock on the settings file `cesta` (the file a write really
// replaces, at the end of its links), held from construction to destruction.
// It is flock(2) on "<cesta>.lock" beside that file: the kernel gives it back
// when its holder dies, so a copy killed in the middle of a write never
// blocks another. The lock file goes when the lock is given back; a copy that
// had to wait checks that the file it locked still bears the name, so a lock
// file removed under it is never taken for the lock.
class Zamek {
public:
    // Waits at most `cekani` while another copy holds the lock; zamceno()
    // tells whether it was had. It is not when the lock file cannot be made
    // or opened (a folder that cannot be written, where no write could
    // succeed anyway) or is no regular file. On a file system that keeps no
    // locks at all it counts as had, and writes go on as they always did.
    Zamek(const std::string& cesta, std::chrono::milliseconds cekani);
    ~Zamek();
    Zamek(const Zamek&) = delete;
    Zamek& operator=(const Zamek&) = delete;

    bool zamceno() const { return fd_ >= 0; }

private:
    std::string soubor_;
    int fd_ = -1;
};

}  // namespace ini
