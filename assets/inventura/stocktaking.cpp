/*
 * Builds the data behind the stock-taking lists and supplies their titles and sort orders.
 * hlavni_blok checks the request, creates a work table, goes through Him and Dhim and copies the
 * rows that chci_ten_HIM and chci_ten_DHIM let through. Long-term assets get their values at the
 * month's end from spocitej_hodnoty_pro_HIM, while small assets bring their stored pieces and
 * prices. The names returned by index_trideni and pole_skupiny have to match the indexes and
 * fields defined here for the work table.
 */
#include "assets/inventura/stocktaking.h"

#include "assets/odpisy/asset_depreciation.h"
#include "framework/base/calendar.h"
#include "platform/db/definitions.h"

#include <cmath>

namespace assets::inventura {

int dalsi_cislo_mistnosti(db::Database &invMaj)
{
    // max over an empty table is null, which coalesce turns into 0. Gaps stay unfilled: rooms 1, 2
    // and 7 give 8.
    return int(invMaj.scalar(QStringLiteral("SELECT coalesce(max(Cislo), 0) + 1 FROM Mistnost")).toLongLong());
}

QString kontrola_mistnosti(const QString &cislo, const QString &nazev)
{
    const QString c = cislo.trimmed();
    // Text that is no number also converts to 0, so "abc" is refused just like "000".
    if (c.isEmpty() || c.toLongLong() == 0)
        return QStringLiteral("Číslo musí být vyplněno.");
    if (nazev.trimmed().isEmpty())
        return QStringLiteral("Název musí být vyplněn.");
    return {};
}

namespace {

// Both ends belong to the range; a lower end above the upper one lets nothing through.
bool vRozsahu(double x, double od, double do_) { return od <= x && x <= do_; }

bool ucetVRozsahu(int su, int au, const Zadani &z)
{
    // The two parts are tested apart, not as one combined account: with su 21 to 22 and au 5 to
    // 10, account 22/1 is out although its su fits.
    return vRozsahu(su, z.suOd, z.suDo) && vRozsahu(au, z.auOd, z.auDo);
}

std::vector<db::FieldDef> polePracovniTabulky()
{
    using namespace db;
    return {autoinc("Pocitadlo"),   smallint("Cojeto"),      integer("Mistnost"),
            alpha("SUAU", 6),       smallint("Stredisko"),   integer("Skupina"),
            alpha("Inv_cislo", 20), alpha("Nazev", 60),      amount("Vstupni_cena"),
            amount("Zustatkova_hodnota"), amount("Opravky"), integer("Kusy"),
            amount("Cena"),         amount("Celkem"),        smallint("Rok_zarazeni"),
            integer("maj_ucet_su"), integer("maj_ucet_au")};
}

std::vector<db::IndexDef> indexyPracovniTabulky()
{
    // Pocitadlo closes each named index, so rows with otherwise equal keys keep the order of
    // insertion. By_Tr1 and By_Tr2 have Cojeto right after the room, which puts long-term assets
    // (1) before small ones (2) in each room.
    return {db::index1(), db::index("By_Tr1", "Mistnost;Cojeto;Inv_cislo;Pocitadlo"),
            db::index("By_Tr2", "Mistnost;Cojeto;Skupina;Inv_cislo;Pocitadlo"),
            db::index("By_Tr3", "Skupina;Inv_cislo;Pocitadlo"), db::index("By_Tr4", "SUAU;Inv_cislo;Pocitadlo")};
}

// Padding makes text order agree with number order: su 21 and au 5 give the SUAU "021005", which
// fills its six characters.
QString trojcisli(int x) { return QStringLiteral("%1").arg(x, 3, 10, QLatin1Char('0')); }

} // namespace

bool chci_ten_HIM(const Majetek &m, const Zadani &z)
{
    // The month matters only for an asset put in during the listed year: for June 2024, 7/2024 is
    // out and 7/2022 is in.
    if (hodnota(m.Rok_zarazeni) == z.rok && hodnota(m.Mesic_zarazeni) > z.mesic)
        return false;
    // 0 stands for no removal. The month of removal itself no longer counts: for June, 6 is out
    // and 7 is still in.
    if (hodnota(m.Mesic_vyrazeni) != 0 && !(z.mesic < hodnota(m.Mesic_vyrazeni)))
        return false;
    if (!vRozsahu(hodnota(m.Mistnost), z.mistnostOd, z.mistnostDo))
        return false;
    if (z.stredisko && hodnota(m.Stredisko) != *z.stredisko)
        return false;
    return ucetVRozsahu(int(hodnota(m.maj_ucet_su)), int(hodnota(m.maj_ucet_au)), z);
}

bool chci_ten_DHIM(const PolozkaDdm &p, const Zadani &z)
{
    // With both kinds chosen cenovyRozsah() is false, and a price outside the range does not
    // exclude the item.
    if (z.cenovyRozsah() && !vRozsahu(p.Cena, z.cenaOd, z.cenaDo))
        return false;
    if (!vRozsahu(p.Mistnost, z.mistnostOd, z.mistnostDo))
        return false;
    if (z.stredisko && p.Stred != *z.stredisko)
        return false;
    return ucetVRozsahu(p.maj_ucet_su, p.maj_ucet_au, z) && p.Kusy != 0;
}

// Adds the write-offs of months 1 to mesic to Opravky_ucetni_11. For June, with 10000 there, 500 a
// month and an entry price of 50000, that makes 13000 written off and 37000 left.
HodnotyHim spocitej_hodnoty_pro_HIM(const Majetek &m, int mesic)
{
    HodnotyHim h;
    // The month indexes vst and odpis directly, so a value outside 1 to 12 returns zeros before
    // either is read.
    if (mesic < 1 || mesic > 12)
        return h;
    h.vstupni = hodnota(m.vst[size_t(mesic)]);
    h.opravky = hodnota(m.Opravky_ucetni_11);
    for (int k = 1; k <= mesic; ++k)
        h.opravky += hodnota(m.odpis[size_t(k)]);
    h.zustatkova = h.vstupni - h.opravky;
    return h;
}

QString nazev_sestavy(const Zadani &z)
{
    QString n = z.inventurniSoupis ? QStringLiteral("Inventurní soupis majetku") : QStringLiteral("Místní seznam");
    if (z.dm)
        n += QStringLiteral(" DM");
    if (z.ddm)
        n += QStringLiteral(" DDM");
    return n;
}

QString datovy_radek(const Zadani &z)
{
    // The last day follows the length of the month, leap years included: 29.2.2024 but 28.2.2023.
    const QString datum = QStringLiteral("%1.%2.%3").arg(framework::dni_v_mesici(z.mesic, z.rok)).arg(z.mesic).arg(z.rok);
    return (z.inventurniSoupis ? QStringLiteral("inventura dokladová / fyzická k ") : QStringLiteral("podle stavu k "))
           + datum;
}

QString index_trideni(Trideni t)
{
    switch (t) {
    case Trideni::MistnostCislo: return QStringLiteral("By_Tr1");
    case Trideni::MistnostSkupina: return QStringLiteral("By_Tr2");
    case Trideni::Skupina: return QStringLiteral("By_Tr3");
    case Trideni::SuAu: return QStringLiteral("By_Tr4");
    }
    return {};
}

// The field is the first one of the index that index_trideni gives for the same order; otherwise
// the rows of one group would not follow each other.
QString pole_skupiny(Trideni t)
{
    switch (t) {
    case Trideni::MistnostCislo:
    case Trideni::MistnostSkupina: return QStringLiteral("Mistnost");
    case Trideni::Skupina: return QStringLiteral("Skupina");
    case Trideni::SuAu: return QStringLiteral("SUAU");
    }
    return {};
}

io::Result<Vysledek> hlavni_blok(db::Database &invMaj, const Zadani &z, const std::function<bool(int, int)> &krok)
{
    if (!z.dm && !z.ddm)
        return io::Result<Vysledek>::failure(QStringLiteral("Musíte zvolit zahrnutí majetku."));
    if (z.kdeKdy.trimmed().isEmpty())
        return io::Result<Vysledek>::failure(QStringLiteral("Zadejte údaj kde a kdy"));
    Vysledek v;
    v.tabulka = std::make_unique<db::WorkTable>(invMaj, QStringLiteral("I"), polePracovniTabulky(),
                                                indexyPracovniTabulky());
    const QString vloz = QStringLiteral(
        "INSERT INTO %1(Cojeto, Mistnost, SUAU, Stredisko, Skupina, Inv_cislo, Nazev, Vstupni_cena, "
        "Zustatkova_hodnota, Opravky, Kusy, Cena, Celkem, Rok_zarazeni, maj_ucet_su, maj_ucet_au) "
        "VALUES(:Cojeto, :Mistnost, :SUAU, :Stredisko, :Skupina, :Inv_cislo, :Nazev, :Vstupni_cena, "
        ":Zustatkova_hodnota, :Opravky, :Kusy, :Cena, :Celkem, :Rok_zarazeni, :su, :au)")
                           .arg(v.tabulka->name());
    // Declared after v, so on an early return the transaction ends before v lets go of the work
    // table.
    db::Transaction t(invMaj);
    db::Query q = invMaj.query(vloz);
    // Counts the source rows of the chosen kinds. dal() is called for rows left out as well, so 4
    // rows in Him and 2 in Dhim give steps 1 to 6 of 6.
    const int celkem = int((z.dm ? invMaj.rowCount(QStringLiteral("Him")) : 0)
                           + (z.ddm ? invMaj.rowCount(QStringLiteral("Dhim")) : 0));
    int hotovo = 0;
    auto dal = [&] { return !krok || krok(++hotovo, celkem); };
    if (z.dm) {
        db::Query him = invMaj.query(QStringLiteral("SELECT * FROM Him ORDER BY Pocitadlo"));
        while (him.next()) {
            const Majetek m = majetekZeZaznamu(him.record());
            if (chci_ten_HIM(m, z)) {
                const HodnotyHim h = spocitej_hodnoty_pro_HIM(m, z.mesic);
                const int su = int(hodnota(m.maj_ucet_su)), au = int(hodnota(m.maj_ucet_au));
                q.bindAll({{QStringLiteral("Cojeto"), 1}, {QStringLiteral("Mistnost"), hodnota(m.Mistnost)},
                           {QStringLiteral("SUAU"), trojcisli(su) + trojcisli(au)},
                           {QStringLiteral("Stredisko"), hodnota(m.Stredisko)},
                           {QStringLiteral("Skupina"), hodnota(m.Ucetni_skupina)},
                           {QStringLiteral("Inv_cislo"), m.Inv_cislo}, {QStringLiteral("Nazev"), m.Nazev},
                           {QStringLiteral("Vstupni_cena"), h.vstupni}, {QStringLiteral("Zustatkova_hodnota"), h.zustatkova},
                           {QStringLiteral("Opravky"), h.opravky}, {QStringLiteral("Kusy"), QVariant()},
                           {QStringLiteral("Cena"), QVariant()}, {QStringLiteral("Celkem"), QVariant()},
                           {QStringLiteral("Rok_zarazeni"), hodnota(m.Rok_zarazeni)},
                           {QStringLiteral("su"), su}, {QStringLiteral("au"), au}});
                q.exec();
            }
            // A stop is reported as a success without a table, not as a failure, so the caller has
            // to test tabulka before using it.
            if (!dal())
                return Vysledek{};
        }
    }
    if (z.ddm) {
        for (const PolozkaDdm &p : dhimPole().select(invMaj, QStringLiteral("SELECT * FROM Dhim ORDER BY Pocitadlo"))) {
            if (chci_ten_DHIM(p, z)) {
                // Small assets share "000000", so By_Tr4 sorts them together ahead of the higher
                // accounts; their real account is kept in su and au.
                q.bindAll({{QStringLiteral("Cojeto"), 2}, {QStringLiteral("Mistnost"), p.Mistnost},
                           {QStringLiteral("SUAU"), QStringLiteral("000000")}, {QStringLiteral("Stredisko"), p.Stred},
                           {QStringLiteral("Skupina"), p.Skupina}, {QStringLiteral("Inv_cislo"), p.Cislo},
                           {QStringLiteral("Nazev"), p.Nazev}, {QStringLiteral("Vstupni_cena"), QVariant()},
                           {QStringLiteral("Zustatkova_hodnota"), QVariant()}, {QStringLiteral("Opravky"), QVariant()},
                           {QStringLiteral("Kusy"), p.Kusy}, {QStringLiteral("Cena"), p.Cena},
                           {QStringLiteral("Celkem"), p.Celkem}, {QStringLiteral("Rok_zarazeni"), p.Rok_zar},
                           {QStringLiteral("su"), p.maj_ucet_su}, {QStringLiteral("au"), p.maj_ucet_au}});
                q.exec();
            }
            if (!dal())
                return Vysledek{};
        }
    }
    t.commit();
    return v;
}

} // namespace assets::inventura
