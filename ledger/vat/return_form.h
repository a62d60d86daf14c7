#pragma once
// The VAT return form: header kept in Nastaveni.ini, amount fields computed from the journal and the
// row rules at every showing, totals recomputed while the user corrects fields, print and filing.
#include "framework/base/company_context.h"
#include "ledger/vat/return_header.h"
#include "ledger/vat/vat_rules.h"

#include <QDialog>
#include <QHash>

#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace ledger::vat {

class TForm137 : public QDialog {
    Q_OBJECT
public:
    explicit TForm137(QWidget *parent = nullptr);

    // The showing's steps: header from the ini file, amounts at 0, the period, the computation.
    void priprav(const framework::Firma &firma, int od, int do_, const std::vector<PravidloDph> &pravidla);
    // What the form states; refused while a total met a field that is not a number.
    io::Result<PriznaniDph> udaje() const;
    const framework::Firma &firma() const { return m_firma; }

    // The XML filing plugs in here; without it the action says it is not available yet.
    using GenerovaniXml = std::function<void(QWidget *okno, const PriznaniDph &priznani, const framework::Firma &firma)>;
    static void nastavGenerovaniXml(GenerovaniXml generovani);

    void acNahledExecute();
    void acOdeslaniDSExecute();
    void acZpetExecute();
    void scPole1bChange(); // recomputes the totals

protected:
    void done(int r) override; // writes the header back

private:
    void rozvrzeni();      // return_form_layout.cpp
    void nactiHlavicku(const HlavickaPriznani &h);
    HlavickaPriznani hlavicka() const;
    std::map<QString, QString> pole() const;
    QLineEdit *text(const char *jmeno);

    framework::Firma m_firma;
    bool m_preruseno = false;
    QString m_chybaSouctu; // the totals' fault, empty when they are sound
    std::optional<ObdobiPriznani> m_spoctene; // the period of the figures computed
    QTabWidget *PageControl1 = nullptr;
    QHash<QString, QLineEdit *> m_texty; // header fields by object name
    QHash<QString, QLineEdit *> m_pole;  // amount fields by name without "scPole"
    QRadioButton *scRadne = nullptr, *scDodatecne = nullptr;
    QCheckBox *scOpravne = nullptr, *scTrans = nullptr;
    QComboBox *scTypPlatce = nullptr;
    QLabel *lbChyba = nullptr;
    QAction *acNahled = nullptr, *acOdeslaniDS = nullptr, *acZpet = nullptr;
};

} // namespace ledger::vat
