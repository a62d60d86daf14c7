#pragma once
// What the posting form calls: its "Pokladní doklad" command and the print of "Zapsat a doklad".
#include "ledger/posting/account_classes.h"
#include "ledger/posting/document.h"

#include <QList>
#include <QString>

#include <array>

class QWidget;

namespace ledger {

// What the voucher windows and prints need of the open company.
struct KontextPokladny {
    QString ucetFolder;
    int rok = 0;
    QString hlavicka;                        // the windows' caption
    std::array<double, 3> sazby{21, 12, 0};  // the current VAT rates
};

// Refuses a document without the cash account, or with it on both sides, in a message; otherwise
// opens the voucher window prefilled from the document (the register is created when missing).
// saldo: the posting form shows its subledger panel.
void pokladni_doklad(QWidget *parent, const KontextPokladny &k, const Doklad &d, const TridyUctu &tridy, bool saldo);

// Previews the stored vouchers whose number lies in the range (empty bounds: all).
void tiskni_pokladni_doklady(QWidget *parent, const KontextPokladny &k, const QString &od, const QString &do_);

// Previews the accounting document of the rows a write appended (their counters). The prints
// live with `parent` until the next one.
void tiskni_doklad(QWidget *parent, const KontextPokladny &k, const QString &cislo, const QList<qint64> &pocitadla);

} // namespace ledger
