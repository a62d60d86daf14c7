#pragma once
// The bank files of the payroll: the month's payment list and the page's fields turned into the
// input of the shared writers, with the names, texts and ČSOB header the payroll uses.
#include "framework/bankfiles/payment_files.h"
#include "payroll/bankorders/payment_list.h"

#include <functional>

namespace payroll {

// The banks of the pages 2-8, numbered as the window's file checks number them.
enum class BankaSouboru { KB = 1, CSOB, Sporitelna, GE, Volksbank, Raiffeisen, Waldviertler };

struct VstupSouboru {
    BankaSouboru banka = BankaSouboru::KB;
    std::function<QString(const QString &)> pole; // the window's field by name
    int mesic = 1;                                // the processed month
    int rok = 0;                                  // the payroll year
    QString adr1;                                 // the company's first address line
    QDateTime ted;
};

// The entry as the shared writers and their messages take it, its account without a bank code
// typed after it.
framework::PlatbaSouboru platba_souboru(const Platba &p);
// The bank code of the page's bank (0100 for KB …).
QString kod_banky(BankaSouboru banka);
framework::ZadaniPlatby zadani_souboru(const VstupSouboru &v, const SeznamPlateb &platby);
// The file of the page's bank, or the reason none can be written: an amount the fields cannot
// hold, or an account (the page's own or a payment's) that fails its check, named with why.
io::Result<framework::PlatebniSoubor> soubor_pro_banku(const VstupSouboru &v, const SeznamPlateb &platby);
// The folder field of the page's bank.
QString slozka_banky(const VstupSouboru &v);
// "Textový soubor pro ... byl řádně vytvořen."
QString zprava_o_souboru(BankaSouboru banka);

} // namespace payroll
