#include "net/Spojeni.h"

#include <QTcpSocket>

#include "net/texty.h"

namespace net {

namespace {

// Kept small: Qt stops reading from the kernel once this much waits, so a
// peer cannot make us buffer more whatever it sends.
constexpr qint64 CTENI = 4096;

bool chybaProtistrany(Konec k)
{
    return k == Konec::VadnaZprava || k == Konec::Poradi || k == Konec::Opakovani || k == Konec::Nemozne
           || k == Konec::Zahlceni;
}

}  // namespace

Spojeni* Spojeni::pripoj(const QString& adresa, quint16 port, const QString& kod, const QString& jmeno, QObject* rodic)
{
    auto* socket = new QTcpSocket;
    auto* s = new Spojeni(socket, Role::Host, rodic);
    s->kod_ = kod;
    s->jmeno_ = jmeno;
    connect(socket, &QTcpSocket::connected, s, [s] {
        s->posli(s->sezeni_.ahoj(s->kod_.toStdString(), s->jmeno_.toStdString()));
    });
    // A host that closes after its answer is no failure to connect: the
    // answer is read, and the close reported, by the connection itself.
    connect(socket, &QTcpSocket::errorOccurred, s, [s, adresa, socket](QAbstractSocket::SocketError e) {
        if (e != QAbstractSocket::RemoteHostClosedError && !s->sezeni_.navazano())
            s->konci(Konec::Zavreno, textNelzePripojit(adresa, socket->errorString()));
    });
    socket->connectToHost(adresa, port);
    return s;
}

Spojeni::Spojeni(QTcpSocket* socket, Role role, QObject* rodic)
    : QObject(rodic), socket_(socket), sezeni_(role, 0)
{
    hodiny_.start();
    socket_->setParent(this);
    socket_->setReadBufferSize(CTENI);
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket_, &QTcpSocket::connected, this,
            [this] { socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
    connect(socket_, &QTcpSocket::readyRead, this, &Spojeni::cti);
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        // What came just before the close (a refusal, a goodbye) says why.
        cti();
        konci(Konec::Zavreno);
    });
    budik_.setSingleShot(true);
    budik_.setTimerType(Qt::PreciseTimer);
    connect(&budik_, &QTimer::timeout, this, &Spojeni::tik);
    naplanuj();
}

QHostAddress Spojeni::adresaProtistrany() const
{
    return socket_->peerAddress();
}

void Spojeni::posli(const Zprava& z)
{
    if (hotovo_)
        return;
    const std::vector<std::uint8_t> r = zakoduj(z);
    socket_->write(reinterpret_cast<const char*>(r.data()), static_cast<qint64>(r.size()));
    if (socket_->bytesToWrite() > NEJVIC_VEN)
        konci(Konec::Necte);
}

bool Spojeni::posud(const Ahoj& a, const QString& kod, const QString& jmeno)
{
    posli(sezeni_.posud(a, kod.toStdString(), jmeno.toStdString()));
    if (!sezeni_.navazano()) {
        konci(Konec::Odmitnut);
        return false;
    }
    naplanuj();
    emit navazano(QString::fromStdString(sezeni_.jmenoProtistrany()));
    return true;
}

void Spojeni::odmitni(Duvod d)
{
    posli(sezeni_.odmitni(d));
    konci(Konec::Odmitnut);
}

void Spojeni::ukonci()
{
    if (hotovo_)
        return;
    posli(Sbohem{ProcKonec::Odesel});
    hotovo_ = true;
    budik_.stop();
    zavri();
}

void Spojeni::nepatri()
{
    konci(Konec::Nemozne);
}

void Spojeni::zavri()
{
    // The last message (a refusal, a goodbye) goes to the system now: the
    // owner may delete the connection as soon as it hears of the end.
    socket_->flush();
    socket_->disconnectFromHost();
}

void Spojeni::cti()
{
    char buf[CTENI];
    // Bounded by what Qt holds, CTENI bytes.
    while (!hotovo_ && socket_->bytesAvailable() > 0) {
        const qint64 n = socket_->read(buf, sizeof buf);
        if (n <= 0)
            break;
        const auto* d = reinterpret_cast<const std::uint8_t*>(buf);
        auto zbyva = static_cast<std::size_t>(n);
        for (;;) {
            const Ramce::Stav s = ramce_.vezmi(d, zbyva);
            if (s == Ramce::Stav::Malo)
                break;
            if (s == Ramce::Stav::Vada) {
                konci(Konec::VadnaZprava);
                return;
            }
            const std::optional<Zprava> z = sezeni_.prijmi(ramce_.telo().data(), ramce_.telo().size(), ted());
            if (!z) {
                konci(sezeni_.konec());
                return;
            }
            zpracuj(*z);
            if (hotovo_)
                return;
        }
    }
    naplanuj();
}

void Spojeni::zpracuj(const Zprava& z)
{
    if (const auto* a = std::get_if<Ahoj>(&z)) {
        emit ahoj(*a);
    } else if (const auto* p = std::get_if<Ping>(&z)) {
        posli(Pong{p->cislo});
    } else if (std::holds_alternative<Pong>(z)) {
        emit odezva(static_cast<int>(sezeni_.odezva().jednosmerne()));
    } else if (std::holds_alternative<Vitej>(z)) {
        emit navazano(QString::fromStdString(sezeni_.jmenoProtistrany()));
    } else if (sezeni_.skonceno()) {
        // A goodbye or a refusal: the session has ended by it.
        konci(sezeni_.konec());
    } else {
        emit prijato(z);
    }
}

void Spojeni::tik()
{
    if (hotovo_)
        return;
    if (sezeni_.umlkl(ted())) {
        konci(Konec::Ticho);
        return;
    }
    if (const std::optional<Zprava> p = sezeni_.ping(ted()))
        posli(*p);
    naplanuj();
}

void Spojeni::naplanuj()
{
    if (hotovo_)
        return;
    budik_.start(static_cast<int>(std::max<std::int64_t>(0, sezeni_.dalsi() - ted())));
}

void Spojeni::konci(Konec k, const QString& zprava)
{
    if (hotovo_)
        return;
    sezeni_.ukonci(k);
    if (chybaProtistrany(sezeni_.konec()))
        posli(Sbohem{ProcKonec::Chyba});
    hotovo_ = true;
    budik_.stop();
    zavri();
    emit skonceno(zprava.isEmpty() ? textKonce(sezeni_) : zprava);
}

}  // namespace net
