#pragma once
// Another copy of the game for a test: a child process of the test.

#include <chrono>
#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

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
