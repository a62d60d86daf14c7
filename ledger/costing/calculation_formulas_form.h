/*
 * Declares a register window whose detail panel follows the current grid row and whose overrides
 * supply adding, editing, deleting and printing.
 */
#pragma once
// TForm64: the calculation formulas, the detail of the current line, and the list's print.
#include "ledger/registers/register_list.h"

#include <array>

class QLabel;

namespace report {
class Report;
}

namespace ledger {

class TForm65;

class TForm64 : public SeznamRegistru {
    Q_OBJECT
public:
    explicit TForm64(QWidget *parent = nullptr);
    // Defined in the source file, since destroying m_opis needs the full report::Report type.
    ~TForm64() override;

    void acPridatExecute() override;
    void acUpravitExecute() override;
    void acSmazatExecute() override;
    void acTiskExecute() override;
    TForm65 *editor();
    report::Report *opis() const { return m_opis.get(); }

protected:
    void nastavAkce() override;

private:
    void obnovPanel();

    // Owned by the window as its Qt parent; null until editor() is first called.
    TForm65 *m_editor = nullptr;
    std::unique_ptr<report::Report> m_opis;
    std::array<QLabel *, 3> lbVykony{};
    std::array<QLabel *, 5> lbHodnota{};
    std::array<QLabel *, 2> lbNj{};
    QLabel *lbKteraNj = nullptr;
};

} // namespace ledger
