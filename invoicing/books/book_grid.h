#pragma once
// The grid of a received-invoice book as the browser and the service runs show it.
#include "platform/ui/tablemodel.h"

#include <functional>

class QWidget;

namespace ui {
class DataGrid;
}

namespace invoicing {

// The browser's columns and titles; `adresyVcelku`: the four address lines side by side (the
// service runs) instead of the first and fourth in front and the other two at the end.
std::vector<ui::TableColumn> sloupceKnihy(bool adresyVcelku);

// A read-only grid over the model in the shared row colours; red text where `cervene` says so.
ui::DataGrid *mrizkaKnihy(QWidget *parent, ui::TableModel *model,
                          std::function<bool(int row, const QString &field)> cervene);

// An amount cut to the haléř, so a remainder a hair below zero shows "0,00", not "-0,00".
double naHalere(double castka);

} // namespace invoicing
