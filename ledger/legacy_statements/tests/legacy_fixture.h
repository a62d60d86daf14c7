/*
 * Gives a test a company folder with an empty journal and lets it add parameter rows and postings.
 * The constructor prepares the folder and the journal; tabulka() and radek() then write straight
 * to the database, which the code under test reads. Each helper opens its own connection and
 * closes it on return.
 */
#pragma once
// A company with a journal and a small or delivered parameter table, for the legacy statements.
#include "framework/base/company_context.h"
#include "framework/testing/fixture.h"
#include "ledger/journal/journal.h"
#include "ledger/journal/registers.h"
#include "ledger/legacy_statements/parameters.h"
#include "platform/db/sql.h"

#include <gtest/gtest.h>

namespace legacy_test {

// Texts are UTF-8 literals. The last two may be left out, so a row can be as short as {"ROZVAHA",
// 5, "011"}.
struct Radek {
    const char *vykaz;
    int radek;
    const char *parametr;
    const char *oznaceni = "";
    const char *text = "";
};

class Firma : public testing::Test {
protected:
    Firma()
    {
        tree.startAs(QStringLiteral("Ucet"));
        firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
        firma.udaje.ICO = QStringLiteral("12345678");
        db::Database u(firma.ucet());
        ledger::zaloz_ucetni_pripady(u);
    }

    // A parameter table written row by row, as the company set-up writes it.
    void tabulka(ledger::legacy::Tabulka t, std::initializer_list<Radek> radky)
    {
        db::Database u(firma.ucet());
        u.createTable(ledger::rovyDef(ledger::legacy::tabulkaDb(t)), true);
        for (const Radek &r : radky)
            db::Sql(QStringLiteral("INSERT INTO "))
                .name(ledger::legacy::tabulkaDb(t))
                .add(QStringLiteral(" (jaky_vykaz, Radek, Oznaceni, Text, Parametr) VALUES ("))
                .value(QString::fromUtf8(r.vykaz))
                .add(QStringLiteral(", "))
                .value(r.radek)
                .add(QStringLiteral(", "))
                .value(QString::fromUtf8(r.oznaceni))
                .add(QStringLiteral(", "))
                .value(QString::fromUtf8(r.text))
                .add(QStringLiteral(", "))
                .value(QString::fromUtf8(r.parametr))
                .add(QStringLiteral(")"))
                .exec(u);
    }

    // One journal row of an account: debit or credit (negative amount), month, year, centre.
    void radek(int su, int au, double castka, int mesic, int rok = 2024, int st = 0, const QString &ucet = {})
    {
        db::Database u(ucet.isEmpty() ? firma.ucet() : ucet);
        // Repeated here because `ucet` may name another folder, such as a previous year's, whose
        // journal the constructor did not create.
        ledger::zaloz_ucetni_pripady(u);
        ledger::UcetniZaznam z;
        z.Rok_zuctovani = rok;
        z.Mesic_zuctovani = mesic;
        // Month 0 holds the opening state and is no calendar month, so its rows are dated 1
        // January.
        z.Datum_Zuctovani = QDate(rok, mesic == 0 ? 1 : mesic, 1);
        z.Su = su;
        z.Au = au;
        z.St = st;
        // The sign chooses the side: -300 is stored as debit 0 and credit 300, so neither column
        // holds a negative amount.
        z.Kcs_MD = castka > 0 ? castka : 0;
        z.Kcs_Dal = castka < 0 ? -castka : 0;
        ledger::pripoj(u, z);
    }

    zt::CompanyTree tree;
    framework::Firma firma;
};

} // namespace legacy_test
