// A company as the service program founds it, with rows in the tables of every agenda and their
// indexes on Czech text keys, goes through the exchange whole: packed as "Odeslat" packs it and
// received into an empty folder, over itself and over FTP; a damaged database among its files is
// still refused.
#include "service/consolidation/exchange.h"

#include "exchange_testing.h"
#include "assets/tables/tables.h"
#include "inventory/data/tables.h"
#include "invoicing/data/invoicing_registers.h"
#include "invoicing/data/received_invoice_book.h"
#include "ledger/journal/schema.h"
#include "livestock/data/tables.h"
#include "service/company/new_company.h"

#include <QFileInfo>

using namespace service;
using namespace exchange_testing;

namespace {

// Both naplnTabulky and tabulky walk this list, so an agenda folder left out of it would be
// neither filled with rows nor compared after the exchange.
const char *const kAgendy[] = {"Ucet", "Mzdy", "Faktury", "Zasoby", "Inv_maj", "Zvirata"};

// Three rows in every table of the folder, each field of its own type.
void naplnTabulky(const QString &slozka)
{
    db::Database d(slozka);
    for (const QString &t : d.tables()) {
        const db::TableDef def = d.tableDef(t);
        for (int i = 0; i < 3; ++i) {
            QStringList pole, mista;
            QVariantMap hodnoty;
            for (const db::FieldDef &f : def.fields) {
                QVariant v;
                switch (f.type) {
                case db::FieldType::AutoInc:
                    // This continue goes on with the field loop, not just out of the switch: the
                    // column stays out of the INSERT and the database numbers the row itself.
                    continue;
                case db::FieldType::Alpha:
                case db::FieldType::Memo:
                    // The row number keeps the three texts of a column apart, as in "Čížek Řehoř 0
                    // Deti" and "Čížek Řehoř 1 Deti", so a unique text key does not collide
                    // between these rows; Č and Ř put letters beyond ASCII into the keys.
                    v = QStringLiteral("Čížek Řehoř %1 %2").arg(i).arg(t);
                    break;
                case db::FieldType::Short:
                case db::FieldType::Long:
                    v = i + 1;
                    break;
                case db::FieldType::Number:
                case db::FieldType::Money:
                    v = 10.5 + i;
                    break;
                case db::FieldType::Date:
                    v = QDate(2026, 3, 1 + i);
                    break;
                case db::FieldType::Time:
                    v = QTime(8, i, 0);
                    break;
                case db::FieldType::Timestamp:
                    v = QDateTime(QDate(2026, 3, 1), QTime(8, i, 0));
                    break;
                case db::FieldType::Logical:
                    v = i % 2 == 0;
                    break;
                case db::FieldType::Blob:
                    v = QByteArray("obsah") + char('0' + i);
                    break;
                }
                pole << f.name;
                mista << QLatin1Char(':') + f.name;
                hodnoty.insert(f.name, v);
            }
            // A refused row is passed over, so a table may end with fewer than three of these
            // rows. The tests compare with what tabulky read before the exchange, not with a fixed
            // count.
            try {
                d.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(t, pole.join(QLatin1Char(',')), mista.join(QLatin1Char(','))),
                       hodnoty);
            } catch (const db::Error &) {
                // A key the table holds once already (its control row).
            }
        }
    }
}

// Every table of every agenda, row by row.
QStringList tabulky(const QString &firma)
{
    // Each entry is one table, its agenda/table name followed by its rows in rowid order, so
    // comparing two lists catches a missing table, a lost or changed row and a changed order.
    QStringList v;
    for (const char *a : kAgendy) {
        const QString slozka = QDir(firma).filePath(QString::fromLatin1(a));
        for (const QString &t : db::Database(slozka).tables())
            v << QString::fromLatin1(a) + QLatin1Char('/') + t + QLatin1Char('\n') + vypis(slozka, t);
    }
    return v;
}

// A company founded by zalozFirmu in the NC26 folder of the data root, completed with further
// tables and then filled with rows in all six agendas. The tests pack it with every module
// switched on.
class CelaFirma : public ::testing::Test {
protected:
    CelaFirma() : tree(QStringLiteral("FIRMA24"))
    {
        tree.startAs(QStringLiteral("Firma"));
        firma = zalozFirmu({QStringLiteral("Zemědělské družstvo"), {}, QStringLiteral("Dolní Lhota 123 45"),
                            QStringLiteral("12345678"), QStringLiteral("cz12345678"), QStringLiteral("NC26")},
                           tree.dataRoot());
        const auto agenda = [&](const char *a) { return QDir(firma).filePath(QString::fromLatin1(a)); };
        {
            // The block closes these connections before naplnTabulky and the check below open the
            // same folders again. Mzdy is not among them: its tables come from zalozFirmu alone.
            db::Database ucet(agenda("Ucet"));
            ledger::zalozChybejiciTabulky(ucet);
            db::Database faktury(agenda("Faktury"));
            invoicing::zaloz_knihu_faktur(faktury, 1);
            invoicing::zaloz_bankovni_ucty(faktury);
            db::Database zasoby(agenda("Zasoby"));
            inventory::zaloz_chybejici_tabulky(zasoby);
            db::Database majetek(agenda("Inv_maj"));
            assets::tabulky::zaloz_chybejici_tabulky(majetek);
            db::Database zvirata(agenda("Zvirata"));
            livestock::tabulky::zaloz_chybejici_tabulky(zvirata);
        }
        for (const char *a : kAgendy) {
            naplnTabulky(agenda(a));
            // Text keys in the Czech order: what a check without the suite's collation refused.
            db::Database d(agenda(a));
            // AND binds tighter than OR in SQL, so the query counts the indexes and the tables
            // whose definition names the collation. With a count of 0 the agenda's round trip
            // would prove nothing about Czech keys.
            EXPECT_GT(d.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND sql LIKE '%COLLATE CZECH%' "
                                              "OR type = 'table' AND sql LIKE '%COLLATE CZECH%'"))
                          .toInt(),
                      0)
                << a;
        }
        vsechny.uc = vsechny.mz = vsechny.fa = vsechny.ma = vsechny.za = vsechny.zv = true;
        zip = QDir(tree.home()).filePath(QStringLiteral("nc26.zip"));
    }

    zt::CompanyTree tree;
    QString firma, zip;
    Moduly vsechny;
};

TEST_F(CelaFirma, IsReceivedIntoAnEmptyFolderAndOverItselfWithEveryTableEqual)
{
    const QStringList pred = tabulky(firma);
    // Two empty lists would compare equal, so the test first makes sure that there are tables to
    // lose.
    ASSERT_GT(pred.size(), 20);
    ASSERT_TRUE(zabalFirmu(tree.dataRoot(), QStringLiteral("NC26"), vsechny, zip));

    const QString prazdna = QDir(tree.dataRoot()).filePath(QStringLiteral("PRIJATA26"));
    const io::Status doPrazdne = rozbalArchiv(zip, prazdna);
    ASSERT_TRUE(doPrazdne) << doPrazdne.error().toStdString();
    EXPECT_EQ(tabulky(prazdna), pred);

    const io::Status doSebe = rozbalArchiv(zip, firma);
    ASSERT_TRUE(doSebe) << doSebe.error().toStdString();
    EXPECT_EQ(tabulky(firma), pred);

    // One page of one database of the same archive overwritten: refused, the company as it was.
    std::map<QByteArray, QByteArray> vstupy = vstupyZipu(zip);
    // The reference edits the map that zapisZip writes below. Were the entry missing, operator[]
    // would add an empty one, stran would be 0 and the ASSERT_GT would stop the test.
    QByteArray &zvirata = vstupy["Zvirata/tables.sqlite"];
    const qsizetype stranka = 4096, stran = zvirata.size() / stranka;
    ASSERT_GT(stran, 4);
    // Integer division comes first: with 41 pages the damage starts at 20 * 4096 = 81920 and
    // covers exactly one page, the length staying the same. With the least allowed, 5 pages, it
    // starts at page 2 counted from 0, so the file's header is not touched.
    zvirata.replace(stran / 2 * stranka, stranka, QByteArray(stranka, '\x55'));
    // libzip computes the checksums anew for the altered bytes, so the zip itself reads without an
    // error and the refusal has to come from a look into the database.
    zapisZip(zip, vstupy);
    // Taken after the company was received over itself, since that may change the files' bytes
    // while the tables stay equal.
    const QStringList soubory = otisk(firma);
    const io::Status poskozena = rozbalArchiv(zip, firma);
    ASSERT_FALSE(poskozena);
    EXPECT_EQ(poskozena.error(), QStringLiteral("Archiv nc26.zip nelze přijmout: soubor tables.sqlite ve složce Zvirata je "
                                                "poškozený. Firma ve složce %1 zůstala beze změny.")
                                     .arg(QDir::toNativeSeparators(QFileInfo(firma).canonicalFilePath())));
    // This compares file names, sizes and hashes, not just rows, so a stray file left in the
    // company would fail it too.
    EXPECT_EQ(otisk(firma), soubory);
}

// Sent and received through the consolidation window's exchange, to a server on a port of its
// own written after the host.
TEST_F(CelaFirma, GoesThroughTheServerWhosePortIsWrittenAfterItsHost)
{
    FtpServer server;
    ASSERT_GT(server.port(), 0) << "python3-pyftpdlib is needed";
    // The port field is set to 21 below. A server really on 21 would be reached even if the port
    // after the host were ignored.
    ASSERT_NE(server.port(), 21);
    net::FtpSpojeni spojeni = server.spojeni();
    spojeni.hostitel = QStringLiteral("127.0.0.1:%1").arg(server.port());
    spojeni.port = 21;
    QStringList zpravy;
    const PrubehVymeny prubeh{[&](const QString &t) { zpravy << t; }, {}, {}, {}};
    const QString docasna = QDir(tree.home()).filePath(QStringLiteral("Temp"));
    ASSERT_TRUE(odesliData(tree.dataRoot(), QStringLiteral("NC26"), vsechny, docasna, spojeni, prubeh)) << zpravy.join(u'\n').toStdString();
    const QString cil = QDir(tree.dataRoot()).filePath(QStringLiteral("PRIJATA26"));
    ASSERT_TRUE(prihrajData({QStringLiteral("nc26.zip")}, {cil}, docasna, spojeni, prubeh)) << zpravy.join(u'\n').toStdString();
    EXPECT_EQ(zpravy, (QStringList{QStringLiteral("Hotovo"), QStringLiteral("Hotovo")}));
    EXPECT_EQ(tabulky(cil), tabulky(firma));

    // What is no host name is refused before anything is packed or fetched, saying what the field takes.
    const QString takes = QStringLiteral("není platný: zadejte jen název nebo adresu serveru, případně za dvojtečkou číslo "
                                         "portu (např. ftp.firma.cz nebo 192.168.1.10:2121).");
    for (const QString &chybny : {QStringLiteral("ftp://127.0.0.1:%1").arg(server.port()), QStringLiteral("127.0.0.1:0"),
                                  QStringLiteral("pobocka@127.0.0.1"), QStringLiteral("server/slozka")}) {
        SCOPED_TRACE(chybny.toStdString());
        zpravy.clear();
        spojeni.hostitel = chybny;
        EXPECT_FALSE(odesliData(tree.dataRoot(), QStringLiteral("NC26"), vsechny, docasna, spojeni, prubeh));
        int otazek = 0;
        // The folder cil holds a company since the receiving above, so there is something to ask
        // about. The callback counts its calls and answers yes each time, so a question asked too
        // early shows in otazek.
        PrubehVymeny sOtazkou = prubeh;
        sOtazkou.nahraditFirmu = [&](const QString &, const QString &) { return ++otazek > 0; };
        EXPECT_FALSE(prihrajData({QStringLiteral("nc26.zip")}, {cil}, docasna, spojeni, sOtazkou));
        EXPECT_EQ(otazek, 0) << "no question about the company in the folder before the host is refused";
        const QString hostitel = QStringLiteral("Hostitel FTP serveru „%1“ ").arg(chybny) + takes;
        EXPECT_EQ(zpravy, (QStringList{QStringLiteral("Přenos na FTP server se nezdařil !!! ") + hostitel,
                                       QStringLiteral("Připojení na FTP server se nezdařilo !!! ") + hostitel}));
    }
}

TEST(FtpAdresa, AHostTakesAPortAfterItAndNothingElse)
{
    // A null hostitel marks an input that must be refused. Port 65535 is taken and 65536 is not;
    // without a port the result is 21. An IPv6 address passes in brackets, which stay part of the
    // host, but not bare. Spaces around the text are dropped, one inside it is refused.
    const struct {
        const char *pole;
        const char *hostitel;
        int port;
    } pripady[] = {
        {"ftp.firma.cz", "ftp.firma.cz", 21},
        {" 192.168.1.10:2121 ", "192.168.1.10", 2121},
        {"server-2:65535", "server-2", 65535},
        {"[fd00::1]:2121", "[fd00::1]", 2121},
        {"[fd00::1]", "[fd00::1]", 21},
        {"ftp://server", nullptr, 0},
        {"server:", nullptr, 0},
        {"server:65536", nullptr, 0},
        {"server:+21", nullptr, 0},
        {"fd00::1", nullptr, 0},
        {"server 2", nullptr, 0},
        {"-server", nullptr, 0},
        {"server/", nullptr, 0},
    };
    for (const auto &p : pripady) {
        SCOPED_TRACE(p.pole);
        const io::Result<net::FtpAdresa> a = net::ftpAdresa(QString::fromUtf8(p.pole));
        if (!p.hostitel) {
            EXPECT_FALSE(a);
            // A refused result holds no address, so the checks that read one must not be reached.
            continue;
        }
        ASSERT_TRUE(a) << a.error().toStdString();
        EXPECT_EQ(a->hostitel, QByteArray(p.hostitel));
        EXPECT_EQ(a->port, p.port);
    }
}

} // namespace
