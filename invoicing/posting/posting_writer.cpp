/*
 * Turns the filled posting grid into journal rows and can take those rows back. A save works on a
 * copy of the dialog's data and does its deletions, row count and inserts in one transaction, so a
 * failure leaves both the table and the caller's data unchanged. The counters collected during the
 * inserts are the link between the two operations: the caller keeps them and hands them back
 * either to cancel the posting or to have it replaced by a later save.
 */
#include "invoicing/posting/posting_writer.h"

#include "framework/base/numbers.h"
#include "invoicing/data/provisional_journal.h"
#include "invoicing/invoice/invoice_totals.h"
#include "ledger/posting/cell_predicates.h"
#include "ledger/posting/document_writer.h"
#include "platform/io/clock.h"

#include <QtDebug>

namespace invoicing {

using ledger::je_udaj;

namespace {

int cislo(const QString &t)
{
    return framework::na_cele_cislo(t);
}

double castka(const QString &t)
{
    return framework::castka_z_textu(t);
}

} // namespace

namespace {
// Only this program's rows: a counter is never reused, the origin guards the rest.
int smaz_radky(db::Database &faktury, const std::vector<qint64> &pocitadla)
{
    // With nothing to remove the table is not touched at all.
    if (pocitadla.empty())
        return 0;
    db::Query smaz = faktury.query(QStringLiteral("DELETE FROM ") + ledger::tabulkaUctovano()
                                   + QStringLiteral(" WHERE Pocitadlo = ?1 AND Puvod = ?2"));
    int n = 0;
    for (const qint64 p : pocitadla) {
        smaz.bindInteger(1, p);
        smaz.bindText(2, puvodFakturyZbozi());
        smaz.exec();
        // Adds the rows really deleted, so a counter whose row has already gone counts as 0 and is
        // no error.
        n += smaz.changes();
    }
    return n;
}
} // namespace

// Deletes the rows with the given counters in one transaction. A counter no longer present is
// passed over, so success does not prove that a row was found. A database error is logged and
// returned as a failure.
io::Status odvolej_zapis(const QString &dirFaktury, const std::vector<qint64> &pocitadla)
{
    try {
        db::Database faktury(dirFaktury);
        db::Transaction t(faktury);
        smaz_radky(faktury, pocitadla);
        t.commit();
    } catch (const db::Error &e) {
        qWarning() << "vrácení zaúčtování faktury:" << e.message() << e.detail();
        return io::Status::failure(e.message());
    }
    return {};
}

io::Result<VysledekZapisu> zapis_do_provizorniho_souboru(const QString &dirFaktury, UctovaniFaktury &u,
                                                         const FakturaProZapis &f, const ledger::TridyUctu &tridy,
                                                         const std::function<void(int)> &poRadku)
{
    using R = io::Result<VysledekZapisu>;
    // The grid is altered below while rows are being written, so the work is done on a copy and u
    // is assigned after the commit.
    UctovaniFaktury novy = u;
    MrizkaUctovani &m = novy.mrizka;
    VysledekZapisu v;
    try {
        db::Database faktury(dirFaktury);
        db::Transaction t(faktury);
        zaloz_provizorni_ucetni_soubor_ve_fakturach(faktury);
        // The replaced rows must go before the count. With 10 rows in the table and 3 of them
        // replaced, puvodni_delka is 7, and the print then starts at the eighth row, the first new
        // one.
        v.nahrazeno = smaz_radky(faktury, f.nahradit);
        v.puvodni_delka = faktury.rowCount(ledger::tabulkaUctovano());
        db::Inserter<ledger::UcetniZaznam> pripoj(provizorniUctovano(), faktury);

        // Values common to the whole document; each grid line starts from a copy of this record.
        ledger::UcetniZaznam zaklad;
        if (je_udaj(f.dic))
            zaklad.Dic = f.dic;
        zaklad.Datum_Zuctovani = f.datum_plneni;
        zaklad.Doklad = qint32(cislo(novy.doklad));
        zaklad.Mesic_zuctovani = novy.mesic;
        zaklad.Rok_zuctovani = f.rok;
        zaklad.Puvod = puvodFakturyZbozi();
        zaklad.Datum_Zapisu = io::Clock::now();
        const bool dph = ma_dph(m, tridy);

        for (int r = 1; r <= kRadkuUctovani; ++r) {
            // A line counts as filled by column 1, 13 or 14. Accounts typed without any of these
            // produce no row.
            if (!je_udaj(m.at(r, 1)) && !je_udaj(m.at(r, 13)) && !je_udaj(m.at(r, 14)))
                continue;
            for (int s = 1; s <= 9; ++s)
                if (!je_udaj(m.at(r, s)))
                    m.at(r, s) = QStringLiteral("0");
            ledger::UcetniZaznam radek = zaklad;
            radek.Text = m.at(r, 10);
            if (je_udaj(m.at(r, 12)))
                radek.Kalk_jed = qint32(cislo(m.at(r, 12)));
            if (je_udaj(m.at(r, 13)))
                radek.Nj1 = castka(m.at(r, 13));
            if (je_udaj(m.at(r, 14)))
                radek.Nj2 = castka(m.at(r, 14));
            const double kc = castka(m.at(r, 1));
            // Column 2 starts the debit account and column 6 the credit one, each followed by its
            // Au, St and Vykon. A line with both accounts gives two rows with the same amount, one
            // in Kcs_MD and the other in Kcs_Dal.
            for (int strana : {2, 6}) {
                if (!je_udaj(m.at(r, strana)))
                    continue;
                ledger::UcetniZaznam z = radek;
                z.Su = cislo(m.at(r, strana));
                z.Au = cislo(m.at(r, strana + 1));
                z.St = cislo(m.at(r, strana + 2));
                if (tridy.vykonNutny(z.Su))
                    z.Vykon = cislo(m.at(r, strana + 3));
                (strana == 2 ? z.Kcs_MD : z.Kcs_Dal) = kc;
                z.Kcs = kc;
                // A cash account gets the invoice number only when ma_dph held for the grid; the
                // other two kinds get it regardless.
                if (tridy.saldokontni(z.Su) || tridy.dphVazany(z.Su) || (tridy.pokladna(z.Su) && dph))
                    z.Cfa = double(text_na_real(m.at(r, 11)));
                if (tridy.saldokontni(z.Su)) {
                    z.Dod_odb = qint32(cislo(f.odberatel));
                    z.A1 = f.adresa[0];
                    z.A2 = f.adresa[1];
                    z.A3 = f.adresa[2];
                    z.A4 = f.adresa[3];
                }
                // The side is passed as 1 for debit and 2 for credit.
                if (tridy.fakturacni(z.Su, strana == 2 ? 1 : 2)) {
                    z.Datum_vystaveni = f.vystaveno;
                    z.Datum_splatnosti = f.splatno;
                }
                // Has to come before the insert, which writes z as it stands. It gets the copy's
                // panel, so the dialog's own panel is not involved if the save fails.
                ledger::zapis_udaje_pro_DPH(z, novy.panel);
                v.pocitadla.push_back(pripoj.insert(z));
                ++v.radku;
                // Called before the commit, so an exception thrown here ends in the handlers below
                // and the transaction is not committed.
                if (poRadku)
                    poRadku(v.radku);
            }
        }
        t.commit();
    } catch (const db::Error &e) {
        qWarning() << "zaúčtování faktury:" << e.message() << e.detail();
        return R::failure(e.message());
    } catch (const std::exception &e) {
        qWarning() << "zaúčtování faktury:" << e.what();
        return R::failure(QStringLiteral("Zaúčtování faktury se nepodařilo zapsat, nic nebylo zapsáno."));
    }
    // The panel keeps what the next invoice fills anew; the taxes go back to empty, not "0,00".
    for (size_t s = 0; s < 3; ++s) {
        novy.panel.kod[s].clear();
        novy.panel.dan[s].clear();
        novy.panel.zaklad[s].clear();
    }
    novy.panel.doklad.clear();
    // Reached after a successful commit; the caller now sees the zeros filled into the grid and
    // the emptied panel.
    u = novy;
    return v;
}

} // namespace invoicing
