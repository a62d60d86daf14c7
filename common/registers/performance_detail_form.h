#pragma once
// "Výkon": one performance, its number proposed for a new one.
#include "common/registers/performances.h"
#include "common/registers/register_detail.h"

namespace common {

class TfrmVykonyDet : public DetailRegistru {
    Q_OBJECT
public:
    explicit TfrmVykonyDet(QWidget *parent = nullptr);

    void load(const Vykon &v);
    Vykon collect() const;

protected:
    void nacti() override;
    Kontrola zkontroluj() override;
    void uloz() override;

private:
    QLineEdit *scVykon, *scNazev;
    BoxyStredisek m_strediska;
};

} // namespace common
