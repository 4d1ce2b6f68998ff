#pragma once
// One connection to the other game over TCP, on either side: the frames in
// and out, the session's rules, the ping once a second and the silence that
// counts as a broken link. Everything it learns it reports as a signal.

#include <QElapsedTimer>
#include <QHostAddress>
#include <QObject>
#include <QTimer>

#include "net/ramce.h"
#include "net/sezeni.h"

class QTcpSocket;

namespace net {

class Spojeni : public QObject {
    Q_OBJECT

public:
    // The guest's connection: to `adresa` (a name or an address) and `port`,
    // saying hello with the host's code and the player's name.
    static Spojeni* pripoj(const QString& adresa, quint16 port, const QString& kod, const QString& jmeno,
                           QObject* rodic = nullptr);

    // Takes over `socket`, connected or connecting.
    Spojeni(QTcpSocket* socket, Role role, QObject* rodic = nullptr);

    // Sends a message to the other game; nothing after the end.
    void posli(const Zprava& z);
    // Host: answers a hello; true when the guest is in. A refusal is sent
    // and the connection ends.
    bool posud(const Ahoj& a, const QString& kod, const QString& jmeno);
    // Host: turns the guest away for a reason the session does not know.
    void odmitni(Duvod d);
    // We leave: goodbye, then the connection closes. No signal follows.
    void ukonci();
    // The other game sent what no honest game sends, as our race found: the
    // connection ends as for any such message, with skonceno().
    void nepatri();

    const Sezeni& sezeni() const { return sezeni_; }
    QHostAddress adresaProtistrany() const;

    // The bytes waiting to go out that count as a peer not reading: a game
    // sends some bytes a second, so this is minutes of them.
    static constexpr qint64 NEJVIC_VEN = 64 * 1024;

signals:
    // Host: a guest's hello, to be answered by posud or odmitni.
    void ahoj(const net::Ahoj& a);
    // The handshake is done; the other player's name.
    void navazano(const QString& jmeno);
    // A message of the game from the other side (pings and pongs stay here).
    void prijato(const net::Zprava& z);
    // Host: the link's one-way delay as newly measured.
    void odezva(int jednosmerneMs);
    // The connection ended, and what our player is told why. Not after ukonci.
    void skonceno(const QString& zprava);

private:
    void cti();
    void zpracuj(const Zprava& z);
    void tik();
    void naplanuj();
    void konci(Konec k, const QString& zprava = {});
    void zavri();
    std::int64_t ted() const { return hodiny_.elapsed(); }

    QTcpSocket* socket_;
    QElapsedTimer hodiny_;
    Sezeni sezeni_;
    Ramce ramce_;
    QTimer budik_;
    QString kod_, jmeno_;
    bool hotovo_ = false;
};

}  // namespace net

Q_DECLARE_METATYPE(net::Zprava)
Q_DECLARE_METATYPE(net::Ahoj)
