/*
 * Turns a payment order into the file format of the chosen bank and writes it to a folder.
 * registrujPlatebniSoubory() enters zapis_soubor_banky() as the writer for a whole range of banks;
 * that function picks the format by z.banka, gets its input from zadani_platby() and passes the
 * built file on for writing.
 */
#include "invoicing/bankorders/payment_files.h"

namespace invoicing {

framework::ZadaniPlatby zadani_platby(const ZadaniSouboru &z)
{
    framework::ZadaniPlatby v;
    for (const QString &radek : z.seznam) {
        const PlatbaPrikazu p = rozloz_platbu(radek);
        // The braces fill the fields by position, so this order must match the declaration of the
        // payment struct.
        v.platby.push_back({p.kod_banky, p.ucet.trimmed(), p.variabilni, p.konstantni, p.specificky, p.castka, p.komu_zaco});
    }
    const PoleSouboru &b = z.pole;
    v.datum_zaplaceni = b.datum_zaplaceni;
    v.jmeno_organizace = b.jmeno_organizace;
    v.nazev_firmy = z.nazev_firmy;
    v.ucet = b.ucet;
    v.kb_poradi = b.kb_poradi;
    v.kb_pobocka = b.kb_pobocka;
    v.kb_stanice = b.kb_stanice;
    v.kb_klient = b.kb_klient;
    v.csob_vytvoreno = b.csob_vytvoreno;
    v.csob_text_prijemce = b.csob_np;
    v.wv_jmeno = b.wv_jmeno;
    v.wv_od = b.wv_od;
    v.wv_do = b.wv_do;
    v.wv_pevny = b.wv_pevny;
    v.wv_tajny = b.wv_tajny;
    v.ted = z.ted;
    return v;
}

io::Result<QString> zapis_soubor_banky(const ZadaniSouboru &z)
{
    using Sestav = io::Result<framework::PlatebniSoubor> (*)(const framework::ZadaniPlatby &);
    Sestav sestav = nullptr;
    switch (z.banka) {
    case KomercniBanka: sestav = framework::soubor_KB; break;
    case Csob: sestav = framework::soubor_CSOB; break;
    case Sporitelna: sestav = framework::soubor_sporitelna; break;
    case Moneta: sestav = framework::soubor_Moneta; break;
    case Sberbank: sestav = framework::soubor_Sberbank; break;
    case Raiffeisen: sestav = framework::soubor_Raiffeisen; break;
    case Waldviertler: sestav = framework::soubor_Waldviertler; break;
    default: return io::Result<QString>::failure(hlaskaBezZapisovace());
    }
    const io::Result<framework::PlatebniSoubor> soubor = sestav(zadani_platby(z));
    // An error while building the file returns here, before the step that writes to the folder.
    if (!soubor.ok())
        return io::Result<QString>::failure(soubor.error());
    return framework::zapis_platebni_soubor(z.pole.slozka, *soubor);
}

void registrujPlatebniSoubory()
{
    // Relies on the bank constants being consecutive from KomercniBanka to Waldviertler; one
    // without a case in zapis_soubor_banky() would get its error result.
    for (int banka = KomercniBanka; banka <= Waldviertler; ++banka)
        registrujZapisovacBanky(banka, zapis_soubor_banky);
}

} // namespace invoicing
