#pragma once
// "Dohrání účetních položek z jiného počítače": appends the postings of another computer's copy
// of the company and empties them there.
#include "framework/base/company_context.h"
#include "ledger/yearend/merge.h"

#include <QDialog>

#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace ledger::yearend {

class TForm52 : public QDialog {
    Q_OBJECT
public:
    explicit TForm52(QWidget *parent = nullptr);

    void nastavFirmu(const framework::Firma &firma) { m_firma = firma; }
    const framework::Firma &firma() const { return m_firma; }

    void FormShow();
    void FormClose();
    void acVybratSlozkuExecute();
    void acDohratExecute();

    // The folder dialog (tests answer it): parent, text, start folder; empty when cancelled.
    using VyberSlozky = std::function<QString(QWidget *, const QString &, const QString &)>;
    void setVyberSlozky(VyberSlozky v) { m_vyber = std::move(v); }

public slots:
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString firmaIni() const;

    framework::Firma m_firma;
    VyberSlozky m_vyber;

    QLineEdit *scSlozka;
    QCheckBox *scPocatecniStav;
    QLabel *lbPocet;
    QLabel *lbMD;
    QLabel *lbDal;
    QPlainTextEdit *scChyby;
    QAction *acVybratSlozku;
    QAction *acDohrat;
    QAction *acZpet;
};

} // namespace ledger::yearend
