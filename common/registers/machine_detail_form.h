#pragma once
// "Stroj": one machine; its performance can be picked from the performances.
#include "common/registers/machines.h"
#include "common/registers/register_detail.h"
#include "framework/base/company_context.h"

namespace common {

class TfrmStrojeDet : public DetailRegistru {
    Q_OBJECT
public:
    explicit TfrmStrojeDet(QWidget *parent = nullptr);

    // The company whose performances the picker offers.
    void setFirma(const framework::Firma &firma) { m_firma = firma; }
    void load(const Stroj &s);
    Stroj collect() const;
    void btVykonClick();

protected:
    void nacti() override;
    Kontrola zkontroluj() override;
    void uloz() override;

private:
    framework::Firma m_firma;
    QLineEdit *scStroj, *scSuau, *scSt, *scVykon, *scSazba;
};

// The rate as typed: decimal comma or point, blanks between digit groups; 0 when not a number.
double sazbaZTextu(const QString &text);
QString textSazby(double sazba); // four decimals with a decimal comma

} // namespace common
