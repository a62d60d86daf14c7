#pragma once
// The editor both small-asset dialogs share: boxes made from a field table, "Celkem Kč" computed
// from the pieces and the price while typing, "Uložit" only with some pieces.
#include <QDialog>
#include <QHash>

#include <vector>

class QLabel;
class QPushButton;

namespace framework {
class TklEdit;
}

namespace assets {

struct PoleEditoru {
    const char *jmeno, *popis;  // the field; an empty label puts the box beside the one before
    int delka;
    char druh;                  // c digits, t text, u upper case, d decimal with 2 places
};

class EditorPolozky : public QDialog {
    Q_OBJECT
public:
    void kontrola();

protected:
    // lbMnozstvi shows `chybiMnozstvi` (red when `cervene`) while no pieces are typed.
    EditorPolozky(QWidget *parent, const std::vector<PoleEditoru> &pole, const QString &chybiMnozstvi, bool cervene);

    int cislo(const char *pole) const;
    QString text(const char *pole) const;
    double cena() const;
    // A number into its box; 0 leaves it empty when `prazdnaNula`.
    void nastavCislo(const char *pole, double x, bool prazdnaNula);
    void nastavText(const char *pole, const QString &t);
    framework::TklEdit *box(const char *pole) const;

private:
    QHash<QString, framework::TklEdit *> m_pole;
    QLabel *lbMnozstvi, *lbCelkem;
    QPushButton *btUlozit;
};

} // namespace assets
