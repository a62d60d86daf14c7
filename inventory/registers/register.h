#pragma once
// The registers' windows: kinds, groups and prescriptions under the main form's actions, and the
// address book for the document form.
#include "framework/base/company_context.h"
#include "inventory/registers/address_book.h"

#include <optional>

class QWidget;

namespace inventory {

void registerRegisterWindows();

// Shows "Adresy" in the mode; the address when "Vybrat" closed it, nothing otherwise.
std::optional<VybranaAdresa> vyber_adresu(QWidget *parent, const framework::Firma &firma, RezimAdres rezim);

} // namespace inventory
