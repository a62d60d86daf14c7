#pragma once
// The registry of upgrade steps. Each program that owns a folder of the company registers its
// share of each step; the framework runs the shares and knows no program. Static libraries drop
// static initialisers, so registration is an explicit call by whoever runs the upgrade.
#include "framework/upgrade/folder_steps.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace framework::upgrade {

struct Firma {
    QString dir;     // company-year folder
    QString name;    // its folder name (the last two characters give the year)
    QString slozka(const QString &agenda) const;
    int rok() const; // 2000 + the last two digits; 0 when they are no number
};

// One program's share of a step: its work in one folder of the company, written in one
// transaction. Each change must be skipped when already there, so a share can run again.
struct CastKroku {
    int verze = 0;          // the step that brings data from this version to the next
    QString agenda;         // the folder of the company ("Mzdy")
    int poradi = 0;         // order of the shares within a step
    bool zalozit = false;   // create a missing folder; otherwise a missing folder is left alone
    std::function<void(const Firma &)> predem;              // before the folder is opened, always
    std::function<void(Slozka &, const Firma &)> zmeny;     // inside the folder's transaction
    QStringList skripty;    // scripts of the templates folder, run after zmeny in the same transaction
};

// Adds a share, or replaces the one of the same step and folder (registering twice is harmless).
void registruj(CastKroku cast);
// The shares of one step, in their order.
std::vector<CastKroku> castiKroku(int verze);
// Forgets every share (tests).
void zrusRegistrace();

} // namespace framework::upgrade
