/*
 * A dialog that opens for one company, gathers its fields into a ZadaniVystupu and starts the item
 * and the summary print from it. The dialog owns the report it made, so the report can outlive the
 * data it was built from.
 */
#pragma once
// TForm69: the universal output's selection, keys and title, and its two prints.
#include "framework/base/company_context.h"
#include "ledger/costing/universal_output.h"

#include <QDialog>

#include <array>
#include <memory>

class QAction;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace report {
class Report;
}

namespace ledger {

class TForm69 : public QDialog {
    Q_OBJECT
public:
    explicit TForm69(QWidget *parent = nullptr);
    // Defined out of line because report::Report is only declared here, and unique_ptr needs the
    // full type to delete m_report.
    ~TForm69() override;

    void otevri(const framework::Firma &firma);
    costing::ZadaniVystupu zadani() const;

    void PolozkovyClick();
    void SumarniClick();
    void VseClick();
    // The last print (for tests); its work table is gone by now.
    report::Report *tisk() const { return m_report.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void tiskni(bool sumarni);
    QLineEdit *pole(const costing::PoleVystupu &p) const;

    framework::Firma m_firma;
    // Owner of what tisk() hands out; that bare pointer is good only until this one is replaced or
    // the dialog goes.
    std::unique_ptr<report::Report> m_report;
    std::array<QLineEdit *, costing::kPolozekVystupu> m_od{};
    std::array<QLineEdit *, costing::kPolozekVystupu> m_do{};
    std::array<QLineEdit *, 4> m_trideni{};
    std::array<QLineEdit *, 4> m_soucty{};
    QLineEdit *EditFiltr = nullptr;
    QLineEdit *EditNadpis = nullptr;
    QRadioButton *RadioVse = nullptr;
    QRadioButton *RadioMD = nullptr;
    QRadioButton *RadioDAL = nullptr;
    QPushButton *ButtonPolozkovy = nullptr;
    QPushButton *ButtonSumarni = nullptr;
    QPushButton *ButtonVse = nullptr;
    QPushButton *ButtonZpet = nullptr;
    QAction *acZpet = nullptr;
};

} // namespace ledger
