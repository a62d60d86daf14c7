#pragma once
// The business statements as workbooks: the authored layout of the template, the header cells
// and the amounts at the addresses and rows the statement lines map to.
#include "framework/base/company_context.h"
#include "ledger/legacy_statements/values.h"
#include "platform/io/result.h"

#include <QDateTime>

#include <optional>

namespace ledger::legacy {

enum class Sesit { Rozvaha, VykazZisku };

QString sablonaSesitu(Sesit s);               // "uc_Rozvaha2009.txt", "uc_Vykaz_z2009.txt" in Sablony
QString cilSesitu(Sesit s, const QString &ucet, int rok); // ro_pl_YY.xlsx, vy_pl_YY.xlsx in Ucet

struct BunkaSesitu {
    int list = 1;       // from 1
    QString adresa;     // "O4"
    QString text;
    std::optional<double> castka; // an amount: written as the number its text shows
    bool operator==(const BunkaSesitu &) const = default;
};

// "sheet|cell|text" lines; "#" starts a comment.
io::Result<std::vector<BunkaSesitu>> nactiRozvrzeni(const QString &soubor);

// The header cells, then the amounts line by line (columns in the order of the layout table).
std::vector<BunkaSesitu> bunkySesitu(Sesit s, const Hodnoty &h, const framework::Firma &firma, int mesic, Zaokrouhleni z);

// "Výkaz v EXCELu nelze sestavit,\nprotože prosinec 2024 je již zablokovaný."
QString zpravaProsinec(int rok);
// The overwrite question with the existing workbook's last write.
QString otazkaPrepsani(const QDateTime &vytvoren);

// Writes the workbook next to the target and renames it over the target only when complete.
io::Status zapisSesit(const QString &cil, const std::vector<BunkaSesitu> &bunky);

} // namespace ledger::legacy
