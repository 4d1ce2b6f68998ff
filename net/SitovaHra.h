#pragma once
// A race between two people, wired: finding the other game (hosting it, or
// joining it by its address and code), then the one connection while they
// race, carrying what each race tells the other. The race itself is the
// window's (game::Hra with its game::Souboj); it takes what comes through
// the callbacks below, and tells the other game through this object's
// game::Spojka.

#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "game/oznameni.h"
#include "net/zprava.h"

namespace net {

class Hledani;
class Hostitel;
class Ohlasovna;
class Spojeni;

class SitovaHra : public QObject, public game::Spojka {
    Q_OBJECT

public:
    explicit SitovaHra(QObject* rodic = nullptr);
    ~SitovaHra() override;

    // Hosts a game: listens on TCP `port` of `adresa` (in the game every
    // address of this computer) for one guest with `kod`, and answers
    // searches on UDP `portHledani` of the same addresses meanwhile (none:
    // the game is found by its address only). False, after nezdar(), when the
    // port cannot be had. Anything found or raced before ends first.
    bool hostuj(quint16 port, const QString& kod, const QString& jmeno,
                const QHostAddress& adresa = QHostAddress::Any, std::optional<quint16> portHledani = PORT);
    // Joins the game at `adresa` (a name or an address) and `port`.
    void pripoj(const QString& adresa, quint16 port, const QString& kod, const QString& jmeno);
    // Stops waiting, or ends the race: the other game is told goodbye. No
    // signal follows.
    void ukonci();

    // Waiting for a guest or for the host's answer.
    bool hleda() const;
    // A race is under way.
    bool hraje() const { return hraje_; }
    game::Ucastnik ja() const { return ja_; }
    const QString& soupere() const { return souper_; }
    // The port a hosted game listens on.
    quint16 port() const;
    const QString& kod() const { return kod_; }

    // The race's side: what the other game sent, taken by the race. False
    // when no honest game sends it: the connection then ends with a message.
    std::function<bool(const game::Oznameni&)> naOznameni;
    std::function<bool(const game::Pozadavek&)> naPozadavek;
    // Host: the link's one-way delay as newly measured, ms.
    std::function<void(std::int64_t)> naZpozdeni;

    // game::Spojka: what our race tells the other game.
    void posli(const game::Oznameni& o) override;
    void posli(const game::Pozadavek& p) override;

signals:
    // Host: waiting for a guest on `port`.
    void ceka(quint16 port);
    // Finding is over: the race may begin against the player `jmeno`.
    void zacala(const QString& jmeno);
    // Told while waiting: a guest turned away.
    void zprava(const QString& text);
    // Finding failed, and why: the port is taken, the host refused us, the
    // host cannot be reached. Another try may follow.
    void nezdar(const QString& text);
    // The race's connection ended, and what our player is told why.
    void skoncila(const QString& text);
    // The other player's name changed.
    void jmenoSoupere(const QString& jmeno);

private:
    void zacni(Spojeni* s, const QString& jmeno);
    void prijmi(const Zprava& z);
    void konec(const QString& text);
    void zahod();

    std::unique_ptr<Hostitel> hostitel_;
    std::unique_ptr<Ohlasovna> ohlasovna_;
    QPointer<Spojeni> spojeni_;
    game::Ucastnik ja_ = game::Ucastnik::Hostitel;
    bool hraje_ = false;
    QString souper_, kod_;
};

}  // namespace net
