#pragma once
// The asset card: one long-term asset typed or corrected, its depreciation recomputed while typing,
// saved only while nothing is missing and no month is over-depreciated.
#include "assets/app/company_opening.h"
#include "assets/card/card_checks.h"
#include "assets/tables/asset_record.h"

#include <QDialog>
#include <QHash>

#include <array>
#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace framework {
class TklEdit;
}

namespace assets {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    // Sets the card up for an asset: mode "N" a new one, "O" a correction. The state stays the
    // caller's: the tax switch changes its control record.
    void priprav(QChar rezim, const Majetek &m, StavMajetku &stav);
    // Shows the card modally; true after a save, the saved asset in majetek().
    bool otevri(QChar rezim, const Majetek &m, StavMajetku &stav);

    const Majetek &majetek() const { return m_m; }
    QStringList kontroly() const;

    void proved_kontrolu();
    void ulozit();

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    struct PopisPole;
    framework::TklEdit *pridejPole(const PopisPole &p, QWidget *rodic);
    void FormShow();
    PodminkyKarty podminky() const; // needs the state
    void zmenaPole(const QString &sloupec, unsigned reakce);
    void navrhniDanovouSazbu();
    void vstupMesice(int mesic);
    void opusteniVyrazeni();
    void cbDanoveHodnotyClick();
    void ucetni();
    void danove();
    void napoveda();
    void ukazHodnoty();
    void ukazDanovyOdpis();
    void otevriPole(const QString &sloupec, bool otevrene);
    void otevriMesice(bool otevrene);
    void prectiPole(const QString &sloupec);

    Majetek m_m;
    StavMajetku *m_stav = nullptr;
    QChar m_rezim = u'N';
    std::optional<double> m_navrzenaSazba; // the straight-line rate the card offered a new asset
    std::optional<double> m_ulozenaSazba;  // the corrected asset's saved rate: asked about when it was taken
    QHash<QString, framework::TklEdit *> m_pole;
    QHash<QObject *, QString> m_napovedy;
    QString m_upravovane;  // the box being typed into keeps its own text
    std::array<QLabel *, 4> m_popiskyCen{};
    QLabel *lbDanovyOdpis;
    QLabel *lbProcento;
    QLabel *lbNapoveda;
    QCheckBox *cbDanoveHodnoty;
    QListWidget *lbKontroly;
    QPushButton *btUlozit;
};

} // namespace assets
