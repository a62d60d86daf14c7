#pragma once
// A company tree with the inventory's movements and an empty invoicing folder, and the settings
// of a run that bills March from number 100 and posts group 1 to 604/001.
#include "framework/testing/fixture.h"
#include "inventory/data/stock_movements.h"
#include "invoicing/stock/stock_invoices.h"
#include "platform/db/db.h"

#include <QDir>

namespace sf {

struct Sklad {
    zt::CompanyTree tree;
    QString dirZasoby = tree.agenda(QStringLiteral("Zasoby"));
    QString dirFaktury = tree.agenda(QStringLiteral("Faktury"));
    db::Database zasoby{dirZasoby};

    Sklad()
    {
        QDir().mkpath(dirFaktury);
        inventory::zaloz_pohyby(zasoby);
    }

    // An issue of kind 60 (stored negative) for a customer.
    qint64 vydej(int mesic, int odberatel, double mnozstvi, double cena, double dph = 21, int skupina = 1,
                 double cis_fa = 0, const QString &nazev = QStringLiteral("Šroub M8"), int druh = 60)
    {
        inventory::Pohyb p;
        p.ucetni_obdobi = mesic;
        p.pohyb = druh;
        p.datum = QDate(2024, mesic, 10);
        p.mat_sk = skupina;
        p.Nazev = nazev;
        p.MJ = QStringLiteral("ks");
        p.mnozstvi = -mnozstvi;
        p.odberatel = odberatel;
        p.prodejni_cena_bez_DPH = cena;
        p.procento_DPH = dph;
        p.cis_fa = cis_fa;
        return inventory::pohyby().insert(zasoby, p);
    }

    double cis_fa(qint64 pocitadlo)
    {
        return zasoby.scalar(QStringLiteral("SELECT cis_fa FROM Pohyby WHERE Pocitadlo = :p"), {{QStringLiteral("p"), pocitadlo}})
            .toDouble();
    }

    qint64 provizornich()
    {
        db::Database f(dirFaktury);
        return f.tableExists(QStringLiteral("Uctovano")) ? f.rowCount(QStringLiteral("Uctovano")) : 0;
    }
};

// Kinds 50..99, groups 1..9 and 20..29.
inline invoicing::VyberPohybu brezen(std::vector<int> odberatele = {})
{
    return {3, std::move(odberatele), {50, 99, 1, 9, 20, 29}};
}

inline invoicing::NastaveniBehu nastaveni()
{
    invoicing::NastaveniBehu n;
    n.mesic = 3;
    n.rok = 2024;
    n.cislovat_od = QStringLiteral("100");
    n.uctovat = true;
    n.doklad = QStringLiteral("41");
    n.ucty.od[0] = QStringLiteral("1");
    n.ucty.do_[0] = QStringLiteral("9");
    n.ucty.ucet[0] = QStringLiteral("604/001-00 000");
    n.ucty.ostatni = QStringLiteral("604/999-00 000");
    n.ucty.zaokrouhleni = QStringLiteral("548/001-00 000");
    n.ucty.pohledavka = QStringLiteral("311/000-00");
    n.plneni = QDate(2024, 3, 31);
    n.vystaveno = QDate(2024, 4, 2);
    n.splatno = QDate(2024, 4, 16);
    return n;
}

} // namespace sf

namespace sf {

// The run's selection through a work table, read back in the print's order.
inline std::vector<invoicing::RadekSkladoveFaktury> vyber(Sklad &s, const invoicing::VyberPohybu &v)
{
    db::Database f(s.dirFaktury);
    db::WorkTable t(f, QStringLiteral("Fs"), invoicing::poleSkladoveFakturace(), invoicing::indexySkladoveFakturace());
    (void)invoicing::zapis_pohyby_k_fakturaci(s.zasoby, f, t.name(), v).value();
    return invoicing::nacti_pracovni_tabulku(f, t.name());
}

} // namespace sf
