#pragma once
// Drive letters that some control files keep beside the ledger's place ("the ledger lies on D").
// Zorvat.ini section [Jednotky] maps a letter to the data root as seen on that drive (D=/srv/ucetni);
// every program that posts into a ledger elsewhere asks here.
#include <QString>

namespace framework {

// The letter new records store: a Linux program root has none, so the local one is C.
QString mistni_jednotka();

// The data root on that drive. The local letter, an unmapped, empty or non-letter one (and an empty
// mapping) mean the local data root, so no path ever starts with a colon.
QString koren_dat_na_jednotce(const QString &pismeno);

// The company's ledger folder on that drive: its data root, the company folder and Ucet, found
// ignoring case like every name of the data tree.
QString ucetnictvi_na_jednotce(const QString &pismeno, const QString &firma);

// Two folders are different places when they differ ignoring case and a trailing separator.
bool jina_slozka(const QString &a, const QString &b);

} // namespace framework
