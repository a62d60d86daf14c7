#pragma once
// The hub's entry form (TForm8) and transfer form (TForm34) under their names.
namespace inventory {

void registerMovementWindows();

} // namespace inventory
