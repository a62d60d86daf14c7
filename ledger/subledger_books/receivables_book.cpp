/*
 * Turns the journal into the book of receivables or payables. The typed limits pass through two
 * separate steps: kontrola_su refuses an account foreign to the chosen side, and nastav_meze
 * changes the texts into numbers without checking the account again, so the account check has to
 * come first. sestav_knihu then reads the year's postings sorted so that those of one invoice lie
 * together, adds them up in a single pass, writes the finished invoices into a work table and
 * reads them back in the order of the print. The side decides the account list, the amount column
 * that marks an invoice, and the final order.
 */
#include "ledger/subledger_books/receivables_book.h"

#include "framework/base/numbers.h"
#include "ledger/journal/journal.h"
#include "platform/db/definitions.h"

#include <cmath>

namespace ledger::subledger_books {

namespace {

// Returns a reference into rid, so rid must outlive its use.
const std::array<qint16, 10> &ucty(const RidUcet &rid, Kniha k)
{
    return k == Kniha::Pohledavky ? rid.ucty_odberatelu : rid.ucty_dodavatelu;
}

// The names are repeated in the INSERT and in the read-back of sestav_knihu; a field renamed here
// must be renamed there too. Pocitadlo is filled by the table itself and keeps the order of
// writing.
std::vector<db::FieldDef> poleKnihy()
{
    using namespace db;
    return {autoinc("Pocitadlo"), amount("Cfa"),       integer("Dod_odb"),         amount("fakturovano"),
            date("Datum_vystaveni"), date("Datum_splatnosti"), smallint("Mesic_zuctovani"), integer("Doklad_zuctovani"),
            amount("Zbyva"),     smallint("SU_zuct"), smallint("AU_zuct"),        alpha("Adresa", 61)};
}

QString cislo(double d)
{
    // Format 'f' keeps long invoice numbers whole: 999999999999 would come out as 1e+12 in Qt's
    // default format.
    return QString::number(d, 'f', 0);
}

} // namespace

io::Status kontrola_su(const RidUcet &rid, Kniha kniha, const QString &su)
{
    // A blank account means no restriction, so it passes and later becomes 0 in nastav_meze.
    if (su.trimmed().isEmpty())
        return {};
    bool ok = false;
    const int n = su.trimmed().toInt(&ok);
    const auto &u = ucty(rid, kniha);
    // A typed 0 is refused even when a slot of the list holds 0, because 0 stands for "all
    // accounts" in MezeKnihy.
    if (ok && n != 0 && std::find(u.begin(), u.end(), n) != u.end())
        return {};
    return io::Status::failure(QStringLiteral("Účet ") + su.trimmed()
                               + (kniha == Kniha::Pohledavky
                                      ? QStringLiteral(" není uveden v parametrech pro saldokonto odběratelů.")
                                      : QStringLiteral(" není uveden v parametrech pro saldokonto dodavatelů."))
                               + QStringLiteral("\n\nNelze pokračovat."));
}

MezeKnihy nastav_meze(const ZadaniKnihy &z, QStringList *varovani)
{
    MezeKnihy m;
    auto cele = [](const QString &t, int vychozi) { return t.trimmed().isEmpty() ? vychozi : framework::na_cele_cislo(t); };
    // Blank invoice limits leave the defaults of MezeKnihy, 1 to 999999999999, so postings with
    // invoice number 0 stay out of the book.
    if (!z.cfaOd.trimmed().isEmpty())
        m.cfaOd = framework::na_realne_cislo(z.cfaOd);
    if (!z.cfaDo.trimmed().isEmpty())
        m.cfaDo = framework::na_realne_cislo(z.cfaDo);
    m.dodOd = cele(z.dodOd, 0);
    m.dodDo = cele(z.dodDo, 99999);
    m.mesicOd = cele(z.mesicOd, 1);
    m.mesicDo = cele(z.mesicDo, 12);
    m.su = cele(z.su, 0);
    if (varovani) {
        // The warnings do not correct anything; the limits go back as typed. Months 5 to 3 give
        // the second warning and then an empty book, as no month is both at least 5 and at most 3.
        if (m.mesicOd < 1 || m.mesicOd > 12 || m.mesicDo < 1 || m.mesicDo > 12)
            *varovani << QStringLiteral("Měsíc musí být v intervalu \"1 až 12\".");
        else if (m.mesicDo < m.mesicOd)
            *varovani << QStringLiteral("Chybně zadaný interval měsíců.");
    }
    return m;
}

QString omezeni(const MezeKnihy &m, Kniha kniha)
{
    QString t;
    // A limit is printed when it differs from its default, so typing 1 and 12 for the months reads
    // the same as leaving them blank. The literals here must follow the defaults in MezeKnihy.
    if (m.cfaOd != 1 || m.cfaDo != 999999999999.0)
        t += QStringLiteral("faktury: ") + cislo(m.cfaOd) + QLatin1Char('-') + cislo(m.cfaDo) + QStringLiteral("   ");
    if (m.dodOd != 0 || m.dodDo != 99999)
        t += (kniha == Kniha::Pohledavky ? QStringLiteral("Odběratel: ") : QStringLiteral("Dodavatel: "))
             + QString::number(m.dodOd) + QLatin1Char('-') + QString::number(m.dodDo) + QStringLiteral("   ");
    if (m.mesicOd != 1 || m.mesicDo != 12)
        t += QStringLiteral("měsic zúčtování: ") + QString::number(m.mesicOd) + QLatin1Char('-')
             + QString::number(m.mesicDo) + QStringLiteral("   ");
    if (m.su != 0)
        t += QStringLiteral("jen účet ") + QString::number(m.su) + QStringLiteral("   ");
    return t.isEmpty() ? QStringLiteral("BEZ  OMEZENÍ") : QStringLiteral("OMEZENÍ:  ") + t;
}

KnihaFaktur sestav_knihu(db::Database &ucet, int rok, const RidUcet &rid, Kniha kniha, const MezeKnihy &m)
{
    QVariantMap p{{QStringLiteral("rok"), rok},       {QStringLiteral("cod"), m.cfaOd},
                  {QStringLiteral("cdo"), m.cfaDo},   {QStringLiteral("dod"), m.dodOd},
                  {QStringLiteral("ddo"), m.dodDo}};
    QStringList su;
    // The IN list is built from placeholders, with the account numbers bound as values. One chosen
    // account gives :su0, otherwise the ten slots give :su0 to :su9; slots holding 0 match nothing
    // because the query asks for Su <> 0.
    if (m.su != 0) {
        su << QStringLiteral(":su0");
        p.insert(QStringLiteral("su0"), m.su);
    } else {
        const auto &u = ucty(rid, kniha);
        for (size_t i = 0; i < u.size(); ++i) {
            su << QStringLiteral(":su%1").arg(i);
            p.insert(QStringLiteral("su%1").arg(i), int(u[i]));
        }
    }
    // The month limits are left out of the query on purpose of the sum: a payment counts whatever
    // its month. An invoice of 1000 from March paid in April shows 0 remaining even when the book
    // is limited to March. The sort must keep the postings of one invoice together, since the loop
    // below compares neighbours.
    const auto radky = ucet.select(
        QStringLiteral("SELECT * FROM %1 WHERE Su <> 0 AND Rok_zuctovani = :rok AND Cfa BETWEEN :cod AND :cdo "
                       "AND Dod_odb BETWEEN :dod AND :ddo AND Su IN (%2) ORDER BY Su, Au, St, Dod_odb, Cfa, Pocitadlo")
            .arg(tabulkaUctovano(), su.join(QLatin1Char(','))),
        p);

    KnihaFaktur k;
    k.tabulka = std::make_unique<db::WorkTable>(
        ucet, QStringLiteral("K"), poleKnihy(),
        std::vector<db::IndexDef>{db::index1(), db::index("By_Tr", kniha == Kniha::Pohledavky ? "Cfa;Pocitadlo"
                                                                                             : "Datum_vystaveni;Pocitadlo")});
    const QString vloz = QStringLiteral(
        "INSERT INTO %1 (Cfa, Dod_odb, fakturovano, Datum_vystaveni, Datum_splatnosti, Mesic_zuctovani, "
        "Doklad_zuctovani, Zbyva, SU_zuct, AU_zuct, Adresa) VALUES (:cfa, :dod, :fa, :dv, :ds, :m, :dok, :zb, :su, :au, :adr)")
                             .arg(k.tabulka->name());

    RadekKnihy f;
    double placeno = 0;
    bool ma = false;
    QString klic;
    // Closes the invoice collected so far and clears the state for the next. Nothing is written
    // for a group without an invoice posting, for an invoice month outside the limits, or when the
    // invoiced sum is below 0.001, as after a full cancellation. The first call finds ma false and
    // so writes nothing.
    auto zapis = [&] {
        if (ma && f.mesic >= m.mesicOd && f.mesic <= m.mesicDo && std::fabs(f.fakturovano) >= 0.001) {
            f.zbyva = f.fakturovano - placeno;
            ucet.exec(vloz, {{QStringLiteral("cfa"), f.cfa}, {QStringLiteral("dod"), f.dodOdb},
                             {QStringLiteral("fa"), f.fakturovano}, {QStringLiteral("dv"), f.vystaveni},
                             {QStringLiteral("ds"), f.splatnost}, {QStringLiteral("m"), f.mesic},
                             {QStringLiteral("dok"), f.doklad}, {QStringLiteral("zb"), f.zbyva},
                             {QStringLiteral("su"), f.su}, {QStringLiteral("au"), f.au},
                             {QStringLiteral("adr"), f.adresa}});
        }
        f = {};
        placeno = 0;
        ma = false;
    };
    for (const db::Record &r : radky) {
        const UcetniZaznam z = UcetniZaznam::zeZaznamu(r);
        // Padding the partner to five digits keeps the keys apart: partner 1 with invoice 23 gives
        // 0000123 and partner 12 with invoice 3 gives 000123, where both would be 123 without it.
        const QString k2 = QStringLiteral("%1%2").arg(z.Dod_odb, 5, 10, QLatin1Char('0')).arg(cislo(z.Cfa));
        if (k2 != klic) {
            zapis();
            klic = k2;
        }
        // An invoice stands on the debit side for receivables and on the credit side for payables.
        // A posting with nothing on that side is taken as a payment.
        const double strana = kniha == Kniha::Pohledavky ? z.Kcs_MD : z.Kcs_Dal;
        if (std::fabs(strana) > 0.001) {
            ma = true;
            f.mesic = z.Mesic_zuctovani;
            f.su = z.Su;
            f.au = z.Au;
            f.dodOdb = z.Dod_odb;
            f.doklad = z.Doklad;
            f.cfa = z.Cfa;
            f.vystaveni = z.Datum_vystaveni;
            f.splatnost = z.Datum_splatnosti;
            f.adresa = z.A1 + QLatin1Char(' ') + z.A4;
            // Several invoice postings of one group add up, while the month, account, dates and
            // address above are those of the last one read.
            f.fakturovano += z.Kcs;
        } else {
            placeno += z.Kcs;
        }
    }
    // No change of key follows the last invoice, so it has to be written here or it would be lost.
    zapis();

    // The order matches the By_Tr index of the side: invoice number for receivables, issue date
    // for payables, with Pocitadlo settling ties.
    for (const db::Record &r : ucet.select(QStringLiteral("SELECT * FROM %1 ORDER BY %2, Pocitadlo")
                                               .arg(k.tabulka->name(), kniha == Kniha::Pohledavky
                                                                           ? QStringLiteral("Cfa")
                                                                           : QStringLiteral("Datum_vystaveni")))) {
        RadekKnihy x;
        x.cfa = r.value(QStringLiteral("Cfa")).toDouble();
        x.dodOdb = r.value(QStringLiteral("Dod_odb")).toInt();
        x.fakturovano = r.value(QStringLiteral("fakturovano")).toDouble();
        x.vystaveni = r.value(QStringLiteral("Datum_vystaveni")).toDate();
        x.splatnost = r.value(QStringLiteral("Datum_splatnosti")).toDate();
        x.mesic = r.value(QStringLiteral("Mesic_zuctovani")).toInt();
        x.doklad = r.value(QStringLiteral("Doklad_zuctovani")).toInt();
        x.zbyva = r.value(QStringLiteral("Zbyva")).toDouble();
        x.su = r.value(QStringLiteral("SU_zuct")).toInt();
        x.au = r.value(QStringLiteral("AU_zuct")).toInt();
        x.adresa = r.value(QStringLiteral("Adresa")).toString();
        k.radky.push_back(std::move(x));
    }
    return k;
}

} // namespace ledger::subledger_books
