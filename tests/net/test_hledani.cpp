// Finding a game on the local network, searched on loopback only: no test
// sends to a real interface or broadcasts onto a network.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QNetworkDatagram>
#include <QUdpSocket>

#include "net/Hledani.h"
#include "net/zprava.h"

using namespace net;

namespace {

const QHostAddress LOOPBACK(QHostAddress::LocalHost);

}  // namespace

TEST(Hledani, AGameAnswersASearchWithItsNameAndPort)
{
    Ohlasovna ohlasovna;
    ASSERT_TRUE(ohlasovna.spust(LOOPBACK, 0, 47475, QString::fromUtf8("Žofie")));
    Hledani hledani;
    QSignalSpy nalezeno(&hledani, &Hledani::nalezeno);
    // Twice: a game is listed once.
    hledani.hledej({{LOOPBACK, ohlasovna.port()}, {LOOPBACK, ohlasovna.port()}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return nalezeno.size() >= 1; }, 5000));
    QTest::qWait(100);
    ASSERT_EQ(nalezeno.size(), 1);
    EXPECT_EQ(nalezeno[0][0].toString(), QString::fromUtf8("Žofie"));
    EXPECT_EQ(nalezeno[0][1].value<QHostAddress>(), LOOPBACK);
    EXPECT_EQ(nalezeno[0][2].value<quint16>(), 47475);
}

// A host answers searches only, never more bytes than it was sent, and no
// more than a few a second whoever asks.
TEST(Hledani, AGameAnswersOnlySearchesAndNoFlood)
{
    Ohlasovna ohlasovna;
    ASSERT_TRUE(ohlasovna.spust(LOOPBACK, 0, PORT, QString(64, 'x')));
    QUdpSocket tazatel;
    ASSERT_TRUE(tazatel.bind(LOOPBACK, 0));
    const std::vector<std::uint8_t> h = hledani();
    const QByteArray hledam(reinterpret_cast<const char*>(h.data()), static_cast<qsizetype>(h.size()));
    for (const QByteArray& jine : {hledam.left(79), hledam + 'x', QByteArray(80, 'F'), QByteArray()})
        tazatel.writeDatagram(jine, LOOPBACK, ohlasovna.port());
    QTest::qWait(200);
    EXPECT_FALSE(tazatel.hasPendingDatagrams()) << "answered what is no search";

    for (int i = 0; i < 3 * Ohlasovna::ZA_SEKUNDU; ++i)
        tazatel.writeDatagram(hledam, LOOPBACK, ohlasovna.port());
    QTest::qWait(300);
    int odpovedi = 0;
    for (int i = 0; i < 1000 && tazatel.hasPendingDatagrams(); ++i) {
        const QByteArray d = tazatel.receiveDatagram().data();
        EXPECT_LE(d.size(), static_cast<qsizetype>(HLEDANI));
        ++odpovedi;
    }
    EXPECT_GE(odpovedi, 1);
    // The burst may straddle the turn of a second.
    EXPECT_LE(odpovedi, 2 * Ohlasovna::ZA_SEKUNDU);
}

TEST(Hledani, AnAnswerIsReadOnlyWhenWellFormed)
{
    const Ohlas dobry{VERZE, 47474, "Eva"};
    const std::vector<std::uint8_t> d = ohlas(dobry);
    ASSERT_EQ(prectiOhlas(d.data(), d.size()), dobry);
    struct Pripad {
        const char* co;
        std::vector<std::uint8_t> bajty;
    };
    auto zmen = [&d](std::size_t i, std::uint8_t b) {
        std::vector<std::uint8_t> x = d;
        x[i] = b;
        return x;
    };
    std::vector<std::uint8_t> delsi = d;
    delsi.push_back('a');
    const Pripad pripady[] = {
        {"a search", hledani()},
        {"another program's", zmen(0, 'X')},
        {"port 0", [&] { auto x = zmen(7, 0); x[8] = 0; return x; }()},
        {"a name longer than it says", zmen(9, 2)},
        {"a byte past the name", delsi},
        {"a name with a control character", zmen(10, 1)},
        {"cut short", std::vector<std::uint8_t>(d.begin(), d.begin() + 6)},
    };
    for (const Pripad& p : pripady)
        EXPECT_FALSE(prectiOhlas(p.bajty.data(), p.bajty.size())) << p.co;
}

// Where the game searches: broadcast addresses on the game's port, nothing
// else. (Listed, not sent to.)
TEST(Hledani, TheGameSearchesBroadcastAddressesOnItsPort)
{
    const QList<Cil> kam = Hledani::mistniSit();
    ASSERT_FALSE(kam.isEmpty());
    EXPECT_EQ(kam.front().first, QHostAddress(QHostAddress::Broadcast));
    for (const Cil& c : kam)
        EXPECT_EQ(c.second, PORT);
}
