#include "payroll/bankorders/bank_file_form.h"

#include "framework/bankfiles/bank_files.h"
#include "framework/base/numbers.h"
#include "payroll/bankorders/bank_file_run.h"
#include "payroll/bankorders/bank_orders_form.h"
#include "payroll/bankorders/collection.h"
#include "payroll/bankorders/diskette_file.h"
#include "platform/io/clock.h"
#include "platform/ui/modal.h"

namespace payroll {

void zpracuj_data_pro_textovy_soubor(TForm41 &okno)
{
    VstupSouboru v;
    v.banka = BankaSouboru(okno.stranka() - 1);
    v.pole = [&okno](const QString &p) { return okno.pole(p); };
    v.mesic = okno.mesic();
    v.rok = okno.stav().firma.rok;
    v.adr1 = okno.stav().firma.udaje.Adr1;
    v.ted = io::Clock::now();
    const auto soubor = soubor_pro_banku(v, okno.sber().platby);
    if (!soubor) {
        ui::error(soubor.error());
        return;
    }
    const auto zapsano = framework::zapis_platebni_soubor(slozka_banky(v), soubor.value());
    if (!zapsano) {
        ui::error(zapsano.error());
        return;
    }
    ui::information(zprava_o_souboru(v.banka) + QStringLiteral("\n\nCelková suma odeslaných plateb činí %1 Kč.")
                                                    .arg(framework::cislo_na_text(0, 2, okno.sber().platby.celkem())));
}

void vytvor_disketu_pro_sporitelnu(TForm41 &okno)
{
    ZadaniDiskety z;
    z.sberny_ucet = okno.pole(QStringLiteral("edDisSberny"));
    z.cislo_organizace = okno.pole(QStringLiteral("edDisCislo")).trimmed();
    z.jmeno_organizace = okno.pole(QStringLiteral("edDisJmeno"));
    z.poradi = okno.pole(QStringLiteral("edDisPoradi"));
    z.vytvoreno = okno.pole(QStringLiteral("edDisVytvoreno")).trimmed();
    z.zaplaceno = okno.pole(QStringLiteral("edDisZaplaceno")).trimmed();
    z.sazba_cs = sazba_poplatku(okno.pole(QStringLiteral("edDisSazbaCs")));
    z.sazba_jine = sazba_poplatku(okno.pole(QStringLiteral("edDisSazbaJine")));
    const auto d = disketa_pro_sporitelnu(z, okno.sber().disketa);
    if (!d) {
        ui::error(d.error());
        return;
    }
    const QString slozka = okno.pole(QStringLiteral("edDisSlozka")).trimmed();
    const auto soubor = framework::zapis_platebni_soubor(slozka, d.value().soubor);
    if (!soubor) {
        ui::error(soubor.error());
        return;
    }
    ui::information(QStringLiteral("Disketa pro Českou spořitelnu byla řádně vytvořena."));
    const auto pruvodka = framework::zapis_platebni_soubor(slozka, d.value().pruvodka);
    if (!pruvodka)
        ui::error(pruvodka.error());
}

void registrujBehSouboru()
{
    registrujBehPrikazu(QStringLiteral("soubor"), zpracuj_data_pro_textovy_soubor);
    registrujBehPrikazu(QStringLiteral("disketa"), vytvor_disketu_pro_sporitelnu);
}

} // namespace payroll
