#pragma once
// Account lists built into the program for the two model charts of accounts.
#include <array>

namespace service {

struct VzorovyUcet {
    int su;            // synthetic account
    const char *nazev; // UTF-8, may be longer than the table's 40 characters
};

const std::array<VzorovyUcet, 260> &uctyHospodarske();
const std::array<VzorovyUcet, 228> &uctyPrispevkove();

} // namespace service
