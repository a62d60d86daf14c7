#pragma once
// rid_pom.idx: 27 bytes of options of the gross-wage entry (bytes 0-4) and of the monthly runs
// (bytes 5-26) in the payroll folder. A missing file is no error: the defaults hold until the
// first save writes it.
#include "platform/io/result.h"

#include <QString>

namespace payroll {

struct RidPom {
    static constexpr int Velikost = 27;

    bool zKarty1 = false;       // TForm17 CheckBox1
    bool poF2Nech1 = false;     // TForm17 CheckBox2
    bool zKarty2 = false;       // TForm17 CheckBox3
    bool poF2Nech2 = false;     // TForm17 CheckBox4
    int startovniPanel = 1;     // TForm17 ComboBox2: 1-3
    int danovyProtokol = 1;     // TForm22: 1-2
    int vyplatniListina = 2;    // TForm22: 1-4
    int vyplatniPasky = 2;      // TForm22: 1-4
    QString bankovky5000;       // Edit31, string[5]
    bool bez2000 = false;       // CheckBox9
    QString sumarizovatPodle;   // Edit32, string[2]
    QString paska1, paska2, paska3; // Edit51-53, string[2]

    bool operator==(const RidPom &) const = default;
};

QString souborRidPom(const QString &dirMzdy);

// The file's record, or the defaults when it is missing; a short or unreadable file fails.
io::Result<RidPom> cti_pomocny_ridici_soubor(const QString &dirMzdy);
// Rewrites the file whole.
io::Status zapis_pomocny_ridici_soubor(const QString &dirMzdy, const RidPom &rid);

} // namespace payroll
