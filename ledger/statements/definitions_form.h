#pragma once
// The definition table of the business statements: its listing, the row editor, the check of
// repeated accounts, the print and the reload of the model.
#include "framework/base/company_context.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace framework {
class TklEdit;
}

namespace ledger::statements {

// Editor of one definition row.
class TForm155 : public QDialog {
    Q_OBJECT
public:
    explicit TForm155(QWidget *parent = nullptr);

    // The row's identity, type and values; the correction panel only for a "U" row.
    void napln(const QString &identita, const QString &typ, const QString &ucty, const QString &uctyK, double kor,
               double korMin, bool zkraceny);

    QLineEdit *edZakladni, *edKorekce;
    framework::TklEdit *edAktualni, *edMinule;
    QCheckBox *chZkraceny;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QLabel *lbRadek, *lbTyp, *lbKorekce;
    QGroupBox *pnKorekce;
};

class TForm154 : public QDialog {
    Q_OBJECT
public:
    explicit TForm154(QWidget *parent = nullptr);

    // The month is the statements window's: "Kontrola" compares that month's rounded totals.
    void nastavFirmu(const framework::Firma &firma, int mesic = 12);

    void acUpravitExecute();
    void acNahledExecute();
    void acKontrolaExecute();
    void acNahraniVzoruExecute();

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void otevri(int pocitadlo = -1);
    int aktualniPocitadlo() const;
    bool rozvaha() const;
    QString typRadku() const;

    framework::Firma m_firma;
    int m_mesic = 12;
    QRadioButton *rbRozvaha, *rbVykaz;
    QCheckBox *chKorigovane;
    ui::DataGrid *DBGrid1;
    ui::TableModel *m_model;
    TForm155 *m_editor = nullptr;
    QAction *acUpravit, *acNahled, *acKontrola, *acNahraniVzoru, *acZpet;
};

} // namespace ledger::statements
