#pragma once
// The year-end windows of the inventory, registered under the main window's action names.
namespace inventory {
void registerYearEndWindows();
}
