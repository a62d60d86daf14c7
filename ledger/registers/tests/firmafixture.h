#pragma once
// UcetTest started as the ledger, with the open company as windows receive it.
#include "framework/base/company_context.h"
#include "ucetfixture.h"

class FirmaTest : public UcetTest {
protected:
    framework::Firma firma;

    void SetUp() override
    {
        UcetTest::SetUp();
        tree.startAs(QStringLiteral("Ucet"));
        firma = framework::firmaVeSlozce(tree.dataRoot(), tree.company());
        framework::FiremniUdaje udaje;
        udaje.Adr1 = QStringLiteral("Pila");
        framework::sestav(firma, udaje);
    }
};
