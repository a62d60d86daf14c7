#pragma once
// "Přehled Podání měsíčních hlášení": the year's monthly reports, their relations and the rows
// under the current relation; from here reports are created, recomputed, checked, generated,
// marked accepted and corrected.
#include "payroll/employer_report/recompute.h"
#include "platform/db/db.h"

#include <QDialog>

#include <functional>
#include <map>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTimer;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace payroll::hlaseni {

class TPodani : public QDialog {
    Q_OBJECT
public:
    explicit TPodani(QWidget *parent = nullptr);

    // The payroll folder, the company folder, the year and the recomputation's settings.
    void otevri(const QString &dirMzdy, const QString &slozkaFirmy, int rok, const NastaveniPrepoctu &n);

    void NactiSeznam();
    void PodaniPosun();  // the report under the cursor changed
    void PomeryPosun();  // restarts the detail timer
    void TimerDetail();
    void aktualizujAkce();

    void acPodaniPridatRadneExecute();
    void acPodaniPridatOpravneExecute();
    void acPodaniUpravitExecute();
    void acPodaniSmazatExecute();
    void acPodaniPrepocitatExecute();
    void acXmlBindingExecute();
    void acStavPodaniExecute();
    void acPodaniObnovitExecute();
    void acKontrolaProhlizecJmhzExecute();
    void acPomerUpravitExecute();
    void acSouhrnUpravitExecute();
    void acDetiUpravitExecute();
    void acEldpUpravitExecute();
    void acVyzivujePridatExecute();
    void acVyzivujeUpravitExecute();
    void acVyzivujeSmazatExecute();
    void acPomeryZamitnuteExecute(bool zamitnout);
    void prepniZnacku(int row);

    QLineEdit *edGuid;
    QCheckBox *chbProhlizec;
    QLabel *lbOpravne;
    ui::DataGrid *grPodani, *grPomery, *grAgentury, *grVyzivuje, *grDeti, *grEldp;
    QTimer *tmDetail;
    std::map<QString, QAction *> akce; // by the action's name

    QString idPodani, idPomeru, oznacene;
    int mesic = 0;
    bool jeOpravne = false, jePotvrzene = false, maOpravneP = false;

protected:
    void showEvent(QShowEvent *e) override;

private:
    QAction *pridej(const char *jmeno, const QString &text, void (TPodani::*f)());
    QAction *pridej(const char *jmeno, const QString &text, std::function<void()> f);
    void nactiPomery();
    void nactiDetail(ui::TableModel *m, const QString &tabulka, const QString &poradi);
    bool prepocitej();

    std::optional<db::Database> m_mzdy;
    QString m_dirMzdy, m_slozkaFirmy;
    int m_rok = 0;
    NastaveniPrepoctu m_nastaveni;
    ui::TableModel *m_podani, *m_pomery, *m_vyzivuje, *m_deti, *m_eldp;
};

} // namespace payroll::hlaseni

namespace payroll {
// Registers "acMesicniHlaseni" with the payroll main window.
void registrujMesicniHlaseni();
} // namespace payroll
