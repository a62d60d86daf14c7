#pragma once
// The balance sheet and the profit and loss of subsidised organisations: recomputed at every
// showing from the templates of the Plus folder and the journal, printed through templates.
#include "framework/base/company_context.h"
#include "ledger/statements/row_model.h"
#include "ledger/statements/subsidised_templates.h"

#include <QDialog>

class QAction;

namespace ui {
class DataGrid;
}

namespace framework {
class TklEdit;
}

namespace ledger::statements {

class TFRozvaha : public QDialog {
    Q_OBJECT
public:
    explicit TFRozvaha(QWidget *parent = nullptr);
    void nastavFirmu(const framework::Firma &firma);

    void acPrepocitatExecute();
    void acAktivaExecute();
    void acPasivaExecute();

    framework::TklEdit *edMesic, *edMesicMinule;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void tiskni(const QString &strana);

    framework::Firma m_firma;
    ui::DataGrid *DBGrid1;
    RowModel<RadekRozvahy> *m_model;
    QAction *acPrepocitat, *acAktiva, *acPasiva, *acZpet;
};

// "Oprava údajů výkazu příspěvkové organizace": the four amounts of one line.
class TFVykazDet : public QDialog {
    Q_OBJECT
public:
    explicit TFVykazDet(QWidget *parent = nullptr);
    void napln(const RadekVykazu &radek);
    QStringList castky() const; // main, economic; current, then previous

    framework::TklEdit *edHlavni, *edHosp, *edHlavniMinule, *edHospMinule;
};

class TFVykaz : public QDialog {
    Q_OBJECT
public:
    explicit TFVykaz(QWidget *parent = nullptr);
    void nastavFirmu(const framework::Firma &firma);

    void acPrepocitatExecute();
    void acTiskExecute();
    void acUpravitExecute();

    framework::TklEdit *edStrediska, *edMesic, *edMesicMinule;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void povolUpravit();

    framework::Firma m_firma;
    ui::DataGrid *DBGrid1;
    RowModel<RadekVykazu> *m_model;
    TFVykazDet *m_editor = nullptr;
    QAction *acPrepocitat, *acTisk, *acUpravit, *acZpet;
};

} // namespace ledger::statements
