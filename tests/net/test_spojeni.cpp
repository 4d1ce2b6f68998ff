// The transport over 127.0.0.1: a host and its guests in one process, or a
// raw socket playing a peer that misbehaves. Every wait is bounded.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTest>

#include <memory>

#include "net/Hostitel.h"
#include "net/Spojeni.h"
#include "net/texty.h"

using namespace net;

namespace {

const QHostAddress LOOPBACK(QHostAddress::LocalHost);

// A peer that speaks raw bytes.
struct Surovy {
    QTcpSocket socket;

    explicit Surovy(quint16 port)
    {
        socket.connectToHost(LOOPBACK, port);
        EXPECT_TRUE(QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000));
    }
    void posli(const Zprava& z)
    {
        const std::vector<std::uint8_t> r = zakoduj(z);
        socket.write(reinterpret_cast<const char*>(r.data()), static_cast<qint64>(r.size()));
        socket.flush();
    }
    void posli(const QByteArray& b)
    {
        socket.write(b);
        socket.flush();
    }
    // The next message, within `ms`; the host runs meanwhile, in this thread.
    std::optional<Zprava> dalsi(int ms = 5000)
    {
        Ramce ramce;
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < 10000 && t.elapsed() < ms; ++i) {
            if (socket.bytesAvailable() == 0 && !QTest::qWaitFor([this] { return socket.bytesAvailable() > 0; }, 100))
                continue;
            // A byte at a time: what follows the message stays in the socket.
            const QByteArray b = socket.read(1);
            const auto* d = reinterpret_cast<const std::uint8_t*>(b.constData());
            std::size_t n = static_cast<std::size_t>(b.size());
            if (ramce.vezmi(d, n) == Ramce::Stav::Ramec)
                return dekoduj(ramce.telo().data(), ramce.telo().size()).zprava;
        }
        return std::nullopt;
    }
    bool zavreno(int ms = 6000)
    {
        return QTest::qWaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; }, ms);
    }
};

class Transport : public ::testing::Test {
protected:
    Hostitel hostitel;
    std::int64_t hodiny = 0;
    QSignalSpy pripojen{&hostitel, &Hostitel::pripojen};
    QSignalSpy odmitnut{&hostitel, &Hostitel::odmitnut};
    QSignalSpy odpojen{&hostitel, &Hostitel::odpojen};

    void SetUp() override
    {
        hostitel.hodiny = [this] { return hodiny; };
        ASSERT_TRUE(hostitel.naslouchej(LOOPBACK, 0, "123456", "Adam"));
    }

    // A guest joins with `kod`; the connection, and the message it ended
    // with (empty while it is up).
    struct Pokus {
        std::unique_ptr<Spojeni> spojeni;
        bool navazano = false;
        QString konec;
    };
    std::unique_ptr<Pokus> pripoj(const QString& kod, const QString& jmeno = "Eva")
    {
        auto p = std::make_unique<Pokus>();
        p->spojeni.reset(Spojeni::pripoj("127.0.0.1", hostitel.port(), kod, jmeno));
        Pokus* q = p.get();
        QObject::connect(q->spojeni.get(), &Spojeni::navazano, [q] { q->navazano = true; });
        QObject::connect(q->spojeni.get(), &Spojeni::skonceno, [q](const QString& z) { q->konec = z; });
        EXPECT_TRUE(QTest::qWaitFor([q] { return q->navazano || !q->konec.isEmpty(); }, 5000));
        return p;
    }
};

}  // namespace

TEST_F(Transport, AGuestWithTheRightCodeIsInAndBothSidesHearEachOther)
{
    const auto host = pripoj("123456");
    ASSERT_TRUE(host->navazano) << host->konec.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return pripojen.size() == 1; }, 5000));
    Spojeni* uHostitele = hostitel.host();
    ASSERT_TRUE(uHostitele);
    EXPECT_EQ(uHostitele->sezeni().jmenoProtistrany(), "Eva");
    EXPECT_EQ(host->spojeni->sezeni().jmenoProtistrany(), "Adam");

    QSignalSpy uHosta(host->spojeni.get(), &Spojeni::prijato);
    QSignalSpy uNas(uHostitele, &Spojeni::prijato);
    QSignalSpy odezva(uHostitele, &Spojeni::odezva);
    uHostitele->posli(Jmeno{"Adam N."});
    host->spojeni->posli(ChciRozdat{1});
    ASSERT_TRUE(QTest::qWaitFor([&] { return uHosta.size() == 1 && uNas.size() == 1; }, 5000));
    EXPECT_EQ(uHosta[0][0].value<Zprava>(), Zprava(Jmeno{"Adam N."}));
    EXPECT_EQ(uNas[0][0].value<Zprava>(), Zprava(ChciRozdat{1}));
    // The first ping goes out as the guest comes in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return odezva.size() >= 1; }, 3000));

    // The guest leaves: the host's player is told who.
    host->spojeni->ukonci();
    ASSERT_TRUE(QTest::qWaitFor([this] { return odpojen.size() == 1; }, 5000));
    EXPECT_TRUE(odpojen[0][0].toString().contains("Eva")) << odpojen[0][0].toString().toStdString();
    EXPECT_TRUE(host->konec.isEmpty()) << "who leaves is not told";
}

// A wrong code may be tried again, up to five times from one address; then
// the host turns that address away for a minute, the right code included.
TEST_F(Transport, FiveWrongCodesFromOneAddressAreTurnedAwayForAMinute)
{
    for (int i = 1; i <= 5; ++i) {
        const auto host = pripoj("000000");
        EXPECT_FALSE(host->navazano);
        EXPECT_TRUE(host->konec.contains("Kód hry nesouhlasí")) << host->konec.toStdString();
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return odmitnut.size() == 5; }, 5000));
    EXPECT_TRUE(odmitnut[4][0].toString().contains("127.0.0.1")) << odmitnut[4][0].toString().toStdString();

    const auto blokovany = pripoj("123456");
    EXPECT_FALSE(blokovany->navazano);
    EXPECT_TRUE(blokovany->konec.contains("za minutu")) << blokovany->konec.toStdString();

    hodiny += 60000;
    const auto host = pripoj("123456");
    EXPECT_TRUE(host->navazano) << host->konec.toStdString();
}

TEST_F(Transport, ASecondGuestIsToldTheGameIsFull)
{
    const auto prvni = pripoj("123456");
    ASSERT_TRUE(prvni->navazano);
    const auto druhy = pripoj("123456", "Ota");
    EXPECT_FALSE(druhy->navazano);
    EXPECT_TRUE(druhy->konec.contains("už má druhého hráče")) << druhy->konec.toStdString();
    EXPECT_TRUE(hostitel.host()) << "the first guest stays";
    EXPECT_EQ(odpojen.size(), 0);
}

// Both players learn that their versions differ: the guest from the host's
// refusal, the host's player from its own message.
TEST_F(Transport, AGuestOfAnotherVersionIsToldAndTheHostSaysSo)
{
    Surovy jiny(hostitel.port());
    std::vector<std::uint8_t> ahoj = zakoduj(Ahoj{VERZE, "123456", "Eva"});
    ahoj[7] = 0;
    ahoj[8] = VERZE + 1;
    jiny.posli(QByteArray(reinterpret_cast<const char*>(ahoj.data()), static_cast<qsizetype>(ahoj.size())));
    const std::optional<Zprava> z = jiny.dalsi();
    ASSERT_TRUE(z);
    EXPECT_EQ(*z, Zprava(Odmitnuti{Duvod::JinaVerze, VERZE}));
    EXPECT_TRUE(jiny.zavreno());
    ASSERT_TRUE(QTest::qWaitFor([this] { return odmitnut.size() == 1; }, 5000));
    EXPECT_TRUE(odmitnut[0][0].toString().contains("jinou verzí")) << odmitnut[0][0].toString().toStdString();

    Sezeni host(Role::Host, 0);
    const std::vector<std::uint8_t> r = zakoduj(Odmitnuti{Duvod::JinaVerze, VERZE + 1});
    host.prijmi(r.data() + 2, r.size() - 2, 0);
    EXPECT_NE(textKonce(host).indexOf("jinou verzí"), -1) << textKonce(host).toStdString();
}

TEST_F(Transport, AHostWhosePortIsTakenIsToldWhichPort)
{
    Hostitel druhy;
    QSignalSpy chyba(&druhy, &Hostitel::chyba);
    EXPECT_FALSE(druhy.naslouchej(LOOPBACK, hostitel.port(), "123456", "Ota"));
    ASSERT_EQ(chyba.size(), 1);
    EXPECT_TRUE(chyba[0][0].toString().contains(QString::number(hostitel.port()))) << chyba[0][0].toString().toStdString();
}

// What a peer sends is untrusted: bytes that are no message, a message out of
// turn, a flood, a peer gone silent or gone. Each ends that connection with
// its message, and the host goes on taking guests.
TEST_F(Transport, APeerThatMisbehavesIsCutOffWithAMessage)
{
    struct Pripad {
        const char* co;
        bool navazat;
        std::function<void(Surovy&)> udelej;
        const char* zprava;   // in the host's message; null: the connection ends unannounced
    };
    const Pripad pripady[] = {
        {"an HTTP request", false, [](Surovy& s) { s.posli(QByteArray("GET / HTTP/1.1\r\n\r\n")); }, nullptr},
        {"a frame over the limit", true, [](Surovy& s) { s.posli(QByteArray("\x7f\xff", 2) + QByteArray(300, 'x')); },
         "nerozumí"},
        {"a stock card from the guest", true,
         [](Surovy& s) { s.posli(Zprava(NaHromadu{{1, 1, std::nullopt, 0, "7a"}})); }, "nepatří"},
        {"a throw before the hello", false, [](Surovy& s) { s.posli(Zprava(ChciRozdat{1})); }, nullptr},
        {"a second hello", true, [](Surovy& s) { s.posli(Zprava(Ahoj{VERZE, "123456", "Eva"})); }, "nepatří"},
        {"a flood", true,
         [](Surovy& s) {
             for (int i = 0; i < 500; ++i)
                 s.posli(Zprava(Tlacitko{1, Stadium::Bezi}));
         },
         "příliš mnoho zpráv"},
        {"a guest gone", true, [](Surovy& s) { s.socket.abort(); }, "přerušeno"},
        {"a guest gone silent", true, [](Surovy&) {}, "neodpovídá"},
    };
    for (const Pripad& p : pripady) {
        odpojen.clear();
        Surovy s(hostitel.port());
        if (p.navazat) {
            s.posli(Zprava(Ahoj{VERZE, "123456", "Eva"}));
            const std::optional<Zprava> v = s.dalsi();
            ASSERT_TRUE(v && std::holds_alternative<Vitej>(*v)) << p.co;
        }
        p.udelej(s);
        if (p.zprava) {
            // A silent link counts as broken after five seconds.
            ASSERT_TRUE(QTest::qWaitFor([this] { return odpojen.size() == 1; }, 7000)) << p.co;
            EXPECT_TRUE(odpojen[0][0].toString().contains(QString::fromUtf8(p.zprava)))
                << p.co << ": " << odpojen[0][0].toString().toStdString();
        }
        EXPECT_TRUE(s.zavreno(7000)) << p.co;
        ASSERT_TRUE(QTest::qWaitFor([this] { return !hostitel.host(); }, 2000)) << p.co;

        const auto host = pripoj("123456");
        EXPECT_TRUE(host->navazano) << p.co << ": the host takes the next guest";
        host->spojeni->ukonci();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !hostitel.host(); }, 5000)) << p.co;
    }
}
