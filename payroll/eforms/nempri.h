#pragma once
// NEMPRI: the employer's annex to a sickness-benefit claim, the 2020 form (always sickness) and
// the 2025 form for the chosen benefit with the claim's answers.
#include "framework/base/company_context.h"
#include "payroll/eforms/eform_output.h"

#include <QMap>

#include <optional>
#include <vector>

namespace payroll::eforms {

// The benefits in the window's order; the code is the first three characters.
const QStringList &druhyDavek();

// An Ano/Ne question of the claim that no table holds, by its element name.
struct Otazka {
    const char *prvek;
    QString popisek;
};
std::vector<Otazka> otazky(const QString &davka);
// The claim's date and the paternity reason: asked for these benefits only.
bool ptaSeOdeDne(const QString &davka);
bool ptaSeDuvodu(const QString &davka);
bool ptaSeDitete(const QString &davka);

struct DiteNempri {
    QString jmeno, prijmeni, rc;
    QDate narozeni;
};

struct VstupNempri {
    db::Record pracovnik;
    framework::FiremniUdaje firma;
    NastaveniCssz nastaveni;
    Vyrobce vyrobce;
    QDateTime kdy;               // the moment of "Vytvořit"
    // The 2025 form's choices.
    QString davka = QStringLiteral("NEM");
    QMap<QString, bool> odpovedi; // answered questions only
    QDate odeDne;
    QString duvodOtcovske;
    std::optional<DiteNempri> dite;
    QStringList druhyCinnosti;   // the codes of the activity code list; empty: not delivered
};

// The employee's children from Deti, the youngest first.
std::vector<DiteNempri> deti_pracovnika(db::Database &mzdy, int cislo);

io::Result<Podani> nempri20(const VstupNempri &v);
io::Result<Podani> nempri25(const VstupNempri &v);

} // namespace payroll::eforms
