#pragma once
// "Podání Registrace zaměstnance": the submissions, their employees, the generation of the REGZEC
// document and its hand-over to the validation window.
#include "framework/base/company_context.h"
#include "payroll/jmhz/regzec.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class QAction;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

namespace ui {
class DataGrid;
class TableModel;
} // namespace ui

namespace payroll {

class TValidaceXml;

enum class Rezim { emAdd, emEdit };

class TPodaniRegzecDetail : public QDialog {
    Q_OBJECT
public:
    explicit TPodaniRegzecDetail(QWidget *parent = nullptr);
    // The saved submission's id, or -1 when the user cancels.
    static int Execute(db::Database &mzdy, Rezim mode, int aid, QWidget *parent);

    void nacti(db::Database &mzdy, Rezim mode, int aid);
    bool zkontroluj();
    void acUlozitExecute();

    QLineEdit *edAkce, *edPlatno;
    QPushButton *btAkce;
    QPlainTextEdit *memChyby;
    QAction *acUlozit, *acStorno;
    int ulozeno = -1;

private:
    db::Database *m_mzdy = nullptr;
    Rezim m_mode = Rezim::emAdd;
    int m_id = -1;
};

// "Výběr zaměstnanců": marks in Os_karty.znacka, closed by "<--- Přidat označené".
class TVyberZamestnancu : public QDialog {
    Q_OBJECT
public:
    explicit TVyberZamestnancu(QWidget *parent = nullptr);
    void nacti(db::Database &mzdy); // clears every mark
    void prepniZnacku(int radek);
    void nastavVse(bool stav);
    QList<int> oznaceni() const;

    ui::DataGrid *grid;
    ui::TableModel *model;
    QPushButton *btVse, *btNic, *btPridat, *btZpet;

private:
    db::Database *m_mzdy = nullptr;
};

class TPodaniRegzec : public QDialog {
    Q_OBJECT
public:
    explicit TPodaniRegzec(QWidget *parent = nullptr);
    // False when the duty file cannot be read (the user has been told).
    bool zobraz(const framework::Firma &firma);

    void acPridatExecute();
    void acUpravitExecute();
    void acSmazatExecute();
    void acZmenitStavExecute();
    void acPridatZamExecute();
    void acOdebratExecute();
    void acVygenerovatExecute();

    int aktualniPodani() const; // -1 when none
    void jdiNaPodani(int id);
    TValidaceXml *validace(); // made on first use

    ui::DataGrid *grPodani, *grZamestnanci;
    ui::TableModel *mdPodani, *mdZamestnanci;
    QAction *acPridat, *acUpravit, *acSmazat, *acZmenitStav, *acPridatZam, *acOdebrat, *acVygenerovat, *acZpet;
    QProgressBar *pbPrubeh;

private:
    void otevriPodani(int naId, bool jinakPosledni = false);
    void otevriZamestnance();
    void aktualizujAkce();

    framework::Firma m_firma;
    std::optional<db::Database> m_mzdy;
    jmhz::Povinnosti m_povinnosti;
    jmhz::RegistrAtributu m_registr;
    jmhz::NastaveniZamestnavatele m_zamestnavatel;
    QPointer<TValidaceXml> m_validace;
    QPointer<TVyberZamestnancu> m_vyber;
};

void registrujRegistraciZamestnancu();

} // namespace payroll
