#pragma once
// The upgrade steps. Each writes every folder it touches in one transaction per folder,
// and each change is skipped when it is already there, so a step can run again after a failure.
#include <QString>
#include <QStringList>

namespace framework::upgrade {

struct Firma {
    QString dir;     // company-year folder
    QString name;    // its folder name (the last two characters give the year)
    QString ucet() const;
    QString mzdy() const;
    QString invMaj() const;
};

void krok0(const Firma &firma);
void krok1(const Firma &firma);
// The scripts of steps 2 to 4 (empty for other steps).
QStringList skriptyKroku(int krok);

} // namespace framework::upgrade
