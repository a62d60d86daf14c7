#pragma once
// One performance: its number, name and the cost centres it may be posted with.
#include "ledger/registers/performances.h"

#include <QDialog>

#include <array>

namespace framework {
class TklEdit;
}

namespace ledger {

class TForm6 : public QDialog {
    Q_OBJECT
public:
    explicit TForm6(QWidget *parent = nullptr);

    void load(const PovolenyVykon &v); // the edits show the stored values, -1 included
    PovolenyVykon collect() const;     // empty or malformed centre fields read -1
    void btUlozitClick();              // range check, tridit, accept
    void tridit();                     // the ten centres sorted ascending without repeats, -1 last

    framework::TklEdit *scVykon, *scText, *scStOd, *scStDo;
    std::array<framework::TklEdit *, 10> scSt{};

private:
    framework::TklEdit *cisloveEdit(const QString &name, int delka, const QString &vzor);
};

} // namespace ledger
