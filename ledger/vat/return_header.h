#pragma once
// The VAT return's header: who files, for whom and who signs, kept between runs in the section
// PriznaniDPH of the ledger folder's Nastaveni.ini.
#include "framework/base/company_context.h"
#include "ledger/registers/basic_parameters.h"
#include "ledger/vat/vat_return.h"
#include "platform/io/result.h"

#include <QString>
#include <QVariantMap>

#include <map>
#include <optional>
#include <utility>

namespace ledger::vat {

struct HlavickaPriznani {
    QString FinancniUrad, UzemniPracoviste, Dic, Ic, Duvody;
    int TypPlatce = 0; // 0 payer, 1 identified person, 2 group
    QString Rozliseni4, Rozliseni6;
    bool Trans = false;
    QString Pravnicka1, Pravnicka2, Pravnicka3, FyzickaPrijmeni, FyzickaJmeno, FyzickaTitul;
    QString Psc, Obec, Ulice, Cp, Co, Stat, Telefon, Email, Cinnost;
    QString ProhlaseniPrijmeni, ProhlaseniJmeno, ProhlaseniVztah, ProhlaseniSestavilJmeno,
        ProhlaseniSestavilPrijmeni, ProhlaseniTelefon, ProhlaseniDatum;
    QString PocetListu = QStringLiteral("1"), PocetPriloh = QStringLiteral("0"); // as typed
};

// The company's address as every filing states it: street and house number from the second
// line, postcode and town from the third in either order ("Brno 602 00", "602 00 Brno"; a third
// line without a postcode is the town). The postcode keeps its space as typed.
struct AdresaFirmy {
    QString ulice, cislo, psc, obec;
};
AdresaFirmy adresa_firmy(const framework::FiremniUdaje &f);
// A postcode as the schemas want it: five characters, no spaces.
QString psc_podani(const QString &psc);
// The house number as the filings state it: "154/3" is the number 154 and the orientation number 3;
// an orientation number given apart (`co`) is the one filed.
void cislo_domu_podani(const QString &cp, const QString &co, QString *c_pop, QString *c_orient);

HlavickaPriznani nacti_hlavicku(const QString &ini);
// Fields the user left empty from what the company already says: name, IČO, DIČ, street with its
// number and town with its postcode from the company data (split as the control statement splits
// them), the signer, preparer, phone and e-mail, tax office and workplace from the basic
// parameters (the office when it was saved there).
void dopln_hlavicku(HlavickaPriznani &h, const framework::FiremniUdaje &firma, const QString &ini);
// The same from the given parameters, without the tax office.
void dopln_hlavicku(HlavickaPriznani &h, const framework::FiremniUdaje &firma, const NastaveniParametru &n);
// The file of the filing by its period: "DPH_2026-01.xml", "DPH_2026-Q2.xml", "DPH_2026-02-05.xml".
QString soubor_priznani(const ObdobiPriznani &o, int rok);
// Writes every key the form keeps. A count of sheets or attachments that is not a whole number
// keeps its stored value; the message says which.
io::Status zapis_hlavicku(const QString &ini, const HlavickaPriznani &h);

// Everything the return states: the form's figures as plain data for the print and the filing.
struct PriznaniDph {
    HlavickaPriznani hlavicka;
    bool radne = true, dodatecne = false, opravne = false;
    ObdobiPriznani obdobi;
    std::optional<ObdobiPriznani> spoctene; // the period the figures were computed for, when the form computed them
    std::map<QString, QString> pole; // amount fields by name without "sc", as the form holds them
};

// The print's template by the accounting year.
QString sablona_priznani(int rok);
// The months of the return last computed, kept in the ledger's Nastaveni.ini: one month or a
// calendar quarter; nothing before the first return or for anything else.
void zapis_obdobi_priznani(const QString &ini, int od, int do_);
std::optional<std::pair<int, int>> obdobi_posledniho_priznani(const QString &ini);
// The print's variables, each handed as its value.
QVariantMap promenne_tisku(const PriznaniDph &p);

} // namespace ledger::vat
