#pragma once
// TForm177: one calculation unit, its number and name, with what is missing listed below.
#include "ledger/costing/calculation_units.h"

#include <QDialog>

class QAction;
class QPlainTextEdit;

namespace framework {
class TklEdit;
}

namespace ledger {

class TForm177 : public QDialog {
    Q_OBJECT
public:
    explicit TForm177(QWidget *parent = nullptr);

    void load(const costing::KalkulacniJednotka &j);
    costing::KalkulacniJednotka collect() const;
    bool kontrola(); // fills the memo; true when nothing is missing
    void acUlozitExecute();

    framework::TklEdit *scCislo, *scText;
    QPlainTextEdit *scChyby;
    QAction *acUlozit, *acStorno;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace ledger
