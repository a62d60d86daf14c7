#pragma once
// TForm49: the parameters of the overhead allocation and the start of the run.
#include "framework/base/company_context.h"
#include "ledger/costing/overhead_run_form.h"
#include "ledger/journal/control.h"

#include <QDialog>
#include <QPointer>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

namespace ledger {



class TForm49 : public QDialog {
    Q_OBJECT
public:
    explicit TForm49(QWidget *parent = nullptr);

    // The opening of the action: creates rid_rez1.idx when missing and reads both files.
    // False (after the message) when they cannot be read.
    bool otevri(const framework::Firma &firma);

    // The controls as the record and the memo lines.
    RidRez1 zadani() const;
    QStringList radkyPomeru() const;
    void nastav(const RidRez1 &rid, const QStringList &radky);

    void Button2Click(); // "Zpracovat"
    void Button3Click(); // "základnu zrušit"
    void zkontroluj_leve_okno();
    void zkontroluj_prave_okno();
    bool leveOk() const { return m_leve; }
    bool praveOk() const { return m_prave; }
    TForm50 *form50() const { return m_form50; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void klavesaMrizky(QTableWidget *mrizka, QChar key);
    void dalsiBunka(QTableWidget *mrizka);
    void opustBunku(int radek, int sloupec);
    void uprav_zadani();
    void nastavZpracovat();

    framework::Firma m_firma;
    QTableWidget *StringGrid1 = nullptr; // 15 overhead rows x 7 columns
    QTableWidget *StringGrid2 = nullptr; // 10 x 10 excluded performances
    QLineEdit *EditNaklady = nullptr;
    QLineEdit *EditVynosy = nullptr;
    std::array<QLineEdit *, 6> m_spotreba{};
    std::array<QLineEdit *, 10> m_nezahrnovat{};
    std::array<QLineEdit *, 10> m_zahrnout{};
    QPlainTextEdit *Memo1 = nullptr;
    QPushButton *Button1 = nullptr; // "Zpět"
    QPushButton *Button2 = nullptr; // "Zpracovat"
    QPushButton *Button3 = nullptr; // "základnu zrušit"
    bool m_leve = true;
    bool m_prave = true;
    QPointer<TForm50> m_form50;
};

} // namespace ledger
