/*
 * Turns the network layer's outcomes into sentences for the player: why a session ended, why a
 * hello was refused (on the guest's side and on the host's), and why listening or connecting
 * failed. Each text goes through QCoreApplication::translate in context "net", so the Czech source
 * string is the lookup key, and placeholders are filled with QString::arg after translation. The
 * functions keep no state; everything they show comes from the Sezeni or from their arguments.
 */
#include "net/texty.h"

#include <QCoreApplication>

namespace net {

namespace {

// Whole seconds for the silence text: with TICHO_MS at 5000 this is 5. The division truncates, so
// a limit that is not a whole number of seconds would be shown rounded down.
constexpr int TICHO_S = static_cast<int>(Sezeni::TICHO_MS / 1000);

}  // namespace

QString textKonce(const Sezeni& s)
{
    switch (s.konec()) {
    case Konec::VadnaZprava:
        return QCoreApplication::translate("net", "Druhá hra poslala zprávu, které tato hra nerozumí. Spojení bylo ukončeno.");
    // These three ends share one text: the player only needs to know that the peer sent something
    // that does not belong in the game.
    case Konec::Poradi:
    case Konec::Opakovani:
    case Konec::Nemozne:
        return QCoreApplication::translate("net", "Druhá hra poslala zprávu, která do hry nepatří. Spojení bylo ukončeno.");
    case Konec::Zahlceni:
        return QCoreApplication::translate("net", "Druhá hra posílá příliš mnoho zpráv. Spojení bylo ukončeno.");
    case Konec::Necte:
        return QCoreApplication::translate("net", "Druhá hra nepřijímá, co jí tato hra posílá. Spojení bylo ukončeno.");
    case Konec::Ticho:
        // Passing TICHO_S as translate's count lets %n pick the plural form the target language
        // needs for that number.
        return QCoreApplication::translate("net", "Druhá hra neodpovídá už %n sekund. Spojení bylo přerušeno.", nullptr,
                                           TICHO_S);
    case Konec::Odesel:
        // With no name known for the peer, the neutral wording is used rather than a sentence with
        // an empty name.
        return s.jmenoProtistrany().empty()
                   ? QCoreApplication::translate("net", "Druhý hráč ukončil hru.")
                   : QCoreApplication::translate("net", "Hráč %1 ukončil hru.").arg(QString::fromStdString(s.jmenoProtistrany()));
    case Konec::Odmitnut:
        // A refusal end with no stored refusal gives an empty string, so the caller gets no text
        // rather than a wrong reason.
        return s.odmitnuti() ? textOdmitnuti(*s.odmitnuti()) : QString();
    case Konec::Zavreno:
        return QCoreApplication::translate("net", "Spojení s druhou hrou bylo přerušeno.");
    // Zadny means the session has not ended, so there is nothing to say; it falls through to the
    // empty string.
    case Konec::Zadny:
        break;
    }
    return {};
}

QString textOdmitnuti(const Odmitnuti& o)
{
    switch (o.duvod) {
    case Duvod::SpatnyKod:
        return QCoreApplication::translate("net", "Kód hry nesouhlasí. Zkontrolujte ho a zkuste to znovu.");
    case Duvod::Plno:
        return QCoreApplication::translate("net", "Tato hra už má druhého hráče.");
    case Duvod::JinaVerze:
        // o.verze is the host's version, taken from the refusal, and VERZE is ours, so the guest's
        // player sees both numbers side by side.
        return QCoreApplication::translate("net", "Druhá hra mluví jinou verzí protokolu (%1, tato hra %2). Oba hráči potřebují stejnou verzi hry Frndal.")
            .arg(o.verze)
            .arg(VERZE);
    case Duvod::Pozdeji:
        return QCoreApplication::translate("net", "Příliš mnoho špatných kódů. Zkuste to znovu za minutu.");
    }
    // Reached only by a Duvod outside its enumerators; dekoduj accepts 1 to 4 only, so a decoded
    // refusal never gets here.
    return {};
}

// The host's side of a refusal: jehoVerze is the guest's version from its hello, and it is shown
// only for JinaVerze.
QString textOdmitnutHost(Duvod d, const QString& adresa, std::uint16_t jehoVerze)
{
    switch (d) {
    case Duvod::JinaVerze:
        return QCoreApplication::translate("net", "Hráč z adresy %1 se chtěl připojit s jinou verzí protokolu (%2, tato hra %3). Oba hráči potřebují stejnou verzi hry Frndal.")
            .arg(adresa)
            .arg(jehoVerze)
            .arg(VERZE);
    case Duvod::SpatnyKod:
        return QCoreApplication::translate("net", "Hráč z adresy %1 zadal špatný kód.").arg(adresa);
    case Duvod::Pozdeji:
        return QCoreApplication::translate("net", "Hráč z adresy %1 zadal příliš mnoho špatných kódů; minutu mu hra nebude odpovídat.").arg(adresa);
    case Duvod::Plno:
        return QCoreApplication::translate("net", "Hráč z adresy %1 se chtěl připojit, ale hra už druhého hráče má.").arg(adresa);
    }
    return {};
}

QString textObsazenyPort(quint16 port)
{
    return QCoreApplication::translate("net", "Port %1 je obsazený jiným programem. Zvolte jiný port.").arg(port);
}

QString textNelzeNaslouchat(quint16 port, const QString& proc)
{
    return QCoreApplication::translate("net", "Na portu %1 nelze čekat na druhého hráče: %2").arg(port).arg(proc);
}

QString textNelzePripojit(const QString& adresa, const QString& proc)
{
    // The two-argument arg substitutes both values in one pass, so a "%1" inside the address or
    // the error text is not replaced a second time.
    return QCoreApplication::translate("net", "Nelze se připojit k %1: %2").arg(adresa, proc);
}

QString textSamProtiPocitaci()
{
    return QCoreApplication::translate("net", "Hra zůstává rozehraná, jak byla; soupeřovy karty teď hraje počítač. Mezerníkem pokračujete.");
}

QString textVitezi(const QString& jmeno)
{
    return QCoreApplication::translate("net", "Vítězí %1.").arg(jmeno);
}

QString textTitulek(const QString& ja, const QString& soupere)
{
    // One-pass arg here as well: a player name that contains "%2" stays as typed.
    return QCoreApplication::translate("net", "Frndal – %1 vs. %2").arg(ja, soupere);
}

}  // namespace net
