#include "payroll/bankorders/bank_file_form.h"

#include "framework/bankfiles/bank_files.h"
#include "framework/base/numbers.h"
#include "payroll/bankorders/bank_file_run.h"
#include "payroll/bankorders/bank_orders_form.h"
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

void registrujBehSouboru()
{
    registrujBehPrikazu(QStringLiteral("soubor"), zpracuj_data_pro_textovy_soubor);
}

} // namespace payroll
