/*
 * Accepts guests' TCP connections and judges each one's greeting. At most NEJVIC_CEKA connections
 * wait at once; more are dropped on arrival. The first greeting that passes makes its connection
 * host_, and later greetings are refused as Plno. Wrong codes from one address are counted, and
 * the address is then refused as Pozdeji.
 */
#include "net/Hostitel.h"

#include <QElapsedTimer>
#include <QTcpSocket>

#include "net/texty.h"

namespace net {

Hostitel::Hostitel(QObject* rodic) : QObject(rodic)
{
    // The lambda holds the shared timer, which keeps it alive; hodiny gives milliseconds since
    // construction for counting attempts.
    auto start = std::make_shared<QElapsedTimer>();
    start->start();
    hodiny = [start] { return start->elapsed(); };
    // Connections wait in the system's queue until taken; one guest at a time
    // needs no long one.
    server_.setMaxPendingConnections(NEJVIC_CEKA);
    connect(&server_, &QTcpServer::newConnection, this, &Hostitel::novy);
}

bool Hostitel::naslouchej(const QHostAddress& adresa, quint16 port, const QString& kod, const QString& jmeno)
{
    kod_ = kod;
    jmeno_ = jmeno;
    if (server_.listen(adresa, port))
        return true;
    emit chyba(server_.serverError() == QAbstractSocket::AddressInUseError
                   ? textObsazenyPort(port)
                   : textNelzeNaslouchat(port, server_.errorString()));
    return false;
}

void Hostitel::novy()
{
    // Every pending connection is taken at once, and those beyond the waiting limit are aborted.
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
        if (cekaji_ >= NEJVIC_CEKA) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++cekaji_;
        auto* s = new Spojeni(socket, Role::Hostitel, this);
        connect(s, &Spojeni::ahoj, this, [this, s](const Ahoj& a) { posud(s, a); });
        // A connection that ends before being accepted frees its waiting place; only the accepted
        // guest's end is reported as odpojen.
        connect(s, &Spojeni::skonceno, this, [this, s](const QString& zprava) {
            if (!s->sezeni().navazano())
                --cekaji_;
            else if (s == host_)
                emit odpojen(zprava);
            s->deleteLater();
        });
    }
}

void Hostitel::posud(Spojeni* s, const Ahoj& a)
{
    const QString adresa = s->adresaProtistrany().toString();
    const std::string klic = adresa.toStdString();
    if (host_) {
        s->odmitni(Duvod::Plno);
        emit odmitnut(textOdmitnutHost(Duvod::Plno, adresa, a.verze));
        return;
    }
    if (pokusy_.blokovana(klic, hodiny())) {
        s->odmitni(Duvod::Pozdeji);
        return;
    }
    const bool jinaVerze = a.verze != VERZE;
    if (!s->posud(a, kod_, jmeno_)) {
        // A refusal for another version is not counted as a wrong code, so such a guest is never
        // blocked for it.
        if (jinaVerze) {
            emit odmitnut(textOdmitnutHost(Duvod::JinaVerze, adresa, a.verze));
            return;
        }
        pokusy_.spatny(klic, hodiny());
        // Checked again after the bad attempt is counted, so the attempt that causes the block is
        // already reported as Pozdeji.
        const bool blokovana = pokusy_.blokovana(klic, hodiny());
        emit odmitnut(textOdmitnutHost(blokovana ? Duvod::Pozdeji : Duvod::SpatnyKod, adresa, a.verze));
        return;
    }
    pokusy_.dobry(klic);
    // The accepted guest no longer holds a waiting place.
    --cekaji_;
    host_ = s;
    emit pripojen(s);
}

}  // namespace net
