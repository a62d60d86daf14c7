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

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace inventory::zuctovani_zasob {

namespace {

double zaokrouhli(double x, double rad) { return std::round(x * rad) / rad; }

QString cislice(qint64 x, int sirka) { return QStringLiteral("%1").arg(x, sirka, 10, QLatin1Char('0')); }

// Appends the digits as cislice() writes them; a key is built twice for every movement, so the
// common case (a number that fits) goes without Qt's formatting.
void pripoj_cislice(std::string &cil, qint64 x, int sirka)
{
    static constexpr qint64 mez[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    if (x < 0 || sirka < 1 || sirka > 9 || x >= mez[sirka]) {
        cil += cislice(x, sirka).toStdString();
        return;
    }
    const size_t zacatek = cil.size();
    cil.append(size_t(sirka), '0');
    for (size_t i = zacatek + size_t(sirka); x > 0; x /= 10)
        cil[--i] = char('0' + x % 10);
}

std::string cislice8(qint64 x)
{
    std::string s;
    pripoj_cislice(s, x, 8);
    return s;
}

// The account of a key: its first three characters read as a number.
int ucet_klice(std::string_view cast)
{
    const std::string_view su = cast.substr(0, 3);
    int n = 0;
    for (const char c : su) {
        if (c < '0' || c > '9')
            return QString::fromLatin1(su.data(), qsizetype(su.size())).toInt();
        n = n * 10 + (c - '0');
    }
    return n;
}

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

// The movement field the calculation unit comes from; none reads 0, written "000000".
QString sloupec_kalkulacni_jednotky(const RidZas &zas)
{
    switch (zas.indikace_ke_zuctovani) {
    case 1: return QStringLiteral("ind_1");
    case 2: return QStringLiteral("ind_2");
    case 3: return QStringLiteral("ind_3");
    case 4: return QStringLiteral("ind_4");
    default: return QStringLiteral("0");
    }
}

// Origins that may be this program's: the engine's test before the exact one of jeZasob. The
// read-back and the partial index spell it alike, or the planner would not take the index.
constexpr char kPuvodSeZa[] = "(instr(Puvod, 'zá') > 0 OR instr(Puvod, 'zÁ') > 0 OR instr(Puvod, 'Zá') > 0 "
                              "OR instr(Puvod, 'ZÁ') > 0)";
constexpr char kIndexPuvoduSeZa[] = "Uctovano_puvod_za";

// Made on the first run over a journal and kept by it (renames and rebuilds of the table layer
// leave it alone); a same-named index left on another table is dropped first.
void zajistiIndexPuvoduSeZa(db::Database &ucet)
{
    const QString tabulka =
        ucet.scalar(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type = 'index' AND name = :n"),
                    {{QStringLiteral("n"), QLatin1String(kIndexPuvoduSeZa)}})
            .toString();
    if (tabulka.compare(ledger::tabulkaUctovano(), Qt::CaseInsensitive) == 0)
        return;
    db::Transaction t(ucet);
    if (!tabulka.isEmpty())
        ucet.exec(QStringLiteral("DROP INDEX \"%1\"").arg(QLatin1String(kIndexPuvoduSeZa)));
    ucet.exec(QStringLiteral("CREATE INDEX \"%1\" ON Uctovano(Rok_zuctovani, Mesic_zuctovani, Davka, Pocitadlo) "
                             "WHERE %2")
                  .arg(QLatin1String(kIndexPuvoduSeZa), QString::fromUtf8(kPuvodSeZa)));
    t.commit();
}

// Which movements a batch covers, written with the batch's journal rows: a run that dies before
// it marks them leaves this behind, and the next run marks them with that batch, not its own.
const QString kOznaceni = QStringLiteral("OznaceniZasob");

db::TableDef oznaceniDef()
{
    return {kOznaceni,
            {{QStringLiteral("Rok"), db::FieldType::Short, 0, true},
             {QStringLiteral("Mesic"), db::FieldType::Short, 0, true},
             {QStringLiteral("Davka"), db::FieldType::Long, 0, true},
             {QStringLiteral("Pohyb_do"), db::FieldType::Long, 0, true}},
            {}};
}

// The month's unmarked movements up to `pohybDo` get the batch; the number of them.
int oznac(db::Database &zasoby, int mesic, int davka, qint64 pohybDo)
{
    db::Transaction t(zasoby);
    db::Query q = zasoby.query(QStringLiteral(
        "UPDATE Pohyby SET polozka_ucetnictvi = ?1 WHERE ucetni_obdobi = ?2 "
        "AND (polozka_ucetnictvi IS NULL OR polozka_ucetnictvi = 0) AND Pocitadlo <= ?3"));
    q.bindInteger(1, davka);
    q.bindInteger(2, mesic);
    q.bindInteger(3, pohybDo);
    q.exec();
    const int n = q.changes();
    t.commit();
    return n;
}

void zapomenOznaceni(db::Database &ucet, int rok, int mesic)
{
    db::Query q = ucet.query(QStringLiteral("DELETE FROM OznaceniZasob WHERE Rok = ?1 AND Mesic = ?2"));
    q.bindInteger(1, rok);
    q.bindInteger(2, mesic);
    q.exec();
}

// Finishes the marking of a batch that an earlier run wrote but did not mark: the batch and the
// movements marked, into the result.
void dokonciOznaceni(db::Database &ucet, db::Database &zasoby, int rok, int mesic, Vysledek &v)
{
    if (!ucet.tableExists(kOznaceni))
        return;
    db::Query q = ucet.query(QStringLiteral("SELECT Davka, Pohyb_do FROM OznaceniZasob WHERE Rok = ?1 AND Mesic = ?2"));
    q.bindInteger(1, rok);
    q.bindInteger(2, mesic);
    if (!q.next())
        return;
    const int davka = int(q.integer(0));
    const qint64 pohybDo = q.integer(1);
    q.reset();
    v.dokoncenoOznaceni = oznac(zasoby, mesic, davka, pohybDo);
    v.dokoncenaDavka = davka;
    zapomenOznaceni(ucet, rok, mesic);
}

bool jeZasob(const QString &puvod)
{
    const QString velke = puvod.toUpper();
    return velke.contains(QStringLiteral("ZÁ")) && !velke.contains(QStringLiteral("ZÁPOČ"));
}

} // namespace

void SeznamRadku::pridej(std::string_view doklad, std::string_view cast, std::string_view kalk, double md,
                         double dal, double nj1, double nj2, bool jenJednotky)
{
    if (!(std::fabs(md) >= 0.001 || std::fabs(dal) >= 0.01 || jenJednotky))
        return;
    m_klic.assign(doklad);
    m_klic.append(cast);
    m_klic.append(m_rid.naklad_vynos(ucet_klice(cast)) ? kalk : std::string_view("000000"));
    auto it = m_radky.find(m_klic);
    if (it == m_radky.end())
        it = m_radky.emplace(m_klic, Sumy{}).first;
    Sumy &s = it->second;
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

QString zprava_dokonceni(const Vysledek &v)
{
    if (v.dokoncenaDavka == 0)
        return {};
    QString t = QStringLiteral("Předchozí zúčtování zapsalo do účetnictví dávku %1, ale pohyby neoznačilo; "
                               "nyní jsou dávkou %1 označeny (pohybů: %2).")
                    .arg(v.dokoncenaDavka)
                    .arg(v.dokoncenoOznaceni);
    if (v.konec == Konec::Zapsano && v.pocitadla.empty())
        t += QStringLiteral("\nNové rozdíly k zaúčtování nebyly.");
    return t;
}

std::optional<int> navrh_spolecneho_dokladu(const QString &dirUcetnictvi, int rok, int mesic)
{
    try {
        db::Database ucet(dirUcetnictvi);
        if (!ucet.tableExists(ledger::tabulkaUctovano()))
            return std::nullopt;
        db::Query q = ucet.query(QStringLiteral("SELECT Mesic_zuctovani, Doklad, Puvod FROM Uctovano WHERE Rok_zuctovani = ?1 AND ")
                                 + QString::fromUtf8(kPuvodSeZa) + QStringLiteral(" ORDER BY Pocitadlo"));
        q.bindInteger(1, rok);
        std::optional<int> mesice, nejvyssi;
        while (q.next()) {
            if (!jeZasob(q.text(2)))
                continue;
            const int doklad = int(q.integer(1));
            if (int(q.integer(0)) == mesic)
                mesice = doklad;
            nejvyssi = std::max(nejvyssi.value_or(doklad), doklad);
        }
        if (mesice)
            return mesice;
        if (nejvyssi && *nejvyssi < 99999999)
            return *nejvyssi + 1;
    } catch (const db::Error &e) {
        qWarning() << "zúčtování zásob, návrh dokladu:" << e.message();
    }
    return std::nullopt;
}

QString zprava_zapsano(bool spolecnyDoklad, int doklad, const Vysledek &v)
{
    const QString dokonceni = zprava_dokonceni(v);
    if (v.pocitadla.empty())
        return dokonceni.isEmpty() ? QStringLiteral("Nové rozdíly k zaúčtování nebyly, do účetnictví se nic nezapsalo.")
                                   : dokonceni;
    const auto n = qsizetype(v.pocitadla.size());
    const QString radku = n == 1 ? QStringLiteral("řádek") : n <= 4 ? QStringLiteral("řádky") : QStringLiteral("řádků");
    QString t = QStringLiteral("Do účetnictví zapsáno %1 %2 v dávce %3, ").arg(n).arg(radku).arg(v.davka)
                + (spolecnyDoklad ? QStringLiteral("doklad %1.").arg(doklad)
                                  : QStringLiteral("doklady podle čísel dokladů pohybů."))
                + QStringLiteral("\nPohybů označených dávkou: %1.").arg(v.oznaceno);
    if (!dokonceni.isEmpty())
        t += QStringLiteral("\n\n") + dokonceni;
    return t;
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
    // One connection for the reading and the marking: the marking finds the month's pages in its
    // cache instead of reading them again.
    db::Database zasoby(z.dirZasoby);
    qint64 pohybDo = 0; // the last movement read: later ones belong to the next run
    {
        db::Database ucet(z.dirUcetnictvi);
        dokonciOznaceni(ucet, zasoby, z.rok, z.mesic, v);
    }
    {
        etapa("Čtu soubor \"PRED_ZAS.DB\"");
        const std::vector<UcetniPredpis> predpisy = nacti_predpisy(zasoby);
        etapa("Čtu soubor \"POHYBY.DB\"");
        const int celkem = int(zasoby.rowCount(tabulkaPohyby()));
        const std::string spolecny = cislice8(z.doklad);
        // Each group and kind is looked up once: the rows are few, the movements many.
        std::map<std::pair<int, int>, std::optional<UcetPredpisu>> nalezene;
        auto predpis = [&](int skupina, int druh) -> const std::optional<UcetPredpisu> & {
            const auto [it, nove] = nalezene.try_emplace({skupina, druh});
            if (nove)
                it->second = hledej_predpis(predpisy, skupina, druh);
            return it->second;
        };
        // Only the fields the posting uses, read by type, in the order of By_tr9.
        db::Query q = zasoby.query(QStringLiteral("SELECT pohyb, sklad, mat_sk, doklad, mnozstvi, celkem_Kc, "
                                                  "Stredisko, Vykon, ")
                                   + sloupec_kalkulacni_jednotky(z.ridZas)
                                   + QStringLiteral(", Pocitadlo FROM Pohyby WHERE ucetni_obdobi = ?1 "
                                                    "ORDER BY Ucetni_obdobi, Mat_sk, Pohyb, Pocitadlo"));
        q.bindInteger(1, z.mesic);
        std::string doklad, kalk, cast;
        int hotovo = 0;
        while (q.next()) {
            if (prubeh.krok && !prubeh.krok(++hotovo, celkem))
                return konec(Konec::Preruseno, {}, v);
            const int druh = int(q.integer(0)), sklad = int(q.integer(1)), skupina = int(q.integer(2));
            pohybDo = std::max(pohybDo, q.integer(9));
            const double mnozstvi = q.number(4), celkem_Kc = q.number(5);
            doklad.clear();
            if (z.spolecnyDoklad)
                doklad = spolecny;
            else
                pripoj_cislice(doklad, int(q.integer(3)), 8);
            kalk.clear();
            pripoj_cislice(kalk, int(q.integer(8)), 6);
            const bool prijem = z.ridZas.je_prijem(druh);
            if (const auto &u = predpis(skupina, 0)) {
                cast.clear();
                pripoj_cislice(cast, u->su, 3);
                pripoj_cislice(cast, u->au, 3);
                pripoj_cislice(cast, stredisko(rid, z.ridZas, u->su, sklad), 2);
                cast += "000";
                seznam.pridej(doklad, cast, kalk, prijem ? celkem_Kc : 0, prijem ? 0 : -celkem_Kc, 0, 0);
            } else {
                v.nenalezene << QStringLiteral("msk %1: nenalezen majetkový úcet.").arg(skupina);
            }
            if (const auto &u = predpis(skupina, druh)) {
                const int kandidat = rid.naklad_vynos(u->su) ? int(q.integer(6)) : sklad;
                cast.clear();
                pripoj_cislice(cast, u->su, 3);
                pripoj_cislice(cast, u->au, 3);
                pripoj_cislice(cast, stredisko(rid, z.ridZas, u->su, kandidat), 2);
                pripoj_cislice(cast, int(q.integer(7)), 3);
                const double mno = prijem ? mnozstvi : -mnozstvi;
                seznam.pridej(doklad, cast, kalk, prijem ? 0 : -celkem_Kc, prijem ? celkem_Kc : 0,
                              u->jednotka == 1 ? mno : 0, u->jednotka == 2 ? mno : 0);
            } else {
                v.nenalezene << QStringLiteral("msk %1 - pohyb %2: nenalezen zúčtovací kód.").arg(skupina).arg(druh);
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
    // The batch counts rows of any origin; the read-back only this program's.
    int davka = 0;
    {
        db::Query mx = ucet.query(QStringLiteral(
            "SELECT COALESCE(MAX(Davka), 0) FROM Uctovano WHERE Rok_zuctovani = ?1 AND Mesic_zuctovani = ?2"));
        mx.bindInteger(1, z.rok);
        mx.bindInteger(2, z.mesic);
        if (mx.next())
            davka = int(mx.integer(0));
    }
    // The engine sifts the month's rows first: an upper-cased origin holds "ZÁ" only where the
    // origin holds "z" or "Z" followed by "á" or "Á". The partial index holds just those rows, so
    // the read-back never touches the month's other postings; read in batch order they come from
    // the table front to back, and the few found are put back in the order of entry.
    zajistiIndexPuvoduSeZa(ucet);
    struct Zpet {
        qint64 pocitadlo;
        std::string doklad, cast, kalk;
        double md, dal, nj1, nj2;
    };
    std::vector<Zpet> zpetne;
    {
        db::Query zpet = ucet.query(
            QStringLiteral("SELECT Pocitadlo, Doklad, Su, Au, St, Vykon, Kalk_jed, Kcs_MD, Kcs_Dal, Nj1, Nj2, Puvod "
                           "FROM Uctovano WHERE Rok_zuctovani = ?1 AND Mesic_zuctovani = ?2 AND ")
            + QString::fromUtf8(kPuvodSeZa) + QStringLiteral(" ORDER BY Davka, Pocitadlo"));
        zpet.bindInteger(1, z.rok);
        zpet.bindInteger(2, z.mesic);
        while (zpet.next()) {
            if (!jeZasob(zpet.text(11)))
                continue;
            Zpet r{zpet.integer(0), {}, {}, {}, zpet.number(7), zpet.number(8), zpet.number(9), zpet.number(10)};
            pripoj_cislice(r.doklad, zpet.integer(1), 8);
            pripoj_cislice(r.cast, zpet.integer(2), 3);
            pripoj_cislice(r.cast, zpet.integer(3), 3);
            pripoj_cislice(r.cast, zpet.integer(4), 2);
            pripoj_cislice(r.cast, zpet.integer(5), 3);
            pripoj_cislice(r.kalk, zpet.integer(6), 6);
            zpetne.push_back(std::move(r));
        }
    }
    std::sort(zpetne.begin(), zpetne.end(), [](const Zpet &a, const Zpet &b) { return a.pocitadlo < b.pocitadlo; });
    for (const Zpet &r : zpetne) {
        if (std::fabs(r.md) > 0.001)
            seznam.pridej(r.doklad, r.cast, r.kalk, -r.md, 0, -r.nj1, -r.nj2);
        if (std::fabs(r.dal) > 0.001)
            seznam.pridej(r.doklad, r.cast, r.kalk, 0, -r.dal, -r.nj1, -r.nj2);
        if (std::fabs(r.md) < 0.001 && std::fabs(r.dal) < 0.001
            && (std::fabs(r.nj1) > 0.001 || std::fabs(r.nj2) > 0.001))
            seznam.pridej(r.doklad, r.cast, r.kalk, 0, 0, -r.nj1, -r.nj2, true);
    }
    v.davka = davka + 1;

    // The differences, all or none, with what they cover.
    {
        if (!ucet.tableExists(kOznaceni))
            ucet.createTable(oznaceniDef());
        db::Transaction t(ucet);
        zapomenOznaceni(ucet, z.rok, z.mesic);
        {
            db::Query q = ucet.query(QStringLiteral("INSERT INTO OznaceniZasob(Rok, Mesic, Davka, Pohyb_do) "
                                                    "VALUES(?1, ?2, ?3, ?4)"));
            q.bindInteger(1, z.rok);
            q.bindInteger(2, z.mesic);
            q.bindInteger(3, v.davka);
            q.bindInteger(4, pohybDo);
            q.exec();
        }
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

    // The marking follows in its own transaction; when it fails, the next run finds the batch
    // from the record written with the rows and marks the movements with it.
    try {
        if (prubeh.poZapisu)
            prubeh.poZapisu();
        etapa("Zapisuji číslo dávky z účetnictví do \"POHYBY.DB\"");
        v.oznaceno = oznac(zasoby, z.mesic, v.davka, pohybDo);
        zapomenOznaceni(ucet, z.rok, z.mesic);
    } catch (const std::exception &e) {
        qWarning() << "zúčtování zásob, označení pohybů:" << e.what();
        return konec(Konec::NeoznacenoPoZapisu,
                     QStringLiteral("Dávka %1 je zapsána do účetnictví, ale pohyby se nepodařilo označit.\n"
                                    "Spusťte zúčtování měsíce znovu, pohyby se označí.")
                         .arg(v.davka),
                     v);
    }
    v.zprava = zprava_dokonceni(v);
    return v;
}

} // namespace inventory::zuctovani_zasob
