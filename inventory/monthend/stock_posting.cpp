#include "inventory/monthend/stock_posting.h"

#include "framework/base/calendar.h"
#include "inventory/data/inventory_registers.h"
#include "inventory/data/prescription.h"
#include "inventory/data/stock_movements.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/ledger_files.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"

#include <QtDebug>

#include <cmath>
#include <memory>

namespace inventory::zuctovani_zasob {

namespace {

double zaokrouhli(double x, double rad) { return std::round(x * rad) / rad; }

QString cislice(qint64 x, int sirka) { return QStringLiteral("%1").arg(x, sirka, 10, QLatin1Char('0')); }

io::Result<Vysledek> konec(Konec k, const QString &zprava, Vysledek v = {})
{
    v.konec = k;
    v.zprava = zprava;
    return v;
}

// The centre posted on an account: the candidate when its kind of account is tracked by centre.
int stredisko(const ledger::RidUcet &rid, const RidZas &zas, int su, int kandidat)
{
    const int priznak = rid.naklad_vynos(su) ? zas.nakladove_ucty : zas.majetkove_ucty;
    return priznak == 1 ? kandidat : 0;
}

QString kalkulacni_jednotka(const RidZas &zas, const Pohyb &p)
{
    switch (zas.indikace_ke_zuctovani) {
    case 1: return cislice(p.ind_1, 6);
    case 2: return cislice(p.ind_2, 6);
    case 3: return cislice(p.ind_3, 6);
    case 4: return cislice(p.ind_4, 6);
    default: return QStringLiteral("000000");
    }
}

bool jeZasob(const QString &puvod)
{
    const QString velke = puvod.toUpper();
    return velke.contains(QStringLiteral("ZÁ")) && !velke.contains(QStringLiteral("ZÁPOČ"));
}

} // namespace

void SeznamRadku::pridej(const QString &doklad, const QString &cast, const QString &kalk, double md, double dal,
                         double nj1, double nj2, bool jenJednotky)
{
    if (!(std::fabs(md) >= 0.001 || std::fabs(dal) >= 0.01 || jenJednotky))
        return;
    const QString jednotka = m_rid.naklad_vynos(cast.left(3).toInt()) ? kalk : QStringLiteral("000000");
    Sumy &s = m_radky[(doklad + cast + jednotka).toStdString()];
    s.md = zaokrouhli(s.md + md, 100);
    s.dal = zaokrouhli(s.dal + dal, 100);
    s.nj1 = zaokrouhli(s.nj1 + nj1, 1000);
    s.nj2 = zaokrouhli(s.nj2 + nj2, 1000);
}

QString zprava_uzavreno(int mesic, int rok)
{
    return QStringLiteral("Mesic %1/%2 je v účetnictví uzavřený,\nproto nelze zúčtování zásob spustit.")
        .arg(cislice(mesic, 2))
        .arg(rok);
}

QString text_davky(bool spolecnyDoklad, int davka)
{
    return (spolecnyDoklad ? QStringLiteral("zúčtováno celkově  -  dávka  ") : QStringLiteral("zúčtováno dle dokladů  -  dávka  "))
           + QString::number(davka);
}

io::Result<Vysledek> zuctuj(const Zadani &z, const Prubeh &prubeh)
{
    using R = io::Result<Vysledek>;
    Vysledek v;
    v.datum = QDate(z.rok, z.mesic, framework::dni_v_mesici(z.mesic, z.rok));

    // The posting folder's record, not the copy taken at start-up: the ledger may have closed the
    // month since.
    const io::Result<ledger::PripravaZuctovani> priprava = ledger::priprav_ucetnictvi_pro_zuctovani(z.dirUcet, z.dirUcetnictvi);
    if (!priprava)
        return konec(Konec::ChybiSoubory, priprava.error());
    const ledger::RidUcet &rid = priprava->rid_ucet;
    if (rid.jeUzavreno(z.mesic))
        return konec(Konec::Uzavreno, zprava_uzavreno(z.mesic, z.rok));

    auto etapa = [&prubeh](const char *text) {
        if (prubeh.etapa)
            prubeh.etapa(QString::fromUtf8(text));
    };
    SeznamRadku seznam(rid);
    {
        db::Database zasoby(z.dirZasoby);
        etapa("Čtu soubor \"PRED_ZAS.DB\"");
        const std::vector<UcetniPredpis> predpisy = nacti_predpisy(zasoby);
        etapa("Čtu soubor \"POHYBY.DB\"");
        const int celkem = int(zasoby.rowCount(tabulkaPohyby()));
        const QString spolecny = cislice(z.doklad, 8);
        int hotovo = 0;
        for (const Pohyb &p : pohyby().select(zasoby, QStringLiteral("SELECT * FROM Pohyby WHERE ucetni_obdobi = ")
                                                         + QString::number(z.mesic)
                                                         + QStringLiteral(" ORDER BY Ucetni_obdobi, Mat_sk, Pohyb, Pocitadlo"))) {
            if (prubeh.krok && !prubeh.krok(++hotovo, celkem))
                return konec(Konec::Preruseno, {}, v);
            const QString doklad = z.spolecnyDoklad ? spolecny : cislice(p.doklad, 8);
            const QString kalk = kalkulacni_jednotka(z.ridZas, p);
            const bool prijem = z.ridZas.je_prijem(p.pohyb);
            if (const auto u = hledej_predpis(predpisy, p.mat_sk, 0)) {
                const QString cast = cislice(u->su, 3) + cislice(u->au, 3)
                                     + cislice(stredisko(rid, z.ridZas, u->su, p.sklad), 2) + QStringLiteral("000");
                seznam.pridej(doklad, cast, kalk, prijem ? p.celkem_Kc : 0, prijem ? 0 : -p.celkem_Kc, 0, 0);
            } else {
                v.nenalezene << QStringLiteral("msk %1: nenalezen majetkový úcet.").arg(p.mat_sk);
            }
            if (const auto u = hledej_predpis(predpisy, p.mat_sk, p.pohyb)) {
                const int kandidat = rid.naklad_vynos(u->su) ? p.Stredisko : p.sklad;
                const QString cast = cislice(u->su, 3) + cislice(u->au, 3)
                                     + cislice(stredisko(rid, z.ridZas, u->su, kandidat), 2) + cislice(p.Vykon, 3);
                const double mno = prijem ? p.mnozstvi : -p.mnozstvi;
                seznam.pridej(doklad, cast, kalk, prijem ? 0 : -p.celkem_Kc, prijem ? p.celkem_Kc : 0,
                              u->jednotka == 1 ? mno : 0, u->jednotka == 2 ? mno : 0);
            } else {
                v.nenalezene << QStringLiteral("msk %1 - pohyb %2: nenalezen zúčtovací kód.").arg(p.mat_sk).arg(p.pohyb);
            }
        }
    }
    if (!v.nenalezene.isEmpty()) {
        v.nenalezene << QString() << QStringLiteral("NELZE  POKRAČOVAT.");
        return konec(Konec::ChybiKody, {}, v);
    }
    const QString odsazeni(23, QLatin1Char(' '));
    v.nenalezene << QString() << odsazeni + QStringLiteral("VŠECHNY  KÓDY") << QString()
                 << odsazeni + QStringLiteral("BYLY  NALEZENY.");

    // From here to the commit the journal is ours alone.
    db::Database ucet(z.dirUcetnictvi);
    std::unique_ptr<db::ExclusiveLock> zamek;
    try {
        zamek = std::make_unique<db::ExclusiveLock>(ucet, ledger::tabulkaUctovano());
    } catch (const db::Error &e) {
        qWarning() << "zúčtování zásob:" << e.message();
        return konec(Konec::Pouzivano, QStringLiteral("Učetnictví je používáno - NELZE pokračovat."), v);
    }
    const io::Result<ledger::RidUcet> znovu = ledger::cti_ridici_soubor(z.dirUcetnictvi);
    if (!znovu)
        return R::failure(znovu.error());
    if (znovu->jeUzavreno(z.mesic))
        return konec(Konec::Uzavreno, zprava_uzavreno(z.mesic, z.rok), v);

    // What this program posted into the month before comes back with the opposite sign.
    {
        db::Query mx = ucet.query(QStringLiteral("SELECT COALESCE(MAX(Pocitadlo), 0) FROM Uctovano"));
        if (mx.next())
            v.posledniPred = mx.integer(0);
    }
    etapa("Čtu soubor \"UCTOVANO.DB\"");
    db::Query zpet = ucet.query(QStringLiteral(
        "SELECT Doklad, Su, Au, St, Vykon, Kalk_jed, Kcs_MD, Kcs_Dal, Nj1, Nj2, Puvod, Davka FROM Uctovano "
        "WHERE Rok_zuctovani = ?1 AND Mesic_zuctovani = ?2 AND UPPER(Puvod) LIKE '%ZÁ%' ORDER BY Pocitadlo"));
    zpet.bindInteger(1, z.rok);
    zpet.bindInteger(2, z.mesic);
    // The batch counts rows of any origin; the read-back only this program's, sifted by the
    // engine first so the ledger's own rows of the month never come this far.
    int davka = 0;
    {
        db::Query mx = ucet.query(QStringLiteral(
            "SELECT COALESCE(MAX(Davka), 0) FROM Uctovano WHERE Rok_zuctovani = ?1 AND Mesic_zuctovani = ?2"));
        mx.bindInteger(1, z.rok);
        mx.bindInteger(2, z.mesic);
        if (mx.next())
            davka = int(mx.integer(0));
    }
    while (zpet.next()) {
        if (!jeZasob(zpet.text(10)))
            continue;
        const QString doklad = cislice(zpet.integer(0), 8);
        const QString cast = cislice(zpet.integer(1), 3) + cislice(zpet.integer(2), 3) + cislice(zpet.integer(3), 2)
                             + cislice(zpet.integer(4), 3);
        const QString kalk = cislice(zpet.integer(5), 6);
        const double md = zpet.number(6), dal = zpet.number(7), nj1 = zpet.number(8), nj2 = zpet.number(9);
        if (std::fabs(md) > 0.001)
            seznam.pridej(doklad, cast, kalk, -md, 0, -nj1, -nj2);
        if (std::fabs(dal) > 0.001)
            seznam.pridej(doklad, cast, kalk, 0, -dal, -nj1, -nj2);
        if (std::fabs(md) < 0.001 && std::fabs(dal) < 0.001 && (std::fabs(nj1) > 0.001 || std::fabs(nj2) > 0.001))
            seznam.pridej(doklad, cast, kalk, 0, 0, -nj1, -nj2, true);
    }
    v.davka = davka + 1;

    // The differences, all or none.
    {
        db::Transaction t(ucet);
        ledger::PripojovaniDoDeniku pripoj(ucet);
        ledger::UcetniZaznam zaklad;
        zaklad.Mesic_zuctovani = z.mesic;
        zaklad.Rok_zuctovani = z.rok;
        zaklad.Davka = v.davka;
        zaklad.Datum_Zuctovani = v.datum;
        zaklad.Text = QStringLiteral("zásoby %1/%2").arg(z.mesic).arg(z.rok);
        zaklad.Puvod = QStringLiteral("zásoby");
        zaklad.Datum_Zapisu = io::Clock::now();
        auto jednotky = [](double nj) { return std::fabs(nj) > 0.0001 ? nj : 0.0; };
        for (const auto &[klic, s] : seznam.radky()) {
            const QString k = QString::fromStdString(klic);
            ledger::UcetniZaznam r = zaklad;
            r.Doklad = k.left(8).toInt();
            r.Su = k.mid(8, 3).toInt();
            r.Au = k.mid(11, 3).toInt();
            r.St = k.mid(14, 2).toInt();
            r.Vykon = k.mid(16, 3).toInt();
            r.Kalk_jed = k.mid(19, 6).toInt();
            r.Nj1 = jednotky(s.nj1);
            r.Nj2 = jednotky(s.nj2);
            const bool md = std::fabs(s.md) > 0.001, dal = std::fabs(s.dal) > 0.001;
            if (md) {
                ledger::UcetniZaznam m = r;
                m.Kcs_MD = m.Kcs = s.md;
                v.pocitadla.push_back(pripoj.pripoj(m));
            }
            if (dal) {
                ledger::UcetniZaznam d = r;
                d.Kcs_Dal = d.Kcs = s.dal;
                v.pocitadla.push_back(pripoj.pripoj(d));
            }
            if (!md && !dal && (std::fabs(s.nj1) > 0.001 || std::fabs(s.nj2) > 0.001))
                v.pocitadla.push_back(pripoj.pripoj(r));
        }
        t.commit();
    }

    // The marking follows in its own transaction; when it fails, the next run finds the rows
    // already posted, appends nothing for them and marks them.
    try {
        if (prubeh.poZapisu)
            prubeh.poZapisu();
        etapa("Zapisuji číslo dávky z účetnictví do \"POHYBY.DB\"");
        db::Database zasoby(z.dirZasoby);
        db::Transaction t(zasoby);
        db::Query q = zasoby.query(QStringLiteral(
            "UPDATE Pohyby SET polozka_ucetnictvi = ?1 WHERE ucetni_obdobi = ?2 "
            "AND (polozka_ucetnictvi IS NULL OR polozka_ucetnictvi = 0)"));
        q.bindInteger(1, v.davka);
        q.bindInteger(2, z.mesic);
        q.exec();
        v.oznaceno = q.changes();
        t.commit();
    } catch (const std::exception &e) {
        qWarning() << "zúčtování zásob, označení pohybů:" << e.what();
        return konec(Konec::NeoznacenoPoZapisu,
                     QStringLiteral("Dávka %1 je zapsána do účetnictví, ale pohyby se nepodařilo označit.\n"
                                    "Spusťte zúčtování měsíce znovu, pohyby se označí.")
                         .arg(v.davka),
                     v);
    }
    return v;
}

} // namespace inventory::zuctovani_zasob
