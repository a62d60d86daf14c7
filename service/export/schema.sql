-- The target database of the company export: one table per exported register, filled whole by
-- each run. Every row gets a uuid and its write times; texts are as wide as their source fields.
-- The uuid is unique by how it is made; no index on it, which would cost every insert of a run.
-- Statements end with ";" at the end of a line.

create table uctovano (
  uuid varchar(36) not null,
  uuid_master varchar(36),
  zapsano timestamp, opraveno timestamp,
  mesic integer, rok integer, davka integer, doklad integer,
  vystaveno date, splatno date, plneni date, prijato date, zauctovano date,
  cislo_adresy integer, nazev varchar(30), kontakt varchar(30), ulice varchar(30), obec varchar(30),
  psc varchar(5), ico varchar(15), dic varchar(15), banka_ucet varchar(25), banka_kod varchar(25),
  castka double precision, castka_md double precision, castka_dal double precision,
  su smallint, au smallint, stredisko smallint, vykon smallint,
  kalk_jed integer, nj1 double precision, nj2 double precision, poznamka varchar(30),
  k1 smallint, k2 smallint, k3 smallint,
  s1 double precision, s2 double precision, s3 double precision,
  z1 double precision, z2 double precision, z3 double precision,
  d1 double precision, d2 double precision, d3 double precision,
  kh_sekce varchar(4), kh_predmet smallint, kh_rezim smallint, kh_pomer boolean, kh_44 boolean,
  dph_doklad varchar(60), cfa varchar(30), puvod varchar(21)
);

create table Adresy (
  Pocitadlo varchar(20),
  Cislo integer, Radek1 varchar(30), Radek2 varchar(30), Radek3 varchar(30), Radek4 varchar(30),
  Psc varchar(6), Ico varchar(15), Dic varchar(15),
  Su_od smallint, Au_od smallint, St_od smallint, Su_do smallint, Au_do smallint, St_do smallint,
  Bankovni_ucet varchar(20), Kod_banky smallint, Zkraceny_nazev varchar(50)
);

create table rozvrh (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  su integer, au integer, nazev varchar(40), aktivni smallint, priznani boolean, strediska varchar(100)
);

create table strediska (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  stredisko integer, nazev varchar(30)
);

create table vykony (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  vykon integer, nazev varchar(30), strediska varchar(100)
);

create table kalk_jed (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  cislo integer, nazev varchar(30)
);

create table texty (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  nazev varchar(30),
  md_su varchar(3), md_au varchar(3), md_st varchar(2), md_vy varchar(3),
  dal_su varchar(3), dal_au varchar(3), dal_st varchar(2), dal_vy varchar(3)
);

create table min_rok (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  su smallint, au smallint, stredisko smallint, vykon smallint,
  castka_md double precision, castka_dal double precision
);

create table banky (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  banka_nazev varchar(30), banka_ucet varchar(20), banka_kod varchar(10), stat_kod varchar(4)
);

create table odberna_mista (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  odberatel integer, odberne_misto smallint, nazev varchar(70)
);

create table neskladove_polozky (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  nazev varchar(70), mj varchar(8), mnozstvi double precision, cena double precision,
  celkem double precision, sleva double precision, typ_slevy smallint, sazba double precision
);

create table mistnosti (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  cislo integer, nazev varchar(60)
);

create table osoby (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  cislo integer, jmeno varchar(50)
);

create table staje (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  staj integer, nazev varchar(60), cislo_ue varchar(20), znak_prasat varchar(4)
);

create table dod_odb (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  cislo bigint, nazev varchar(60)
);

create table druhy_pohybu_zvirat (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  cislo integer, nazev varchar(60), cislo_ue integer, kusy_zadavat boolean, kilogramy_zadavat boolean,
  predsazovat_cenu integer
);

create table kategorie (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  cislo integer, nazev varchar(60), skp varchar(8), su integer, au integer, vykon integer,
  cena_prichovku double precision, cena_prirustku double precision, jaka_cena integer, jaka_evidence integer,
  povolene_pohyby varchar(150), povolene_prevody varchar(100), povolene_staje varchar(100),
  prevody_staj_stredisko varchar(150), je_ue boolean,
  ucetni_skupina integer, ucetni_procento double precision, danova_skupina integer, danove_procento double precision,
  ktery_rok integer, ucetni_odpisova_skupina integer
);

create table predpis_zvirat (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  kategorie smallint, pohyb smallint,
  md_su smallint, md_au smallint, md_st smallint, md_vy smallint,
  dal_su smallint, dal_au smallint, dal_st smallint, dal_vy smallint,
  jaka_hodnota smallint, uctovat_nj boolean
);

create table blok (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  mesic integer, cislo_pracovnika integer,
  socialni_zaklad_abs integer, socialni_zaklad_dif integer, socialni_abs integer, socialni_dif integer,
  zdravotni_zaklad_abs integer, zdravotni_zaklad_dif integer, zdravotni_abs integer, zdravotni_dif integer,
  dan_zaklad_abs integer, dan_zaklad_dif integer, dan_abs integer, dan_dif integer
);

create table hrube (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  mesic integer, cislo_pracovnika integer, prijmeni varchar(50), jmeno varchar(50),
  modul integer, sloupec integer, sloupec_slovy varchar(30),
  dny_od double precision, dny_neod double precision, hod_od double precision, hod_neod double precision,
  hod_vedl double precision,
  datum date, stredisko integer, vykon integer, stroj integer,
  kc1 double precision, kc2 double precision, kc3 double precision, kc4 double precision, kc_cel double precision,
  poznamka varchar(100),
  volit_1 integer, volit_2 integer, volit_3 integer, volit_4 integer, volit_5 integer,
  volit_6 integer, volit_7 integer, volit_8 integer, volit_9 integer, volit_10 integer
);

create table listin (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  mesic integer, cislo_pracovnika integer, prijmeni varchar(50), jmeno varchar(50),
  modul integer, sloupec integer, co_je_to varchar(30), hodnota double precision, poznamka varchar(100),
  volit_1 integer, volit_2 integer, volit_3 integer, volit_4 integer, volit_5 integer,
  volit_6 integer, volit_7 integer, volit_8 integer, volit_9 integer, volit_10 integer
);

create table stroje (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  stroj integer, su integer, au integer, st integer, vykon integer, sazba double precision
);

create table druhy_pohybu (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  pohyb integer, nazev varchar(60), druh integer
);

create table mat_skupiny (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  skupina integer, nazev varchar(60),
  proc_dph double precision, proc_a double precision, proc_b double precision, proc_c double precision,
  zaradit_do_fakturace boolean
);

create table cenik (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  sklad integer, mat_skupina integer, nomenklatura varchar(15), nazev varchar(60), mj varchar(8),
  dph_proc double precision, mnozstvi double precision, skladova_bez double precision, skladova_celkem double precision,
  prirazka_proc_a double precision, prirazka_a double precision, prodejni_bez_a double precision,
  prodejni_dph_a double precision, prodejni_vcetne_a double precision,
  prirazka_proc_b double precision, prirazka_b double precision, prodejni_bez_b double precision,
  prodejni_dph_b double precision, prodejni_vcetne_b double precision,
  prirazka_proc_c double precision, prirazka_c double precision, prodejni_bez_c double precision,
  prodejni_dph_c double precision, prodejni_vcetne_c double precision,
  posl_prijem_datum date, posl_prijem_doklad integer, posl_prijem_pohyb integer,
  posl_vydej_datum date, posl_vydej_doklad integer, posl_vydej_pohyb integer
);

create table pohyby_zasob (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  ucetni_obdobi integer, pohyb integer, datum date, sklad integer, mat_sk integer,
  nomenklatura varchar(15), nazev varchar(60), mj varchar(8),
  doklad integer, mnozstvi double precision, cena double precision, cena_celkem double precision,
  stredisko integer, vykon integer, popis varchar(50),
  stav_mnozstvi double precision, stav_cena double precision, ind_1 integer, ind_2 integer, ind_3 integer, ind_4 integer,
  odb_misto integer, cislo_adresy integer, firma varchar(40), kontakt varchar(30), ulice varchar(30),
  obec varchar(30), psc varchar(5),
  prodejni_bez_dph double precision, sazba_dph double precision, cfa varchar(30), dod_list varchar(30), davka integer
);

create table pred_zas (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  mat_sk integer, druh_poh integer, su integer, au integer, nj integer
);

create table hodnoty (
  uuid varchar(36) not null, zapsano timestamp, opraveno timestamp,
  nazev varchar(100) not null unique, hodnota varchar(2000)
);
