#include "ledger/posting/invoices_to_pay.h"

#include "framework/base/numbers.h"
#include "ledger/journal/journal.h"
#include "ledger/posting/account_classes.h"
#include "ledger/posting/cell_predicates.h"

#include <cmath>

namespace ledger {

QString typPrijem() { return QStringLiteral("PŘÍJEM"); }
QString typVydej() { return QStringLiteral("VÝDEJ"); }

const db::Fields<FakturaKUhrade> &uha()
{
    using namespace db;
    // Built on the first call and shared afterwards. The same list defines the table's columns,
    // the insert and the reading of selected rows, so a column changed here changes in all three.
    static const Fields<FakturaKUhrade> f(QStringLiteral("UHA"), {
        field(autoinc("Pocitadlo"), &FakturaKUhrade::Pocitadlo),
        field(alpha("Typ", 6), &FakturaKUhrade::Typ),
        field(integer("Doklad"), &FakturaKUhrade::Doklad),
        field(smallint("Su"), &FakturaKUhrade::Su),
        field(smallint("Au"), &FakturaKUhrade::Au),
        field(smallint("St"), &FakturaKUhrade::St),
        field(amount("Cfa"), &FakturaKUhrade::Cfa),
        field(amount("Fakturovano"), &FakturaKUhrade::Fakturovano),
        field(amount("Zaplaceno"), &FakturaKUhrade::Zaplaceno),
        field(amount("Zbyva"), &FakturaKUhrade::Zbyva),
        field(date("Datum_vystaveni"), &FakturaKUhrade::Datum_vystaveni),
        field(date("Datum_splatnosti"), &FakturaKUhrade::Datum_splatnosti),
        field(integer("Dod_odb"), &FakturaKUhrade::Dod_odb),
        field(alpha("A1", 30), &FakturaKUhrade::A1),
        field(alpha("A2", 30), &FakturaKUhrade::A2),
        field(alpha("A3", 30), &FakturaKUhrade::A3),
        field(alpha("A4", 30), &FakturaKUhrade::A4),
    });
    return f;
}

std::vector<db::IndexDef> uhaIndexy()
{
    return {db::index1()};
}

namespace {

// Built once the rows are in: cheaper than keeping four indexes up to date row by row.
std::vector<db::IndexDef> uhaTridici()
{
    // These column lists repeat the four ORDER BY choices in vyber_uhrady; change both together.
    return {db::index("By_Tr1", "Dod_odb;Cfa;Pocitadlo"), db::index("By_Tr2", "Dod_odb;Zbyva;Pocitadlo"),
            db::index("By_Tr3", "Cfa;Pocitadlo"), db::index("By_Tr4", "Zbyva;Pocitadlo")};
}

} // namespace

// An overpaid invoice turns the direction round. On a supplier account 1000 invoiced and 400 paid
// gives "VÝDEJ", while 1200 paid gives "PŘÍJEM", because money is due back. Equal sums fall into
// the second branch, but the load skips such groups before asking.
QString typ_polozky(const RidUcet &rid, int su, double fakturovano, double zaplaceno)
{
    if (rid.fa_prijata(su))
        return zaplaceno < fakturovano ? typVydej() : typPrijem();
    return zaplaceno < fakturovano ? typPrijem() : typVydej();
}

namespace {

// The source rows' condition with the accounts bound; empty when the record names no account.
QString podminkaUctu(const RidUcet &rid, QVariantMap &p)
{
    QStringList jmena;
    auto pridej = [&](qint16 su) {
        // A zero marks an unused slot in the control record and must not become a condition on
        // account 0.
        if (su == 0)
            return;
        // The count before the append numbers the placeholders :u0, :u1 and so on without gaps,
        // even when slots are skipped.
        const QString n = QStringLiteral(":u%1").arg(jmena.size());
        jmena << n;
        p[n] = int(su);
    };
    for (qint16 su : rid.ucty_odberatelu)
        pridej(su);
    for (qint16 su : rid.ucty_dodavatelu)
        pridej(su);
    return jmena.isEmpty() ? QString() : QStringLiteral(" WHERE Su IN (") + jmena.join(u',') + u')';
}

// Running sums of the group being read; datumy tells whether an invoice row has supplied the
// dates.
struct Skupina {
    double fakturovano = 0, zaplaceno = 0;
    bool datumy = false;
    FakturaKUhrade radek;
};

} // namespace

NacteniUhrad nacti_soubor_UHA(db::Database &ucet, const QString &tabulka, const RidUcet &rid,
                              const std::function<bool(int, int)> &prubeh)
{
    NacteniUhrad n;
    QVariantMap p;
    const QString kde = podminkaUctu(rid, p);
    // With no account set the result is a finished load of zero rows: the table stays empty and
    // prubeh is not called.
    if (kde.isEmpty())
        return n;
    const int celkem = ucet.scalar(QStringLiteral("SELECT COUNT(*) FROM Uctovano") + kde, p).toInt();
    // The grouping below only compares neighbouring rows, so this order must cover the whole key;
    // otherwise one invoice would be split into several.
    db::Query q = ucet.query(QStringLiteral("SELECT Su, Au, St, Dod_odb, Cfa, Kcs_MD, Kcs_Dal, Doklad, Datum_vystaveni, "
                                            "Datum_splatnosti, A1, A2, A3, A4 FROM Uctovano")
                             + kde + QStringLiteral(" ORDER BY Su, Au, St, Dod_odb, Cfa"));
    q.bindAll(p);
    db::Transaction t(ucet);
    db::Query zapis = ucet.query(uha().insertSql(tabulka));
    Skupina s;
    bool prvni = true;
    auto zapisSkupinu = [&] {
        // Settled invoices are left out. The tolerance absorbs the rounding residue of summing
        // doubles.
        if (std::fabs(s.fakturovano - s.zaplaceno) < 0.001)
            return;
        FakturaKUhrade &r = s.radek;
        r.Typ = typ_polozky(rid, r.Su, s.fakturovano, s.zaplaceno);
        r.Fakturovano = s.fakturovano;
        r.Zaplaceno = s.zaplaceno;
        r.Zbyva = std::fabs(s.fakturovano - s.zaplaceno);
        if (!s.datumy)
            r.Datum_vystaveni = r.Datum_splatnosti = QDate();
        uha().bindInsert(zapis, r);
        zapis.exec();
        ++n.faktur;
    };
    qint64 klic[5] = {};
    while (q.next()) {
        const int su = int(q.integer(0));
        // The invoice number is stored as a double; rounding it to a whole number lets the key be
        // compared exactly.
        const qint64 k[5] = {su, q.integer(1), q.integer(2), q.integer(3), std::llround(q.number(4))};
        if (!prvni && !std::equal(k, k + 5, klic)) {
            zapisSkupinu();
            s = {};
        }
        prvni = false;
        std::copy(k, k + 5, klic);
        const double md = q.number(5), dal = q.number(6);
        const bool dodavatel = rid.fa_prijata(su);
        // A row with nothing on the invoicing side is a payment. Supplier rows of credit 1000 and
        // then debit 400 give 1000 invoiced, 400 paid and 600 remaining. A negative credit still
        // counts as invoiced and lowers that sum.
        const bool platba = dodavatel ? dal == 0 : md == 0;
        if (platba) {
            s.zaplaceno += dodavatel ? md - dal : dal - md;
        } else {
            s.fakturovano += dodavatel ? dal - md : md - dal;
            s.radek.Datum_vystaveni = q.value(8).toDate();
            s.radek.Datum_splatnosti = q.value(9).toDate();
            s.datumy = true;
        }
        // Overwritten by each row, so the document number and address come from the last row read
        // in the group.
        FakturaKUhrade &r = s.radek;
        r.Doklad = qint32(q.integer(7));
        r.Su = su;
        r.Au = int(k[1]);
        r.St = int(k[2]);
        r.Cfa = q.number(4);
        r.Dod_odb = qint32(k[3]);
        r.A1 = q.text(10);
        r.A2 = q.text(11);
        r.A3 = q.text(12);
        r.A4 = q.text(13);
        if (++n.zdrojovych % 25 == 0 && prubeh && !prubeh(n.zdrojovych, celkem)) {
            n.dokonceno = false;
            return n; // the transaction rolls back; the caller drops the table
        }
    }
    // No following key change closes the last group, so it is written here.
    if (!prvni)
        zapisSkupinu();
    for (const db::IndexDef &i : uhaTridici())
        ucet.addIndex(tabulka, i);
    t.commit();
    // The final report brings the progress to the full count when it is not a multiple of 25. Its
    // answer is ignored, as the commit is done.
    if (prubeh)
        prubeh(n.zdrojovych, celkem);
    return n;
}

std::vector<FakturaKUhrade> vyber_uhrady(db::Database &ucet, const QString &tabulka, const FiltrUhrad &f)
{
    QStringList kde{f.prijem ? QStringLiteral("Typ = :typ") : QStringLiteral("Typ <> :typ")};
    QVariantMap p{{QStringLiteral(":typ"), typPrijem()}};
    if (!f.castka.trimmed().isEmpty()) {
        // Amounts are doubles, so a match within 0.001 replaces equality.
        kde << QStringLiteral("abs(Zbyva - :castka) < 0.001");
        p[QStringLiteral(":castka")] = framework::castka_z_textu(f.castka);
    }
    if (!f.odbDod.trimmed().isEmpty()) {
        // The sign of the stored partner number is ignored: 12 finds both 12 and -12.
        kde << QStringLiteral("abs(Dod_odb) = :dod");
        p[QStringLiteral(":dod")] = f.odbDod.trimmed().toLongLong();
    }
    if (!f.cisloFa.trimmed().isEmpty()) {
        kde << QStringLiteral("abs(Cfa - :cfa) < 0.001");
        p[QStringLiteral(":cfa")] = double(f.cisloFa.trimmed().toLongLong());
    }
    // Indexed by TrideniUhrad, so the order must follow that enum. Pocitadlo last keeps equal rows
    // in a fixed order.
    static const char *const poradi[] = {"Dod_odb, Cfa, Pocitadlo", "Dod_odb, Zbyva, Pocitadlo", "Cfa, Pocitadlo",
                                         "Zbyva, Pocitadlo"};
    return uha().select(ucet,
                        QStringLiteral("SELECT * FROM ") + tabulka + QStringLiteral(" WHERE ")
                            + kde.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY ")
                            + QString::fromLatin1(poradi[int(f.tridit)]),
                        p);
}

void predej_data_do_ucetniho_predpisu(Doklad &d, const FakturaKUhrade &f, const TridyUctu &tridy, Protiucet &p)
{
    const bool odberatel = tridy.odberatel(f.Su);
    const bool prijem = f.Typ == typPrijem();
    const bool naDal = odberatel; // a customer account goes to the credit side
    // Negative when the direction is unusual for the account. A customer's remaining 600 goes to
    // credit as 600, but a customer's overpayment of 200 goes to the same side as -200.
    const double castka = prijem == odberatel ? f.Zbyva : -f.Zbyva;
    Mrizka &r = d.radky;
    // The contra account is filled in only when no cell of the whole grid holds an entry, so typed
    // lines are not overwritten by it.
    bool prazdny = true;
    for (int i = 1; prazdny && i <= kRadkuDokladu; ++i)
        for (int c = 1; prazdny && c <= sl::KalkJed; ++c)
            prazdny = !je_udaj(r(i, c));
    if (prazdny) {
        const int su = naDal ? sl::MdSu : sl::DalSu;
        const QString casti[3] = {p.proti_uhrada.mid(0, 3), p.proti_uhrada.mid(3, 3), p.proti_uhrada.mid(6, 2)};
        for (int i = 0; i < 3; ++i)
            if (!casti[i].trimmed().isEmpty())
                r(1, su + i) = casti[i].trimmed();
        // Notes the side opposite the invoice's account, for uloz_protiucet_pro_uctovani_uhrad to
        // read after the document is written.
        p.proti_typ = naDal ? 1 : 2;
    }
    const int su = naDal ? sl::DalSu : sl::MdSu;
    r(1, su) = QString::number(f.Su);
    r(1, su + 1) = QString::number(f.Au);
    r(1, su + 2) = QString::number(f.St);
    r(1, sl::Castka) = dve_desetiny(castka);
    r(1, sl::Text) = f.A1;
    r(1, sl::Cfa) = QString::number(std::llround(f.Cfa));
    HlavickaDokladu &h = d.hlavicka;
    h.partner = QString::number(f.Dod_odb);
    h.adresa = {f.A1, f.A2, f.A3, f.A4};
    // The payment takes the posting date for both, not the dates of the invoice.
    h.vystaveno = h.splatno = h.datumZuctovani;
}

void uloz_protiucet_pro_uctovani_uhrad(const Mrizka &radky, Protiucet &p)
{
    // No side noted means no contra account was offered, so the remembered one stays.
    if (p.proti_typ == 0)
        return;
    const int su = p.proti_typ == 1 ? sl::MdSu : sl::DalSu;
    // Padding and truncating to 3, 3 and 2 characters keeps the fixed positions that the split
    // above relies on: "221", "1" and an empty centre become "221  1  ".
    p.proti_uhrada = radky(1, su).rightJustified(3, u' ', true) + radky(1, su + 1).rightJustified(3, u' ', true)
                     + radky(1, su + 2).rightJustified(2, u' ', true);
    p.proti_typ = 0;
}

} // namespace ledger
