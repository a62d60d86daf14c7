-- Table Vyzivuje of the payroll folder.
CREATE TABLE Vyzivuje (
  ID VARCHAR(38),
  CisloPracovnika INTEGER,
  Jmeno VARCHAR(50),
  Prijmeni VARCHAR(50),
  DatumNarozeni DATE,
  RodneCislo VARCHAR(20),
  MesiceVyzivovani VARCHAR(50),
  PRIMARY KEY (ID)
);
CREATE INDEX By_CisloPracovnika ON Vyzivuje (CisloPracovnika, Prijmeni);
