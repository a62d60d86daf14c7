/*
 * Carries one posting of a month's payroll from the first checks to the posting date. zuctuj lets
 * Beh build the lines in memory, locks the journal, takes off what is already posted and appends
 * the rest in one transaction. Lines travel under text keys with a debit and a credit sum; the
 * rows Beh keeps apart in prime() join them only in the tests and in the writing. A refusal is a
 * successful result carrying its Konec and message, while a failure means the run broke. The
 * control file is changed only after the journal is released.
 */
#include "payroll/posting/payroll_posting.h"
#include "payroll/posting/payroll_posting_parts.h"

#include "framework/base/calendar.h"
#include "ledger/journal/control.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/ledger_files.h"
#include "payroll/tables/month_tables.h"
#include "platform/db/db.h"
#include "platform/io/clock.h"

#include <QFileInfo>
#include <QtDebug>

#include <cmath>
#include <memory>
#include <optional>
#include <set>

namespace payroll::zuctovani_mezd {

namespace {

// The refusal is still a successful Result. Later refusals pass v along, so the caller keeps the
// findings and batch numbers gathered up to then.
io::Result<Vysledek> konec(Konec k, const QString &zprava, Vysledek v = {})
{
    v.konec = k;
    v.zprava = zprava;
    return v;
}

QString nevyvazeno(const QString &predpis)
{
    return QStringLiteral("Účetní předpis %1 nemá účet MD nebo DAL - zúčtování by nebylo vyvážené.").arg(predpis);
}

// Texts of the codes read from the payroll's registers.
class TextyRadku {
public:
    // Both registers are optional: without its table a map stays empty and the lookups give their
    // not-found text. Where a number occurs twice, emplace keeps the first row in Pocitadlo order.
    TextyRadku(db::Database &mzdy, const Predpis4 &zdravPrac, const Predpis4 &zdravPod, bool auDlePojistovny)
        : m_zdravPrac(zdravPrac), m_zdravPod(zdravPod), m_au(auDlePojistovny)
    {
        if (mzdy.tableExists(QStringLiteral("Ridici")))
            for (const db::Record &r : mzdy.select(QStringLiteral("SELECT Sloupec, text FROM Ridici ORDER BY Pocitadlo")))
                m_sloupce.emplace(r.value(0).toInt(), r.value(1).toString());
        if (mzdy.tableExists(QStringLiteral("Zdr_poj")))
            for (const db::Record &r : mzdy.select(QStringLiteral("SELECT Cislo, Nazev FROM Zdr_poj ORDER BY Pocitadlo")))
                m_pojistovny.emplace(r.value(0).toInt(), r.value(1).toString());
    }

    QString text(int kod, int au, bool dal) const
    {
        // These codes carry a register column on top of a base: 215 is column 15, and in the next
        // range 304 is column 4.
        if (kod >= 202 && kod <= 299)
            return sloupec(kod - 200);
        if (kod >= 304 && kod <= 395)
            return sloupec(kod - 300);
        // With accounts split by insurer, the line's AU is the prescription's AU plus the
        // insurer's number, so subtracting the base gives the number back: base 100 and AU 311
        // mean insurer 211. The debit side of 302 carries no insurer and falls through to the
        // fixed text.
        if (m_au && kod == 302 && dal)
            return pojistovna(au - m_zdravPrac[3]);
        if (m_au && kod == 502)
            return pojistovna(au - m_zdravPod[3]);
        return text_kodu(kod);
    }

private:
    QString sloupec(int s) const
    {
        const auto it = m_sloupce.find(s);
        return it == m_sloupce.end() ? QStringLiteral("neznámý sloupec") : it->second;
    }
    QString pojistovna(int cislo) const
    {
        const auto it = m_pojistovny.find(cislo);
        return it == m_pojistovny.end() ? QStringLiteral("%1  -  ústav  nenalezen").arg(cislo)
                                        : QStringLiteral("%1 - %2").arg(cislo).arg(it->second);
    }

    Predpis4 m_zdravPrac, m_zdravPod;
    bool m_au;
    std::map<int, QString> m_sloupce;
    std::map<int, QString> m_pojistovny;
};

// The month's two tables are there before anything is read; the refusal's text, empty when they are.
QString chybejiciTabulky(const Zadani &z)
{
    db::Database mzdy(z.dirMzdy);
    QString chybi;
    // Both tables are tested before returning, so one message can name both missing files.
    for (const QString &t : {hrube(z.mesic), listina(z.mesic)})
        if (!mzdy.tableExists(t))
            chybi += QStringLiteral("\r\n- nebyl nalezen soubor \"%1.DB\"").arg(t.toUpper());
    return chybi.isEmpty() ? QString() : QStringLiteral("Chod nelze spustit, protože:") + chybi;
}

// What earlier runs posted for the month is taken off the lines, so only the difference is
// appended; the month's next batch and the journal's last counter come from the same read.
void odectiZapsane(db::Database &ucet, const Zadani &z, PolozkyZuctovani &polozky, Vysledek &v)
{
    db::Query q = ucet.query(QStringLiteral("SELECT Puvod, Su, Au, St, Vykon, Kcs_MD, Kcs_Dal, Davka FROM Uctovano "
                                            "WHERE Rok_zuctovani = ?1 AND Mesic_zuctovani = ?2 AND UPPER(Puvod) LIKE '%MZDY%' "
                                            "ORDER BY Pocitadlo"));
    q.bindInteger(1, z.rok);
    q.bindInteger(2, z.mesic);
    std::set<int> davky;
    while (q.next()) {
        davky.insert(int(q.integer(7)));
        bool ok = false;
        // ZapisRadku writes the origin as "mzdy " and three digits, so the code starts at position
        // 5: "mzdy 101" gives 101. A matching origin with no number there goes under 999, so its
        // amounts are still taken off.
        int kod = q.text(0).mid(5, 3).toInt(&ok);
        if (!ok)
            kod = 999;
        const double md = q.number(5), dal = q.number(6);
        // The negated amounts meet this run's lines under the same key: 1200 now against 1000
        // posted leaves 200. A posted line the payroll no longer has stays negative and is thereby
        // reversed. A second call on the same lines would take the amounts off twice.
        polozky.pridej(kod, int(q.integer(1)), int(q.integer(2)), int(q.integer(3)), int(q.integer(4)),
                       std::fabs(md) > 0.001 ? -md : 0, std::fabs(dal) > 0.001 ? -dal : 0);
    }
    v.davkyMesice.assign(davky.begin(), davky.end());
    // The highest batch is sought over all origins of the month, not just payroll, so another
    // posting's number is not reused: after batch 3 comes 4, and an empty month starts at 1. The
    // number holds only while the journal stays locked.
    db::Query mx = ucet.query(QStringLiteral("SELECT COALESCE(MAX(Davka), 0) FROM Uctovano WHERE Rok_zuctovani = ?1 AND Mesic_zuctovani = ?2"));
    mx.bindInteger(1, z.rok);
    mx.bindInteger(2, z.mesic);
    v.davka = mx.next() ? int(mx.integer(0)) + 1 : 1;
    db::Query pc = ucet.query(QStringLiteral("SELECT COALESCE(MAX(Pocitadlo), 0) FROM Uctovano"));
    v.posledniPred = pc.next() ? pc.integer(0) : 0;
}

// Today as the month's posting date in the control file, when `zapsat` says so of the record on disk.
io::Result<VetaRidiciMzdy> zapisDatum(const Zadani &z, const std::function<bool(const VetaRidiciMzdy &)> &zapsat)
{
    // The test is made inside the change, on the record handed to it rather than on z.ridici; when
    // it says no, the record keeps its date.
    return zmen_ridici_soubor_mzdy(z.dirMzdy, z.ridici, [&](VetaRidiciMzdy &r) {
        if (zapsat(r))
            r.setDatumZuctovani(z.mesic, io::Clock::today().toString(QStringLiteral("d.M.yyyy")));
    });
}

// Whether the batch would change nothing: every line nets to zero once the rows written whole
// (which bypass the netting) are added to their lines.
bool bezZmeny(const PolozkyZuctovani &polozky, const Beh &beh)
{
    // A copy is used because zapisRadky appends the whole rows itself and would otherwise post
    // them twice. If an earlier run posted 500 under 902, the line stands at -500 and the whole
    // row of 500 brings it to 0.
    PolozkyZuctovani vse = polozky;
    for (const auto &r : beh.prime())
        if (r.su != 0)
            vse.pridej(r.kod, r.su, r.au, r.st, r.vykon, r.md, r.dal);
    // Lines with SU 0 do not count as a change, since zapisRadky skips them too.
    for (const auto &[k, s] : vse.radky())
        if (std::stoi(k.substr(3, 3)) != 0 && (std::fabs(s.md) > 0.001 || std::fabs(s.dal) > 0.001))
            return false;
    return true;
}

// A one-sided prescription would leave the books unbalanced: its name when the batch does not
// balance because of one, else empty.
QString nevyvazenyPredpis(const PolozkyZuctovani &polozky, const Beh &beh)
{
    double md = 0, dal = 0;
    QString pricina;
    for (const auto &[k, s] : polozky.radky()) {
        // A line with SU 0 is never written, so its amount is absent from one side of the batch.
        // The first such line that has an amount and a recorded one-sided prescription is kept as
        // the cause.
        if (std::stoi(k.substr(3, 3)) == 0) {
            const auto it = beh.jednostranne().find(k);
            if (it != beh.jednostranne().end() && pricina.isEmpty() && !(nula(s.md) && nula(s.dal)))
                pricina = it->second;
            continue;
        }
        if (std::fabs(s.md) > 0.001)
            md += s.md;
        if (std::fabs(s.dal) > 0.001)
            dal += s.dal;
    }
    for (const auto &r : beh.prime())
        if (r.su != 0)
            md += r.md, dal += r.dal;
    if (pricina.isEmpty())
        pricina = beh.jednostrannyPrimy();
    // Both conditions are needed: a one-sided prescription whose amounts have been netted away
    // does not stop the batch. The tolerance of half a hundredth absorbs the noise of summing
    // doubles.
    return std::fabs(md - dal) > 0.005 && !pricina.isEmpty() ? pricina : QString();
}

// One journal row of the batch: the line's debit or credit side with the text of its code; on an
// invoice or payment account the month is the invoice number.
struct ZapisRadku {
    // The members are references, so the object is usable only while zuctuj's locals live. rid
    // must already be known to hold a value, because the operator reads it without asking.
    const ledger::UcetniZaznam &zaklad;
    const TextyRadku &texty;
    const io::Result<ledger::RidUcet> &rid;
    const Zadani &z;
    const QDate &splatnost;
    ledger::PripojovaniDoDeniku &pripoj;
    const Prubeh &prubeh;
    Vysledek &v;

    void operator()(int kod, int su, int au, int st, int vykon, double castka, bool naDal) const
    {
        // Each row starts from a fresh copy of the shared head, so the invoice fields of one row
        // do not carry over to the next.
        ledger::UcetniZaznam r = zaklad;
        r.Su = su;
        r.Au = au;
        r.St = st;
        r.Vykon = vykon;
        (naDal ? r.Kcs_Dal : r.Kcs_MD) = castka;
        r.Kcs = castka;
        r.Text = texty.text(kod, au, naDal).left(30);
        r.Puvod = QStringLiteral("mzdy ") + cislice(kod, 3);
        // The side decides the role: a credit on a fa_prijata account or a debit on a fa_vydana
        // account raises an invoice, and the opposite side pays it. Both get the invoice number,
        // but only the raising row gets the dates.
        const bool faktura = naDal ? rid->fa_prijata(su) : rid->fa_vydana(su);
        const bool platba = naDal ? rid->fa_vydana(su) : rid->fa_prijata(su);
        // March 2024 gives 3 * 10000 + 2024 = 32024, so an invoice and its payment for the same
        // month share one number.
        if (faktura || platba)
            r.Cfa = z.mesic * 10000 + z.rok;
        if (faktura) {
            r.Datum_vystaveni = v.datumZuctovani;
            r.Datum_splatnosti = splatnost;
        }
        // The counter is stored first, so the callback receives the number of rows including this
        // one. It runs inside the transaction, and a db::Error thrown from it ends the run like a
        // failed append.
        v.pocitadla.push_back(pripoj.pripoj(r));
        if (prubeh.poRadku)
            prubeh.poRadku(int(v.pocitadla.size()));
    }
};

// The lines with an account, debit and credit as rows of their own, then the rows written whole.
void zapisRadky(const PolozkyZuctovani &polozky, const Beh &beh, const ZapisRadku &zapis)
{
    for (const auto &[k, s] : polozky.radky()) {
        // The offsets 0, 3, 6, 9 and 11 mirror the widths joined in klic; the two have to change
        // together.
        const int kod = std::stoi(k.substr(0, 3)), su = std::stoi(k.substr(3, 3)), au = std::stoi(k.substr(6, 3)),
                  st = std::stoi(k.substr(9, 2)), vykon = std::stoi(k.substr(11, 3));
        if (su == 0)
            continue;
        // The amount may be negative: a correction is written as a minus on the same side, not
        // moved to the other one.
        if (std::fabs(s.md) > 0.001)
            zapis(kod, su, au, st, vykon, s.md, false);
        if (std::fabs(s.dal) > 0.001)
            zapis(kod, su, au, st, vykon, s.dal, true);
    }
    // A whole row has one side filled, so a zero debit marks it as a credit.
    for (const auto &r : beh.prime())
        if (r.su != 0)
            zapis(r.kod, r.su, r.au, r.st, r.vykon, nula(r.md) ? r.dal : r.md, nula(r.md));
}

} // namespace

// Fixed widths let the parts be cut out again by position and keep the map in numeric order: 101,
// 521, 1, 2, 30 become "10152100102030". Each value has to fit its width, or the parts behind it
// would shift.
std::string PolozkyZuctovani::klic(int kod, int su, int au, int st, int vykon)
{
    return (cislice(kod, 3) + cislice(su, 3) + cislice(au, 3) + cislice(st, 2) + cislice(vykon, 3)).toStdString();
}

void PolozkyZuctovani::pridej(int kod, int su, int au, int st, int vykon, double md, double dal)
{
    // A new key starts with both sides at zero. Debit and credit are summed apart and do not
    // cancel each other, so one line can yield two journal rows.
    Strany &s = m_radky[klic(kod, su, au, st, vykon)];
    s.md = setiny(s.md + md);
    s.dal = setiny(s.dal + dal);
}

// Codes 302 and 502 are listed here for the lines where TextyRadku does not name an insurer.
QString text_kodu(int kod)
{
    switch (kod) {
    case 101: return QStringLiteral("nákladové mzdy");
    case 102: return QStringLiteral("haléřové dorovnání");
    case 103: return QStringLiteral("naturální mzda");
    case 201: return QStringLiteral("sociální dávky");
    case 301: return QStringLiteral("sociální pojištění pracovník");
    case 302: return QStringLiteral("zdravotní pojištění pracovník");
    case 303: return QStringLiteral("daň z příjmu");
    case 396: return QStringLiteral("II. pilíř");
    case 397: return QStringLiteral("příspěvek odborový svaz");
    case 398: return QStringLiteral("záloha");
    case 399: return QStringLiteral("k výplatě");
    case 401: return QStringLiteral("sociální pojištění nákladové");
    case 402: return QStringLiteral("sociální pojištění odvod");
    case 501: return QStringLiteral("zdravotní pojištění nákladové");
    case 502: return QStringLiteral("zdravotní pojištění odvod");
    case 901: return QStringLiteral("1/2 náhrad (soc. poj. nákl.)");
    case 902: return QStringLiteral("1/2 náhrad (soc. poj. odvod)");
    case 903: return QStringLiteral("slevy soc. poj. (náklady)");
    case 904: return QStringLiteral("slevy soc. poj. (odvody)");
    case 999: return QStringLiteral("oprava s protokolem");
    default: return QStringLiteral("neidentifikovaná položka");
    }
}

QString zprava_jiz_zauctovano(int mesic, int rok, const std::vector<int> &davky)
{
    QStringList cisla;
    for (int d : davky)
        cisla << QString::number(d);
    return QStringLiteral("Mzdy měsíce %1/%2 jsou již zaúčtovány (%3 %4) a od té doby se nezměnily.\n"
                          "Do účetnictví nebylo nic zapsáno.")
        .arg(cislice(mesic, 2))
        .arg(rok)
        .arg(davky.size() == 1 ? QStringLiteral("dávka") : QStringLiteral("dávky"), cisla.join(QStringLiteral(", ")));
}

QString zprava_uzavreno(int mesic, int rok)
{
    return QStringLiteral("Mesic %1/%2 je v účetnictví uzavřený,\r\nproto nelze zúčtování mezd spustit.")
        .arg(cislice(mesic, 2))
        .arg(rok);
}

io::Result<Vysledek> zuctuj(const Zadani &z, const Prubeh &prubeh)
{
    using R = io::Result<Vysledek>;
    Vysledek v;
    v.datumZuctovani = QDate(z.rok, z.mesic, framework::dni_v_mesici(z.mesic, z.rok));
    if (const QString chybi = chybejiciTabulky(z); !chybi.isEmpty())
        return konec(Konec::ChybiTabulky, chybi);
    const io::Result<ledger::PripravaZuctovani> priprava = ledger::priprav_ucetnictvi_pro_zuctovani(z.dirUcet, z.dirUcetnictvi);
    if (!priprava)
        return konec(Konec::ChybiSoubory, priprava.error());
    // This early test spares building the lines for a closed month; it does not replace the one
    // made under the lock.
    if (priprava->rid_ucet.jeUzavreno(z.mesic))
        return konec(Konec::Uzavreno, zprava_uzavreno(z.mesic, z.rok));

    // Beh records its findings in v, so v has to outlive it.
    Beh beh(z, prubeh, v);
    try {
        // The lines are built before the read-back because the employer's levies are shared out by
        // the debit sums of the 101 lines; sums already reduced by earlier postings would give
        // other shares.
        beh.sestav();
    } catch (const db::Error &e) {
        qWarning() << "zúčtování mezd:" << e.message() << e.detail();
        return R::failure(e.message());
    }

    // From the read-back to the commit the journal is ours alone.
    db::Database ucet(z.dirUcetnictvi);
    // The lock is declared before the transaction, so an early return destroys the transaction
    // first and gives up the lock last.
    std::unique_ptr<db::ExclusiveLock> zamek;
    std::unique_ptr<db::Transaction> transakce;
    try {
        if (!ucet.tableExists(ledger::tabulkaUctovano()))
            throw db::Error(QStringLiteral("Uctovano chybí."));
        zamek = std::make_unique<db::ExclusiveLock>(ucet, ledger::tabulkaUctovano());
        transakce = std::make_unique<db::Transaction>(ucet);
    } catch (const db::Error &e) {
        qWarning() << "zúčtování mezd:" << e.message() << e.detail();
        return konec(Konec::Pouzivano, QStringLiteral("Učetnictví je používáno - NELZE pokračovat."), v);
    }
    // The posting folder's record under the lock: the ledger may have closed the month since.
    const io::Result<ledger::RidUcet> rid = ledger::cti_ridici_soubor(z.dirUcetnictvi);
    if (!rid)
        return R::failure(rid.error());
    if (rid->jeUzavreno(z.mesic))
        return konec(Konec::Uzavreno, zprava_uzavreno(z.mesic, z.rok), v);

    beh.etapa("Čtu soubor \"UCTOVANO.DB\".");
    PolozkyZuctovani &polozky = beh.polozky();
    odectiZapsane(ucet, z, polozky, v);
    // A month posted again unchanged would get an empty batch: it is refused and names its batches.
    // A posting date lost after the commit is recorded now, so the month counts as posted.
    if (!v.davkyMesice.empty() && bezZmeny(polozky, beh)) {
        // Nothing will be appended, so the journal is released before the control file is touched.
        transakce.reset();
        zamek.reset();
        const auto bezData = [&z](const VetaRidiciMzdy &r) { return r.datumZuctovani(z.mesic).trimmed().isEmpty(); };
        // The record on disk is preferred, as z.ridici was read before the run; z.ridici serves
        // only when there is no file.
        VetaRidiciMzdy naDisku = z.ridici;
        if (const QString cesta = souborRidiciMzdy(z.dirMzdy); QFileInfo::exists(cesta))
            if (const io::Status st = naDisku.nacti(cesta); !st)
                return R::failure(st.error());
        v.ridici = naDisku;
        QString zprava = zprava_jiz_zauctovano(z.mesic, z.rok, v.davkyMesice);
        if (bezData(naDisku)) {
            // bezData is tested once more within the change, so a date recorded since the reading
            // above is kept.
            const io::Result<VetaRidiciMzdy> veta = zapisDatum(z, bezData);
            if (!veta)
                return R::failure(veta.error());
            v.ridici = *veta;
            zprava += QStringLiteral("\nChybějící datum zúčtování měsíce bylo doplněno.");
        }
        return konec(Konec::JizZauctovano, zprava, v);
    }

    // An insurance prescription arrives already in quotes and is named as it is; a wage column is
    // a bare number and gets the word in front.
    if (const QString pricina = nevyvazenyPredpis(polozky, beh); !pricina.isEmpty())
        return konec(Konec::Nevyvazeno, nevyvazeno(pricina.startsWith(QLatin1Char('"')) ? pricina
                                                                                      : QStringLiteral("sloupce ") + pricina),
                     v);

    beh.etapa("Zapisuji data do účetnictví.");
    const Predpis4 zdravPrac = pojistne(z.ridici, P::zdrav_prac), zdravPod = pojistne(z.ridici, P::zdrav_pod);
    const TextyRadku texty(beh.mzdy(), zdravPrac, zdravPod, z.ridici.zaznam().u8(P::au_zdrav_poj_modifikovat) != 0);
    ledger::PripojovaniDoDeniku pripoj(ucet);
    ledger::UcetniZaznam zaklad;
    zaklad.Mesic_zuctovani = z.mesic;
    zaklad.Rok_zuctovani = z.rok;
    zaklad.Davka = v.davka;
    zaklad.Datum_Zuctovani = v.datumZuctovani;
    zaklad.Doklad = z.doklad;
    zaklad.Datum_Zapisu = io::Clock::now();
    // The due date is fifteen days after the month's end, 15 April for March, and is used only on
    // rows that raise an invoice.
    const QDate splatnost = v.datumZuctovani.addDays(15);
    const ZapisRadku zapis{zaklad, texty, rid, z, splatnost, pripoj, prubeh, v};
    try {
        zapisRadky(polozky, beh, zapis);
        // One commit covers all rows. An exception before it leaves the transaction uncommitted,
        // so no part of the batch stays in the journal.
        transakce->commit();
    } catch (const db::Error &e) {
        qWarning() << "zúčtování mezd:" << e.message() << e.detail();
        v.pocitadla.clear();
        return R::failure(e.message());
    }
    transakce.reset();
    zamek.reset();

    // The month counts as posted only once its rows are in the journal.
    const io::Result<VetaRidiciMzdy> veta = zapisDatum(z, [](const VetaRidiciMzdy &) { return true; });
    // A failure here comes after the commit: the rows stay posted although the run reports an
    // error. Repeating the run with an unchanged payroll appends nothing and fills in the missing
    // date.
    if (!veta)
        return R::failure(veta.error());
    v.ridici = *veta;
    beh.etapa({});
    return v;
}

} // namespace payroll::zuctovani_mezd
