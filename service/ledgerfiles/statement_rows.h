#pragma once
// The built-in rows of the statement base files, section by section.
#include <span>

namespace service {

struct RadekVykazu {
    int radek;
    const char *oznaceni; // with its leading blanks
    const char *text;     // a bracketed sum or account ends in column 50
    const char *parametr; // empty for headings and sum rows
};

std::span<const RadekVykazu> radkyRozvahaHospodarska();
std::span<const RadekVykazu> radkyVysledovkaHospodarska();
std::span<const RadekVykazu> radkyRozvahaPrispevkova();
std::span<const RadekVykazu> radkyVysledovkaPrispevkova();
std::span<const RadekVykazu> radkyPriloha();

} // namespace service
