#pragma once
// The game clock's wake-up: one shot at a moment of the monotonic clock, to
// the microsecond. It is the kernel's timer behind a file descriptor that the
// event loop watches, so it also rings inside nested event loops (modal
// windows, message boxes, the computer's pump). Qt's own timers count whole
// milliseconds and wake up to 3 ms late on a loaded machine.

#include <QObject>
#include <cstdint>
#include <optional>

class QSocketNotifier;

class Budik : public QObject {
    Q_OBJECT
public:
    explicit Budik(QObject* parent = nullptr);
    ~Budik() override;

    // Nanoseconds on the monotonic clock: never set back, never jumping.
    static std::int64_t ted();

    // Rings once at `kdy` (nanoseconds on that clock), at once when it has passed.
    void nastav(std::int64_t kdy);
    void zrus();

signals:
    void zvoni();

private:
    void prectiAZvon();

    int fd_ = -1;
    QSocketNotifier* hlidac_ = nullptr;
};

// When the game clock rings, on the same nanosecond clock. Ticks keep to a
// grid of one millisecond, as the clock's designed tick did.
namespace budik {

constexpr std::int64_t MS = 1000000;
constexpr std::int64_t US = 1000;

// The moment a tick counts for when the ring planned for `planovano` came at
// `ted`: the planned moment, so that a wake-up a little late does not push
// every later tick back; after a hold-up of more than a millisecond, one
// millisecond before now, so that the next tick may follow at once.
std::int64_t tik(std::int64_t planovano, std::int64_t ted);

// When to ring for a clock next due at `termin` (nanoseconds; infinity while
// the clock is off, which gives nothing): a microsecond past it, so that the
// computer's look, which wants its delay strictly over, is not woken a hair
// too early, and at least a millisecond after the last tick, so that with no
// delay the computer looks once a millisecond.
std::optional<std::int64_t> dalsi(double termin, std::int64_t posledniTik);

}  // namespace budik
