/*
 * Turns the control records of the ledger's work in progress, payroll and inventory into
 * name/value texts and stores them through Beh::uloz_do_hodnot. An exportujRid* function reports
 * progress, reads its record, has the matching klice* function build the complete list, and passes
 * that to zapis. The klice* functions touch neither files nor the database, so their result
 * depends on the record alone. The list is finished before the transaction opens, so a failed read
 * writes nothing.
 */
#include "service/export/control_settings.h"

#include "service/export/inventory_tables.h"

#include "framework/base/numbers.h"
#include "framework/base/texts.h"
#include "payroll/control/payroll_control_file.h"
#include "platform/io/paths.h"

#include <stdexcept>

namespace service::exportdat {

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }
QString cislo(qint64 n) { return QString::number(n); }
// Booleans are stored as the words True and False, since the table holds texts.
QString logicka(bool b) { return b ? s("True") : s("False"); }

// Joins a synthetic and an analytic account text into one integer key; the callers below treat 0
// as "no account".
int klic(const QString &su, const QString &au) { return framework::dve_hodnoty_na_klic(su, au); }

// "od..do" of a group of four texts (from SU, AU, to SU, AU) when both keys are not 0.
QString rozsahUctu(const std::array<QString, 24> &ucty, int skupina)
{
    // A group takes four neighbouring texts, so the 24 texts give groups 0 to 5. Group 2, for
    // example, reads indexes 8 and 9 for the lower key and 10 and 11 for the upper one.
    const int od = klic(ucty[skupina * 4], ucty[skupina * 4 + 1]);
    const int doo = klic(ucty[skupina * 4 + 2], ucty[skupina * 4 + 3]);
    if (od == 0 || doo == 0)
        return QString();
    return cislo(od) + s("..") + cislo(doo);
}

// "a" when both are equal, "a-b" otherwise; empty when either is 0.
QString rozsahPohybu(int a, int b)
{
    // For example 5 and 5 give "5", 5 and 9 give "5-9", and 0 and 9 give an empty text. The order
    // of the two numbers is not checked.
    if (a == 0 || b == 0)
        return QString();
    return a == b ? cislo(a) : cislo(a) + QLatin1Char('-') + cislo(b);
}

// The keys of one record share a single transaction, committed after the last of them, so a reader
// does not meet a half-written set.
void zapis(Beh &beh, const Klice &klice)
{
    fb::Transaction tr(beh.databaze());
    for (const auto &[nazev, hodnota] : klice)
        beh.uloz_do_hodnot(tr, nazev, hodnota);
    tr.commit();
}

QString agenda(const Beh &beh, const char *slozka)
{
    return io::resolvePath(io::joinPath(beh.slozka(), QLatin1String(slozka)));
}

} // namespace

Klice kliceNv(const ledger::RidNv &rid)
{
    Klice k;
    const auto vykony = [&](int i) { return framework::na_cele_cislo(rid.vykony[i]); };
    // An incomplete range leaves its key out of the list altogether, whereas the joined lists
    // further down are written even when empty. With 100 and 199 the value is "100..199".
    if (vykony(0) != 0 && vykony(1) != 0)
        k.emplace_back(s("nv_vykony_br"), cislo(vykony(0)) + s("..") + cislo(vykony(1)));
    if (vykony(2) != 0 && vykony(3) != 0)
        k.emplace_back(s("nv_vykony_pr"), cislo(vykony(2)) + s("..") + cislo(vykony(3)));
    k.emplace_back(s("nv_ucet_br_md"), cislo(klic(rid.ucet_bezny_rok[0], rid.ucet_bezny_rok[1])));
    k.emplace_back(s("nv_ucet_br_dal"), cislo(klic(rid.ucet_bezny_rok[2], rid.ucet_bezny_rok[3])));
    k.emplace_back(s("nv_ucet_pr_md"), cislo(klic(rid.ucet_pristi_rok[0], rid.ucet_pristi_rok[1])));
    k.emplace_back(s("nv_ucet_pr_dal"), cislo(klic(rid.ucet_pristi_rok[2], rid.ucet_pristi_rok[3])));
    QStringList ucty;
    // Groups 0 to 4 are joined into one list and empty ranges are dropped first, so no stray
    // commas appear. Group 5 is kept apart for nv_ucty_produkce.
    for (int g = 0; g < 5; ++g)
        if (const QString r = rozsahUctu(rid.ucty, g); !r.isEmpty())
            ucty << r;
    k.emplace_back(s("nv_ucty"), ucty.join(QLatin1Char(',')));
    k.emplace_back(s("nv_ucty_produkce"), rozsahUctu(rid.ucty, 5));
    k.emplace_back(s("nv_uctovat_strediska"), logicka(rid.strediska));
    QStringList sklizeno;
    for (const QString &t : rid.ukoncena_sklizen)
        if (const int v = framework::na_cele_cislo(t); v != 0)
            sklizeno << cislo(v);
    k.emplace_back(s("nv_vykony_sklizeno"), sklizeno.join(QLatin1Char(',')));
    return k;
}

Klice kliceMzdy(const payroll::VetaRidiciMzdy &vr)
{
    namespace P = payroll::veta_ridici_mzdy;
    Klice k;
    // The record counts modules from 0 while the key names count from 1: modul(0) is stored as
    // mz_modul1 and modul(17) as mz_modul18.
    for (int i = 0; i < 18; ++i)
        k.emplace_back(s("mz_modul") + cislo(i + 1), cislo(vr.modul(i)));
    k.emplace_back(s("mz_staly_plat_sl"), cislo(vr.stalyPlatSl()));
    // Here the accessors count from 1 like the key names, so n is passed unchanged.
    for (int n = 1; n <= payroll::VetaRidiciMzdy::PocetOsOh; ++n) {
        k.emplace_back(s("mz_os_oh_sl") + cislo(n), cislo(vr.osOhSl(n)));
        k.emplace_back(s("mz_os_oh_text") + cislo(n), vr.osOhText(n));
    }
    const io::BinRecord &r = vr.zaznam();
    k.emplace_back(s("mz_duchodce_neplati"), cislo(r.i32(P::duchodce_neplati)));
    // Three 16-bit numbers lie side by side in the record, hence the byte offsets 0, 2 and 4 from
    // the field's start.
    k.emplace_back(s("mz_sledovany_sloupec_dovolena_dny"), cislo(r.i16(P::sledovany_sloupec)));
    k.emplace_back(s("mz_sledovany_sloupec_dovolena_hod"), cislo(r.i16(P::sledovany_sloupec + 2)));
    k.emplace_back(s("mz_sledovany_sloupec_neplacene_volno"), cislo(r.i16(P::sledovany_sloupec + 4)));
    return k;
}

Klice kliceZasob(const inventory::RidZas &rid)
{
    Klice k;
    for (int i = 0; i < 4; ++i)
        k.emplace_back(s("za_indikace") + cislo(i + 1), rid.indikace[i]);
    // A second loop, not a merged one, because the order of the list is the order of writing: four
    // texts first, then their four flags.
    for (int i = 0; i < 4; ++i)
        k.emplace_back(s("za_indikace") + cislo(i + 1) + s("_povinna"), logicka(rid.indikace_povinna[i]));
    // Only the value 1 counts as True; any other number in the record is stored as False.
    k.emplace_back(s("za_majetkove_ucty"), logicka(rid.majetkove_ucty == 1));
    k.emplace_back(s("za_nakladove_ucty"), logicka(rid.nakladove_ucty == 1));
    k.emplace_back(s("za_zaporny_stav"), cislo(rid.zaporny_stav));
    k.emplace_back(s("za_indikace_ke_zuctovani"), cislo(rid.indikace_ke_zuctovani));
    k.emplace_back(s("za_kde_je_ucetnictvi"), rid.kde_je_ucetnictvi);
    if (const QString d = rozsahPohybu(rid.nevyfakturovane_dodavky[0], rid.nevyfakturovane_dodavky[1]); !d.isEmpty())
        k.emplace_back(s("za_nevyfakturovane_dodavky"), d);
    QStringList vykony;
    // The four numbers are two from-to pairs: i = 0 reads indexes 0 and 1, i = 1 reads 2 and 3.
    // With 5, 9, 12, 12 the value becomes "5-9,12".
    for (int i = 0; i < 2; ++i)
        if (const QString r = rozsahPohybu(rid.povinne_vykony[i * 2], rid.povinne_vykony[i * 2 + 1]); !r.isEmpty())
            vykony << r;
    k.emplace_back(s("za_povinne_vykony"), vykony.join(QLatin1Char(',')));
    k.emplace_back(s("za_prevod_plus"), cislo(rid.prevod_plus));
    k.emplace_back(s("za_prevod_minus"), cislo(rid.prevod_minus));
    return k;
}

void exportujRidNv(Beh &beh)
{
    beh.postup(s("řídící soubor Nedokončené výroby"));
    const io::Result<ledger::RidNv> rid = ledger::precti_ridici_soubor_pro_nedokoncenou_vyrobu(agenda(beh, "ucet"));
    // Exporters return nothing, so a failed read is thrown and spustExport turns it back into a
    // status. toStdString encodes as UTF-8 and the catch there decodes UTF-8, which keeps Czech
    // messages intact.
    if (!rid)
        throw std::runtime_error(rid.error().toStdString());
    zapis(beh, kliceNv(*rid));
}

void exportujRidMzdy(Beh &beh)
{
    beh.postup(s("Mzdy - věta řidící"));
    payroll::VetaRidiciMzdy vr;
    if (const io::Status st = vr.nacti(payroll::souborRidiciMzdy(agenda(beh, "mzdy"))); !st)
        throw std::runtime_error(st.error().toStdString());
    zapis(beh, kliceMzdy(vr));
}

void exportujRidZasoby(Beh &beh)
{
    beh.postup(s("řídící soubor Zásoby"));
    // ctiRidZas is given the company folder itself, not an agenda subfolder as in the two
    // exporters above.
    zapis(beh, kliceZasob(ctiRidZas(beh.slozka())));
}

} // namespace service::exportdat
