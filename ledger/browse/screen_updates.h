#pragma once
// Repainting of a cursor's controls stops for a long walk and resumes however the walk ends.
#include <QWidget>

namespace ledger {

class PozastaveniOvladacu {
public:
    explicit PozastaveniOvladacu(QWidget *w) : m_w(w)
    {
        if (m_w)
            m_w->setUpdatesEnabled(false);
    }
    ~PozastaveniOvladacu()
    {
        if (m_w)
            m_w->setUpdatesEnabled(true);
    }
    PozastaveniOvladacu(const PozastaveniOvladacu &) = delete;
    PozastaveniOvladacu &operator=(const PozastaveniOvladacu &) = delete;

private:
    QWidget *m_w;
};

} // namespace ledger
