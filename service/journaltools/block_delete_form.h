#pragma once
// "Smazat záznamy v souboru účetních případů": the block chosen by counter (TForm7) and the
// review of the old and the new journal before the replacement (TForm8).
#include "framework/base/company_context.h"
#include "service/journaltools/block_delete.h"
#include "service/journaltools/journal_grid.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace service {

class TForm7;

class TForm8 : public QDialog {
    Q_OBJECT
public:
    TForm8(const framework::Firma &firma, qint64 od, qint64 po, const StavDeniku &stav, QWidget *parent = nullptr);
    ~TForm8() override;

    bool nahrazeno() const { return m_nahrazeno; }
    void Button1Click(); // "Smazat"
    void acStornoExecute();

protected:
    void done(int result) override;

private:
    framework::Firma m_firma;
    qint64 m_od;
    qint64 m_po;
    StavDeniku m_stav;
    bool m_nahrazeno = false;
    MrizkaDeniku m_puvodni;
    MrizkaDeniku m_novy;
    QLabel *m_lbNovy;
};

class TForm7 : public QDialog {
    Q_OBJECT
public:
    TForm7(const framework::Firma &firma, QWidget *parent = nullptr);

    void FormShow();
    void Edit1Change();
    void Button2Click(); // "Pokračovat"
    void acZpetExecute();

protected:
    void showEvent(QShowEvent *event) override;

private:
    framework::Firma m_firma;
    MrizkaDeniku m_mrizka;
    QLineEdit *m_od;
    QLineEdit *m_po;
    QPushButton *m_pokracovat;
};

} // namespace service
