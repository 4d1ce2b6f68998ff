#pragma once
// Finding a game on the local network: the guest's search, sent as a UDP
// broadcast only when the guest asks, and the host's answer. No game
// announces itself unasked, and nothing runs but the game.

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QUdpSocket>

#include <cstdint>

#include "net/objev.h"

namespace net {

using Cil = QPair<QHostAddress, quint16>;

// The host's side: answers each search with its player's name and its
// game's port, to the searcher only.
class Ohlasovna : public QObject {
    Q_OBJECT

public:
    // Answers at most this many searches a second, whoever sends them.
    static constexpr int ZA_SEKUNDU = 20;

    explicit Ohlasovna(QObject* rodic = nullptr);

    // Hears searches on UDP `port` of `adresa` (in the game any IPv4 address
    // and PORT). False when that port cannot be had: the game is then found
    // by its address only.
    bool spust(const QHostAddress& adresa, quint16 port, quint16 portHry, const QString& jmeno);
    quint16 port() const { return socket_.localPort(); }

private:
    void cti();

    QUdpSocket socket_;
    std::vector<std::uint8_t> ohlas_;
    std::int64_t vterina_ = -1;
    int odpovedi_ = 0;
};

// The guest's side: sends the search and lists the games that answer.
class Hledani : public QObject {
    Q_OBJECT

public:
    // Games listed at most; a network answering with more is not one to play on.
    static constexpr int NEJVIC = 32;

    explicit Hledani(QObject* rodic = nullptr);

    // Where the game searches: the broadcast address of each local network
    // this computer is on, and the limited broadcast, on PORT.
    static QList<Cil> mistniSit();

    // Sends one search to each of `kam`; answers come as nalezeno().
    void hledej(const QList<Cil>& kam);

signals:
    // A game answered: its player's name, its address and its TCP port.
    void nalezeno(const QString& jmeno, const QHostAddress& adresa, quint16 port);

private:
    void cti();

    QUdpSocket socket_;
    QList<Cil> nalezene_;
};

// This computer's addresses for a guest to type: every address of the
// network interfaces that are up, loopback left out.
QStringList adresyPocitace();

}  // namespace net
