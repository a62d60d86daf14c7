#pragma once
// "Zůstatky na účtech" (balances up to the posting form's month) and the document list of a month.
#include "platform/db/db.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QTableWidget;

namespace ledger {

class TForm145 : public QDialog {
    Q_OBJECT
public:
    explicit TForm145(QWidget *parent = nullptr);

    // The ledger folder and the accounts its control record lists for balances while entering.
    void nastav(const QString &ucetFolder, const std::array<qint16, 5> &zustatkoveUcty);
    void nacti(); // on show, F5 and every click of "Pouze vybrané účty"

    int zust_mesic = 0;
    int zust_rok = 0;

protected:
    void showEvent(QShowEvent *e) override;

private:
    QString m_ucet;
    std::array<qint16, 5> m_ucty{};
    QCheckBox *m_vybrane;
    QTableWidget *m_grid;
};

// "Přehled dokladů za období": the runs of document numbers of a month in a template print.
class TForm183 {
public:
    // Fills `vystup` and previews the template; false when the print could not be shown.
    bool zjisti(db::Database &ucet, int rok);

    int mesic = 0;
    QString obdobi; // the period as the posting form shows it
    QString vystup;
};

} // namespace ledger
