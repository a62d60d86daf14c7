#pragma once
// "Druhy pohybů" (TForm2) and its dialog "Povolený druh pohybu" (TForm3).
#include "livestock/registers/movement_kinds.h"
#include "livestock/registers/register_window.h"

class QComboBox;

namespace framework {
class TklEdit;
}

namespace livestock {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    // The row to edit (pocitadlo 0 for a new one) and the list the number is checked against.
    void load(db::Database &zvirata, qint64 pocitadlo, const ZadaniPohybu &z, const Ciselniky &c);
    ZadaniPohybu collect() const;
    void acUlozitExecute();

    framework::TklEdit *Edit1, *Edit2, *Edit3;
    QComboBox *RadioGroup1, *RadioGroup2, *RadioGroup3;

private:
    db::Database *m_db = nullptr;
    const Ciselniky *m_ciselniky = nullptr;
    qint64 m_pocitadlo = 0;
    QString m_puvodni;
};

class TForm2 : public SeznamZvirat {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    void acPridatExecute() override;
    void acOpravitExecute() override;
    void acSmazatExecute() override;
    void acTiskExecute() override;
    TForm3 *dialog();

protected:
    QString dotaz() const override;
    void nastavAkce() override;
    void dvojklik() override;

private:
    void poZmene() override;
    TForm3 *m_dialog = nullptr;
};

} // namespace livestock
