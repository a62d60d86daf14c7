/*
 * Scans the posted journal rows of a period in document order and derives two lists from them:
 * base records, and documents whose booked, computed and declared bases disagree. podklady_stare
 * and soupis_diferenci share the query kSloupce and the row reader Radek; each adds up a document
 * until its key changes and then evaluates the sums. The zaloz_ functions copy a finished list
 * into a work table that lives as long as the returned object. The other functions total the VAT
 * account or classify single values.
 */
#include "ledger/vat/legacy_vat.h"

#include "ledger/journal/journal.h"
#include "ledger/posting/account_classes.h"
#include "ledger/posting/vat_panel.h"
#include "ledger/registers/lookup_lists.h"
#include "platform/db/definitions.h"

#include <cmath>

namespace ledger::vat {

namespace {
// Sums of doubles rarely end at exactly zero, so an amount of up to a tenth of a hundredth counts
// as none.
bool je(double castka)
{
    return std::abs(castka) > 0.001;
}

// Searches the first `pocet` entries, so the array must hold at least that many.
bool mezi(int ucet, const qint16 *ucty, int pocet)
{
    // Without this test a row with account 0 would match an entry that is itself 0.
    if (ucet == 0)
        return false;
    for (int i = 0; i < pocet; ++i)
        if (ucty[i] == ucet)
            return true;
    return false;
}

// Radek reads these columns by position, so a column added or moved here has to be followed there.
// The ordering keeps the rows of one document together, which the key comparison in both scans
// relies on.
const QString kSloupce = QStringLiteral(
    "SELECT Pocitadlo, Mesic_zuctovani, Doklad, Su, Au, Kcs_MD, Kcs_Dal, Text, DPH_Doklad, Dic, KH_SEKCE, "
    "Datum_Zdanitelneho_plneni, Datum_Zuctovani, DPH22_kod, DPH22_zaklad, DPH22_Kcs, DPH5_kod, DPH5_zaklad, "
    "DPH5_Kcs, DPH10_kod, DPH10_zaklad, DPH10_kcs FROM Uctovano WHERE Rok_zuctovani = ? AND Mesic_zuctovani >= ? "
    "AND Mesic_zuctovani <= ? ORDER BY Rok_zuctovani, Mesic_zuctovani, Doklad, Pocitadlo");

// One journal row as the scans read it; rates in the order basic, first reduced, second reduced.
struct Radek {
    qint64 pocitadlo;
    int mesic, su, au;
    qint64 doklad;
    double md, dal;
    QString text, panel, dic, sekce;
    QDate duzp, datum;
    int kod[3];
    double zaklad[3], dan[3];

    explicit Radek(const db::Query &q)
        : pocitadlo(q.integer(0)), mesic(int(q.integer(1))), su(int(q.integer(3))), au(int(q.integer(4))),
          doklad(q.integer(2)), md(q.number(5)), dal(q.number(6)), text(q.text(7)), panel(q.text(8)),
          dic(q.text(9)), sekce(q.text(10)), duzp(q.date(11)), datum(q.date(12))
    {
        // The three rates follow each other in blocks of code, base and tax from column 13 on; the
        // second reduced rate, s = 2, therefore sits in columns 19 to 21.
        for (int s = 0; s < 3; ++s) {
            kod[s] = int(q.integer(13 + 3 * s));
            zaklad[s] = q.number(14 + 3 * s);
            dan[s] = q.number(15 + 3 * s);
        }
    }
    QString klic() const
    {
        // Month in two digits and document in at least eight: month 3 and document 125 give
        // "0300000125". The fixed width of the month lets podklady_stare take it back with
        // left(2).
        return QStringLiteral("%1%2").arg(mesic, 2, 10, QLatin1Char('0')).arg(doklad, 8, 10, QLatin1Char('0'));
    }
};

bool platneDatum(const QDate &d)
{
    // A valid date that is not later than 30 December 1899 is treated as not filled in.
    return d.isValid() && d > QDate(1899, 12, 30);
}

// Sums of one accounting document while the print scans it.
struct Doklad {
    // podklady_stare adds codes up over the rows of a document. A single coded row leaves its own
    // code, while 40 on two rows gives 80, so a repeated entry usually shows up as a code of its
    // own.
    int kod[3] = {0, 0, 0};
    double dan[3] = {0, 0, 0}, zaklad[3] = {0, 0, 0}, ucet[3] = {0, 0, 0};
    qint64 cislo = 0;
    QString dic, sekce, faPo = QStringLiteral("??");
};
} // namespace

std::optional<qint64> castka_jcd(const QString &text)
{
    // Upper case makes the search accept "(jcd" as well. In "Dovoz (JCD1250)" the mark starts at
    // 6, the digits run from 10 to the bracket at 14, and the result is 1250.
    const QString t = text.toUpper();
    const qsizetype z = t.indexOf(QLatin1String("(JCD"));
    if (z < 0 || z >= 25)
        return std::nullopt;
    const qsizetype k = t.indexOf(u')', z + 4);
    const QString cislice = k < 0 ? QString() : t.mid(z + 4, k - z - 4);
    // A missing bracket and an empty pair both end here; a space or a decimal comma between the
    // mark and the bracket is refused by the loop below.
    if (cislice.isEmpty())
        return std::nullopt;
    for (QChar c : cislice)
        if (!c.isDigit())
            return std::nullopt;
    bool ok = false;
    const qint64 v = cislice.toLongLong(&ok);
    // A run of digits too long for 64 bits fails the conversion and counts as no amount.
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

int typ_kodu(int kod)
{
    // Answered before the permitted list is asked, so the kind of 102 does not depend on that
    // list.
    if (kod == 102)
        return BezZapisu;
    if (!povolene_kody_dph().contains(kod))
        return Duplikovany;
    // Codes 30 and 31 are purchases although they lie below 40, where the other permitted codes
    // are sales.
    return kod >= 40 || kod == 30 || kod == 31 ? Nakup : Prodej;
}

int procento_sazby(double sazba)
{
    // 12.5 gives 12 and 13.5 gives 14.
    return int(std::nearbyint(sazba)); // the default rounding mode: halves to even
}

// Produces two kinds of records in one pass. Rule records are added as soon as a row matches, VAT
// records when their document ends, so a document's rule records come before its VAT records in
// the result.
std::vector<ZaznamDph> podklady_stare(db::Database &ucet, int rok, int od, int do_, const UctyDph &u,
                                      const std::vector<PravidloDph> &pravidla)
{
    std::vector<ZaznamDph> v;
    const RidUcet &rid = u.rid;
    const int pokladna = rid.vybrane_ucty[4];
    QString klic, panel;
    bool prvni = true, maKlic = false;
    QDate duzp;
    QString mesicKlice;
    Doklad d;

    // Writes the collected document, at most one record per rate. It reads panel, duzp and
    // mesicKlice as the previous rows left them, so it has to run before the current row changes
    // them.
    auto zapisDoklad = [&] {
        for (int s = 0; s < 3; ++s) {
            // A rate is kept if either side has an amount, so tax entered but not booked, and tax
            // booked but not entered, both reach the list.
            if (!je(d.dan[s]) && !je(d.ucet[s]))
                continue;
            ZaznamDph z;
            int kod = kod_dph_novy_na_stary(QString::number(d.kod[s])).toInt();
            // Without a code the record gets 102; a code not permitted after conversion, such as a
            // sum of several, gets 101. typ_kodu then derives the kind from the replaced code.
            if (kod == 0)
                kod = 102;
            else if (!povolene_kody_dph().contains(kod))
                kod = 101;
            z.kod = kod;
            z.typ = typ_kodu(kod);
            z.mesic = mesicKlice.toInt();
            z.doklad_panel = panel;
            z.doklad_ucet = d.cislo;
            z.dic = d.dic;
            z.kh_sekce = d.sekce;
            // The fallback is the first day of the period. A period starting at month 0 is raised
            // to 1, since QDate has no month 0.
            z.duzp = z.datum_tr = duzp.isValid() ? duzp : QDate(rok, std::max(1, od), 1);
            z.dph = d.dan[s];
            // The booked tax loses its sign here, while the entered tax in dph keeps it.
            z.dph_ucet = std::abs(d.ucet[s]);
            if (je(d.zaklad[s])) {
                z.zaklad = d.zaklad[s];
                z.zaklad_uveden = true;
            } else {
                // With no base entered it is computed from the tax and the rate, and zaklad_uveden
                // stays false except for code 102.
                z.zaklad = zaklad_dane(u.sazby[size_t(s)], d.dan[s]);
                z.zaklad_uveden = kod == 102;
            }
            z.fa_po = d.faPo;
            v.push_back(z);
        }
    };

    db::Query q = ucet.query(kSloupce);
    q.bind(1, rok).bind(2, od).bind(3, do_);
    while (q.next()) {
        const Radek r(q);
        const QString k = r.klic();
        // A document is also split where a later row carries a non-blank panel number different
        // from the last one seen.
        const bool jinyPanel = !prvni && !r.panel.trimmed().isEmpty() && r.panel != panel;
        if ((maKlic && k != klic) || jinyPanel) {
            zapisDoklad();
            d = Doklad{};
        }
        // The loop does not stop at the first match: a row that fits two rules yields two records.
        // Rules with account 0 are passed over.
        for (const PravidloDph &p : pravidla) {
            if (p.su == 0 || p.su != r.su || !au_dle_starych_podkladu(p.au, r.au))
                continue;
            ZaznamDph z;
            z.kod = p.radek;
            z.typ = typ_kodu(p.radek);
            z.polozka = r.pocitadlo;
            z.doklad_ucet = r.doklad;
            z.datum_zuctovani = z.datum_tr = r.datum;
            // An amount in the posting text takes precedence over the booked ones. Otherwise it is
            // credit minus debit, so a debit of 100 gives -100, but 100 under row 48.
            if (const auto jcd = castka_jcd(r.text))
                z.kcs = double(*jcd);
            else
                z.kcs = p.radek == 48 ? r.md : r.dal - r.md;
            v.push_back(z);
        }
        for (int s = 0; s < 3; ++s) {
            d.kod[s] += r.kod[s];
            d.dan[s] += r.dan[s];
            d.zaklad[s] += r.zaklad[s];
        }
        // Text fields take the last non-empty value, so a later row without one does not erase
        // what an earlier row supplied.
        d.cislo = r.doklad;
        if (!r.dic.isEmpty())
            d.dic = r.dic;
        if (!r.sekce.isEmpty())
            d.sekce = r.sekce;
        if (!r.panel.isEmpty())
            panel = r.panel;
        if (platneDatum(r.duzp))
            duzp = r.duzp;
        if ((mezi(r.su, rid.ucty_odberatelu.data(), 10) && je(r.md))
            || (mezi(r.su, rid.ucty_dodavatelu.data(), 10) && je(r.dal)))
            d.faPo = QStringLiteral("FA");
        else if (pokladna != 0 && r.su == pokladna)
            d.faPo = QStringLiteral("PO");
        if (rid.ucet_dph != 0 && r.su == rid.ucet_dph)
            for (int s = 0; s < 3; ++s) {
                const int p = procento_sazby(u.sazby[size_t(s)]);
                // Accepts the rate itself and the same number raised by 100 to 400: for 21 percent
                // these are 21, 121, 221, 321 and 421.
                if (r.au >= p && (r.au - p) % 100 == 0 && r.au <= p + 400)
                    d.ucet[s] += r.md - r.dal;
            }
        klic = k;
        mesicKlice = k.left(2);
        maKlic = true;
        prvni = false;
    }
    // No key change follows the last document, so it is written here; a scan without rows skips
    // this.
    if (maKlic)
        zapisDoklad();
    return v;
}

db::TableDef tabulkaDphDef()
{
    // The column names must agree with the INSERT in zaloz_tabulku_dph. The three sort indexes end
    // in Pocitadlo, so records equal in the other columns keep the order of insertion.
    return {QStringLiteral("DPH"),
            {db::autoinc("Pocitadlo"), db::smallint("Typ"), db::smallint("Mesic_zuctovani"), db::smallint("Kod"),
             db::amount("Doklad_ucet"), db::alpha("Doklad_panel", 60), db::amount("DPH"), db::amount("Zaklad"),
             db::date("Datum_zdanitelneho_plneni"), db::amount("DPH_ucet"), db::logical("Zaklad_uveden"),
             db::alpha("Fa_po", 2), db::amount("Kcs"), db::integer("Polozka"), db::date("Datum_zuctovani"),
             db::date("Datum_tr"), db::alpha("Dic", 15), db::alpha("KH_Sekce", 4)},
            {db::index1(), db::index("By_Tr1", "Typ;Kod;Doklad_ucet;Doklad_panel;Pocitadlo"),
             db::index("By_Tr2", "Doklad_ucet;Doklad_panel;Pocitadlo"), db::index("By_Tr3", "Datum_tr;Pocitadlo")}};
}

std::unique_ptr<db::WorkTable> zaloz_tabulku_dph(db::Database &ucet, const std::vector<ZaznamDph> &zaznamy)
{
    const db::TableDef def = tabulkaDphDef();
    auto prac = std::make_unique<db::WorkTable>(ucet, def.name, def.fields, def.indexes);
    db::Transaction tx(ucet);
    // The statement is prepared once and bound anew for each record. It needs prac->name(), the
    // actual name of the work table, because def.name is just its stem.
    db::Query ins = ucet.query(QStringLiteral(
        "INSERT INTO \"%1\" (Typ, Mesic_zuctovani, Kod, Doklad_ucet, Doklad_panel, DPH, Zaklad, "
        "Datum_zdanitelneho_plneni, DPH_ucet, Zaklad_uveden, Fa_po, Kcs, Polozka, Datum_zuctovani, Datum_tr, Dic, "
        "KH_Sekce) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)").arg(prac->name()));
    for (const ZaznamDph &z : zaznamy) {
        ins.bind(1, z.typ).bind(2, z.mesic).bind(3, z.kod).bind(4, double(z.doklad_ucet)).bind(5, z.doklad_panel);
        ins.bind(6, z.dph).bind(7, z.zaklad).bindDate(8, z.duzp).bind(9, z.dph_ucet).bindLogical(10, z.zaklad_uveden);
        ins.bind(11, z.fa_po).bind(12, z.kcs).bind(13, z.polozka).bindDate(14, z.datum_zuctovani);
        ins.bindDate(15, z.datum_tr).bind(16, z.dic).bind(17, z.kh_sekce);
        ins.exec();
    }
    tx.commit();
    return prac;
}

ObratyUctuDph obraty_uctu_dph(db::Database &ucet, int rok, int od, int do_, const UctyDph &u)
{
    ObratyUctuDph o;
    // With no VAT account set there is nothing to total, and both sums stay 0.
    if (u.rid.ucet_dph == 0)
        return o;
    QSet<int> au;
    // Rates of 21 and 12 give the accounts 21, 121, 221, 321 and 12, 112, 212, 312. The set keeps
    // an account from being counted twice when both rates are equal.
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < 4; ++k)
            au.insert(procento_sazby(u.sazby[size_t(s)]) + 100 * k);
    db::Query q = ucet.query(QStringLiteral("SELECT Au, Kcs_MD, Kcs_Dal FROM Uctovano WHERE Rok_zuctovani = ? "
                                            "AND Mesic_zuctovani >= ? AND Mesic_zuctovani <= ? AND Su = ?"));
    q.bind(1, rok).bind(2, od).bind(3, do_).bind(4, int(u.rid.ucet_dph));
    while (q.next())
        if (au.contains(int(q.integer(0)))) {
            o.md += q.number(1);
            o.dal += q.number(2);
        }
    return o;
}

double zustatek_uctu_dph(db::Database &ucet, int rok, int do_, int ucetDph)
{
    // TOTAL yields 0.0 where no row matches, while SUM would yield NULL. Earlier years count in
    // full, the given year up to its month, hence the year is bound twice.
    db::Query q = ucet.query(QStringLiteral(
        "SELECT TOTAL(Kcs_MD) - TOTAL(Kcs_Dal) FROM Uctovano WHERE Su = ? AND (Rok_zuctovani < ? "
        "OR (Rok_zuctovani = ? AND Mesic_zuctovani <= ?))"));
    q.bind(1, ucetDph).bind(2, rok).bind(3, rok).bind(4, do_);
    return q.next() ? q.number(0) : 0.0;
}

// For each document compares the base booked on the accounts, the base computed from the booked
// tax and the base declared in the VAT fields. It is listed when any two of them differ by more
// than the threshold.
std::vector<Diference> soupis_diferenci(db::Database &ucet, int rok, int od, int do_, const UctyDph &u, double prah)
{
    std::vector<Diference> v;
    const RidUcet &rid = u.rid;
    const int pokladna = rid.vybrane_ucty[4];
    struct Stav {
        int na_pr = 0, mesic = 0;
        qint64 doklad = 0;
        double md = 0, dal = 0, panel = 0, ucet[3] = {0, 0, 0};
    } d;
    // A difference equal to the threshold is still tolerated, with 0.001 of play for rounding: at
    // 1.00 a difference of 1.0005 passes and 1.01 is listed.
    auto povoleno = [prah](double r) { return std::abs(r) < prah || std::abs(std::abs(r) - prah) < 0.001; };
    auto vyhodnot = [&] {
        // Documents without an amount on the VAT account are not compared at all.
        if (!je(d.ucet[0]) && !je(d.ucet[1]) && !je(d.ucet[2]))
            return;
        // Tax on a sale is booked on the credit side and so was collected as negative; turning it
        // round makes it positive for the subtraction below.
        if (d.na_pr == 2)
            for (double &x : d.ucet)
                x = -x;
        const double dph = d.ucet[0] + d.ucet[1] + d.ucet[2];
        Diference f;
        f.na_pr = d.na_pr;
        f.mesic = d.mesic;
        f.doklad_ucet = d.doklad;
        // A sale with 121 on debit and tax of 21 has a booked base of 100. A document that is
        // neither purchase nor sale has 0.
        f.zuctovany = d.na_pr == 1 ? d.dal - dph : d.na_pr == 2 ? d.md - dph : 0;
        for (int s = 0; s < 3; ++s)
            f.pocitany += zaklad_dane(u.sazby[size_t(s)], d.ucet[s]);
        f.panel = d.panel;
        if (!povoleno(f.zuctovany - f.pocitany) || !povoleno(f.zuctovany - f.panel) || !povoleno(f.pocitany - f.panel))
            v.push_back(f);
    };
    QString klic;
    bool maKlic = false;
    db::Query q = ucet.query(kSloupce);
    q.bind(1, rok).bind(2, od).bind(3, do_);
    while (q.next()) {
        const Radek r(q);
        const QString k = r.klic();
        if (maKlic && k != klic) {
            vyhodnot();
            d = Stav{};
        }
        d.mesic = r.mesic;
        d.doklad = r.doklad;
        // The declared base is the one entered, or else computed from the entered tax; a rate
        // without tax adds nothing.
        for (int s = 0; s < 3; ++s)
            if (je(r.dan[s]))
                d.panel += je(r.zaklad[s]) ? r.zaklad[s] : zaklad_dane(u.sazby[size_t(s)], r.dan[s]);
        // Money leaving pokladna on credit marks a purchase, money entering it on debit a sale.
        const bool nakup = mezi(r.su, rid.ucty_dodavatelu.data(), 5) || mezi(r.su, rid.dph_nakupy.data(), 5)
            || (pokladna != 0 && r.su == pokladna && je(r.dal));
        const bool prodej = mezi(r.su, rid.ucty_odberatelu.data(), 5) || mezi(r.su, rid.dph_prodeje.data(), 5)
            || (pokladna != 0 && r.su == pokladna && je(r.md));
        if (nakup || prodej) {
            // A row that fits both counts as a purchase, and the last classified row decides for
            // the document. The debit and credit sums run over all its classified rows.
            d.na_pr = nakup ? 1 : 2;
            d.md += r.md;
            d.dal += r.dal;
        } else if (rid.ucet_dph != 0 && r.su == rid.ucet_dph) {
            for (int s = 0; s < 3; ++s)
                if (u.sazby[size_t(s)] == double(r.au))
                    d.ucet[s] += r.md - r.dal;
        }
        klic = k;
        maKlic = true;
    }
    if (maKlic)
        vyhodnot();
    return v;
}

db::TableDef tabulkaChDef()
{
    // Doklad_ucet is an integer here and an amount in tabulkaDphDef, which is why zaloz_tabulku_ch
    // binds it without a conversion to double.
    return {QStringLiteral("CH"),
            {db::autoinc("Pocitadlo"), db::smallint("na_pr"), db::smallint("mesic"), db::integer("Doklad_ucet"),
             db::amount("zaklad_zuctovany"), db::amount("zaklad_pocitany"), db::amount("zaklad_panel")},
            {}};
}

// The rows are inserted in the order of the list, so Pocitadlo follows the order of the scan. The
// table goes away with the returned object, so the caller must hold it while reading.
std::unique_ptr<db::WorkTable> zaloz_tabulku_ch(db::Database &ucet, const std::vector<Diference> &diference)
{
    const db::TableDef def = tabulkaChDef();
    auto prac = std::make_unique<db::WorkTable>(ucet, def.name, def.fields, def.indexes);
    db::Transaction tx(ucet);
    db::Query ins = ucet.query(QStringLiteral("INSERT INTO \"%1\" (na_pr, mesic, Doklad_ucet, zaklad_zuctovany, "
                                              "zaklad_pocitany, zaklad_panel) VALUES (?, ?, ?, ?, ?, ?)")
                                   .arg(prac->name()));
    for (const Diference &f : diference) {
        ins.bind(1, f.na_pr).bind(2, f.mesic).bind(3, f.doklad_ucet).bind(4, f.zuctovany).bind(5, f.pocitany);
        ins.bind(6, f.panel);
        ins.exec();
    }
    tx.commit();
    return prac;
}

} // namespace ledger::vat
