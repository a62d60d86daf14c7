#pragma once
// Names of the PDFs the preview writes: what the report is, its period and when it was written.
#include <QDateTime>
#include <QString>

namespace framework {

// "Obratova_predvaha_2026-01_20261217-1530.pdf": the title without diacritics (blanks and signs
// become '_'), the period when known, the time written. An empty title falls back to `nahradni`.
QString nazevPdf(const QString &titulek, const QString &obdobi, const QDateTime &kdy,
                 const QString &nahradni = QStringLiteral("sestava"));

// The path of `soubor` in `slozka`, with "_2", "_3" ... before the extension while that name is taken.
QString volnaCesta(const QString &slozka, const QString &soubor);

} // namespace framework
