#pragma once
// The stock lists' windows: the price-list print, the stock card and the stock-taking list.
namespace inventory {

void registerStockListWindows();

} // namespace inventory
