#pragma once
// The employee list's outputs: name list, signature sheet, card and confirmation prints, the CSV
// export of the listed employees and the free employee numbers. Each window works on what the
// list shows at the moment it is used.
#include "payroll/employees/output_source.h"
#include "platform/db/db.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QDateEdit;
class QSpinBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace payroll {

class TForm6;
struct StavMezd;

// The agreement's checks in their order; empty when it may be previewed.
struct ZadaniDohody {
    QString zastoupeny, prace, misto, delka, ujednani, ucet, podepsano;
    int rozsah = 0, odmena = 0;
};
QStringList kontrola_dohody(const ZadaniDohody &d);
// "Titul Jméno Příjmení", the title and its blank only when there is one.
QString jmeno_prijmeni(const QString &titul, const QString &jmeno, const QString &prijmeni);

// The employee numbers of the payroll folder in ascending order.
std::vector<int> cisla_pracovniku(db::Database &mzdy);

class VystupPracovniku : public QDialog {
    Q_OBJECT
public:
    void nastav(const ZdrojVystupu &z) { m_z = z; }
    QPushButton *btNahled;

protected:
    VystupPracovniku(const char *jmeno, const QString &titulek, QWidget *parent);
    virtual void nahled() = 0;
    ZdrojVystupu m_z;
};

// The name list.
class TForm183 : public VystupPracovniku {
    Q_OBJECT
public:
    explicit TForm183(QWidget *parent = nullptr);
    void nahled() override;
};

// The signature sheet with its own title and intro text.
class TForm184 : public VystupPracovniku {
    Q_OBJECT
public:
    explicit TForm184(QWidget *parent = nullptr);
    void nahled() override;
    QLineEdit *edNadpis, *edText;
};

// The employee card print: all listed or the current employee.
class TForm179 : public VystupPracovniku {
    Q_OBJECT
public:
    explicit TForm179(QWidget *parent = nullptr);
    void nahled() override;
    QCheckBox *cbVse;
};

// The employment confirmation of the current employee.
class TForm180 : public VystupPracovniku {
    Q_OBJECT
public:
    explicit TForm180(QWidget *parent = nullptr);
    void nahled() override;
};

// The agreement to complete a job for the current employee; its texts are remembered in Data.ini.
class TForm135 : public VystupPracovniku {
    Q_OBJECT
public:
    explicit TForm135(QWidget *parent = nullptr);
    void nahled() override;
    void kontrola();
    ZadaniDohody zadani() const;
    QLineEdit *edZastoupeny, *edMisto, *edUcet, *edPodepsano;
    QPlainTextEdit *mmPrace, *mmDelka, *mmUjednani, *mmChyby;
    QSpinBox *seRozsah, *seOdmena;
    QDateEdit *deDne;
    QPushButton *btPredvyplnitDelka, *btPredvyplnitUjednani;

protected:
    void showEvent(QShowEvent *e) override;
};

// The CSV export of the employee grid.
class TForm181 : public VystupPracovniku {
    Q_OBJECT
public:
    explicit TForm181(QWidget *parent = nullptr);
    void nahled() override;
    // Without the dialog: straight into the file (the tests' way).
    bool exportuj(const QString &soubor, bool dialog);
};

// The free employee numbers, found on every showing.
class Tfmz001 : public VystupPracovniku {
    Q_OBJECT
public:
    explicit Tfmz001(QWidget *parent = nullptr);
    void nahled() override;
    QPlainTextEdit *mmCisla;
    QLabel *lbCelkem;

protected:
    void showEvent(QShowEvent *e) override;
};

// What the list's windows read: the company of `stav`, the list's rows when used.
ZdrojVystupu zdrojVystupu(TForm6 *seznam, const StavMezd &stav);

// Creates the outputs once (the holiday usage among them), registers them with the outputs hub
// and hands them the list.
void pripravVystupyPracovniku(TForm6 *seznam, const StavMezd &stav);

} // namespace payroll
