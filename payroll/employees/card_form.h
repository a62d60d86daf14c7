#pragma once
// "Pracovník" (TForm7): the employee card on which a row of Os_karty is created or edited, with
// its checks, the holiday recomputation, the work-calendar choice and the address check.
#include "payroll/employees/card_logic.h"
#include "payroll/employees/ruian.h"
#include "payroll/control/payroll_control_file.h"
#include "payroll/services/lookups.h"

#include <QDialog>
#include <QMap>
#include <QStringList>

#include <array>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QTabWidget;

namespace framework {
class TklEdit;
}

namespace payroll {

struct StavMezd;
class TFRpd;

class TForm7 : public QDialog {
    Q_OBJECT
public:
    explicit TForm7(QWidget *parent = nullptr);

    // Prepares the card for the row of that Pocitadlo (0: a new employee) of the payroll folder.
    void otevri(const StavMezd &stav, qint64 pocitadlo);
    // The row written by the last save; 0 when the card was left without saving.
    qint64 ulozeno() const { return m_ulozeno; }

    void acUlozitExecute();
    void acOveritAdresuExecute();
    void acWebRuianExecute();
    void acPrepocetExecute();
    void acRpdExecute(bool minulyRok);
    void zrusKalendar(bool minulyRok);
    void invaliditaZmenena(int druh);
    void danZmenena(int rezim);
    void prohlaseniZmeneno(bool zaskrtnuto);

    // The card's values as the checks read them.
    ZadaniKarty zadani() const;

    // Tests point the address check at their own server.
    void setRuian(const RuianNastaveni &n) { m_ruian = n; }

    framework::TklEdit *edit(const QString &pole) const; // a bound edit by its field, nullptr when none

    QTabWidget *PageControl1;
    QDateEdit *dtNarozen;
    framework::TklEdit *edPomerOd, *edPomerDo, *edPohlavi, *edDruhCinnosti, *edStat, *edObcanstvi, *edMistoVykonu,
        *edDruhDuchodu, *edKlice, *edProhlaseniMesice, *edCsszInso, *edCsszInsp;
    std::array<framework::TklEdit *, 10> edPdov; // D1..D4 akt, H1..H4 akt, D4 min, H4 min
    QCheckBox *cbZamMalehoRozsahu, *cbKratitPlat, *cbClenstviOS, *cbZamestnanec, *cbDuchodce, *cbStudent,
        *cbOsamelaOsoba, *cbProhlaseni, *cbNerezident, *cbRocniZuctovani, *cbVzdySuperhruba;
    QComboBox *cbInvalidita, *cbJakeSocialni, *cbJakeZdravotni, *cbJakaDan, *cbTypSlevySoc, *cbCSSZ103,
        *cbCnpSpecifikace;
    QLabel *lbRpd, *lbRpdMin, *lbPoznamkaDane;
    std::array<QLabel *, 5> lbOsOh;
    std::array<QLabel *, 10> lbVolit;
    QLabel *lbPrumeryMinuly, *lbPrumeryAktualni;
    QPlainTextEdit *mmTextMl;
    QAction *acUlozit, *acStorno, *acOveritAdresu, *acWebRuian, *acPrepocet, *acRpd, *acRpdMin, *acCiselniky;

    // Storno, Esc or closing: a card changed since it was opened is discarded only after asking.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList m_stavPriOtevreni; // the inputs as loaded, to tell a changed card
    // The pages in their order and the parts built after them (card_form_layout.cpp); what the
    // actions and the wiring need of the pages comes back in PrvkyStranek.
    struct PrvkyStranek;
    void strankaJmhz(PrvkyStranek &t);
    void strankaOsobni(PrvkyStranek &t);
    void strankaDanove(PrvkyStranek &t);
    void strankaPrumery();
    void strankaVolitelne();
    void strankaTexty();
    void strankaCssz();
    void strankaCizozemci();
    void vytvorAkce(const PrvkyStranek &t);
    void propoj(const PrvkyStranek &t);

    framework::TklEdit *vazany(QWidget *rodic, const QString &pole, int delka = 0);
    framework::TklEdit *cislo(QWidget *rodic, const QString &pole, int cislic);
    framework::TklEdit *desetinne(QWidget *rodic, const QString &pole, int delka, int desetin);
    framework::TklEdit *ciselnik(QWidget *rodic, const char *jmeno, const QString &seznam);
    void naplnZRadku();
    void nastavKalendar(bool minulyRok, qint64 id);
    QVariantMap hodnoty() const;
    void prepisSeznamy();

    // Texts both the pages and the loading show.
    static const QString vyberteKlepnutim;
    static const QStringList slevySoc;

    QString m_mzdy;
    int m_rok = 0;
    qint64 m_pocitadlo = 0;
    qint64 m_ulozeno = 0;
    QVariantMap m_radek; // the row as loaded (a new card: its defaults)
    db::TableDef m_def;
    QMap<QString, framework::TklEdit *> m_edity;
    std::vector<std::pair<framework::TklEdit *, QString>> m_ciselniky; // code fields and their lists
    IdentitaKarty m_otevreni;
    std::array<qint64, 2> m_kalendar{}; // this year's and last year's choice
    VetaRidiciMzdy m_rid;
    Legislativa m_zakon;
    SeznamyMezd m_seznamy;
    RuianNastaveni m_ruian;
    TFRpd *m_rpd = nullptr;
};

} // namespace payroll
