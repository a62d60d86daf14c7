#pragma once
// What the edit dialogs of a monthly report share: the memo of problems and the two actions at the
// bottom, and controls bound to the columns of one row, loaded on every showing and saved by one
// update of the row's `ID`.
#include "platform/db/db.h"
#include "platform/io/result.h"

#include <QDialog>
#include <QHash>
#include <QKeySequence>
#include <QStringList>

class QAction;
class QCheckBox;
class QFormLayout;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QToolButton;

namespace framework {
class TklEdit;
}

namespace payroll::hlaseni {

enum class Ovladani {
    Text,       // text entry, saved untrimmed
    Kod,        // code-list entry: typed or picked
    KodVyber,   // code-list entry filled only by the picker (typed while its list is not delivered)
    KodZakazany,// code-list entry shown, not changeable
    Popis,      // read-only: the description of the stored key
    Cteni,      // read-only text, never saved
    CteniCele,  // read-only whole number, never saved
    Cele,       // whole-number box
    Desetinne,  // number box with decimals
    Datum,      // date entry, empty for null
    Vyber,      // date picker
    DatumCas,   // date-and-time picker
    Zaskrtnuti, // check box
};

class EditorRadku : public QDialog {
    Q_OBJECT
public:
    // The payroll folder the row lives in.
    QString slozkaMzdy;

    QPlainTextEdit *scChyby;
    QAction *acUlozit;
    QAction *acZavrit; // acStorno or acZpet
    QTabWidget *stranky = nullptr;

    // The control of a column (a TklEdit, QCheckBox, QDateEdit or QDateTimeEdit).
    QWidget *ovladac(const QString &sloupec) const;
    framework::TklEdit *edit(const QString &sloupec) const;
    QCheckBox *zaskrtnuti(const QString &sloupec) const;
    QToolButton *vyber(const QString &sloupec) const;

    // Loads the row into the controls, then the visibility rules and the check.
    void nacti();
    // Writes the row and closes with OK; false (the user told) when nothing was written.
    bool uloz();

signals:
    // The picker of the column's code list has put back a key.
    void vybrano(const QString &sloupec);

protected:
    EditorRadku(QWidget *parent, const QString &jmeno, const QString &titulek, const QString &tabulka,
                const QKeySequence &ulozit, bool zpet, bool jenBezChyb);

    virtual QString klic() const = 0;
    virtual void pravidla() {}                 // visibility rules after a load
    virtual QStringList chyby() const { return {}; }
    // The values to write beyond the bound controls, or a change of them.
    virtual void doplnUlozeni(QVariantMap &) const {}
    virtual void poNacteni(const db::Record &) {}

    QWidget *stranka(const QString &titulek);  // a new page; without a caption the one body, no pages
    QFormLayout *skupina(QWidget *stranka, const QString &titulek); // a group box on the page
    QFormLayout *formular(QWidget *stranka);   // rows outside the groups
    // A control bound to the column, with its caption (the column's form caption when none)
    // as the row's label or the check box's text.
    QWidget *pole(QFormLayout *f, const QString &sloupec, Ovladani druh, const QString &ciselnik = {}, int mista = 0,
                  const QString &jednotka = {}, const QString &popisek = {});
    // Several columns of one kind, each with its caption.
    void poleVse(QFormLayout *f, std::initializer_list<const char *> sloupce, Ovladani druh, int mista = 0,
                 const QString &jednotka = {});
    // The same control without a row of its own (for grids).
    QWidget *samotne(QWidget *rodic, const QString &sloupec, Ovladani druh);
    void kontrola();                           // fills and shows the memo, enables saving

    void showEvent(QShowEvent *e) override;

    bool m_nacitani = false;

private:
    struct Vazba {
        Ovladani druh;
        QWidget *w;
        QString ciselnik;
        int mista = 0;
        QToolButton *tlacitko = nullptr;
    };
    QWidget *vytvor(QWidget *rodic, const QString &sloupec, Ovladani druh, const QString &ciselnik, int mista,
                    const QString &popisek);
    io::Result<QVariantMap> hodnoty() const;

    QString m_tabulka;
    bool m_jenBezChyb;
    QHash<QString, Vazba> m_vazby;
    QStringList m_poradi;
    db::TableDef m_def;
};

} // namespace payroll::hlaseni
