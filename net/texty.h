#pragma once
// What the network race tells the player, in one place: written in Czech,
// shown in the player's language (Qt's translation, context "net").

#include <QString>

#include "net/sezeni.h"

namespace net {

// Why the connection ended, for the player of this side.
QString textKonce(const Sezeni& s);
// Why the host turned us away.
QString textOdmitnuti(const Odmitnuti& o);
// What the host's player is told when it turns a guest away.
QString textOdmitnutHost(Duvod d, const QString& adresa, std::uint16_t jehoVerze);
QString textObsazenyPort(quint16 port);
QString textNelzeNaslouchat(quint16 port, const QString& proc);
QString textNelzePripojit(const QString& adresa, const QString& proc);
// The race between two people ended without a winner: the player goes on alone.
QString textSamProtiPocitaci();
// The other player won.
QString textVitezi(const QString& jmeno);
// The main window's title while `ja` races `soupere`.
QString textTitulek(const QString& ja, const QString& soupere);

}  // namespace net
