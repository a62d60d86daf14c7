#pragma once
// The export of postings for the receiving authority (Form179gordic), docked among the outputs.
#include "framework/base/company_context.h"
#include "ledger/postings_export/postings_export.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;

namespace report {
class TemplateReport;
}

namespace ledger::postings_export {

// The data set "obraty" of the control-turnover print.
void pripravObraty(report::TemplateReport &r, const std::vector<Obrat> &obraty);

class TForm179gordic : public QWidget {
    Q_OBJECT
public:
    explicit TForm179gordic(QWidget *parent = nullptr);
    void nastavFirmu(const framework::Firma &firma) { m_firma = firma; }

    void acExportExecute();
    void acCopyToClipboardExecute();
    void acZobrazitObratyExecute();
    // Reads the settings and resets the fields (when the form is shown).
    void FormShow();
    // Writes the folder and both company numbers back (when the form is hidden).
    void FormClose();

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    void zmena();
    framework::Firma m_firma;
    std::vector<Obrat> m_obraty;
    QLineEdit *scCesta, *scIcoZpracovatele, *scIcoUctujici, *scAdresa, *scPredmet;
    QComboBox *scIdentifikatorVstupu;
    QSpinBox *scMesOd, *scMesDo;
    QCheckBox *scPS;
    QLabel *lbNadpis, *lbSoubor;
    QAction *acExport, *acCopyToClipboard, *acZobrazitObraty;
};

} // namespace ledger::postings_export
