#pragma once
// The premium overview as the authority's PVPOJ file in the version of its period: UTF-8 with a
// byte-order mark, one element a line, CR LF, no indentation.
#include "payroll/eforms/eform_output.h"
#include "payroll/premiums/premium_lines.h"

namespace payroll::premiums {

struct SouborPrehledu {
    QString nazev;   // with ".xml"
    QByteArray data;
    QString schema;  // the authority's schema under the delivered folder; empty: none published
};

struct Zahlavi {
    Identifikace id;
    int mesic = 0, rok = 0;
    QDateTime kdy;   // the moment of writing
    eforms::Vyrobce vyrobce;
};

// 2010 to 2014: PVPOJ_yyyymmdd_hhmmss.xml, version 2013.0; sazba 1 or 2.
io::Result<SouborPrehledu> pvpoj_2013(const Zahlavi &z, const Radky &r, int sazba);
// 2015: PPVPOJ_d.m.yyyy.xml, version 2015.0.
io::Result<SouborPrehledu> pvpoj_2015(const Zahlavi &z, const Radky &r);
// 2016 to 2024: "Přehled o výši pojistného d.m.yyyy.xml", version 2023.0.
io::Result<SouborPrehledu> pvpoj_2023(const Zahlavi &z, const Radky &r);
// 2025: PVPOJ25-d.m.yyyy.xml, version 2025.0, after the local checks.
io::Result<SouborPrehledu> pvpoj_2025(const Zahlavi &z, const Prehled2025 &p);

// The name of the file the overview of payroll year `rok` gets when written at `kdy`; empty for
// the years of the print only.
QString nazev_souboru(int rok, const QDateTime &kdy);

// Checks the file against its schema, then replaces a file of the same name in the outputs
// folder; returns the path. A refused file is not written.
io::Result<QString> uloz_soubor(const SouborPrehledu &s, const QString &dirVystupy);

// A writer's refusal (`duvod`) of the file it would have written at `kdy`, said as the save says its
// own: the file was not saved, and an earlier file of its name steps aside.
QString odmitnuti(const QString &duvod, int rok, const QDateTime &kdy, const QString &dirVystupy);

} // namespace payroll::premiums
