#pragma once
// One running launcher per user: a lock file in the runtime folder. A lock left behind by a
// crashed launcher (its process is gone) is taken over.
#include <QLockFile>
#include <QString>

#include <memory>

namespace launcher {

QString cestaZamku();

// The held lock, or nullptr when another launcher holds it.
std::unique_ptr<QLockFile> zamkniInstanci(const QString &path = cestaZamku());

// Takes the lock or tells the user "Aplikace je již spuštěna !!!"; nullptr means: end now.
std::unique_ptr<QLockFile> jedinaInstance(const QString &path = cestaZamku());

} // namespace launcher
