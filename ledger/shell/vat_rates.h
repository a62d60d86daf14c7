#pragma once
// Only until the ledger's main window includes framework/store/vat_rates.h itself; then this goes.
#include "framework/store/vat_rates.h"
