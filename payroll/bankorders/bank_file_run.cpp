/*
 * Turns the collected payments and the window's fields into the file of the chosen bank. The
 * fields are read through the callback in VstupSouboru, so nothing here depends on the window
 * itself. soubor_pro_banku checks the input, has zadani_souboru gather it into one structure and
 * passes that to the bank's builder in framework. The caller writes the result, taking the folder
 * from slozka_banky and the closing message from zprava_o_souboru.
 */
#include "payroll/bankorders/bank_file_run.h"

#include "payroll/bankorders/account_check.h"
#include "payroll/bankorders/order_checks.h"

#include <cmath>

namespace payroll {

namespace {

// Without a callback every field reads as empty, instead of an empty function being called.
QString pole(const VstupSouboru &v, const char *jmeno)
{
    return v.pole ? v.pole(QString::fromLatin1(jmeno)) : QString();
}

} // namespace

// The bank code travels in its own member, so one typed after the account is cut off here. The
// last member, the payment's text, stays empty for zadani_souboru to fill.
framework::PlatbaSouboru platba_souboru(const Platba &p)
{
    return {p.kodBanky, ucet_bez_kodu(p.ucet), p.variabilni, p.konstantni, p.specificky, p.castka, {}};
}

QString kod_banky(BankaSouboru banka)
{
    // Indexed by the bank's number less one, so the order must follow BankaSouboru: number 1 gives
    // "0100". The table in slozka_banky relies on the same order.
    static const char *const kody[] = {"0100", "0300", "0800", "0600", "6800", "5500", "7940"};
    return QString::fromLatin1(kody[int(banka) - 1]);
}

framework::ZadaniPlatby zadani_souboru(const VstupSouboru &v, const SeznamPlateb &platby)
{
    framework::ZadaniPlatby z;
    // The month is padded to two digits: March 2024 gives GE the text "mzdy03/2024".
    const QString mm = QStringLiteral("%1").arg(v.mesic, 2, 10, QLatin1Char('0'));
    const QString text = v.banka == BankaSouboru::GE          ? QStringLiteral("mzdy%1/%2").arg(mm).arg(v.rok)
                         : v.banka == BankaSouboru::Volksbank ? QStringLiteral("mzdy")
                                                              : QString();
    for (const Platba &p : platby.polozky()) {
        // Payments of zero are passed on too; the checks in soubor_pro_banku skip them but do not
        // take them out of the list.
        z.platby.push_back(platba_souboru(p));
        z.platby.back().text = text;
    }
    z.datum_zaplaceni = pole(v, "edZaplaceno").trimmed();
    z.jmeno_organizace = pole(v, "edJmenoOrganizace");
    z.nazev_firmy = v.adr1;
    z.ted = v.ted;
    z.sirka_textu_volksbank = 4;
    z.text_uhrady = QStringLiteral("mzdy ") + z.datum_zaplaceni.mid(4, 2);
    switch (v.banka) {
    case BankaSouboru::KB:
        z.ucet = ucet_bez_kodu(pole(v, "edKbUcet"));
        z.kb_poradi = pole(v, "edKbPolozka");
        z.kb_pobocka = pole(v, "edKbPobocka");
        z.kb_stanice = pole(v, "edKbStanice");
        z.kb_klient = pole(v, "edKbKlient");
        z.jmeno_souboru = QStringLiteral("mzdy.ikm");
        break;
    case BankaSouboru::CSOB: {
        z.ucet = ucet_bez_kodu(pole(v, "edCsobUcet"));
        // The day and month serve three times: as the creation date, in the header and at the
        // start of the file name. "1503" with client number "1234" gives "15031234.kpc".
        const QString ddmm = pole(v, "edCsobDatum").trimmed();
        z.csob_vytvoreno = ddmm;
        z.jmeno_souboru = ddmm + pole(v, "edCsobKlient").trimmed() + QStringLiteral(".kpc");
        z.hlavicka_abo = framework::hlavicka_CSOB(ddmm, v.rok, z.jmeno_organizace, pole(v, "edCsobKomitent"),
                                                  pole(v, "edCsobOd"), pole(v, "edCsobDo"), pole(v, "edCsobPobocka"),
                                                  pole(v, "edCsobPevny"), pole(v, "edCsobDenni"));
        break;
    }
    case BankaSouboru::Sporitelna:
        z.ucet = ucet_bez_kodu(pole(v, "edCsUcet"));
        z.jmeno_souboru = QStringLiteral("mzdy.kpc");
        break;
    case BankaSouboru::GE:
        z.ucet = ucet_bez_kodu(pole(v, "edGeUcet"));
        break;
    case BankaSouboru::Volksbank:
        z.ucet = ucet_bez_kodu(pole(v, "edVbUcet"));
        break;
    case BankaSouboru::Raiffeisen:
        z.ucet = ucet_bez_kodu(pole(v, "edRbUcet"));
        break;
    case BankaSouboru::Waldviertler:
        z.ucet = ucet_bez_kodu(pole(v, "edWvUcet"));
        z.wv_jmeno = pole(v, "edWvJmeno").trimmed();
        z.wv_od = pole(v, "edWvOd");
        z.wv_do = pole(v, "edWvDo");
        z.wv_pevny = pole(v, "edWvPevny");
        z.wv_tajny = pole(v, "edWvTajny");
        break;
    }
    return z;
}

// The first check that fails decides the message, and nothing is built before all have passed. An
// amount within 0.001 of zero counts as zero and is let through; beyond that it must be at least
// 0.01 and below 1e12, so 0.005 and -5 are refused and 0.01 passes.
io::Result<framework::PlatebniSoubor> soubor_pro_banku(const VstupSouboru &v, const SeznamPlateb &platby)
{
    // One limit for every bank, so a list that one bank's file refuses is refused by all.
    for (const Platba &p : platby.polozky())
        if (std::fabs(p.castka) > 0.001 && (p.castka < 0.01 || p.castka >= 1e12))
            return io::Result<framework::PlatebniSoubor>::failure(framework::hlaska_castky(platba_souboru(p)));
    // The accounts the file carries, each refused with its reason: a bank would return the payment.
    const QString vlastni = v.pole ? v.pole(pole_uctu(int(v.banka) + 1)) : QString(); // page 1 is the print
    // The payer's own account is checked against the code of the bank whose file is made, so on
    // the page of Komerční banka an account typed with "/0300" is refused.
    if (const QString chyba = chyba_uctu(vlastni, kod_banky(v.banka)); !chyba.isEmpty())
        return io::Result<framework::PlatebniSoubor>::failure(framework::hlaska_uctu(vlastni, chyba));
    for (const Platba &p : platby.polozky())
        if (std::fabs(p.castka) > 0.001)
            if (const QString chyba = chyba_uctu(p.ucet, p.kodBanky); !chyba.isEmpty())
                return io::Result<framework::PlatebniSoubor>::failure(framework::hlaska_uctu(platba_souboru(p), chyba));
    // The client number becomes part of the file name: a path in it would write elsewhere.
    const QString klient = pole(v, "edCsobKlient");
    // Only the ČSOB file name contains the client number, so a value left in that field does not
    // block the other banks.
    if (v.banka == BankaSouboru::CSOB
        && (klient.contains(QLatin1Char('/')) || klient.contains(QLatin1Char('\\')) || klient.contains(QLatin1Char(':'))))
        return io::Result<framework::PlatebniSoubor>::failure(QStringLiteral("Číslo klienta nesmí obsahovat cestu."));
    const framework::ZadaniPlatby z = zadani_souboru(v, platby);
    switch (v.banka) {
    case BankaSouboru::KB:
        return framework::soubor_KB(z);
    case BankaSouboru::CSOB:
        return framework::soubor_CSOB(z);
    case BankaSouboru::Sporitelna:
        return framework::soubor_sporitelna(z);
    case BankaSouboru::GE:
        return framework::soubor_Moneta(z);
    case BankaSouboru::Volksbank:
        return framework::soubor_Sberbank(z);
    case BankaSouboru::Raiffeisen:
        return framework::soubor_Raiffeisen(z);
    case BankaSouboru::Waldviertler:
        return framework::soubor_Waldviertler(z);
    }
    // Reached only by a bank without a case above; the failure then carries an empty text.
    return io::Result<framework::PlatebniSoubor>::failure(QString());
}

// Returns the folder as typed in the bank's own field, without surrounding spaces; whether it
// exists is not checked here.
QString slozka_banky(const VstupSouboru &v)
{
    static const char *const slozky[] = {"edKbSlozka", "edCsobSlozka", "edCsSlozka", "edGeSlozka",
                                         "edVbSlozka", "edRbSlozka",   "edWvSlozka"};
    return pole(v, slozky[int(v.banka) - 1]).trimmed();
}

QString zprava_o_souboru(BankaSouboru banka)
{
    switch (banka) {
    case BankaSouboru::KB:
        return QStringLiteral("Textový soubor pro Komerční banku v systému \"MOJE BANKA - PROFIBANKA\"\nbyl řádně vytvořen.");
    case BankaSouboru::CSOB:
        return QStringLiteral("Textový soubor pro ČSOB byl řádně vytvořen.");
    case BankaSouboru::Sporitelna:
        return QStringLiteral("Textový soubor pro Českou spořitelnu byl řádně vytvořen.");
    case BankaSouboru::GE:
        return QStringLiteral("Textový soubor pro GE CAPITAL BANK byl řádně vytvořen.");
    case BankaSouboru::Volksbank:
        return QStringLiteral("Textový soubor pro VOLKSBANK byl řádně vytvořen.");
    case BankaSouboru::Raiffeisen:
        return QStringLiteral("Textový soubor pro REIFEISENBANK byl řádně vytvořen.");
    case BankaSouboru::Waldviertler:
        return QStringLiteral("Textový soubor pro banku WaldViertler byl řádně vytvořen.");
    }
    // A bank without a case gives an empty text, and the caller's message then holds only the
    // total it appends.
    return {};
}

} // namespace payroll
