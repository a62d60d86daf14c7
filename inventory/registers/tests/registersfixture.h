/*
 * Prepares a separate company for each test: SetUp sets the company's identity, then opens both
 * databases and creates their tables, so tests can insert rows at once.
 */
#pragma once
// A company whose Zasoby folder has its tables and whose Ucet folder has the address book.
#include "framework/base/company_context.h"
#include "framework/store/value_store.h"
#include "framework/testing/fixture.h"
#include "inventory/data/tables.h"
#include "ledger/journal/registers.h"
#include "platform/db/db.h"

#include <gtest/gtest.h>

namespace rt {

class Registry : public ::testing::Test {
protected:
    zt::CompanyTree tree;
    framework::Firma firma;
    // Optional because they can be opened only once SetUp has the folders; declared after `tree`,
    // they are destroyed before it.
    std::optional<db::Database> zasoby, ucet;

    void SetUp() override
    {
        firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
        // These values are what a test can expect in printed headings.
        framework::sestav(firma, {QStringLiteral("Sklad Horní Dolní s.r.o."), QStringLiteral("Hlavní 1"),
                                  QStringLiteral("Dolní"), QStringLiteral("12345678"), QStringLiteral("CZ12345678")});
        zasoby.emplace(tree.agenda(QStringLiteral("Zasoby")));
        inventory::zaloz_chybejici_tabulky(*zasoby);
        ucet.emplace(tree.agenda(QStringLiteral("Ucet")));
        ledger::zaloz_adresy(*ucet);
        framework::Hodnoty(tree.agenda(QStringLiteral("Ucet"))).zaloz();
    }
};

} // namespace rt
