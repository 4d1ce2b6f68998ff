#include "ui/Budik.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cmath>
#include <limits>
#include <sys/timerfd.h>
#include <time.h>
#include <unistd.h>

namespace {
constexpr std::int64_t NS = 1000000000;
}

Budik::Budik(QObject* parent) : QObject(parent)
{
    fd_ = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (fd_ < 0)
        qFatal("timerfd_create failed");
    hlidac_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(hlidac_, &QSocketNotifier::activated, this, &Budik::prectiAZvon);
}

Budik::~Budik()
{
    delete hlidac_;
    ::close(fd_);
}

std::int64_t Budik::ted()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::int64_t>(t.tv_sec) * NS + t.tv_nsec;
}

void Budik::nastav(std::int64_t kdy)
{
    // A zero time would disarm the timer: the earliest moment is one nanosecond.
    kdy = std::max<std::int64_t>(kdy, 1);
    itimerspec s{};
    s.it_value.tv_sec = static_cast<time_t>(kdy / NS);
    s.it_value.tv_nsec = static_cast<long>(kdy % NS);
    timerfd_settime(fd_, TFD_TIMER_ABSTIME, &s, nullptr);
}

void Budik::zrus()
{
    const itimerspec vypnuto{};
    timerfd_settime(fd_, 0, &vypnuto, nullptr);
}

void Budik::prectiAZvon()
{
    std::uint64_t pocet = 0;
    // Nothing to read: the alarm was moved or cancelled after it rang.
    if (::read(fd_, &pocet, sizeof pocet) != static_cast<ssize_t>(sizeof pocet))
        return;
    emit zvoni();
}

namespace budik {

std::int64_t tik(std::int64_t planovano, std::int64_t ted)
{
    return std::max(planovano, ted - MS);
}

std::optional<std::int64_t> dalsi(double termin, std::int64_t posledniTik)
{
    if (termin == std::numeric_limits<double>::infinity())
        return std::nullopt;
    // A moment beyond the clock's range (a delay of years) rings at its end.
    const double doKonce = std::min(termin, 9.2e18);
    return std::max(static_cast<std::int64_t>(std::ceil(doKonce)) + US, posledniTik + MS);
}

}  // namespace budik
