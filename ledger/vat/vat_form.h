#pragma once
// The VAT processing window: the months, the row rules and the four VAT outputs of the period.
#include "framework/base/company_context.h"
#include "ledger/vat/legacy_print.h"
#include "ledger/vat/vat_rules.h"

#include <QDialog>

#include <memory>

class QAction;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class DataGrid;
class TableModel;
}

namespace ledger::vat {

class TForm137;
class TForm176;

class TForm36 : public QDialog {
    Q_OBJECT
public:
    explicit TForm36(QWidget *parent = nullptr);
    ~TForm36() override;

    void nastavFirmu(const framework::Firma &firma);
    // The month fields as numbers, 0 when not one.
    int mesicOd() const;
    int mesicDo() const;
    Trideni trideni() const;
    TForm137 *priznani() const { return m_priznani; }

    void kontrola_obdobi();
    void acPridatExecute();
    void acUpravitExecute();
    void acSmazatExecute();
    void acPodkladyExecute();
    void acPriznaniExecute();
    void acSoupisDiferenciExecute();
    void btPodkladyClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int r) override; // closes the rule table

private:
    void otevriPravidla();
    void zavriPravidla();
    void upravPravidlo(const PravidloDph &p);
    UctyDph uctyDph() const;
    bool mesice(int *od, int *do_) const;

    framework::Firma m_firma;
    std::unique_ptr<db::Database> m_db;
    std::unique_ptr<db::Cursor> tbRidDPH;
    ui::TableModel *m_model;
    ui::DataGrid *grMaster;
    QLineEdit *scMesicOd, *scMesicDo, *scDiference;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3, *RadioButton4;
    QAction *acPridat, *acUpravit, *acSmazat, *acPodklady, *acPriznani, *acSoupisDiferenci, *acZpet;
    QPushButton *btPodklady;
    TForm176 *m_editor = nullptr;  // created on first use
    TForm137 *m_priznani = nullptr;
    std::unique_ptr<TForm37> m_form37;
    std::unique_ptr<TForm102> m_form102;
};

} // namespace ledger::vat
