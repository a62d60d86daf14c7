/*
 * Copies the inventory folder's tables into Firebird. For each table a Tabulka gives the target,
 * the source file, a label and the column list, and a callback moves one source row into the
 * statement's parameters; Beh::exportujTabulku takes both. The names set in a callback have to
 * match the column list. Movement kinds and material groups also depend on the control record,
 * which a hook reads before the table is emptied and the callback then consults for each row.
 */
#include "service/export/inventory_tables.h"

#include "framework/base/input_checks.h"
#include "framework/base/numbers.h"
#include "platform/io/paths.h"

#include <stdexcept>

namespace service::exportdat {

namespace {

// The literals go through UTF-8 because some labels, such as "předpis zásob", are not plain ASCII.
QString s(const char *t) { return QString::fromUtf8(t); }

// toInt also fails on empty text and on numbers too large for int, so these read -1 as well.
int celeNeboMinus1(const QString &t)
{
    bool ok = false;
    const int v = t.toInt(&ok);
    return ok ? v : -1;
}

} // namespace

inventory::RidZas ctiRidZas(const QString &slozka)
{
    const QString zasoby = io::resolvePath(io::joinPath(slozka, QStringLiteral("zasoby")));
    const io::Result<io::BinRecord> r = io::BinRecord::load(inventory::cesta_rid_zas(zasoby), inventory::RidZas::kVelikost);
    // The hooks that call this return nothing, so throwing is how a failed load keeps them from
    // going on to the emptying.
    if (!r)
        throw std::runtime_error(r.error().toStdString());
    return inventory::RidZas::zeZaznamu(r.value());
}

// The order of the tests decides, as the classes overlap. With vydej_zacina 50, invoicing 60 to 69
// and transfers 40 and 90: 90 gives 3 although it is also above 50, 65 gives 2, 55 gives 1 and 10
// gives 0.
int tridaPohybu(const inventory::RidZas &rid, int pohyb)
{
    if (pohyb == rid.prevod_plus || pohyb == rid.prevod_minus)
        return 3;
    // Both conditions are needed: a kind inside the invoicing range but below vydej_zacina still
    // ends as a receipt, 0.
    if (pohyb >= rid.vydej_zacina && inventory::v_rozsahu(pohyb, rid.fakturace[0], rid.fakturace[1]))
        return 2;
    if (pohyb >= rid.vydej_zacina)
        return 1;
    return 0;
}

bool skupinaDoFakturace(const inventory::RidZas &rid, int skupina)
{
    // Elements 2 to 5 of fakturace are two group ranges; elements 0 and 1 bound movement kinds and
    // are used in tridaPohybu.
    return inventory::v_rozsahu(skupina, rid.fakturace[2], rid.fakturace[3])
        || inventory::v_rozsahu(skupina, rid.fakturace[4], rid.fakturace[5]);
}

// "501/100,7" first gives nj 7 and leaves "501/100", which then gives au 100 and su 501. "501"
// alone leaves au and nj at 0, while "501/" gives au -1, because the slash announces a part that
// is then empty. The account part is converted in either branch, so an empty prescription gives su
// -1, not 0.
CastiPredpisu rozloz_predpis(const QString &predpis)
{
    CastiPredpisu c;
    QString ucet = predpis;
    // The comma is cut off first so that the search for the slash sees just the account; a slash
    // after the comma belongs to the units and makes them -1.
    const int carka = predpis.indexOf(QLatin1Char(','));
    if (carka >= 0) {
        c.nj = celeNeboMinus1(predpis.mid(carka + 1));
        ucet = predpis.left(carka);
    }
    const int lomitko = ucet.indexOf(QLatin1Char('/'));
    if (lomitko >= 0) {
        c.au = celeNeboMinus1(ucet.mid(lomitko + 1));
        c.su = celeNeboMinus1(ucet.left(lomitko));
    } else {
        c.su = celeNeboMinus1(ucet);
    }
    return c;
}

void exportujDruhyPohybu(Beh &beh)
{
    // Filled by the hook and read by the row callback, both through a reference to this local, so
    // neither lambda may be kept after the function returns.
    inventory::RidZas rid;
    Tabulka t{s("druhy_pohybu"), s("zasoby\\druh_poh.db"), s("druh_poh (zasoby)"), {s("pohyb, nazev, druh")}};
    // Without the record the table stays as it was.
    t.predVyprazdnenim = [&] { rid = ctiRidZas(beh.slozka()); };
    beh.exportujTabulku(t, [&rid](const Zdroj &z, fb::Parameters &st) {
        const int pohyb = int(z.cele(s("pohyb")));
        st.setInt(s("pohyb"), pohyb);
        stejneTexty(z, st, {"nazev"});
        st.setInt(s("druh"), tridaPohybu(rid, pohyb));
    });
}

void exportujMatSkupiny(Beh &beh)
{
    inventory::RidZas rid;
    Tabulka t{s("mat_skupiny"), s("zasoby\\skupiny.db"), s("mat. skupiny"),
                    {s("skupina, nazev,"), s("proc_dph, proc_a, proc_b, proc_c, zaradit_do_fakturace")}};
    // Same arrangement as for the movement kinds: the group ranges must be loaded before the first
    // row asks for them.
    t.predVyprazdnenim = [&] { rid = ctiRidZas(beh.slozka()); };
    beh.exportujTabulku(t, [&rid](const Zdroj &z, fb::Parameters &st) {
        const int skupina = int(z.cele(s("Skupina")));
        st.setInt(s("skupina"), skupina);
        stejneTexty(z, st, {"nazev"});
        stejnaCisla(z, st, {"proc_dph"});
        st.setDouble(s("proc_a"), z.cislo(s("proc_skl_A")));
        st.setDouble(s("proc_b"), z.cislo(s("proc_skl_B")));
        st.setDouble(s("proc_c"), z.cislo(s("proc_skl_C")));
        // This flag has no source column; it is worked out from the group number and the control
        // record.
        st.setBool(s("zaradit_do_fakturace"), skupinaDoFakturace(rid, skupina));
    });
}

void exportujCenik(Beh &beh)
{
    // Each piece but the last ends with a comma, so together they read as one column list. A piece
    // added at the end needs a comma after posl_vydej_pohyb.
    QStringList radky{s("sklad, mat_skupina, nomenklatura, nazev, mj,"), s("dph_proc, mnozstvi, skladova_bez, skladova_celkem,")};
    // The argument replaces each %1 in the text, so one pass adds five columns, for "a" from
    // prirazka_proc_a to prodejni_vcetne_a.
    for (const char *c : {"a", "b", "c"})
        radky << QStringLiteral("prirazka_proc_%1, prirazka_%1, prodejni_bez_%1, prodejni_dph_%1, prodejni_vcetne_%1,")
                     .arg(QLatin1String(c));
    radky << s("posl_prijem_datum, posl_prijem_doklad, posl_prijem_pohyb,")
          << s("posl_vydej_datum,  posl_vydej_doklad,  posl_vydej_pohyb");
    beh.exportujTabulku({s("cenik"), s("zasoby\\cenik.db"), s("cenik"), radky}, [](const Zdroj &z, fb::Parameters &st) {
        stejnaCela(z, st, {"sklad", "posl_prijem_doklad", "posl_prijem_pohyb", "posl_vydej_doklad", "posl_vydej_pohyb"});
        st.setInt(s("mat_skupina"), qint32(z.cele(s("mat_sk"))));
        stejneTexty(z, st, {"nomenklatura", "nazev", "mj"});
        st.setDouble(s("dph_proc"), z.cislo(s("proc_DPH")));
        stejnaCisla(z, st, {"mnozstvi"});
        st.setDouble(s("skladova_bez"), z.cislo(s("cena_skladova")));
        st.setDouble(s("skladova_celkem"), z.cislo(s("Kcs_celkem")));
        // The source columns end in a capital letter and the target ones in a small letter: DPH_A
        // goes to prodejni_dph_a. The letters here must agree with those used for the column list
        // above.
        for (const char *c : {"A", "B", "C"}) {
            const QString v = QLatin1String(c);
            const QString m = v.toLower();
            st.setDouble(QStringLiteral("prirazka_proc_") + m, z.cislo(QStringLiteral("proc_skl_prir_") + v));
            st.setDouble(QStringLiteral("prirazka_") + m, z.cislo(QStringLiteral("skladova_prirazka_") + v));
            st.setDouble(QStringLiteral("prodejni_bez_") + m, z.cislo(QStringLiteral("prodejni_cena_bez_DPH_") + v));
            st.setDouble(QStringLiteral("prodejni_dph_") + m, z.cislo(QStringLiteral("DPH_") + v));
            st.setDouble(QStringLiteral("prodejni_vcetne_") + m, z.cislo(QStringLiteral("prodejni_cena_s_DPH_") + v));
        }
        datum(st, s("posl_prijem_datum"), z.datum(s("posl_prijem_datum")));
        datum(st, s("posl_vydej_datum"), z.datum(s("posl_vydej_datum")));
    });
}

void exportujPohybyZasob(Beh &beh)
{
    beh.exportujTabulku(
        {s("pohyby_zasob"), s("zasoby\\pohyby.db"), s("pohyby zásob"),
         {s("ucetni_obdobi, pohyb, datum, sklad, mat_sk, nomenklatura, nazev, mj,"),
          s("doklad, mnozstvi, cena, cena_celkem, stredisko, vykon, popis,"),
          s("stav_mnozstvi, stav_cena, ind_1, ind_2, ind_3, ind_4,"),
          s("odb_misto, cislo_adresy, firma, kontakt, ulice, obec, psc,"), s("prodejni_bez_dph, sazba_dph, cfa, dod_list, davka")}},
        [](const Zdroj &z, fb::Parameters &st) {
            stejnaCela(z, st, {"ucetni_obdobi", "pohyb", "sklad", "mat_sk", "doklad", "stredisko", "vykon", "ind_1", "ind_2", "ind_3",
                         "ind_4", "odb_misto"});
            datum(st, s("datum"), z.datum(s("datum")));
            stejneTexty(z, st, {"nomenklatura", "nazev", "mj"});
            stejnaCisla(z, st, {"mnozstvi", "cena"});
            // From here on most columns change their name on the way, so they are set one by one
            // instead of through the same-name helpers.
            st.setDouble(s("cena_celkem"), z.cislo(s("celkem_Kc")));
            st.setText(s("popis"), z.text(s("Text")));
            st.setDouble(s("stav_mnozstvi"), z.cislo(s("stav_mno")));
            st.setDouble(s("stav_cena"), z.cislo(s("stav_Kc")));
            st.setInt(s("cislo_adresy"), qint32(z.cele(s("odberatel"))));
            st.setText(s("firma"), z.text(s("adr1")));
            st.setText(s("kontakt"), z.text(s("adr2")));
            st.setText(s("ulice"), z.text(s("adr3")));
            // The fourth address line holds town and postcode together; it is read once and split
            // into two columns.
            const QString adr4 = z.text(s("adr4"));
            st.setText(s("obec"), framework::obec_z_textu(adr4));
            st.setText(s("psc"), framework::psc_z_textu(adr4));
            st.setDouble(s("prodejni_bez_dph"), z.cislo(s("prodejni_cena_bez_DPH")));
            st.setDouble(s("sazba_dph"), z.cislo(s("procento_DPH")));
            // The invoice and delivery note numbers are numeric in the source but text in the
            // target.
            st.setText(s("cfa"), framework::desetinny_text(z.cislo(s("cis_fa"))));
            st.setText(s("dod_list"), framework::desetinny_text(z.cislo(s("dod_list"))));
            st.setInt(s("davka"), qint32(z.cele(s("polozka_ucetnictvi"))));
        });
}

void exportujPredZas(Beh &beh)
{
    beh.exportujTabulku({s("pred_zas"), s("zasoby\\pred_zas.db"), s("předpis zásob"), {s("mat_sk, druh_poh, su, au, nj")}},
                        [](const Zdroj &z, fb::Parameters &st) {
                            stejnaCela(z, st, {"mat_sk", "druh_poh"});
                            // One text column becomes three integers. A part that can't be read is
                            // stored as -1, not as NULL, so readers of the table must expect it.
                            const CastiPredpisu c = rozloz_predpis(z.text(s("predpis")));
                            st.setInt(s("su"), c.su);
                            st.setInt(s("au"), c.au);
                            st.setInt(s("nj"), c.nj);
                        });
}

} // namespace service::exportdat
