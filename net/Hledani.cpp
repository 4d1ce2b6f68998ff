/*
 * Finds games on the local network over UDP. Hledani sends the search datagram to each target and
 * lists every distinct game that answers with the same VERZE. Ohlasovna answers each search with
 * one reply, built when it starts, sent to the searcher's address and port. Both read at most
 * NAJEDNOU datagrams each time the socket signals readyRead. adresyPocitace lists the addresses a
 * guest could type instead.
 */
#include "net/Hledani.h"

#include <QElapsedTimer>
#include <QNetworkInterface>

#include "net/zprava.h"

namespace net {

namespace {

// Datagrams taken in one go; more wait for the next.
constexpr int NAJEDNOU = 64;

// Whole seconds since the first call. The static timer starts then, so it gives only a bucket for
// counting answers, not a time of day.
std::int64_t vterina()
{
    static QElapsedTimer start = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return start.elapsed() / 1000;
}

}  // namespace

Ohlasovna::Ohlasovna(QObject* rodic) : QObject(rodic)
{
    connect(&socket_, &QUdpSocket::readyRead, this, &Ohlasovna::cti);
}

bool Ohlasovna::spust(const QHostAddress& adresa, quint16 port, quint16 portHry, const QString& jmeno)
{
    // The reply is built once, so the name and game port stay as given here until spust is called
    // again.
    ohlas_ = ohlas(Ohlas{VERZE, portHry, jmeno.toStdString()});
    return socket_.bind(adresa, port, QUdpSocket::ShareAddress | QUdpSocket::ReuseAddressHint);
}

void Ohlasovna::cti()
{
    for (int i = 0; i < NAJEDNOU && socket_.hasPendingDatagrams(); ++i) {
        // One byte more than a search, so a longer datagram reads as HLEDANI + 1 bytes instead of
        // being cut to a search's exact length.
        std::uint8_t d[HLEDANI + 1];
        QHostAddress odkud;
        quint16 port = 0;
        const qint64 n = socket_.readDatagram(reinterpret_cast<char*>(d), sizeof d, &odkud, &port);
        // A sender with port 0 could not be answered.
        if (n < 0 || !jeHledani(d, static_cast<std::size_t>(n)) || port == 0)
            continue;
        const std::int64_t ted = vterina();
        // The count covers every sender together and starts again with each new second. With 25
        // searches in one second, the first 20 are answered and the other 5 are dropped.
        if (ted != vterina_) {
            vterina_ = ted;
            odpovedi_ = 0;
        }
        if (++odpovedi_ > ZA_SEKUNDU)
            continue;
        socket_.writeDatagram(reinterpret_cast<const char*>(ohlas_.data()), static_cast<qint64>(ohlas_.size()), odkud,
                              port);
    }
}

Hledani::Hledani(QObject* rodic) : QObject(rodic)
{
    connect(&socket_, &QUdpSocket::readyRead, this, &Hledani::cti);
}

QList<Cil> Hledani::mistniSit()
{
    // The limited broadcast comes first. Each interface's broadcast address is added once, even
    // when several interfaces share it.
    QList<Cil> kam{{QHostAddress::Broadcast, PORT}};
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if (!(i.flags() & QNetworkInterface::IsUp) || !(i.flags() & QNetworkInterface::CanBroadcast))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (!e.broadcast().isNull() && !kam.contains(Cil{e.broadcast(), PORT}))
                kam.append(Cil{e.broadcast(), PORT});
    }
    return kam;
}

void Hledani::hledej(const QList<Cil>& kam)
{
    // The socket is bound to any free port on the first search only, so answers to later searches
    // come back to the same socket.
    if (socket_.state() != QAbstractSocket::BoundState)
        socket_.bind(QHostAddress::AnyIPv4, 0);
    const std::vector<std::uint8_t> d = hledani();
    for (const Cil& c : kam)
        socket_.writeDatagram(reinterpret_cast<const char*>(d.data()), static_cast<qint64>(d.size()), c.first,
                              c.second);
}

void Hledani::cti()
{
    for (int i = 0; i < NAJEDNOU && socket_.hasPendingDatagrams(); ++i) {
        std::uint8_t d[HLEDANI + 1];
        QHostAddress odkud;
        const qint64 n = socket_.readDatagram(reinterpret_cast<char*>(d), sizeof d, &odkud);
        if (n < 0)
            continue;
        const std::optional<Ohlas> o = prectiOhlas(d, static_cast<std::size_t>(n));
        // A game of another version could not be joined: it is not listed.
        if (!o || o->verze != VERZE || nalezene_.size() >= NEJVIC)
            continue;
        // An IPv4 sender seen as an IPv6-mapped address is stored as plain IPv4, so it compares
        // equal to the same game reached another way.
        bool ctyri = false;
        const quint32 v4 = odkud.toIPv4Address(&ctyri);
        const Cil c{ctyri ? QHostAddress(v4) : odkud, o->port};
        // A game that answers several broadcasts of one search is listed once.
        if (nalezene_.contains(c))
            continue;
        nalezene_.append(c);
        emit nalezeno(QString::fromStdString(o->jmeno), c.first, c.second);
    }
}

QStringList adresyPocitace()
{
    QStringList a;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        // Interfaces that are down and loopback are skipped, and so are link-local addresses.
        if (!(i.flags() & QNetworkInterface::IsUp) || (i.flags() & QNetworkInterface::IsLoopBack))
            continue;
        for (const QNetworkAddressEntry& e : i.addressEntries())
            if (!e.ip().isLinkLocal())
                a.append(e.ip().toString());
    }
    return a;
}

}  // namespace net
