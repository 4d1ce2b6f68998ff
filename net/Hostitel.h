#pragma once
// The host's side of finding each other: listens on a port, takes one guest
// whose version and code are right, tells a second one the game is full, and
// stops answering an address for a minute after five wrong codes.

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QTcpServer>

#include <cstdint>
#include <functional>

#include "net/Spojeni.h"
#include "net/pokusy.h"

namespace net {

class Hostitel : public QObject {
    Q_OBJECT

public:
    // Connections still saying hello at one time, at most; more are closed
    // unanswered.
    static constexpr int NEJVIC_CEKA = 4;

    explicit Hostitel(QObject* rodic = nullptr);

    // Milliseconds on a steady clock, for the minute of a blocked address;
    // a test moves its own.
    std::function<std::int64_t()> hodiny;

    // Listens on `port` of `adresa` for a guest with `kod`; our player is
    // `jmeno`. False, after chyba(), when the port cannot be had.
    bool naslouchej(const QHostAddress& adresa, quint16 port, const QString& kod, const QString& jmeno);
    // The port listened on (the one the system chose for port 0).
    quint16 port() const { return server_.serverPort(); }
    // Stops listening; a guest already in stays.
    void zavri() { server_.close(); }
    // The guest in the game, if any.
    Spojeni* host() const { return host_; }

signals:
    void chyba(const QString& zprava);
    // A guest is in: the connection, with the handshake done.
    void pripojen(net::Spojeni* host);
    // A guest was turned away: what our player is told.
    void odmitnut(const QString& zprava);
    // The guest's connection ended, and why.
    void odpojen(const QString& zprava);

private:
    void novy();
    void posud(Spojeni* s, const Ahoj& a);

    QTcpServer server_;
    Pokusy pokusy_;
    QPointer<Spojeni> host_;
    int cekaji_ = 0;
    QString kod_, jmeno_;
};

}  // namespace net
