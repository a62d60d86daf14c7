#pragma once
// The Česká spořitelna diskette: the deduction items sent whole to the collecting account, which
// the bank spreads to the employees' accounts, and the cover sheet that goes with the file.
#include "framework/bankfiles/payment_files.h"
#include "payroll/bankorders/payment_list.h"

namespace payroll {

struct ZadaniDiskety {
    QString sberny_ucet;        // the collecting account as typed
    QString cislo_organizace;   // as typed; five digits in the header
    QString jmeno_organizace;
    QString poradi;             // the file's serial number, two digits
    QString vytvoreno, zaplaceno; // ddmmrr
    double sazba_cs = 0, sazba_jine = 0; // fee a item into Česká spořitelna and into other banks
};

struct Disketa {
    framework::PlatebniSoubor soubor;
    framework::PlatebniSoubor pruvodka;
    int pocet_cs = 0, pocet_jine = 0;
    double celkem = 0; // of the written items
    double poplatek_cs = 0, poplatek_jine = 0;
};

// The collecting account as 16 digits, no dash handling.
QString sberny_ucet16(const QString &ucet);
// "12345678.90A" from the account's last ten digits.
QString jmeno_diskety(const QString &ucet16);

// The file and its cover sheet; a list holding an amount the file cannot carry exactly (haléře,
// below 1 Kč, beyond 13 digits) or an account it cannot write is refused whole.
io::Result<Disketa> disketa_pro_sporitelnu(const ZadaniDiskety &z, const SeznamPlateb &polozky);

} // namespace payroll
