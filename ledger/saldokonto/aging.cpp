/*
 * Turns journal rows into a work table of open invoices and reads it back as counts, sums, list
 * rows and print queries. The load walks the rows once, gathers the rows of one invoice, and
 * writes a record when the next invoice begins. The summary and the print query then work on the
 * table alone, by side and band. The print choice lives in the text of the list rows, so the
 * widths used to build a row and the positions used to read its mark must agree.
 */
#include "ledger/saldokonto/aging.h"

#include "framework/base/calendar.h"
#include "framework/base/numbers.h"
#include "ledger/saldokonto/due_recap.h"
#include "platform/db/definitions.h"

#include <QStringList>

#include <cmath>
#include <optional>

namespace ledger::saldokonto {

namespace {
const char *const kPopisy[kPasem] = {
    "splatnost neprošla:          ", "po lhůtě do 1 měsíce:        ", "po lhůtě nad 1 do 2 měsíců:  ",
    "po lhůtě nad 2 do 3 měsíců:  ", "po lhůtě nad 3 do 6 měsíců:  ", "po lhůtě nad 6 do 12 měsíců: ",
    "po lhůtě nad 12 do 18 měsíců:", "po lhůtě nad 18 do 24 měsíců:", "po lhůtě nad 24 do 30 měsíců:",
    "po lhůtě nad 30 do 36 měsíců:", "po lhůtě nad 36 měsíců:      "};
const char *const kNazvy[kPasem] = {
    "splatnost neprošla",          "po lhůtě do 1 měsíc",          "po lhůtě nad 1 do 2 měsíců",
    "po lhůtě nad 2 do 3 měsíců",  "po lhůtě nad 3 do 6 měsíců",   "po lhůtě nad 6 do 12 měsíců",
    "po lhůtě nad 12 do 18 měsíců", "po lhůtě nad 18 do 24 měsíců", "po lhůtě nad 24 do 30 měsíců",
    "po lhůtě nad 30 do 36 měsíců", "po lhůtě nad 36 měsíců"};

QDate konecObdobi(int mesic, int rok)
{
    return QDate(rok, mesic, framework::dni_v_mesici(mesic, rok));
}

// Running sums of the invoice being read: vlastni is the side that raises the debt, vyrovnano the
// opposite side that settles it.
struct Faktura {
    int PV = 1, Dod_odb = 0;
    double Cfa = 0, vlastni = 0, vyrovnano = 0;
    QDate splatnost;
    QString A1, A2, A3, A4;
};
} // namespace

QString popis_pasma(int pasmo)
{
    return pasmo >= 1 && pasmo <= kPasem ? QString::fromUtf8(kPopisy[pasmo - 1]) : QStringLiteral("???");
}

QString nazev_pasma(int pasmo)
{
    return pasmo >= 1 && pasmo <= kPasem ? QString::fromUtf8(kNazvy[pasmo - 1]) : QStringLiteral("???");
}

int ktery_je_to_radek(const QDate &splatnost, int mesic, int rok)
{
    // The subledger's recapitulation counts the same months; its columns start one further.
    return sloupec_rekapitulace(splatnost, mesic, rok) - 1;
}

int kolik_je_to_dni(const QDate &splatnost, int mesic, int rok)
{
    return dni_prodleni(splatnost, konecObdobi(mesic, rok));
}

bool zajima_mne(const UcetniZaznam &z, const VolbyRekapitulace &v)
{
    for (int su : v.vyjimky)
        if (su != -1 && z.Su == su)
            return false;
    // Earlier years count whole, so old debts stay in: for month 3 of 2024 a row of 11/2023
    // passes, 3/2024 passes and 4/2024 does not.
    return z.Rok_zuctovani < v.rok || (z.Rok_zuctovani == v.rok && z.Mesic_zuctovani <= v.mesic);
}

db::TableDef rekapitulaceDef()
{
    db::TableDef t;
    t.name = QStringLiteral("SS");
    t.fields = {db::autoinc("Pocitadlo"),   db::smallint("PV"),          db::smallint("radek"),
                db::amount("Cfa"),          db::date("Datum_splatnosti"), db::amount("Zbyva_uhradit"),
                db::smallint("dny_prodleni"), db::integer("Dod_odb"),      db::alpha("A1", 30),
                db::alpha("A2", 30),        db::alpha("A3", 30),          db::alpha("A4", 30)};
    return t;
}

// Rows of one invoice must lie next to each other in radky; a scattered invoice would be written
// as several records.
std::unique_ptr<db::WorkTable> Nacti_data_pro_rekapitulaci(db::Database &ucet, const std::vector<UcetniZaznam> &radky,
                                                           const RidUcet &rid, const VolbyRekapitulace &v,
                                                           const std::function<bool(int)> &prerusit)
{
    const db::TableDef def = rekapitulaceDef();
    auto ss = std::make_unique<db::WorkTable>(ucet, def.name, def.fields, def.indexes);
    db::Transaction t(ucet);
    db::Query vloz = ucet.query(QStringLiteral("INSERT INTO %1 (PV, radek, Cfa, Datum_splatnosti, Zbyva_uhradit, dny_prodleni, "
                                               "Dod_odb, A1, A2, A3, A4) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
                                    .arg(ss->name()));
    const auto Zapis_vetu = [&](const Faktura &f) {
        const double zbyva = f.vlastni - f.vyrovnano;
        // Settled invoices are dropped, with 0.001 absorbing the rounding noise of doubles. An
        // overpaid one stays with a negative rest: 1000 against 1200 gives -200.
        if (std::fabs(zbyva) < 0.001)
            return;
        vloz.bindInteger(1, f.PV)
            .bindInteger(2, ktery_je_to_radek(f.splatnost, v.mesic, v.rok))
            .bindNumber(3, f.Cfa)
            .bindDate(4, f.splatnost)
            .bindNumber(5, std::round(zbyva * 100) / 100)
            .bindInteger(6, kolik_je_to_dni(f.splatnost, v.mesic, v.rok))
            .bindInteger(7, f.Dod_odb)
            .bindText(8, f.A1)
            .bindText(9, f.A2)
            .bindText(10, f.A3)
            .bindText(11, f.A4);
        vloz.exec();
    };
    std::optional<Faktura> f;
    int cislo = 0;
    for (const UcetniZaznam &z : radky) {
        // Asked before the filter, so the number counts rows read, not rows used. Leaving here
        // skips the commit.
        if (prerusit && prerusit(++cislo))
            return nullptr;
        if (!zajima_mne(z, v))
            continue;
        // Just the whole part of Cfa is compared, so 120.0 and 120.5 from one partner form one
        // invoice, stored under the first number met.
        if (f && (f->Dod_odb != z.Dod_odb || qint64(f->Cfa) != qint64(z.Cfa))) {
            Zapis_vetu(*f);
            f.reset();
        }
        if (!f) {
            f.emplace();
            f->Dod_odb = z.Dod_odb;
            f->Cfa = z.Cfa;
        }
        const bool prijata = rid.fa_prijata(z.Su);
        const double vlastni = prijata ? z.Kcs_Dal : z.Kcs_MD;
        f->PV = prijata ? 2 : 1;
        f->vlastni += vlastni;
        f->vyrovnano += prijata ? z.Kcs_MD : z.Kcs_Dal;
        // A payment row has zero on the own side and must not overwrite the invoice's due date;
        // the last row with an own amount decides.
        if (vlastni != 0)
            f->splatnost = z.Datum_splatnosti;
        f->A1 = z.A1;
        f->A2 = z.A2;
        f->A3 = z.A3;
        f->A4 = z.A4;
    }
    if (f)
        Zapis_vetu(*f);
    t.commit();
    return ss;
}

SouhrnRekapitulace Sumarizuj_data(db::Database &ucet, const QString &tabulka)
{
    SouhrnRekapitulace s;
    db::Query q = ucet.query(QStringLiteral("SELECT PV, radek, Zbyva_uhradit FROM %1").arg(tabulka));
    while (q.next()) {
        const int pv = int(q.integer(0)), r = int(q.integer(1));
        // Values outside these ranges would index past the arrays; PV 2 and radek 3 land in
        // [1][2].
        if (pv < 1 || pv > 2 || r < 1 || r > kPasem)
            continue;
        ++s.pocty[size_t(pv - 1)][size_t(r - 1)];
        s.castky[size_t(pv - 1)][size_t(r - 1)] += q.number(2);
    }
    return s;
}

QString radek_seznamu(int pasmo, int pocet, double castka)
{
    // Label 29, count 5 and sum 15 make 49 characters, so after one more the mark starts at index
    // 50, where tisknout looks. A band whose amounts cancel out starts as NE even with invoices in
    // it.
    return popis_pasma(pasmo) + QString::number(pocet).rightJustified(5) + framework::cislo_na_text(15, 2, castka)
        + (std::fabs(castka) > 0.001 ? QStringLiteral(" ANO") : QStringLiteral("  NE"));
}

bool tisknout(const QString &radek)
{
    return radek.mid(50, 3) == QLatin1String("ANO");
}

QString prepni_znacku(const QString &radek)
{
    QString r = radek.leftJustified(53);
    r.replace(50, 3, tisknout(radek) ? QStringLiteral(" NE") : QStringLiteral("ANO"));
    return r;
}

QString sql_tisku(const QString &tabulka, const std::vector<Vyber> &vyber)
{
    QStringList podminky;
    for (const Vyber &v : vyber)
        podminky << QStringLiteral("(PV = %1 AND radek = %2)").arg(v.PV).arg(v.radek);
    // An empty WHERE would be invalid SQL; this condition selects no row.
    if (podminky.isEmpty())
        podminky << QStringLiteral("1 = 0");
    return QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY PV, radek, Cfa").arg(tabulka, podminky.join(QStringLiteral(" OR ")));
}

} // namespace ledger::saldokonto
