/*
 * Declares a register window whose add, edit and copy commands share one dialog: TForm37 fills it
 * and, once it is accepted, reads cislo() and nazev() back for saving.
 */
#pragma once
// The rooms register (TForm37) with its editor (TForm38).
#include "ledger/registers/register_list.h"

#include <QDialog>
#include <QPointer>

namespace framework {
class TklEdit;
}

namespace assets {

class TForm38 : public QDialog {
    Q_OBJECT
public:
    // Oprava updates the current room; Novy and Kopie insert one.
    enum class Rezim { Novy, Kopie, Oprava };
    explicit TForm38(QWidget *parent = nullptr);
    void nacti(Rezim rezim, int cislo, const QString &nazev);
    int cislo() const;
    QString nazev() const;
    void acOKExecute();

private:
    framework::TklEdit *scCislo, *scNazev;
};

class TForm37 : public ledger::SeznamRegistru {
    Q_OBJECT
public:
    explicit TForm37(QWidget *parent = nullptr);
    void acPridatExecute() override;
    void acUpravitExecute() override;
    void acSmazatExecute() override;
    void acTiskExecute() override;
    void acKopirovatExecute();

protected:
    void nastavAkce() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void uprav(TForm38::Rezim rezim);
    QAction *acKopirovat = nullptr;
    // The dialog is a child of the window, so Qt deletes it; the QPointer only watches it.
    QPointer<TForm38> m_editor;
};

} // namespace assets
