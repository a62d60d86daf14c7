#pragma once
// "Roční daňové odpisy" (TForm51) and its print (TForm52): the animals kept as assets with their
// accounting and tax values of the year, by tax or accounting group, summed by presence.
#include "framework/base/company_context.h"
#include "livestock/app/windows.h"
#include "livestock/itemlists/tax_list.h"
#include "platform/report/report.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QPushButton;

namespace framework {
class TklEdit;
}

namespace livestock {

// Registers the dialog under the main window's action "acRocniDanoveOdpisy" (created on first use).
void registrujRocniDanoveOdpisy();

namespace danove_odpisy {
// The list on a page of 330 × 305 mm, printed also when empty.
std::unique_ptr<report::Report> tisk_seznamu(const std::vector<RadekDane> &radky, const framework::FiremniUdaje &firma,
                                             int rok, bool podleDanovych, const QString &omezeni);
} // namespace danove_odpisy

class TForm51 : public QDialog {
    Q_OBJECT
public:
    explicit TForm51(QWidget *parent = nullptr);
    void otevri(StavZvirat &stav);
    void Button3Click();
    danove_odpisy::Zadani zadani() const;

    framework::TklEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
    QComboBox *scTrideni;
    QPushButton *Button3;

private:
    StavZvirat *m_stav = nullptr;
};

} // namespace livestock
