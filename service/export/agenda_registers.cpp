#include "service/export/agenda_registers.h"

#include "framework/base/texts.h"

#include <cmath>

namespace service::exportdat {

namespace {

// The literals hold Czech letters such as those in "Stáje", so they are read as UTF-8; a Latin-1
// conversion would garble them.
QString s(const char *t) { return QString::fromUtf8(t); }

} // namespace

// Source discounts carry no kind of their own, so the size of the number decides. 0.25 gives {25,
// 0}, 150 gives {150, 1}, and no discount at all gives {0, 0}.
std::pair<double, qint16> slevaATyp(double sleva)
{
    // The limit itself belongs to the amounts: exactly 1 is returned as {1, 1}, not as 100 per
    // cent.
    if (sleva < 1)
        return {sleva * 100, 0};
    return {sleva, 1};
}

// The number arrives as a double but is stored as text. An infinite or NaN value yields an empty
// text, so "nan" or "inf" never reaches the column.
QString cisloUE(double cislo)
{
    if (!std::isfinite(cislo))
        return QString();
    // The format 'f' avoids an exponent on long numbers. Truncation comes first because formatting
    // with 0 decimals would round: 12345678.9 has to give "12345678", not "12345679".
    return QString::number(std::trunc(cislo), 'f', 0);
}

void exportujBanky(Beh &beh)
{
    beh.exportujTabulku({s("banky"), s("faktury\\banka.db"), s("banky"), {s("banka_nazev, banka_ucet, banka_kod, stat_kod")}},
                        [](const Zdroj &z, fb::Parameters &st) {
                            st.setText(s("banka_nazev"), z.text(s("Banka")));
                            st.setText(s("banka_ucet"), z.text(s("Ucet")));
                            // The bank code is a number in the source and a text in the target, so
                            // its leading zeros are restored to a width of four: 100 becomes
                            // "0100".
                            st.setText(s("banka_kod"), framework::ZeroPad(int(z.cele(s("Kod_banky"))), 4));
                            st.setText(s("stat_kod"), z.text(s("Kod_Statu")).toUpper());
                        });
}

void exportujOdbernaMista(Beh &beh)
{
    beh.exportujTabulku({s("odberna_mista"), s("faktury\\odb_mist.db"), s("odb_mist"), {s("odberatel, odberne_misto, nazev")}},
                        [](const Zdroj &z, fb::Parameters &st) {
                            // The two keys have different widths in the target: the customer is
                            // set as a 32-bit integer, the place as a 16-bit one. The casts cut
                            // off higher bits silently, so a wider place number needs a wider
                            // column and setter.
                            st.setInt(s("odberatel"), qint32(z.cele(s("Odberatel"))));
                            st.setSmallInt(s("odberne_misto"), qint16(z.cele(s("Odb_misto"))));
                            st.setText(s("nazev"), z.text(s("Slovy")));
                        });
}

void exportujNeskladovePolozky(Beh &beh)
{
    beh.exportujTabulku({s("neskladove_polozky"), s("faktury\\fnespol.db"), s("fnespol"),
                         {s("nazev, mj, mnozstvi, cena, celkem, sleva, typ_slevy, sazba")}},
                        [](const Zdroj &z, fb::Parameters &st) {
                            st.setText(s("nazev"), z.text(s("Text")));
                            st.setText(s("mj"), z.text(s("MJ")));
                            st.setDouble(s("mnozstvi"), z.cislo(s("Mnozstvi")));
                            st.setDouble(s("cena"), z.cislo(s("CenaBez")));
                            st.setDouble(s("celkem"), z.cislo(s("CelkemBez")));
                            // One source field feeds two columns. Both come from the same
                            // slevaATyp call, so the number and its kind cannot disagree.
                            const auto [sleva, typ] = slevaATyp(z.cislo(s("Sleva")));
                            st.setDouble(s("sleva"), sleva);
                            st.setSmallInt(s("typ_slevy"), typ);
                            st.setDouble(s("sazba"), z.cislo(s("ProcDph")));
                        });
}

void exportujMistnosti(Beh &beh)
{
    beh.exportujTabulku({s("mistnosti"), s("inv_maj\\mistnost.db"), s("mistnosti"), {s("cislo, nazev")}},
                        [](const Zdroj &z, fb::Parameters &st) {
                            // Source field and target column share a name here, so one list of
                            // names serves both sides.
                            stejnaCela(z, st, {"cislo"});
                            stejneTexty(z, st, {"nazev"});
                        });
}

void exportujOsoby(Beh &beh)
{
    beh.exportujTabulku({s("osoby"), s("inv_maj\\osoby.db"), s("osoby"), {s("cislo, jmeno")}},
                        [](const Zdroj &z, fb::Parameters &st) {
                            stejnaCela(z, st, {"cislo"});
                            stejneTexty(z, st, {"jmeno"});
                        });
}

void exportujStaje(Beh &beh)
{
    beh.exportujTabulku({s("staje"), s("zvirata\\staje.db"), s("Stáje"), {s("staj, nazev, cislo_ue, znak_prasat")}},
                        [](const Zdroj &z, fb::Parameters &st) {
                            stejnaCela(z, st, {"staj"});
                            stejneTexty(z, st, {"nazev"});
                            // The two registry numbers are stored differently in the source:
                            // Cislo_UE is numeric and goes through cisloUE, while Cislo_UE_prasata
                            // is already text and is copied as it stands.
                            st.setText(s("cislo_ue"), cisloUE(z.cislo(s("Cislo_UE"))));
                            st.setText(s("znak_prasat"), z.text(s("Cislo_UE_prasata")));
                        });
}

void exportujDodOdb(Beh &beh)
{
    beh.exportujTabulku({s("dod_odb"), s("zvirata\\dod_odb.db"), s("Dodavatelé a odběratelé"), {s("cislo, nazev")}},
                        [](const Zdroj &z, fb::Parameters &st) {
                            const double cislo = z.cislo(s("Dod_odb"));
                            // Set as 64-bit, since the source number is a double and may exceed 32
                            // bits. The finiteness test must come before the cast, because
                            // converting NaN or infinity to an integer is undefined in C++; such a
                            // value is written as 0.
                            st.setInt64(s("cislo"), std::isfinite(cislo) ? qint64(std::trunc(cislo)) : 0);
                            stejneTexty(z, st, {"nazev"});
                        });
}

void exportujDruhyPohybuZvirat(Beh &beh)
{
    beh.exportujTabulku({s("druhy_pohybu_zvirat"), s("zvirata\\pohyby.db"), s("Druhy pohybů zvířat"),
                         {s("cislo, nazev, cislo_ue, kusy_zadavat, kilogramy_zadavat, predsazovat_cenu")}},
                        [](const Zdroj &z, fb::Parameters &st) {
                            // predsazovat_cenu is copied as an integer, unlike the two *_zadavat
                            // columns below, which are read as logical fields and set as booleans.
                            stejnaCela(z, st, {"cislo", "cislo_ue", "predsazovat_cenu"});
                            stejneTexty(z, st, {"nazev"});
                            st.setBool(s("kusy_zadavat"), z.logicka(s("Kusy_zadavat")));
                            st.setBool(s("kilogramy_zadavat"), z.logicka(s("Kilogramy_zadavat")));
                        });
}

void exportujKategorie(Beh &beh)
{
    // The column list is split over several literals only for length. A piece that is followed by
    // another ends with a comma, which has to be kept when columns are moved between the pieces.
    beh.exportujTabulku({s("kategorie"), s("zvirata\\kateg.db"), s("Kategorie zvířat"),
                         {s("cislo, nazev, skp, su, au, vykon,"), s("cena_prichovku, cena_prirustku, jaka_cena, jaka_evidence,"),
                          s("povolene_pohyby, povolene_prevody, povolene_staje, prevody_staj_stredisko, je_ue,"),
                          s("ucetni_skupina, ucetni_procento, danova_skupina, danove_procento,"),
                          s("ktery_rok, ucetni_odpisova_skupina")}},
                        [](const Zdroj &z, fb::Parameters &st) {
                            // The columns are grouped by value type, not in list order; that works
                            // because parameters are set by name.
                            stejnaCela(z, st, {"cislo", "su", "au", "vykon", "jaka_cena", "jaka_evidence", "ucetni_skupina",
                                         "danova_skupina", "ktery_rok", "ucetni_odpisova_skupina"});
                            stejneTexty(z, st, {"nazev", "skp", "povolene_pohyby", "povolene_prevody", "povolene_staje",
                                          "prevody_staj_stredisko"});
                            stejnaCisla(z, st, {"cena_prichovku", "cena_prirustku", "ucetni_procento", "danove_procento"});
                            st.setBool(s("je_ue"), z.logicka(s("je_UE")));
                        });
}

void exportujPredpisZvirat(Beh &beh)
{
    beh.exportujTabulku({s("predpis_zvirat"), s("zvirata\\predpis.db"), s("Předpis zvířat"),
                         {s("kategorie, pohyb,"), s("md_su, md_au, md_st, md_vy,"), s("dal_su, dal_au, dal_st, dal_vy,"),
                          s("jaka_hodnota, uctovat_nj")}},
                        [](const Zdroj &z, fb::Parameters &st) {
                            stejnaMala(z, st, {"kategorie", "pohyb", "jaka_hodnota"});
                            // The order of this array is the mapping: position i receives source
                            // field U(i+1), so md_su takes U1, md_vy takes U4, dal_su takes U5 and
                            // dal_vy takes U8. Reordering the names would post to the wrong
                            // accounts without an error.
                            const char *cile[8] = {"md_su", "md_au", "md_st", "md_vy", "dal_su", "dal_au", "dal_st", "dal_vy"};
                            for (int i = 0; i < 8; ++i)
                                st.setSmallInt(QLatin1String(cile[i]), qint16(z.cele(QStringLiteral("U%1").arg(i + 1))));
                            st.setBool(s("uctovat_nj"), z.logicka(s("NJ")));
                        });
}

} // namespace service::exportdat
