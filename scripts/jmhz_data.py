#!/usr/bin/env python3
"""Writes the employer-reporting data of templates/Sablony from the authority's data dictionary:
the code lists (.cis, "key;description" in UTF-8) and mz_jmhz_povinnosti_atributu.csv, and the
earnings survey's lists ISPV_*.txt (UTF-8 with byte-order mark; those the dictionary lacks say so).

usage: jmhz_data.py <datovy_slovnik.xlsx> <datove_scenare.xlsx> <templates/Sablony> <templates/jmhz>

The attribute register (templates/jmhz/atributy.csv) lists the elements of the employee registration
and of the personnel data; those the employee card holds are read from it (CARD below). It also
lists the elements of the monthly report's column mapping (MAPPING), with texts of our own.

Duties come from the scenarios workbook (sheet SLOVNÍK). It describes the monthly report, not the
registration: one column per data scenario, i.e. per kind of activity (10239, with 10502), telling
whether an element belongs to it (through the core data, the meta data or an interaction), and one
duty per element ("P", "N", "NSP" conditional). A registration category takes the scenarios of its
activity kinds (SCENARIOS) and the duty they all agree on; the action (A1..A8) is not in the
workbook, so every action gets the same duties. The registration is the situation of interaction
IN01 (registered, no IK MPSV yet): what IN01 adds counts, what it removes (IK MPSV 10051 and the
employment's id 10228, which the registration returns) does not. With workbook 1.4.0.2 that makes
10005, 10053, 10054, 10056, 10221, 10223 and 10239 "P" in every category. Everything else stays "N"
because it cannot be derived: elements that only the registration carries (the workbook leaves
them blank: 10009, 10057, 10102 and every name-title, birth, address, tax-residence, document,
job-detail, pension, health, foreigner, permit and termination element), elements the scenarios
of a category disagree on, and elements added by other interactions of the monthly report.
"NSP" would become "PP" only for the elements the registration has a rule for (RULED); no
registration element has it in 1.4.0.2, so the file holds no "PP".

The lists of states, municipalities and occupations are other offices' and not in the dictionary
(its sheets "CIS Stát" and "CIS Obce" only name their sources).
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
    "typ_podani": "CIS Typ podání",
    "kolektivni_smlouva": "CIS Kolektivní smlouva",
    "hospodarska_a_financni_kontrola": "CIS Hospodářská a finanční kont",
    "rozhodna_skutecnost": "CIS Rozhodná skutečnost",
    "typ_odlozeneho_prijmu": "CIS Typ Odloženého příjmu",
    "nastroj_opatreni": "CIS Nástroj (opatření)",
    "kategorizace_rizika": "CIS Kategorizace rizika",
    "duvod_uplatneni_slevy": "CIS Důvod uplatnění slevy",
    "kod_eldp": "CIS Kód ELDP",
    "poradi_ditete": "CIS Pořadí dítěte",
}
# the registration builds its categories from these actions only
REGZEC_ACTIONS = {str(a) for a in range(1, 9)}
CATEGORIES = ["A%d-%s" % (a, k) for a in range(1, 5) for k in ("OST", "SPEC", "10")] + ["A%d" % a for a in range(5, 9)]
# category suffix -> the workbook's scenario columns (their titles) of its activity kinds;
# deferred income is chosen by hand in the monthly report and has no registration category
SCENARIOS = {
    "OST": ['1 až 9 s příznakem 10502 = "žádné"; 15; 16; A až J; T až ZC',
            "K,N,O,P,Q,R,S nebo 1 až 9 s příznakem 10502 = pracovní vztah specifické skupiny"],
    "SPEC": ["M", "1 až 9 s příznakem 10502 = výkon trestu odnětí svobody", "11, 13 ,14", "12"],
    "10": ["10"],
}
SCENARIOS[""] = SCENARIOS["OST"] + SCENARIOS["SPEC"] + SCENARIOS["10"]
DUTY_CODES = {"P": "P", "N": "N", "NSP": "PP"}
# elements whose "PP" the registration resolves by a rule of its own
RULED = {"10057", "10077", "10078", "10080", "10082", "10083", "10513", "10514", "10516", "10517", "10459",
         "10248", "10113", "10114", "10534", "10105", "10106"}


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

# the elements the monthly report's recomputation sums from payslip columns chosen in its mapping
# settings, by the module whose columns the picker offers: element -> (Informace, Pokyny)
_PAY = ("Přepočet hlášení sečte částky vybraných sloupců výplatní listiny a zapíše celé koruny.",
        "Vyberte sloupce hrubé mzdy (modul 1), ze kterých se údaj skládá.")
_HOURS = ("Přepočet hlášení sečte neodpracované hodiny hrubých mezd ve vybraných sloupcích.",
          "Vyberte sloupce hrubé mzdy (modul 1) s neodpracovanými hodinami překážek.")
_BENEFITS = ("Přepočet hlášení sečte částky vybraných sloupců výplatní listiny a zapíše celé koruny.",
             "Vyberte sloupce ostatních dávek a náhrad (modul 5), ze kterých se údaj skládá.")
_DEDUCTIONS = ("Přepočet hlášení sečte částky vybraných sloupců výplatní listiny a zapíše celé koruny.",
               "Vyberte sloupce srážek (modul 10), ze kterých se údaj skládá.")
MAPPING = {str(e): _PAY for e in list(range(10328, 10342)) + [10343, 10476]}
MAPPING.update({"10471": _HOURS, "10472": _HOURS})
MAPPING.update({str(e): _BENEFITS for e in [10289] + list(range(10292, 10297))})
MAPPING.update({str(e): _DEDUCTIONS for e in [10351, 10352, 10353, 10417, 10418]})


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


def main(dictionary, scenarios, templates):
    for name, sheet in CODE_LISTS.items():
        rows = items(dictionary, sheet)
        if name == "mz_akce_regzec":
            rows = [r for r in rows if r[0] in REGZEC_ACTIONS]
        write(os.path.join(templates, name + ".cis"), ["%s;%s" % r for r in rows])
    gfr = items(dictionary, "CIS GFŘ pracoviště", 0, 2)
    parents = {clean(r[1]) for r in list(xlsx_rows.rows(dictionary, "CIS GFŘ pracoviště"))[1:] if len(r) > 1}
    write(os.path.join(templates, "gfr_pracoviste.cis"), ["%s;%s" % r for r in gfr])
    write(os.path.join(templates, "gfr_pracoviste_nadrizene.cis"), ["%s;%s" % r for r in gfr if r[0] in parents])

    known = scenario_duties(scenarios)
    lines = [";".join(["Atribut"] + CATEGORIES)]
    for row in list(xlsx_rows.rows(dictionary, "SLOVNÍK"))[2:]:
        row = row + [""] * 20
        number = row[0].strip()
        if number.isdigit() and row[8].strip() and row[16].strip():
            lines.append(";".join([number] + [category_duty(known.get(number, {}), c) for c in CATEGORIES]))
    write(os.path.join(templates, "mz_jmhz_povinnosti_atributu.csv"), lines)
    ispv_code_lists(dictionary, templates)


# The earnings survey's code lists the dictionary holds, and the rest as notes.
ISPV_LISTS = {
    "ISPV_CZ-ICSE.txt": "CIS Klasif. postavení v zaměstn",
    "ISPV_KKOV.txt": "CIS Kategorie dosaženého vzdělá",
}
ISPV_MISSING = {
    "ISPV_CZISCO.txt": "Klasifikace zaměstnání CZ-ISCO",
    "ISPV_KONTOPD.txt": "Konto pracovní doby",
    "ISPV_LAU1.txt": "Okresy LAU 1",
    "ISPV_VEDOUCI.txt": "Vedoucí zaměstnanci",
}


def write_bom(path, lines):
    with open(path, "w", encoding="utf-8-sig", newline="\r\n") as f:
        for line in lines:
            f.write(line + "\n")


def ispv_code_lists(dictionary, templates):
    for name, sheet in ISPV_LISTS.items():
        rows = items(dictionary, sheet)
        if name == "ISPV_KKOV.txt":
            rows = [r for r in rows if len(r[0]) == 1 and "A" <= r[0] <= "Z"]
        write_bom(os.path.join(templates, name), ["%s  %s" % r for r in rows])
    for name, title in ISPV_MISSING.items():
        write_bom(os.path.join(templates, name),
                  ["%s: číselník není součástí datového slovníku, kódy uvádí příručka ISPV." % title])


def membership_counts(text):
    # "IN01", "CORE DATA", "IN01(-)/CORE DATA(+)": only what holds while no IK MPSV is assigned
    parts = [p.strip().upper() for p in text.split("/") if p.strip()]
    if "IN01(-)" in parts:
        return False
    return any(p.removesuffix("(+)").strip() in ("CORE DATA", "META", "IN01") for p in parts)


def scenario_duties(path):
    """element -> {scenario title -> "P", "N" or "PP"} over the scenarios where it counts."""
    table = list(xlsx_rows.rows(path, "SLOVNÍK"))
    header = [clean(h) for h in table[0]]
    columns = {}
    for title in SCENARIOS[""]:
        if header.count(title) != 1:
            sys.exit("scenario column %r: %d in the workbook" % (title, header.count(title)))
        columns[title] = header.index(title)
    duty_column = header.index("POVINNOST")
    out = {}
    for row in table[1:]:
        row = row + [""] * len(header)
        number = row[0].strip()
        code = DUTY_CODES.get(row[duty_column].strip().upper(), "")
        if code == "PP" and number not in RULED:
            code = "N"
        if not number.isdigit() or not code:
            continue
        out[number] = {t: code for t, i in columns.items() if membership_counts(row[i])}
    return out


def category_duty(duties, category):
    suffix = category.split("-")[1] if "-" in category else ""
    codes = {duties.get(t, "") for t in SCENARIOS[suffix]}
    return codes.pop() if len(codes) == 1 and "" not in codes else "N"


def code_list(title):
    # sheet names are cut to 31 characters
    for sheet, name in LIST_NAMES.items():
        if title and (title.startswith(sheet) or sheet.startswith(title)):
            return name
    return ""


def attributes(dictionary, target):
    lines = ["ID;Atribut;Nazev;Funkce;Parametry;Korekce;Ciselnik;Pokyny;Informace"]
    for row in list(xlsx_rows.rows(dictionary, "SLOVNÍK"))[2:]:
        row = row + [""] * 20
        number = row[0].strip()
        if not number.isdigit() or not (row[8].strip() or number in PERSONNEL or number in MAPPING):
            continue
        expression, conversion = CARD.get(number, ("", 0))
        information, instructions = MAPPING.get(number, ("", ""))
        # the same id on every generation keeps the register stable between releases
        guid = "{%s}" % uuid.uuid5(uuid.NAMESPACE_OID, "atributy/" + number)
        lines.append(";".join([guid.upper(), number, quoted(clean(row[1])[:200]), "1" if expression else "0", expression,
                               str(conversion), quoted(code_list(clean(row[11]))), quoted(instructions),
                               quoted(information)]))
    write(os.path.join(target, "atributy.csv"), lines)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
    attributes(sys.argv[1], sys.argv[4])
