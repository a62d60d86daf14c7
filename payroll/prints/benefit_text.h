#pragma once
// The coded text of a social-benefit row (module 4: Hrube.Text, Listin.Poznamka) read by
// character position: kind, document number, the period, the daily average and the day bands of
// sickness and care, or the days of a maternity benefit.
#include <QString>

#include <array>
#include <optional>

namespace payroll::tisky {

enum class DruhDavky { Nemoc, Ocr, Materska };

struct DavkaZTextu {
    DruhDavky druh = DruhDavky::Nemoc;
    QString doklad;   // characters 2-5 as written
    QString obdobi;   // "01.03. - 15.03." (sickness and care)
    QString prumer;   // characters 14-22 as written
    // Bands 1-4; a band whose fields hold no digits (a text shorter than 58) counts 0 days.
    std::array<int, 4> dny{}, kcZaDen{};
    int dnyCelkem = 0; // the four bands, or the maternity days
};

// Nothing when the text is not decodable: "N"/"O" need 40 characters with 2-5 digits or
// blanks, 6-13 digits, 14-18 digits or blanks, 19 a digit, 20 a comma or point, 21-40 digits;
// "P" needs 8 with 2-5 digits or blanks and 6-8 digits.
std::optional<DavkaZTextu> dekoduj_davku(const QString &text);

} // namespace payroll::tisky
