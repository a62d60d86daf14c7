/*
 * Covers the texts that say where each row of the ISP data comes from, and the extra items kept on
 * a personal card. Sources go through a catalogue with defaults, a check of each row, and a file
 * with one line per row. Card items are packed into a single text between stars, which is taken
 * apart for display and put together again on saving. Rows are numbered from 1 in the catalogue
 * and in Radek_ok, but the lists count from 0, so row 16 is z[15].
 */
#include "service/ispv/card_items.h"
#include "service/ispv/sources.h"

#include "payroll/services/employee_filter.h"
#include "payroll/tables/registers.h"
#include "platform/db/db.h"
#include "platform/io/codepage.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace service::ispv;

namespace {

// Builds a list that passes the whole check. The defaults alone would not do, since a bare HR, the
// default of row 16, is refused until a column is added; such rows get X.
Zdroje platne()
{
    Zdroje z;
    for (int r = 1; r <= kPocetRadku; ++r)
        z << polozka(r).vychozi;
    z[0] = QStringLiteral("12");
    z[1] = QStringLiteral("12345678/87654321");
    for (int r = 1; r <= kPocetRadku; ++r)
        if (polozka(r).uzivatelsky && r > 2)
            z[r - 1] = QStringLiteral("X");
    return z;
}

} // namespace

TEST(IspvZdroje, CatalogueHoldsTheRowsOfTheGrid)
{
    EXPECT_EQ(polozka(1).kod, QStringLiteral("  01."));
    EXPECT_EQ(polozka(57).kod, QStringLiteral("AA0085"));
    EXPECT_EQ(polozka(30).nazev, QStringLiteral("Celkový plat zúčtovaný k výplatě"));
    EXPECT_EQ(polozka(52).nazev, QStringLiteral("Náhrady za dovolenou zúčtované k výplatě"));
    EXPECT_TRUE(polozka(61).uzivatelsky);
    EXPECT_FALSE(polozka(62).uzivatelsky);
    EXPECT_TRUE(polozka(73).pevny);
    EXPECT_EQ(polozka(22).nazev, QStringLiteral("Platový stupeň zaměstnance") + QString(47, u' ') + QStringLiteral("KARTA/VOL"));
}

TEST(IspvZdroje, CheckAcceptsAndRefusesSources)
{
    struct Pripad {
        const char *zdroj;
        bool prijat;
    };
    // Case and trailing spaces do not matter. Column numbers need two digits, so VL30+3 fails, VOL
    // runs from 1 to 10, and a bare VL, HR or OSOH is incomplete.
    const Pripad pripady[] = {
        {"vl30+31   ", true}, {"VL30", true}, {"VOL9", true}, {"VOL10", true}, {"X", true}, {"OSOH3", true},
        {"KARTA", true}, {"hr01-02", true}, {"VL30+3", false}, {"VOL11", false}, {"VL", false},
        {"HR", false}, {"OSOH", false}, {"-----", false}, {"", false}, {"VL3a", false}, {"VOL0", false},
    };
    for (const Pripad &p : pripady)
        EXPECT_EQ(Radek_ok(30, QString::fromUtf8(p.zdroj)), p.prijat) << p.zdroj;
    // A row the clerk does not type is never refused.
    EXPECT_TRUE(Radek_ok(14, QStringLiteral("-----")));

    // Exactly one slash is required, with nothing but digits on both sides and neither side empty.
    const std::pair<const char *, bool> ico[] = {
        {"12345678/87654321", true}, {"123/", false}, {"1/2/3", false}, {"12a/4", false}, {"/123", false}, {"1/", false}};
    for (const auto &[text, ok] : ico)
        EXPECT_EQ(spravne_ICO(QString::fromLatin1(text)), ok) << text;
}

TEST(IspvZdroje, RefusedRowsAreCounted)
{
    Zdroje z = platne();
    EXPECT_EQ(pocetChyb(proved_kontrolu(z)), 0);
    // Row 1 holds the last month of the period, so 13 is out of range. An empty row 1 is refused
    // further down as well.
    z[0] = QStringLiteral("13");
    z[15] = QStringLiteral("HR");
    z[24] = QStringLiteral("OSOH");
    const auto chyby = proved_kontrolu(z);
    EXPECT_EQ(pocetChyb(chyby), 3);
    EXPECT_TRUE(chyby[0]);
    EXPECT_TRUE(chyby[15]);
    z[0].clear();
    EXPECT_TRUE(proved_kontrolu(z)[0]);
    // Row 8 is never checked.
    z[7] = QStringLiteral("anything");
    EXPECT_FALSE(proved_kontrolu(z)[7]);
}

TEST(IspvZdroje, ShortFileLeavesRowsEmptyAndWritingGivesAllLines)
{
    QTemporaryDir dir;
    QByteArray obsah;
    for (int i = 1; i <= 70; ++i)
        obsah += io::toCp1250(i == 1 ? QStringLiteral("12") : QStringLiteral("řádek %1").arg(i)) + "\r\n";
    QFile f(souborZdroju(dir.path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(obsah);
    f.close();

    Zdroje z;
    nactiZdroje(dir.path(), z);
    ASSERT_EQ(z.size(), kPocetRadku);
    EXPECT_EQ(z[1], QStringLiteral("řádek 2"));
    // A row beyond the end of an existing file stays empty and does not get its default; defaults
    // are for a missing file.
    EXPECT_TRUE(z[70].isEmpty());
    // Only the fixed rows 72 and 73 are filled in. Row 71 remains empty, and the check then
    // reports it.
    pevneZdroje(z);
    EXPECT_TRUE(z[70].isEmpty());
    EXPECT_EQ(z[71], QStringLiteral("náhrady.fondA+fondB"));
    EXPECT_EQ(z[72], QStringLiteral("náhrady.fondC"));
    EXPECT_TRUE(proved_kontrolu(z)[70]);

    ASSERT_TRUE(zapisZdroje(dir.path(), z).ok());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray zapsano = f.readAll();
    // Empty rows are written too, each with its CRLF, because a row is known only by its position
    // in the file.
    EXPECT_EQ(zapsano.count("\r\n"), kPocetRadku);
    EXPECT_TRUE(zapsano.contains(io::toCp1250(QStringLiteral("řádek 2\r\n"))));
}

TEST(IspvZdroje, MissingFileGivesDefaultsAndKeepsRowsOneAndTwo)
{
    QTemporaryDir dir;
    // Rows 1 and 2 are already set by the caller and must survive, while the remaining rows are
    // taken from the catalogue.
    Zdroje z{QStringLiteral("6"), QStringLiteral("1/2")};
    nactiZdroje(dir.path(), z);
    EXPECT_EQ(z[0], QStringLiteral("6"));
    EXPECT_EQ(z[1], QStringLiteral("1/2"));
    EXPECT_EQ(z[15], QStringLiteral("HR"));
    EXPECT_EQ(z[23], QStringLiteral("STALY"));
}

TEST(IspvKarta, ItemsBetweenStars)
{
    // Ten items between eleven stars are one short of the full form, so the display shows every
    // item empty, although Udaj_z_karty still reads single items from such a text.
    const QString jedenact = QStringLiteral("*A*B*C*D*E*F*G*H*I*J*");
    EXPECT_EQ(zobrazenePolozky(jedenact), QStringList(kPolozekKarty, QString()));
    EXPECT_EQ(Udaj_z_karty(jedenact, 2), QStringLiteral("B"));
    // Eleven items need twelve stars. The trailing spaces are ignored on reading and do not come
    // back on saving.
    const QString plny = QStringLiteral("*5*CZ*123*1*1*0,5*10*3*A*1234*CZ0100*  ");
    const QStringList polozky = zobrazenePolozky(plny);
    EXPECT_EQ(polozky.value(0), QStringLiteral("5"));
    EXPECT_EQ(polozky.value(10), QStringLiteral("CZ0100"));
    EXPECT_EQ(slozUdaj(polozky), plny.trimmed());
    EXPECT_EQ(slozUdaj({}).count(u'*'), 12);
}

TEST(IspvKarta, SavingWritesTwelveStarsAndTheCodeFields)
{
    QTemporaryDir dir;
    db::Database mzdy(dir.path());
    mzdy.createTable(payroll::tabulky::os_karty());
    // The stored text again has only eleven stars, so the form starts with empty items and saving
    // replaces the old ten with the single 5.
    mzdy.exec(QStringLiteral("INSERT INTO Os_karty (Cislo, Prijmeni, Udaj_pro_ISP) VALUES (5, 'Novák', '*1*2*3*4*5*6*7*8*9*10*')"));
    const qint64 pocitadlo = mzdy.scalar(QStringLiteral("SELECT Pocitadlo FROM Os_karty")).toLongLong();

    UdajeKarty u;
    u.polozky = zobrazenePolozky(mzdy.scalar(QStringLiteral("SELECT Udaj_pro_ISP FROM Os_karty")).toString());
    u.polozky[0] = QStringLiteral("5");
    // There must be one entry for each field in kodovaPole, in the same order; the first one is
    // saved to AA0750.
    u.kody = QStringList(kodovaPole().size(), QString());
    u.kody[0] = QStringLiteral("999");
    const auto r = ulozKartu(mzdy, pocitadlo, u);
    ASSERT_TRUE(r.ok()) << qPrintable(r.error());
    EXPECT_TRUE(*r);
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT Udaj_pro_ISP FROM Os_karty")).toString(), QStringLiteral("*5***********"));
    EXPECT_EQ(mzdy.scalar(QStringLiteral("SELECT AA0750 FROM Os_karty")).toString(), QStringLiteral("999"));
    // A counter that matches no card gives a successful result holding false, not an error.
    EXPECT_FALSE(*ulozKartu(mzdy, pocitadlo + 1, u));
}

TEST(IspvKarta, FilterByNumberOrName)
{
    QTemporaryDir dir;
    db::Database mzdy(dir.path());
    mzdy.createTable(payroll::tabulky::os_karty());
    const std::pair<int, const char *> karty[] = {{5, "Novák"}, {15, "Nováková"}, {7, "Dvořák"}};
    for (const auto &[cislo, prijmeni] : karty)
        mzdy.exec(QStringLiteral("INSERT INTO Os_karty (Cislo, Prijmeni, Jmeno) VALUES (:c, :p, 'Eva')"),
                  {{QStringLiteral("c"), cislo}, {QStringLiteral("p"), QString::fromUtf8(prijmeni)}});
    auto cisla = [&](const QString &filtr) {
        // The statement and its parameters belong together and have to be passed on as a pair.
        const payroll::DotazKaret d = payroll::Filtruj_osobni_karty(filtr, 0);
        QList<int> out;
        for (const db::Record &r : mzdy.select(d.sql, d.params))
            out << r.value(QStringLiteral("Cislo")).toInt();
        return out;
    };
    // A number must match exactly, so 5 does not find card 15. A name matches on a part of it in
    // any case, and an empty filter returns every card.
    EXPECT_EQ(cisla(QStringLiteral("5")), QList<int>{5});
    EXPECT_EQ(cisla(QStringLiteral("nov")), (QList<int>{5, 15}));
    EXPECT_EQ(cisla(QString()).size(), 3);
}
