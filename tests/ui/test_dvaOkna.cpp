// Two main windows in one process racing each other over 127.0.0.1: a whole
// game played by keys on both tables, and what each player sees when the
// other game leaves, falls silent or cannot be reached. Every wait is bounded.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>
#include <memory>

#include "game/hod.h"
#include "game/kontrola.h"
#include "slozka.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit7.h"

namespace {

const QString KOD = QStringLiteral("123456");

// The pile keys of table columns 1 .. 5 where the platform tells no
// physical key: the letters decide.
void klavesa(QWidget* komu, int sloupec)
{
    static const int kody[] = {Qt::Key_H, Qt::Key_J, Qt::Key_K, Qt::Key_L, 0x16E};
    static const char* texty[] = {"h", "j", "k", "l", "\xC5\xAF"};
    QKeyEvent e(QEvent::KeyPress, kody[sloupec - 1], {}, QString::fromUtf8(texty[sloupec - 1]));
    QApplication::sendEvent(komu, &e);
}

// Forwards one connection between a guest and a host on 127.0.0.1 until
// told to fall silent: from then on nothing passes either way, and neither
// side learns that the other is gone.
class Linka : public QObject {
public:
    explicit Linka(quint16 kam) : kam_(kam)
    {
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* a = server_.nextPendingConnection();
            auto* b = new QTcpSocket(this);
            b->connectToHost(QHostAddress::LocalHost, kam_);
            a->setParent(this);
            connect(a, &QTcpSocket::readyRead, this, [this, a, b] { prenes(a, b); });
            connect(b, &QTcpSocket::readyRead, this, [this, a, b] { prenes(b, a); });
        });
    }
    quint16 port() const { return server_.serverPort(); }
    bool ticho = false;

private:
    void prenes(QTcpSocket* z, QTcpSocket* na)
    {
        const QByteArray data = z->readAll();
        if (!ticho)
            na->write(data);
    }
    QTcpServer server_;
    quint16 kam_;
};

class DvaOkna : public NaSlozce {
protected:
    ProgramovaSlozka q;
    std::unique_ptr<TForm1> hostitel, host;

    void SetUp() override
    {
        NaSlozce::SetUp();
        p.standardni();
        q.standardni();
        p.nastaveni("[nastaveni]\r\ndat=1\r\njmeno=Adam\r\n");
        q.nastaveni("[nastaveni]\r\ndat=1\r\njmeno=Eva\r\n");
        hostitel = std::make_unique<TForm1>(p.cesta());
        host = std::make_unique<TForm1>(q.cesta());
        ASSERT_TRUE(hostitel->spusteno());
        ASSERT_TRUE(host->spusteno());
        hostitel->show();
        host->show();
    }
    void TearDown() override
    {
        host.reset();
        hostitel.reset();
        NaSlozce::TearDown();
    }

    // Hosts on a free port of 127.0.0.1, no search answered.
    bool hostuj() { return hostitel->sit.hostuj(0, KOD, hostitel->jmeno, QHostAddress::LocalHost, std::nullopt); }
    void pripoj(quint16 port, const QString& kod = KOD) { host->sit.pripoj(QStringLiteral("127.0.0.1"), port, kod, host->jmeno); }
    bool spojeni()
    {
        return QTest::qWaitFor([this] { return hostitel->sit.hraje() && host->sit.hraje(); }, 5000);
    }

    void odejdi(bool ticho);

    static std::string popis(const game::Stul& s)
    {
        std::string t = "heap " + s.hromada + " |";
        for (int i = 1; i <= 5; ++i) {
            t += " h" + std::to_string(i) + ":";
            for (const game::Karta& k : s.hrac(i).karty)
                t += k + ",";
        }
        for (int i = 1; i <= 5; ++i) {
            t += " p" + std::to_string(i) + ":";
            for (const game::Karta& k : s.pocitac(i).karty)
                t += k + ",";
        }
        return t;
    }
    // The cards still on the player's piles.
    static int karet(const game::Stul& s)
    {
        int n = 0;
        for (int i = 1; i <= 5; ++i)
            for (const game::Karta& k : s.hrac(i).karty)
                n += !k.empty();
        return n;
    }

    static bool fazi(TForm1& f, game::Faze faze) { return f.hra.fazeNaStole() == faze; }

    // The player throws the leftmost card that fits as the table shows it.
    static void hrej(TForm1& f)
    {
        const game::Stul& s = f.hra.naStole();
        if (s.hromada.empty() || f.hra.fazeNaStole() != game::Faze::Bezi)
            return;
        if (const int sloupec = game::pasujiciSloupec(s, game::Strana::Hrac, game::conv(s.hromada.substr(0, 1))))
            klavesa(&f, sloupec);
    }
};

}  // namespace

// Both players press their keys as fast as their tables let them: every
// card the host decides shows on both tables, the winner's message comes on
// both, and the record counts the game as one against a person.
TEST_F(DvaOkna, AWholeGamePlayedByKeysOnBothTables)
{
    ASSERT_TRUE(hostuj());
    pripoj(hostitel->sit.port());
    ASSERT_TRUE(spojeni());
    EXPECT_EQ(hostitel->windowTitle(), QStringLiteral("Frndal – Adam vs. Eva"));
    EXPECT_EQ(host->windowTitle(), QStringLiteral("Frndal – Eva vs. Adam"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !host->hra.naStole().hrac1.karty.empty(); }, 5000)) << "the deal came";
    EXPECT_TRUE(game::stejnyStul(hostitel->hra.naStole(), game::otoceny(host->hra.naStole())));

    // The guest starts with space on its focused start button.
    host->Button1->setFocus();
    QTest::keyClick(host->Button1, Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([this] { return fazi(*hostitel, game::Faze::Bezi) && fazi(*host, game::Faze::Bezi); }, 5000));
    EXPECT_EQ(hostitel->Button1->text(), host->Button1->text());

    for (int i = 0; i < 20000 && !(fazi(*hostitel, game::Faze::Dohrana) && fazi(*host, game::Faze::Dohrana)); ++i) {
        hrej(*hostitel);
        hrej(*host);
        QTest::qWait(2);
    }
    ASSERT_TRUE(fazi(*hostitel, game::Faze::Dohrana) && fazi(*host, game::Faze::Dohrana));
    // A card thrown just before the end comes back when its refusal arrives.
    EXPECT_TRUE(QTest::qWaitFor(
        [this] { return game::stejnyStul(hostitel->hra.naStole(), game::otoceny(host->hra.naStole())); }, 2000))
        << popis(hostitel->hra.naStole()) << "\n" << popis(game::otoceny(host->hra.naStole())) << "\n" << hlaseni.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return hlaseni.size() >= 2; }, 5000));
    const bool vyhralHostitel = hostitel->hra.statistika.souhrn.lideVyhral == 1;
    EXPECT_EQ(karet(hostitel->hra.naStole()) == 0, vyhralHostitel);
    EXPECT_EQ(karet(host->hra.naStole()) == 0, !vyhralHostitel);
    EXPECT_TRUE(hlaseni.contains(QStringLiteral("Vyhrál jsi"))) << hlaseni.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(hlaseni.contains(vyhralHostitel ? QStringLiteral("Vítězí Adam.") : QStringLiteral("Vítězí Eva.")))
        << hlaseni.join(QLatin1Char('|')).toStdString();
    for (TForm1* f : {hostitel.get(), host.get()}) {
        const game::Souhrn& s = f->hra.statistika.souhrn;
        EXPECT_EQ(s.lideVyhral + s.lideProhral, 1);
        EXPECT_EQ(s.odehrano + s.nedohrano, 0);
    }
    EXPECT_EQ(host->hra.statistika.souhrn.lideVyhral, vyhralHostitel ? 0 : 1);
    EXPECT_TRUE(p.nastaveni().contains(vyhralHostitel ? "lideVyhral=1" : "lideProhral=1")) << p.nastaveni().toStdString();

    // The guest's F2 asks the host for a new deal: both tables show it ready.
    QTest::keyClick(host.get(), Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor([this] { return fazi(*hostitel, game::Faze::Pripravena) && fazi(*host, game::Faze::Pripravena); }, 5000));
    EXPECT_TRUE(game::stejnyStul(hostitel->hra.naStole(), game::otoceny(host->hra.naStole())));
}

// The other game leaves, or its link falls silent (while a modal window is
// open), in the middle of a game: each player left is told, the game counts
// as unfinished against a person, and the table stays as it was shown,
// paused, against the computer.
void DvaOkna::odejdi(bool ticho)
{
    ASSERT_TRUE(hostuj());
    Linka linka(hostitel->sit.port());
    pripoj(linka.port());
    ASSERT_TRUE(spojeni());
    hostitel->Button1->click();
    ASSERT_TRUE(QTest::qWaitFor([this] { return fazi(*host, game::Faze::Bezi); }, 5000));

    hlaseni.clear();
    if (ticho) {
        // The host's player has a modal window open meanwhile: the silence
        // is noticed inside it, and it stays open until its player closes it.
        QDialog modalni(hostitel.get());
        QElapsedTimer od;
        QTimer hlidka;
        QObject::connect(&hlidka, &QTimer::timeout, [&] {
            if (!hostitel->sit.hraje() || od.elapsed() > 8000)
                modalni.reject();
        });
        od.start();
        hlidka.start(50);
        linka.ticho = true;
        modalni.exec();
        EXPECT_FALSE(hostitel->sit.hraje()) << "the silence went unnoticed inside the modal window";
    } else {
        host->close();
    }
    ASSERT_TRUE(QTest::qWaitFor([this] { return !hostitel->sit.hraje(); }, 8000));
    std::vector<TForm1*> okna{hostitel.get()};
    if (ticho) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !host->sit.hraje(); }, 3000));
        okna.push_back(host.get());
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return hlaseni.size() >= static_cast<qsizetype>(okna.size()); }, 1000));
    for (const QString& h : hlaseni)
        EXPECT_TRUE(h.contains(QStringLiteral("soupeřovy karty teď hraje počítač"))) << h.toStdString();
    for (TForm1* f : okna) {
        EXPECT_EQ(f->hra.souper(), game::Souper::Pocitac);
        EXPECT_EQ(f->hra.faze(), game::Faze::Zastavena);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("Frndal"));
        EXPECT_EQ(f->hra.statistika.souhrn.lideNedohrano, 1);
        EXPECT_TRUE(game::stejnyStul(f->hra.stul, f->hra.naStole()));
    }
    hostitel->Button1->click();
    EXPECT_EQ(hostitel->hra.faze(), game::Faze::Bezi) << "the computer plays on";
}

TEST_F(DvaOkna, TheGuestLeavesInTheMiddleOfAGame)
{
    odejdi(false);
}

TEST_F(DvaOkna, TheLinkFallsSilentInTheMiddleOfAGame)
{
    odejdi(true);
}

// Finding each other fails with its reason, and may be tried again: a
// wrong code, a game that has its guest already, a port another program
// holds.
TEST_F(DvaOkna, FindingFailsWithItsReasonAndMayBeTriedAgain)
{
    QStringList nezdary, hostiteli;
    QObject::connect(&host->sit, &net::SitovaHra::nezdar, [&nezdary](const QString& t) { nezdary << t; });
    QObject::connect(&hostitel->sit, &net::SitovaHra::zprava, [&hostiteli](const QString& t) { hostiteli << t; });
    ASSERT_TRUE(hostuj());
    const quint16 port = hostitel->sit.port();

    pripoj(port, QStringLiteral("654321"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !nezdary.isEmpty(); }, 5000));
    EXPECT_EQ(nezdary.value(0), QStringLiteral("Kód hry nesouhlasí. Zkontrolujte ho a zkuste to znovu."));
    EXPECT_TRUE(hostiteli.value(0).contains(QStringLiteral("špatný kód"))) << hostiteli.join(u'|').toStdString();
    EXPECT_FALSE(host->sit.hleda());
    EXPECT_TRUE(hostitel->sit.hleda()) << "the host still waits";

    pripoj(port);
    ASSERT_TRUE(spojeni());

    net::SitovaHra treti;
    QString tretimu;
    QObject::connect(&treti, &net::SitovaHra::nezdar, [&tretimu](const QString& t) { tretimu = t; });
    treti.pripoj(QStringLiteral("127.0.0.1"), port, KOD, QStringLiteral("Petr"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tretimu.isEmpty(); }, 5000));
    EXPECT_EQ(tretimu, QStringLiteral("Tato hra už má druhého hráče."));
    EXPECT_TRUE(hostitel->sit.hraje() && host->sit.hraje()) << "the race goes on";

    // Another program's port.
    QTcpServer jiny;
    ASSERT_TRUE(jiny.listen(QHostAddress::LocalHost, 0));
    QString obsazeno;
    QObject::connect(&treti, &net::SitovaHra::nezdar, [&obsazeno](const QString& t) { obsazeno = t; });
    EXPECT_FALSE(treti.hostuj(jiny.serverPort(), KOD, QStringLiteral("Petr"), QHostAddress::LocalHost, std::nullopt));
    EXPECT_TRUE(obsazeno.contains(QString::number(jiny.serverPort()))) << obsazeno.toStdString();
    EXPECT_FALSE(treti.hleda());
}

// The name typed in the window is what the friend's title shows, and the
// settings file keeps it when it can hold its letters.
TEST_F(DvaOkna, TheNameTypedIsShownToTheFriendAndKeptWhenTheFileCanHoldIt)
{
    struct Pripad {
        const char* napsano;
        const char* jmeno;
        QByteArray vSouboru;
    };
    const Pripad pripady[] = {
        {"  Eva Nová ", "Eva Nová", "jmeno=Eva Nov\xE1\r\n"},
        {"Иван", "Иван", "jmeno=Eva Nov\xE1\r\n"},   // no Cyrillic in Windows-1250
    };
    ASSERT_EQ(Form1, host.get());
    TForm7 okno;
    for (const Pripad& pr : pripady) {
        SCOPED_TRACE(pr.napsano);
        ASSERT_TRUE(hostuj());
        okno.show();
        okno.Edit1->setText(QString::fromUtf8(pr.napsano));
        okno.Edit2->setText(QStringLiteral("127.0.0.1:%1").arg(hostitel->sit.port()));
        okno.Edit3->setText(KOD);
        okno.Button3Click();
        ASSERT_TRUE(spojeni());
        EXPECT_FALSE(okno.isVisible());
        const QString jmeno = QString::fromUtf8(pr.jmeno);
        EXPECT_EQ(host->windowTitle(), QStringLiteral("Frndal – %1 vs. Adam").arg(jmeno));
        EXPECT_TRUE(QTest::qWaitFor([&] { return hostitel->windowTitle() == QStringLiteral("Frndal – Adam vs. %1").arg(jmeno); }, 5000))
            << hostitel->windowTitle().toStdString();
        EXPECT_TRUE(q.nastaveni().contains(pr.vSouboru)) << q.nastaveni().toStdString();
        okno.Button5Click();
        ASSERT_TRUE(QTest::qWaitFor([this] { return !hostitel->sit.hraje(); }, 5000));
        EXPECT_EQ(host->windowTitle(), QStringLiteral("Frndal"));
    }
}
