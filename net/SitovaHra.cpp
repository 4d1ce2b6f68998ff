/*
 * Ties finding a game and racing it to one connection. hostuj builds a Hostitel, and an Ohlasovna
 * for UDP searches when asked; pripoj builds the guest's Spojeni. Either path reaches zacni once
 * the handshake is done. From then on prijmi hands incoming messages to the race's callbacks
 * according to our role, and posli sends the race's news while a race runs. ukonci and konec both
 * tear down through zahod, and every hostuj or pripoj begins with ukonci, so only one attempt or
 * race exists at a time.
 */
#include "net/SitovaHra.h"

#include "net/Hledani.h"
#include "net/Hostitel.h"
#include "net/Spojeni.h"
#include "net/preklad.h"

namespace net {

SitovaHra::SitovaHra(QObject* rodic) : QObject(rodic) {}

SitovaHra::~SitovaHra()
{
    // Says goodbye to the other game, if one is connected, before the members are destroyed.
    ukonci();
}

bool SitovaHra::hostuj(quint16 port, const QString& kod, const QString& jmeno, const QHostAddress& adresa,
                       std::optional<quint16> portHledani)
{
    // Ends any earlier search or race first; ukonci emits no signal, so the window hears nothing
    // of the old one.
    ukonci();
    ja_ = game::Ucastnik::Hostitel;
    kod_ = kod;
    hostitel_ = std::make_unique<Hostitel>();
    // naslouchej emits chyba before it returns false, so a port that cannot be had reaches the
    // window as nezdar before hostuj returns false.
    connect(hostitel_.get(), &Hostitel::chyba, this, &SitovaHra::nezdar);
    connect(hostitel_.get(), &Hostitel::odmitnut, this, &SitovaHra::zprava);
    connect(hostitel_.get(), &Hostitel::pripojen, this, [this](Spojeni* s) {
        // A game that is full is found no more.
        ohlasovna_.reset();
        // The session stored the guest's name from its hello when Spojeni::posud accepted it.
        zacni(s, QString::fromStdString(s->sezeni().jmenoProtistrany()));
    });
    connect(hostitel_.get(), &Hostitel::odpojen, this, &SitovaHra::konec);
    if (!hostitel_->naslouchej(adresa, port, kod, jmeno)) {
        // Dropping the listener leaves no attempt behind, so hleda() and port() report nothing
        // hosted.
        hostitel_.reset();
        return false;
    }
    if (portHledani) {
        ohlasovna_ = std::make_unique<Ohlasovna>();
        // Any is narrowed to AnyIPv4 for the UDP side only; any other address is used as given.
        const QHostAddress udp = adresa == QHostAddress(QHostAddress::Any) ? QHostAddress(QHostAddress::AnyIPv4) : adresa;
        // A search port that cannot be opened does not fail hosting: the game can then only be
        // joined by its address.
        if (!ohlasovna_->spust(udp, *portHledani, hostitel_->port(), jmeno))
            ohlasovna_.reset();
    }
    // The listener's actual port, which differs from `port` when 0 let the system choose.
    emit ceka(hostitel_->port());
    return true;
}

void SitovaHra::pripoj(const QString& adresa, quint16 port, const QString& kod, const QString& jmeno)
{
    ukonci();
    ja_ = game::Ucastnik::Host;
    kod_ = kod;
    // Parented to this object, and removed with deleteLater once it ends.
    Spojeni* s = Spojeni::pripoj(adresa, port, kod, jmeno, this);
    spojeni_ = s;
    connect(s, &Spojeni::navazano, this, [this, s](const QString& j) { zacni(s, j); });
    // Before the race an end means finding failed (refused, unreachable) and is reported as
    // nezdar. During the race it ends the race through konec.
    connect(s, &Spojeni::skonceno, this, [this, s](const QString& text) {
        s->deleteLater();
        if (hraje_) {
            konec(text);
        } else {
            // Clearing it makes hleda() false, so the window may try again.
            spojeni_ = nullptr;
            emit nezdar(text);
        }
    });
}

void SitovaHra::zacni(Spojeni* s, const QString& jmeno)
{
    spojeni_ = s;
    souper_ = jmeno;
    hraje_ = true;
    // Game messages and delay reports are connected only here, after the handshake.
    connect(s, &Spojeni::prijato, this, &SitovaHra::prijmi);
    connect(s, &Spojeni::odezva, this, [this](int ms) {
        if (naZpozdeni)
            naZpozdeni(ms);
    });
    emit zacala(jmeno);
}

void SitovaHra::prijmi(const Zprava& z)
{
    // A name change comes from either role, so it is handled before the split by role.
    if (const auto* j = std::get_if<Jmeno>(&z)) {
        souper_ = QString::fromStdString(j->jmeno);
        emit jmenoSoupere(souper_);
        return;
    }
    // Messages that translate to nothing for our role count as fine. An empty callback counts as a
    // refusal, and the connection then ends.
    bool dobre = true;
    if (ja_ == game::Ucastnik::Host) {
        if (const std::optional<game::Oznameni> o = oznameni(z))
            dobre = naOznameni && naOznameni(*o);
    } else if (const std::optional<game::Pozadavek> p = pozadavek(z)) {
        dobre = naPozadavek && naPozadavek(*p);
    }
    if (!dobre && spojeni_)
        spojeni_->nepatri();
}

void SitovaHra::posli(const game::Oznameni& o)
{
    // Before the handshake or after the end nothing is sent.
    if (hraje_ && spojeni_)
        spojeni_->posli(zpravou(o));
}

void SitovaHra::posli(const game::Pozadavek& p)
{
    if (hraje_ && spojeni_)
        spojeni_->posli(zpravou(p));
}

bool SitovaHra::hleda() const
{
    // True while a listener or a guest connection exists without a race. Example: after pripoj and
    // before the host's welcome, spojeni_ is set and hraje_ is false.
    return !hraje_ && (hostitel_ || spojeni_);
}

quint16 SitovaHra::port() const
{
    return hostitel_ ? hostitel_->port() : 0;
}

void SitovaHra::konec(const QString& text)
{
    // Read before zahod clears it: skoncila is emitted only for a race that was running, not for a
    // guest lost while waiting.
    const bool hral = hraje_;
    zahod();
    if (hral)
        emit skoncila(text);
}

void SitovaHra::ukonci()
{
    if (spojeni_)
        spojeni_->ukonci();
    zahod();
}

void SitovaHra::zahod()
{
    hraje_ = false;
    ohlasovna_.reset();
    if (spojeni_) {
        // Detaches every link from the connection to this object, so late signals from a closing
        // connection do not reach us.
        spojeni_->disconnect(this);
        if (ja_ == game::Ucastnik::Host)
            spojeni_->deleteLater();
    }
    spojeni_ = nullptr;
    // This may run inside one of the listener's own signals.
    if (hostitel_) {
        hostitel_->disconnect(this);
        hostitel_->zavri();
        // release() empties hostitel_ at once, so hleda() and port() see no listener. The object
        // itself is deleted only after the current signal returns.
        hostitel_.release()->deleteLater();
    }
}

}  // namespace net
