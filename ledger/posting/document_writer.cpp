/*
 * Turns a document into journal rows and appends them in one transaction. vTransakci rereads the
 * control data, refuses a closed month and hands a working copy of the VAT panel to the code for
 * the general grid or the invoice. That code builds rows from zaklad and passes them to
 * pripojRadek, which adds the VAT data and appends them. The panel copy is shared state: a row
 * that takes its data empties it, so the order of rows decides which one carries the tax. The
 * checks of the document's contents are not repeated here.
 */
#include "ledger/posting/document_writer.h"

#include "framework/base/numbers.h"
#include "ledger/posting/account_classes.h"
#include "ledger/posting/cell_predicates.h"
#include "ledger/posting/journal_lookups.h"
#include "platform/io/clock.h"

#include <QtDebug>

namespace ledger {

ZapisDokladu::ZapisDokladu(db::Database &ucet, QString ucetFolder, std::array<double, 3> sazby)
    : m_ucet(ucet), m_ridici(std::move(ucetFolder)), m_sazby(sazby)
{
}

namespace {
using Sazby = std::array<QString, 3>;

// Code, tax and base of the three rates, as the panel or the deduction holds them.
void zapis_sazby(UcetniZaznam &z, const Sazby &kod, const Sazby &dan, const Sazby &zaklad)
{
    // A code is set only when given, otherwise the record keeps its initial value; taxes and bases
    // are always set. Indexes 0, 1 and 2 go to the DPH22, DPH5 and DPH10 fields, so the arrays
    // must keep that order.
    if (je_udaj(kod[0]))
        z.DPH22_kod = int(framework::na_cele_cislo(kod[0]));
    z.DPH22_Kcs = framework::castka_z_textu(dan[0]);
    z.DPH22_zaklad = framework::castka_z_textu(zaklad[0]);
    if (je_udaj(kod[1]))
        z.DPH5_kod = int(framework::na_cele_cislo(kod[1]));
    z.DPH5_Kcs = framework::castka_z_textu(dan[1]);
    z.DPH5_zaklad = framework::castka_z_textu(zaklad[1]);
    if (je_udaj(kod[2]))
        z.DPH10_kod = int(framework::na_cele_cislo(kod[2]));
    z.DPH10_kcs = framework::castka_z_textu(dan[2]);
    z.DPH10_zaklad = framework::castka_z_textu(zaklad[2]);
}

void zapis_udaje_pro_DPH_kod(UcetniZaznam &z, PanelDph &panel)
{
    z.Datum_Zdanitelneho_plneni = panel.duzp;
    z.DATUM_PD = panel.datumPD;
    z.KH_SEKCE = panel.sekceKh();
    z.KH_PREDMET = panel.predmetKh();
    z.KH_REZIM = panel.rezimKh();
    z.KH_POMER = panel.pomer;
    z.KH_44ZDPH = panel.p44;
    zapis_sazby(z, panel.kod, panel.dan, panel.zaklad);
    z.DPH_Doklad = panel.doklad;
    z.Banka = panel.banka;
    // Without this the next row would carry the same tax again and the document would count it
    // twice. It also wipes the waiting deduction, which is why zapis_udaje_pro_DPH keeps a copy.
    panel.vymazPoZapisu();
}

void zapis_odpocet_DPH(UcetniZaznam &z, PanelDph &panel)
{
    // Copied before the reset, because the values are still needed for zapis_sazby below. The
    // reset makes sure the deduction is written to one row only.
    const OdpocetDph o = panel.odpocet;
    panel.odpocet = OdpocetDph{};
    // Out of the control statement's sections: the supply is there once, with the declared tax.
    z.Datum_Zdanitelneho_plneni = panel.duzp;
    z.DATUM_PD = panel.datumPD;
    z.DPH_Doklad = panel.doklad;
    panel.doklad.clear();
    zapis_sazby(z, o.kod, o.dan, o.zaklad);
}
} // namespace

void zapis_udaje_pro_DPH(UcetniZaznam &z, PanelDph &panel)
{
    // Without a code no tax or base is taken over, even if the panel shows some; the record keeps
    // its own initial amounts.
    if (!panel.maKod()) {
        z.KH_SEKCE.clear();
        z.KH_PREDMET = 0;
        z.KH_REZIM = 0;
        z.KH_POMER = false;
        z.KH_44ZDPH = false;
        return;
    }
    // Both must be saved first, since zapis_udaje_pro_DPH_kod clears them in the panel. The VAT
    // document number comes back only if a deduction still waits to be written with it.
    const OdpocetDph odpocet = panel.odpocet;
    const QString doklad = panel.doklad;
    zapis_udaje_pro_DPH_kod(z, panel);
    // The deduction waits for the next row of the VAT account (zapis_odpocet_DPH).
    panel.odpocet = odpocet;
    if (odpocet.maKod())
        panel.doklad = doklad;
}

// Must run inside vTransakci, which sets m_zapsano; that gives the rows of one document the same
// time. The tax number is not cleared with the panel, so it goes into later rows as well.
UcetniZaznam ZapisDokladu::zaklad(const HlavickaDokladu &h, const PanelDph &panel) const
{
    UcetniZaznam z;
    if (je_udaj(panel.dic))
        z.Dic = panel.dic;
    z.Davka = h.davka;
    z.Datum_Zuctovani = h.datumZuctovani;
    z.Doklad = qint32(framework::na_cele_cislo(h.doklad));
    z.Mesic_zuctovani = h.mesic;
    z.Rok_zuctovani = h.rok;
    z.Puvod = puvodRucniVstup();
    z.Datum_Zapisu = m_zapsano;
    return z;
}

// z.Su must be set before the call. If the panel holds both a code and a deduction, the first row
// appended takes the code, the next row on a VAT account takes the deduction, and the remaining
// rows get neither.
void ZapisDokladu::pripojRadek(UcetniZaznam &z, PanelDph &panel)
{
    if (!panel.maKod() && panel.odpocet.maKod() && m_tridy.dph(z.Su))
        zapis_odpocet_DPH(z, panel);
    else
        zapis_udaje_pro_DPH(z, panel);
    m_pocitadla << m_pripoj->pripoj(z);
    ++m_radku;
    // Runs before the commit, so a row reported here can still fail to be saved if a later one
    // throws.
    if (m_poRadku)
        m_poRadku(m_radku);
}

// Returns the highest journal counter from before the document. An unreadable control record, a
// closed month or a database error gives a failure instead, with the row count at 0 and no
// counters. Exceptions other than db::Error pass through to the caller.
template <typename F>
io::Result<qint64> ZapisDokladu::vTransakci(const Doklad &d, F &&zapis)
{
    m_radku = 0;
    m_pocitadla.clear();
    try {
        db::Transaction t(m_ucet);
        // The flag is read again here: another program may have closed the month meanwhile.
        const io::Result<bool> zmena = m_ridici.nacti();
        if (!zmena)
            return io::Result<qint64>::failure(zmena.error());
        // The account classes are derived from the control data, so they are rebuilt when it has
        // changed; otherwise the earlier ones are kept.
        if (*zmena)
            m_tridy = TridyUctu(m_ridici.rid());
        if (m_ridici.rid().jeUzavreno(d.hlavicka.mesic))
            return io::Result<qint64>::failure(hlaskaUzavrenoZapis());
        // Created with the first document and reused for later ones.
        if (!m_pripoj) {
            m_pripoj.emplace(m_ucet);
            m_nejvyssi.emplace(dotazNejvyssiPocitadlo(m_ucet));
        }
        // Has to be read before the first row is appended, or it would already include this
        // document.
        const qint64 puvodni = nejvyssi_pocitadlo(*m_nejvyssi);
        // The rows of one document are written at one moment, kept to the second.
        m_zapsano = io::Clock::nowToSecond();
        // Writing empties the panel row by row. Working on a copy leaves the caller's document
        // intact, so it can be written again after a failure.
        PanelDph panel = d.panel;
        zapis(m_tridy, panel);
        t.commit();
        return puvodni;
    } catch (const db::Error &e) {
        qWarning() << "zápis dokladu:" << e.message() << e.detail();
        m_radku = 0;
        m_pocitadla.clear();
        return io::Result<qint64>::failure(e.message());
    }
}

// strana is 1 for the debit and 2 for the credit side, and a line with both accounts needs two
// calls. For 500 the first gives Kcs_MD 500 and Kcs_Dal 0, the second the reverse, and Kcs is 500
// in both.
void ZapisDokladu::zapis_vetu_vseobecnou(const Doklad &d, const Mrizka &r, int radek, int strana, bool dokladSDph,
                                         const TridyUctu &tridy, PanelDph &panel)
{
    UcetniZaznam z = zaklad(d.hlavicka, panel);
    z.Text = r(radek, sl::Text);
    if (je_udaj(r(radek, sl::KalkJed)))
        z.Kalk_jed = qint32(framework::na_cele_cislo(r(radek, sl::KalkJed)));
    if (je_udaj(r(radek, sl::Nj1)))
        z.Nj1 = framework::castka_z_textu(r(radek, sl::Nj1));
    if (je_udaj(r(radek, sl::Nj2)))
        z.Nj2 = framework::castka_z_textu(r(radek, sl::Nj2));
    const int o = strana == 1 ? sl::MdSu : sl::DalSu;
    const int su = int(framework::na_cele_cislo(r(radek, o)));
    z.Su = su;
    z.Au = int(framework::na_cele_cislo(r(radek, o + 1)));
    z.St = int(framework::na_cele_cislo(r(radek, o + 2)));
    if (tridy.vykonNutny(su))
        z.Vykon = int(framework::na_cele_cislo(r(radek, o + 3)));
    const double castka = framework::castka_z_textu(r(radek, sl::Castka));
    z.Kcs_MD = strana == 1 ? castka : 0;
    z.Kcs_Dal = strana == 1 ? 0 : castka;
    z.Kcs = castka;
    // A cash account carries the invoice number only in a document with VAT, which is why the
    // caller works out dokladSDph from the whole grid.
    if (tridy.saldokontni(su) || tridy.dphVazany(su) || (tridy.pokladna(su) && dokladSDph))
        z.Cfa = framework::castka_z_textu(r(radek, sl::Cfa));
    if (tridy.saldokontni(su)) {
        // A null result means that no line names a partner, and then both the number and the
        // address come from the header.
        const PartnerRadku *p = d.partnerRadku(radek);
        z.Dod_odb = qint32(framework::na_cele_cislo(p ? p->cislo : d.hlavicka.partner));
        const std::array<QString, 4> &a = p ? p->adresa : d.hlavicka.adresa;
        z.A1 = a[0];
        z.A2 = a[1];
        z.A3 = a[2];
        z.A4 = a[3];
    }
    if (tridy.fakturacni(su, strana)) {
        z.Datum_vystaveni = d.hlavicka.vystaveno;
        z.Datum_splatnosti = d.hlavicka.splatno;
    }
    pripojRadek(z, panel);
}

io::Result<qint64> ZapisDokladu::zapis_vseobecna_data_do_souboru(const Doklad &d)
{
    return vTransakci(d, [&](const TridyUctu &tridy, PanelDph &panel) {
        // Empty cells read as 0, so the grid is read as it stands.
        const Mrizka &r = d.radky;
        bool sDph = false;
        for (int i = 1; i <= kRadkuDokladu; ++i)
            sDph = sDph || tridy.dph(int(framework::na_cele_cislo(r(i, sl::MdSu)))) || tridy.dph(int(framework::na_cele_cislo(r(i, sl::DalSu))));
        for (int i = 1; i <= kRadkuDokladu; ++i) {
            // Accounts alone do not make a row. A line without an amount is still written if it
            // has a calculation unit or one of the two quantities Nj1 and Nj2.
            if (!je_udaj(r(i, sl::Castka)) && !je_udaj(r(i, sl::KalkJed)) && !je_udaj(r(i, sl::Nj1))
                && !je_udaj(r(i, sl::Nj2)))
                continue;
            // Debit goes before credit, so with both accounts on the first written line the debit
            // row takes the panel's VAT data.
            if (je_udaj(r(i, sl::MdSu)))
                zapis_vetu_vseobecnou(d, r, i, 1, sDph, tridy, panel);
            if (je_udaj(r(i, sl::DalSu)))
                zapis_vetu_vseobecnou(d, r, i, 2, sDph, tridy, panel);
        }
    });
}

// Most parameters are of the same type, so the compiler does not notice swapped arguments; keep to
// the order used by the radek lambda. Nothing is written without an account, or when both amounts,
// the unit and both quantities are missing, which is how blank tax and distribution lines drop
// out.
void ZapisDokladu::zapis_vetu_o_fakture(const Doklad &d, int krok, const QString &md, const QString &text,
                                        const QString &cfa, const QString &nj2, const QString &nj1,
                                        const QString &kalk, const QString &vykon, const QString &st,
                                        const QString &au, const QString &su, const QString &dal, bool radekDph,
                                        const TridyUctu &tridy, PanelDph &panel)
{
    Q_UNUSED(krok);
    if (!je_udaj(su))
        return;
    if (!je_udaj(md) && !je_udaj(dal) && !je_udaj(kalk) && !je_udaj(nj1) && !je_udaj(nj2))
        return;
    UcetniZaznam z = zaklad(d.hlavicka, panel);
    const int s = int(framework::na_cele_cislo(su));
    z.Su = s;
    z.Au = int(framework::na_cele_cislo(au));
    z.St = int(framework::na_cele_cislo(st));
    if (je_udaj(vykon))
        z.Vykon = int(framework::na_cele_cislo(vykon));
    if (je_udaj(kalk))
        z.Kalk_jed = qint32(framework::na_cele_cislo(kalk));
    z.Kcs_MD = framework::castka_z_textu(md);
    z.Kcs_Dal = framework::castka_z_textu(dal);
    if (je_udaj(nj1))
        z.Nj1 = framework::castka_z_textu(nj1);
    if (je_udaj(nj2))
        z.Nj2 = framework::castka_z_textu(nj2);
    z.Text = text;
    if (tridy.saldokontni(s) || radekDph)
        z.Cfa = framework::castka_z_textu(cfa);
    if (tridy.saldokontni(s)) {
        z.Dod_odb = qint32(framework::na_cele_cislo(d.hlavicka.partner));
        z.A1 = d.hlavicka.adresa[0];
        z.A2 = d.hlavicka.adresa[1];
        z.A3 = d.hlavicka.adresa[2];
        z.A4 = d.hlavicka.adresa[3];
    }
    // The dates go to a customer account debited or a supplier account credited, where the invoice
    // itself arises. An amount on the opposite side of such an account does not bring them.
    if ((z.Kcs_MD != 0 && tridy.odberatel(s)) || (z.Kcs_Dal != 0 && tridy.dodavatel(s))) {
        z.Datum_vystaveni = d.hlavicka.vystaveno;
        z.Datum_splatnosti = d.hlavicka.splatno;
    }
    z.Kcs = 0;
    if (z.Kcs_MD != 0)
        z.Kcs = z.Kcs_MD;
    if (z.Kcs_Dal != 0)
        z.Kcs = z.Kcs_Dal;
    pripojRadek(z, panel);
}

// For a received invoice of 1000 with a deposit of 200, tax of 210 and 990 distributed, the
// partner is credited 1200. Debits are 210 tax, 200 on the partner for the deposit and 990
// distributed; the deposit's account is credited 200. Both sides make 1400.
io::Result<qint64> ZapisDokladu::zapis_fakturu_do_souboru(const Doklad &d)
{
    return vTransakci(d, [&](const TridyUctu &tridy, PanelDph &panel) {
        const Faktura &f = d.faktura;
        const bool prijata = d.hlavicka.druh == DruhDokladu::Prijata;
        double celkem = je_udaj(f.castka) ? framework::castka_z_textu(f.castka) : 0.0;
        // Uses the same account condition as the deposit loop below. If the two differed, the
        // raised partner amount would lack its settling row.
        for (int i = 1; i <= kRadkuZaloh; ++i)
            if (je_udaj(f.zalohy(i, zl::Castka)) && je_udaj(f.zalohy(i, zl::Su)))
                celkem += framework::castka_z_textu(f.zalohy(i, zl::Castka));
        const QString nic;
        const QString text1 = f.rozpis(1, rz::Text);
        const QString celkemText = dve_desetiny(celkem);
        const QString dphSu = QString::number(tridy.rid().ucet_dph);
        const QString dphText = QStringLiteral("DPH-fa č.") + f.cislo;
        // Received: the partner is credited, the rest debited; issued: the mirror image.
        auto radek = [&](bool naMd, int krok, const QString &castka, const QString &text, const QString &cfa,
                         const QString &nj2, const QString &nj1, const QString &kalk, const QString &vykon,
                         const QString &st, const QString &au, const QString &su, bool radekDph) {
            zapis_vetu_o_fakture(d, krok, naMd ? castka : nic, text, cfa, nj2, nj1, kalk, vykon, st, au, su,
                                 naMd ? nic : castka, radekDph, tridy, panel);
        };
        // The partner row goes first and so takes the panel's VAT code. A waiting deduction is
        // left for a following row on a VAT account.
        radek(!prijata, 1, celkemText, text1, f.cislo, nic, nic, nic, nic, f.st, f.au, f.su, false);
        // The analytic account is the rate cut to a whole number, so 21.0 posts to "21". A rate
        // with an empty tax cell writes no row.
        for (int i = 0; i < 3; ++i)
            radek(prijata, 2, f.dan[i], dphText, f.cislo, nic, nic, nic, nic, nic,
                  QString::number(qint64(m_sazby[i])), dphSu, true);
        const QString zuctovana = QStringLiteral("zúčtovaná záloha");
        for (int i = 1; i <= kRadkuZaloh; ++i) {
            // A deposit without its account would debit the partner with no counterpart.
            if (!je_udaj(f.zalohy(i, zl::Su)))
                continue;
            const QString castka = f.zalohy(i, zl::Castka);
            // The first row settles the deposit on the partner's account under this invoice's
            // number, the second clears it on the deposit's account under the deposit's own
            // number.
            radek(prijata, 3, castka, zuctovana, f.cislo, nic, nic, nic, nic, f.st, f.au, f.su, false);
            radek(!prijata, 3, castka, zuctovana, f.zalohy(i, zl::Cfa), nic, nic, nic, nic, f.zalohy(i, zl::St),
                  f.zalohy(i, zl::Au), f.zalohy(i, zl::Su), false);
        }
        for (int i = 1; i <= kRadkuDokladu; ++i)
            radek(prijata, 4, f.rozpis(i, rz::Castka), f.rozpis(i, rz::Text), nic, f.rozpis(i, rz::Nj2),
                  f.rozpis(i, rz::Nj1), f.rozpis(i, rz::KalkJed), f.rozpis(i, rz::Vykon), f.rozpis(i, rz::St),
                  f.rozpis(i, rz::Au), f.rozpis(i, rz::Su), false);
    });
}

} // namespace ledger
