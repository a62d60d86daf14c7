#include "livestock/posting/posting_form.h"

#include <QRadioButton>

#include <gtest/gtest.h>

using namespace livestock;

// Each option of the run offers "sumárně" chosen on a new window, and a choice in one option
// leaves the other as it was.
TEST(OknoZuctovani, EachOptionHasItsOwnChoice)
{
    TForm30 okno;
    struct Volba {
        const char *nazev;
        QRadioButton *sumarne, *polozkove;
    };
    const Volba volby[] = {{"odpisy", okno.RadioButton1, okno.RadioButton2},
                           {"přírůstky", okno.RadioButton3, okno.RadioButton4}};
    for (const Volba &v : volby) {
        SCOPED_TRACE(v.nazev);
        EXPECT_TRUE(v.sumarne->isChecked());
        EXPECT_FALSE(v.polozkove->isChecked());
    }
    for (const Volba &v : volby) {
        SCOPED_TRACE(v.nazev);
        v.polozkove->click();
        EXPECT_TRUE(v.polozkove->isChecked());
        EXPECT_FALSE(v.sumarne->isChecked());
        for (const Volba &jina : volby) {
            if (&jina != &v) {
                EXPECT_TRUE(jina.sumarne->isChecked());
            }
        }
        v.sumarne->click();
    }
}
