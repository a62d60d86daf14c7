#pragma once
// One row of a correspondence template: its number, the debit and credit account sets, text and amount.
#include "ledger/registers/correspondences.h"

#include <QDialog>

#include <array>

namespace framework {
class TklEdit;
}

namespace ledger {

class TForm111 : public QDialog {
    Q_OBJECT
public:
    explicit TForm111(QWidget *parent = nullptr);

    void load(const Souvztaznost &s); // focus on the number
    Souvztaznost collect() const;     // empty numbers read 0

    framework::TklEdit *scPodvojnost, *scText, *scPoznamka, *scKcs;
    // scSuMd, scAuMd, scStMd, scVykonMd, scSuD, scAuD, scStD, scVykonD
    std::array<framework::TklEdit *, 8> casti{};

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace ledger
