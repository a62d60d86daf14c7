#pragma once
// TForm65: one line of a calculation formula. Saving checks nothing: the checker does that.
#include "ledger/costing/calculation_formulas.h"

#include <QDialog>

#include <array>

namespace framework {
class TklEdit;
}

namespace ledger {

class TForm65 : public QDialog {
    Q_OBJECT
public:
    explicit TForm65(QWidget *parent = nullptr);

    void setHlavicka(const QString &hlavicka);
    void load(const costing::RadekVzorce &r);
    costing::RadekVzorce collect() const;

    framework::TklEdit *scCisloVzorce, *scPoradi, *scText, *scKteraNj;
    std::array<framework::TklEdit *, 3> scVykony{};
    std::array<framework::TklEdit *, 5> scHodnota{};
    std::array<framework::TklEdit *, 2> scNj{};

private:
    framework::TklEdit *edit(const QString &name, int delka, const QString &vzor = {});
};

} // namespace ledger
