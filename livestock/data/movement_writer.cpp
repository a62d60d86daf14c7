/*
 * Writes the movements of the open month into the livestock tables and keeps the running states in
 * step. A caller passes its writes to uloz, which runs them in one transaction; each writer stores
 * its row first and then adds the change to m_stavy, and after an exception the states are reread.
 * Vyrad_zvire leaves the retired animal in m_prenos, from which Zapis_polozkovou_vetu takes data
 * over for kinds 48 and 49, so the retirement comes first, within the same uloz. vyber must have
 * set the category and stable before the gain and increase writers run.
 */
#include "livestock/data/movement_writer.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "platform/io/clock.h"

#include <cmath>
#include <stdexcept>

namespace livestock {

namespace {

// The first 94 columns belong to sloupceZvirete; nacti counts its own from here.
constexpr int kDalsiSloupce = 10 + 12 * 7; // after sloupceZvirete()

QString m(const char *pole, int mesic)
{
    return QLatin1String(pole) + QString::number(mesic);
}

QString cislo(double c)
{
    return framework::desetinny_text(c);
}

// A number the user typed that has to be one: the save ends when it is not.
double realne_nebo_chyba(const QString &text)
{
    if (!framework::platne_cislo(text))
        throw std::runtime_error(QStringLiteral("'%1' není platné číslo.").arg(text).toStdString());
    return framework::na_realne_cislo(text);
}

} // namespace

// One row of Zvi_pol as nacti reads it: the columns the sums need and those Vyrad_zvire hands on
// through m_prenos. Radek1 to Radek12 lie at index 1 to 12; index 0 stays empty.
struct ZapisPohybu::Radek {
    SloupceZvirete z;
    double Ucetni_procento = 0, Danove_procento = 0, Ktery_rok = 0, Opravky_danove_11 = 0, Povyseni = 0;
    QString KodZemeOdkud, KodZemeKam, Plemeno, StatniRegOtce;
    QDate Datum_narozeni;
    std::array<QString, 13> radek{};
};

ZapisPohybu::ZapisPohybu(db::Database &zvirata, const Ciselniky &c, int rok_zvirat, int zadavany_mesic,
                         BeziciStavy &stavy, CislaVPouziti &cisla, ZpravyZapisu zpravy)
    : m_db(zvirata), m_c(c), m_rok(rok_zvirat), m_mesic(zadavany_mesic), m_stavy(stavy), m_cisla(cisla),
      m_zpravy(std::move(zpravy))
{
}

// Sets what the gain and increase methods compare the animal with, and the category
// Zapis_polozkovou_vetu looks at when it works out mezi_HIM.
void ZapisPohybu::vyber(int kategorie, int staj)
{
    m_kategorie = kategorie;
    m_staj = staj;
}

void ZapisPohybu::oznam(const QString &text) const
{
    if (m_zpravy.hlaska)
        m_zpravy.hlaska(text);
}

bool ZapisPohybu::zeptej(const QString &text) const
{
    // Without a dotaz callback the answer is no, so the methods that ask then replace the month's
    // values instead of adding to them.
    return m_zpravy.dotaz && m_zpravy.dotaz(text);
}

QString ZapisPohybu::Datum_zapisu()
{
    return m_razitko.dalsi(io::Clock::now());
}

void ZapisPohybu::obnov_stavy()
{
    // The order matters: the group loader empties m_stavy, the animal loader adds to it and renews
    // the numbers.
    Nacti_hromadne_stavy(m_db, m_stavy);
    Nacti_polozkove_stavy(m_db, m_c, m_mesic, m_stavy, m_cisla);
}

// A writer that returns false does not undo anything by itself: unless zapisy throws, the commit
// follows. A callback that wants its earlier writes dropped has to throw, which skips the commit.
io::Status ZapisPohybu::uloz(const std::function<void()> &zapisy)
{
    m_prenos = {};
    try {
        db::Transaction t(m_db);
        zapisy();
        t.commit();
    } catch (const std::exception &e) {
        // The writers may already have changed m_stavy and m_cisla, so both are read anew. The
        // transaction object is destroyed before this block runs, so the reading does not happen
        // inside it.
        obnov_stavy();
        return io::Status::failure(QString::fromUtf8(e.what()));
    }
    return {};
}

std::optional<ZapisPohybu::Radek> ZapisPohybu::nacti(qint64 pocitadlo)
{
    QString sql = QStringLiteral("SELECT ") + sloupceZvirete()
        + QStringLiteral(", Ucetni_procento, Danove_procento, Ktery_rok, Opravky_danove_11, Povyseni, KodZemeOdkud, "
                         "KodZemeKam, Plemeno, StatniRegOtce, Datum_narozeni");
    for (int r = 1; r <= 12; ++r)
        sql += QStringLiteral(", Radek%1").arg(r);
    db::Query q = m_db.query(sql + QStringLiteral(" FROM Zvi_pol WHERE Pocitadlo = :p"));
    q.bind(QStringLiteral(":p"), pocitadlo);
    if (!q.next())
        return std::nullopt;
    Radek r;
    r.z = nactiSloupce(q);
    // k is 94: the ten single columns take 94 to 103, so Radek1 is at 104 and Radek12 at 115. A
    // column inserted earlier in the statement shifts all that follow.
    const int k = kDalsiSloupce;
    r.Ucetni_procento = q.number(k);
    r.Danove_procento = q.number(k + 1);
    r.Ktery_rok = q.number(k + 2);
    r.Opravky_danove_11 = q.number(k + 3);
    r.Povyseni = q.number(k + 4);
    r.KodZemeOdkud = q.text(k + 5);
    r.KodZemeKam = q.text(k + 6);
    r.Plemeno = q.text(k + 7);
    r.StatniRegOtce = q.text(k + 8);
    r.Datum_narozeni = q.date(k + 9);
    for (int i = 1; i <= 12; ++i)
        r.radek[size_t(i)] = q.text(k + 9 + i);
    return r;
}

std::optional<HodnotyZvirete> ZapisPohybu::dohledej_aktualni_hodnoty(qint64 pocitadlo, int mesic)
{
    const std::optional<Radek> r = nacti(pocitadlo);
    if (!r)
        return std::nullopt;
    return Sumarizuj_udaje(r->z, mesic);
}

// Stores a group movement with signed amounts: kinds above 50 turn pieces, kilograms and value
// negative, so plain sums over the rows give the state. When the movement brings the pieces to
// zero, the kilograms and value passed in give way to those of the state.
void ZapisPohybu::Zapis_hromadnou_vetu(const QDate &datum, int pohyb, int kategorie, int doklad, int kusy, double kg,
                                       double cena, double Kc_celkem, const QString &text, int staj, double odkud_kam)
{
    // The movement is weighed against the state of its own category and stable.
    const StavKategorie v = m_stavy.stav(kategorie, staj);
    double vychozi_kg = v.kg, vychozi_kc = v.kc;
    const bool vydej = pohyb > 50;
    if (vydej) {
        kg = -kg;
        Kc_celkem = -Kc_celkem;
        kusy = -kusy;
        vychozi_kg = -vychozi_kg;
        vychozi_kc = -vychozi_kc;
    }
    HromadnyPohyb h;
    h.Kategorie = kategorie;
    h.Staj = staj;
    h.Pohyb = pohyb;
    h.Datum_pohybu = datum;
    h.Doklad = doklad;
    h.Cenap = cena;
    h.Ksp = kusy;
    // kusy has its sign by now. Issuing 10 of 10 pieces with 2500 kg passed in and 2480 kg in the
    // state stores -2480, so no kilograms or value remain without pieces.
    if (kusy + v.kusy != 0) {
        h.Kgp = kg;
        h.Kcsp = Kc_celkem;
    } else {
        // Nothing stays in the stable: the movement takes exactly what was there.
        if (pohyb < 50) {
            vychozi_kg = -vychozi_kg;
            vychozi_kc = -vychozi_kc;
        }
        h.Kgp = vychozi_kg;
        h.Kcsp = vychozi_kc;
    }
    h.Text = text;
    if (m_c.Sledujeme_v_UE(kategorie))
        h.odkud_kam = odkud_kam;
    h.mesic_zuctovani = m_mesic;
    h.Datum_Zapisu = Datum_zapisu();
    zvirataHromadna().insert(m_db, h);
    m_stavy.Nacti_data_do_ListBoxu(kategorie, staj, 0, h.Kcsp, h.Kgp, kusy);
    // Takes the amount really stored, which can differ from the one passed in, and turns the sign
    // of an issue back.
    m_kc_pohybu = vydej ? -h.Kcsp : h.Kcsp;
}

// Enters one animal as a new Zvi_pol row. The columns collect in a map, and the category decides
// which are present: kg_0 for price 2, koruny_0 for evidence 2, the asset and depreciation columns
// for evidence 3. Columns left out are not named in the INSERT and get the table's default.
void ZapisPohybu::Zapis_polozkovou_vetu(const QDate &datum, int pohyb, int kategorie, int doklad, double inv_cislo,
                                        double kg, double Kc_celkem, double opravky_ucetni, double opravky_danove,
                                        double povyseni, const QString &text, int staj, double odkud_kam,
                                        const QString &aKodZemeOdkud, const QString &aKodZemeKam,
                                        const QString &aPlemeno, const QString &aStatniRegOtce,
                                        const QDate &aDatumNarozeni)
{
    // The keys serve twice, as column names and as bind names of the INSERT, so each must match a
    // column of Zvi_pol.
    QVariantMap h{{QStringLiteral("KodZemeOdkud"), aKodZemeOdkud},
                  {QStringLiteral("KodZemeKam"), aKodZemeKam},
                  {QStringLiteral("Plemeno"), aPlemeno},
                  {QStringLiteral("StatniRegOtce"), aStatniRegOtce},
                  {QStringLiteral("Kategorie"), kategorie},
                  {QStringLiteral("Staj"), staj},
                  {QStringLiteral("Inv_cislo"), inv_cislo},
                  {QStringLiteral("Pohyb_zar"), pohyb},
                  {QStringLiteral("Datum_zarazeni"), datum},
                  {QStringLiteral("Text_zar"), text},
                  {QStringLiteral("Doklad_zar"), doklad},
                  {QStringLiteral("mesic_zuctovani_zar"), m_mesic}};
    // For a kind that offers the price of offspring, the movement's date is stored as the date of
    // birth and aDatumNarozeni is ignored.
    const QDate narozeni = pohyb_predsazuje_cenu_prichovku(m_db, pohyb) ? datum : aDatumNarozeni;
    if (narozeni.isValid())
        h.insert(QStringLiteral("Datum_narozeni"), narozeni);
    if (m_c.Sledujeme_v_UE(kategorie))
        h.insert(QStringLiteral("odkud"), odkud_kam);
    h.insert(QStringLiteral("Datum_Zapisu_zar"), Datum_zapisu());

    const int evidence = m_c.Jaka_je_evidence(kategorie);
    if (m_c.Jaka_je_cena(kategorie) == 2)
        h.insert(QStringLiteral("kg_0"), qint64(std::nearbyint(kg)));
    if (evidence == 2)
        h.insert(QStringLiteral("koruny_0"), Kc_celkem);
    if (evidence == 3) {
        UdajeHIM u;
        u.Kcs_0 = Kc_celkem;
        u.Opravky_0 = opravky_ucetni;
        u.opravky_danove_11 = opravky_danove;
        u.povyseni = povyseni;
        const QString podklady = hledej_podklady_pro_vypocty_HIM(m_c, kategorie, m_zpravy.hlaska);
        // This asks about m_kategorie from vyber, not about the category the animal enters.
        const bool mezi_HIM = m_c.Jaka_je_evidence(m_kategorie) == 3;
        spocitej_ucetni_odpis(u, podklady, pohyb, m_mesic, mezi_HIM, m_prenos);
        proved_vypocty_danove(u, podklady, pohyb, m_prenos);
        h.insert(QStringLiteral("kcs_0"), u.Kcs_0);
        h.insert(QStringLiteral("opravky_0"), u.Opravky_0);
        h.insert(QStringLiteral("Opravky_danove_11"), u.opravky_danove_11);
        h.insert(QStringLiteral("Povyseni"), u.povyseni);
        for (int i = 1; i <= 12; ++i)
            h.insert(m("odpis_", i), u.odpis[size_t(i)]);
        h.insert(QStringLiteral("Ucetni_skupina"), u.Ucetni_skupina);
        h.insert(QStringLiteral("Odpisova_skupina"), u.Odpisova_skupina);
        h.insert(QStringLiteral("Ucetni_procento"), u.Ucetni_procento);
        h.insert(QStringLiteral("Skp"), u.Skp);
        h.insert(QStringLiteral("Danova_skupina"), u.Danova_skupina);
        h.insert(QStringLiteral("Danove_procento"), u.Danove_procento);
        h.insert(QStringLiteral("Ktery_rok"), u.Ktery_rok);
        h.insert(QStringLiteral("Vstupni_cena_danova_11"), u.Vstupni_cena_danova_11);
        h.insert(QStringLiteral("Rocni_danovy_odpis"), u.Rocni_danovy_odpis);
    }

    std::array<QString, 13> radky{};
    const QString zarazeni = QStringLiteral("Datum původního zařazení do stáda: ") + framework::ZeroPad(m_mesic, 2)
        + QLatin1Char('/') + QString::number(m_rok);
    // Kind 48 takes over the twelve texts of the retired animal, for evidence 2 and 3. Kind 49
    // does so for evidence 3, but the first text becomes the entry month when the animal's former
    // category was not in evidence 3. Kinds below 48 in evidence 3 get just that text; month 3
    // makes it end in 03/ and the year. Other cases store none.
    if ((evidence == 2 || evidence == 3) && pohyb == 48) {
        radky = m_prenos.radek;
    } else if (evidence == 3 && pohyb < 48) {
        radky[1] = zarazeni;
    } else if (evidence == 3 && pohyb == 49) {
        radky = m_prenos.radek;
        if (m_c.Jaka_je_evidence(m_prenos.puvodni_kategorie) != 3)
            radky[1] = zarazeni;
    }
    for (int i = 1; i <= 12; ++i)
        if (!radky[size_t(i)].isEmpty())
            h.insert(QStringLiteral("Radek%1").arg(i), radky[size_t(i)]);

    const QStringList pole = h.keys();
    m_db.exec(QStringLiteral("INSERT INTO Zvi_pol (") + pole.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (:")
                  + pole.join(QStringLiteral(", :")) + QLatin1Char(')'),
              h);
    m_stavy.Nacti_data_do_ListBoxu(kategorie, staj, opravky_ucetni, Kc_celkem, kg, 1);
    m_cisla.pridej(inv_cislo);
}

// Retires an animal in three stages: it checks the row, marks it retired while clearing later
// depreciation, and fills m_prenos for an entry that may follow. False means that nothing was
// written; a doklad that is no whole number throws before the update.
bool ZapisPohybu::Vyrad_zvire(qint64 pocitadlo, double cislo, int kategorie, int staj, int pohyb, const QDate &datum,
                              const QString &doklad, const QString &text, double odkud_kam)
{
    const std::optional<Radek> r = nacti(pocitadlo);
    if (!r) {
        oznam(QStringLiteral("Závažná chyba při vyřazování zvířete 11 - nepokračujte."));
        return false;
    }
    const SloupceZvirete &z = r->z;
    // The row key alone is not enough: the row must also be unretired and match the number,
    // category and stable the caller holds, or a different animal could be retired.
    if (z.mesic_zuctovani_vyr != 0 || std::fabs(z.Inv_cislo - cislo) >= 0.001 || z.Kategorie != kategorie
        || z.Staj != staj) {
        oznam(QStringLiteral("Závažná chyba při vyřazování zvířete 12 - nepokračujte."));
        return false;
    }
    const HodnotyZvirete h = Sumarizuj_udaje(z, m_mesic);
    const int cisloDokladu = framework::cele_cislo_nebo_chyba(doklad.trimmed());

    QVariantMap p{{QStringLiteral("Datum_vyrazeni"), datum},
                  {QStringLiteral("Pohyb_vyr"), pohyb},
                  {QStringLiteral("Doklad_vyr"), cisloDokladu},
                  {QStringLiteral("mesic_zuctovani_vyr"), m_mesic},
                  {QStringLiteral("Text_vyr"), text},
                  {QStringLiteral("Datum_Zapisu_vyr"), Datum_zapisu()}};
    if (m_c.Sledujeme_v_UE(kategorie))
        p.insert(QStringLiteral("kam"), odkud_kam);
    QStringList sety;
    for (auto i = p.cbegin(); i != p.cend(); ++i)
        sety << i.key() + QStringLiteral(" = :") + i.key();
    // po repeats in memory what the UPDATE clears. An animal retired in month 5 loses odpis_5 to
    // odpis_12 and kcs_6 to kcs_12, while kcs_5 stays.
    SloupceZvirete po = z;
    // No depreciation in or after the month of retirement, no value increase after it.
    for (int n = std::max(m_mesic, 1); n <= 12; ++n) {
        sety << m("odpis_", n) + QStringLiteral(" = NULL");
        po.odpis[size_t(n)] = 0;
        if (n > m_mesic) {
            sety << m("kcs_", n) + QStringLiteral(" = NULL");
            po.kcs[size_t(n)] = 0;
        }
    }
    // Added after the SET list is built, so the key is bound for the WHERE but not assigned.
    p.insert(QStringLiteral("Pocitadlo_radku"), pocitadlo);
    m_db.exec(QStringLiteral("UPDATE Zvi_pol SET ") + sety.join(QStringLiteral(", "))
                  + QStringLiteral(" WHERE Pocitadlo = :Pocitadlo_radku"),
              p);

    if (m_c.Jaka_je_evidence(kategorie) == 3)
        m_stavy.Nacti_data_do_ListBoxu(kategorie, staj, -h.opravky, -h.Kcs_Him, 0, -1);
    else
        m_stavy.Nacti_data_do_ListBoxu(kategorie, staj, 0, -h.Kcs_neHim, -h.kg, -1);

    // Unlike h this runs to month 12, over the cleared copy, so the sums match what the row holds
    // after the update.
    const HodnotyZvirete cely = Sumarizuj_udaje(po, 12);
    PrenosVyrazeneho &c = m_prenos;
    c = {};
    c.kcs = cely.Kcs_Him;
    c.opravky = cely.opravky;
    c.kg = cely.kg;
    c.koruny = cely.Kcs_neHim;
    c.opravky_danove_11 = r->Opravky_danove_11;
    c.povyseni = r->Povyseni;
    c.Ucetni_procento = r->Ucetni_procento;
    c.Danove_procento = r->Danove_procento;
    c.Ktery_rok = r->Ktery_rok;
    c.radek = r->radek;
    c.puvodni_kategorie = z.Kategorie;
    c.KodZemeOdkud = r->KodZemeOdkud;
    c.KodZemeKam = r->KodZemeKam;
    c.Plemeno = r->Plemeno;
    c.StatniRegOtce = r->StatniRegOtce;
    c.Datum_narozeni = r->Datum_narozeni;
    // Copied from z, not po: the months just set to NULL still have their depreciation here.
    c.odpis = z.odpis;
    return true;
}

// Posts the weight gain of the open month. The animal is found by its number within the category
// and stable set by vyber, not by a row key; among several unretired rows the lowest Pocitadlo
// wins.
bool ZapisPohybu::zapis_prirustek_u_zvirete(qint64 /*pocitadlo*/, double cislo_zvirete, double kg, double Koruny,
                                            const QString &doklad)
{
    db::Query q = m_db.query(QStringLiteral("SELECT Pocitadlo FROM Zvi_pol WHERE (mesic_zuctovani_vyr IS NULL OR "
                                            "mesic_zuctovani_vyr = 0) AND ABS(Inv_cislo - :c) < 0.001 AND Kategorie = :k "
                                            "AND Staj = :s ORDER BY Pocitadlo LIMIT 1"));
    q.bind(QStringLiteral(":c"), cislo_zvirete).bind(QStringLiteral(":k"), m_kategorie).bind(QStringLiteral(":s"), m_staj);
    if (!q.next()) {
        oznam(QStringLiteral("Sem by neměl dojít (přírůstky zvířat)."));
        return false;
    }
    const qint64 radek = q.integer(0);
    const SloupceZvirete z = nacti(radek)->z;
    const int M = m_mesic;
    const int stary_doklad = z.doklad[size_t(M)];
    const double stare_kg = z.kg[size_t(M)], stare_kc = z.koruny[size_t(M)];
    int novy_doklad = framework::na_cele_cislo(doklad.trimmed());
    double nove_kg = kg, nove_kc = Koruny;
    if (stare_kg != 0 || std::fabs(stare_kc) > 0.001) {
        const QString otazka = QStringLiteral("POZOR: v tomto měsíci jste již u zvířete číslo ") + cislo(z.Inv_cislo)
            + QStringLiteral(" zadali:\r\n\r\n") + QStringLiteral("doklad č. ") + QString::number(stary_doklad)
            + QStringLiteral("\r\n") + cislo(stare_kg) + QStringLiteral(" kg\r\n") + cislo(stare_kc) + QStringLiteral(" Kč")
            + QStringLiteral("\r\n\r\nMají se hodnoty sumarizovat?")
            + QStringLiteral("\r\n\r\nZadáte-li \"ANO\", budou původní hodnoty povýšeny o hodnoty zadané,\r\nčíslo dokladu se nezmění.")
            + QStringLiteral("\r\n\r\nZadáte-li \"NE\", budou původní hodnoty (doklad, kusy, kilogramy)\r\nnahrazeny hodnotami zadanými.");
        // With 20 kg stored and 15 passed in, yes stores 35 under the old document number and no
        // stores 15 under the new one.
        if (zeptej(otazka)) {
            nove_kg += stare_kg;
            nove_kc += stare_kc;
            novy_doklad = stary_doklad;
        }
    }
    nove_kg = std::nearbyint(nove_kg);
    m_db.exec(QStringLiteral("UPDATE Zvi_pol SET %1 = :d, %2 = :kg, %3 = :kc, %4 = :r WHERE Pocitadlo = :p")
                  .arg(m("Doklad_", M), m("kg_", M), m("Koruny_", M), m("Datum_Zapisu_prir_", M)),
              {{QStringLiteral("d"), novy_doklad},
               {QStringLiteral("kg"), qint64(nove_kg)},
               {QStringLiteral("kc"), nove_kc},
               {QStringLiteral("r"), Datum_zapisu()},
               {QStringLiteral("p"), radek}});
    // The state gets the difference from what the month held: 35 - 20 = 15 after yes, 15 - 20 = -5
    // after no. The pieces do not change.
    m_stavy.Nacti_data_do_ListBoxu(z.Kategorie, z.Staj, 0, nove_kc - stare_kc, nove_kg - stare_kg, 0);
    return true;
}

// Posts an increase of the asset value into kcs_ of the open month, after the same identity check
// as in Vyrad_zvire but against the category and stable from vyber. A castka that is no number
// throws before anything is written.
bool ZapisPohybu::zapis_povyseni_hodnoty_u_zvirete(qint64 pocitadlo, double cislo_zvirete, const QString &castka)
{
    const std::optional<Radek> r = nacti(pocitadlo);
    if (!r) {
        oznam(QStringLiteral("Závažná chyba při vyřazování zvířete 13 - nepokračujte."));
        return false;
    }
    const SloupceZvirete &z = r->z;
    if (z.mesic_zuctovani_vyr != 0 || std::fabs(z.Inv_cislo - cislo_zvirete) >= 0.001 || z.Kategorie != m_kategorie
        || z.Staj != m_staj) {
        oznam(QStringLiteral("Závažná chyba při vyřazování zvířete 14 - nepokračujte."));
        return false;
    }
    const int M = m_mesic;
    double nova = realne_nebo_chyba(castka);
    const double stara = z.kcs[size_t(M)];
    if (std::fabs(stara) > 0.001) {
        const QString otazka = QStringLiteral("POZOR: v tomto měsíci jste již u daného zvířete zúčtovali\r\n")
            + framework::mezery(14) + QStringLiteral("povýšení hodnoty ve výši ") + cislo(stara) + QStringLiteral(" Kč.")
            + QStringLiteral("\r\n\r\nMají se hodnoty sumarizovat?")
            + QStringLiteral("\r\n\r\nZadáte-li \"ANO\", budou původní hodnoty povýšeny o hodnoty zadané.")
            + QStringLiteral("\r\n\r\nZadáte-li \"NE\", budou původní hodnoty nahrazeny hodnotami zadanými.");
        if (zeptej(otazka))
            nova += stara;
    }
    m_db.exec(QStringLiteral("UPDATE Zvi_pol SET %1 = :kc, %2 = :r WHERE Pocitadlo = :p")
                  .arg(m("kcs_", M), m("Datum_Zapisu_prir_", M)),
              {{QStringLiteral("kc"), nova}, {QStringLiteral("r"), Datum_zapisu()}, {QStringLiteral("p"), pocitadlo}});
    m_stavy.Nacti_data_do_ListBoxu(z.Kategorie, z.Staj, 0, nova - stara, 0, 0);
    return true;
}

// Adds koruny to the item value in Koruny_ of the open month without asking, while the document
// number is replaced by the new one. zapis_prirustek_u_zvirete uses the same Koruny_ and Doklad_
// columns, so an amount stored here makes it ask its question.
bool ZapisPohybu::zapis_povyseni(qint64 pocitadlo, double cislo_zvirete, double koruny, const QString &doklad)
{
    const std::optional<Radek> r = nacti(pocitadlo);
    if (!r || r->z.mesic_zuctovani_vyr != 0 || std::fabs(r->z.Inv_cislo - cislo_zvirete) >= 0.001
        || r->z.Kategorie != m_kategorie || r->z.Staj != m_staj) {
        oznam(QStringLiteral("Závažná chyba při zpracování 17 - nepokračujte."));
        return false;
    }
    const int M = m_mesic;
    const int cisloDokladu = framework::cele_cislo_nebo_chyba(doklad.trimmed());
    m_db.exec(QStringLiteral("UPDATE Zvi_pol SET %1 = :kc, %2 = :d, %3 = :r WHERE Pocitadlo = :p")
                  .arg(m("Koruny_", M), m("Doklad_", M), m("Datum_Zapisu_prir_", M)),
              {{QStringLiteral("kc"), r->z.koruny[size_t(M)] + koruny},
               {QStringLiteral("d"), cisloDokladu},
               {QStringLiteral("r"), Datum_zapisu()},
               {QStringLiteral("p"), pocitadlo}});
    m_stavy.Nacti_data_do_ListBoxu(r->z.Kategorie, r->z.Staj, 0, koruny, 0, 0);
    return true;
}

} // namespace livestock
