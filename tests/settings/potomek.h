#pragma once
// Another copy of the game for a test: a child process of the test.

#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "settings/zamek.h"

// A child process running `prace` (its exit status 0 when it returns true),
// started when the parent calls pust(), waited for at most a minute.
class Potomek {
public:
    explicit Potomek(const std::function<bool()>& prace)
    {
        int start[2];
        if (::pipe(start) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(start[1]);
            char c;
            if (::read(start[0], &c, 1) != 1)
                ::_exit(3);
            bool ok = false;
            try {
                ok = prace();
            } catch (...) {
            }
            ::_exit(ok ? 0 : 1);
        }
        ::close(start[0]);
        start_ = start[1];
    }
    ~Potomek()
    {
        if (start_ >= 0) ::close(start_);
        if (pid_ > 0 && status_ < 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    void pust() { (void)!::write(start_, "x", 1); }
    pid_t pid() const { return pid_; }
    // The exit status, or -1 when the child still runs after a minute.
    int cekej()
    {
        for (int i = 0; i < 6000 && status_ < 0; ++i) {
            int st = 0;
            if (::waitpid(pid_, &st, WNOHANG) == pid_)
                status_ = WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return status_;
    }

private:
    pid_t pid_ = -1;
    int start_ = -1;
    int status_ = -1;
};

// Another copy writing the settings file `cesta`: it takes the file's lock,
// holds it for `doba`, then runs `potom` while it still holds it. Returns
// once the lock is held; nothing when it could not be had.
inline std::unique_ptr<Potomek> drziZamek(const std::string& cesta, std::chrono::milliseconds doba,
                                          const std::function<bool()>& potom = [] { return true; })
{
    int zamceno[2];
    if (::pipe(zamceno) != 0)
        return nullptr;
    auto p = std::make_unique<Potomek>([&] {
        ini::Zamek z(cesta, std::chrono::milliseconds(0));
        (void)!::write(zamceno[1], z.zamceno() ? "1" : "0", 1);
        std::this_thread::sleep_for(doba);
        return potom();
    });
    ::close(zamceno[1]);   // a child that dies before it writes ends the read below
    p->pust();
    char c = 0;
    const bool ok = ::read(zamceno[0], &c, 1) == 1 && c == '1';
    ::close(zamceno[0]);
    if (!ok)
        return nullptr;
    return p;
}
