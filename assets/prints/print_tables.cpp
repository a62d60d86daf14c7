/*
 * Builds and fills the work table for a print output, and supplies the query text for the lists of
 * assets put into use or taken out. naplnVystup creates the table from poleVystupu and By_Tr1,
 * reads Him record by record, and inserts the rows radek makes for assets that chci_tu_vetu
 * accepts. Values are bound by position, so poleVystupu and radek must keep the same columns in
 * the same order for each kind of output.
 */
#include "assets/prints/print_tables.h"

#include "platform/db/definitions.h"

namespace assets::tisky {

namespace {

// An empty field stays NULL in the work table instead of turning into 0.
QVariant udaj(const Udaj &u)
{
    return u ? QVariant(*u) : QVariant();
}

// The fields every table starts with, after the counter.
void spolecna(std::vector<db::FieldDef> &p)
{
    p.insert(p.end(), {db::autoinc("Pocitadlo"), db::alpha("Inv_cislo", 20), db::alpha("Nazev", 60),
                       db::alpha("Skp", 8), db::smallint("Ucetni_skupina"), db::smallint("Odpisova_skupina"),
                       db::smallint("Stredisko"), db::smallint("Vykon"), db::integer("Mistnost"),
                       db::integer("Stroj"), db::integer("Rok_zarazeni"), db::amount("Ucetni_procento")});
}

// Gives eleven values in the column order of spolecna, without Pocitadlo, which the table numbers
// itself.
void spolecneHodnoty(QVariantList &v, const Majetek &m)
{
    v << m.Inv_cislo << m.Nazev << m.Skp << udaj(m.Ucetni_skupina) << udaj(m.Odpisova_skupina)
      << udaj(m.Stredisko) << udaj(m.Vykon) << udaj(m.Mistnost) << udaj(m.Stroj) << udaj(m.Rok_zarazeni)
      << udaj(m.Ucetni_procento);
}

QVariantList radek(Vystup v, const Majetek &m, const HodnotyMesice &h, const Zadani &z)
{
    QVariantList r;
    spolecneHodnoty(r, m);
    if (v == Vystup::Karty) {
        const double rocni = suma_odpisu(m);
        // A removal month later than the report month counts too: removed in month 9 and reported
        // for month 4, the asset gets a card, but its two year-end columns stay NULL.
        const bool vyrazen = hodnota(m.Mesic_vyrazeni) != 0;
        r << rocni << udaj(m.Vstupni_cena_ucetni_11) << udaj(m.Opravky_ucetni_11)
          << (vyrazen ? QVariant() : QVariant(hodnota(m.vst[12])))
          << (vyrazen ? QVariant() : QVariant(hodnota(m.Opravky_ucetni_11) + rocni))
          << udaj(m.Vstupni_cena_danova_11) << udaj(m.Povyseni) << udaj(m.Opravky_danove_11)
          << udaj(m.Danova_skupina) << udaj(m.Danove_procento) << udaj(m.Ktery_rok) << udaj(m.Rocni_danovy_odpis);
        for (int k = 1; k <= 12; ++k)
            r << udaj(m.odpis[size_t(k)]);
        for (int k = 1; k <= 12; ++k)
            r << m.radek[size_t(k)];
    } else {
        r << h.mesicniOdpis;
        if (v != Vystup::Sumarni)
            r << h.odpisOdPocRoku;
        r << h.vstupniCena << h.opravky << h.zustatek;
    }
    // Blank keys add an empty text, so the row keeps its three subtotal columns and the positions
    // still match.
    for (const QString &k : z.soucty)
        r << hodnota_pro_soucet(k, m, h);
    return r;
}

} // namespace

std::vector<db::FieldDef> poleVystupu(Vystup v)
{
    std::vector<db::FieldDef> p;
    spolecna(p);
    if (v == Vystup::Karty) {
        p.insert(p.end(), {db::amount("Rocni_odpis"), db::amount("Vstupni_cena_11"), db::amount("Opravky_11"),
                           db::amount("Vstupni_cena_3112"), db::amount("Opravky_3112"),
                           db::amount("Vstupni_cena_danova_11"), db::amount("Povyseni"),
                           db::amount("Opravky_danove_11"), db::smallint("Danova_skupina"),
                           db::amount("Danove_procento"), db::smallint("Ktery_rok"),
                           db::amount("Rocni_danovy_odpis")});
        for (int k = 1; k <= 12; ++k)
            p.push_back({QStringLiteral("odpis%1").arg(k), db::FieldType::Number, 0, false});
        for (int k = 1; k <= 12; ++k)
            p.push_back({QStringLiteral("radek%1").arg(k), db::FieldType::Alpha, 80, false});
    } else {
        p.push_back(db::amount("Mesicni_odpis"));
        if (v != Vystup::Sumarni)
            p.push_back(db::amount("Odpis_od_poc_roku"));
        p.insert(p.end(), {db::amount("Vstupni_cena"), db::amount("Opravky"), db::amount("Zustatkova_hodnota")});
    }
    p.insert(p.end(), {db::alpha("Udaj_pro_soucet_1", 15), db::alpha("Udaj_pro_soucet_2", 15),
                       db::alpha("Udaj_pro_soucet_3", 15)});
    return p;
}

// Expects keys that passed proved_kontrolu_zadani, since a repeated item would list its column
// twice.
db::IndexDef By_Tr1(const Zadani &z, Vystup v)
{
    QStringList pole;
    for (const QString &k : z.trideni) {
        const int p = polozka(k);
        // Items 10 to 13 sort by month values that the card table has no columns for, so an index
        // naming them could not be built.
        if (p == 0 || (v == Vystup::Karty && p >= 10 && p <= 13))
            continue;
        pole << jak_tridit(k);
    }
    // Rows with equal keys keep the order they were inserted in; without sort keys this is the
    // whole index.
    pole << QStringLiteral("Pocitadlo");
    return db::index(QStringLiteral("By_Tr1"), pole);
}

// When krok returns false, reading stops, but the rows inserted so far are committed and returned
// with preruseno set. A db::Error skips the commit and comes back as a failure.
io::Result<Naplneni> naplnVystup(db::Database &invMaj, Vystup v, const Zadani &z, int rok, const Krok &krok)
{
    try {
        Naplneni n;
        const std::vector<db::FieldDef> pole = poleVystupu(v);
        n.tabulka = std::make_unique<db::WorkTable>(invMaj, v == Vystup::Karty ? QStringLiteral("I") : QStringLiteral("U"),
                                                    pole, std::vector<db::IndexDef>{db::index1(), By_Tr1(z, v)});
        QStringList nazvy, parametry;
        // Starts at 1 to leave out Pocitadlo, so field i takes parameter i.
        for (size_t i = 1; i < pole.size(); ++i) {
            nazvy << pole[i].name;
            parametry << QStringLiteral("?");
        }
        const Meze meze = nastav_meze(z);
        const int celkem = int(invMaj.rowCount(QStringLiteral("Him")));
        db::Transaction t(invMaj);
        db::Query vloz = invMaj.query(QStringLiteral("INSERT INTO %1(%2) VALUES(%3)")
                                          .arg(n.tabulka->name(), nazvy.join(QLatin1Char(',')),
                                               parametry.join(QLatin1Char(','))));
        db::Query him = invMaj.query(QStringLiteral("SELECT * FROM Him ORDER BY Pocitadlo"));
        int cislo = 0;
        while (him.next()) {
            // Counts records read, including those refused below, to match celkem, the row count
            // of Him.
            if (krok && !krok(++cislo, celkem)) {
                n.preruseno = true;
                break;
            }
            const Majetek m = majetekZeZaznamu(him.record());
            const HodnotyMesice h = najdi_hodnoty_pro_uctovany_mesic(m, meze.mesic);
            if (!chci_tu_vetu(m, h, meze, z, rok))
                continue;
            const QVariantList r = radek(v, m, h, z);
            // Parameters count from 1, list items from 0. A row binds all parameters anew, so
            // nothing remains from the asset before.
            for (int i = 0; i < r.size(); ++i)
                vloz.bind(i + 1, r[i]);
            vloz.exec();
            ++n.radku;
        }
        t.commit();
        return n;
    } catch (const db::Error &e) {
        return io::Result<Naplneni>::failure(e.message());
    }
}

// The cast orders inventory numbers by value, 9 before 10, and the text then separates equal ones
// such as "7" and "07". The caller must bind :rok for assets put into use; the other query has no
// parameter.
QString dotazSoupisu(bool vyrazene)
{
    const QString vyber = QStringLiteral("SELECT *, CAST(Inv_cislo AS INTEGER) AS moje FROM Him\n");
    if (vyrazene)
        return vyber + QStringLiteral("WHERE Mesic_vyrazeni <> 0\nORDER BY Mesic_vyrazeni, moje, Inv_cislo");
    return vyber + QStringLiteral("WHERE Rok_zarazeni = :rok\nORDER BY Mesic_zarazeni, moje, Inv_cislo");
}

} // namespace assets::tisky
