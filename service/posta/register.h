#pragma once
// Opens the postal windows under the tab "Česká pošta"'s actions.
#include "service/app/postal_settings.h"

#include <QString>

#include <functional>

class QWidget;

namespace service {

// What the windows take from the main form: its rates in memory and the file number as typed.
struct PostaHlavnihoOkna {
    PostovniSazby *sazby = nullptr; // nullptr: the rates of Zorvat.ini
    QString cisloSouboru;
};

void registerPostalWindows(std::function<PostaHlavnihoOkna(QWidget *parent)> zHlavnihoOkna);

} // namespace service
