/*
 * Finds invoices with a small leftover balance and posts rows that offset it, plus one closing row
 * that carries the net difference to a cost or revenue account. The typed entries are checked
 * first, then the subledger rows are folded into candidates, and these are written to the journal
 * as one batch. Both the check and the posting test for a closed month, the posting against a
 * control file it reads afresh. The posting takes the balances from the candidates and does not
 * compute them again.
 */
#include "ledger/saldokonto/writeoff.h"

#include "framework/base/numbers.h"
#include "platform/io/clock.h"

#include <QtGlobal>

#include <cmath>

namespace ledger::saldokonto {

namespace {
// Serves as both the text and the origin of the rows in the batch.
const QString kPuvod = QStringLiteral("dorovnání saldokonta");

// An empty entry gives prazdne, while text that is no number gives 0, which is what toInt()
// returns on failure.
int cislo(const QString &text, int prazdne)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? prazdne : t.toInt();
}

// Both ends belong to the interval.
bool v_intervalu(int ucet, int od, int po)
{
    return ucet >= od && ucet <= po;
}

// There are two cost intervals, the second held in the first pair of intervaly2; the other pair
// belongs to revenue. The posting asks only this function and treats an account outside both
// intervals as revenue.
bool je_nakladovy(const RidUcet &rid, int ucet)
{
    return v_intervalu(ucet, rid.naklady_od, rid.naklady_do) || v_intervalu(ucet, rid.intervaly2[0], rid.intervaly2[1]);
}

bool je_vysledkovy(const RidUcet &rid, int ucet)
{
    return je_nakladovy(rid, ucet) || v_intervalu(ucet, rid.vynosy_od, rid.vynosy_do)
        || v_intervalu(ucet, rid.intervaly2[2], rid.intervaly2[3]);
}

QString mesicUzavren(int mesic)
{
    return QStringLiteral("POZOR: měsíc ") + QString::number(mesic) + QStringLiteral(" je již uzavřený !!!");
}

// Cfa is a double in the records and is compared as a whole number, so a fraction does not
// separate two rows.
bool stejnaFaktura(const UcetniZaznam &a, const UcetniZaznam &b)
{
    return a.Su == b.Su && a.Au == b.Au && a.St == b.St && a.Dod_odb == b.Dod_odb && qint64(a.Cfa) == qint64(b.Cfa);
}
} // namespace

// No check stops the ones after it, so all reasons are gathered in one pass. uctovatAu and
// stredisko are not checked; left empty, they are posted as 0.
QStringList kontrola_zadani(const ZadaniDorovnani &z, const RidUcet &rid)
{
    QStringList chyby;
    if (z.su.trimmed().isEmpty() && !z.au.trimmed().isEmpty())
        chyby << QStringLiteral("Je-li zadán u saldokonta AÚ, musí být též zadán SÚ.");
    if (z.maximum.trimmed().isEmpty())
        chyby << QStringLiteral("Nezadali jste diferenci.");
    if (!z.mesic.trimmed().isEmpty()) {
        const int m = cislo(z.mesic, 0);
        // The range test must come before the lookup, since m is the index into uzavreno. Text
        // that is no number has become 0 and ends here as well.
        if (m < 1 || m > 12)
            chyby << QStringLiteral("Takový měsíc neexistuje !!!");
        else if (rid.uzavreno[size_t(m)])
            chyby << mesicUzavren(m);
    } else {
        chyby << QStringLiteral("Nezadali jste měsíc zúčtování.");
    }
    if (!z.uctovatSu.trimmed().isEmpty()) {
        if (!je_vysledkovy(rid, cislo(z.uctovatSu, 0)))
            chyby << QStringLiteral("Účet pro dorovnání musí být účet nákladů nebo výnosů.");
    } else {
        chyby << QStringLiteral("Nezadali jste účet pro dorovnání.");
    }
    if (z.vykon.trimmed().isEmpty())
        chyby << QStringLiteral("Nezadali jste výkon.");
    if (z.doklad.trimmed().isEmpty())
        chyby << QStringLiteral("Nezadali jste číslo dokladu.");
    return chyby;
}

// With suFiltr at -1 the value of auFiltr is ignored. Filters 311 and -1 take any Au of 311; 311
// and 2 take only 311/2.
bool Chci_dorovnat_tento_ucet(int suFiltr, int auFiltr, int su, int au)
{
    return suFiltr == -1 || (su == suFiltr && (auFiltr == -1 || au == auFiltr));
}

// Rows of one invoice must stand next to each other in dotaz. A group ends at the first differing
// key, so an invoice found in two places would give two candidates with partial balances.
std::vector<KandidatDorovnani> Nacti_polozky(const std::vector<UcetniZaznam> &dotaz, int suFiltr, int auFiltr,
                                             double maximum)
{
    std::vector<KandidatDorovnani> kandidati;
    size_t i = 0;
    while (i < dotaz.size()) {
        const UcetniZaznam &prvni = dotaz[i];
        double saldo = 0;
        size_t j = i;
        // The first row matches itself, so j ends at least one past i; this keeps dotaz[j - 1]
        // valid and the outer loop moving.
        for (; j < dotaz.size() && stejnaFaktura(prvni, dotaz[j]); ++j)
            saldo += dotaz[j].Kcs_MD - dotaz[j].Kcs_Dal;
        const UcetniZaznam &posledni = dotaz[j - 1];
        const double abs = std::fabs(saldo);
        // The lower bound drops settled invoices whose sum is off by floating-point residue, and
        // the last test lets a balance equal to the limit through despite such residue. With a
        // maximum of 5, balances of 4.99, 5 and -5 qualify and 5.01 does not.
        if (Chci_dorovnat_tento_ucet(suFiltr, auFiltr, prvni.Su, prvni.Au) && abs > 0.001
            && (abs < maximum || std::fabs(abs - maximum) < 0.001)) {
            KandidatDorovnani k;
            k.Su = prvni.Su;
            k.Au = prvni.Au;
            k.St = prvni.St;
            k.Dod_odb = prvni.Dod_odb;
            k.Cfa = qint64(prvni.Cfa);
            // The sign is kept because the posting needs it: 100.40 debit against 100 credit gives
            // 0.40, the reverse gives -0.40.
            k.saldo = std::round(saldo * 100) / 100;
            k.A1 = posledni.A1.left(30);
            k.A2 = posledni.A2.left(30);
            k.A3 = posledni.A3.left(30);
            k.A4 = posledni.A4.left(30);
            kandidati.push_back(std::move(k));
        }
        i = j;
    }
    return kandidati;
}

// Expects at least one candidate; with none, the closing row would still be written, with a zero
// amount. The entries should have passed kontrola_zadani(), as an empty or unreadable number turns
// into 0 here.
io::Result<VysledekDorovnani> zauctuj_dorovnani(db::Database &ucet, const QString &ucetFolder,
                                                const std::vector<KandidatDorovnani> &kandidati,
                                                const ZadaniDorovnani &z, int rok,
                                                const std::function<void(int)> &poRadku)
{
    using R = io::Result<VysledekDorovnani>;
    const int mesic = cislo(z.mesic, 0);
    VysledekDorovnani v;
    try {
        zaloz_ucetni_pripady(ucet);
        db::Transaction t(ucet);
        // Another program may have closed the month or posted a batch since the entries were checked.
        const io::Result<RidUcet> rid = cti_ridici_soubor(ucetFolder);
        if (!rid)
            return R::failure(rid.error());
        if (rid->jeUzavreno(mesic))
            return R::failure(mesicUzavren(mesic));
        const std::vector<db::Record> max = ucet.select(
            QStringLiteral("SELECT max(Davka) FROM Uctovano WHERE Su <> 0 AND Rok_zuctovani = :rok AND Mesic_zuctovani = :mesic"),
            {{QStringLiteral("rok"), rok}, {QStringLiteral("mesic"), mesic}});
        // max() over no rows yields a single NULL, which toInt() turns into 0, so the first batch
        // of a month is 1; after batch 7 comes 8.
        v.davka = (max.empty() ? 0 : max.front().value(0).toInt()) + 1;

        UcetniZaznam vzor;
        vzor.Rok_zuctovani = rok;
        vzor.Mesic_zuctovani = mesic;
        vzor.Davka = v.davka;
        vzor.Datum_Zuctovani = z.zuctovano;
        vzor.Doklad = z.doklad.trimmed().toInt();
        vzor.Text = kPuvod;
        vzor.Puvod = kPuvod;
        vzor.Datum_Zapisu = io::Clock::now();
        PripojovaniDoDeniku denik(ucet);
        // poRadku is called before the commit, so a row it has heard of may still be undone by a
        // later failure.
        auto zapis = [&](const UcetniZaznam &r) {
            denik.pripoj(r);
            ++v.pocet;
            if (poRadku)
                poRadku(v.pocet);
        };
        for (const KandidatDorovnani &k : kandidati) {
            UcetniZaznam r = vzor;
            r.Su = k.Su;
            r.Au = k.Au;
            r.St = k.St;
            r.Cfa = double(k.Cfa);
            r.Dod_odb = k.Dod_odb;
            r.A1 = k.A1;
            r.A2 = k.A2;
            r.A3 = k.A3;
            r.A4 = k.A4;
            // The balance is debit minus credit, so a debit of -saldo and a credit of saldo both
            // bring it to zero; the account decides the side. A received invoice at -0.40 gets
            // 0.40 on debit, another kind at 0.40 gets 0.40 on credit. If the balance has the
            // opposite sign, the side stays and the amount is negative.
            if (rid->fa_prijata(k.Su)) {
                r.Kcs_MD = r.Kcs = -k.saldo;
                v.md += r.Kcs_MD;
            } else {
                r.Kcs_Dal = r.Kcs = k.saldo;
                v.dal += r.Kcs_Dal;
            }
            zapis(r);
        }
        UcetniZaznam r = vzor;
        r.Su = cislo(z.uctovatSu, 0);
        r.Au = cislo(z.uctovatAu, 0);
        r.St = cislo(z.stredisko, 0);
        r.Vykon = cislo(z.vykon, 0);
        // The closing row evens out the batch. With md 0.40 and dal 1.00 a cost account takes 0.60
        // on debit and both totals become 1.00; a revenue account takes -0.60 on credit and both
        // become 0.40. The total is assigned and not added up, so the two sides match exactly.
        if (je_nakladovy(*rid, r.Su)) {
            r.Kcs_MD = r.Kcs = v.dal - v.md;
            v.md = v.dal;
        } else {
            r.Kcs_Dal = r.Kcs = v.md - v.dal;
            v.dal = v.md;
        }
        zapis(r);
        // Comes after the closing row, so no batch is stored without the row that balances it.
        t.commit();
    } catch (const db::Error &e) {
        // The detail goes to the log and the caller gets the message. Exceptions of other types
        // pass through.
        qWarning("subledger write-off: %s", qPrintable(e.detail()));
        return R::failure(e.message());
    }
    return v;
}

// After a posting both control figures are equal, and the count includes the closing row: two
// cleared invoices are reported as 3.
QString zprava_dorovnani(const VysledekDorovnani &v)
{
    return QStringLiteral("Převedených položek ") + QString::number(v.pocet) + QStringLiteral("\nKontrolní čísla: \nMD: ")
        + framework::cislo_na_text(15, 2, v.md) + QStringLiteral("\nDAL: ") + framework::cislo_na_text(15, 2, v.dal)
        + QLatin1Char('\n');
}

QString zadnaPolozkaKDorovnani()
{
    return QStringLiteral("V saldokontu nebyla nalezena žádná položka\nodpovídající zadaným parametrům.");
}

} // namespace ledger::saldokonto
