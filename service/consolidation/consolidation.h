#pragma once
// The consolidation of a parent company and its branches into one summary company. The new
// summary is built in a sibling folder and takes the summary's name only when every step has
// succeeded; the old summary then goes to the trash, or stays in a dated copy beside it. A
// failure leaves every folder as it was; a run killed between the two renames of the swap is
// finished (or undone) by the next run, from a record beside the summary.
#include "framework/base/company_context.h"
#include "platform/io/result.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace service {

struct ZadaniKonsolidace {
    QString dataRoot;  // the installation's data root: never a summary
    QString sumar;     // the summary company's folder
    QStringList firmy; // the parent first, then the branches in order
    framework::FiremniUdaje udaje;
};

struct PrubehKonsolidace {
    std::function<void(const QString &text)> postup; // the progress label
    // Called before each step of a branch with the step's name; a failure ends the run (tests).
    std::function<io::Status(const QString &krok, const QString &vetev)> predKrokem;
};

struct VysledekKonsolidace {
    QStringList vynechane; // personnel attributes skipped as "cislo/id"
    QString zaloha;        // where the old summary went when the trash was not available
    QString jinyKos;       // where it went when that was the trash of another file system than the home's
};

// What the window says of the old summary's place ("" when it went into the home's trash).
QStringList textOdlozeni(const VysledekKonsolidace &v);

// A folder path as typed: trimmed, without a trailing separator.
QString normalizujSlozku(const QString &cesta);

// The checks made before anything changes; the first failure's message.
io::Status overKonsolidaci(const ZadaniKonsolidace &zadani);

io::Result<VysledekKonsolidace> konsoliduj(const ZadaniKonsolidace &zadani, const PrubehKonsolidace &prubeh = {});

// "Vynechané osobní údaje: 1/ZP, 2/OP"; empty when nothing was skipped.
QString textVynechanych(const QStringList &vynechane);

} // namespace service
