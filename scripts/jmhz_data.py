#!/usr/bin/env python3
"""Writes the employer-reporting data of templates/Sablony from the authority's data dictionary:
the code lists (.cis, "key;description" in UTF-8) and mz_jmhz_povinnosti_atributu.csv.

usage: jmhz_data.py <datovy_slovnik.xlsx> <templates/Sablony> <templates/jmhz>

The attribute register (templates/jmhz/atributy.csv) lists the elements of the employee registration
and of the personnel data; those the employee card holds are read from it (CARD below).

The dictionary names which data elements the employee registration carries, not what each
category must carry: every such element is written as optional ("N") for every category, and
the conditional rules ("PP") are left to whoever completes the duty file by hand. The lists of
states, municipalities and occupations are the statistical office's and not in the dictionary.
"""
import os
import sys
import uuid

import xlsx_rows

# code list file -> sheet of the dictionary
CODE_LISTS = {
    "mz_akce_regzec": "CIS Typ akce",
    "okresy": "CIS Okresy",
    "kategorie_dosazeneho_vzdelani": "CIS Kategorie dosaženého vzdělá",
    "blizsi_urceni_pracovne_pravniho_vztahu": "CIS Bližší určení pracovněprávn",
    "klasifikace_postaveni_v_zamestnani": "CIS Klasif. postavení v zaměstn",
    "pracovni_rezim": "CIS Pracovní režim",
    "prubeh_prace": "CIS Průběh práce",
    "typ_zdravotniho_omezeni": "CIS Typ zdravotního omezení",
    "typ_dokladu": "CIS Typ dokladu",
    "duvod_pro_volny_pristup_na_trh_prace": "CIS Důvod pro volný přístup na ",
    "duvod_pracovniho_opravneni": "CIS Druh pracovního oprávnění",
    "krajske_pobocky_up_cr": "CIS Krajské pobočky ÚP ČR",
}
# the registration builds its categories from these actions only
REGZEC_ACTIONS = {str(a) for a in range(1, 9)}
CATEGORIES = ["A%d-%s" % (a, k) for a in range(1, 5) for k in ("OST", "SPEC", "10")] + ["A%d" % a for a in range(5, 9)]


# element -> (expression over Os_karty, conversion)
CARD = {
    "10053": ("Prijmeni", 0), "10054": ("Jmeno", 0), "10055": ("Titul", 0), "10056": ("narozen", 1),
    "10057": ("rc", 2), "10063": ("Prijmeni_puvodni", 0), "10066": ("Misto_narozeni", 0),
    "10077": ("Ulice", 6), "10078": ("Ulice", 5), "10080": ("Bydliste", 0), "10082": ("PSC", 9),
    "10102": ("Cislo_zdrav_poj", 8), "10223": ("pomer_od", 1), "10227": ("pomer_od", 1),
    "10239": ("Cssz_druh_cinnosti", 0), "10243": ("Zam_maleho_rozsahu", 4),
}
PERSONNEL = {"10051", "10228", "10238", "10407", "10091", "10248", "10502", "10234", "10249", "10255", "10235",
             "10526", "10258", "10527", "10528", "10529", "10085", "10086", "10087", "10090", "10115", "10504",
             "10069", "10070", "10071", "10072", "10068", "10459", "10414", "10105", "10106", "10107", "10108",
             "10109", "10110"}
LIST_NAMES = {sheet: name for name, sheet in CODE_LISTS.items()}


def quoted(text):
    return '"' + text.replace('"', '""') + '"' if any(ch in text for ch in ';"') else text


def clean(text):
    return " ".join(text.split())


def items(path, sheet, key=0, name=1):
    out = []
    for row in list(xlsx_rows.rows(path, sheet))[1:]:
        row = row + [""] * 4
        k, n = clean(row[key]), clean(row[name])
        if k and n and " " not in k and ";" not in k:
            out.append((k, n.replace(";", ",")))
    return out


def write(path, lines):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        for line in lines:
            f.write(line + "\n")


def main(dictionary, templates):
    for name, sheet in CODE_LISTS.items():
        rows = items(dictionary, sheet)
        if name == "mz_akce_regzec":
            rows = [r for r in rows if r[0] in REGZEC_ACTIONS]
        write(os.path.join(templates, name + ".cis"), ["%s;%s" % r for r in rows])
    gfr = items(dictionary, "CIS GFŘ pracoviště", 0, 2)
    parents = {clean(r[1]) for r in list(xlsx_rows.rows(dictionary, "CIS GFŘ pracoviště"))[1:] if len(r) > 1}
    write(os.path.join(templates, "gfr_pracoviste.cis"), ["%s;%s" % r for r in gfr])
    write(os.path.join(templates, "gfr_pracoviste_nadrizene.cis"), ["%s;%s" % r for r in gfr if r[0] in parents])

    lines = [";".join(["Atribut"] + CATEGORIES)]
    for row in list(xlsx_rows.rows(dictionary, "SLOVNÍK"))[2:]:
        row = row + [""] * 20
        if row[0].strip().isdigit() and row[8].strip() and row[16].strip():
            lines.append(";".join([row[0].strip()] + ["N"] * len(CATEGORIES)))
    write(os.path.join(templates, "mz_jmhz_povinnosti_atributu.csv"), lines)


def code_list(title):
    # sheet names are cut to 31 characters
    for sheet, name in LIST_NAMES.items():
        if title and (title.startswith(sheet) or sheet.startswith(title)):
            return name
    return ""


def attributes(dictionary, target):
    lines = ["ID;Atribut;Nazev;Funkce;Parametry;Korekce;Ciselnik;Pokyny"]
    for row in list(xlsx_rows.rows(dictionary, "SLOVNÍK"))[2:]:
        row = row + [""] * 20
        number = row[0].strip()
        if not number.isdigit() or not (row[8].strip() or number in PERSONNEL):
            continue
        expression, conversion = CARD.get(number, ("", 0))
        # the same id on every generation keeps the register stable between releases
        guid = "{%s}" % uuid.uuid5(uuid.NAMESPACE_OID, "atributy/" + number)
        lines.append(";".join([guid.upper(), number, quoted(clean(row[1])[:200]), "1" if expression else "0", expression,
                               str(conversion), quoted(code_list(clean(row[11]))), ""]))
    write(os.path.join(target, "atributy.csv"), lines)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
    attributes(sys.argv[1], sys.argv[3])
