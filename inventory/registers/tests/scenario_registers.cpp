// The registers' windows for scenario scripts: the inventory program with them registered, and a
// stand-in of the receipt and issue document that picks its customer from the address book.
#include "framework/base/globals.h"
#include "framework/scenario/registry.h"
#include "inventory/app/tests/inventoryfixture.h"
#include "inventory/registers/register.h"
#include "ledger/journal/setup.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The constructor prepares and loads the company and builds the fields; a click then runs the
// address book and copies its answer into them by object name.
class Doklad : public QDialog {
public:
    Doklad()
    {
        setObjectName(QStringLiteral("Doklad"));
        const QString dataRoot = framework::globals().DirDataRoot;
        const QString slozka = dataRoot + QStringLiteral("/FIRMA24");
        // The company's folder and its Ucet folder are prepared before nactiFirmu looks for the
        // company under the same data root.
        it::firma(slozka);
        it::ucetnictvi(slozka + QStringLiteral("/Ucet"));
        m_firma = ledger::nactiFirmu(dataRoot, QStringLiteral("FIRMA24")).value();
        auto *layout = new QVBoxLayout(this);
        auto *odberatel = new QPushButton(QStringLiteral("Odběratel"), this);
        odberatel->setObjectName(QStringLiteral("btOdberatel"));
        layout->addWidget(odberatel);
        for (const char *jmeno : {"edOdberatel", "edAdr1", "edAdr2", "edAdr3", "edAdr4", "edOdbMisto"}) {
            auto *e = new QLineEdit(this);
            e->setObjectName(QString::fromLatin1(jmeno));
            layout->addWidget(e);
        }
        // Filled in advance so a script can see whether a choice cleared it or left it alone.
        pole(QStringLiteral("edOdbMisto"))->setText(QStringLiteral("3"));
        connect(odberatel, &QPushButton::clicked, this, [this] { vyber(); });
    }

private:
    // Finds a field by the names set in the constructor; an unknown name gives null, which the
    // callers do not expect.
    QLineEdit *pole(const QString &jmeno) { return findChild<QLineEdit *>(jmeno); }

    void vyber()
    {
        const auto v = inventory::vyber_adresu(this, m_firma, inventory::RezimAdres::Odberatel);
        // Without a chosen address all fields keep their texts.
        if (!v)
            return;
        pole(QStringLiteral("edOdberatel"))->setText(QString::number(v->cislo));
        for (int i = 0; i < 4; ++i)
            pole(QStringLiteral("edAdr%1").arg(i + 1))->setText(v->radky[std::size_t(i)]);
        if (v->vymazatOdberneMisto)
            pole(QStringLiteral("edOdbMisto"))->clear();
    }

    framework::Firma m_firma;
};

// Initialising this constant registers the windows during static initialisation, before main
// starts a scenario.
const bool zaregistrovano = [] {
    inventory::registerRegisterWindows();
    return true;
}();

} // namespace

ZORVAT_SCENARIO_FORM("inventory.Doklad", Doklad);
