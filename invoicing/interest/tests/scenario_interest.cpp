// The invoicing main window over FIRMA24 whose journal holds an invoice of customer 7 due
// 31.1.2025 and two late payments of it.
#include "framework/base/globals.h"
#include "framework/preview/preview_window.h"
#include "framework/scenario/registry.h"
#include "invoicing/app/main_form.h"
#include "invoicing/app/tests/invoicingfixture.h"
#include "invoicing/interest/interest_forms.h"
#include "ledger/journal/journal.h"

namespace {

QWidget *spust()
{
    const QString firma = framework::globals().DirDataRoot + QStringLiteral("/FIRMA24");
    ft::firma(firma);
    db::Database ucet(firma + QStringLiteral("/Ucet"));
    ledger::zaloz_ucetni_pripady(ucet);
    ledger::UcetniZaznam f;
    f.Su = 311;
    f.Dod_odb = 7;
    f.Cfa = 1001;
    f.Kcs_MD = 20000;
    f.Datum_splatnosti = QDate(2025, 1, 31);
    f.A1 = QStringLiteral("Odběratel sedm");
    ledger::pripoj(ucet, f);
    // The payment starts as a copy of the invoice so that account, partner and Cfa agree; a late
    // payment is matched to its invoice by these. Setting Kcs_Dal is what makes it a payment row.
    ledger::UcetniZaznam p = f;
    p.Kcs_MD = 0;
    p.Kcs_Dal = 10000;
    p.Text = QStringLiteral("Úhrada 1001");
    p.Datum_Zuctovani = QDate(2025, 2, 12);
    ledger::pripoj(ucet, p);
    // The same record is appended again with only the date changed. Counted from 31.1.2025, the
    // first payment is 12 days late and this one 31, so the run has two items to offer.
    p.Datum_Zuctovani = QDate(2025, 3, 3);
    ledger::pripoj(ucet, p);
    invoicing::registerInterestWindows();
    auto *hlavni = new invoicing::TForm1(framework::DirAplikace());
    new framework::TFUsrPrev(hlavni);
    return hlavni;
}

const scenario::Registrar interestProgram("faktury_uroky", "Faktury", [] { return spust(); });

} // namespace
