-- Table Atributy2 of the payroll folder.
CREATE TABLE Atributy2 (
  ID VARCHAR(38),
  Atribut VARCHAR(10),
  Sloupce VARCHAR(255),
  Modul SMALLINT,
  PRIMARY KEY (ID)
);
CREATE INDEX By_Atribut ON Atributy2 (Atribut);
