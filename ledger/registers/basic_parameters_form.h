#pragma once
// Basic parameters of the company's ledger: control record, VAT rates and the settings of
// Nastaveni.ini, on eight pages.
#include "framework/base/company_context.h"
#include "ledger/journal/control.h"
#include "ledger/registers/basic_parameters.h"

#include <QDialog>
#include <QHash>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace framework {
class TklEdit;
}

namespace ledger {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    // What the dialog shows of the control record; the first page is made current.
    void load(const RidUcet &rid, const QString &hlavicka);
    // The record with every edited field taken from the controls.
    RidUcet collect(const RidUcet &puvodni) const;

    void loadNastaveni(const NastaveniParametru &n);
    NastaveniParametru collectNastaveni() const;
    void setSazby(double s1, double s2, double s3);
    std::array<QString, 3> sazby() const; // as typed

    // Folder whose rid_ucet.idx "Uložit" rewrites.
    void setSlozkaUcet(const QString &slozka) { m_slozka = slozka; }
    const RidUcet &ulozeno() const { return m_rid; }

    void Button1Click();
    void scTypDSChange();

    framework::TklEdit *edit(const QString &name) const { return m_edity.value(name); }

private:
    framework::TklEdit *novyEdit(QWidget *parent, const QString &name, int delka);
    QWidget *stranka(const QString &title);
    void kazdyUcet(RidUcet &rid, const std::function<void(framework::TklEdit *, qint16 &)> &f) const;

    QString m_slozka;
    RidUcet m_rid;
    QHash<QString, framework::TklEdit *> m_edity;
    QTabWidget *PageControl1;
    QRadioButton *RadioButton1, *RadioButton2;
    std::array<QCheckBox *, 13> m_uzavreno{};
    std::array<QRadioButton *, 4> m_vazba{};
    QCheckBox *scTiskInformaci;
    QFrame *Panel8;
    QComboBox *scCUfo, *scTypDS;
    QList<QWidget *> m_fyzicka, m_pravnicka;
    QPushButton *Button1, *btStorno;
};

// The main form's "Základní parametry": fills the dialog from the company's folder, and after "Uložit"
// stores the rates as typed and the settings (the control record the dialog wrote). True when saved.
bool zakladni_parametry(TForm2 &dialog, const framework::Firma &firma);

} // namespace ledger
