#pragma once
// The game clock's wake-up: one shot at a moment of the monotonic clock, to
// the microsecond. It is the kernel's timer behind a file descriptor that the
// event loop watches, so it also rings inside nested event loops (modal
// windows, message boxes, the computer's pump). Qt's own timers count whole
// milliseconds and wake up to 3 ms late on a loaded machine.

#include <QObject>
#include <cstdint>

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
